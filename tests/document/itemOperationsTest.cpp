#include <gtest/gtest.h>

#include "document/penwickDoc.h"
#include "document/rectMap.h"
#include "platform/cp932Literal.h"
#include "support/fakes.h"

namespace {

// Sets the template's sheets and regions; region i has the attribute names[i] and layer i + 1.
void SetTemplate(CLabelSheetTemplate& t, const std::vector<RECT>& sheets, const std::vector<RECT>& regions,
                 const std::vector<std::string>& names = {})
{
    // Every sheet array is resized, not just the rectangles, so the template stays consistent; the
    // attributes a test does not set keep what resize leaves. The regions are handled the same
    // way.
    t.ForEachSheetArray([&](auto& a) { a.resize(sheets.size()); });
    t.m_arcSheet = sheets;
    t.ForEachRegionArray([&](auto& a) { a.resize(regions.size()); });
    t.m_arcRegion = regions;
    for (size_t i = 0; i < regions.size(); ++i) {
        // Regions without a given name are called r0, r1 and so on, so each can still be
        // recognised after it has been copied.
        t.m_astrRegionAttr[i] = i < names.size() ? names[i] : "r" + std::to_string(i);
        t.m_anRegionLayer[i] = static_cast<int>(i) + 1;
    }
}

struct Items : testing::Test {
    void SetUp() override { doc.OnNewDocument(); }
    // Data regions with the given sheet numbers; region i's text is its letter.
    void SetRegions(const std::vector<int>& sheets)
    {
        // Old regions go first, so a test can call this once per case. Each new region is then
        // inserted at the current end.
        doc.RemoveRegions(0, doc.GetTextRegionCount());
        for (size_t i = 0; i < sheets.size(); ++i)
            doc.InsertDefaultRegions(static_cast<int>(i), 1, sheets[i], std::string(1, char('a' + i)));
    }
    // Gives one text per region in order, with an underscore for an empty one. That is how a
    // default region added by the document shows up in the expected strings.
    std::string Texts() const
    {
        std::string s;
        for (const auto& t : doc.m_astrRegionText)
            s += t.empty() ? "_" : t;
        return s;
    }
    // Declared before doc, so the fakes are constructed first and destroyed last, and the document
    // has them for its whole life.
    ScopedFakes fakes;
    CPENWICKDoc doc;
};

} // namespace

TEST(RectMap, FactorsInDoublesAndTruncationTowardZeroInOrder)
{
    struct Case {
        RECT from, to, rc, expected;
    } cases[] = {
        // sx = 1, sy = 2: the second sheet of a two-sheet template.
        {{0, 0, 1000, -500}, {1000, 0, 2000, -1000}, {100, -100, 300, -200}, {1100, -200, 1300, -400}},
        // sx = sy = 1.6 onto negative x: left -98.4 -> -98, right from it: -98 + 3.2 -> -94 (not -95);
        // top 98.4 -> 98, bottom 98 - 3.2 -> 94 (not 95).
        {{0, 0, 5, -5}, {-100, 100, -92, 92}, {1, -1, 3, -3}, {-98, 98, -94, 94}},
        // A source with no width or no height maps that axis with factor 1.
        {{0, 0, 0, -5}, {100, 0, 300, -10}, {0, -1, 10, -2}, {100, -2, 110, -4}},
        {{0, 0, 0, 0}, {100, 0, 300, -10}, {5, -1, 10, -3}, {105, -1, 110, -3}},
    };
    // The right and bottom edges are measured from the already truncated left and top, not mapped
    // on their own. In the second case a direct mapping of the right edge would give -100 + 4.8 =
    // -95.2 and so -95, one off the expected -94.
    for (const Case& c : cases)
        EXPECT_EQ(CRectMap(c.from, c.to).Map(c.rc), c.expected);
    // A point is mapped directly: 3 * 1.6 = 4.8 from -100 gives -95.
    EXPECT_EQ(CRectMap({0, 0, 5, -5}, {-100, 100, -92, 92}).Map(POINT{3, -3}), (POINT{-95, 95}));
}

TEST_F(Items, ApplyAndPlaceCopyTheTemplateOntoEverySheet)
{
    // A marker value: the per-sheet grid settings belong to the document, and applying a template
    // must leave them alone.
    doc.m_anSheetLayoutCols = {7};
    auto& t = doc.m_template;
    t.m_bVerticalRegions = 1, t.m_bPrintLines = 0, t.m_rcPaper = {0, 0, 1000, -1000};
    // Three sheets of different shape with two regions, so a sheet index mistaken for a region
    // index gives a wrong count.
    SetTemplate(t, {{0, 0, 500, -200}, {500, 0, 1000, -200}, {0, -200, 250, -600}},
                {{10, -10, 100, -50}, {10, -60, 490, -190}});
    t.m_anRegionCharExtra = {3, 4};
    t.m_aptLineStart = {{1, -1}}, t.m_aptLineEnd = {{2, -2}}, t.m_anLineWidth = {5}, t.m_aclrLine = {9};

    // Applying copies the template's two regions once and assigns both to sheet 1. It is
    // PlaceTemplate that repeats them for the other sheets.
    doc.ApplyTemplate();
    EXPECT_EQ(doc.m_bVerticalRegions, 1);
    EXPECT_EQ(doc.m_bPrintLines, 0);
    EXPECT_EQ(doc.m_rcPaper, t.m_rcPaper);
    EXPECT_EQ(doc.m_arcSheet, t.m_arcSheet);
    EXPECT_EQ(doc.m_anSheetLayoutCols, std::vector<int32_t>{7}); // not the template's
    EXPECT_EQ(doc.m_anLineWidth, std::vector<int32_t>{5});
    EXPECT_EQ(doc.m_anRegionSheet, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(doc.m_anLayoutSheet, (std::vector<int32_t>{1, 1}));
    EXPECT_TRUE(doc.IsConsistent());

    // Cleared first, so the flag seen below can only come from PlaceTemplate.
    doc.SetModifiedFlag(false);
    doc.PlaceTemplate();
    EXPECT_TRUE(doc.IsModified());
    // Three sheets times two regions. The copies are grouped by sheet, so region r of sheet s,
    // both counted from zero, is at s * 2 + r: index 4 is the first region of the third sheet and
    // index 5 the second.
    ASSERT_EQ(doc.GetTextRegionCount(), 6);
    ASSERT_EQ(doc.m_arcRegion.size(), 6u);
    EXPECT_TRUE(doc.IsConsistent());
    EXPECT_EQ(doc.m_anRegionSheet, (std::vector<int32_t>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(doc.m_anLayoutSheet, doc.m_anRegionSheet);
    EXPECT_EQ(doc.m_astrRegionAttr[5], "r1");
    EXPECT_EQ(doc.m_anRegionCharExtra[4], 3);
    EXPECT_EQ(doc.m_anRegionLayer[5], 2);
    // Sheet 3 is half as wide and twice as high as sheet 1.
    EXPECT_EQ(doc.m_arcRegion[2], (RECT{510, -10, 600, -50}));
    // Traced for the third sheet with factors 0.5 and 2: left 10 * 0.5 = 5, width 90 * 0.5 = 45
    // gives right 50; top -200 - 20 = -220, height 40 * 2 = 80 gives bottom -300.
    EXPECT_EQ(doc.m_arcRegion[4], (RECT{5, -220, 50, -300}));
}

TEST_F(Items, ResetSheetAttributes)
{
    doc.m_arcSheet = {{0, 0, 1, -1}, {1, 0, 2, -1}};
    doc.m_nLayoutCols = 3, doc.m_nLayoutRows = 2;
    // Every sheet takes the document's current grid of 3 columns and 2 rows as its own.
    doc.ResetSheetAttributes();
    EXPECT_TRUE(doc.IsConsistent());
    EXPECT_EQ(doc.m_aclrSheetBack, (std::vector<COLORREF>{0xFFFFFF, 0xFFFFFF}));
    EXPECT_EQ(doc.m_anSheetLayoutCols, (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(doc.m_anSheetLayoutRows, (std::vector<int32_t>{2, 2}));
    // Without sheets the paper becomes the one sheet; the callers apply the template next.
    doc.m_arcSheet.clear();
    doc.m_rcPaper = {0, 0, 900, -900};
    doc.ResetSheetAttributes();
    // The attribute arrays are sized by the sheet count from before the paper was added, which was
    // zero. One rectangle then stands beside an empty colour array until a template is applied.
    EXPECT_EQ(doc.m_arcSheet, std::vector<RECT>{doc.m_rcPaper});
    EXPECT_TRUE(doc.m_aclrSheetBack.empty());
}

TEST_F(Items, AddSheetTextRegionsInsertsAndRemovesWithinTheSheet)
{
    struct Case {
        // Both lists hold sheet numbers: regions has one for each data region before the call,
        // slots one for each rectangle. The call should give the chosen sheet as many regions as
        // it has slots.
        std::vector<int> regions, slots;
        int sheet;
        std::vector<int32_t> sheets;
        // Letters are regions that were there before, so the string shows where defaults went in
        // and which regions were removed.
        std::string texts;
    } cases[] = {
        // Sheet 2 has 3 slots and 1 region: two defaults right after it.
        {{1, 2, 3}, {1, 2, 2, 2, 3}, 2, {1, 2, 2, 2, 3}, "ab__c"},
        // Neither sheet 3 nor sheet 2 has a region: after the last region of sheet 1, not at 0.
        {{1, 1}, {1, 1, 3, 3}, 3, {1, 1, 3, 3}, "ab__"},
        {{1, 4}, {1, 3, 4}, 3, {1, 3, 4}, "a_b"},
        // No earlier sheet has a region: at the start.
        {{2}, {1, 2}, 1, {1, 2}, "_a"},
        // Too many regions: the ones past the slots go.
        {{1, 2, 2, 2, 3}, {1, 2, 3}, 2, {1, 2, 3}, "abe"},
        {{1, 2}, {1, 2, 2}, 0, {1, 2}, "ab"},
    };
    for (const Case& c : cases) {
        SetRegions(c.regions);
        doc.m_anLayoutSheet.assign(c.slots.begin(), c.slots.end());
        // Only the given sheet is matched. In the last case sheet 2 has one region too few, but
        // the call is for sheet 0, which has no slots, so nothing changes.
        doc.AddSheetTextRegions(c.sheet);
        EXPECT_EQ(doc.m_anRegionSheet, c.sheets) << c.texts;
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_TRUE(doc.IsConsistent());
    }
}

TEST_F(Items, InsertAndDeleteOneDataRegion)
{
    SetRegions({1, 1});
    // Makes the inserted default region vertical; its font is then turned by 900 tenths of a
    // degree.
    doc.m_bVerticalRegions = 1;
    doc.m_arcRegion = {{0, 0, 1, -1}};
    doc.InsertTextRegion(1, "挿入"_cp932, 4);
    ASSERT_EQ(doc.GetTextRegionCount(), 3);
    // Three data regions stand beside a single rectangle here and the check still passes, so it
    // does not compare these two lists.
    EXPECT_TRUE(doc.IsConsistent());
    EXPECT_EQ(doc.m_astrRegionText[1], "挿入"_cp932);
    EXPECT_EQ(doc.m_anRegionSheet[1], 4);
    const LOGFONTA& lf = doc.m_alfRegionFont[1];
    EXPECT_EQ(lf.lfHeight, -150);
    EXPECT_EQ(lf.lfOrientation, 900);
    EXPECT_EQ(lf.lfEscapement, 900);
    // 128 is SHIFTJIS_CHARSET, which fits the CP932 texts and font names.
    EXPECT_EQ(lf.lfCharSet, 128);
    EXPECT_EQ(lf.lfPitchAndFamily, 0x20);
    EXPECT_EQ(lf.FaceName(), "ＭＳ Ｐゴシック"_cp932);
    EXPECT_EQ(doc.m_aclrRegionBack[1], 0xFFFFFFu);
    EXPECT_EQ(doc.m_abRegionNoBack[1], 1);
    EXPECT_EQ(doc.m_aclrRegionImageKey[1], 0xFFFFFFu);
    EXPECT_EQ(doc.m_anRegionLayer[1], 1);
    EXPECT_EQ(doc.m_arcRegion.size(), 1u); // slots are not touched

    doc.DeleteTextRegion(0);
    EXPECT_EQ(Texts(), "挿入b"_cp932);
    EXPECT_TRUE(doc.IsConsistent());
    // Indexes outside the arrays change nothing.
    doc.InsertTextRegion(3, "x", 1);
    doc.InsertTextRegion(-1, "x", 1);
    doc.DeleteTextRegion(2);
    doc.DeleteTextRegion(-1);
    EXPECT_EQ(doc.GetTextRegionCount(), 2);
    EXPECT_TRUE(doc.IsConsistent());
}

TEST_F(Items, ReorderRegionGridGoesDownEachColumnFromTheBottomRow)
{
    auto letters = [](int n) {
        std::vector<RECT> v;
        for (int i = 0; i < n; ++i)
            v.push_back({i, 0, i + 1, -1});
        return v;
    };
    auto order = [&] {
        std::string s;
        for (const RECT& rc : doc.m_arcRegion)
            s += char('A' + rc.left);
        return s;
    };
    struct Case {
        int rows, cols, count;
        std::string expected;
    } cases[] = {
        {2, 3, 6, "DAEBFC"},       {2, 3, 7, "DAEBFC"}, {1, 1, 3, "A"},
        {2, 3, 5, "ABCDE"},        // too few rectangles: unchanged
        {65536, 65536, 4, "ABCD"}, // the product overflows an int
        {0, 3, 3, "ABC"},
    };
    for (const Case& c : cases) {
        doc.m_arcRegion = letters(c.count);
        doc.m_nLayoutRows = c.rows, doc.m_nLayoutCols = c.cols;
        doc.ReorderRegionGrid();
        EXPECT_EQ(order(), c.expected) << c.rows << "x" << c.cols;
    }
}

TEST_F(Items, AddTextRegionsMatchesTheCurrentSheetToItsRectangles)
{
    doc.m_nCurSheet = 2;
    doc.m_nLayoutRows = 1, doc.m_nLayoutCols = 3;
    SetRegions({2});
    doc.m_arcRegion = {{0, 0, 1, -1}, {1, 0, 2, -1}, {2, 0, 3, -1}};
    // Sheet 2 has one region for three rectangles, so two defaults are added and get the number of
    // the current sheet.
    doc.AddTextRegions();
    EXPECT_EQ(doc.m_anRegionSheet, (std::vector<int32_t>{2, 2, 2}));
    EXPECT_EQ(Texts(), "a__");
    doc.m_nLayoutCols = 1;
    doc.AddTextRegions(); // three regions, three rectangles; the 1 x 1 grid then keeps one rectangle
    EXPECT_EQ(doc.GetTextRegionCount(), 3);
    EXPECT_EQ(doc.m_arcRegion.size(), 1u);
    // The regions are matched before the grid is reordered, so only this call sees the single
    // rectangle that is left and removes the two surplus regions.
    doc.AddTextRegions();
    EXPECT_EQ(Texts(), "a");
    EXPECT_TRUE(doc.IsConsistent());
}

TEST_F(Items, PlaceLinesOnSheetAppendsMappedCopiesOfTheFirstLines)
{
    auto& t = doc.m_template;
    t.m_aptLineStart = {{0, 0}, {10, -10}, {50, -50}};
    t.m_aptLineEnd = {{100, 0}, {10, -90}, {60, -50}};
    t.m_anLineWidth = {1, 2, 3};
    t.m_aclrLine = {0x10, 0x20, 0x30};
    // The factors are 200 / 100 = 2 across and 50 / 100 = 0.5 down. The third line is not copied
    // because the count is 2.
    doc.PlaceLinesOnSheet({0, 0, 100, -100}, {200, 0, 400, -50}, 2);
    ASSERT_EQ(t.GetLineCount(), 5);
    EXPECT_EQ(t.m_aptLineStart[3], (POINT{200, 0}));
    EXPECT_EQ(t.m_aptLineEnd[3], (POINT{400, 0}));
    // 200 + 10 * 2 = 220 across and -10 * 0.5 = -5 down. Width and colour are copied unscaled.
    EXPECT_EQ(t.m_aptLineStart[4], (POINT{220, -5}));
    EXPECT_EQ(t.m_aptLineEnd[4], (POINT{220, -45}));
    EXPECT_EQ(t.m_anLineWidth[4], 2);
    EXPECT_EQ(t.m_aclrLine[4], 0x20u);
    // More than there are: only the existing lines are copied.
    doc.PlaceLinesOnSheet({0, 0, 100, -100}, {0, 0, 100, -100}, 9);
    // The five lines present before the call are copied once. The limit must be that earlier
    // count, or the copies would be copied again while the list grows.
    EXPECT_EQ(t.GetLineCount(), 10);
}

TEST_F(Items, DuplicateInsertsCopiesAfterTheItemInEveryArray)
{
    auto& t = doc.m_template;
    SetTemplate(t, {{0, 0, 1, -1}, {1, 0, 2, -1}}, {{0, 0, 1, -1}, {1, 0, 2, -1}, {2, 0, 3, -1}}, {"A", "B", "C"});
    t.m_aclrRegionBack = {1, 2, 3};
    // The second argument counts the additional copies, so B appears three times. They go right
    // after the original and move C to the end.
    doc.DuplicateTemplateRegion(1, 2);
    EXPECT_EQ(t.m_astrRegionAttr, (std::vector<std::string>{"A", "B", "B", "B", "C"}));
    EXPECT_EQ(t.m_aclrRegionBack, (std::vector<COLORREF>{1, 2, 2, 2, 3}));
    EXPECT_EQ(t.m_arcRegion[3], (RECT{1, 0, 2, -1}));
    EXPECT_TRUE(t.IsConsistent());

    t.m_aclrSheetBack = {7, 8};
    doc.DuplicateTemplateSheet(0, 1);
    EXPECT_EQ(t.m_aclrSheetBack, (std::vector<COLORREF>{7, 7, 8}));
    EXPECT_EQ(t.m_arcSheet[1], (RECT{0, 0, 1, -1}));

    // Negative and too large indexes and counts below 1 must change nothing. With five regions and
    // three sheets by now, 5 and 3 are the first indexes past the end.
    for (auto [index, copies] : std::vector<std::pair<int, int>>{{-1, 1}, {5, 1}, {3, 0}, {0, -2}})
        doc.DuplicateTemplateRegion(index, copies);
    for (auto [index, copies] : std::vector<std::pair<int, int>>{{-1, 1}, {3, 1}, {0, 0}})
        doc.DuplicateTemplateSheet(index, copies);
    EXPECT_EQ(t.GetRegionCount(), 5);
    EXPECT_EQ(t.GetSheetCount(), 3);
    EXPECT_TRUE(t.IsConsistent());
}

TEST_F(Items, AddTemplateSheetAppendsANewSheet)
{
    doc.m_bNewSheetEllipse = 1;
    doc.AddTemplateSheet(10, -10, 110, -60);
    auto& t = doc.m_template;
    // A new document already has one template sheet, so the added one is at index 1.
    ASSERT_EQ(t.GetSheetCount(), 2);
    EXPECT_EQ(t.m_arcSheet[1], (RECT{10, -10, 110, -60}));
    EXPECT_EQ(t.m_aclrSheetBack[1], 0xFFFFFFu);
    EXPECT_EQ(t.m_abSheetEllipse[1], 1);
    EXPECT_TRUE(t.IsConsistent());
}

TEST_F(Items, AddTemplateRegionFitsFreeTextButNeverAFieldKey)
{
    auto& t = doc.m_template;
    fakes.measurer.fixed["abc"] = 150; // half = 150 / 3 / 2 = 25
    doc.m_strNewRegionAttr = "abc";
    doc.m_nNewRegionHeight = 80;
    doc.m_nNewRegionLayer = 4;
    doc.m_bNewRegionEllipse = 1;
    // The drawn rectangle is 100 wide, but the text needs 150 plus half a character, 25. The right
    // edge moves to 100 + 175 = 275. The fit is on without being set here, so that is how a new
    // document starts.
    doc.AddTemplateRegion(100, -100, 200, -140);
    ASSERT_EQ(t.GetRegionCount(), 1);
    EXPECT_TRUE(t.IsConsistent());
    EXPECT_EQ(t.m_arcRegion[0], (RECT{100, -100, 275, -140}));
    const LOGFONTA& lf = t.m_alfRegionFont[0];
    // Fitting works with the cell height of the rectangle, but that height must not end up in the
    // stored font.
    EXPECT_EQ(lf.lfHeight, -80); // the stored font keeps the new-item height
    EXPECT_EQ(lf.lfOrientation, 0);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.FaceName(), "ＭＳ 明朝"_cp932);
    EXPECT_EQ(t.m_astrRegionAttr[0], "abc");
    EXPECT_EQ(t.m_anRegionLayer[0], 4);
    EXPECT_EQ(t.m_abRegionEllipse[0], 1);
    EXPECT_EQ(t.m_aclrRegionBorder[0], 0u);
    EXPECT_EQ(t.m_aclrRegionBack[0], 0xFFFFFFu);
    EXPECT_EQ(t.m_abRegionNoBack[0], 1);

    // A field key, and a free text with the fit off, keep the drawn rectangle.
    doc.m_strNewRegionAttr = "氏名(R)"_cp932;
    doc.AddTemplateRegion(0, 0, 10, -10);
    doc.m_strNewRegionAttr = "abc";
    doc.m_bFitNewRegion = 0;
    doc.AddTemplateRegion(0, 0, 10, -10);
    EXPECT_EQ(t.m_arcRegion[1], (RECT{0, 0, 10, -10}));
    EXPECT_EQ(t.m_arcRegion[2], (RECT{0, 0, 10, -10}));
}

TEST_F(Items, AddTemplateRegionTurnedFontsGrowDownward)
{
    auto& t = doc.m_template;
    doc.m_strNewRegionAttr = "xyz"; // measured in a cell as high as the region is wide: 3 * 50 = 150
    // For turned text the font height comes from m_nNewRegionWidth, not from m_nNewRegionHeight,
    // hence the -60 below.
    doc.m_nNewRegionWidth = 60;
    doc.m_bNewRegionVertical = 1;
    doc.AddTemplateRegion(0, 0, 100, -20);
    // The vertical flag is cleared as the western one is set, so each region is made with just one
    // of them.
    doc.m_bNewRegionVertical = 0, doc.m_bNewRegionWestern = 1;
    doc.AddTemplateRegion(0, 0, 100, -20);
    ASSERT_EQ(t.GetRegionCount(), 2);
    // The length needed is 150 + 25 = 175, measured down from the top edge at 0.
    EXPECT_EQ(t.m_arcRegion[0], (RECT{0, 0, 100, -175}));
    EXPECT_EQ(t.m_alfRegionFont[0].FaceName(), "@ＭＳ 明朝"_cp932);
    EXPECT_EQ(t.m_alfRegionFont[0].lfEscapement, 900);
    EXPECT_EQ(t.m_alfRegionFont[0].lfHeight, -60);
    // The western region grows at the bottom too, whereas GrowRegionToText called with orientation
    // 2700 raises the top edge.
    EXPECT_EQ(t.m_arcRegion[1], (RECT{0, 0, 100, -175}));
    EXPECT_EQ(t.m_alfRegionFont[1].FaceName(), "ＭＳ 明朝"_cp932);
    EXPECT_EQ(t.m_alfRegionFont[1].lfOrientation, 2700);

    // Without a measurer (no canvas) nothing is added.
    Services().measurer = nullptr;
    doc.AddTemplateRegion(0, 0, 100, -20);
    EXPECT_EQ(t.GetRegionCount(), 2);
}

TEST_F(Items, RescaleMapsEveryTemplateItem)
{
    auto& t = doc.m_template;
    SetTemplate(t, {{0, 0, 1050, -1485}}, {{100, -100, 300, -200}});
    t.m_aptLineStart = {{1050, -1485}}, t.m_aptLineEnd = {{0, 0}}, t.m_anLineWidth = {1}, t.m_aclrLine = {0};
    RECT a5{0, 0, 1050, -1485}, a4{0, 0, 2100, -2970};
    // Regions, sheets and lines are mapped by separate calls, so a caller that changes the paper
    // needs all three to keep the items aligned. Both factors are 2 here: 2100 / 1050 and 2970 /
    // 1485.
    doc.RescaleTemplateRegions(a5, a4);
    doc.RescaleTemplateSheets(a5, a4);
    doc.RescaleTemplateLines(a5, a4);
    EXPECT_EQ(t.m_arcRegion[0], (RECT{200, -200, 600, -400}));
    EXPECT_EQ(t.m_arcSheet[0], a4);
    EXPECT_EQ(t.m_aptLineStart[0], (POINT{2100, -2970}));
    EXPECT_EQ(t.m_aptLineEnd[0], (POINT{0, 0}));
}
