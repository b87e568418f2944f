#pragma once
// The file chooser with a preview pane that the picture and template dialogs share.
#include <QFileDialog>
#include <QStringList>
#include <optional>
#include <string>

#include "uikit/userFileDialog.h"

class CPreviewFileDialog : public QFileDialog {
    Q_OBJECT
public:
    CPreviewFileDialog(UserFileKind kind, bool bOpenFileDialog, const QString& defExt, const QString& fileName,
                       const QString& filter, const QString& title, QWidget* parent);

    // The file the user has chosen or is looking at; empty when none (or a folder).
    QString GetPathName() const { return m_strPath; }
    // The same as stored cp932 text; empty when the name holds a character that cp932 lacks.
    std::optional<std::string> GetCp932PathName() const;
    // Follows the file the user moves to; the preview repaints.
    void SetCurrentPath(const QString& path);

protected:
    // Puts the preview to the right of the standard controls, and an optional widget below them.
    void AddPreview(QWidget* preview, QWidget* below = nullptr);
    virtual void OnFileNameChange() {}

private:
    QString m_strPath;
};
