/*
 * Two table models feed the record list and the history list from one CAddressBookModel, held by
 * reference, so it must outlive both. Cell texts are fetched from it and converted from cp932 at
 * each request. The record model also keeps m_shown, the rows as of its last Refresh, which gives
 * the row count and the icons and tells a changed list from changed texts. Neither model watches
 * for changes, so whoever alters the logic's rows has to call Refresh.
 */
#include "addressbook/ui/recordListModel.h"

#include <QPainter>
#include <QPixmap>

#include "uikit/qtText.h"

namespace {

bool SameRows(const std::vector<CRecordRow>& a, const std::vector<CRecordRow>& b)
{
    // The sizes are compared first because std::equal with a single end would read past a shorter
    // b. Texts play no part here, as Refresh announces them anyway.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const CRecordRow& x, const CRecordRow& y) {
               return x.group == y.group && x.index == y.index && x.icon == y.icon;
           });
}

QIcon MakeIcon(int kind)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Without antialiasing the one-pixel lines stay sharp at this small size.
    p.setRenderHint(QPainter::Antialiasing, false);
    // A card with two address lines; the reserved card carries a red mark, the sender card is blue.
    p.setPen(QColor(60, 60, 60));
    p.setBrush(kind == CAddressBookModel::kIconSender ? QColor(200, 220, 255) : Qt::white);
    p.drawRect(1, 3, 13, 10);
    p.drawLine(4, 6, 11, 6);
    p.drawLine(4, 9, 9, 9);
    if (kind == CAddressBookModel::kIconReserved) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(9, 8, 7, 7);
    } else if (kind == CAddressBookModel::kIconSender) {
        p.setPen(QColor(20, 60, 200));
        p.drawLine(1, 3, 8, 8);
        p.drawLine(8, 8, 14, 3);
    }
    return QIcon(pixmap);
}

} // namespace

CRecordListModel::CRecordListModel(const CAddressBookModel& model, QObject* parent)
    : QAbstractTableModel(parent), m_model(model)
{
}

const QIcon& CRecordListModel::RowIcon(int icon)
{
    // The icons are drawn once, at the first call; as globals they would be made before the
    // application object that pixmaps need. A number outside 0 to 2 gets icon 0.
    static const QIcon icons[3] = {MakeIcon(0), MakeIcon(1), MakeIcon(2)};
    return icons[icon >= 0 && icon < 3 ? icon : 0];
}

int CRecordListModel::rowCount(const QModelIndex& parent) const
{
    // Counts m_shown and not the logic's rows: a view must see the same count until a reset
    // announces another.
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

int CRecordListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kListColumnCount; }

QVariant CRecordListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(m_shown.size()))
        return {};
    // The text is read live by row number while the icon comes from m_shown; Refresh brings the
    // two into step after a change.
    if (role == Qt::DisplayRole)
        return FromCp932(m_model.CellText(index.row(), index.column()));
    if (role == Qt::DecorationRole && index.column() == 0)
        return RowIcon(m_shown[index.row()].icon);
    return {};
}

QVariant CRecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kListColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return FromCp932(ListColumnHeader(section));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void CRecordListModel::Refresh()
{
    const auto& rows = m_model.Rows();
    if (SameRows(rows, m_shown)) {
        // With the same rows listed, dataChanged makes the view fetch the texts again and keeps
        // its selection and scroll position, which a reset would lose. An empty list has no cells
        // to name, hence the check.
        if (!m_shown.empty())
            emit dataChanged(index(0, 0), index(static_cast<int>(m_shown.size()) - 1, kListColumnCount - 1));
        return;
    }
    // m_shown may change only between these two calls, because rowCount follows it at once.
    beginResetModel();
    m_shown = rows;
    endResetModel();
}

CHistoryListModel::CHistoryListModel(const CAddressBookModel& model, QObject* parent)
    : QAbstractTableModel(parent), m_model(model)
{
}

int CHistoryListModel::rowCount(const QModelIndex& parent) const
{
    // There is no snapshot here, so a change in the history must be followed by Refresh before the
    // view relies on the old count.
    return parent.isValid() ? 0 : static_cast<int>(m_model.HistoryRows().size());
}

int CHistoryListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant CHistoryListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return FromCp932(m_model.HistoryCellText(index.row(), index.column()));
}

QVariant CHistoryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const kHeaders[3] = {"日付", "件名", "備考"};
    if (orientation != Qt::Horizontal || section < 0 || section > 2)
        return {};
    // These headers are UTF-8 literals, unlike the cp932 texts of the cells, and need the other
    // conversion.
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(kHeaders[section]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void CHistoryListModel::Refresh()
{
    // With nothing to compare against, each refresh is a full reset, which also clears the
    // selection in the view.
    beginResetModel();
    endResetModel();
}
