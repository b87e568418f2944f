/*
 * Checks how clicks on regions, sheets and lines, and the choice of a tool, change a document's
 * selection. That selection is spread over single indices, where -1 means none, four parallel
 * multi-selection lists and a list of lines. Each test starts from the same small template
 * document, calls the free selection functions on it and reads the fields back.
 */
#include <gtest/gtest.h>

#include "editing/selectionRules.h"

namespace {

// A template of three sheets and three region rectangles, of which only the first two have an
// attribute entry; one line selected and region 0 in the multi-selection.
struct Selection : testing::Test {
    void SetUp() override
    {
        doc.m_bTemplateMode = 1;
        CLabelSheetTemplate& t = doc.m_template;
        t.m_arcSheet.assign(3, RECT{0, 0, 100, -100});
        t.m_arcRegion.assign(3, RECT{0, 0, 50, -50});
        t.m_astrRegionAttr.assign(2, "a");
        doc.m_anSelLine = {4};
        doc.m_apSelRect = doc.m_apSelFont = doc.m_apSelText = doc.m_apSelCharExtra = {0};
    }
    void ExpectLists(std::vector<int32_t> want)
    {
        EXPECT_EQ(doc.m_apSelRect, want);
        EXPECT_EQ(doc.m_apSelFont, want);
        EXPECT_EQ(doc.m_apSelText, want);
        EXPECT_EQ(doc.m_apSelCharExtra, want);
    }
    CPENWICKDoc doc;
};

} // namespace

TEST_F(Selection, ChoosingTheActiveToolStillResetsEverything)
{
    doc.m_nToolMode = kToolSelectRegions;
    doc.m_nSelRegion = doc.m_nSelRegionRect = 1;
    doc.m_nSelSheet = 2;
    SetToolMode(doc, kToolSelectRegions);
    EXPECT_EQ(doc.m_nToolMode, kToolSelectRegions);
    EXPECT_TRUE(doc.m_bAddItemMode);
    EXPECT_EQ(doc.m_nSelSheet, -1);
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_EQ(doc.m_nSelRegionRect, -1);
    EXPECT_TRUE(doc.m_anSelLine.empty());
    ExpectLists({});
    EXPECT_TRUE(IsToolModeChecked(doc, kToolSelectRegions));
    EXPECT_FALSE(IsToolModeChecked(doc, kToolSelectSheets));
}

TEST_F(Selection, CtrlClickOnARegionAppendsItOnceAndAPlainClickStartsAgain)
{
    // The first click turns {0} into {0, 1}, the second finds 1 already listed, and the third hits
    // the listed 0 and only moves the single index.
    SelectRegionByClick(doc, 1, true);
    SelectRegionByClick(doc, 1, true);
    SelectRegionByClick(doc, 0, true);
    ExpectLists({0, 1});
    EXPECT_EQ(doc.m_nSelRegionRect, 0);
    EXPECT_TRUE(doc.m_anSelLine.empty());

    // A plain click leaves the lists empty instead of putting region 1 into them; the hit is kept
    // in the single indices alone.
    SelectRegionByClick(doc, 1, false);
    ExpectLists({});
    EXPECT_EQ(doc.m_nSelRegion, 1);

    SelectRegionByClick(doc, -1, true);
    EXPECT_EQ(doc.m_nSelRegionRect, -1);
    EXPECT_EQ(doc.m_nSelRegion, -1);
}

TEST_F(Selection, ARegionWithoutAttributeEntryIsSelectedWithoutAttributeIndex)
{
    // Index 2 is valid for the three rectangles but not for the two attribute entries, so the two
    // indices part here.
    SelectRegionByClick(doc, 2, false);
    EXPECT_EQ(doc.m_nSelRegionRect, 2);
    EXPECT_EQ(doc.m_nSelRegion, -1);

    // Data mode counts the region texts instead.
    doc.m_bTemplateMode = 0;
    doc.m_arcRegion.assign(3, RECT{});
    doc.m_astrRegionText.assign(3, "");
    SelectRegionByClick(doc, 2, false);
    EXPECT_EQ(doc.m_nSelRegion, 2);
}

TEST_F(Selection, SheetClicksSetTheCurrentSheetAndAMissClearsTheList)
{
    // With these three lists empty beforehand, the last check of the sheet clicks shows that they
    // fill m_apSelRect alone.
    doc.m_apSelFont.clear(), doc.m_apSelText.clear(), doc.m_apSelCharExtra.clear();
    doc.m_nSelRegion = doc.m_nSelRegionRect = 0;
    SelectSheetByClick(doc, 2, true);
    SelectSheetByClick(doc, 2, true);
    EXPECT_EQ(doc.m_apSelRect, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(doc.m_nSelSheet, 2);
    // The current sheet counts from 1, so index 2 gives 3, and the miss below keeps it.
    EXPECT_EQ(doc.m_nCurSheet, 3);
    EXPECT_EQ(doc.m_nSelRegionRect, -1);
    EXPECT_TRUE(doc.m_apSelFont.empty());

    SelectSheetByClick(doc, -1, true);
    EXPECT_EQ(doc.m_nSelSheet, -1);
    EXPECT_TRUE(doc.m_apSelRect.empty());
    EXPECT_EQ(doc.m_nCurSheet, 3);
}

TEST_F(Selection, LineClicksCollectLinesAndNeverTouchTheLists)
{
    doc.m_nSelSheet = 1;
    SelectLineByClick(doc, 2);
    SelectLineByClick(doc, 4);
    // Lines stay in click order, and the second hit on 4 adds nothing.
    EXPECT_EQ(doc.m_anSelLine, (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(doc.m_nSelSheet, -1);
    SelectLineByClick(doc, -1);
    EXPECT_TRUE(doc.m_anSelLine.empty());
    ExpectLists({0});

    // Data mode with a line key: the hit line alone.
    doc.m_anSelLine = {1, 2};
    SelectDataLineByClick(doc, 7);
    EXPECT_EQ(doc.m_anSelLine, (std::vector<int32_t>{7}));
}
