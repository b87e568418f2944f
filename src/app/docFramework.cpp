/*
 * Runs the life cycle of the document: new, open, save, the question about unsaved changes, and
 * the undo, redo and settings commands. Opening and saving take the same course: make the name
 * absolute, check that cp932 can hold it, do the file work, and only on success update the path,
 * the modified flag and the recent list and emit the signals. RegisterCommands ties the handlers
 * to their command ids, and the update handlers read the document's flags to enable or grey them.
 */
#include "app/docFramework.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <filesystem>
#include <fstream>

#include "app/softwareSettingDialog.h"
#include "document/penwickDoc.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"
#include "uikit/documentName.h"
#include "uikit/qtText.h"
#include "uikit/userFileDialog.h"

namespace {

const char* const kDocFilter = "PENWICK Files (*.kxd)";
const char* const kAllFilter = "すべてのファイル (*)";

std::filesystem::path ToFs(const QString& path) { return std::filesystem::path(path.toStdString()); }

// The path as the document stores it (cp932); a name cp932 cannot hold is refused with a message.
std::optional<std::string> StoredPath(const QString& full)
{
    std::optional<std::string> cp932 = Cp932Path(ToFs(full));
    if (!cp932)
        AppMessageBox(QString::fromUtf8("ファイル名 %1 には使用できない文字が含まれています。").arg(full),
                      MB_OK | MB_ICONEXCLAMATION);
    return cp932;
}

} // namespace

CDocFramework::CDocFramework(CPENWICKDoc* doc, CRecentFileList* recent, QObject* parent)
    : QObject(parent), m_pDoc(doc), m_pRecent(recent)
{
    // Both choosers return an empty string when the user cancels; DoSave takes that as the end of
    // the save.
    m_chooseOpenFile = [] {
        QFileDialog dlg(QApplication::activeWindow(), QString::fromUtf8("開く"), QString(),
                        QString::fromUtf8(kDocFilter) + QStringLiteral(";;") + QString::fromUtf8(kAllFilter));
        dlg.setFileMode(QFileDialog::ExistingFile);
        FitFileDialog(dlg);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return QString();
        return dlg.selectedFiles().front();
    };
    m_chooseSaveFile = [](const QString& suggested) {
        QFileDialog dlg(QApplication::activeWindow(), QString::fromUtf8("名前を付けて保存"), suggested,
                        QString::fromUtf8(kDocFilter) + QStringLiteral(";;") + QString::fromUtf8(kAllFilter));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without a suffix gets this one: letter becomes letter.kxd.
        dlg.setDefaultSuffix(QStringLiteral("kxd"));
        FitFileDialog(dlg);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return QString();
        return dlg.selectedFiles().front();
    };
}

// The :: is needed, as the plain name would find this member and not the free function.
QString CDocFramework::DocumentName() const { return ::DocumentName(*m_pDoc); }

QString CDocFramework::Title() const { return DocumentName() + QStringLiteral(" - PENWICK"); }

// Call it once the path name is set, since Title is worked out from the document at this moment.
// The callback runs before titleChanged is emitted.
void CDocFramework::DocumentReplaced()
{
    if (m_onDocumentReplaced)
        m_onDocumentReplaced();
    emit titleChanged(Title());
}

// True means the caller may discard the document: it was unchanged, has been saved, or the user
// chose No. Cancel gives false, and so does a save that failed or was itself cancelled.
bool CDocFramework::SaveModified()
{
    if (!m_pDoc->IsModified())
        return true;
    QString name = m_pDoc->GetPathName().empty() ? DocumentName() : FromCp932(m_pDoc->GetPathName());
    switch (
        AppMessageBox(QString::fromUtf8("%1 への変更を保存しますか?").arg(name), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES: return DoFileSave();
    case IDNO: return true;
    default: return false;
    }
}

// Does not ask about unsaved changes, and neither does OpenDocumentFile; SaveModified is the
// separate step for that and has to come first.
void CDocFramework::NewDocument()
{
    m_pDoc->OnNewDocument();
    // With an empty path the next save asks for a name.
    m_pDoc->SetPathName({});
    m_pDoc->SetModifiedFlag(false);
    DocumentReplaced();
}

bool CDocFramework::OpenDocumentFile(const QString& path)
{
    QString full = QFileInfo(path).absoluteFilePath();
    std::optional<std::string> cp932 = StoredPath(full);
    if (!cp932)
        return false;
    std::error_code ec;
    // The regular-file test comes first because on some systems a stream opens on a directory
    // without an error; ec keeps the test from throwing.
    bool readable = std::filesystem::is_regular_file(ToFs(full), ec) && std::ifstream(ToFs(full)).good();
    std::string error;
    if (readable && m_pDoc->ReadDocumentFile(ToFs(full), error)) {
        m_pDoc->SetPathName(*cp932);
        m_pDoc->SetModifiedFlag(false);
        m_pRecent->Add(*cp932);
        m_pRecent->WriteList();
        emit recentFilesChanged();
        DocumentReplaced();
        return true;
    }
    AppMessageBox(readable ? QString::fromUtf8("%1 はこのプログラムのファイルではないか、壊れています。").arg(full)
                           : QString::fromUtf8("ファイル %1 を開けませんでした。").arg(full),
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool CDocFramework::DoSave(const QString& path)
{
    QString target = path;
    // Empty for Save As, for a document without a path, and when DoFileSave drops a read-only
    // path; in that last case the old path is still the suggestion.
    if (target.isEmpty()) {
        QString suggested =
            m_pDoc->GetPathName().empty() ? QString::fromUtf8("無題.kxd") : FromCp932(m_pDoc->GetPathName());
        target = m_chooseSaveFile ? m_chooseSaveFile(suggested) : QString();
        if (target.isEmpty())
            return false;
    }
    QString full = QFileInfo(target).absoluteFilePath();
    std::optional<std::string> cp932 = StoredPath(full);
    if (!cp932)
        return false;
    std::string error;
    // A failed write returns before the path, modified flag and recent list are updated, so
    // changes still count as unsaved.
    if (!m_pDoc->WriteDocumentFile(ToFs(full), error)) {
        QString text = QString::fromUtf8("ファイル %1 に保存できませんでした。").arg(full);
        if (!error.empty())
            text += u'\n' + QString::fromStdString(error);
        AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_pDoc->SetPathName(*cp932);
    m_pDoc->SetModifiedFlag(false);
    m_pRecent->Add(*cp932);
    m_pRecent->WriteList();
    emit recentFilesChanged();
    emit titleChanged(Title());
    return true;
}

bool CDocFramework::DoFileSave()
{
    // A file that has become read-only is saved under a new name, as the framework does.
    QString path = FromCp932(m_pDoc->GetPathName());
    // A file that no longer exists keeps its path and is written there again.
    if (!path.isEmpty()) {
        QFileInfo info(path);
        if (info.exists() && !info.isWritable())
            path.clear();
    }
    return DoSave(path);
}

void CDocFramework::OnFileSave() { DoFileSave(); }
void CDocFramework::OnFileSaveAs() { DoSave({}); }

void CDocFramework::OnEditUndo() { m_pDoc->OnEditUndo(); }
void CDocFramework::OnEditRedo() { m_pDoc->OnEditRedo(); }

void CDocFramework::OnEnvironmentSettings() { RunEnvironmentSettings(*m_pDoc, QApplication::activeWindow()); }

void CDocFramework::OnUpdateEditUndo(CCmdUI* ui) { ui->Enable(m_pDoc->m_bCanUndo != 0); }
void CDocFramework::OnUpdateEditRedo(CCmdUI* ui) { ui->Enable(m_pDoc->m_bCanRedo != 0); }
// Shared by New, Open, Save, Save As and Print, which are all disabled in template mode.
void CDocFramework::OnUpdateFileCommand(CCmdUI* ui) { ui->Enable(!m_pDoc->m_bTemplateMode); }

void CDocFramework::RegisterCommands(CCommandTable& table)
{
    table.AddHandler(ID_EDIT_UNDO, &CDocFramework::OnEditUndo, &CDocFramework::OnUpdateEditUndo);
    table.AddHandler(ID_EDIT_REDO, &CDocFramework::OnEditRedo, &CDocFramework::OnUpdateEditRedo);
    table.AddHandler(ID_FILE_SAVE, &CDocFramework::OnFileSave, &CDocFramework::OnUpdateFileCommand);
    table.AddHandler(ID_FILE_SAVE_AS, &CDocFramework::OnFileSaveAs, &CDocFramework::OnUpdateFileCommand);
    // New, Open and Print run elsewhere; the document only says when they are available.
    table.AddHandler<CDocFramework>(ID_FILE_NEW, nullptr, &CDocFramework::OnUpdateFileCommand);
    // The class is named explicitly because a null handler gives the compiler nothing to deduce it
    // from.
    table.AddHandler<CDocFramework>(ID_FILE_OPEN, nullptr, &CDocFramework::OnUpdateFileCommand);
    table.AddHandler<CDocFramework>(ID_FILE_PRINT, nullptr, &CDocFramework::OnUpdateFileCommand);
    table.AddHandler(ID_ENVIRONMENT_SETTINGS, &CDocFramework::OnEnvironmentSettings);
}
