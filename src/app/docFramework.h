#pragma once
// The document side of the window framework: new, open, save and save as, the question before the
// document is replaced, the window title, the recent files, and the document's own commands (undo,
// redo, environment settings and the rules that disable the file commands in template mode).
#include <QObject>
#include <QString>
#include <functional>

#include "app/recentFileList.h"

class CPENWICKDoc;
struct CCmdUI;
class CCommandTable;

class CDocFramework : public QObject {
    Q_OBJECT
public:
    CDocFramework(CPENWICKDoc* doc, CRecentFileList* recent, QObject* parent = nullptr);

    CPENWICKDoc* Doc() const { return m_pDoc; }
    CRecentFileList& Recent() { return *m_pRecent; }

    // Runs after a new or opened document is in place: the views' initial update.
    std::function<void()> m_onDocumentReplaced;
    // Chooses a file to open or a name to save under; empty when the user cancels. Tests replace them.
    std::function<QString()> m_chooseOpenFile;
    std::function<QString(const QString& suggested)> m_chooseSaveFile;

    // The question before the document is closed or replaced; false when the user cancels or the save fails.
    bool SaveModified();
    // Empties the document and starts a new one (no question).
    void NewDocument();
    // Opens the file (no question). On failure the user is told why and the open document stays as it was.
    bool OpenDocumentFile(const QString& path);
    // Saves to the path, or asks for one when it is empty.
    bool DoSave(const QString& path);
    bool DoFileSave();

    // "無題 - PENWICK" or "name.kxd - PENWICK".
    QString Title() const;
    QString DocumentName() const;

    // Commands of the document.
    void OnFileSave();
    void OnFileSaveAs();
    void OnEditUndo();
    void OnEditRedo();
    void OnEnvironmentSettings();
    void OnUpdateEditUndo(CCmdUI* ui);
    void OnUpdateEditRedo(CCmdUI* ui);
    void OnUpdateFileCommand(CCmdUI* ui);

    static void RegisterCommands(CCommandTable& table);

signals:
    void titleChanged(const QString& title);
    void recentFilesChanged();

private:
    void DocumentReplaced();

    CPENWICKDoc* m_pDoc;
    CRecentFileList* m_pRecent;
};
