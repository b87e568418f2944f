/*
 * Keeps a page's row list in step with the page's items and with the document's selection.
 * Activation either refills the list through FillRows or only moves the selection through
 * SelectOnly, and then shows the fields. Rows are filled and selected with the table's signals
 * blocked, so the row change is run by hand where the members must follow. The page supplies the
 * content through RowCount, RowTexts and DocumentSelection.
 */
#include "editing/ui/templatePropPage.h"

#include <algorithm>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTableWidget>

#include "editing/ui/uiText.h"

std::vector<int> CTemplatePropPage::SelectedRows() const
{
    std::vector<int> rows;
    if (!m_pList)
        return rows;
    for (const QModelIndex& i : m_pList->selectionModel()->selectedRows())
        rows.push_back(i.row());
    // The selection model does not promise row order; callers take front() as the topmost row.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CTemplatePropPage::FirstSelectedRow() const
{
    std::vector<int> rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

QTableWidget* CTemplatePropPage::MakeList(const QStringList& headers, const std::vector<int>& widths)
{
    m_pList = new QTableWidget(0, static_cast<int>(headers.size()), this);
    m_pList->setHorizontalHeaderLabels(headers);
    m_pList->verticalHeader()->hide();
    m_pList->setShowGrid(true);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->horizontalHeader()->setSectionsClickable(false);
    for (size_t c = 0; c < widths.size(); ++c)
        m_pList->setColumnWidth(static_cast<int>(c), widths[c]);
    connect(m_pList, &QTableWidget::itemSelectionChanged, this, [this] { OnRowChanged(); });
    return m_pList;
}

void CTemplatePropPage::SetRowTexts(int row, const std::vector<std::string>& texts)
{
    for (size_t c = 0; c < texts.size(); ++c) {
        auto* item = new QTableWidgetItem(FromCp932(texts[c]));
        if (c > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pList->setItem(row, static_cast<int>(c), item);
    }
}

void CTemplatePropPage::AppendLastRow()
{
    // The item must already be in the page's data: with three rows shown and four items held, row
    // 3 is inserted and takes the texts of item 3.
    QSignalBlocker block(m_pList);
    int row = m_pList->rowCount();
    m_pList->insertRow(row);
    SetRowTexts(row, RowTexts(RowCount() - 1));
}

void CTemplatePropPage::FillRows(int count, const std::function<std::vector<std::string>(int)>& texts)
{
    QSignalBlocker block(m_pList);
    m_pList->clearSelection();
    // Going through zero rows discards the old cells, so none survives where the new texts are
    // fewer.
    m_pList->setRowCount(0);
    m_pList->setRowCount(count);
    for (int r = 0; r < count; ++r)
        SetRowTexts(r, texts(r));
}

void CTemplatePropPage::SelectOnly(const std::vector<int>& rows)
{
    QSignalBlocker block(m_pList);
    m_pList->clearSelection();
    QItemSelection selection;
    for (int r : rows)
        if (r >= 0 && r < m_pList->rowCount())
            selection.select(m_pList->model()->index(r, 0), m_pList->model()->index(r, m_pList->columnCount() - 1));
    m_pList->selectionModel()->select(selection, QItemSelectionModel::Select);
    // NoUpdate moves the current cell without disturbing the selection just built.
    if (!rows.empty() && rows.front() >= 0 && rows.front() < m_pList->rowCount())
        m_pList->selectionModel()->setCurrentIndex(m_pList->model()->index(rows.front(), 0),
                                                   QItemSelectionModel::NoUpdate);
}

void CTemplatePropPage::FillList(bool selectDocument)
{
    FillRows(RowCount(), [this](int r) { return RowTexts(r); });
    std::vector<int> rows;
    if (selectDocument)
        for (int r : DocumentSelection())
            if (r >= 0 && r < RowCount())
                rows.push_back(r);
    // With nothing to select, OnRowChanged does not run and the page's members keep their values.
    if (!rows.empty()) {
        SelectOnly(rows);
        OnRowChanged();
    }
    if (m_pPreviewWidget)
        m_pPreviewWidget->update();
}

void CTemplatePropPage::OnSetActive()
{
    if (m_pList) {
        // After a reload the list is refilled even when this activation only follows a selection.
        bool selectionOnly = SelectionOnly() && !m_bListStale;
        m_bListStale = false;
        if (!selectionOnly) {
            FillList();
        } else {
            m_pList->viewport()->update();
            std::vector<int> rows = DocumentSelection();
            // An empty document selection leaves the rows the user has selected as they are.
            if (!rows.empty()) {
                SelectOnly(rows);
                OnRowChanged();
            }
        }
    }
    ShowFields();
}
