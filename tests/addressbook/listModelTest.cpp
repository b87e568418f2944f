// What each tab lists, the ages the fills store, sorting, details and history of the selection, and the
// limit of reserved records when the window closes.
#include <gtest/gtest.h>

#include "addressBookFixtures.h"
#include "platform/cp932Literal.h"

namespace {

struct ListTest : AddressBookTest, testing::Test {
    ListTest()
    {
        for (auto n : {"A-1", "A-2", "A-3"})
            AddTestRecord(Group(0), n);
        AddTestRecord(Group(1), "KA-1");
        AddTestRecord(Group(1), "KA-2");
        AddTestRecord(Group(kSenderGroup), "SENDER-1");
        AddTestRecord(Group(kSenderGroup), "SENDER-2");
        Group(0).m_anPrintReserved[1] = 1;
        Group(1).m_anPrintReserved[0] = 1;
        doc.m_nSender = 1;
        doc.m_anSearchHit[0] = {2, 0, 99}; // 99 lies outside the group
        doc.m_anSearchHit[1] = {1};
    }
    std::vector<int> Icons() const
    {
        std::vector<int> out;
        for (const auto& r : model.Rows())
            out.push_back(r.icon);
        return out;
    }
};

} // namespace

TEST_F(ListTest, EachTabListsItsRecordsWithTheirIcons)
{
    struct Case {
        int tab;
        std::vector<std::string> numbers;
        std::vector<int> icons;
    } cases[] = {
        {0, {"A-1", "A-2", "A-3"}, {0, 1, 0}},
        {1, {"KA-1", "KA-2"}, {1, 0}},
        {2, {}, {}},
        {kTabAll, {"A-1", "A-2", "A-3", "KA-1", "KA-2"}, {0, 1, 0, 1, 0}},
        {kTabSearchHits, {"A-3", "A-1", "KA-2"}, {0, 0, 0}},
        {kTabReserved, {"A-2", "KA-1"}, {1, 1}},
        {kTabSender, {"SENDER-1", "SENDER-2"}, {0, 2}},
    };
    for (const auto& c : cases) {
        ShowTab(c.tab);
        EXPECT_EQ(ListedNumbers(), c.numbers) << c.tab;
        EXPECT_EQ(Icons(), c.icons) << c.tab;
        EXPECT_TRUE(model.DetailText().empty());
        EXPECT_TRUE(model.HistoryRows().empty());
    }
    // Rows name their record by group and index, also where several groups meet.
    ShowTab(kTabSearchHits);
    EXPECT_EQ(model.Rows()[2].group, 1);
    EXPECT_EQ(model.Rows()[2].index, 1);

    doc.m_nSender = 5; // past the end: no row is the sender
    ShowTab(kTabSender);
    EXPECT_EQ(Icons(), (std::vector<int>{0, 0}));
}

TEST_F(ListTest, FillsStoreTheAgeFromTheBirthdayWithoutMarkingTheDocument)
{
    Group(0).m_astrBirthday[0] = "1970/05/20";
    Group(0).m_astrBirthday[1] = "1970/05/21";
    Group(0).m_astrBirthday[2] = "1970/5"; // unreadable: the stored age stays
    Group(0).m_astrAge[2] = "33";
    ShowTab(kTabAll);
    EXPECT_EQ(Group(0).m_astrAge, (std::vector<std::string>{"54", "53", "33"}));
    EXPECT_EQ(model.CellText(0, kAgeListColumn), "54");
    EXPECT_EQ(model.CellText(2, kAgeListColumn), "33");
    EXPECT_EQ(model.CellText(0, 20), "1970/05/20");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ListTest, SortingByBytesOrByAgeAndOneDirectionForAllColumns)
{
    Group(0).RemoveAll();
    struct R {
        const char* number;
        const char* age;
        const char* name;
    };
    for (R r : {R{"A-2", "10", "b"}, R{"A-10", "9", "a"}, R{"A-1", "100", "c"}}) {
        int i = AddTestRecord(Group(0), r.number, r.name);
        Group(0).m_astrAge[i] = r.age;
    }
    ShowTab(0);
    model.SetSelectedRows({2});

    model.OnRecordColumnClick(kAgeListColumn); // ascending, by number
    EXPECT_EQ(ListedNumbers(), (std::vector<std::string>{"A-10", "A-2", "A-1"}));
    EXPECT_EQ(model.SelectedRows(), std::vector<int>{2}); // the selection stays with its row
    model.OnRecordColumnClick(0);                         // the next click on any column sorts descending, by bytes
    EXPECT_EQ(ListedNumbers(), (std::vector<std::string>{"A-2", "A-10", "A-1"}));
    model.OnRecordColumnClick(1);
    EXPECT_EQ(ListedNumbers(), (std::vector<std::string>{"A-10", "A-2", "A-1"}));
    EXPECT_EQ(model.SortColumn(), 1);

    model.RefreshList(); // a refill shows the stored order again
    EXPECT_EQ(ListedNumbers(), (std::vector<std::string>{"A-2", "A-10", "A-1"}));

    ShowTab(kTabSender);
    model.OnRecordColumnClick(0);
    EXPECT_EQ(ListedNumbers(), (std::vector<std::string>{"SENDER-1", "SENDER-2"}));
    EXPECT_EQ(CAddressBookModel::SortDirection(), 1); // three sorts so far; a click there flips nothing
}

TEST_F(ListTest, DetailsAndHistoryFollowTheSelectionOnEveryTab)
{
    Group(1).m_astrImage[1] = "/img/ka2.png";
    Group(1).AppendHistory("KA-2", "送信-年賀状"_cp932, "2004/01/01", "");
    Group(1).AppendHistory("KA-1", "受信-喪中"_cp932, "2005/01/01", "");
    ShowTab(kTabAll);
    model.SetSelectedRows({4});
    EXPECT_EQ(model.DetailText(), DetailText(Group(1), 1));
    EXPECT_EQ(model.DetailImage(), "/img/ka2.png");
    ASSERT_EQ(model.HistoryRows().size(), 1u);
    EXPECT_EQ(model.HistoryCellText(0, 1), "送信-年賀状"_cp932);

    // Several rows: no details, the history of the first selected record (not what was shown before).
    model.SetSelectedRows({4, 3});
    EXPECT_TRUE(model.DetailText().empty());
    ASSERT_EQ(model.HistoryRows().size(), 1u);
    EXPECT_EQ(model.HistoryCellText(0, 1), "受信-喪中"_cp932);

    model.SetSelectedRows({});
    EXPECT_TRUE(model.HistoryRows().empty());
    // Sender records have no history list.
    ShowTab(kTabSender);
    model.SetSelectedRows({0});
    EXPECT_EQ(model.DetailText(), DetailText(Group(kSenderGroup), 0));
    EXPECT_TRUE(model.HistoryRows().empty());
}

TEST_F(ListTest, AtMost500ReservedRecordsLetTheWindowClose)
{
    Group(0).RemoveAll();
    Group(1).RemoveAll();
    for (int i = 0; i < 499; ++i)
        AddTestRecord(Group(i % 19), "x");
    for (auto& g : doc.m_groups)
        std::fill(g.m_anPrintReserved.begin(), g.m_anPrintReserved.end(), 1);
    int i = AddTestRecord(Group(kSenderGroup), "SENDER-3");
    Group(kSenderGroup).m_anPrintReserved[i] = 1; // the sender group does not count
    i = AddTestRecord(Group(18), "YZ-1");
    Group(18).m_anPrintReserved[i] = 1;
    EXPECT_TRUE(model.CanClose()); // 500
    EXPECT_TRUE(fakes.messages.shown.empty());

    i = AddTestRecord(Group(3), "TA-1");
    Group(3).m_anPrintReserved[i] = 1;
    EXPECT_FALSE(model.CanClose()); // 501
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"一度に印刷できる住所録データは500件までです。"_cp932});
}
