/*
 * Drives find next, replace and replace all over the texts of a document, and checks the current
 * match, the selection, the messages and undo. Find fills in the search state, Run performs one
 * action on it, and the current match kept in that state decides where the next action starts. The
 * data tests count on six texts running from 1-0 to 3-1.
 */
#include <gtest/gtest.h>

#include "editing/findReplace.h"
#include "platform/cp932Literal.h"
#include "textFileFixture.h"

namespace {

const std::string kNotFound = "指定された文字列が見つかりませんでした。"_cp932;

struct FindReplace : testing::Test, TextFileDoc {
    bool Run(int action)
    {
        return OnFindReplace(doc, state, action, nullptr, [this] { ++hidden; });
    }
    // Changes the two strings and leaves the current match alone, so a test can search with one
    // string and replace with another from the same place.
    void Find(const std::string& find, const std::string& replace = {})
    {
        state.m_strFind = find, state.m_strReplace = replace;
    }
    CFindReplaceState state;
    int hidden = 0;
};

TEST(FindNextText, StartsAfterStartRespectsCharactersAndDoesNotWrap)
{
    // "ー" is 0x81 0x5B: its trail byte is '[' and must not match a search for "[".
    std::vector<std::string> t = {"ab", "x[", "ー"_cp932, "abab"};
    // The start index itself is skipped, so -1 searches from the first text. An empty search
    // string matches the next text, and a start past the end finds nothing.
    struct Case {
        std::string find;
        int start, expected;
    } cases[] = {{"ab", -1, 0}, {"ab", 0, 3}, {"ab", 3, -1}, {"[", -1, 1}, {"[", 1, -1}, {"", 1, 2}, {"ab", 7, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(FindNextText(t, c.find, c.start), c.expected) << c.find << " from " << c.start;
}

TEST_F(FindReplace, FindNextSelectsEachMatchThenHidesAndReports)
{
    Find("-1");
    for (int expected : {1, 3, 5}) {
        Run(kFindNext);
        EXPECT_EQ(state.m_nCurrent, expected);
        EXPECT_EQ(doc.m_nSelRegion, expected);
        EXPECT_EQ(doc.m_nSelRegionRect, expected);
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
    // Region 5 was the last match, so this search fails. It drops the selection instead of going
    // round to region 1.
    Run(kFindNext);
    EXPECT_EQ(state.m_nCurrent, -1);
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{kNotFound});
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(FindReplace, ReplaceChangesTheCurrentMatchOnlyThenMovesOn)
{
    Find("-", "+");
    Run(kFindReplace); // no current match yet: acts as find next
    EXPECT_EQ(state.m_nCurrent, 0);
    EXPECT_EQ(doc.m_astrRegionText[0], "1-0");
    EXPECT_FALSE(doc.IsModified());
    // Now region 0 is the current match, so it is replaced and the search moves on to region 1,
    // which stays as it is until the next replace.
    Run(kFindReplace);
    EXPECT_EQ(doc.m_astrRegionText[0], "1+0");
    EXPECT_EQ(doc.m_astrRegionText[1], "1-1");
    EXPECT_EQ(state.m_nCurrent, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.m_bCanUndo);
}

TEST_F(FindReplace, ReplaceAllFromTheCurrentMatchToTheEnd)
{
    doc.m_astrRegionText[3] = "2-1 2-1"; // twice in one text: both replaced, counted once
    Find("2-", "X");
    Run(kFindNext);
    Run(kFindNext); // current is region 3
    // The current match is still region 3, so regions 0 to 2 keep their dashes and the count is 3:
    // regions 3, 4 and 5.
    Find("-", "=");
    Run(kFindReplaceAll);
    std::vector<std::string> expected = {"1-0", "1-1", "2-0", "2=1 2=1", "3=0", "3=1"};
    EXPECT_EQ(doc.m_astrRegionText, expected);
    EXPECT_EQ(fakes.messages.shown.back(), "3個のアイテムを置換しました。"_cp932);
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(FindReplace, ReplaceAllIsUndoneAsOneStep)
{
    std::vector<std::string> before = doc.m_astrRegionText;
    Find("-", "=");
    Run(kFindReplaceAll);
    ASSERT_NE(doc.m_astrRegionText, before);
    EXPECT_TRUE(doc.m_bCanUndo);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_astrRegionText, before);
}

TEST_F(FindReplace, ReplaceAllRightAfterOpeningAndWithoutMatch)
{
    // There is no current match, so replacing starts at region 0. An empty replacement deletes the
    // dash, turning 3-1 into 31.
    Find("-", "");
    Run(kFindReplaceAll);
    EXPECT_EQ(doc.m_astrRegionText[5], "31");
    EXPECT_EQ(fakes.messages.shown.back(), "6個のアイテムを置換しました。"_cp932);

    std::vector<std::string> before = doc.m_astrRegionText;
    Find("none", "x");
    Run(kFindReplaceAll);
    EXPECT_EQ(doc.m_astrRegionText, before);
    EXPECT_EQ(fakes.messages.shown.back(), "0個のアイテムを置換しました。"_cp932);
}

TEST_F(FindReplace, StaleCurrentMatchAfterRegionsWentAwayReplacesNothing)
{
    Find("3-1", "x");
    Run(kFindNext);
    ASSERT_EQ(state.m_nCurrent, 5);
    // Two texts are left, so the remembered index 5 is past the end and must be checked before it
    // is used.
    doc.RemoveRegions(2, 4);
    Run(kFindReplace);
    EXPECT_EQ(state.m_nCurrent, -1);
    EXPECT_EQ((std::vector<std::string>{"1-0", "1-1"}), doc.m_astrRegionText);
}

TEST_F(FindReplace, TemplateModeSearchesAttributesAndKeepsFieldKeysUnfitted)
{
    doc.m_bTemplateMode = 1;
    doc.m_nOverflowTemplate = 2; // grow the region to its text
    CLabelSheetTemplate& t = doc.m_template;
    t.m_astrRegionAttr = {"氏名(R)"_cp932, "free"};
    const RECT r0 = t.m_arcRegion[0], r1 = t.m_arcRegion[1];
    const std::string longText = "a text that is far too long for its little region";
    // The replacement contains the search text, so the replaced part must not be searched again or
    // it would go on growing.
    Find("名"_cp932, "名"_cp932 + longText);
    Run(kFindNext);
    Run(kFindReplace);
    EXPECT_EQ(t.m_astrRegionAttr[0], "氏名"_cp932 + longText + "(R)");
    EXPECT_EQ(t.m_arcRegion[0].right, r0.right);

    Find("free", longText);
    // Setting the current match by hand lets the next replace act at once, without a find before
    // it.
    state.m_nCurrent = 1;
    Run(kFindReplace);
    EXPECT_EQ(t.m_astrRegionAttr[1], longText);
    EXPECT_GT(t.m_arcRegion[1].right - t.m_arcRegion[1].left, r1.right - r1.left);
    EXPECT_EQ(doc.m_astrRegionText[0], "1-0"); // the data texts are not searched in template mode
}

} // namespace
