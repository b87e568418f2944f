// The send/receive history of the records: add, change and delete entries.
#include <algorithm>

#include "addressbook/addressBookModel.h"
#include "addressbook/recordForm.h"
#include "addressbook/rowSelection.h"
#include "document/penwickDoc.h"
#include "platform/cp932Literal.h"

namespace {

constexpr auto& kSelectHistory = "送受信履歴を選択してください。"_cp932;
constexpr auto& kSelectOneHistory = "送受信履歴を一つだけ選択してください。"_cp932;

} // namespace

// The dialog runs once and its subject, date and note go to each selected record that has history,
// so three eligible rows give three entries with the same content.
void CAddressBookModel::OnHistoryAdd()
{
    // The empty selection is turned away before the snapshot, so this path leaves the undo state
    // alone.
    if (m_selRows.empty()) {
        AfxMessageBox("住所録データを選択してください。"_cp932, MB_OK);
        return;
    }
    m_doc.SaveUndoSnapshot();
    CHistoryForm form;
    form.OnInitDialog(CurrentTime());
    if (!m_ui.RunHistoryDialog(form))
        return;
    for (int row : m_selRows) {
        if (!RowExists(row) || m_rows[row].group >= kIndexGroupCount)
            continue; // sender records have no history
        const CRecordRow& r = m_rows[row];
        // The entry is tied to the record by its registration number, not by its index, so
        // reordering the records does not detach it.
        AddHistoryEntry(r.group, m_doc.m_groups[r.group].m_astrRegNo[r.index], form);
    }
    RefreshHistoryList();
    m_doc.SetModifiedFlag(true);
}

void CAddressBookModel::AddHistoryEntry(int group, const std::string& number, const CHistoryForm& form)
{
    m_doc.m_groups[group].AppendHistory(number, form.m_strSubject, form.m_date.ToText(), form.m_strNote);
}

void CAddressBookModel::OnHistoryChange()
{
    m_doc.SaveUndoSnapshot();
    // Without exactly one record there is nothing to change: no refresh, not modified.
    if (!RequireOneSelected(m_selRows, kSelectHistory, kSelectOneHistory))
        return;
    // A negative group cannot index m_groups, so the edit is skipped; the refresh and the modified
    // flag below still run.
    if (m_nHistoryGroup >= 0)
        ChangeHistoryEntry(m_nHistoryGroup, m_strHistoryNumber);
    RefreshHistoryList();
    m_doc.SetModifiedFlag(true);
}

void CAddressBookModel::ChangeHistoryEntry(int group, const std::string& number)
{
    if (!RequireOneSelected(m_selHistoryRows, kSelectHistory, kSelectOneHistory))
        return;
    // A list row knows its entry only by an ordinal, which is translated here to the index in the
    // group's history arrays; a negative result means no such entry.
    int j = HistoryEntryOfOrdinal(group, number, m_historyRows[m_selHistoryRows[0]].ordinal);
    if (j < 0)
        return;
    CAddressData& g = m_doc.m_groups[group];
    CHistoryForm form;
    form.m_strSubject = g.m_astrHistorySubject[j];
    form.m_strNote = g.m_astrHistoryNote[j];
    // The preset has to be in place before OnInitDialog, which picks the opening date from it.
    form.PresetFrom(g.m_astrHistoryDate[j]);
    form.OnInitDialog(CurrentTime());
    if (!m_ui.RunHistoryDialog(form))
        return;
    // The history arrays are parallel: the four values at index j form one entry and are written
    // together, only after the dialog was accepted.
    g.m_astrHistoryRegNo[j] = number;
    g.m_astrHistorySubject[j] = form.m_strSubject;
    g.m_astrHistoryDate[j] = form.m_date.ToText();
    g.m_astrHistoryNote[j] = form.m_strNote;
}

void CAddressBookModel::OnHistoryDelete()
{
    if (m_selRows.empty()) {
        AfxMessageBox(kSelectHistory, MB_OK);
        return;
    }
    m_doc.SaveUndoSnapshot();
    if (m_nHistoryGroup >= 0)
        DeleteSelectedHistory(m_nHistoryGroup, m_strHistoryNumber);
    RefreshHistoryList();
    m_doc.SetModifiedFlag(true);
}

// All selected rows are turned into entry indexes first and removed in one call, because removing
// them one by one would shift the indexes still to come.
void CAddressBookModel::DeleteSelectedHistory(int group, const std::string& number)
{
    if (m_selHistoryRows.empty()) {
        AfxMessageBox(kSelectHistory, MB_OK);
        return;
    }
    std::vector<int> doomed;
    for (int row : m_selHistoryRows) {
        int j = HistoryEntryOfOrdinal(group, number, m_historyRows[row].ordinal);
        if (j >= 0)
            doomed.push_back(j);
    }
    // Both unique and binary_search need ascending order: 5, 2, 5 becomes 2, 5.
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    m_doc.m_groups[group].RemoveHistoryIf([&](int j) { return std::binary_search(doomed.begin(), doomed.end(), j); });
}
