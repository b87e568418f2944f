#include "uikit/userFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <map>

#include "document/penwickDoc.h"
#include "platform/paths.h"

namespace {

std::map<UserFileKind, QString>& LastFolders()
{
    static std::map<UserFileKind, QString> folders;
    return folders;
}

const CPENWICKDoc*& OpenDocument()
{
    static const CPENWICKDoc* doc = nullptr;
    return doc;
}

bool IsFolder(const QString& dir) { return !dir.isEmpty() && QFileInfo(dir).isDir(); }

} // namespace

QString UserFileFolder(UserFileKind kind)
{
    if (auto it = LastFolders().find(kind); it != LastFolders().end() && IsFolder(it->second))
        return it->second;
    if (const CPENWICKDoc* doc = OpenDocument(); doc && !doc->GetPathName().empty()) {
        QString dir = QString::fromStdString(FsPath(doc->GetPathName()).parent_path().string());
        if (IsFolder(dir))
            return QDir(dir).absolutePath();
    }
    return QDir::homePath();
}

void RememberUserFile(UserFileKind kind, const QString& file)
{
    if (!file.isEmpty())
        LastFolders()[kind] = QFileInfo(file).absolutePath();
}

void SetUserFileDocument(const CPENWICKDoc* doc) { OpenDocument() = doc; }

void ForgetUserFileFolders() { LastFolders().clear(); }

QStringList ConvertFileFilter(const QString& filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // The chooser reads the patterns from the last parentheses; the description is what it shows.
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out;
}

void PrepareUserFileDialog(QFileDialog& dlg, UserFileKind kind, const QString& filter)
{
    dlg.setDirectory(UserFileFolder(kind));
    QStringList filters = ConvertFileFilter(filter);
    if (!filters.isEmpty()) {
        dlg.setOption(QFileDialog::HideNameFilterDetails, true);
        dlg.setNameFilters(filters);
    }
    QObject::connect(&dlg, &QFileDialog::fileSelected, &dlg,
                     [kind](const QString& file) { RememberUserFile(kind, file); });
}
