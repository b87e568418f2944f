#pragma once
// What the canvas keeps for the find, load-texts, template-file and copy commands: the find dialog
// and its state, the one-region copy buffer and the point of the last right click. It lives as a child
// of the canvas and goes with it.
#include <QObject>
#include <functional>
#include <optional>

#include "editing/findReplace.h"
#include "editing/regionClipboard.h"

class COrvelView;
class CFindReplaceTextDialog;
class QDialog;
class QWidget;

class CTextFileViewState : public QObject {
    Q_OBJECT
public:
    // The state of the canvas, made on first use.
    static CTextFileViewState& For(COrvelView& view);

    COrvelView& View() const { return *m_pView; }
    // The find dialog, made hidden on first use.
    CFindReplaceTextDialog& FindDialog();
    bool HasFindDialog() const { return m_dlgFind != nullptr; }

    CFindReplaceState m_find;
    CRegionClipboard m_clipboard;

    // The handler of the find dialog's action codes.
    void OnFindReplace(int action);

private:
    explicit CTextFileViewState(COrvelView& view);
    COrvelView* m_pView;
    CFindReplaceTextDialog* m_dlgFind = nullptr;
};

// Watches every canvas for right clicks (the paste point) and for the copy and paste keys of data mode.
// Installed once on the application; harmless to call again.
void InstallTextFileEventFilter();

// ---- the commands on the canvas ----
void OnShowFindReplace(COrvelView& view);
void OnImportText(COrvelView& view);
void OnTemplateSave(COrvelView& view);
void OnTemplateOpen(COrvelView& view);
bool OnUpdateCopyDataRegion(COrvelView& view);
bool OnUpdatePasteDataRegion(COrvelView& view);
void OnCopyDataRegion(COrvelView& view);
void OnPasteDataRegion(COrvelView& view);

// How the commands run their modal dialogs and file choosers; tests script them.
struct CTextFileDialogs {
    // Runs a modal dialog; QDialog::Accepted or Rejected.
    std::function<int(QDialog&)> runModal;
    // The chosen path of the save dialog and of the template open dialog, opened in dir; empty on cancel.
    std::function<std::optional<QString>(QWidget* parent, const QString& dir)> chooseSavePath;
    std::function<std::optional<QString>(QWidget* parent, const QString& dir)> chooseOpenPath;
};
CTextFileDialogs& TextFileDialogs();
