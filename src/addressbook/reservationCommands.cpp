// Print reservation, the sender, and opening a record's mail or web address.
#include "addressbook/addressBookModel.h"
#include "addressbook/rowSelection.h"
#include "addressbook/urlTargets.h"
#include "document/penwickDoc.h"
#include "platform/cp932Literal.h"

namespace {

constexpr auto& kSelectRecord = "住所録データを選択してください。"_cp932;

} // namespace

// Writes the same flag to each selected record that can be reserved, so one method serves both
// setting and clearing.
void CAddressBookModel::SetReservation(int32_t flag)
{
    m_doc.SaveUndoSnapshot();
    if (m_nTab == kTabSender) {
        // Sender records are never reserved.
    } else if (m_selRows.empty()) {
        AfxMessageBox(kSelectRecord, MB_OK);
        if (m_nTab >= kIndexGroupCount)
            return;
    } else {
        // Each row names its own group and index, so a selection that spans several groups is
        // handled row by row.
        for (int row : m_selRows)
            if (RowExists(row) && m_rows[row].group < kIndexGroupCount)
                m_doc.m_groups[m_rows[row].group].m_anPrintReserved[m_rows[row].index] = flag;
    }
    RefreshList();
    m_doc.SetModifiedFlag(true);
}

void CAddressBookModel::OnSetAsSender()
{
    m_doc.SaveUndoSnapshot();
    if (m_selRows.empty()) {
        AfxMessageBox(kSelectRecord, MB_OK);
        return;
    }
    // With several rows selected the first one decides. Its index within the sender group is what
    // m_nSender holds.
    int row = m_selRows[0];
    if (RowExists(row) && m_rows[row].group == kSenderGroup)
        m_doc.m_nSender = m_rows[row].index;
    RefreshList();
    m_doc.SetModifiedFlag(true);
}

// The address is taken from the cell of the given list column, so one method serves the different
// mail and web columns.
void CAddressBookModel::OpenRowAddress(int listColumn, bool mail)
{
    if (!RequireOneSelected(m_selRows, kSelectRecord, "住所録データを一つだけ選択してください。"_cp932))
        return;
    const std::string& text = CellText(m_selRows[0], listColumn);
    if (text.empty()) {
        AfxMessageBox(mail ? "メールアドレスが設定されていません。"_cp932 : "URLが設定されていません。"_cp932, MB_OK);
        return;
    }
    // Text that yields no URL ends quietly here, as does a missing URL service.
    auto url = mail ? MailUrl(text) : WebUrl(text);
    if (url && Services().urls)
        Services().urls->OpenUrl(*url); // a failure to open is not reported
}
