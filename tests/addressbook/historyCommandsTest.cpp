// The send/receive history: listing order, add, change and delete through the shown entries.
#include <gtest/gtest.h>

#include "addressBookFixtures.h"
#include "platform/cp932Literal.h"

namespace {

// The stored entries are a, other, b, c and d at indexes 0 to 4. The entry of A-2 lies between
// those of A-1 and has the newest date, so it would come first if the list let in other records.
// It also keeps the rows shown and the stored indexes apart, which change and delete have to
// translate.
struct HistoryTest : AddressBookTest, testing::Test {
    HistoryTest()
    {
        for (auto n : {"A-1", "A-2", "A-3"})
            AddTestRecord(Group(0), n);
        CAddressData& g = Group(0);
        g.AppendHistory("A-1", "a", "2003/01/05", "");
        g.AppendHistory("A-2", "other", "2010/01/01", "");
        g.AppendHistory("A-1", "b", "2004/12/24", "");
        g.AppendHistory("A-1", "c", "2004/01/01", "");
        g.AppendHistory("A-1", "d", "2004/01/01", ""); // same date as c: stored order kept
        ShowTab(0);
    }
    // Reads the subjects through the model, in the order shown, whereas m_astrHistorySubject gives
    // the stored order.
    std::vector<std::string> Subjects() const
    {
        std::vector<std::string> out;
        for (int r = 0; r < static_cast<int>(model.HistoryRows().size()); ++r)
            out.push_back(model.HistoryCellText(r, 1));
        return out;
    }
};

} // namespace

TEST_F(HistoryTest, ListedNewestFirstAndChangedThroughTheEntryShown)
{
    model.SetSelectedRows({0});
    EXPECT_EQ(Subjects(), (std::vector<std::string>{"b", "c", "d", "a"}));
    EXPECT_EQ(model.HistoryCellText(0, 0), "2004/12/24");

    // The form arrives filled from the entry shown in row 0. Returning true accepts the edited
    // values.
    ui.history = [](CHistoryForm& f) {
        EXPECT_EQ(f.m_strSubject, "b");
        EXPECT_EQ(f.m_date, (CCalendarDate{2004, 12, 24}));
        f.m_strSubject = "転居通知"_cp932;
        f.m_date = {1965, 7, 8};
        f.m_strNote = "n";
        return true;
    };
    model.SetSelectedHistoryRows({0});
    model.OnHistoryChange();
    const CAddressData& g = Group(0);
    // Row 0 of the list is the entry stored at index 2, and that is where the change has to land.
    EXPECT_EQ(g.m_astrHistorySubject[2], "転居通知"_cp932);
    EXPECT_EQ(g.m_astrHistoryDate[2], "1965/07/08");
    EXPECT_EQ(g.m_astrHistoryNote[2], "n");
    // The new date, 1965/07/08, is the oldest of the four, so the entry moves from the top of the
    // list to its end.
    EXPECT_EQ(Subjects(), (std::vector<std::string>{"c", "d", "a", "転居通知"_cp932}));
}

TEST_F(HistoryTest, DeleteRemovesTheSelectedEntriesOfTheRecordShown)
{
    model.SetSelectedRows({0});
    // The rows stand for stored indexes 2 and 0. Removing one shifts those behind it, so both have
    // to be resolved against the same state.
    model.SetSelectedHistoryRows({0, 3}); // b and a
    model.OnHistoryDelete();
    EXPECT_TRUE(fakes.messages.shown.empty()); // no question
    EXPECT_EQ(Group(0).m_astrHistorySubject, (std::vector<std::string>{"other", "c", "d"}));

    // Several records selected: the list shows the first one's entries, and only those can go.
    model.SetSelectedRows({1, 0});
    // Record 0 counts as the first one although it was selected last: the order of the rows
    // decides, not the order of selecting.
    EXPECT_EQ(Subjects(), (std::vector<std::string>{"c", "d"}));
    model.SetSelectedHistoryRows({1});
    model.OnHistoryDelete();
    EXPECT_EQ(Group(0).m_astrHistorySubject, (std::vector<std::string>{"other", "c"}));
}

TEST_F(HistoryTest, AddGivesEverySelectedRecordTheSameEntry)
{
    AddTestRecord(Group(1), "KA-1");
    ui.history = [](CHistoryForm& f) {
        // A new entry starts with today's date, which the fixture sets to 2024/05/20.
        EXPECT_EQ(f.m_date, (CCalendarDate{2024, 5, 20}));
        f.m_strSubject = "送信-年賀状"_cp932;
        f.m_date = {1969, 12, 31};
        return true;
    };
    ShowTab(kTabAll);
    // On this tab the rows run on across the groups: row 1 is A-2 in group 0 and row 3 is KA-1 in
    // group 1. Each entry must go to the group its record belongs to.
    model.SetSelectedRows({3, 1});
    model.OnHistoryAdd();
    EXPECT_EQ(Group(0).m_astrHistoryRegNo.back(), "A-2");
    EXPECT_EQ(Group(0).m_astrHistoryDate.back(), "1969/12/31");
    EXPECT_EQ(Group(1).m_astrHistoryRegNo, std::vector<std::string>{"KA-1"});
    EXPECT_EQ(Group(1).m_astrHistorySubject, std::vector<std::string>{"送信-年賀状"_cp932});
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(HistoryTest, MessagesAndTheModifiedRule)
{
    // modified follows the record selection and not whether anything was changed. Change marks the
    // document once exactly one record is selected, even if the entry is then missing or the form
    // is cancelled, but not with no record or two. Delete with a record but no entry marks it as
    // well. A cancelled add does not.
    struct Case {
        void (CAddressBookModel::*command)();
        std::vector<int> records, entries;
        bool dialogOk;
        const char* message; // null: none
        bool modified;
    } cases[] = {
        {&CAddressBookModel::OnHistoryAdd, {}, {}, true, "住所録データを選択してください。"_cp932, false},
        {&CAddressBookModel::OnHistoryAdd, {0}, {}, false, nullptr, false}, // cancelled add: not modified
        {&CAddressBookModel::OnHistoryChange, {}, {}, true, "送受信履歴を選択してください。"_cp932, false},
        {&CAddressBookModel::OnHistoryChange, {0, 1}, {}, true, "送受信履歴を一つだけ選択してください。"_cp932, false},
        {&CAddressBookModel::OnHistoryChange, {0}, {}, true, "送受信履歴を選択してください。"_cp932, true},
        {&CAddressBookModel::OnHistoryChange, {0}, {0, 1}, true, "送受信履歴を一つだけ選択してください。"_cp932, true},
        {&CAddressBookModel::OnHistoryChange, {0}, {0}, false, nullptr, true}, // cancelled change: modified
        {&CAddressBookModel::OnHistoryDelete, {}, {}, true, "送受信履歴を選択してください。"_cp932, false},
        {&CAddressBookModel::OnHistoryDelete, {0}, {}, true, "送受信履歴を選択してください。"_cp932, true},
    };
    for (const auto& c : cases) {
        CAddressData before = Group(0);
        model.SetSelectedRows(c.records);
        model.SetSelectedHistoryRows(c.entries);
        ui.history = [&](CHistoryForm&) { return c.dialogOk; };
        // Messages and the modified flag persist from one command to the next, so both are reset
        // to let each case be judged alone.
        fakes.messages.shown.clear();
        doc.SetModifiedFlag(false);
        (model.*c.command)();
        EXPECT_EQ(fakes.messages.shown, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(doc.IsModified(), c.modified) << (c.message ? c.message : "");
        // Every case ends in a message or a cancelled form, so the stored entries must be the same
        // as before.
        EXPECT_EQ(Group(0).m_astrHistorySubject, before.m_astrHistorySubject);
    }
}

TEST_F(HistoryTest, SenderRecordsGetNoHistory)
{
    AddTestRecord(Group(kSenderGroup), "SENDER-1");
    ShowTab(kTabSender);
    model.SetSelectedRows({0});
    model.OnHistoryAdd();
    // The form is still shown once and the document is marked as modified, but nothing is stored
    // for the sender.
    EXPECT_EQ(ui.historyRuns, 1);
    EXPECT_EQ(Group(kSenderGroup).GetHistoryCount(), 0);
    EXPECT_TRUE(doc.IsModified());
}
