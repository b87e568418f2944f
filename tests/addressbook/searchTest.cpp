// Keyword pieces, character boundaries, AND/OR with the kept-last order, birthday, age and reservation.
#include <gtest/gtest.h>

#include "addressBookFixtures.h"

namespace {

struct SearchTest : AddressBookTest, testing::Test {
    SearchTest()
    {
        CAddressData& g = Group(0);
        AddTestRecord(g, "A-1", J("山田太郎"), "1980/05/03");
        AddTestRecord(g, "A-2", J("田中花子"), "1950/01/01");
        AddTestRecord(g, "A-3", J("山田　一郎"), "1980/5/3"); // too short for the birthday condition
        AddTestRecord(g, "A-4", J("アイ"));                   // 0x83 0x41 0x83 0x43: no "A" inside
        g.m_astrRelation = {J("友人"), J("親戚"), "", ""};
        g.m_astrSex = {J("男性"), J("女性"), "", ""};
        g.m_astrAge = {"44", "74", "", "x"};
        g.m_astrAddress1[0] = J("横浜市");
        g.m_astrAddress2[0] = J("中区");
        g.m_anPrintReserved[1] = 1;
        base.OnInitDialog(CurrentTime());
    }
    std::vector<int32_t> Search(const CSearchConditions& c)
    {
        std::vector<int32_t> result, work;
        SearchGroup(Group(0), result, work, c);
        return result;
    }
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
    EXPECT_EQ(Search(Keyword(1, J("山田 田中"))), (Hits{0, 2, 1}));
    EXPECT_EQ(Search(Keyword(1, J("山田 "))), (Hits{0, 1, 2, 3})); // the empty piece matches all
    EXPECT_EQ(Search(Keyword(1, J("山田　"))), (Hits{2}));         // a full-width space is text
    EXPECT_EQ(Search(Keyword(1, "A")), Hits{});                    // never inside a double-byte character
    EXPECT_EQ(Search(Keyword(4, J("市中"))), (Hits{0}));           // the address lines are joined
    EXPECT_EQ(Search(Keyword(0, "A-")), (Hits{0, 1, 2, 3}));
}

TEST_F(SearchTest, AndKeepsCommonHitsOrKeepsEachOnceInItsLastPlace)
{
    CSearchConditions both = Keyword(1, J("山田"));
    both.m_strRelation = J("友人");
    EXPECT_EQ(Search(both), (Hits{0}));
    both.m_nAndOr = 1;
    EXPECT_EQ(Search(both), (Hits{2, 0}));

    CSearchConditions none = Keyword(1, J("鈴木"));
    none.m_strRelation = J("友人");
    EXPECT_EQ(Search(none), Hits{});

    CSearchConditions sex = base;
    sex.m_strSex = J("男性");
    EXPECT_EQ(Search(sex), (Hits{0}));
}

TEST_F(SearchTest, BirthdayAgeAndReservationConditions)
{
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
        {[](CSearchConditions& c) { c.m_strReservation = J("予約済"); }, {1}},
        {[](CSearchConditions& c) { c.m_strReservation = J("未"); }, {0, 2, 3}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        CSearchConditions c = base;
        c.m_dateBirthday = {1980, 5, 3};
        cases[i].set(c);
        EXPECT_EQ(Search(c), cases[i].hits) << i;
    }
}

TEST_F(SearchTest, TheDialogRefusesEmptyConditions)
{
    CSearchConditions c = base;
    c.m_strRelation = "";
    EXPECT_FALSE(c.Validate());
    EXPECT_FALSE(base.Validate());
    c = Keyword(1, "x");
    c.m_anField[3] = -1;
    EXPECT_FALSE(c.Validate());
    EXPECT_EQ(fakes.messages.shown, (std::vector<std::string>{J("キーワードを入力してください。"),
                                                              J("検索条件を指定してください。"),
                                                              J("検索条件を選択してください。")}));
    EXPECT_EQ(fakes.messages.types[0], MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(Keyword(1, "x").Validate());
    c = base;
    c.m_strReservation = J("未");
    EXPECT_TRUE(c.Validate());
}

TEST_F(SearchTest, TheCommandListsTheHitsOfAllGroupsUntilRecordsChange)
{
    AddTestRecord(Group(1), "KA-1", J("山田"));
    AddTestRecord(Group(kSenderGroup), "SENDER-1", J("山田"));
    ui.search = [](CSearchConditions& c) { return false; };
    model.OnRecordSearch();
    EXPECT_EQ(model.CurrentTab(), 0);

    ui.search = [](CSearchConditions& c) {
        c.m_astrKeyword[2] = J("山田");
        c.m_anField[2] = 1;
        return true;
    };
    model.OnRecordSearch();
    EXPECT_EQ(model.CurrentTab(), kTabSearchHits);
    EXPECT_EQ(ListedNumbers(), (std::vector<std::string>{"A-1", "A-3", "KA-1"}));
    EXPECT_FALSE(doc.IsModified());

    ShowTab(1);
    model.SetSelectedRows({0});
    model.OnRecordDelete();
    ShowTab(kTabSearchHits);
    EXPECT_TRUE(ListedNumbers().empty());
}
