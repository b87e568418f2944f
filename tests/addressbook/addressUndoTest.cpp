// Which window commands take the undo snapshot, and undo through the window.
#include <gtest/gtest.h>

#include "addressBookFixtures.h"
#include "platform/cp932Literal.h"
#include "platform/paths.h"

namespace {

// The record has a history entry, so undo can be seen to restore both, and an e-mail address for
// the mail command.
struct AddressUndoTest : AddressBookTest, testing::Test {
    AddressUndoTest()
    {
        AddTestRecord(Group(0), "A-1", "甲"_cp932);
        Group(0).AppendHistory("A-1", "h", "2004/01/01", "");
        Group(0).m_astrEmail1[0] = "a@b.jp";
    }
};

} // namespace

TEST_F(AddressUndoTest, TheCommandsThatTakeASnapshot)
{
    // Returning false plays the user who cancels the form, so the table shows which commands take
    // their snapshot even though nothing is changed afterwards.
    ui.search = [](CSearchConditions&) { return false; };
    ui.record = [](CAddressRecordForm&) { return false; };
    struct Case {
        const char* what;
        int tab;
        void (CAddressBookModel::*command)();
        bool snapshot;
    } cases[] = {
        {"refused add", kTabAll, &CAddressBookModel::OnRecordAdd, true},
        {"cancelled add", 0, &CAddressBookModel::OnRecordAdd, true},
        {"change, nothing selected", 0, &CAddressBookModel::OnRecordChange, true},
        {"history add, nothing selected", 0, &CAddressBookModel::OnHistoryAdd, false},
        {"history change, nothing selected", 0, &CAddressBookModel::OnHistoryChange, true},
        {"history delete, nothing selected", 0, &CAddressBookModel::OnHistoryDelete, false},
        {"reserve, nothing selected", kTabAll, &CAddressBookModel::OnReservePrint, true},
        {"sender, nothing selected", kTabSender, &CAddressBookModel::OnSetAsSender, true},
        {"cancelled search", 0, &CAddressBookModel::OnRecordSearch, true},
        {"cancelled .kxa save", 0, &CAddressBookModel::OnAddressFileSave, false},
        {"cancelled import", 0, &CAddressBookModel::OnCsvImport, false},
        {"mail", 0, &CAddressBookModel::OnSendMail1, false},
    };
    for (const auto& c : cases) {
        ShowTab(c.tab);
        // Mail needs a selected record. It is the last case, so this selection cannot reach the
        // cases that expect nothing selected.
        if (c.command == &CAddressBookModel::OnSendMail1)
            model.SetSelectedRows({0});
        // Cleared before each command, so a value other than 0 afterwards comes from that command
        // and not from an earlier one.
        doc.m_bCanUndo = 0;
        (model.*c.command)();
        EXPECT_EQ(doc.m_bCanUndo != 0, c.snapshot) << c.what;
    }
    // The same save was cancelled in the table and took no snapshot. With a path to write to, it
    // takes one.
    ui.files = {WorkDir() / "book.kxa"};
    doc.m_bCanUndo = 0;
    model.OnAddressFileSave();
    EXPECT_TRUE(doc.m_bCanUndo);
}

TEST_F(AddressUndoTest, UndoAndRedoThroughTheWindow)
{
    ShowTab(0);
    model.SetSelectedRows({0});
    model.OnRecordDelete();
    EXPECT_TRUE(ListedNumbers().empty());
    EXPECT_TRUE(model.CanUndo());

    model.OnEditUndo();
    EXPECT_EQ(ListedNumbers(), std::vector<std::string>{"A-1"});
    // Deleting the record and undoing that must bring back its history entry as well, not just the
    // row in the list.
    EXPECT_EQ(Group(0).m_astrHistoryRegNo, std::vector<std::string>{"A-1"});
    EXPECT_TRUE(model.CanRedo());

    // Redo depends on the undo before it and removes the record again.
    model.OnEditRedo();
    EXPECT_TRUE(ListedNumbers().empty());
}
