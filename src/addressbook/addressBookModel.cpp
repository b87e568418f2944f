/*
 * Lists address records as rows that hold a group, a record index and an icon, while the text
 * shown is read from the document on demand. A tab change or refresh rebuilds the rows through one
 * of the fill methods, drops the selection, then updates the details and, from them, the history
 * list. Selections are positions in the current rows, so they lose their meaning once the rows are
 * rebuilt. Sorting reorders the rows and the selection together and leaves the document's record
 * order alone.
 */
#include "addressbook/addressBookModel.h"

#include <algorithm>

#include "addressbook/rowSelection.h"
#include "document/penwickDoc.h"
#include "platform/cp932Literal.h"
#include "platform/numbers.h"

namespace {

// CellText and HistoryCellText return references, so their empty answer must be an object that
// outlives the call.
const std::string kEmpty;

} // namespace

int& CAddressBookModel::SortDirection()
{
    static int descending = 0;
    return descending;
}

CAddressBookModel::CAddressBookModel(CPENWICKDoc& doc, IAddressBookUi& ui) : m_doc(doc), m_ui(ui) {}

// Checks the list position and then the record behind it, because a row keeps its index even if
// the group has shrunk since the list was filled.
bool CAddressBookModel::RowExists(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return false;
    const CRecordRow& r = m_rows[row];
    return r.group >= 0 && r.group < kGroupCount && r.index >= 0 && r.index < m_doc.m_groups[r.group].GetRecordCount();
}

// The result refers straight into the document's column, so it must be used before that column
// changes.
const std::string& CAddressBookModel::CellText(int row, int listColumn) const
{
    int k = RecordColumnOfListColumn(listColumn);
    if (k < 0 || !RowExists(row))
        return kEmpty;
    const CRecordRow& r = m_rows[row];
    return m_doc.m_groups[r.group].StringColumn(k)[r.index];
}

const std::string& CAddressBookModel::HistoryCellText(int row, int column) const
{
    if (row < 0 || row >= static_cast<int>(m_historyRows.size()) || m_nHistoryGroup < 0 || column < 0 || column > 2)
        return kEmpty;
    const CAddressData& g = m_doc.m_groups[m_nHistoryGroup];
    int j = m_historyRows[row].entry;
    if (j < 0 || j >= g.GetHistoryCount())
        return kEmpty;
    // Shown order differs from stored order: the date shown first is column 54, while the subject
    // shown second is column 53.
    static const int kColumns[3] = {54, 53, 55};
    return g.StringColumn(kColumns[column])[j];
}

void CAddressBookModel::OnInitDialog()
{
    m_nTab = 0;
    ClearSelection();
    RefreshList();
}

void CAddressBookModel::OnTabSelChange(int tab)
{
    if (tab < 0 || tab >= kTabCount)
        return;
    m_nTab = tab;
    ClearSelection();
    ShowSelectionDetails();
    RefreshList();
}

void CAddressBookModel::ClearSelection()
{
    m_selRows.clear();
    m_selHistoryRows.clear();
}

void CAddressBookModel::SetSelectedRows(std::vector<int> rows)
{
    // The stored selection is ascending, so its first element is the topmost selected row, the one
    // the history list follows.
    m_selRows = NormalizedSelection(std::move(rows), m_rows.size());
    ShowSelectionDetails();
}

void CAddressBookModel::SetSelectedHistoryRows(std::vector<int> rows)
{
    m_selHistoryRows = NormalizedSelection(std::move(rows), m_historyRows.size());
}

void CAddressBookModel::OnRecordSelectAll()
{
    std::vector<int> all(m_rows.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    // Goes through SetSelectedRows so that details and history follow: with two or more rows the
    // detail text becomes empty and the history is that of row 0.
    SetSelectedRows(std::move(all));
}

void CAddressBookModel::OnHistorySelectAll()
{
    std::vector<int> all(m_historyRows.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    SetSelectedHistoryRows(std::move(all));
}

void CAddressBookModel::OnRecordColumnClick(int listColumn)
{
    // The sender list keeps its record order, and a click there changes neither the sort column
    // nor the direction.
    if (m_nTab == kTabSender || listColumn < 0 || listColumn >= kListColumnCount)
        return;
    m_nSortColumn = listColumn;
    // Read before the sort and flipped after it. With the flag at 0 this click sorts ascending and
    // leaves 1, so the next click sorts descending, even on another column.
    const bool descending = SortDirection() != 0;

    SortRowsKeepingSelection(m_rows, m_selRows, [&](int a, int b) {
        // Swapping the operands, not negating the result, keeps equal rows unordered in both
        // directions, which a sort comparison must guarantee.
        if (descending)
            std::swap(a, b);
        const std::string& ta = CellText(a, listColumn);
        const std::string& tb = CellText(b, listColumn);
        // Ages compare as numbers: as text, "10" would come before "9".
        if (listColumn == kAgeListColumn)
            return CrtAtoi(ta) < CrtAtoi(tb);
        return ta.compare(tb) < 0; // unsigned bytes, as strcmp
    });
    SortDirection() = descending ? 0 : 1;
}

bool CAddressBookModel::CanClose()
{
    if (!ReservationLimitExceeded(m_doc))
        return true;
    AfxMessageBox("一度に印刷できる住所録データは500件までです。"_cp932, MB_OK);
    return false;
}

// ---- lists ----

void CAddressBookModel::StoreAge(CAddressData& g, int index, const LocalDateTime& now)
{
    // The age is written into the record itself, so the list, the detail text and the CSV export
    // read the same value. A birthday too short to read leaves the stored age as it was.
    if (auto age = AgeFromBirthday(g.m_astrBirthday[index], now))
        g.m_astrAge[index] = FormatInt(*age);
}

void CAddressBookModel::AppendRow(int group, int index, int icon, const LocalDateTime& now)
{
    StoreAge(m_doc.m_groups[group], index, now);
    m_rows.push_back({group, index, icon});
}

void CAddressBookModel::RefreshList()
{
    m_rows.clear();
    // The old positions would point at other records once the rows are rebuilt.
    ClearSelection();
    if (m_nTab < kIndexGroupCount) {
        FillListFromGroup(m_nTab, m_nTab);
    } else if (m_nTab == kTabSender) {
        FillListFromGroup(kTabSender, kSenderGroup);
    } else {
        // Tabs 19 to 21 join the index groups in group order, so sender records do not appear in
        // them.
        for (int g = 0; g < kIndexGroupCount; ++g) {
            if (m_nTab == kTabAll)
                FillListFromAllGroups(g);
            else if (m_nTab == kTabSearchHits)
                FillListFromSearchHits(m_doc.m_anSearchHit[g], g);
            else
                FillListFromReserved(g);
        }
    }
    ShowSelectionDetails();
}

void CAddressBookModel::FillListFromGroup(int tab, int group)
{
    LocalDateTime now = CurrentTime();
    CAddressData& g = m_doc.m_groups[group];
    int n = g.GetRecordCount();
    m_rows.reserve(m_rows.size() + n);
    for (int i = 0; i < n; ++i) {
        int icon = g.m_anPrintReserved[i] != 0 ? kIconReserved : kIconPlain;
        // m_nSender is an index within the sender group, so it is compared on that tab alone. The
        // sender icon takes precedence over the reserved one.
        if (tab == kTabSender && i == m_doc.m_nSender)
            icon = kIconSender;
        AppendRow(group, i, icon, now);
    }
}

void CAddressBookModel::FillListFromAllGroups(int group)
{
    LocalDateTime now = CurrentTime();
    CAddressData& g = m_doc.m_groups[group];
    int n = g.GetRecordCount();
    m_rows.reserve(m_rows.size() + n);
    for (int i = 0; i < n; ++i)
        AppendRow(group, i, g.m_anPrintReserved[i] != 0 ? kIconReserved : kIconPlain, now);
}

void CAddressBookModel::FillListFromSearchHits(const std::vector<int32_t>& hits, int group)
{
    LocalDateTime now = CurrentTime();
    CAddressData& g = m_doc.m_groups[group];
    // Hits outside the group's current range are skipped, so a list older than the records cannot
    // index past the columns.
    for (int32_t i : hits)
        if (i >= 0 && i < g.GetRecordCount())
            AppendRow(group, i, g.m_anPrintReserved[i] != 0 ? kIconReserved : kIconPlain, now);
}

void CAddressBookModel::FillListFromReserved(int group)
{
    LocalDateTime now = CurrentTime();
    CAddressData& g = m_doc.m_groups[group];
    int n = g.GetRecordCount();
    for (int i = 0; i < n; ++i)
        if (g.m_anPrintReserved[i] != 0)
            AppendRow(group, i, kIconReserved, now);
}

// The row keeps its icon and its place in the list. Group and index are not checked here, so the
// caller must name an existing record.
void CAddressBookModel::UpdateRecordRow(int group, int row, int index)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    m_rows[row].group = group;
    m_rows[row].index = index;
    StoreAge(m_doc.m_groups[group], index, CurrentTime());
}

void CAddressBookModel::ShowSelectionDetails()
{
    m_strDetail.clear();
    m_strDetailImage.clear();
    if (m_selRows.size() == 1 && RowExists(m_selRows[0])) {
        const CRecordRow& r = m_rows[m_selRows[0]];
        const CAddressData& g = m_doc.m_groups[r.group];
        // The leading :: is needed because the member DetailText() hides the free function of the
        // same name.
        m_strDetail = ::DetailText(g, r.index);
        m_strDetailImage = g.m_astrImage[r.index];
    }
    // Whatever the tab, the history list follows the first selected record, so that the history
    // commands never act on entries of a record that is not shown.
    RefreshHistoryList();
}

void CAddressBookModel::RefreshHistoryList()
{
    m_historyRows.clear();
    m_selHistoryRows.clear();
    // Reset before the early returns, so that no selection or a sender record leaves a consistent
    // "no history" state.
    m_nHistoryGroup = -1;
    m_strHistoryNumber.clear();
    if (m_selRows.empty() || !RowExists(m_selRows[0]))
        return;
    const CRecordRow& r = m_rows[m_selRows[0]];
    // Sender records have no history.
    if (r.group >= kIndexGroupCount)
        return;
    FillHistoryList(r.group, m_doc.m_groups[r.group].m_astrRegNo[r.index]);
}

void CAddressBookModel::FillHistoryList(int group, const std::string& number)
{
    m_historyRows.clear();
    m_selHistoryRows.clear();
    m_nHistoryGroup = group;
    m_strHistoryNumber = number;
    const CAddressData& g = m_doc.m_groups[group];
    // Ordinals are given in storage order, before the sort. If entries 2, 5 and 7 match and 5 is
    // the newest, the first row is ordinal 1, entry 5.
    int ordinal = 0;
    for (int j = 0; j < g.GetHistoryCount(); ++j)
        if (g.m_astrHistoryRegNo[j] == number)
            m_historyRows.push_back({ordinal++, j});
    // Newest first by the date text; equal dates keep their stored order.
    std::stable_sort(m_historyRows.begin(), m_historyRows.end(), [&](const CHistoryRow& a, const CHistoryRow& b) {
        // This compares bytes, so it matches calendar order only for dates written year first with
        // padded fields.
        return g.m_astrHistoryDate[a.entry].compare(g.m_astrHistoryDate[b.entry]) > 0;
    });
}

int CAddressBookModel::HistoryEntryOfOrdinal(int group, const std::string& number, int ordinal) const
{
    const CAddressData& g = m_doc.m_groups[group];
    int seen = 0;
    // The counter advances only on matching entries. With matches at 2 and 5, ordinal 1 passes
    // over 2 and returns 5.
    for (int j = 0; j < g.GetHistoryCount(); ++j)
        if (g.m_astrHistoryRegNo[j] == number && seen++ == ordinal)
            return j;
    return -1;
}

// ---- undo ----

void CAddressBookModel::OnEditUndo()
{
    m_doc.OnEditUndo();
    // Rows hold indexes into the document, which the undo may have changed, so they are rebuilt
    // and the selection is dropped.
    RefreshList();
}

void CAddressBookModel::OnEditRedo()
{
    m_doc.OnEditRedo();
    RefreshList();
}

bool CAddressBookModel::CanUndo() const { return m_doc.m_bCanUndo != 0; }
bool CAddressBookModel::CanRedo() const { return m_doc.m_bCanRedo != 0; }
