// Keyword pieces, character boundaries, AND/OR with the kept-last order, birthday, age and reservation.
#include <gtest/gtest.h>

#include "addressBookFixtures.h"
#include "platform/cp932Literal.h"

namespace {

// Runs searches over four records of group 0 and compares the hits as record indexes, whose order
// is part of the result. Tests copy base, the conditions as the dialog opens with them, change a
// few fields and hand them to SearchGroup through Search. The last test goes through the model's
// command instead, which gathers the hits of several groups under the search tab.
struct SearchTest : AddressBookTest, testing::Test {
    SearchTest()
    {
        CAddressData& g = Group(0);
        AddTestRecord(g, "A-1", "山田太郎"_cp932, "1980/05/03");
        AddTestRecord(g, "A-2", "田中花子"_cp932, "1950/01/01");
        AddTestRecord(g, "A-3", "山田　一郎"_cp932, "1980/5/3"); // too short for the birthday condition
        AddTestRecord(g, "A-4", "アイ"_cp932);                   // 0x83 0x41 0x83 0x43: no "A" inside
        // These lists replace whole columns, so they need one value for each of the four records,
        // in record order.
        g.m_astrRelation = {"友人"_cp932, "親戚"_cp932, "", ""};
        g.m_astrSex = {"男性"_cp932, "女性"_cp932, "", ""};
        // The empty age and "x" both count as 0, which is why the condition "below 1" finds
        // records 2 and 3.
        g.m_astrAge = {"44", "74", "", "x"};
        g.m_astrAddress1[0] = "横浜市"_cp932;
        g.m_astrAddress2[0] = "中区"_cp932;
        g.m_anPrintReserved[1] = 1;
        base.OnInitDialog(CurrentTime());
    }
    std::vector<int32_t> Search(const CSearchConditions& c)
    {
        std::vector<int32_t> result, work;
        SearchGroup(Group(0), result, work, c);
        return result;
    }
    // In andOr, 0 asks for the hits common to the conditions and 1 for the hits of either.
    CSearchConditions Keyword(int field, const std::string& text, int andOr = 0)
    {
        CSearchConditions c = base;
        c.m_anField[0] = field;
        c.m_astrKeyword[0] = text;
        c.m_nAndOr = andOr;
        return c;
    }
    CSearchConditions base;
};

using Hits = std::vector<int32_t>;

} // namespace

TEST_F(SearchTest, KeywordPiecesAreAlternativesSplitAtHalfWidthSpaces)
{
    // Hits come piece by piece, not in record order: 山田 gives 0 and 2, then 田中 adds 1.
    EXPECT_EQ(Search(Keyword(1, "山田 田中"_cp932)), (Hits{0, 2, 1}));
    EXPECT_EQ(Search(Keyword(1, "山田 "_cp932)), (Hits{0, 1, 2, 3})); // the empty piece matches all
    EXPECT_EQ(Search(Keyword(1, "山田　"_cp932)), (Hits{2}));         // a full-width space is text
    EXPECT_EQ(Search(Keyword(1, "A")), Hits{});                       // never inside a double-byte character
    EXPECT_EQ(Search(Keyword(4, "市中"_cp932)), (Hits{0}));           // the address lines are joined
    EXPECT_EQ(Search(Keyword(0, "A-")), (Hits{0, 1, 2, 3}));
}

TEST_F(SearchTest, AndKeepsCommonHitsOrKeepsEachOnceInItsLastPlace)
{
    CSearchConditions both = Keyword(1, "山田"_cp932);
    both.m_strRelation = "友人"_cp932;
    EXPECT_EQ(Search(both), (Hits{0}));
    // The keyword gives 0 and 2, the relation gives 0 again. A repeated hit keeps its last place,
    // so 0, 2, 0 becomes 2, 0.
    both.m_nAndOr = 1;
    EXPECT_EQ(Search(both), (Hits{2, 0}));

    // A first condition without hits must keep the result empty; it may not be taken for "nothing
    // searched yet" and filled by the relation.
    CSearchConditions none = Keyword(1, "鈴木"_cp932);
    none.m_strRelation = "友人"_cp932;
    EXPECT_EQ(Search(none), Hits{});

    CSearchConditions sex = base;
    sex.m_strSex = "男性"_cp932;
    EXPECT_EQ(Search(sex), (Hits{0}));
}

TEST_F(SearchTest, BirthdayAgeAndReservationConditions)
{
    // The "x" merely switches a condition on; the number picks the comparison. For dates 1 is
    // after, 2 on or after, 3 the same day, 4 on or before, 5 before. For ages 1 is above, 2 at
    // least, 3 equal, 5 below. Records without a full birthday match no date condition, not even
    // "before".
    struct Case {
        void (*set)(CSearchConditions&);
        Hits hits;
    } cases[] = {
        {[](CSearchConditions& c) { c.m_strDateCondition = "x", c.m_nDateCondition = 3; }, {0}},
        {[](CSearchConditions& c) { c.m_strDateCondition = "x", c.m_nDateCondition = 5; }, {1}},
        {[](CSearchConditions& c) { c.m_strDateCondition = "x", c.m_nDateCondition = 4; }, {0, 1}},
        {[](CSearchConditions& c) { c.m_strDateCondition = "x", c.m_nDateCondition = 1; }, {}},
        {[](CSearchConditions& c) { c.m_strDateCondition = "x", c.m_nDateCondition = 2; }, {0}},
        {[](CSearchConditions& c) { c.m_strAgeCondition = "x", c.m_nAge = 44, c.m_nAgeCondition = 2; }, {0, 1}},
        {[](CSearchConditions& c) { c.m_strAgeCondition = "x", c.m_nAge = 44, c.m_nAgeCondition = 3; }, {0}},
        {[](CSearchConditions& c) { c.m_strAgeCondition = "x", c.m_nAge = 1, c.m_nAgeCondition = 5; }, {2, 3}},
        {[](CSearchConditions& c) { c.m_strAgeCondition = "x", c.m_nAge = 44, c.m_nAgeCondition = 1; }, {1}},
        {[](CSearchConditions& c) { c.m_strReservation = "予約済"_cp932; }, {1}},
        {[](CSearchConditions& c) { c.m_strReservation = "未"_cp932; }, {0, 2, 3}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        CSearchConditions c = base;
        // This is record 0's own birthday, so comparisons with and without the day itself give
        // different hits.
        c.m_dateBirthday = {1980, 5, 3};
        cases[i].set(c);
        EXPECT_EQ(Search(c), cases[i].hits) << i;
    }
}

TEST_F(SearchTest, TheDialogRefusesEmptyConditions)
{
    CSearchConditions c = base;
    // An emptied condition is not the same as an untouched one: it gets the first message below,
    // base the second.
    c.m_strRelation = "";
    EXPECT_FALSE(c.Validate());
    EXPECT_FALSE(base.Validate());
    c = Keyword(1, "x");
    // A slot without a chosen field is refused even though the keyword stands in slot 0.
    c.m_anField[3] = -1;
    EXPECT_FALSE(c.Validate());
    EXPECT_EQ(fakes.messages.shown,
              (std::vector<std::string>{"キーワードを入力してください。"_cp932, "検索条件を指定してください。"_cp932,
                                        "検索条件を選択してください。"_cp932}));
    EXPECT_EQ(fakes.messages.types[0], MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(Keyword(1, "x").Validate());
    c = base;
    c.m_strReservation = "未"_cp932;
    EXPECT_TRUE(c.Validate());
}

TEST_F(SearchTest, TheCommandListsTheHitsOfAllGroupsUntilRecordsChange)
{
    AddTestRecord(Group(1), "KA-1", "山田"_cp932);
    AddTestRecord(Group(kSenderGroup), "SENDER-1", "山田"_cp932);
    // Returning false stands for a cancelled dialog: the tab must not change.
    ui.search = [](CSearchConditions& c) { return false; };
    model.OnRecordSearch();
    EXPECT_EQ(model.CurrentTab(), 0);

    ui.search = [](CSearchConditions& c) {
        c.m_astrKeyword[2] = "山田"_cp932;
        c.m_anField[2] = 1;
        return true;
    };
    model.OnRecordSearch();
    EXPECT_EQ(model.CurrentTab(), kTabSearchHits);
    // SENDER-1 has the same name but is not listed; the search passes over the sender group.
    EXPECT_EQ(ListedNumbers(), (std::vector<std::string>{"A-1", "A-3", "KA-1"}));
    EXPECT_FALSE(doc.IsModified());

    ShowTab(1);
    model.SetSelectedRows({0});
    // Deleting KA-1 empties the whole hit list, although A-1 and A-3 still match. Hits found
    // before a change of the records are not shown after it.
    model.OnRecordDelete();
    ShowTab(kTabSearchHits);
    EXPECT_TRUE(ListedNumbers().empty());
}
