// Adding, changing, deleting and reordering records.
#include <algorithm>
#include <set>

#include "addressbook/addressBookModel.h"
#include "addressbook/recordForm.h"
#include "addressbook/rowSelection.h"
#include "document/penwickDoc.h"
#include "platform/cp932Literal.h"

namespace {

constexpr auto& kSelectRecord = "住所録データを選択してください。"_cp932;
constexpr auto& kSelectOneRecord = "住所録データを一つだけ選択してください。"_cp932;

} // namespace

// Takes the snapshot, then sets group from the current tab. On false the message has been shown
// and group is negative, so callers must not index with it; they still go on to their refresh
// calls.
bool CAddressBookModel::BeginRecordCommand(int& group)
{
    m_doc.SaveUndoSnapshot();
    group = GroupOfTab(m_nTab);
    if (group >= 0)
        return true;
    AfxMessageBox("このリストの住所録データは編集できません。"_cp932, MB_OK);
    return false;
}

void CAddressBookModel::OnRecordAdd()
{
    int group;
    if (BeginRecordCommand(group))
        AddRecord(m_nTab, group);
    ShowSelectionDetails();
    RefreshList();
    m_doc.SetModifiedFlag(true);
}

void CAddressBookModel::OnRecordChange()
{
    int group;
    if (BeginRecordCommand(group))
        ChangeRecord(group);
    ShowSelectionDetails();
    m_doc.SetModifiedFlag(true);
}

void CAddressBookModel::OnRecordDelete()
{
    int group;
    if (BeginRecordCommand(group))
        DeleteSelectedRecords(group);
    // Row positions may stand for other records after a deletion, so the old selection is dropped
    // before details and list are rebuilt.
    ClearSelection();
    ShowSelectionDetails();
    RefreshList();
    m_doc.SetModifiedFlag(true);
}

void CAddressBookModel::OnRecordMakeOrderDefault()
{
    int group;
    if (BeginRecordCommand(group))
        MakeOrderDefault(group);
    ClearSelection();
    ShowSelectionDetails();
    RefreshList();
    m_doc.SetModifiedFlag(true);
}

void CAddressBookModel::AddRecord(int tab, int group)
{
    CAddressData& g = m_doc.m_groups[group];
    CAddressRecordForm form;
    // The number is made before the dialog opens and reaches the record as column 0 in StoreInto.
    form.m_astrColumn[0] = NewRegistrationNumber(group, g);
    form.OnInitDialog(CurrentTime());
    if (!m_ui.RunRecordDialog(form))
        return;
    // The record is appended only after the dialog was accepted, so cancelling adds nothing.
    // GetRecordCount() - 1 is then the index of the new, last record.
    g.AppendEmptyRecord();
    form.StoreInto(g, g.GetRecordCount() - 1);
}

void CAddressBookModel::ChangeRecord(int group)
{
    if (!RequireOneSelected(m_selRows, kSelectRecord, kSelectOneRecord))
        return;
    int row = m_selRows[0];
    // A row that is gone or belongs to another group than the tab's is ignored, because its index
    // would address the wrong record in g.
    if (!RowExists(row) || m_rows[row].group != group)
        return;
    int index = m_rows[row].index;
    CAddressData& g = m_doc.m_groups[group];
    CAddressRecordForm form;
    form.LoadRecord(g, index);
    form.OnInitDialog(CurrentTime());
    if (!m_ui.RunRecordDialog(form))
        return;
    // StoreInto writes column 0 as well, and history entries find their record by this number, so
    // the stored value is put back first.
    form.m_astrColumn[0] = g.m_astrRegNo[index]; // the number is shown, never edited
    form.StoreInto(g, index);
    UpdateRecordRow(group, row, index);
}

// The steps depend on their order: collect the indexes, note the numbers, remove the records, then
// remove orphaned history and correct the sender.
void CAddressBookModel::DeleteSelectedRecords(int group)
{
    if (m_selRows.empty()) {
        AfxMessageBox(kSelectRecord, MB_OK);
        return;
    }
    CAddressData& g = m_doc.m_groups[group];
    std::vector<int> doomed;
    for (int row : m_selRows)
        if (RowExists(row) && m_rows[row].group == group)
            doomed.push_back(m_rows[row].index);
    // The lower_bound and binary_search calls below rely on this ascending list without repeats.
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    if (doomed.empty())
        return;

    // The numbers must be read before RemoveRecords, since afterwards the indexes in doomed no
    // longer point to the deleted records.
    std::set<std::string> numbers;
    for (int i : doomed)
        numbers.insert(g.m_astrRegNo[i]);
    g.RemoveRecords(doomed);
    // History entries are keyed by number: a number that a remaining record still carries (a duplicate
    // from a foreign file) keeps its entries.
    for (const auto& number : g.m_astrRegNo)
        numbers.erase(number);
    if (!numbers.empty())
        g.RemoveHistoryIf([&](int j) { return numbers.count(g.m_astrHistoryRegNo[j]) != 0; });

    if (group == kSenderGroup) {
        // The sender stays the same person; deleting that person leaves no sender.
        int sender = m_doc.m_nSender;
        // Each deleted record in front of the sender moves it down by one. With records 1 and 3
        // deleted, sender 4 becomes 4 - 2 = 2, while sender 3 becomes -1.
        int before = static_cast<int>(std::lower_bound(doomed.begin(), doomed.end(), sender) - doomed.begin());
        // The count before the deletion is rebuilt here, so that a sender index outside the old
        // range is left as it is.
        int oldCount = g.GetRecordCount() + static_cast<int>(doomed.size());
        if (sender >= 0 && sender < oldCount)
            m_doc.m_nSender = std::binary_search(doomed.begin(), doomed.end(), sender) ? -1 : sender - before;
    } else {
        ClearSearchHits(m_doc);
    }
}

// Builds order so that order[new position] is the old index. If the list shows records 2 and 0 of
// four, order becomes 2, 0, 1, 3.
void CAddressBookModel::MakeOrderDefault(int group)
{
    CAddressData& g = m_doc.m_groups[group];
    int n = g.GetRecordCount();
    std::vector<int> order;
    std::vector<char> placed(n, 0);
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
        if (RowExists(row) && m_rows[row].group == group && !placed[m_rows[row].index]) {
            // Marking the record keeps it from entering order twice if two rows show it; order
            // must name each record exactly once.
            placed[m_rows[row].index] = 1;
            order.push_back(m_rows[row].index);
        }
    // A record the list did not show keeps its relative place at the end.
    for (int i = 0; i < n; ++i)
        if (!placed[i])
            order.push_back(i);
    ReorderRecords(g, order);
    if (group == kSenderGroup) {
        // The sender's new index is its position in order: with 2, 0, 1, 3 the sender 1 becomes 2.
        // A sender of -1 is not found and stays.
        auto it = std::find(order.begin(), order.end(), m_doc.m_nSender);
        if (it != order.end())
            m_doc.m_nSender = static_cast<int>(it - order.begin());
    } else {
        ClearSearchHits(m_doc);
    }
}
