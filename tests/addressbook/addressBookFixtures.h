#pragma once
// Small address books and a scripted window for the address-book tests.
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "addressbook/addressBookModel.h"
#include "addressbook/addressSearch.h"
#include "addressbook/csvImport.h"
#include "addressbook/recordForm.h"
#include "document/penwickDoc.h"
#include "support/fakes.h"

// Dialogs answer as scripted: each callback edits the values and returns OK (true) or Cancel.
struct FakeAddressBookUi : IAddressBookUi {
    std::function<bool(CAddressRecordForm&)> record = [](CAddressRecordForm&) { return true; };
    std::function<bool(CHistoryForm&)> history = [](CHistoryForm&) { return true; };
    std::function<bool(CSearchConditions&)> search = [](CSearchConditions&) { return true; };
    std::function<void(CCsvImport&)> import = [](CCsvImport&) {};
    std::deque<std::optional<std::filesystem::path>> files;
    int recordRuns = 0, historyRuns = 0, searchRuns = 0;

    bool RunRecordDialog(CAddressRecordForm& f) override { return ++recordRuns, record(f); }
    bool RunHistoryDialog(CHistoryForm& f) override { return ++historyRuns, history(f); }
    bool RunSearchDialog(CSearchConditions& c) override { return ++searchRuns, search(c); }
    void RunCsvImportDialog(CCsvImport& i) override { import(i); }
    std::optional<std::filesystem::path> ChooseFile(AddressFileKind) override
    {
        if (files.empty())
            return std::nullopt;
        auto f = files.front();
        files.pop_front();
        return f;
    }
};

struct FakeUrlOpener : IUrlOpener {
    std::vector<std::string> opened;
    bool OpenUrl(const std::string& url) override { return opened.push_back(url), true; }
};

// Appends a record with the given number and name; returns its index.
inline int AddTestRecord(CAddressData& g, const std::string& number, const std::string& name = "",
                         const std::string& birthday = "")
{
    g.AppendEmptyRecord();
    int i = g.GetRecordCount() - 1;
    g.m_astrRegNo[i] = number;
    g.m_astrName[i] = name;
    g.m_astrBirthday[i] = birthday;
    return i;
}

// A document with fakes installed, a window model on it and the sort direction reset.
struct AddressBookTest {
    ScopedFakes fakes;
    FakeUrlOpener urls;
    CPENWICKDoc doc;
    FakeAddressBookUi ui;
    CAddressBookModel model{doc, ui};

    AddressBookTest()
    {
        Services().urls = &urls;
        fakes.clock.now = {2024, 5, 20, 9, 0, 0, 1};
        CAddressBookModel::SortDirection() = 0;
        CCsvImport::SortDirection() = 0;
    }
    CAddressData& Group(int g) { return doc.m_groups[g]; }
    // Column-0 texts of the listed rows.
    std::vector<std::string> ListedNumbers() const
    {
        std::vector<std::string> out;
        for (int r = 0; r < static_cast<int>(model.Rows().size()); ++r)
            out.push_back(model.CellText(r, 0));
        return out;
    }
    void ShowTab(int tab) { model.OnTabSelChange(tab); }
};
