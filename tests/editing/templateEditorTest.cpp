/*
 * Tests the commit step of the template editing panel. The pages hold working copies of sheets,
 * regions and lines: Update loads them from the document, the test edits them, and Commit checks
 * the paper size, saves an undo snapshot, asks about rescaling when the paper has changed, writes
 * the pages into m_template and places the result on the data page. Message boxes go to a fake
 * that records each text and plays back queued answers, so a test must queue its answer before it
 * calls Commit.
 */
#include <gtest/gtest.h>

#include "editing/templateEditor.h"
#include "platform/cp932Literal.h"
#include "platform/profile.h"
#include "support/fakes.h"

namespace {

struct Panel : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument()); // blank A4 template with one paper-sized sheet
        CLabelSheetTemplate& t = doc.m_template;
        // Y grows downwards as negative numbers: this sheet is 1000 wide and 500 high, with its
        // top at -100 and its bottom at -600.
        t.m_arcSheet[0] = {100, -100, 1100, -600};
        panel.SetDocument(&doc);
        // Has to follow the change to the template, because it loads the pages from it, and has to
        // precede the Add calls below, because a later Update(0) would drop the added rows.
        panel.Update(0);
        // One region and one line to see what the commit does with them.
        panel.m_textPage.m_strAttr = "abc";
        panel.m_textPage.m_nX = 200, panel.m_textPage.m_nY = 300;
        panel.m_textPage.m_nHeight = 100, panel.m_textPage.m_nWidth = 400;
        // With fitting on, Add would replace the typed width of 400 by the measured width of
        // "abc".
        doc.m_bFitNewRegion = 0;
        panel.m_textPage.Add();
        panel.m_linePage.m_nStartX = 0, panel.m_linePage.m_nStartY = 2970;
        panel.m_linePage.m_nEndX = 2100, panel.m_linePage.m_nEndY = 0;
        panel.m_linePage.Add();
        // Tests compare the complete list of messages, so it has to start empty.
        fakes.messages.shown.clear();
    }
    // Height comes first, so A4 is SetPaper(2970, 2100). Only the page fields change; m_rcPaper
    // keeps the old size until Commit.
    void SetPaper(int height, int width)
    {
        panel.m_sheetPage.m_nPaperHeight = height;
        panel.m_sheetPage.m_nPaperWidth = width;
    }
    ScopedFakes fakes;
    CPENWICKDoc doc;
    CTemplateEditorModel panel;
};

constexpr auto& kRescaleQuestion =
    "用紙サイズが変更されました。\n新しい用紙サイズに合わせて現在のアイテムの位置・サイズを自動的に調節しますか？"_cp932;

} // namespace

TEST_F(Panel, PaperOutsideItsRangeIsRefusedAndNothingChanges)
{
    struct Case {
        int height, width;
    };
    // Each case breaks one limit and leaves the other side valid. 4201 and 2971 are one past the
    // 4200 by 2970 accepted at the end of the test.
    for (Case c : {Case{4201, 2100}, Case{299, 2100}, Case{2970, 2971}, Case{2970, 299}}) {
        SetPaper(c.height, c.width);
        fakes.messages.shown.clear();
        EXPECT_FALSE(panel.Commit());
        EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"用紙サイズの設定をやりなおしてください。"_cp932});
    }
    EXPECT_EQ(doc.m_template.m_rcPaper, (RECT{0, 0, 2100, -2970}));
    EXPECT_TRUE(doc.m_template.m_arcRegion.empty());
    // The refusal comes before the undo snapshot, so a rejected commit leaves nothing to undo.
    EXPECT_EQ(doc.m_bCanUndo, 0);
    SetPaper(4200, 2970);
    EXPECT_TRUE(panel.Commit());
}

TEST_F(Panel, CommitWritesThePagesIntoTheTemplateAndPlacesIt)
{
    panel.m_sheetPage.m_strPaperImage = "paper.png";
    panel.m_etcPage.m_bPrintSheetFrame = panel.m_etcPage.m_bRoundSheets = 1;
    // Selects something of each kind first; otherwise the checks for -1 and empty lists could pass
    // without any reset.
    doc.m_nSelSheet = 0, doc.m_nSelRegion = doc.m_nSelRegionRect = 0;
    doc.m_anSelLine = {0};
    doc.m_apSelRect = {0};
    ASSERT_TRUE(panel.Commit());
    EXPECT_TRUE(fakes.messages.shown.empty()); // same paper: no question
    const CLabelSheetTemplate& t = doc.m_template;
    EXPECT_EQ(t.m_strPaperImage, "paper.png");
    EXPECT_EQ(t.m_astrRegionAttr, std::vector<std::string>{"abc"});
    EXPECT_EQ(t.m_aptLineStart, (std::vector<POINT>{{0, -2970}}));
    EXPECT_EQ(t.m_bRoundSheets, 1);
    EXPECT_TRUE(t.IsConsistent());
    // Placed on the data page.
    EXPECT_EQ(doc.m_arcSheet, (std::vector<RECT>{{100, -100, 1100, -600}}));
    // Right is 200 + 400 and bottom is -(300 + 100), from the values typed in SetUp.
    EXPECT_EQ(doc.m_arcRegion, (std::vector<RECT>{{200, -300, 600, -400}}));
    EXPECT_EQ(doc.m_bRoundSheets, 1);
    // Whole selection reset.
    EXPECT_EQ(doc.m_nSelSheet, -1);
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_EQ(doc.m_nSelRegionRect, -1);
    EXPECT_TRUE(doc.m_anSelLine.empty());
    EXPECT_TRUE(doc.m_apSelRect.empty());
}

TEST_F(Panel, AnEmptySheetListGivesOnePaperSizedSheet)
{
    panel.m_sheetPage.Delete({0});
    SetPaper(2000, 1000);
    // Lies beyond the single sheet that will exist after the commit, so a stale value would show.
    doc.m_nCurSheet = 3;
    ASSERT_TRUE(panel.Commit());
    EXPECT_EQ(doc.m_template.m_arcSheet, (std::vector<RECT>{{0, 0, 1000, -2000}}));
    EXPECT_EQ(doc.m_template.m_abSheetEllipse, std::vector<BOOL>{0});
    EXPECT_TRUE(doc.m_template.IsConsistent());
    EXPECT_EQ(doc.m_nCurSheet, 1); // the deleted rows' selection is reset now
    // The generated sheet also becomes a row of the page, which keeps the panel in step with the
    // template.
    EXPECT_EQ(panel.m_sheetPage.GetRowCount(), 1);
}

TEST_F(Panel, NewPaperAsksWhetherToRescaleAndNoKeepsTheItems)
{
    SetPaper(4200, 2970);
    fakes.messages.answers = {IDNO};
    ASSERT_TRUE(panel.Commit());
    ASSERT_EQ(fakes.messages.shown, std::vector<std::string>{kRescaleQuestion});
    EXPECT_EQ(fakes.messages.types[0], MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(doc.m_template.m_rcPaper, (RECT{0, 0, 2970, -4200}));
    // Answering no still changes the paper; only the items stay where they were.
    EXPECT_EQ(doc.m_template.m_arcSheet[0], (RECT{100, -100, 1100, -600}));
    EXPECT_EQ(doc.m_template.m_arcRegion[0], (RECT{200, -300, 600, -400}));
}

TEST_F(Panel, AnOldPaperWithoutExtentIsNotRescaledFrom)
{
    // The old width is 0, so the ratio 2100 / 0 has no value. The commit then skips the question,
    // although the paper does differ, and just writes the new size.
    doc.m_template.m_rcPaper = {0, 0, 0, -2970};
    ASSERT_TRUE(panel.Commit());
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(doc.m_template.m_rcPaper, (RECT{0, 0, 2100, -2970}));
    EXPECT_EQ(doc.m_template.m_arcSheet[0], (RECT{100, -100, 1100, -600}));
}

TEST_F(Panel, SelectionHintKeepsUncommittedRowsAndContentHintDiscardsThem)
{
    // Cleared so that the mode seen below must come from Update.
    doc.m_bTemplateMode = 0;
    panel.Update(1);
    EXPECT_EQ(doc.m_bTemplateMode, 1);
    EXPECT_EQ(panel.m_sheetPage.m_bSelectionOnly, 1);
    EXPECT_EQ(panel.m_textPage.GetRowCount(), 1);
    EXPECT_EQ(panel.m_linePage.GetRowCount(), 1);

    // The region and line were never committed, so reloading from the template leaves none of
    // them.
    panel.Update(0);
    EXPECT_EQ(panel.m_sheetPage.m_bSelectionOnly, 0);
    EXPECT_EQ(panel.m_textPage.GetRowCount(), 0);
    EXPECT_EQ(panel.m_linePage.GetRowCount(), 0);
    EXPECT_EQ(panel.m_sheetPage.m_nPaperHeight, 2970);
    EXPECT_EQ(panel.m_sheetPage.m_nPaperWidth, 2100);
}

TEST_F(Panel, CommitTakesTheUndoSnapshotBeforeChanging)
{
    doc.m_template.m_arcSheet[0] = {0, 0, 500, -500};
    panel.Update(0);
    // Changes the working copy only. Undo must then bring back 500; a snapshot taken after the
    // write would bring back 700.
    panel.m_sheetPage.m_arcSheet[0] = {0, 0, 700, -700};
    ASSERT_TRUE(panel.Commit());
    EXPECT_EQ(doc.m_bCanUndo, 1);
    EXPECT_EQ(doc.m_template.m_arcSheet[0], (RECT{0, 0, 700, -700}));
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_template.m_arcSheet[0], (RECT{0, 0, 500, -500}));
}

TEST_F(Panel, YesRescalesEverySheetRegionAndLineFromA4ToA3)
{
    SetPaper(4200, 2970);
    fakes.messages.answers = {IDYES};
    ASSERT_TRUE(panel.Commit());
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{kRescaleQuestion});
    const CLabelSheetTemplate& t = doc.m_template;
    // 2970 / 2100 across, 4200 / 2970 down, truncated.
    EXPECT_EQ(t.m_arcSheet[0], (RECT{141, -141, 1555, -848}));
    // Position and size are scaled and truncated separately. Left is 200 * 2970 / 2100 = 282, the
    // width 400 becomes 565, and right is 282 + 565 = 847. Scaling the right edge 600 directly
    // would give 848.
    EXPECT_EQ(t.m_arcRegion[0], (RECT{282, -424, 847, -565}));
    EXPECT_EQ(t.m_aptLineStart[0], (POINT{0, -4200}));
    EXPECT_EQ(t.m_aptLineEnd[0], (POINT{2970, 0}));
    EXPECT_EQ(doc.m_arcSheet, t.m_arcSheet); // placed after the rescale
}

TEST_F(Panel, TheSheetMadeForAnEmptyListIsNeverScaledPastThePaper)
{
    panel.m_sheetPage.Delete({0});
    SetPaper(4200, 2970);
    fakes.messages.answers = {IDYES};
    ASSERT_TRUE(panel.Commit());
    // The generated sheet already has the new paper size. Scaled again, its width would be 2970 *
    // 2970 / 2100 = 4200, wider than the paper.
    EXPECT_EQ(doc.m_template.m_arcSheet, (std::vector<RECT>{{0, 0, 2970, -4200}}));
    EXPECT_EQ(doc.m_template.m_arcRegion[0], (RECT{282, -424, 847, -565})); // carried-over items still scale
}
