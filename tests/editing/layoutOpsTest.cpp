#include <gtest/gtest.h>

#include "editing/layoutOps.h"
#include "platform/cp932Literal.h"
#include "support/fakes.h"

namespace {

struct Layout : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_bTemplateMode = 1;
        // The fitting, splitting and line copying tests work out their numbers from this 1000 x
        // 1000 frame.
        doc.m_template.m_arcSheet[0] = {0, 0, 1000, -1000};
    }
    // Grows all region arrays by one default entry before setting the frame, so the returned index
    // is valid for the image and angle arrays too.
    int AddRegion(RECT rc)
    {
        CLabelSheetTemplate& t = doc.m_template;
        t.ForEachRegionArray([](auto& a) { a.emplace_back(); });
        t.m_arcRegion.back() = rc;
        return t.GetRegionCount() - 1;
    }
    int AddSheet(RECT rc)
    {
        doc.m_template.AppendSheet(rc, 0);
        return doc.m_template.GetSheetCount() - 1;
    }
    int AddLine(POINT a, POINT b)
    {
        CLabelSheetTemplate& t = doc.m_template;
        // Start, end, width and colour of a line share one index; leaving one array short would
        // shift the data of later lines.
        t.m_aptLineStart.push_back(a), t.m_aptLineEnd.push_back(b);
        t.m_anLineWidth.push_back(1), t.m_aclrLine.push_back(0);
        return t.GetLineCount() - 1;
    }
    // Regions multi-selected in this order, as a CTRL+click in tool mode 3 leaves them.
    void SelectRegions(std::vector<int32_t> idx)
    {
        doc.m_nToolMode = 3;
        doc.m_apSelRect = doc.m_apSelFont = doc.m_apSelText = doc.m_apSelCharExtra = idx;
    }
    const RECT& Region(int i) { return doc.m_template.m_arcRegion[i]; }
    const RECT& Sheet(int i) { return doc.m_template.m_arcSheet[i]; }
    // An operation that changes something takes an undo snapshot and marks the document, so the
    // two flags are checked as a pair.
    void ExpectChanged()
    {
        EXPECT_EQ(doc.m_bCanUndo, 1);
        EXPECT_TRUE(doc.IsModified());
    }
    // Of use only before the first change in a test, since nothing in these tests resets the two
    // flags.
    void ExpectUnchanged()
    {
        EXPECT_EQ(doc.m_bCanUndo, 0);
        EXPECT_FALSE(doc.IsModified());
    }
    ScopedFakes fakes;
    CPENWICKDoc doc;
};

} // namespace

TEST_F(Layout, AlignAndSameSizeFollowTheLastSelectedAndEmptyTheMultiSelection)
{
    struct Case {
        layout::AlignKind kind;
        RECT a;
    };
    // A is 101 wide and 51 high; the reference C is 100 x 50: the halvings truncate (50 and 50).
    const RECT a{10, -10, 111, -61}, c{300, -300, 400, -350};
    for (Case k :
         {Case{layout::AlignKind::left, {300, -10, 401, -61}}, Case{layout::AlignKind::center, {300, -10, 401, -61}},
          Case{layout::AlignKind::right, {299, -10, 400, -61}}, Case{layout::AlignKind::top, {10, -300, 111, -351}},
          Case{layout::AlignKind::middle, {10, -300, 111, -351}},
          Case{layout::AlignKind::bottom, {10, -299, 111, -350}},
          Case{layout::AlignKind::sameWidth, {10, -10, 110, -61}},
          Case{layout::AlignKind::sameHeight, {10, -10, 111, -60}},
          Case{layout::AlignKind::sameSize, {10, -10, 110, -60}}}) {
        doc.m_template.ForEachRegionArray([](auto& v) { v.clear(); });
        AddRegion(a), AddRegion({500, -500, 520, -520}), AddRegion(c);
        SelectRegions({0, 1, 2});
        layout::Align(doc, k.kind, nullptr);
        EXPECT_EQ(Region(0), k.a) << int(k.kind);
        EXPECT_EQ(Region(2), c);
        EXPECT_TRUE(doc.m_apSelRect.empty() && doc.m_apSelFont.empty() && doc.m_apSelText.empty() &&
                    doc.m_apSelCharExtra.empty());
    }
    ExpectChanged();
}

TEST_F(Layout, AlignWorksOnSheetsAndOnDataRegionsByWhatIsSelected)
{
    AddSheet({200, -200, 300, -300});
    doc.m_nToolMode = 1;
    doc.m_apSelRect = {1, 0}; // sheets: no font list
    EXPECT_TRUE(layout::CanAlignSheets(doc));
    EXPECT_FALSE(layout::CanAlignRegions(doc));
    layout::Align(doc, layout::AlignKind::left, nullptr);
    // Sheet 0 is last in the list, so sheet 1 takes its left edge 0 and keeps its own width of
    // 100.
    EXPECT_EQ(Sheet(1), (RECT{0, -200, 100, -300}));

    doc.m_bTemplateMode = 0;
    doc.m_nToolMode = -1;
    // In data mode the document's own region array is worked on, not the template's. Region 1 is
    // the reference: region 0 gets the top -100 and keeps its height of 45, which puts the bottom
    // at -145.
    doc.m_arcRegion = {{5, -5, 50, -50}, {100, -100, 200, -200}};
    doc.m_apSelRect = doc.m_apSelFont = doc.m_apSelText = doc.m_apSelCharExtra = {0, 1};
    EXPECT_TRUE(layout::CanAlignRegions(doc));
    layout::Align(doc, layout::AlignKind::top, nullptr);
    EXPECT_EQ(doc.m_arcRegion[0], (RECT{5, -100, 50, -145}));
}

TEST_F(Layout, FitToImageUsesTheTurnedImageAndLeavesAnUnreadableOneAlone)
{
    int r = AddRegion({100, -100, 300, -200}); // 200 x 100
    doc.m_template.m_astrRegionImage[r] = "a.png";
    doc.m_template.m_anRegionImageAngle[r] = 90;
    fakes.images.sizes["a.png"] = {300, 100}; // turned: 100 wide, 300 high
    doc.m_nSelRegion = r;

    doc.m_template.m_astrRegionImage[r] = "missing.png";
    // The fake knows no size for this name. The call has to give up before the snapshot, or there
    // would be an undo step without a change.
    layout::FitToImage(doc, true, nullptr);
    EXPECT_EQ(Region(r), (RECT{100, -100, 300, -200}));
    ExpectUnchanged();

    doc.m_template.m_astrRegionImage[r] = "a.png";
    layout::FitToImage(doc, false, nullptr); // keep the width 200: height 200 * 300 / 100
    EXPECT_EQ(Region(r), (RECT{100, -100, 300, -700}));
    layout::FitToImage(doc, true, nullptr); // keep the height 600: width 600 * 100 / 300
    // The first call already gave the region the ratio of the turned image, so fitting the other
    // side changes nothing.
    EXPECT_EQ(Region(r), (RECT{100, -100, 300, -700}));
    ExpectChanged();

    // No region selected: the sheet.
    doc.m_nSelRegion = -1;
    doc.m_nSelSheet = 0;
    doc.m_template.m_astrSheetImage[0] = "a.png";
    layout::FitToImage(doc, true, nullptr); // unturned 300 x 100 on a 1000 high sheet
    // The height of 1000 is kept: 1000 * 300 / 100 = 3000, with the top left corner staying put.
    EXPECT_EQ(Sheet(0), (RECT{0, 0, 3000, -1000}));
}

TEST_F(Layout, FitToImageTurnsTheImageAt270ButNotAt180)
{
    // Keep the width 200 of a region under a 300 x 100 image.
    struct Case {
        int angle;
        LONG bottom;
    } cases[] = {{270, -100 - 200 * 300 / 100}, {180, -100 - 200 * 100 / 300}};
    // A three-quarter turn swaps the image's sides, a half turn does not: 200 * 300 / 100 = 600
    // puts the bottom at -700, while 200 * 100 / 300 = 66.67 is cut to 66 and gives -166.
    fakes.images.sizes["a.png"] = {300, 100};
    for (const Case& c : cases) {
        int r = AddRegion({100, -100, 300, -200});
        doc.m_template.m_astrRegionImage[r] = "a.png";
        doc.m_template.m_anRegionImageAngle[r] = c.angle;
        doc.m_nSelRegion = r;
        layout::FitToImage(doc, false, nullptr);
        EXPECT_EQ(Region(r), (RECT{100, -100, 300, c.bottom})) << c.angle;
    }
}

TEST_F(Layout, CentreOnThePaper)
{
    AddSheet({100, -100, 300, -200});
    AddSheet({500, -400, 600, -500});
    doc.m_nToolMode = 1;
    doc.m_apSelRect = {1, 2}; // spanning 100..600 and -100..-500 on A4 (2100 x 2970)
    // The selected sheets move as one block, 500 wide. Its left edge goes to (2100 - 500) / 2 =
    // 800, a shift of 700 for both, so the distance between them stays.
    layout::CenterSheets(doc, true, nullptr);
    EXPECT_EQ(Sheet(1), (RECT{800, -100, 1000, -200}));
    EXPECT_EQ(Sheet(2), (RECT{1200, -400, 1300, -500}));
    // The selection has survived the first call. The block is 400 high, so its top goes to -(2970
    // - 400) / 2 = -1285.
    layout::CenterSheets(doc, false, nullptr);
    EXPECT_EQ(Sheet(1), (RECT{800, -1285, 1000, -1385}));
    EXPECT_EQ(Sheet(0), (RECT{0, 0, 1000, -1000}));
    ExpectChanged();

    // A single region when nothing is multi-selected.
    doc.m_apSelRect.clear();
    doc.m_nToolMode = 3;
    doc.m_nSelRegion = AddRegion({0, 0, 100, -100});
    // With the list empty, m_nSelRegion is taken: (2100 - 100) / 2 = 1000.
    layout::CenterRegions(doc, true, nullptr);
    EXPECT_EQ(Region(0), (RECT{1000, 0, 1100, -100}));

    // Lines in data mode: the document's lines on the document's paper.
    doc.m_bTemplateMode = 0;
    doc.m_rcPaper = {0, 0, 1000, -1000};
    doc.m_aptLineStart = {{0, -10}, {50, -20}};
    doc.m_aptLineEnd = {{100, -10}, {50, -80}};
    doc.m_anLineWidth = {1, 1};
    doc.m_aclrLine = {0, 0};
    doc.m_anSelLine = {0, 1};
    EXPECT_TRUE(layout::CanCenterLines(doc));
    // Together the two lines span 0 to 100 across and -10 to -80 down. That gives a left edge of
    // (1000 - 100) / 2 = 450 and a top of -(1000 - 70) / 2 = -465, so both lines shift by 450 and
    // -455.
    layout::CenterLines(doc, true, nullptr);
    layout::CenterLines(doc, false, nullptr);
    EXPECT_EQ(doc.m_aptLineStart[0], (POINT{450, -465}));
    EXPECT_EQ(doc.m_aptLineEnd[1], (POINT{500, -535}));
}

TEST_F(Layout, EqualSpacingFollowsTheSelectionOrder)
{
    // Widths 100, 50 and 100; span 0..600: the gaps are (600 - 250) / 2 = 175.
    AddRegion({0, 0, 100, -10}), AddRegion({120, 0, 170, -10}), AddRegion({500, 0, 600, -10});
    SelectRegions({0, 1, 2});
    layout::SpaceEvenly(doc, true, nullptr);
    // The first item ends at 100, plus 175 is 275. The second then ends at 325, plus 175 is 500,
    // where the last one already was.
    EXPECT_EQ(Region(1), (RECT{275, 0, 325, -10}));
    EXPECT_EQ(Region(2), (RECT{500, 0, 600, -10}));
    EXPECT_EQ(doc.m_apSelRect.size(), 3u); // the selection stays

    // Selected right to left: the last selected stays and the others are laid out from it to the right.
    SelectRegions({2, 1, 0});
    doc.m_template.m_arcRegion[0] = {0, 0, 100, -10};
    // The layout starts from region 0: region 1 goes to 100 + 175 = 275 and region 2 to 325 + 175
    // = 500.
    layout::SpaceEvenly(doc, true, nullptr);
    EXPECT_EQ(Region(0), (RECT{0, 0, 100, -10}));
    EXPECT_EQ(Region(1), (RECT{275, 0, 325, -10}));
    EXPECT_EQ(Region(2), (RECT{500, 0, 600, -10}));

    // Wider than the span: the gap is negative and the items overlap evenly.
    doc.m_template.m_arcRegion = {{0, 0, 300, -10}, {10, 0, 310, -10}, {100, 0, 400, -10}};
    SelectRegions({0, 1, 2});
    layout::SpaceEvenly(doc, true, nullptr); // (400 - 900) / 2 = -250
    // 300 - 250 = 50 for the middle item and 350 - 250 = 100 for the last, which therefore keeps
    // its place.
    EXPECT_EQ(Region(1), (RECT{50, 0, 350, -10}));
    EXPECT_EQ(Region(2), (RECT{100, 0, 400, -10}));

    // Vertically, top to bottom; heights 100, 50, 100 from 0 down to -600.
    doc.m_template.m_arcRegion = {{0, 0, 10, -100}, {0, -120, 10, -170}, {0, -500, 10, -600}};
    // The selection made for the overlapping items is still in force. The gap is again (600 - 250)
    // / 2 = 175, counted downwards: -100 - 175 = -275.
    layout::SpaceEvenly(doc, false, nullptr);
    EXPECT_EQ(Region(1), (RECT{0, -275, 10, -325}));
    EXPECT_EQ(Region(2), (RECT{0, -500, 10, -600}));

    // Selected bottom to top: the last selected (the top one) stays and the others are laid out
    // downward from it; (-601 - 0 + 252) / 2 truncates to a gap of -174.
    doc.m_template.m_arcRegion = {{0, -500, 10, -601}, {0, -120, 10, -171}, {0, 0, 10, -100}};
    layout::SpaceEvenly(doc, false, nullptr);
    EXPECT_EQ(Region(2), (RECT{0, 0, 10, -100}));
    EXPECT_EQ(Region(1), (RECT{0, -274, 10, -325}));
    // The middle item ends at -325, and -325 - 174 = -499. Because half a unit was cut from both
    // gaps, this item ends at -600, one unit above where it was.
    EXPECT_EQ(Region(0), (RECT{0, -499, 10, -600}));

    // Fewer than three: nothing.
    SelectRegions({0, 1});
    doc.m_template.m_arcRegion[1] = {0, -120, 10, -170};
    layout::SpaceEvenly(doc, false, nullptr);
    EXPECT_EQ(Region(1), (RECT{0, -120, 10, -170}));
}

TEST_F(Layout, EqualSpacingOfLinesNeedsParallelLines)
{
    AddLine({0, 0}, {0, -100}), AddLine({10, 0}, {10, -100}), AddLine({100, 0}, {100, -100});
    AddLine({0, -50}, {100, -50});
    doc.m_nToolMode = 6;
    doc.m_anSelLine = {0, 1, 3};
    // Two vertical lines and a horizontal one: the call returns false after its message and before
    // any snapshot.
    EXPECT_FALSE(layout::SpaceLinesEvenly(doc, nullptr));
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"平行な罫線のみを選択してください。"_cp932});
    ExpectUnchanged();

    AddLine({0, 0}, {0, -100});
    doc.m_template.m_aptLineStart[4] = {0, -80}, doc.m_template.m_aptLineEnd[4] = {0, -90};
    doc.m_anSelLine = {0, 4, 1, 2}; // step (100 - 0) / 3
    EXPECT_TRUE(layout::SpaceLinesEvenly(doc, nullptr));
    const CLabelSheetTemplate& t = doc.m_template;
    EXPECT_EQ(t.m_aptLineStart[4], (POINT{33, -80}));
    EXPECT_EQ(t.m_aptLineEnd[4], (POINT{33, -90}));
    EXPECT_EQ(t.m_aptLineStart[1], (POINT{66, 0}));
    EXPECT_EQ(t.m_aptLineStart[2], (POINT{100, 0}));
    ExpectChanged();

    // Horizontal lines move across y only, each end by the real step truncated: -100 / 3 from -5.
    int f = AddLine({0, -5}, {100, -5}), a = AddLine({20, -90}, {80, -90}), b = AddLine({30, -20}, {60, -20});
    int g = AddLine({0, -105}, {100, -105});
    // Line a lies below b but comes before it in the list, so it ends up above: -5 - 33.33 =
    // -38.33 is cut to -38, and -5 - 66.67 = -71.67 to -71, towards zero in both cases.
    doc.m_anSelLine = {f, a, b, g};
    EXPECT_TRUE(layout::SpaceLinesEvenly(doc, nullptr));
    EXPECT_EQ(t.m_aptLineStart[a], (POINT{20, -38}));
    EXPECT_EQ(t.m_aptLineEnd[a], (POINT{80, -38}));
    EXPECT_EQ(t.m_aptLineStart[b], (POINT{30, -71}));
    EXPECT_EQ(t.m_aptLineEnd[b], (POINT{60, -71}));
    EXPECT_EQ(t.m_aptLineStart[g], (POINT{0, -105}));
}

TEST_F(Layout, EqualSpacingOfLinesStepsByARealNumberInSelectionOrder)
{
    // Four lines over 200: the step is 66.7, each place truncated toward zero.
    struct Case {
        const char* name;
        bool horizontal;
        std::vector<int> at;       // the lines' y (horizontal) or x, in selection order
        std::vector<int> expected; // after the command
    } cases[] = {
        {"horizontal, top to bottom", true, {0, -190, -10, -200}, {0, -66, -133, -200}},
        {"horizontal, bottom to top", true, {-200, -10, -190, 0}, {-200, -133, -66, 0}},
        {"vertical, left to right", false, {0, 190, 10, 200}, {0, 66, 133, 200}},
        {"vertical, right to left", false, {200, 10, 190, 0}, {200, 133, 66, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLabelSheetTemplate& t = doc.m_template;
        t.m_aptLineStart.clear(), t.m_aptLineEnd.clear(), t.m_anLineWidth.clear(), t.m_aclrLine.clear();
        doc.m_anSelLine.clear();
        for (int v : c.at)
            doc.m_anSelLine.push_back(c.horizontal ? AddLine({30, v}, {70, v}) : AddLine({v, -30}, {v, -70}));
        doc.m_nToolMode = 6;
        ASSERT_TRUE(layout::SpaceLinesEvenly(doc, nullptr));
        for (size_t j = 0; j < c.at.size(); ++j) {
            const POINT s = t.m_aptLineStart[j], e = t.m_aptLineEnd[j];
            if (c.horizontal)
                EXPECT_EQ((std::vector<int>{s.x, s.y, e.x, e.y}),
                          (std::vector<int>{30, c.expected[j], 70, c.expected[j]}))
                    << j;
            else
                EXPECT_EQ((std::vector<int>{s.x, s.y, e.x, e.y}),
                          (std::vector<int>{c.expected[j], -30, c.expected[j], -70}))
                    << j;
        }
    }
}

TEST_F(Layout, SplitTilesTheItemInRowOrderAndKeepsTheFirstPieceSelected)
{
    doc.m_template.m_aclrSheetBack[0] = 0x123456;
    doc.m_nSelSheet = 0;
    doc.m_apSelRect = {0};
    // 3 rows x 2 columns, 1000 x 1000; gap x 600 does not fit (1200 > 1000), gap y 50 does.
    layout::Divide(doc, true, {3, 2, 600, 50}, nullptr);
    const CLabelSheetTemplate& t = doc.m_template;
    // The split sheet becomes the first piece, so one sheet turns into six and not seven.
    ASSERT_EQ(t.GetSheetCount(), 6);
    EXPECT_TRUE(t.IsConsistent());
    // w = 500, h = trunc((1000 - 100) / 3) = 300.
    EXPECT_EQ(Sheet(0), (RECT{0, 0, 500, -300}));
    EXPECT_EQ(Sheet(1), (RECT{500, 0, 1000, -300}));
    // A row starts 300 + 50 = 350 below the one before, so the third starts at -700 and ends on
    // the old bottom edge.
    EXPECT_EQ(Sheet(2), (RECT{0, -350, 500, -650}));
    EXPECT_EQ(Sheet(5), (RECT{500, -700, 1000, -1000}));
    // The pieces take over the back colour of the sheet they were cut from.
    EXPECT_EQ(t.m_aclrSheetBack[5], 0x123456u);
    EXPECT_EQ(doc.m_nSelSheet, 0);
    EXPECT_TRUE(doc.m_apSelRect.empty());
    ExpectChanged();
}

TEST_F(Layout, ASplitBeyondWhatAPageHoldsIsRefusedAndChangesNothing)
{
    // 30 x 30 pieces of a region on every one of n sheets: 199 sheets place 199 + 199 * 900 + the one
    // line, within 200,000; 250 sheets would place 225,251.
    struct Case {
        int sheets;
        bool taken;
    } cases[] = {{199, true}, {250, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheets);
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_bTemplateMode = 1;
        CLabelSheetTemplate& t = doc.m_template;
        while (t.GetSheetCount() < c.sheets)
            AddSheet({0, 0, 100, -100});
        t.ForEachRegionArray([](auto& a) { a.clear(); });
        t.m_aptLineStart.clear(), t.m_aptLineEnd.clear(), t.m_anLineWidth.clear(), t.m_aclrLine.clear();
        AddLine({0, 0}, {10, 0});
        doc.m_nSelRegion = AddRegion({0, 0, 900, -900});
        doc.SetModifiedFlag(false);
        fakes.messages.shown.clear();
        layout::Divide(doc, false, {30, 30, 0, 0}, nullptr);
        if (c.taken) {
            EXPECT_EQ(t.GetRegionCount(), 900);
            EXPECT_TRUE(fakes.messages.shown.empty());
            ExpectChanged();
        } else {
            EXPECT_EQ(t.GetRegionCount(), 1);
            ASSERT_EQ(fakes.messages.shown.size(), 1u);
            EXPECT_NE(fakes.messages.shown[0].find("200000"), std::string::npos);
            ExpectUnchanged();
        }
    }
}

TEST_F(Layout, LinesAndSettingsOfTheFirstSheetGoToEverySheet)
{
    AddSheet({1000, 0, 2000, -1000});
    AddLine({0, -500}, {1000, -500});
    layout::PlaceLinesOnAllSheets(doc, nullptr);
    const CLabelSheetTemplate& t = doc.m_template;
    // The line is copied with the offset between the two sheets, 1000 to the right. The first
    // sheet gets no second copy of its own line.
    ASSERT_EQ(t.GetLineCount(), 2);
    EXPECT_EQ(t.m_aptLineStart[1], (POINT{1000, -500}));
    EXPECT_EQ(t.m_aptLineEnd[1], (POINT{2000, -500}));

    doc.m_template.m_aclrSheetBack[0] = 0xFF;
    doc.m_template.m_astrSheetImage[0] = "b.png";
    doc.m_template.m_anSheetImageAngle[0] = 180;
    // Values that differ from the results below, so that the reset of the selection shows.
    doc.m_nSelSheet = 1, doc.m_nCurSheet = 2;
    layout::CopySheetSettingsToAll(doc, nullptr);
    EXPECT_EQ(t.m_aclrSheetBack[1], 0xFFu);
    EXPECT_EQ(t.m_astrSheetImage[1], "b.png");
    EXPECT_EQ(t.m_anSheetImageAngle[1], 180);
    // The frame is not among the copied settings; otherwise the sheets would end up on top of each
    // other.
    EXPECT_EQ(Sheet(1), (RECT{1000, 0, 2000, -1000}));
    EXPECT_EQ(doc.m_nSelSheet, -1);
    EXPECT_EQ(doc.m_nCurSheet, 1);
}

TEST_F(Layout, DeleteTakesTheSheetFirstThenTheLinesThenTheRegion)
{
    // The last sheet cannot go.
    doc.m_nSelSheet = 0;
    layout::DeleteItem(doc, nullptr);
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"これ以上シート枠を削除することはできません。"_cp932});
    ExpectUnchanged();

    AddSheet({1000, 0, 2000, -1000});
    // x equals the index, which tells the surviving lines apart later.
    for (int i = 0; i < 4; ++i)
        AddLine({i, 0}, {i, -10});
    AddRegion({0, 0, 10, -10});
    // A sheet and a line are selected together: the sheet goes, the line stays and its selection
    // is dropped. The second sheet moves down to index 0.
    doc.m_nSelSheet = 0, doc.m_nCurSheet = 2;
    doc.m_anSelLine = {1};
    layout::DeleteItem(doc, nullptr);
    const CLabelSheetTemplate& t = doc.m_template;
    EXPECT_EQ(t.GetSheetCount(), 1);
    EXPECT_EQ(Sheet(0), (RECT{1000, 0, 2000, -1000}));
    EXPECT_EQ(t.GetLineCount(), 4);
    EXPECT_EQ(doc.m_nCurSheet, 1);
    EXPECT_TRUE(doc.m_anSelLine.empty());

    doc.m_anSelLine = {1, 3, 1};
    doc.m_nSelRegion = 0;
    layout::DeleteItem(doc, nullptr);
    ASSERT_EQ(t.GetLineCount(), 2);
    EXPECT_EQ(t.m_aptLineStart[0].x, 0);
    EXPECT_EQ(t.m_aptLineStart[1].x, 2);
    EXPECT_EQ(t.GetRegionCount(), 1);

    // The last call has emptied the line list, so now it is the region's turn.
    doc.m_nSelRegion = 0;
    layout::DeleteItem(doc, nullptr);
    EXPECT_EQ(t.GetRegionCount(), 0);
    EXPECT_TRUE(t.IsConsistent());

    // Data mode: nothing.
    doc.m_bTemplateMode = 0;
    doc.m_anSelLine = {0};
    layout::DeleteItem(doc, nullptr);
    EXPECT_EQ(t.GetLineCount(), 2);
}
