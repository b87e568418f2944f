/*
 * Serves the document's text regions to a table view, one row per region, with number, text,
 * layer, sheet and page. Cell contents are computed from the document on each request, while the
 * row count is cached in m_nRows. Whoever changes the document must therefore call Reload when the
 * number of regions changes and RowChanged when a single region does. The row icons are drawn once
 * in the constructor and then chosen by IconOf.
 */
#include "datamode/ui/dataItemModel.h"

#include <QPainter>
#include <QPixmap>

#include "document/penwickDoc.h"
#include "uikit/qtText.h"

namespace {

// The three 16 x 16 row icons: plain text, a filled region, a region with an image.
QIcon MakeIcon(CDataItemModel::Icon kind)
{
    QPixmap pm(16, 16);
    // A new pixmap has undefined contents, so it is cleared before the shape is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(64, 64, 64));
    switch (kind) {
    case CDataItemModel::iconPlain:
        p.setBrush(Qt::white);
        p.drawRect(2, 1, 11, 13);
        for (int y = 4; y <= 11; y += 3)
            p.drawLine(4, y, 11, y);
        break;
    case CDataItemModel::iconFill:
        p.setBrush(QColor(255, 200, 80));
        p.drawRect(2, 1, 11, 13);
        break;
    case CDataItemModel::iconImage:
        p.setBrush(QColor(170, 215, 255));
        p.drawRect(1, 2, 13, 11);
        p.setBrush(QColor(60, 150, 60));
        p.drawPolygon(QPolygon({QPoint(2, 12), QPoint(7, 6), QPoint(10, 9), QPoint(13, 12)}));
        break;
    }
    return QIcon(pm);
}

} // namespace

CDataItemModel::CDataItemModel(CPENWICKDoc* doc, QObject* parent) : QAbstractTableModel(parent), m_pDoc(doc)
{
    // Relies on the Icon values running from 0 to 2, since they also index m_icons.
    for (int i = 0; i < 3; ++i)
        m_icons[i] = MakeIcon(static_cast<Icon>(i));
    m_nRows = m_pDoc->GetTextRegionCount();
}

// A table has no child rows, so a valid parent reports none.
int CDataItemModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_nRows; }

int CDataItemModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colCount; }

// The count must change between the begin and end calls. The reset also makes attached views drop
// their selection, so the caller has to restore it.
void CDataItemModel::Reload()
{
    beginResetModel();
    m_nRows = m_pDoc->GetTextRegionCount();
    endResetModel();
}

// Announces all cells of the row, so the icon is refreshed along with the text. A row outside the
// cached count is ignored.
void CDataItemModel::RowChanged(int row)
{
    if (row >= 0 && row < m_nRows)
        emit dataChanged(index(row, 0), index(row, colCount - 1));
}

// An image takes precedence over a fill colour. A white background, or one switched off by its
// flag, counts as plain.
CDataItemModel::Icon CDataItemModel::IconOf(const CPENWICKDoc& doc, int i)
{
    if (!doc.m_astrRegionImage[i].empty())
        return iconImage;
    if (doc.m_aclrRegionBack[i] != 0xFFFFFF && doc.m_abRegionNoBack[i] == 0)
        return iconFill;
    return iconPlain;
}

// Regions are numbered page by page. With 10 template regions and 2 sheets per page, a page holds
// 20, so region 45 is on page 45 / 20 + 1 = 3. The product is taken in 64 bits so that it cannot
// overflow an int.
int CDataItemModel::PageOf(const CPENWICKDoc& doc, int i)
{
    // Without template sheets or regions there is one page.
    long long perPage = static_cast<long long>(doc.m_template.GetRegionCount()) * doc.GetSheetsPerPage();
    return perPage > 0 ? static_cast<int>(i / perPage) + 1 : 1;
}

QVariant CDataItemModel::data(const QModelIndex& index, int role) const
{
    const int i = index.row();
    // The document may have changed size before the panel hears of it.
    if (!index.isValid() || i >= m_pDoc->GetTextRegionCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // Numbers as "%d" text: the delegate would group digits by the locale.
        switch (index.column()) {
        case colNo: return QString::number(i + 1);
        case colText: return FromCp932(m_pDoc->m_astrRegionText[i]);
        case colLayer: return QString::number(m_pDoc->m_anRegionLayer[i]);
        case colSheet: return QString::number(m_pDoc->m_anRegionSheet[i]);
        case colPage: return QString::number(PageOf(*m_pDoc, i));
        }
        break;
    case Qt::DecorationRole:
        if (index.column() == colNo)
            return m_icons[IconOf(*m_pDoc, i)];
        break;
    // The layer, sheet and page columns are right-aligned; headerData applies the same split so
    // that titles sit over their values.
    case Qt::TextAlignmentRole:
        if (index.column() >= colLayer)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant CDataItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    static const char* const headers[colCount] = {"No.", "文字列", "レイヤー", "シート", "ページ"};
    if (role == Qt::DisplayRole && section >= 0 && section < colCount)
        return QString::fromUtf8(headers[section]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((section >= colLayer ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}
