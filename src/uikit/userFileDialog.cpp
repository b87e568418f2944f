/*
 * Decides where the file dialogs start, turns the callers' filter strings into Qt's form and makes
 * the chooser wide enough for its columns. PrepareUserFileDialog ties this together: it sets the
 * folder and filters, has an accepted file's folder remembered, and calls FitFileDialog last. The
 * folders and the open document are shared by the whole process through two function-level
 * statics. Column widths are settled at once, but the dialog itself grows in an event filter at
 * its first show, when real widget sizes are known.
 */
#include "uikit/userFileDialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeView>
#include <algorithm>
#include <map>

#include "document/penwickDoc.h"
#include "platform/paths.h"

namespace {

std::map<UserFileKind, QString>& LastFolders()
{
    static std::map<UserFileKind, QString> folders;
    return folders;
}

// Returns the pointer by reference so that SetUserFileDocument can assign through it. The document
// is not owned, and UserFileFolder reads it later, so null has to be set before the document is
// destroyed.
const CPENWICKDoc*& OpenDocument()
{
    static const CPENWICKDoc* doc = nullptr;
    return doc;
}

bool IsFolder(const QString& dir) { return !dir.isEmpty() && QFileInfo(dir).isDir(); }

int Widest(const QFontMetrics& fm, const QStringList& texts)
{
    int widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, fm.horizontalAdvance(t));
    return widest;
}

// The detail view words sizes and dates in the system locale; these are the widest of each kind.
QStringList SizeTexts()
{
    QStringList texts;
    // Takes the last size before each step of 1024: 1023 bytes, then 1048575, and so on up to 2^50
    // - 1, where the digits before the unit are at their longest.
    for (qint64 unit = 1; unit <= (qint64{1} << 40); unit *= 1024)
        texts << QLocale::system().formattedDataSize(unit * 1024 - 1);
    return texts;
}

QStringList DateTexts()
{
    const QDate day(2088, 12, 28);
    // One time before noon and one after it, so that a locale with a 12-hour clock contributes
    // both of its markers.
    return {QLocale::system().toString(QDateTime(day, QTime(23, 58, 58)), QLocale::ShortFormat),
            QLocale::system().toString(QDateTime(day, QTime(10, 58, 58)), QLocale::ShortFormat)};
}

// The type of a folder, of a file known by its contents only, and of every pattern the filters name.
QStringList TypeTexts(const QFileDialog& dlg)
{
    const QMimeDatabase mime;
    QStringList texts{QFileIconProvider().type(QFileInfo(QDir::homePath()))};
    for (const char* name : {"text/plain", "application/octet-stream"})
        texts << mime.mimeTypeForName(QLatin1String(name)).comment();
    static const QRegularExpression patterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    for (const QString& filter : dlg.nameFilters()) {
        const QString list = patterns.match(filter).captured(1);
        for (const QString& pattern : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // "*.*" and "*" name no type and are skipped. "*.csv" is looked up as "a.csv" by its
            // extension alone, so no such file need exist.
            if (!pattern.startsWith(QLatin1String("*.")) || pattern.mid(2).contains(QLatin1Char('*')))
                continue;
            const QMimeType type =
                mime.mimeTypeForFile(QLatin1Char('a') + pattern.mid(1), QMimeDatabase::MatchExtension);
            texts << (type.comment().isEmpty() ? type.name() : type.comment());
        }
    }
    return texts;
}

const QString kGrowName = QStringLiteral("penwickGrowOnFirstShow");

// The chooser grows at its first show, when its layout has placed every widget and before the dialog
// is centred, until the detail view holds its columns and the type box its longest filter.
class CGrowOnFirstShow : public QObject {
public:
    CGrowOnFirstShow(QFileDialog& dlg, QTreeView& tree, int columns, QComboBox& types)
        : QObject(&dlg), m_dlg(dlg), m_tree(tree), m_columns(columns), m_types(types)
    {
        setObjectName(kGrowName);
        dlg.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_dlg && event->type() == QEvent::Show) {
            // Removing the filter first makes the growth a one-time step, so a size the user
            // chooses later is kept. The object stays a child of the dialog, and its name goes on
            // telling FitFileDialog that the work is done.
            m_dlg.removeEventFilter(this);
            Grow();
        }
        return false;
    }

private:
    void Grow()
    {
        const QScreen* screen = m_dlg.screen();
        const int room = screen ? screen->availableGeometry().width() : QWIDGETSIZE_MAX;
        const int view = m_columns + 2 * m_tree.frameWidth() +
                         m_tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &m_tree);
        // The layout may give part of each step to other widgets.
        for (int step = 0; step < 4; ++step) {
            // The larger of the two shortages sets the step. If 100 pixels are missing and the
            // layout gives the view 60 of them, the next pass adds the remaining 40. The loop ends
            // early when nothing is missing or the screen's width is reached.
            const int missing = std::max(view - m_tree.width(), m_types.sizeHint().width() - m_types.width());
            const int width = std::min(m_dlg.width() + missing, room);
            if (width <= m_dlg.width())
                return;
            m_dlg.resize(width, m_dlg.height());
        }
    }

    QFileDialog& m_dlg;
    QTreeView& m_tree;
    const int m_columns;
    QComboBox& m_types;
};

} // namespace

QString UserFileFolder(UserFileKind kind)
{
    // The folder is checked again at each use, since it may have been removed after it was noted;
    // the search then goes on to the document's folder.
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
    // An empty name, as from a cancelled choice, leaves the remembered folder as it was.
    if (!file.isEmpty())
        LastFolders()[kind] = QFileInfo(file).absolutePath();
}

void SetUserFileDocument(const CPENWICKDoc* doc) { OpenDocument() = doc; }

void ForgetUserFileFolders() { LastFolders().clear(); }

QStringList ConvertFileFilter(const QString& filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // "A|*.bmp;*.jpg||" splits into "A", "*.bmp;*.jpg" and two empty parts; the first pair becomes
    // "A (*.bmp *.jpg)" and the empty description ends the list. A description without a pattern
    // after it is ignored.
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
    // Comes after the filters are set, because the type column is measured from their patterns and
    // the type box from its entries.
    FitFileDialog(dlg);
}

void FitFileDialog(QFileDialog& dlg)
{
    auto* tree = dlg.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* types = dlg.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    // Without these child widgets there is nothing to measure, and a dialog that already has the
    // named helper is not fitted twice.
    if (!tree || !types || dlg.findChild<QObject*>(kGrowName, Qt::FindDirectChildrenOnly))
        return;
    QHeaderView* header = tree->header();
    const QFontMetrics fm(tree->font());
    // An item's text has a focus margin on either side; a name an icon before it.
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    const int icon = tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree) + margin;
    // The order matches the detail view's columns: name, size, type and date. The name column gets
    // room for an icon and 20 full-width characters.
    const int contents[] = {icon + fm.horizontalAdvance(QString(20, QChar(0x3042))), Widest(fm, SizeTexts()),
                            Widest(fm, TypeTexts(dlg)), Widest(fm, DateTexts())};
    int columns = 0;
    for (int i = 0; i < header->count(); ++i) {
        // A column is widened to its header or its contents but not narrowed; further columns keep
        // their size and count towards the total unless hidden.
        if (i < 4)
            header->resizeSection(i,
                                  std::max({header->sectionSize(i), header->sectionSizeHint(i), contents[i] + margin}));
        if (!header->isSectionHidden(i))
            columns += header->sectionSize(i);
    }
    new CGrowOnFirstShow(dlg, *tree, columns, *types);
}
