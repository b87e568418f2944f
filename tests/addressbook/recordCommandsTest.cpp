// Adding, changing, deleting and reordering records from the window.
#include <gtest/gtest.h>

#include "addressBookFixtures.h"
#include "platform/cp932Literal.h"

namespace {

struct RecordCommandTest : AddressBookTest, testing::Test {};

const char* const kCannotEdit = "このリストの住所録データは編集できません。"_cp932;

} // namespace

TEST_F(RecordCommandTest, AddNumbersTheRecordAndStoresTheDialogValues)
{
    // The callback plays the dialog: the model hands it the prepared form, and returning true
    // means OK. The number and the birthday are already set by then, so they are checked in here.
    ui.record = [](CAddressRecordForm& f) {
        EXPECT_EQ(f.m_astrColumn[0], "A-1");
        EXPECT_EQ(f.m_dateBirthday, (CCalendarDate{2024, 5, 20})); // the picker opens on today
        f.m_astrColumn[5] = "山田太郎"_cp932;
        f.m_astrColumn[30] = "";
        f.m_astrColumn[50] = "http://example.jp";
        f.OnBirthdayChange({1950, 3, 4}, CurrentTime());
        f.m_nAge = 3; // typed, replaced by the age of the birthday
        return true;
    };
    ShowTab(0);
    model.OnRecordAdd();
    const CAddressData& g = Group(0);
    ASSERT_EQ(g.GetRecordCount(), 1);
    EXPECT_TRUE(g.IsConsistent());
    EXPECT_EQ(g.m_astrRegNo[0], "A-1");
    EXPECT_EQ(g.m_astrName[0], "山田太郎"_cp932);
    EXPECT_EQ(g.m_astrSex[0], ""); // an empty 性別 stays empty
    EXPECT_EQ(g.m_astrBirthday[0], "1950/03/04");
    // 4 March has passed by 20 May 2024, so the age is the full 2024 - 1950 = 74 and the typed 3
    // is lost.
    EXPECT_EQ(g.m_astrAge[0], "74");
    EXPECT_EQ(g.m_astrCompanyUrl[0], "http://example.jp");
    EXPECT_EQ(g.m_anPrintReserved[0], 0);
    // Adding a record does not extend this column, and IsConsistent() accepts it empty beside one
    // record.
    EXPECT_TRUE(g.m_astrSpare1.empty());
    EXPECT_EQ(ListedNumbers(), std::vector<std::string>{"A-1"});
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(RecordCommandTest, NumbersRunOnFromTheLargest)
{
    for (auto n : {"DEF-1", "DEF-2", "DEF-9"})
        AddTestRecord(Group(11), n);
    ShowTab(11);
    model.OnRecordAdd();
    // The next number is the largest plus one, 9 + 1, and not the record count plus one, which
    // would give DEF-4.
    EXPECT_EQ(Group(11).m_astrRegNo.back(), "DEF-10");
    // Row 3 is the new DEF-10. Once it is deleted the largest is DEF-9 again, so the same number
    // is given out a second time; numbers come from the records present, not from a running
    // counter.
    model.SetSelectedRows({3});
    model.OnRecordDelete();
    model.OnRecordAdd();
    EXPECT_EQ(Group(11).m_astrRegNo.back(), "DEF-10");

    ShowTab(kTabSender);
    model.OnRecordAdd();
    EXPECT_EQ(Group(kSenderGroup).m_astrRegNo, std::vector<std::string>{"SENDER-1"});
}

TEST_F(RecordCommandTest, MultiGroupTabsRefuseAndCancelChangesNothing)
{
    AddTestRecord(Group(0), "A-1");
    // The reserved mark and the search hit put the one record on all three tabs, so row 0 exists
    // to be selected on each and the refusal cannot be mistaken for a missing selection.
    Group(0).m_anPrintReserved[0] = 1;
    doc.m_anSearchHit[0] = {0};
    void (CAddressBookModel::*commands[])() = {&CAddressBookModel::OnRecordAdd, &CAddressBookModel::OnRecordChange,
                                               &CAddressBookModel::OnRecordDelete,
                                               &CAddressBookModel::OnRecordMakeOrderDefault};
    for (int tab : {kTabAll, kTabSearchHits, kTabReserved})
        for (auto command : commands) {
            ShowTab(tab);
            model.SetSelectedRows({0});
            // Cleared just before the command, so the flag checked below can only come from the
            // command itself, which sets it even when it refuses.
            doc.SetModifiedFlag(false);
            fakes.messages.shown.clear();
            (model.*command)();
            EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{kCannotEdit}) << tab;
            EXPECT_EQ(Group(0).GetRecordCount(), 1);
            EXPECT_TRUE(doc.IsModified()) << tab;
        }
    // The refusal comes before the dialog is opened.
    EXPECT_EQ(ui.recordRuns, 0);

    ui.record = [](CAddressRecordForm&) { return false; };
    ShowTab(0);
    doc.SetModifiedFlag(false);
    model.OnRecordAdd();
    EXPECT_EQ(Group(0).GetRecordCount(), 1);
    EXPECT_TRUE(doc.IsModified()); // marked even when cancelled
}

TEST_F(RecordCommandTest, ChangeEditsTheOneSelectedRecord)
{
    AddTestRecord(Group(0), "A-1", "甲"_cp932);
    int i = AddTestRecord(Group(0), "A-2", "乙"_cp932, "1960/01/02");
    Group(0).m_anPrintReserved[i] = 1;
    Group(0).m_astrAge[i] = "64";
    ShowTab(0);

    // No selection and a selection of two rows each get a message of their own, and neither opens
    // the dialog.
    model.OnRecordChange();
    model.SetSelectedRows({0, 1});
    model.OnRecordChange();
    EXPECT_EQ(fakes.messages.shown, (std::vector<std::string>{"住所録データを選択してください。"_cp932,
                                                              "住所録データを一つだけ選択してください。"_cp932}));
    EXPECT_EQ(ui.recordRuns, 0);

    ui.record = [](CAddressRecordForm& f) {
        EXPECT_EQ(f.m_astrColumn[5], "乙"_cp932);
        EXPECT_EQ(f.m_dateBirthday, (CCalendarDate{1960, 1, 2}));
        EXPECT_EQ(f.m_nAge, 64);
        f.m_astrColumn[0] = "A-99"; // the number is never changed
        f.m_astrColumn[5] = "丙"_cp932;
        f.m_dateBirthday = {1940, 12, 31}; // picked without the change handler: the row fixes the age
        f.m_nAge = 0;
        return true;
    };
    model.SetSelectedRows({1});
    model.OnRecordChange();
    const CAddressData& g = Group(0);
    EXPECT_EQ(g.m_astrRegNo[1], "A-2");
    EXPECT_EQ(g.m_astrName[1], "丙"_cp932);
    EXPECT_EQ(g.m_astrBirthday[1], "1940/12/31");
    // 31 December has not come round by 20 May 2024, so the age is 2024 - 1940 - 1 = 83.
    EXPECT_EQ(g.m_astrAge[1], "83");
    // The reserved mark is not taken from the form, so a change has to leave it as it was.
    EXPECT_EQ(g.m_anPrintReserved[1], 1);
    EXPECT_EQ(model.CellText(1, 1), "丙"_cp932);
    // The details already show the new values, so the changed row is still selected after the
    // command.
    EXPECT_EQ(model.DetailText(), DetailText(g, 1));
}

TEST_F(RecordCommandTest, DeleteRemovesTheRecordsAndTheirHistory)
{
    for (auto n : {"A-1", "A-2", "A-3", "A-4", "A-5"})
        AddTestRecord(Group(0), n);
    CAddressData& g = Group(0);
    // A-2 and A-4 get two entries each, apart from one another, to show that a deletion takes
    // every entry of a number and not just the first.
    for (auto n : {"A-1", "A-2", "A-3", "A-4", "A-5", "A-2", "A-4"})
        g.AppendHistory(n, std::string("s") + n, "2004/01/01", "");
    // Every column of a record tells which record it belongs to.
    for (int i = 0; i < g.GetRecordCount(); ++i) {
        for (int k = 1; k <= 50; ++k)
            if (CAddressData::IsRecordStringColumn(k))
                g.StringColumn(k)[i] = g.m_astrRegNo[i] + "/" + std::to_string(k);
        // The mark doubles as the old index, so the values left after the deletion tell which rows
        // survived.
        g.m_anPrintReserved[i] = i;
    }
    // A copy, because g refers to the live group that the command is about to shrink.
    const CAddressData before = g;
    // Search hits are indices into a group, which a deletion shifts. The lists of all groups are
    // dropped, even that of group 5, where nothing was deleted.
    doc.m_anSearchHit[0] = {4};
    doc.m_anSearchHit[5] = {0};
    ShowTab(0);
    // The rows are given out of order on purpose. Removing index 0 first would move the others
    // down, so the result must not depend on the order of selection; A-2 and A-5, the old indices
    // 1 and 4, remain.
    model.SetSelectedRows({3, 0, 2});
    model.OnRecordDelete();
    EXPECT_TRUE(fakes.messages.shown.empty()); // no question
    EXPECT_EQ(g.m_astrRegNo, (std::vector<std::string>{"A-2", "A-5"}));
    for (int k = 1; k <= 50; ++k) {
        if (CAddressData::IsRecordStringColumn(k)) {
            EXPECT_EQ(g.StringColumn(k),
                      (std::vector<std::string>{before.StringColumn(k)[1], before.StringColumn(k)[4]}))
                << k;
        }
    }
    EXPECT_EQ(g.m_anPrintReserved, (std::vector<int32_t>{1, 4}));
    // The entries of A-1, A-3 and both of A-4 are gone, and the rest keep their order.
    EXPECT_EQ(g.m_astrHistoryRegNo, (std::vector<std::string>{"A-2", "A-5", "A-2"}));
    EXPECT_TRUE(g.IsConsistent());
    EXPECT_TRUE(doc.m_anSearchHit[0].empty());
    EXPECT_TRUE(doc.m_anSearchHit[5].empty());
    EXPECT_TRUE(model.SelectedRows().empty());

    // The deletion emptied the selection, so a second call finds nothing to delete and only shows
    // the message.
    model.OnRecordDelete();
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"住所録データを選択してください。"_cp932});
}

TEST_F(RecordCommandTest, DuplicateNumbersNeverMakeACommandActOnAnotherRecord)
{
    // A foreign file may hold one number twice.
    AddTestRecord(Group(0), "A-1", "前"_cp932);
    AddTestRecord(Group(0), "A-1", "後"_cp932);
    Group(0).AppendHistory("A-1", "h", "2004/01/01", "");
    ShowTab(0);

    ui.record = [](CAddressRecordForm& f) {
        EXPECT_EQ(f.m_astrColumn[5], "後"_cp932);
        f.m_astrColumn[5] = "新"_cp932;
        return true;
    };
    // Row 1 is the second of the two equal numbers. Finding the record by its number would open
    // the first one, so the command has to go by the row's index.
    model.SetSelectedRows({1});
    model.OnRecordChange();
    EXPECT_EQ(Group(0).m_astrName, (std::vector<std::string>{"前"_cp932, "新"_cp932}));

    model.SetSelectedRows({1});
    model.OnRecordDelete();
    EXPECT_EQ(Group(0).m_astrName, std::vector<std::string>{"前"_cp932});
    EXPECT_EQ(Group(0).GetHistoryCount(), 1); // the number's entries stay with the remaining record
}

TEST_F(RecordCommandTest, DeletingSendersKeepsTheSameSender)
{
    for (auto n : {"SENDER-1", "SENDER-2", "SENDER-3", "SENDER-4"})
        AddTestRecord(Group(kSenderGroup), n);
    // The sender is kept as an index into the group, here SENDER-3.
    doc.m_nSender = 2;
    ShowTab(kTabSender);
    // One row before the sender and one after it. Only the earlier one moves the index, so 2
    // becomes 1.
    model.SetSelectedRows({0, 3});
    model.OnRecordDelete();
    EXPECT_EQ(doc.m_nSender, 1);
    EXPECT_EQ(Group(kSenderGroup).m_astrRegNo[doc.m_nSender], "SENDER-3");

    // SENDER-2 and SENDER-3 are left, so row 1 is the sender.
    model.SetSelectedRows({1});
    model.OnRecordDelete();
    EXPECT_EQ(doc.m_nSender, -1); // the sender itself is gone: no sender, not another person
    EXPECT_EQ(model.Rows()[0].icon, CAddressBookModel::kIconPlain);
}

TEST_F(RecordCommandTest, MakeOrderDefaultStoresTheOrderShown)
{
    CAddressData& g = Group(0);
    AddTestRecord(g, "A-1", "c", "1980/01/01");
    AddTestRecord(g, "A-2", "a", "1981/01/01");
    AddTestRecord(g, "A-3", "b", "1982/01/01");
    // The mark sits on A-2, which the new order moves from index 1 to index 0; the mark has to
    // move with it.
    g.m_anPrintReserved[1] = 1;
    g.AppendHistory("A-3", "x", "2004/01/01", "");
    g.AppendHistory("A-1", "y", "2004/01/01", "");
    // One entry for three records: this column does not run parallel to the records, so reordering
    // must leave it alone.
    g.m_astrSpare1 = {"kept"};
    doc.m_anSearchHit[0] = {0, 1};
    ShowTab(0);
    // The first click sorts the names upwards to a, b, c, which shows the stored indices as 1, 2,
    // 0. That alone changes only the view; the next command writes this order into every record
    // column.
    model.OnRecordColumnClick(1);
    model.OnRecordMakeOrderDefault();
    EXPECT_EQ(g.m_astrRegNo, (std::vector<std::string>{"A-2", "A-3", "A-1"}));
    EXPECT_EQ(g.m_astrBirthday, (std::vector<std::string>{"1981/01/01", "1982/01/01", "1980/01/01"}));
    EXPECT_EQ(g.m_anPrintReserved, (std::vector<int32_t>{1, 0, 0}));
    // History entries name their record by number and not by index, so they stay valid and keep
    // their own order.
    EXPECT_EQ(g.m_astrHistoryRegNo, (std::vector<std::string>{"A-3", "A-1"}));
    EXPECT_EQ(g.m_astrSpare1, std::vector<std::string>{"kept"});
    // The hits 0 and 1 would now point at other records, so they are dropped.
    EXPECT_TRUE(doc.m_anSearchHit[0].empty());
    EXPECT_EQ(ListedNumbers(), (std::vector<std::string>{"A-2", "A-3", "A-1"}));
}
