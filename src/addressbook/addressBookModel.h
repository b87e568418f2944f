#pragma once
// The address-book window's logic: what each tab lists, the selection, the details and history of the
// selected record, sorting, and every command. The window only shows this state and forwards input.
#include <filesystem>
#include <string>
#include <vector>

#include "addressbook/addressBookUi.h"
#include "addressbook/addressRecords.h"

class CPENWICKDoc;
struct CHistoryForm;

// One row of the record list: the record it shows, by group and index.
struct CRecordRow {
    int group = 0;
    int index = 0;
    int icon = 0; // 0 plain, 1 reserved for printing, 2 the current sender
};

// One row of the history list: the entry's place among its record's entries and in the group.
struct CHistoryRow {
    int ordinal = 0;
    int entry = 0;
};

class CAddressBookModel {
public:
    enum Icon { kIconPlain = 0, kIconReserved = 1, kIconSender = 2 };

    CAddressBookModel(CPENWICKDoc& doc, IAddressBookUi& ui);

    // The sort direction of the record list (0 ascending, 1 descending): one flag for every column,
    // kept for the whole run and flipped by every sort.
    static int& SortDirection();

    // ---- what the window shows ----
    int CurrentTab() const { return m_nTab; }
    const std::vector<CRecordRow>& Rows() const { return m_rows; }
    // Text of a row in a list column (0-46); empty when the row's record no longer exists.
    const std::string& CellText(int row, int listColumn) const;
    const std::vector<int>& SelectedRows() const { return m_selRows; } // ascending
    const std::string& DetailText() const { return m_strDetail; }
    const std::string& DetailImage() const { return m_strDetailImage; }
    const std::vector<CHistoryRow>& HistoryRows() const { return m_historyRows; }
    // Column 0 date, 1 subject, 2 remark.
    const std::string& HistoryCellText(int row, int column) const;
    const std::vector<int>& SelectedHistoryRows() const { return m_selHistoryRows; } // ascending
    int SortColumn() const { return m_nSortColumn; }

    // ---- window events ----
    void OnInitDialog();
    void OnTabSelChange(int tab);
    // The list's selection changed (any order, duplicates allowed).
    void SetSelectedRows(std::vector<int> rows);
    void SetSelectedHistoryRows(std::vector<int> rows);
    void OnRecordSelectAll();
    void OnHistorySelectAll();
    void OnRecordColumnClick(int listColumn);
    // OK and Cancel: false (with the message shown) while more than 500 records are reserved.
    bool CanClose();

    // ---- lists ----
    void RefreshList();
    void FillListFromGroup(int tab, int group);
    void FillListFromAllGroups(int group);
    void FillListFromSearchHits(const std::vector<int32_t>& hits, int group);
    void FillListFromReserved(int group);
    // The row now shows record index of group; its age is brought up to date.
    void UpdateRecordRow(int group, int row, int index);
    void ShowSelectionDetails();
    void RefreshHistoryList();
    void FillHistoryList(int group, const std::string& number);

    // ---- record commands ----
    void OnRecordAdd();
    void OnRecordChange();
    void OnRecordDelete();
    void OnRecordMakeOrderDefault();

    // ---- history commands ----
    void OnHistoryAdd();
    void OnHistoryChange();
    void OnHistoryDelete();

    // ---- reservation, sender, mail and web, undo ----
    void OnReservePrint() { SetReservation(1); }
    void OnUnreservePrint() { SetReservation(0); }
    void OnSetAsSender();
    void OnSendMail1() { OpenRowAddress(14, true); }
    void OnSendMail2() { OpenRowAddress(15, true); }
    void OnSendMobileMail1() { OpenRowAddress(16, true); }
    void OnSendMobileMail2() { OpenRowAddress(17, true); }
    void OnSendCompanyMail() { OpenRowAddress(32, true); }
    void OnOpenUrl() { OpenRowAddress(18, false); }
    void OnOpenCompanyUrl() { OpenRowAddress(33, false); }
    void OnEditUndo();
    void OnEditRedo();
    bool CanUndo() const;
    bool CanRedo() const;

    // ---- search and files ----
    void OnRecordSearch();
    void OnAddressFileOpen();
    void OnAddressFileSave();
    void OnCsvExport();
    void OnCsvImport();
    // The export's bytes for the rows as listed (CR LF line ends).
    std::string CsvExportText() const;

private:
    bool RowExists(int row) const;
    void AppendRow(int group, int index, int icon, const LocalDateTime& now);
    void StoreAge(CAddressData& g, int index, const LocalDateTime& now);
    void ClearSelection();
    // Record commands: snapshot, the refusal on tabs 19-21, the operation, its follow-up, modified.
    bool BeginRecordCommand(int& group);
    void AddRecord(int tab, int group);
    void ChangeRecord(int group);
    void DeleteSelectedRecords(int group);
    void MakeOrderDefault(int group);
    void AddHistoryEntry(int group, const std::string& number, const CHistoryForm& form);
    void ChangeHistoryEntry(int group, const std::string& number);
    void DeleteSelectedHistory(int group, const std::string& number);
    // The storage index of the record's n-th history entry; -1 when there is none.
    int HistoryEntryOfOrdinal(int group, const std::string& number, int ordinal) const;
    void SetReservation(int32_t flag);
    void OpenRowAddress(int listColumn, bool mail);

    CPENWICKDoc& m_doc;
    IAddressBookUi& m_ui;
    int m_nTab = 0;
    int m_nSortColumn = 0;
    std::vector<CRecordRow> m_rows;
    std::vector<int> m_selRows;
    std::string m_strDetail;
    std::string m_strDetailImage;
    // The record whose entries the history list shows; group -1 when it shows none.
    int m_nHistoryGroup = -1;
    std::string m_strHistoryNumber;
    std::vector<CHistoryRow> m_historyRows;
    std::vector<int> m_selHistoryRows;
};
