/*
 * Builds Qt's own file chooser for one kind of user file and keeps the path of the file the user
 * is on. Moving to a file or accepting one runs SetCurrentPath, which stores the path and then
 * calls the virtual OnFileNameChange for the derived dialog. The signals are connected after the
 * initial selectFile, so that call does not reach the hook while the derived dialog's widgets do
 * not exist yet.
 */
#include "uikit/previewFileDialog.h"

#include <QFileInfo>
#include <QGridLayout>

#include "uikit/qtText.h"

CPreviewFileDialog::CPreviewFileDialog(UserFileKind kind, bool bOpenFileDialog, const QString& defExt,
                                       const QString& fileName, const QString& filter, const QString& title,
                                       QWidget* parent)
    : QFileDialog(parent, title)
{
    // The preview needs the chooser's own widgets, not the desktop's dialog.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!defExt.isEmpty())
        setDefaultSuffix(defExt);
    // This sets the start folder, so it comes before selectFile, whose name may carry a folder of
    // its own.
    PrepareUserFileDialog(*this, kind, filter);
    if (!fileName.isEmpty())
        selectFile(fileName);
    connect(this, &QFileDialog::currentChanged, this, &CPreviewFileDialog::SetCurrentPath);
    connect(this, &QFileDialog::fileSelected, this, &CPreviewFileDialog::SetCurrentPath);
}

void CPreviewFileDialog::SetCurrentPath(const QString& path)
{
    QFileInfo info(path);
    m_strPath = path.isEmpty() || info.isDir() ? QString() : info.absoluteFilePath();
    OnFileNameChange();
}

std::optional<std::string> CPreviewFileDialog::GetCp932PathName() const { return ToCp932(m_strPath); }

void CPreviewFileDialog::AddPreview(QWidget* preview, QWidget* below)
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid) {
        preview->setParent(this);
        if (below)
            below->setParent(this);
        return;
    }
    // Both counts are read before the grid grows: with 3 rows and 3 columns the preview takes
    // column 3 beside rows 0 to 2, and the lower widget takes row 3 under columns 0 to 2.
    int rows = grid->rowCount();
    int cols = grid->columnCount();
    grid->addWidget(preview, 0, cols, rows, 1);
    if (below)
        grid->addWidget(below, rows, 0, 1, cols);
}
