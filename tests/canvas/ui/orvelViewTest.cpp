/*
 * Exercises COrvelView on documents built in memory. View and test share the document: a test sets
 * its page, zoom, mode or selection directly, then runs a command, asks for a command's state or
 * forces a paint, and reads the result from the document, the view or its signals. Writing a
 * document field does not itself notify the view, so layout checks call OnUpdate and page checks
 * grab the viewport. The display settings also pass through the application profile, which
 * outlives a view.
 */
#include <gtest/gtest.h>

#include <QScrollBar>

#include "canvas/pageFixture.h"
#include "canvas/ui/orvelView.h"
#include "platform/profile.h"

using namespace fixture;
using V = COrvelView;

namespace {

// S template sheets and N data sheets, data mode.
struct Pages : PageDoc {
    // The template sheets set how many data sheets share a page, so 12 data sheets at 4 a page
    // make 3 pages. Their common rectangle does not matter to these tests.
    Pages(int sheetsPerPage, int dataSheets) : PageDoc(2100, 2970, false)
    {
        for (int i = 0; i < sheetsPerPage; ++i)
            TemplateSheet({0, 0, 100, -100});
        for (int i = 0; i < dataSheets; ++i)
            DataSheet({0, 0, 100, -100});
    }
};

// The result is an optional and is read without a check, so pass only ids the view answers for.
bool Enabled(const COrvelView& view, int id) { return view.OnUpdateCommand(id)->enabled; }
bool Checked(const COrvelView& view, int id) { return view.OnUpdateCommand(id)->checked; }

// A view whose snapped cursor is fixed, as the grid snapping would leave it.
class SnappedView : public COrvelView {
public:
    using COrvelView::COrvelView;
    POINT snapped{1234, -567};

protected:
    // Ignores the mouse point and sets the snapped one directly, so the coordinates in the status
    // pane depend on the value a test chose and not on grid or zoom.
    void UpdateSnapMarker(QPoint) override { m_ptSnap = snapped; }
};

} // namespace

TEST(OrvelView, RegistersWithTheDocumentAndLeavesIt)
{
    Pages d(4, 4);
    {
        COrvelView view(&d.doc);
        EXPECT_TRUE(d.doc.HasView(ViewKind::canvas));
        d.doc.m_apSelRect = {0};
        // Cleared so that the flag seen after OnInitialUpdate can only come from that call.
        d.doc.SetModifiedFlag(false);
        view.OnInitialUpdate();
        EXPECT_TRUE(d.doc.IsModified());
        EXPECT_TRUE(d.doc.m_apSelRect.empty());
        // Selected again so that the destructor has something to clear.
        d.doc.m_apSelRect = {0};
    }
    EXPECT_FALSE(d.doc.HasView(ViewKind::canvas));
    EXPECT_TRUE(d.doc.m_apSelRect.empty());
}

TEST(OrvelView, NavigationEnableRulesAndTargets)
{
    // 12 sheets, 4 a page: 3 pages.
    Pages d(4, 12);
    COrvelView view(&d.doc);
    struct Case {
        int page;
        bool first, back10, prev, next, forward10, last;
    } cases[] = {{1, false, false, false, true, false, true},
                 {2, true, false, true, true, false, true},
                 {3, true, false, true, false, false, false}};
    // The ten-page steps are enabled only when the full step stays inside the document, which 3
    // pages do not allow. Previous and first need a page above 1, next and last a page below 3.
    for (const Case& c : cases) {
        d.doc.m_nCurPage = c.page;
        SCOPED_TRACE(c.page);
        EXPECT_EQ(Enabled(view, ID_PAGE_FIRST), c.first);
        EXPECT_EQ(Enabled(view, ID_PAGE_BACK10), c.back10);
        EXPECT_EQ(Enabled(view, ID_PAGE_PREV), c.prev);
        EXPECT_EQ(Enabled(view, ID_PAGE_NEXT), c.next);
        EXPECT_EQ(Enabled(view, ID_PAGE_FORWARD10), c.forward10);
        EXPECT_EQ(Enabled(view, ID_PAGE_LAST), c.last);
    }

    Pages big(2, 50); // 25 pages
    COrvelView bigView(&big.doc);
    struct Move {
        int from, command;
        bool enabled;
        int to;
    } moves[] = {{11, ID_PAGE_BACK10, true, 1},      {10, ID_PAGE_BACK10, false, 1}, {15, ID_PAGE_FORWARD10, true, 25},
                 {16, ID_PAGE_FORWARD10, false, 25}, {7, ID_PAGE_LAST, true, 25},    {7, ID_PAGE_FIRST, true, 1},
                 {7, ID_PAGE_NEXT, true, 8},         {7, ID_PAGE_PREV, true, 6}};
    for (const Move& m : moves) {
        big.doc.m_nCurPage = m.from;
        EXPECT_EQ(Enabled(bigView, m.command), m.enabled) << m.from << " " << m.command;
        // The command runs even where it is shown disabled, which checks that the target is held
        // inside the document: 10 back from page 10 gives 1, and 10 forward from 16 gives 25, not
        // 26.
        bigView.OnCommand(m.command);
        EXPECT_EQ(big.doc.m_nCurPage, m.to) << m.from << " " << m.command;
    }
    // A page left beyond the end, after the document shrank, is not taken further.
    big.doc.m_nCurPage = 40;
    bigView.OnNextPage();
    EXPECT_EQ(big.doc.m_nCurPage, 25);
}

TEST(OrvelView, TurningAPageKeepsOnlyTheSheetAndLineSelection)
{
    Pages d(1, 3);
    COrvelView view(&d.doc);
    // Index 0 is a real selection in all these fields; an empty list or -1 means none.
    d.doc.m_apSelRect = d.doc.m_apSelFont = d.doc.m_apSelText = d.doc.m_apSelCharExtra = {0};
    d.doc.m_nSelRegion = d.doc.m_nSelRegionRect = 0;
    d.doc.m_nSelSheet = 0;
    d.doc.m_anSelLine = {0};
    view.OnNextPage();
    EXPECT_EQ(d.doc.m_nCurPage, 2);
    EXPECT_TRUE(d.doc.m_apSelRect.empty() && d.doc.m_apSelFont.empty() && d.doc.m_apSelText.empty() &&
                d.doc.m_apSelCharExtra.empty());
    EXPECT_EQ(d.doc.m_nSelRegion, -1);
    EXPECT_EQ(d.doc.m_nSelRegionRect, -1);
    // Sheet and line selections survive the page change, unlike those of regions and their parts.
    EXPECT_EQ(d.doc.m_nSelSheet, 0);
    EXPECT_EQ(d.doc.m_anSelLine, std::vector<int32_t>{0});
}

TEST(OrvelView, TemplateModeShowsOnePageAndPaintsBringThePageBack)
{
    Pages d(4, 12);
    COrvelView view(&d.doc);
    view.resize(300, 400);
    std::vector<std::pair<int, int>> pages;
    std::vector<bool> itemBar;
    QObject::connect(&view, &COrvelView::pageTextChanged, [&](int p, int n) { pages.emplace_back(p, n); });
    QObject::connect(&view, &COrvelView::itemBarWanted, [&](bool on) { itemBar.push_back(on); });
    d.doc.m_nCurPage = 9;
    // Grabbing paints the viewport at once, and that paint pulls page 9 back to the last page, 3,
    // and sends both signals.
    view.viewport()->grab();
    EXPECT_EQ(d.doc.m_nCurPage, 3);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back(), std::make_pair(3, 3));
    EXPECT_EQ(itemBar, std::vector<bool>{false});
    d.doc.m_bTemplateMode = TRUE;
    EXPECT_EQ(view.GetPageCount(), 1);
    view.viewport()->grab();
    // Template mode counts one page but leaves the current page number alone, so the pair reads 3
    // of 1.
    EXPECT_EQ(pages.back(), std::make_pair(3, 1));
    EXPECT_EQ(itemBar, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Enabled(view, ID_PAGE_PREV)); // page 3 is not 1: the template look ignores it
}

TEST(OrvelView, ZoomStaysInsideTheTable)
{
    Pages d(1, 1);
    COrvelView view(&d.doc);
    // The index runs from 0 to 5, so 5 leaves no step in and 0 none out.
    d.doc.m_nZoom = 5;
    EXPECT_FALSE(Enabled(view, ID_VIEW_ZOOM_IN));
    EXPECT_TRUE(Enabled(view, ID_VIEW_ZOOM_OUT));
    d.doc.m_nZoom = 0;
    EXPECT_TRUE(Enabled(view, ID_VIEW_ZOOM_IN));
    EXPECT_FALSE(Enabled(view, ID_VIEW_ZOOM_OUT));
    view.OnZoomIn();
    EXPECT_EQ(d.doc.m_nZoom, 1);
    // A stored index outside the table is taken as its nearest end.
    d.doc.m_nZoom = 9;
    EXPECT_FALSE(Enabled(view, ID_VIEW_ZOOM_IN));
    // 9 counts as 5 before the step, so zooming out gives 4 and not 8. In the same way -3 counts
    // as 0, and zooming in gives 1.
    view.OnZoomOut();
    EXPECT_EQ(d.doc.m_nZoom, 4);
    d.doc.m_nZoom = -3;
    view.OnZoomIn();
    EXPECT_EQ(d.doc.m_nZoom, 1);
}

TEST(OrvelView, PaperOnGreyAndScrollingWithTheZoom)
{
    Pages d(1, 1);
    COrvelView view(&d.doc);
    view.resize(400, 297);
    d.doc.m_nZoom = 0; // half size: the paper takes the left part of the client
    // Setting the zoom field tells the view nothing, so the update is called by hand before the
    // scroll ranges and pixels are read.
    view.OnUpdate(nullptr, 0);
    QImage shot = view.viewport()->grab().toImage();
    // One point on the paper, then one to its right and one below it, both on the grey surround.
    EXPECT_EQ(QColor(shot.pixel(20, 20)), QColor(Qt::white));
    EXPECT_EQ(QColor(shot.pixel(380, 20)), QColor(128, 128, 128));
    EXPECT_EQ(QColor(shot.pixel(20, 200)), QColor(128, 128, 128));
    // A maximum of 0 means that the paper fits the client in height.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    d.doc.m_nZoom = 3;
    view.OnUpdate(nullptr, 0);
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);
}

TEST(OrvelView, DisplayTogglesAndGridStepsSurviveARestartButTheLookDoesNot)
{
    Pages d(1, 1);
    {
        COrvelView view(&d.doc);
        for (int id :
             {ID_VIEW_GRID, ID_VIEW_SHEET_NUMBERS, ID_VIEW_REGION_NUMBERS, ID_VIEW_LINE_NUMBERS, ID_VIEW_PAPER_IMAGE}) {
            // Needs a profile in which these settings are off, which is why the test writes zeros
            // at its end.
            EXPECT_FALSE(Checked(view, id));
            EXPECT_TRUE(view.OnCommand(id));
            EXPECT_TRUE(Checked(view, id));
        }
        view.OnCommand(ID_GRID_5MM);
        EXPECT_TRUE(Checked(view, ID_GRID_5MM));
        EXPECT_FALSE(Checked(view, ID_GRID_NONE));
        view.OnPreviewMode();
        EXPECT_TRUE(Checked(view, ID_VIEW_PREVIEW_MODE));
        // An id the view does not know is reported as not handled, and its state query comes back
        // empty rather than disabled.
        EXPECT_FALSE(view.OnCommand(57600));
        EXPECT_FALSE(view.OnUpdateCommand(57600).has_value());
    }
    // The default of -1 is no stored setting, so a missing key would show.
    EXPECT_EQ(AppProfile().GetProfileInt("KX", "GRIDNUM", -1), 5);
    EXPECT_EQ(AppProfile().GetProfileInt("KX", "LNUM", -1), 1);
    // A second view reads the settings back from the profile, as a new start would. Edit mode is
    // checked again although the first view was left in preview.
    COrvelView again(&d.doc);
    EXPECT_EQ(again.m_nGridStep, 5);
    EXPECT_TRUE(again.m_bShowGrid && again.m_bShowSheetNumbers && again.m_bShowRegionNumbers &&
                again.m_bShowLineNumbers && again.m_bShowPaperImage);
    EXPECT_TRUE(Checked(again, ID_VIEW_EDIT_MODE));
    for (const char* key : {"GRIDNUM", "DISPGRID", "RNUM", "LNUM", "KNUM", "DISPSPIC"})
        AppProfile().WriteProfileInt("KX", key, 0);
}

TEST(OrvelView, StatusPaneTexts)
{
    Pages d(1, 1);
    d.doc.m_strTemplateName = J("はがき");
    SnappedView view(&d.doc);
    view.resize(300, 400);
    std::vector<std::pair<int, QString>> shown;
    QObject::connect(&view, &COrvelView::statusTextChanged,
                     [&](int pane, const QString& text) { shown.emplace_back(pane, text); });
    // Before the mouse has a position and without a selection, these two panes show their
    // descriptions.
    EXPECT_EQ(view.PaneText(ID_INDICATOR_CURSOR), QString::fromUtf8("カーソルの現在座標"));
    EXPECT_EQ(view.PaneText(ID_INDICATOR_SELECTION), QString::fromUtf8("選択されている領域"));
    EXPECT_EQ(view.PaneText(ID_INDICATOR_TEMPLATE), QString::fromUtf8("はがき"));
    // A point inside the client switches the pane to coordinates. The numbers come from the
    // snapped point in tenths of a millimetre, with y turned: (1234, -567) reads 123.4 and 56.7.
    view.m_ptLastMouse = QPoint(10, 10);
    EXPECT_EQ(view.PaneText(ID_INDICATOR_CURSOR), QString::fromUtf8("X = 123.4mm, Y = 56.7mm"));
    // The paper's top edge is y = 0: its turned sign shows no minus.
    view.snapped = {0, 0};
    EXPECT_EQ(view.PaneText(ID_INDICATOR_CURSOR), QString::fromUtf8("X = 0.0mm, Y = 0.0mm"));
    // A y of 1 lies above the paper's top edge, so here the turned sign does show a minus.
    view.snapped = {-5, 1};
    EXPECT_EQ(view.PaneText(ID_INDICATOR_CURSOR), QString::fromUtf8("X = -0.5mm, Y = -0.1mm"));
    d.DataRegion({100, -200, 600, -500});
    d.doc.m_nSelRegionRect = 0;
    // Top left (100, -200) gives 10.0 and 20.0, the height is (500 - 200) / 10 = 30.0 and the
    // width (600 - 100) / 10 = 50.0.
    EXPECT_EQ(view.PaneText(ID_INDICATOR_SELECTION),
              QString::fromUtf8("X = 10.0mm, Y = 20.0mm, 縦 = 30.0mm, 横 = 50.0mm"));
    d.DataRegion({0, 0, 500, -300});
    d.doc.m_nSelRegionRect = 1;
    EXPECT_EQ(view.PaneText(ID_INDICATOR_SELECTION),
              QString::fromUtf8("X = 0.0mm, Y = 0.0mm, 縦 = 30.0mm, 横 = 50.0mm"));
    view.UpdateStatusPanes();
    // A position outside the client counts as no cursor, so the pane falls back to its
    // description.
    view.m_ptLastMouse = QPoint(-1, -1);
    view.UpdateStatusPanes();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), std::make_pair(int(ID_INDICATOR_CURSOR), QString::fromUtf8("カーソルの現在座標")));
}
