// The layout dialogs and commands as the user meets them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "app/mainFrame.h"
#include "app/penwickApp.h"
#include "canvas/ui/orvelView.h"
#include "editing/ui/intEdit.h"
#include "editing/ui/layoutDialogs.h"
#include "editing/ui/mouseCanvasEditor.h"
#include "editing/ui/uiText.h"
#include "support/fakes.h"
#include "uiTestSupport.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"

namespace {

struct LayoutUi : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_bTemplateMode = 1;
        doc.m_bFitNewRegion = 0;
        // Saved so that TearDown can undo the chooser stubs, which are global and would otherwise
        // last beyond the test.
        saved = editui::Choosers();
    }
    void TearDown() override { editui::Choosers() = saved; }
    ScopedFakes fakes;
    CPENWICKDoc doc;
    editui::CChoosers saved;
};

} // namespace

TEST_F(LayoutUi, TableDialogRefusesValuesOutOfRangeAndStaysOpen)
{
    struct Case {
        // Pointers to the accessor methods let one loop run the same steps on different fields.
        CIntEdit* (CKeisennHyouDialog::*field)() const;
        const char* text;
        const char* message;
    };
    CKeisennHyouDialog dlg;
    // Every case is one step outside its range. The field is set to 1 at the end of the round, a
    // value valid for all three, so the next message can come only from the next field.
    for (Case c : {Case{&CKeisennHyouDialog::RowsEdit, "101", "1 から 100 までの整数を入力してください。"},
                   Case{&CKeisennHyouDialog::ColsEdit, "0", "1 から 100 までの整数を入力してください。"},
                   Case{&CKeisennHyouDialog::WidthEdit, "51", "0 から 50 までの整数を入力してください。"}}) {
        fakes.messages.shown.clear();
        Retype((dlg.*c.field)()->Edit(), QString::fromUtf8(c.text));
        dlg.accept();
        // The dialog is not run modally here. Its result starts as Rejected, and a refused accept
        // must leave it so.
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J(c.message)}) << c.text;
        (dlg.*c.field)()->SetValue(1);
    }
    fakes.messages.shown.clear();
    // The gap fields have their own upper limit of 300 and are counted from 0, so this is the
    // fourth.
    Retype(dlg.GapEdit(3)->Edit(), "301");
    dlg.accept();
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("0 から 300 までの整数を入力してください。")});
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(LayoutUi, TableDialogStartsFromTheNewLineDefaultsAndAddsTheTable)
{
    doc.m_clrNewLine = 0x0000FF;
    doc.m_nNewLineWidth = 5;
    editui::Choosers().chooseColor = [](QWidget*, COLORREF) -> std::optional<COLORREF> { return 0x00FF00; };
    int lines = doc.m_template.GetLineCount();
    // The callback takes the place of the modal loop: it gets the prepared dialog and returns its
    // result. The corners are passed bottom-right first to show that the drag direction does not
    // matter.
    bool ran = RunLineTableDialog(doc, {300, -300}, {100, -100}, nullptr, nullptr, [](CKeisennHyouDialog& dlg) {
        EXPECT_EQ(dlg.m_clrLine, 0x0000FFu);
        EXPECT_EQ(dlg.WidthEdit()->Text(), "5");
        // The side boxes are numbered: 0 is the top, 1 the bottom.
        dlg.SideCheck(1)->setChecked(false); // no bottom line
        Retype(dlg.RowsEdit()->Edit(), "2");
        dlg.OnChangeColor();
        dlg.accept();
        return dlg.result();
    });
    ASSERT_TRUE(ran);
    const CLabelSheetTemplate& t = doc.m_template;
    // Three sides remain, and two rows need one dividing line; the single column adds none. The
    // lines are appended in the order given here, which the indexes below depend on.
    ASSERT_EQ(t.GetLineCount(), lines + 4); // top, left, right, one inner row line
    EXPECT_EQ(t.m_aptLineStart[lines + 1], (POINT{100, -100}));
    EXPECT_EQ(t.m_aptLineEnd[lines + 1], (POINT{100, -300}));
    // The divider lies halfway between the top and bottom: (-100 - 300) / 2 = -200.
    EXPECT_EQ(t.m_aptLineStart[lines + 3], (POINT{100, -200}));
    EXPECT_EQ(t.m_aclrLine.back(), 0x00FF00u);
    EXPECT_EQ(t.m_anLineWidth.back(), 5);
    // Colour and width chosen in the dialog apply to this table and must not flow back into the
    // document's settings for new lines.
    EXPECT_EQ(doc.m_clrNewLine, 0x0000FFu); // the defaults stay

    // A rejected dialog makes the function return false and adds no line.
    EXPECT_FALSE(RunLineTableDialog(doc, {0, 0}, {10, -10}, nullptr, nullptr,
                                    [](CKeisennHyouDialog&) { return int(QDialog::Rejected); }));
    EXPECT_EQ(t.GetLineCount(), lines + 4);
}

TEST_F(LayoutUi, TablePreviewDrawsOnlyTheCheckedSides)
{
    CKeisennHyouDialog dlg;
    dlg.SideCheck(0)->setChecked(false);
    // grab renders the widget without it being shown. The sides lie 10 pixels in, so the bottom is
    // probed at height - 11, the mirrored pixel row.
    QImage img = dlg.Preview()->grab().toImage();
    int midX = img.width() / 2;
    EXPECT_NE(img.pixelColor(midX, 10), QColor(Qt::black));                // top unchecked
    EXPECT_EQ(img.pixelColor(midX, img.height() - 11), QColor(Qt::black)); // bottom
    EXPECT_EQ(img.pixelColor(10, img.height() / 2), QColor(Qt::black));    // left
}

TEST_F(LayoutUi, SplitDialogChecksItsRangesAndSplits)
{
    doc.m_template.m_arcSheet[0] = {0, 0, 1000, -1000};
    doc.m_nSelSheet = 0;
    bool ran = RunDivideDialog(doc, true, nullptr, nullptr, [&](CDivideRectDialog& dlg) {
        Retype(dlg.RowsEdit()->Edit(), "31");
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        // Checked before the next refusal, because that one adds a second message to the list.
        EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("1 から 30 までの整数を入力してください。")});
        Retype(dlg.RowsEdit()->Edit(), "2");
        // The gap's limit is 500. The valid row count is entered first, so this refusal comes from
        // the gap.
        Retype(dlg.GapXEdit()->Edit(), "501");
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        Retype(dlg.GapXEdit()->Edit(), "0");
        Retype(dlg.ColsEdit()->Edit(), "2");
        dlg.accept();
        return dlg.result();
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(doc.m_template.GetSheetCount(), 4);
    // With no gap, 1000 / 2 gives cells of 500. Index 3 is the second row's second cell, which
    // starts at (500, -500).
    EXPECT_EQ(doc.m_template.m_arcSheet[3], (RECT{500, -500, 1000, -1000}));
}

TEST_F(LayoutUi, SheetOrderDialogTakesClicksUntilEverySheetIsOrdered)
{
    CLabelSheetTemplate& t = doc.m_template;
    t.m_arcSheet[0] = {0, 0, 1050, -1485}; // the top-left quarter of A4
    t.AppendSheet({1050, 0, 2100, -1485}, 0);
    CSheetOrderDialog dlg(t.m_arcSheet, t.m_rcPaper);
    EXPECT_EQ(dlg.RemainingLabel()->text(), QString::fromUtf8("残りシート数：2"));
    RECT f = dlg.PreviewFrame();
    // The sheets fill the upper left and upper right quarters of the paper, so their centres are
    // at a quarter and three quarters of the width, and a quarter of the height.
    QPoint inRight(f.right * 3 / 4, f.bottom / 4), inLeft(f.right / 4, f.bottom / 4);
    dlg.OnLButtonDown(inRight);
    // A second click on a sheet that already has its number is ignored, so one sheet remains, not
    // none.
    dlg.OnLButtonDown(inRight);
    EXPECT_EQ(dlg.RemainingLabel()->text(), QString::fromUtf8("残りシート数：1"));
    // Accept is refused with a message while a sheet is still without a number.
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    dlg.ResetButton()->click();
    EXPECT_TRUE(dlg.Order().empty());
    dlg.OnLButtonDown(inRight);
    dlg.OnLButtonDown(inLeft);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The order lists sheet indexes in the sequence they were clicked: the right sheet, index 1,
    // came first.
    EXPECT_EQ(dlg.Order(), (std::vector<int>{1, 0}));
    // The first clicked sheet is numbered 1 in white on blue at its top-left corner.
    QImage img = dlg.Preview()->grab().toImage();
    RECT m = MapToPreview(t.m_arcSheet[1], f, t.m_rcPaper);
    // One pixel inside the corner is still the label's blue ground, clear of the white digit.
    EXPECT_EQ(img.pixelColor(m.left + 1, m.top + 1), QColor(0, 0, 255));
}

TEST_F(LayoutUi, SheetOrderPreviewShowsTheWholePaperAndTheFramesAlongItsEdges)
{
    const QColor gray(128, 128, 128), green(0, 255, 0), white(Qt::white);
    struct Case {
        RECT paper, sheet;
    };
    // Each sheet reaches the paper's right and bottom edges.
    for (Case c :
         {Case{{0, 0, 2100, -2970}, {1050, -1485, 2100, -2970}}, Case{{0, 0, 2970, -4200}, {0, -2100, 2970, -4200}}}) {
        CSheetOrderDialog dlg({c.sheet}, c.paper);
        QImage img = dlg.Preview()->grab().toImage();
        RECT f = dlg.PreviewFrame();
        RECT paper = MapToPreview(c.paper, f, c.paper), m = MapToPreview(c.sheet, f, c.paper);
        // The paper must end strictly inside the preview; otherwise a sheet frame along the right
        // or bottom edge would be cut off.
        ASSERT_TRUE(paper.left > 0 && paper.top > 0 && paper.right < img.width() && paper.bottom < img.height())
            << c.paper.right;
        const int midX = (m.left + m.right) / 2, midY = (m.top + m.bottom) / 2;
        // A RECT's right and bottom are exclusive, so the frame's last pixel is at right - 1, and
        // the pixel at paper.right is already the gray surround.
        EXPECT_EQ(img.pixelColor(m.right - 1, midY), green) << c.paper.right;
        EXPECT_EQ(img.pixelColor(midX, m.bottom - 1), green);
        EXPECT_EQ(img.pixelColor(m.left, midY), green);
        EXPECT_EQ(img.pixelColor(paper.right, midY), gray); // the paper ends inside the preview
        EXPECT_EQ(img.pixelColor(midX, paper.bottom), gray);
        EXPECT_EQ(img.pixelColor(paper.left - 1, paper.top - 1), gray);
        // Both sheets start lower down than the paper's top edge, so this spot shows bare paper
        // without a frame.
        EXPECT_EQ(img.pixelColor(paper.right - 2, paper.top), white);
    }
}

TEST(LayoutCommands, RunFromTheFrameOnTheCanvasWithTheirEnabling)
{
    ScopedFakes fakes;
    CPENWICKApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    CMainFrame* frame = app.MainFrame();
    frame->OnCmdMsg(ID_TEMPLATE_MODE);
    CPENWICKDoc& doc = *app.Doc();
    CLabelSheetTemplate& t = doc.m_template;
    t.m_arcSheet[0] = {0, 0, 100, -100};
    t.AppendSheet({500, -500, 700, -700}, 0);
    // The state is queried anew through the frame's route, as a menu would do, so it follows the
    // changes made between the calls.
    auto state = [&](UINT id) { return CCommandTable::Get().QueryState(id, frame->Route()).m_bEnabled; };

    doc.m_nToolMode = 1;
    // Two sheets are selected together. That enables the sheet alignment commands but not their
    // region counterparts.
    doc.m_apSelRect = {1, 0};
    EXPECT_TRUE(state(ID_SHEET_ALIGN_LEFT));
    EXPECT_FALSE(state(ID_REGION_ALIGN_LEFT));
    EXPECT_FALSE(state(ID_REGION_SPACE_H));
    EXPECT_TRUE(state(ID_SHEET_ORDER));
    // Cleared so that the modified flag checked below can come only from the alignment.
    doc.SetModifiedFlag(false);
    EXPECT_TRUE(frame->OnCmdMsg(ID_SHEET_ALIGN_LEFT + 2)); // right
    // Sheet 0 is the reference with its right edge at 100. Sheet 1 keeps its width of 200 and its
    // height, so its left edge moves from 500 to 100 - 200 = -100.
    EXPECT_EQ(t.m_arcSheet[1], (RECT{-100, -500, 100, -700}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(state(ID_SHEET_ALIGN_LEFT)); // the multi-selection is gone

    doc.m_nSelSheet = 1;
    EXPECT_TRUE(state(ID_DELETE_ITEM));
    EXPECT_TRUE(frame->OnCmdMsg(ID_DELETE_ITEM));
    EXPECT_EQ(t.GetSheetCount(), 1);
    // Deleting the sheet also clears the selection, so the commands that need a selected sheet go
    // off again.
    EXPECT_FALSE(state(ID_DELETE_ITEM));
    EXPECT_FALSE(state(ID_SHEET_COPY_SETTINGS));
}

TEST(LayoutCommands, TheCanvasContextMenuRunsThroughTheMainFrame)
{
    ScopedFakes fakes;
    CPENWICKApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    CMainFrame* frame = app.MainFrame();
    frame->OnCmdMsg(ID_TEMPLATE_MODE);
    CPENWICKDoc& doc = *app.Doc();
    doc.m_template.AppendSheet({500, -500, 700, -700}, 0);
    doc.m_nSelSheet = 1;
    auto* view = qobject_cast<COrvelView*>(frame->ActiveView());
    ASSERT_NE(view, nullptr);
    QWidget* parent = nullptr;
    QStringList shown;
    // Queued before the event is sent, because the menu runs its own loop and sendEvent returns
    // after it has closed. The results are copied to locals, as the menu may be gone by then.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        parent = menu->parentWidget();
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                shown << a->text() + (a->isEnabled() ? "" : " (off)");
        // The first entry is the delete command. The menu is then closed explicitly so that its
        // loop ends.
        menu->actions().front()->trigger();
        menu->close();
    });
    const QPoint at(20, 20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &event);
    // The menu belongs to the frame, takes its states from the frame's route and runs there.
    EXPECT_EQ(parent, frame);
    // A disabled entry would carry the suffix added above, so the plain texts also prove that both
    // are enabled.
    EXPECT_EQ(shown, QStringList({QString::fromUtf8("削除(&D)"), QString::fromUtf8("文字列の読み込み(&T)")}));
    // Started with two sheets; the triggered delete removed the selected one.
    EXPECT_EQ(doc.m_template.GetSheetCount(), 1);
}

TEST(LayoutCommands, TheTableToolDragOpensTheTableDialog)
{
    ScopedFakes fakes;
    CPENWICKApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.MainFrame()->OnCmdMsg(ID_TEMPLATE_MODE);
    CPENWICKDoc& doc = *app.Doc();
    auto* view = qobject_cast<COrvelView*>(app.MainFrame()->ActiveView());
    ASSERT_NE(view, nullptr);
    int lines = doc.m_template.GetLineCount();
    bool shown = false;
    // The timer fires inside the dialog's modal loop and accepts it unchanged. Without it the call
    // below would wait for a user.
    QTimer::singleShot(0, [&] {
        if (auto* dlg = qobject_cast<CKeisennHyouDialog*>(QApplication::activeModalWidget())) {
            shown = true;
            dlg->accept();
        }
    });
    // The editor is handed the finished drag rectangle, so no mouse events are needed.
    CMouseCanvasEditor(*view).OnLineTable({100, -100, 200, -200});
    EXPECT_TRUE(shown);
    // The untouched dialog describes one cell, which adds its four sides and no inner line.
    EXPECT_EQ(doc.m_template.GetLineCount(), lines + 4);
}
