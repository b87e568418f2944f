#include <gtest/gtest.h>

#include "editing/lineTable.h"
#include "support/fakes.h"

namespace {

struct LineTable : testing::Test {
    void SetUp() override
    {
        // Has to come before the counts below, since a new document already holds a sheet.
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_bTemplateMode = 1;
        doc.m_bFitNewRegion = 0;
        lines0 = doc.m_template.GetLineCount();
        sheets0 = doc.m_template.GetSheetCount();
    }
    std::vector<std::pair<POINT, POINT>> NewLines() const
    {
        const CLabelSheetTemplate& t = doc.m_template;
        std::vector<std::pair<POINT, POINT>> out;
        for (int i = lines0; i < t.GetLineCount(); ++i)
            out.push_back({t.m_aptLineStart[i], t.m_aptLineEnd[i]});
        return out;
    }
    ScopedFakes fakes;
    CPENWICKDoc doc;
    int lines0 = 0, sheets0 = 0;
};

using Lines = std::vector<std::pair<POINT, POINT>>;

} // namespace

TEST_F(LineTable, OneCellWithEveryFrameSideGivesFourLinesInTheirOrder)
{
    CLineTableSettings s;
    s.m_clrLine = 0xFF0000;
    s.m_nLineWidth = 7;
    // Dragged from the bottom right to the top left.
    GenerateLineTable(doc, s, {300, -400}, {100, -200}, nullptr);
    EXPECT_EQ(NewLines(), (Lines{{{100, -200}, {300, -200}},
                                 {{100, -400}, {300, -400}},
                                 {{100, -200}, {100, -400}},
                                 {{300, -200}, {300, -400}}}));
    EXPECT_EQ(doc.m_template.m_anLineWidth.back(), 7);
    EXPECT_EQ(doc.m_template.m_aclrLine.back(), 0xFF0000u);
    EXPECT_TRUE(doc.m_template.IsConsistent());
    EXPECT_EQ(doc.m_bCanUndo, 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(LineTable, InnerLinesAreEachTruncatedByThemselves)
{
    CLineTableSettings s;
    s.m_bTop = s.m_bBottom = s.m_bLeft = s.m_bRight = 0;
    s.m_nRows = 3;
    s.m_nCols = 3;
    GenerateLineTable(doc, s, {0, -200}, {100, -300}, nullptr);
    EXPECT_EQ(
        NewLines(),
        (Lines{
            {{0, -233}, {100, -233}}, {{0, -266}, {100, -266}}, {{33, -200}, {33, -300}}, {{66, -200}, {66, -300}}}));
}

TEST_F(LineTable, SheetsAndRegionsAreLaidOutEvenWithoutInnerLines)
{
    CLineTableSettings s;
    s.m_bLeft = s.m_bRight = 0;
    s.m_bNoLines = 1;
    s.m_nRows = 4;
    s.m_nCols = 2;
    s.m_bSheetPerRow = 1;
    s.m_bRegionPerCell = 1;
    s.m_nGapTop = 30, s.m_nGapBottom = 20; // 50 >= the row height of 50: dropped
    s.m_nGapLeft = 10, s.m_nGapRight = 5;
    GenerateLineTable(doc, s, {0, 0}, {200, -200}, nullptr);
    const CLabelSheetTemplate& t = doc.m_template;
    EXPECT_EQ(NewLines().size(), 2u); // top and bottom only
    ASSERT_EQ(t.GetSheetCount(), sheets0 + 4);
    EXPECT_EQ(t.m_arcSheet[sheets0 + 1], (RECT{0, -50, 200, -100}));
    ASSERT_EQ(t.GetRegionCount(), 8);
    EXPECT_EQ(t.m_arcRegion[0], (RECT{10, 0, 95, -50}));
    // Cells are 100 wide and 50 high and count along the rows, so index 3 is row 1, column 1: x
    // from 100 + 10 to 200 - 5, y the full row.
    EXPECT_EQ(t.m_arcRegion[3], (RECT{110, -50, 195, -100}));
    EXPECT_TRUE(t.IsConsistent());
}

TEST_F(LineTable, SheetsPerColumnOrPerCell)
{
    CLineTableSettings s;
    s.m_nRows = 2;
    s.m_nCols = 3;
    s.m_bSheetPerColumn = 1;
    GenerateLineTable(doc, s, {0, 0}, {300, -100}, nullptr);
    const CLabelSheetTemplate& t = doc.m_template;
    ASSERT_EQ(t.GetSheetCount(), sheets0 + 3);
    EXPECT_EQ(t.m_arcSheet[sheets0 + 2], (RECT{200, 0, 300, -100}));

    // The column flag is still on. With both flags set a sheet goes to each cell, so this run adds
    // 2 x 3 more.
    s.m_bSheetPerRow = 1;
    GenerateLineTable(doc, s, {0, 0}, {300, -100}, nullptr);
    ASSERT_EQ(t.GetSheetCount(), sheets0 + 3 + 6);
    EXPECT_EQ(t.m_arcSheet[sheets0 + 3 + 4], (RECT{100, -50, 200, -100})); // row 1, column 1
}

TEST_F(LineTable, SideGapsThatFillTheColumnAreBothDropped)
{
    // Two columns 100 wide, one row 200 high with gaps of 10 above and 20 below that still apply.
    struct Case {
        int gapLeft, gapRight;
        RECT second; // the region of the right-hand cell
    } cases[] = {{60, 40, {100, -10, 200, -180}}, {60, 39, {160, -10, 161, -180}}};
    for (const Case& c : cases) {
        CLineTableSettings s;
        s.m_nCols = 2;
        s.m_bRegionPerCell = 1;
        s.m_nGapTop = 10, s.m_nGapBottom = 20;
        s.m_nGapLeft = c.gapLeft, s.m_nGapRight = c.gapRight;
        int regions0 = doc.m_template.GetRegionCount();
        GenerateLineTable(doc, s, {0, 0}, {200, -200}, nullptr);
        // 60 + 40 uses up the 100 of the column, so the region gets the full width; 60 + 39 leaves
        // 160 to 161. The gaps above and below are judged apart from these.
        ASSERT_EQ(doc.m_template.GetRegionCount(), regions0 + 2);
        EXPECT_EQ(doc.m_template.m_arcRegion[regions0 + 1], c.second) << c.gapLeft << " " << c.gapRight;
    }
}
