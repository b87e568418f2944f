/*
 * Plays mouse input into CMouseEditor and checks what it does to the document. The helpers take
 * page points and turn them into device points. The editor gets positions, grid and capture from a
 * fake canvas, writes the template or page arrays and sends hints to the document's other views,
 * one of which is a fake that records them. A press selects or starts a drag, moves give feedback
 * and the release finishes it. Tool mode, held keys and template or data mode decide what a press
 * takes hold of.
 */
#include <gtest/gtest.h>

#include "editing/mouseEditing.h"
#include "editing/selectionRules.h"
#include "support/fakes.h"

namespace {

// One device pixel per page unit, y turned; records what the editor asks of the screen.
struct FakeCanvas : IMouseCanvas, CDocView {
    POINT ToLogical(POINT d) const override { return {d.x, -d.y}; }
    POINT ToDevice(POINT p) const override { return {p.x, -p.y}; }
    int GridStep() const override { return grid; }
    // Snaps after y has been turned, so the result is a page point and not a device point.
    POINT UpdateSnapMarker(POINT d) override { return {SnapToGrid(grid, d.x), SnapToGrid(grid, -d.y)}; }
    void SetCursor(MouseCursor c) override { cursor = c; }
    void SetCapture(bool on) override { captured = on; }
    bool HasCapture() const override { return captured; }
    void Invalidate() override {}
    CDocView* Sender() override { return this; }
    void OnLineTable(const RECT& r) override { tables.push_back(r); }
    ViewKind GetViewKind() const override { return ViewKind::canvas; }

    // 0 leaves points as they are; 1 rounds to tens, for example 13 to 10 and -27 to -30.
    int grid = 0;
    // A test can clear this in the middle of a drag to play a lost capture.
    bool captured = false;
    MouseCursor cursor = MouseCursor::arrow;
    std::vector<RECT> tables;
};

// Another view of the document: the hints it gets.
struct Panel : CDocView {
    ViewKind GetViewKind() const override { return ViewKind::templatePanel; }
    void OnUpdate(CDocView*, int hint) override { hints.push_back(hint); }
    std::vector<int> hints;
};

struct Mouse : testing::Test {
    void SetUp() override
    {
        doc.m_bTemplateMode = 1;
        doc.AddView(&panel);
        // Both sheet arrays are emptied together, so the tests can count sheets from index 0.
        doc.m_template.m_arcSheet.clear();
        doc.m_template.m_abSheetEllipse.clear();
    }
    // panel is destroyed before doc, so the document must let go of its pointer here.
    void TearDown() override { doc.RemoveView(&panel); }
    void Tool(int mode) { SetToolMode(doc, mode); }
    // Device points are (x, -y) of page points.
    void Down(POINT page, MouseKeys k = {}) { editor.OnLButtonDown({page.x, -page.y}, k); }
    void Move(POINT page, MouseKeys k = {}) { editor.OnMouseMove({page.x, -page.y}, k); }
    void Up(POINT page, MouseKeys k = {}) { editor.OnLButtonUp({page.x, -page.y}, k); }
    // With both points the same this is a plain click.
    void Drag(POINT from, POINT to, MouseKeys k = {}) { Down(from, k), Move(to, k), Up(to, k); }
    void Line(POINT a, POINT b)
    {
        CLabelSheetTemplate& t = doc.m_template;
        t.m_aptLineStart.push_back(a), t.m_aptLineEnd.push_back(b);
        t.m_anLineWidth.push_back(1), t.m_aclrLine.push_back(0);
    }

    ScopedFakes fakes;
    CPENWICKDoc doc;
    FakeCanvas canvas;
    Panel panel;
    // Declared after doc and canvas because it is built from them.
    CMouseEditor editor{doc, canvas};
};

MouseKeys Ctrl() { return {.ctrl = true}; }

} // namespace

TEST(LineHit, ToleranceGrowsWithTheLength)
{
    // At a length of 1000 a point by the middle may be 15 off but not 16. Past the end there is no
    // such play: one unit already misses.
    EXPECT_TRUE(PointOnLine({0, 0}, {1000, 0}, {500, 15}));
    EXPECT_FALSE(PointOnLine({0, 0}, {1000, 0}, {500, 16}));
    EXPECT_TRUE(PointOnLine({0, 0}, {1000, 0}, {1000, 0}));
    EXPECT_FALSE(PointOnLine({0, 0}, {1000, 0}, {1001, 0}));
}

TEST_F(Mouse, ClicksAndDragsAddItemsOnTheGrid)
{
    canvas.grid = 1;
    doc.m_nNewSheetWidth = 300, doc.m_nNewSheetHeight = 200;
    Tool(kToolAddSheet);
    // The press alone adds the sheet: its corner snaps to 10, -30 and the size fields put the
    // other corner at 310, -230.
    Down({13, -27});
    ASSERT_EQ(doc.m_template.m_arcSheet.size(), 1u);
    EXPECT_EQ(doc.m_template.m_arcSheet[0], (RECT{10, -30, 310, -230}));
    EXPECT_TRUE(doc.m_bCanUndo);
    EXPECT_EQ(panel.hints, (std::vector<int>{0}));
    EXPECT_TRUE(doc.IsModified());

    // A drag normalises its rectangle; a click without moving gives a rectangle of no size.
    Tool(kToolDrawSheet);
    // The points snap to 100, -200 and 40, -10 and are then sorted, because this drag goes up and
    // to the left.
    Drag({96, -204}, {44, -12});
    Drag({57, -57}, {57, -57});
    ASSERT_EQ(doc.m_template.m_arcSheet.size(), 3u);
    EXPECT_EQ(doc.m_template.m_arcSheet[1], (RECT{40, -10, 100, -200}));
    EXPECT_EQ(doc.m_template.m_arcSheet[2], (RECT{60, -60, 60, -60}));
    EXPECT_FALSE(canvas.captured);

    // Mode 5 hands the rectangle on as dragged.
    Tool(kToolAddLineTable);
    Drag({100, -100}, {20, -300});
    EXPECT_EQ(canvas.tables, (std::vector<RECT>{{100, -100, 20, -300}}));
}

TEST_F(Mouse, ADrawDragWhoseCaptureWasLostAddsNothing)
{
    Tool(kToolDrawSheet);
    Down({10, -10});
    Move({50, -50});
    EXPECT_EQ(editor.RubberBand().kind, MouseRubberBand::rectangle);
    canvas.captured = false;
    // The release finds no capture and so ends the drag without adding a sheet.
    Up({50, -50});
    EXPECT_TRUE(doc.m_template.m_arcSheet.empty());
    EXPECT_TRUE(doc.m_bCanUndo); // the snapshot taken at the press stays
}

TEST_F(Mouse, ANewVerticalLineWithCtrlEndsOnTheHorizontalLineUnderTheMouse)
{
    Line({0, -500}, {1000, -500});
    doc.m_nNewLineWidth = 3, doc.m_clrNewLine = RGB(1, 2, 3);
    Tool(kToolAddLine);
    Down({300, -100}, Ctrl());
    Move({340, -510}, Ctrl()); // 10 units off the line, still on it
    EXPECT_EQ(canvas.cursor, MouseCursor::pencil);
    Up({340, -510}, Ctrl());
    CLabelSheetTemplate& t = doc.m_template;
    ASSERT_EQ(t.m_aptLineStart.size(), 2u);
    EXPECT_EQ(t.m_aptLineStart[1], (POINT{300, -100}));
    // Ctrl holds x at the start's 300, and y is taken from the line that was hit, -500, not from
    // the mouse at -510.
    EXPECT_EQ(t.m_aptLineEnd[1], (POINT{300, -500}));
    EXPECT_EQ(t.m_anLineWidth[1], 3);
    EXPECT_EQ(t.m_aclrLine[1], RGB(1, 2, 3));

    // Without keys and without movement the release still adds a line, one of no length.
    Drag({700, -700}, {700, -700});
    EXPECT_EQ(t.m_aptLineStart[2], t.m_aptLineEnd[2]);
}

TEST_F(Mouse, ANewHorizontalLineWithShiftEndsOnTheVerticalLineUnderTheMouse)
{
    Line({500, 0}, {500, -1000});
    Tool(kToolAddLine);
    MouseKeys shift{.shift = true};
    Down({100, -200}, shift);
    Move({505, -260}, shift); // the mouse 5 units right of the line and well below the start
    Up({505, -260}, shift);
    const CLabelSheetTemplate& t = doc.m_template;
    ASSERT_EQ(t.m_aptLineStart.size(), 2u);
    EXPECT_EQ(t.m_aptLineStart[1], (POINT{100, -200}));
    // Shift holds y at the start's -200 although the mouse is 60 lower, and x comes from the
    // vertical line, not from the mouse at 505.
    EXPECT_EQ(t.m_aptLineEnd[1], (POINT{500, -200}));
}

TEST_F(Mouse, HomeOrUpMovesOnlyEndPointsAndShiftSettlesThemOnAVerticalLine)
{
    struct Case {
        MouseKeys keys;
        POINT end0, end1; // where the end points of the two dragged lines land
    } cases[] = {
        {{.home = true}, {395, -180}, {395, -380}},
        {{.up = true}, {395, -180}, {395, -380}},
        {{.shift = true, .home = true}, {400, -100}, {400, -300}}, // 395 is 5 off the line at 400
        {{.shift = true, .up = true}, {400, -100}, {400, -300}},
    };
    for (const Case& c : cases) {
        // The document is reused for all the cases. The selection has to go too, or it would name
        // lines of the case before.
        doc.m_template.m_aptLineStart.clear(), doc.m_template.m_aptLineEnd.clear();
        doc.m_template.m_anLineWidth.clear(), doc.m_template.m_aclrLine.clear();
        doc.m_anSelLine.clear();
        Line({100, -100}, {200, -100});
        Line({100, -300}, {200, -300});
        Line({400, 0}, {400, -1000});
        Tool(kToolSelectLines);
        Drag({150, -100}, {150, -100});
        Down({150, -300}, c.keys);
        Move({345, -380}, c.keys); // 195 right and 80 down
        Up({345, -380}, c.keys);
        const CLabelSheetTemplate& t = doc.m_template;
        SCOPED_TRACE(testing::Message() << c.keys.shift << c.keys.home << c.keys.up);
        // The starts stay in all four cases. The ends go from 200 to 395 and 80 down; Shift drops
        // the 80 and, with 395 close enough to the vertical line, puts both ends on 400.
        EXPECT_EQ(t.m_aptLineStart[0], (POINT{100, -100}));
        EXPECT_EQ(t.m_aptLineStart[1], (POINT{100, -300}));
        EXPECT_EQ(t.m_aptLineEnd[0], c.end0);
        EXPECT_EQ(t.m_aptLineEnd[1], c.end1);
        EXPECT_EQ(t.m_aptLineEnd[2], (POINT{400, -1000}));
    }
}

TEST_F(Mouse, LineClicksCollectLinesAndEmptySpaceClearsThemWithASnapshot)
{
    Line({0, -100}, {1000, -100});
    Line({0, -300}, {1000, -300});
    Tool(kToolSelectLines);
    Drag({500, -100}, {500, -100});
    Drag({500, -300}, {500, -300});
    EXPECT_EQ(doc.m_anSelLine, (std::vector<int32_t>{0, 1}));
    // Cleared so that the flag checked below can only come from the click on empty space.
    doc.m_bCanUndo = 0;
    Drag({500, -600}, {500, -600});
    EXPECT_TRUE(doc.m_anSelLine.empty());
    EXPECT_TRUE(doc.m_bCanUndo);
}

TEST_F(Mouse, EndWithCtrlMovesOnlyStartPointsVerticallyOntoAHorizontalLine)
{
    Line({100, -100}, {100, -400}); // vertical
    Line({300, -100}, {300, -400}); // vertical
    Line({0, -700}, {1000, -700});  // horizontal, the target
    Tool(kToolSelectLines);
    Drag({100, -250}, {100, -250});
    Down({300, -250});
    MouseKeys k{.ctrl = true, .end = true};
    Move({380, -550}, k); // the starts go down 450, sideways not at all
    Move({380, -553}, k);
    Up({380, -553}, k);
    const CLabelSheetTemplate& t = doc.m_template;
    // The mouse went from -250 to -553, so both starts drop by 303 to -403, past their own ends at
    // -400. The 80 sideways are ignored because of Ctrl.
    EXPECT_EQ(t.m_aptLineStart[0], (POINT{100, -403}));
    EXPECT_EQ(t.m_aptLineEnd[0], (POINT{100, -400}));
    EXPECT_EQ(t.m_aptLineStart[1], (POINT{300, -403}));

    // Moved near the horizontal line, both land exactly on it.
    Down({300, -401});
    Move({300, -696}, k);
    Up({300, -696}, k);
    EXPECT_EQ(t.m_aptLineStart[0], (POINT{100, -700}));
    EXPECT_EQ(t.m_aptLineStart[1], (POINT{300, -700}));
    EXPECT_EQ(t.m_aptLineEnd[1], (POINT{300, -400}));
}

TEST_F(Mouse, LayerFilterPicksTheRegionOfItsLayerWhereRegionsOverlap)
{
    CLabelSheetTemplate& t = doc.m_template;
    t.m_arcRegion = {{0, 0, 200, -200}, {100, -100, 300, -300}};
    t.m_astrRegionAttr = {"a", "b"};
    t.m_anRegionLayer = {1, 2};
    Tool(kToolSelectRegions);
    // Both regions contain this point; without a filter region 0 is taken here.
    Drag({150, -150}, {150, -150});
    EXPECT_EQ(doc.m_nSelRegionRect, 0);
    doc.m_nLayerFilter = 2;
    Drag({150, -150}, {150, -150});
    EXPECT_EQ(doc.m_nSelRegionRect, 1);
    EXPECT_EQ(panel.hints.back(), 1);
    // Only region 0 lies here, and the filter hides its layer 1, so the click counts as one on
    // empty space and clears the selection.
    Drag({50, -50}, {50, -50});
    EXPECT_EQ(doc.m_nSelRegionRect, -1);
}

TEST_F(Mouse, AMultiSelectionDragMovesEveryRegionAndUndoPutsThemBack)
{
    // A whole document, so that the undo file can be read back.
    ASSERT_TRUE(doc.OnNewDocument());
    doc.m_bTemplateMode = 1;
    doc.m_bFitNewRegion = 0;
    doc.AddTemplateRegion(0, 0, 100, -100);
    doc.AddTemplateRegion(200, -200, 300, -300);
    CLabelSheetTemplate& t = doc.m_template;
    ASSERT_EQ(t.m_arcRegion.size(), 2u);
    // Sets the frames outright, so the numbers below do not depend on what adding a region makes
    // of its rectangle.
    t.m_arcRegion = {{0, 0, 100, -100}, {200, -200, 300, -300}};
    canvas.grid = 1;
    Tool(kToolSelectRegions);
    Drag({250, -250}, {250, -250}, Ctrl());
    doc.m_bCanUndo = 0;
    Down({50, -50}, Ctrl());
    EXPECT_EQ(canvas.cursor, MouseCursor::sizeAll);
    // Ctrl puts the pressed region behind the one already in the list, and the same press starts
    // the drag.
    EXPECT_EQ(doc.m_apSelRect, (std::vector<int32_t>{1, 0}));
    Move({73, -28}, Ctrl());
    EXPECT_EQ(editor.TrackerFeedback().size(), 2u);
    EXPECT_FALSE(doc.m_bCanUndo); // nothing written while the drag runs
    // The mouse went 23 right and 22 up, which comes to 20 each way on the grid of ten. The
    // snapshot is taken now, before the frames are written, so the undo below finds both old
    // frames.
    Up({73, -28}, Ctrl());
    EXPECT_EQ(t.m_arcRegion[0], (RECT{20, 20, 120, -80}));
    EXPECT_EQ(t.m_arcRegion[1], (RECT{220, -180, 320, -280}));
    EXPECT_EQ(doc.m_nSelRegionRect, -1);
    EXPECT_EQ(doc.m_apSelRect.size(), 2u);
    EXPECT_EQ(panel.hints.back(), 0);

    doc.OnEditUndo();
    EXPECT_EQ(doc.m_template.m_arcRegion[0], (RECT{0, 0, 100, -100}));
    EXPECT_EQ(doc.m_template.m_arcRegion[1], (RECT{200, -200, 300, -300}));
}

TEST_F(Mouse, ACancelledDragChangesNothingAndTakesNoSnapshot)
{
    doc.m_template.AppendSheet({0, 0, 100, -100}, 0);
    Tool(kToolSelectSheets);
    doc.m_bCanUndo = 0;
    Down({50, -50});
    // The press selects at once, before anything moves. m_nSelSheet counts from 0, m_nCurSheet
    // from 1.
    EXPECT_EQ(doc.m_nSelSheet, 0);
    EXPECT_EQ(doc.m_nCurSheet, 1);
    Move({90, -90});
    // The right button ends the drag, so the release after it has nothing to write. The selection
    // made by the press stays.
    editor.OnRButtonDown({90, 90});
    Up({90, -90});
    EXPECT_EQ(doc.m_template.m_arcSheet[0], (RECT{0, 0, 100, -100}));
    EXPECT_FALSE(doc.m_bCanUndo);
    EXPECT_EQ(doc.m_nSelSheet, 0);
}

// Data mode: two template sheets of one region each and one line, three pages.
struct DataMouse : Mouse {
    void SetUp() override
    {
        Mouse::SetUp();
        doc.m_bTemplateMode = 0;
        doc.m_nToolMode = kToolNone;
        CLabelSheetTemplate& t = doc.m_template;
        // A page's share is two sheets, two regions (one per sheet) and one line; the loop below
        // repeats it for three pages in the document's arrays.
        t.m_arcSheet.assign(2, RECT{});
        t.m_astrRegionAttr = {"a"};
        t.m_aptLineStart.assign(1, POINT{}), t.m_aptLineEnd.assign(1, POINT{});
        for (int page = 0; page < 3; ++page) {
            for (int s = 0; s < 2; ++s) {
                // The pages share the same coordinates, so a point alone would fit an item on all
                // three; the current page has to decide.
                doc.m_arcSheet.push_back({s * 500, 0, s * 500 + 500, -500});
                doc.m_arcRegion.push_back({s * 500, 0, s * 500 + 100, -100});
                doc.m_astrRegionText.push_back("");
                doc.m_anRegionLayer.push_back(s + 1);
            }
            doc.m_aptLineStart.push_back({0, -600});
            doc.m_aptLineEnd.push_back({1000, -600});
        }
        doc.m_nCurPage = 3;
    }
};

TEST_F(DataMouse, ClicksReachOnlyTheCurrentPage)
{
    Drag({550, -50}, {550, -50});
    EXPECT_EQ(doc.m_nSelRegionRect, 5);
    EXPECT_EQ(doc.m_nSelRegion, 5);
    // Region 5 is on layer 2, so this filter hides it and the click clears the selection.
    doc.m_nLayerFilter = 1;
    Drag({550, -50}, {550, -50});
    EXPECT_EQ(doc.m_nSelRegionRect, -1);

    // With Shift the click goes to the sheet under the mouse: index 5, so number 6.
    Drag({600, -200}, {600, -200}, {.shift = true});
    EXPECT_EQ(doc.m_nCurSheet, 6);

    // In data mode holding End turns the mouse into a line picker although no tool is set, and the
    // pick leaves no capture behind.
    MouseKeys end{.end = true};
    Move({400, -600}, end);
    EXPECT_EQ(canvas.cursor, MouseCursor::lineArrow);
    Drag({400, -600}, {400, -600}, end);
    EXPECT_EQ(doc.m_anSelLine, (std::vector<int32_t>{2}));
    EXPECT_FALSE(canvas.captured);
}

TEST_F(DataMouse, ARegionDragWritesThePageArraysAndSendsTheSelectionHint)
{
    Down({50, -50});
    Move({80, -80});
    Up({80, -80});
    // Index 4 is the first region of page 3. Its frame moves by the 30 the mouse went each way.
    EXPECT_EQ(doc.m_arcRegion[4], (RECT{30, -30, 130, -130}));
    EXPECT_EQ(doc.m_nSelRegionRect, -1);
    // The multi-selection drag in template mode ends with hint 0, this one with 1, after the
    // region has been deselected.
    EXPECT_EQ(panel.hints.back(), 1);
    EXPECT_TRUE(doc.IsModified());
}
