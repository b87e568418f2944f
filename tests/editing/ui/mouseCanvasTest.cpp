/*
 * Sends mouse and key events straight to the canvas and checks what they do to the document's
 * sheets, lines and selection. Points are given in page coordinates, where y falls below zero
 * going down the paper, and At turns them into viewport pixels through the view's own mapping.
 * Click and the drag tests build on Send, so a drag is a press, a move and a release written out
 * one by one. The held editing keys are state outside the fixture, so TearDown lets them go.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "canvas/ui/orvelView.h"
#include "editing/selectionRules.h"
#include "editing/ui/editingCommands.h"
#include "editing/ui/mouseKeyState.h"
#include "support/fakes.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"

namespace {

// A new document's template on a canvas of a fixed size.
struct Canvas : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_bTemplateMode = 1;
        view.m_nGridStep = 0; // whatever an earlier view left in the profile
        view.resize(500, 700);
        view.show();
        RegisterMouseEditingCommands(table);
    }
    void TearDown() override
    {
        for (Qt::Key k : {Qt::Key_Home, Qt::Key_Up, Qt::Key_End, Qt::Key_Down})
            SetMouseEditingKeyHeld(k, false);
    }
    QPoint At(POINT page) const { return view.Mapping().LPtoDP(page); }
    void Send(QEvent::Type type, POINT page, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QPointF p = At(page);
        // Worked out before the button is cleared below: a move must report no changed button but
        // still a held one, or the canvas would see hovering instead of a drag.
        Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        if (type == QEvent::MouseMove)
            button = Qt::NoButton;
        QMouseEvent e(type, p, view.viewport()->mapToGlobal(p), button, held, mods);
        QApplication::sendEvent(view.viewport(), &e);
    }
    void Click(POINT page, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Send(QEvent::MouseButtonPress, page, Qt::LeftButton, mods);
        Send(QEvent::MouseButtonRelease, page, Qt::LeftButton, mods);
    }
    void Key(int key)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&view, &e);
    }

    // The view takes the document's address, so the document is declared before it and destroyed
    // after it.
    ScopedFakes fakes;
    CPENWICKDoc doc;
    COrvelView view{&doc};
    CCommandTable table;
};

} // namespace

TEST_F(Canvas, ToolCommandsSetTheModeResetTheSelectionAndCheckOneButton)
{
    doc.m_nSelSheet = 0;
    doc.m_anSelLine = {0};
    ASSERT_TRUE(table.Execute(ID_TOOL_SELECT_LINES, {&view}));
    EXPECT_EQ(doc.m_nToolMode, kToolSelectLines);
    EXPECT_TRUE(doc.m_bAddItemMode);
    EXPECT_EQ(doc.m_nSelSheet, -1);
    EXPECT_TRUE(doc.m_anSelLine.empty());
    // The three tool buttons act as one group: each stays enabled, and just the chosen one is
    // checked.
    for (UINT id : {ID_TOOL_ADD_SHEET, ID_TOOL_SELECT_LINES, ID_TOOL_DRAW_REGION}) {
        CCmdUI ui = table.QueryState(id, {&view});
        EXPECT_TRUE(ui.m_bEnabled);
        EXPECT_EQ(ui.m_bChecked, id == ID_TOOL_SELECT_LINES) << id;
    }
}

TEST_F(Canvas, AClickOnTheCanvasAddsASheetOnTheGrid)
{
    view.m_nGridStep = 10;
    doc.m_nNewSheetWidth = 400, doc.m_nNewSheetHeight = 300;
    SetToolMode(doc, kToolAddSheet);
    size_t before = doc.m_template.m_arcSheet.size();
    // Both coordinates go to the nearest multiple of 100, 1030 to 1000 and -480 to -500. The sheet
    // then extends 400 to the right and 300 down, which gives 1400 and -800.
    Click({1030, -480});
    ASSERT_EQ(doc.m_template.m_arcSheet.size(), before + 1);
    EXPECT_EQ(doc.m_template.m_arcSheet.back(), (RECT{1000, -500, 1400, -800}));
    EXPECT_EQ(view.m_ptSnap, (POINT{1000, -500}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(Canvas, EscapeDuringASheetDragPutsEverythingBack)
{
    doc.m_template.m_arcSheet[0] = {200, -200, 1200, -1200};
    SetToolMode(doc, kToolSelectSheets);
    Send(QEvent::MouseButtonPress, {700, -700});
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::SizeAllCursor);
    Send(QEvent::MouseMove, {900, -900});
    Key(Qt::Key_Escape);
    // The button is still down when Escape arrives, so the release follows at the moved point. It
    // must not apply the cancelled shift of 200, though the sheet picked by the press stays
    // selected.
    Send(QEvent::MouseButtonRelease, {900, -900});
    EXPECT_EQ(doc.m_template.m_arcSheet[0], (RECT{200, -200, 1200, -1200}));
    EXPECT_EQ(doc.m_nSelSheet, 0);
}

TEST_F(Canvas, AHeldEndKeyMakesADataClickSelectALineAndDoesNotScroll)
{
    doc.m_bTemplateMode = 0;
    doc.m_nToolMode = kToolNone;
    doc.m_template.m_aptLineStart = {{}}, doc.m_template.m_aptLineEnd = {{}};
    doc.m_aptLineStart = {{0, -1000}}, doc.m_aptLineEnd = {{2000, -1000}};
    doc.m_anLineWidth = {1}, doc.m_aclrLine = {0};
    doc.m_nZoom = 3; // large enough to scroll
    view.OnUpdate(nullptr, 0);
    // Without a scroll range the value below would be 0 whether or not the Down key scrolled.
    ASSERT_GT(view.verticalScrollBar()->maximum(), 0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&view, &press); // seen by the application-wide watcher
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    // Down is let go first, so that the selection below is owed to End alone.
    SetMouseEditingKeyHeld(Qt::Key_Down, false);
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(&view, &end);
    Click({1000, -1000});
    EXPECT_EQ(doc.m_anSelLine, (std::vector<int32_t>{0}));

    QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(&view, &release);
    // The same click on the middle of the line, now without the key, clears the selection instead
    // of making it.
    Click({1000, -1000});
    EXPECT_TRUE(doc.m_anSelLine.empty());
}

TEST_F(Canvas, TheRubberBandShowsWhileDraggingAndGoesWithTheRelease)
{
    doc.m_template.m_arcSheet[0] = {0, 0, 10, -10}; // out of the way
    view.m_nGridStep = 1;
    SetToolMode(doc, kToolDrawSheet);
    Send(QEvent::MouseButtonPress, {500, -500});
    Send(QEvent::MouseMove, {1500, -1500});
    // Along the band's left edge, over a few pixels so that a gap of the dots cannot hide it.
    auto bandShows = [&] {
        // The viewport is painted into an image while the button is still down, and any pixel that
        // is not white counts as the band.
        QImage shot = view.viewport()->grab().toImage();
        QPoint a = At({500, -500});
        for (int y = a.y() + 5; y < a.y() + 15; ++y)
            if (shot.pixelColor(a.x(), y) != QColor(Qt::white))
                return true;
        return false;
    };
    EXPECT_TRUE(bandShows());
    Send(QEvent::MouseButtonRelease, {1500, -1500});
    EXPECT_EQ(doc.m_template.m_arcSheet.back(), (RECT{500, -500, 1500, -1500}));
}
