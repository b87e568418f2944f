/*
 * Turns the address book's groups into bytes and back, and carries out the window's open, save and
 * CSV export commands. The commands get a path from m_ui, the file functions move bytes to or from
 * disk, and the store and load functions run each group's Serialize in array order, so reading
 * depends on the same order as writing. A cancelled dialog ends a command before it touches the
 * document, and a failed read or write comes back as false and ends in a message box.
 */
#include "addressbook/addressFiles.h"

#include <new>

#include "addressbook/addressBookModel.h"
#include "document/penwickDoc.h"
#include "platform/archive.h"
#include "platform/cp932Literal.h"

std::vector<uint8_t> StoreAddressBook(const AddressGroups& groups)
{
    CArchive ar;
    for (const auto& g : groups)
        const_cast<CAddressData&>(g).Serialize(ar); // storing only reads the group
    return ar.TakeBytes();
}

bool LoadAddressBook(const std::vector<uint8_t>& bytes, AddressGroups& out)
{
    try {
        CArchive ar(bytes);
        AddressGroups scratch;
        // The groups are read into scratch, which is moved to out after the last one has
        // succeeded. An archive error or a failed allocation on the way therefore leaves out as it
        // was.
        for (auto& g : scratch)
            g.Serialize(ar);
        out = std::move(scratch);
        return true;
    } catch (const CArchiveException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool WriteAddressBookFile(const std::filesystem::path& path, const AddressGroups& groups, std::string* error)
{
    return WriteFileAtomic(path, StoreAddressBook(groups), error);
}

bool ReadAddressBookFile(const std::filesystem::path& path, AddressGroups& out, std::string* error)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes, error))
        return false;
    if (!LoadAddressBook(bytes, out)) {
        if (error)
            *error = "not a whole address book";
        return false;
    }
    return true;
}

std::string CsvField(const std::string& text)
{
    // A comma is never a trail byte, so a byte search is exact.
    if (text.find(',') == std::string::npos)
        return text;
    return '"' + text + '"';
}

bool WriteTextFileAtomic(const std::filesystem::path& path, const std::string& bytes, std::string* error)
{
    return WriteFileAtomic(path, std::vector<uint8_t>(bytes.begin(), bytes.end()), error);
}

const char* AddressFileFilter(AddressFileKind kind)
{
    switch (kind) {
    case AddressFileKind::AddressBookOpen:
    case AddressFileKind::AddressBookSave: return "住所録ファイル(*.kxa)|*.kxa||"_cp932;
    case AddressFileKind::CsvExport:
    case AddressFileKind::CsvImport: return "CSVファイル(*.csv)|*.csv||"_cp932;
    }
    return "";
}

const char* AddressFileDefaultExtension(AddressFileKind kind)
{
    switch (kind) {
    case AddressFileKind::AddressBookOpen:
    case AddressFileKind::AddressBookSave: return "kxa";
    case AddressFileKind::CsvExport:
    case AddressFileKind::CsvImport: return "csv";
    }
    return "";
}

// ---- commands ----

void CAddressBookModel::OnAddressFileSave()
{
    auto path = m_ui.ChooseFile(AddressFileKind::AddressBookSave);
    if (!path)
        return;
    m_doc.SaveUndoSnapshot();
    std::string error;
    if (!WriteAddressBookFile(*path, m_doc.m_groups, &error))
        AfxMessageBox(WithSystemReason("ファイルオープン失敗"_cp932, error), MB_OK);
}

void CAddressBookModel::OnAddressFileOpen()
{
    auto path = m_ui.ChooseFile(AddressFileKind::AddressBookOpen);
    if (!path)
        return;
    m_doc.SaveUndoSnapshot();
    AddressGroups groups;
    if (!ReadAddressBookFile(*path, groups, nullptr)) {
        AfxMessageBox("ファイルオープン失敗"_cp932, MB_OK);
        return;
    }
    m_doc.m_groups = std::move(groups);
    m_doc.m_nSender = 0;
    // Hits are record indexes into the groups just replaced, so they are dropped before the list
    // is filled again; a kept index could lie past the end of a shorter group.
    ClearSearchHits(m_doc);
    RefreshList();
    m_doc.SetModifiedFlag(true);
}

std::string CAddressBookModel::CsvExportText() const
{
    std::string text = CsvHeaderLine() + "\n";
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        for (int c = 0; c < kListColumnCount; ++c) {
            if (c)
                text += ',';
            text += CsvField(CellText(row, c));
        }
        text += '\n';
    }
    // The file is text: every line feed, also one inside a field, becomes CR LF. LF is never a cp932
    // trail byte, so the byte search is exact.
    std::string out;
    // Room for one CR per row plus one for the header line, so 2 rows add 3 bytes. Line feeds
    // inside fields need more, and the string then grows by itself.
    out.reserve(text.size() + m_rows.size() + 1);
    for (char ch : text) {
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
    return out;
}

void CAddressBookModel::OnCsvExport()
{
    // The text is built before the dialog opens, so it holds the rows as they stood when the
    // command began; cancelling just drops it.
    std::string text = CsvExportText();
    auto path = m_ui.ChooseFile(AddressFileKind::CsvExport);
    if (!path)
        return;
    std::string error;
    if (!WriteTextFileAtomic(*path, text, &error))
        AfxMessageBox(WithSystemReason("エラーが発生しました。"_cp932, error), MB_OK | MB_ICONEXCLAMATION);
}
