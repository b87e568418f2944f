// The item dialogs driven as a user would, and their commands on the canvas.
#include <gtest/gtest.h>

#include <functional>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "canvas/ui/orvelView.h"
#include "editing/ui/dialogImagePreview.h"
#include "editing/ui/editingCommands.h"
#include "editing/ui/intEdit.h"
#include "editing/ui/positionSizeDialogs.h"
#include "editing/ui/regionBackDialogs.h"
#include "editing/ui/sheetBackDialog.h"
#include "editing/ui/uiText.h"
#include "platform/paths.h"
#include "support/fakes.h"
#include "uiTestSupport.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"

namespace {

// Records who sent an update and with which hint, so a test can prove that a command notified the
// document's views once, or not at all.
struct SpyView : CDocView {
    ViewKind GetViewKind() const override { return ViewKind::templatePanel; }
    void OnUpdate(CDocView* sender, int hint) override { calls.push_back({sender, hint}); }
    std::vector<std::pair<CDocView*, int>> calls;
};

// The press is sent to the dialog itself, with the position mapped from the target's coordinates
// into the dialog's. The dialog has to work out which child was hit.
void Click(QWidget* target, QWidget* dialog, QPoint posInTarget, Qt::MouseButton button)
{
    QPoint pos = target->mapTo(dialog, posInTarget);
    QMouseEvent press(QEvent::MouseButtonPress, pos, dialog->mapToGlobal(pos), button, button, Qt::NoModifier);
    QApplication::sendEvent(dialog, &press);
}

// Runs f on the dialog of type D that the command opens; f returns whether the dialog ends with OK.
template <class D> void Answer(std::function<bool(D&)> f)
{
    // Must be called before the command runs. The command blocks in the dialog's own event loop,
    // and that loop fires this timer. f is captured by value because Answer has returned by then.
    QTimer::singleShot(0, [f] {
        auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves just this lambda, so the test body goes on after the command
        // returns.
        ASSERT_NE(dlg, nullptr);
        if (f(*dlg))
            dlg->accept();
        // If accept was refused, or f returned false, the dialog is still open. Rejecting it ends
        // the modal loop, without which the test would hang.
        if (dlg->isVisible())
            dlg->reject();
    });
}

// A document in template mode with two regions, three sheets and three lines, shown on a canvas.
struct ItemDialogUi : testing::Test {
    void SetUp() override
    {
        // The choosers are global hooks that tests replace with stubs; TearDown puts this copy
        // back so that no stub reaches the next test.
        saved = editui::Choosers();
        CLabelSheetTemplate& t = doc.m_template;
        // Heights run downwards as negative numbers, so the bottom of the paper is -2970. Dialogs
        // show such values without the sign.
        t.m_rcPaper = {0, 0, 2100, -2970};
        // The region settings are kept in parallel arrays sharing one index. Resizing them
        // together before the rectangles are assigned keeps them at the same length.
        t.ForEachRegionArray([](auto& a) { a.resize(2); });
        t.m_arcRegion = {{100, -100, 300, -200}, {400, -100, 600, -300}};
        // Emptying the sheet arrays first makes the three appended sheets get indexes 0, 1 and 2.
        t.ForEachSheetArray([](auto& a) { a.clear(); });
        // Gives sheets 400 wide with gaps of 100: they start at x = 0, 500 and 1000.
        for (int i = 0; i < 3; ++i)
            t.AppendSheet({i * 500, 0, i * 500 + 400, -400}, 0);
        t.m_aptLineStart = {{0, -10}, {0, -20}, {0, -30}};
        t.m_aptLineEnd = {{100, -10}, {100, -20}, {100, -30}};
        t.m_anLineWidth = {1, 1, 1};
        t.m_aclrLine = {0, 0, 0};
        doc.m_bTemplateMode = 1;
        doc.AddView(&spy);
        view = std::make_unique<COrvelView>(&doc);
        view->resize(400, 400);
        RegisterItemDialogCommands(CCommandTable::Get());
    }
    void TearDown() override
    {
        // The view goes first because it was built on the document. The spy has to be unregistered
        // here, since it is destroyed before the document, which would otherwise keep a pointer to
        // a dead view.
        view.reset();
        doc.RemoveView(&spy);
        editui::Choosers() = saved;
    }
    // The route holds just the canvas view, so commands find their document through it without a
    // main frame.
    bool Run(UINT id) { return CCommandTable::Get().Execute(id, {view.get()}); }
    CCmdUI State(UINT id) { return CCommandTable::Get().QueryState(id, {view.get()}); }

    ScopedFakes fakes;
    CPENWICKDoc doc;
    SpyView spy;
    std::unique_ptr<COrvelView> view;
    editui::CChoosers saved;
};

// One flat colour is enough here, because these tests ask whether the image is shown, not which
// part of it.
std::string WriteImage(const char* name, int w, int h, QRgb colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    EnsureDir(WorkDir());
    auto path = WorkDir() / name;
    EXPECT_TRUE(img.save(QString::fromStdString(path.string()), "PNG"));
    return path.string();
}

} // namespace

// ---------------------------------------------------------------- 背景

TEST_F(ItemDialogUi, BackgroundPreviewPicksTheKeyColourWithEitherButton)
{
    CBGColorDialog dlg;
    dlg.m_values.m_clrBack = RGB(0, 0, 255);
    dlg.ShowValues();
    dlg.show();
    // White is the key colour the dialog starts with.
    EXPECT_EQ(dlg.m_pKeyRGB->text(), "R:255 G:255 B:255");
    EXPECT_EQ(dlg.m_pPreview->cursor().hotSpot(), QPoint(2, 29));

    // No image is set, so the pixel at this point shows the blue background, and blue becomes the
    // key. The label pads numbers to three places.
    Click(dlg.m_pPreview, &dlg, {50, 50}, Qt::LeftButton);
    EXPECT_EQ(dlg.m_values.m_clrImageKey, RGB(0, 0, 255)) << "the pixel under the pointer";
    EXPECT_EQ(dlg.m_pKeyRGB->text(), "R:  0 G:  0 B:255");

    QMouseEvent outside(QEvent::MouseButtonPress, QPointF(1, 1), dlg.mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &outside);
    EXPECT_EQ(dlg.m_values.m_clrImageKey, RGB(0, 0, 255)) << "a click outside the preview changes nothing";

    // The right button does not read the pixel: the same blue spot now gives white, the starting
    // value.
    Click(dlg.m_pPreview, &dlg, {50, 50}, Qt::RightButton);
    EXPECT_EQ(dlg.m_values.m_clrImageKey, 0xFFFFFFu);
    EXPECT_EQ(dlg.m_pKeyRGB->text(), "R:255 G:255 B:255");
}

TEST_F(ItemDialogUi, BackgroundPreviewFollowsTheControls)
{
    std::string red = WriteImage("red100x50.png", 100, 50, qRgb(255, 0, 0));
    CBGColorDialog dlg;
    dlg.m_values.m_clrBack = RGB(0, 255, 0);
    dlg.m_values.m_strImage = J(red.c_str());
    dlg.ShowValues();
    QImage shown = dlg.m_pPreview->Render();
    // The image is centred and smaller than the preview, so the middle pixel belongs to it and the
    // one at (2, 2) to the background.
    const QPoint middle(shown.width() / 2, shown.height() / 2);
    EXPECT_EQ(shown.pixelColor(middle), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(0, 255, 0));

    // Moving the slider has to reach three places at once: the number beside it, the stored value
    // and the picture.
    dlg.m_pTransparency->setValue(100);
    EXPECT_EQ(dlg.m_pTransparencyText->text(), "100");
    EXPECT_EQ(dlg.m_values.m_nTransparency, 100);
    EXPECT_EQ(dlg.m_pPreview->Render().pixelColor(middle), QColor(0, 255, 0)) << "a fully transparent image";

    dlg.m_pNoBack->click();
    // No background wins over the green that is still stored as the colour.
    EXPECT_EQ(dlg.m_pPreview->Render().pixelColor(2, 2), QColor(Qt::white));
}

TEST_F(ItemDialogUi, BackgroundCommandStoresOnOkAndAsksAboutTheImage)
{
    // Both commands need a selected region; -1 stands for none and the index counts from 0, so 1
    // below means the second region.
    EXPECT_FALSE(State(ID_REGION_BACKGROUND).m_bEnabled);
    EXPECT_FALSE(State(ID_REGION_BORDER).m_bEnabled);
    doc.m_nSelRegion = 1;
    EXPECT_TRUE(State(ID_REGION_BACKGROUND).m_bEnabled);

    // A cancelled dialog must leave no trace: no modified flag, no update to the views and no undo
    // step.
    Answer<CBGColorDialog>([](CBGColorDialog&) { return false; });
    Run(ID_REGION_BACKGROUND);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(spy.calls.empty());
    EXPECT_EQ(doc.m_bCanUndo, 0);

    // The stub answers in place of the file dialog, which would otherwise wait for a user.
    editui::Choosers().chooseImage = [](QWidget*, const std::string&) { return std::optional<std::string>("a.png"); };
    Answer<CBGColorDialog>([](CBGColorDialog& dlg) {
        dlg.m_pNoBack->click();
        dlg.m_pOpen->click();
        EXPECT_EQ(dlg.m_pImage->text(), "a.png");
        return true;
    });
    // After OK the command asks whether to fit the region to the image. IDNO is queued as the
    // answer, so the rectangle checked below must be unchanged.
    fakes.messages.answers = {IDNO};
    Run(ID_REGION_BACKGROUND);
    EXPECT_EQ(doc.m_template.m_abRegionNoBack[1], 1);
    EXPECT_EQ(doc.m_template.m_astrRegionImage[1], "a.png");
    EXPECT_EQ(fakes.messages.shown.size(), 1u) << "the fitting question";
    EXPECT_EQ(doc.m_template.m_arcRegion[1], (RECT{400, -100, 600, -300}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_bCanUndo, 1);
    // The second run notifies once, naming the canvas view as the sender; the cancelled run added
    // nothing to the list.
    EXPECT_EQ(spy.calls, (std::vector<std::pair<CDocView*, int>>{{view.get(), 0}}));
}

TEST_F(ItemDialogUi, BackgroundDialogRefusesAPathCp932CannotHold)
{
    CBGColorDialog dlg;
    // The text is set directly, since the path can also be typed instead of chosen. Accept then
    // has to show a message and stay without the Accepted result.
    dlg.m_pImage->setText(QString::fromUtf8("\xF0\x9F\x98\x80.png"));
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

// ---------------------------------------------------------------- 枠線

TEST_F(ItemDialogUi, FramePreviewDrawsTheCheckedSides)
{
    CKeisennDialog dlg;
    dlg.m_pTop->click();
    // Sides are drawn about ten pixels in from the edge of the preview, so the probes sit at 10
    // from the top and at 11 from the right; (3, 3) lies in the white margin.
    QImage img = dlg.m_pPreview->Render();
    const int w = img.width(), h = img.height();
    EXPECT_EQ(img.pixelColor(w / 2, 10), QColor(Qt::black)) << "top side";
    EXPECT_NE(img.pixelColor(w / 2, h - 12), QColor(Qt::black)) << "the bottom stays dotted";
    EXPECT_EQ(img.pixelColor(3, 3), QColor(Qt::white));
    // A second click unchecks the top side, so its line must disappear when the right one is
    // drawn.
    dlg.m_pTop->click();
    dlg.m_pRight->click();
    img = dlg.m_pPreview->Render();
    EXPECT_NE(img.pixelColor(w / 2, 10), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(w - 11, h / 2), QColor(Qt::black)) << "right side";
}

TEST_F(ItemDialogUi, FrameCommandRefusesAWidthAboveFiftyAndStoresOnOk)
{
    doc.m_nSelRegion = 0;
    // Accept is called inside the callback to see it refused while the dialog is open. Returning
    // true makes Answer accept once more, this time with the upper limit of 50.
    Answer<CKeisennDialog>([this](CKeisennDialog& dlg) {
        dlg.m_pLeft->click();
        Retype(dlg.m_pWidth->Edit(), "51");
        dlg.accept();
        EXPECT_TRUE(dlg.isVisible()) << "the dialog stays open";
        EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("0 から 50 までの整数を入力してください。")});
        Retype(dlg.m_pWidth->Edit(), "50");
        return true;
    });
    Run(ID_REGION_BORDER);
    // Only the left box was clicked, and left is the third member of the structure.
    EXPECT_EQ(doc.m_template.m_aRegionBorderSides[0], (BORDERSIDES{0, 0, 1, 0}));
    EXPECT_EQ(doc.m_template.m_anRegionBorderWidth[0], 50);
    EXPECT_TRUE(doc.IsModified());
}

// ---------------------------------------------------------------- シート背景

TEST_F(ItemDialogUi, SheetBackgroundPagesWithTheArrowsAndKeepsEdits)
{
    doc.m_template.m_aclrSheetBack = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3)};
    // The current sheet is counted from 1, while the arrays are indexed from 0, so sheet 3 has its
    // values at index 2.
    doc.m_nCurSheet = 3;
    editui::Choosers().chooseColor = [](QWidget*, COLORREF) { return std::optional<COLORREF>(RGB(9, 9, 9)); };
    Answer<CLabelSheetOptionDialog>([this](CLabelSheetOptionDialog& dlg) {
        EXPECT_EQ(dlg.m_pSheetNo->Text(), "3") << "opens on the current sheet";
        // The typed name is held in the control until the user pages; stepping writes it to the
        // model even when there is no further sheet to go to.
        Retype(dlg.m_pImage, "three.png");
        dlg.m_pSheetNo->UpButton()->click();
        EXPECT_EQ(dlg.m_pSheetNo->Text(), "3") << "the last sheet stays";
        EXPECT_EQ(dlg.m_model.m_astrImage[2], "three.png") << "and its values are stored";

        PressKey(dlg.m_pSheetNo->Edit(), Qt::Key_Down);
        EXPECT_EQ(dlg.m_pSheetNo->Text(), "2");
        // Empty because sheet 2 has no image: the fields were reloaded, not carried over from
        // sheet 3.
        EXPECT_EQ(dlg.m_pImage->text(), "");
        // The chosen colour enters the model at once, without paging.
        dlg.m_pColor->click();
        EXPECT_EQ(dlg.m_model.m_aclrBack[1], RGB(9, 9, 9));

        // -101 is just past the limit of -100. A bad value blocks paging, so it cannot be stored
        // for sheet 2 or show up on another sheet.
        Retype(dlg.m_pBleedX->Edit(), "-101");
        dlg.m_pSheetNo->DownButton()->click();
        EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("「シートの枠をはみ出す幅」を変更してください。")});
        EXPECT_EQ(dlg.m_pSheetNo->Text(), "2") << "stays on the same sheet";
        Retype(dlg.m_pBleedX->Edit(), "-100");

        // Messages accumulate, so the earlier one is removed before the next exact comparison.
        fakes.messages.shown.clear();
        // There are three sheets, so 4 is refused and the dialog goes to sheet 1, not back to
        // sheet 2. The -100 typed before is still stored for sheet 2, as the bleed array below
        // shows.
        Retype(dlg.m_pSheetNo->Edit(), "4");
        EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("ラベル番号の値が正しくありません。")});
        EXPECT_EQ(dlg.m_pSheetNo->Text(), "1");
        return true;
    });
    Run(ID_SHEET_BACKGROUND);
    const CLabelSheetTemplate& t = doc.m_template;
    EXPECT_EQ(t.m_astrSheetImage[2], "three.png");
    EXPECT_EQ(t.m_aclrSheetBack, (std::vector<COLORREF>{RGB(1, 1, 1), RGB(9, 9, 9), RGB(3, 3, 3)}));
    EXPECT_EQ(t.m_anSheetBleedX, (std::vector<int32_t>{0, -100, 0}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(spy.calls, (std::vector<std::pair<CDocView*, int>>{{view.get(), 0}}));
}

TEST_F(ItemDialogUi, SheetBackgroundCancelAndSingleSheetMode)
{
    const auto before = doc.m_template.m_aclrSheetBack;
    // With a single sheet displayed the number field is locked to the current sheet, so paging is
    // impossible.
    doc.m_bAllSheets = 0;
    doc.m_nCurSheet = 2;
    editui::Choosers().chooseColor = [](QWidget*, COLORREF) { return std::optional<COLORREF>(RGB(9, 9, 9)); };
    Answer<CLabelSheetOptionDialog>([](CLabelSheetOptionDialog& dlg) {
        EXPECT_FALSE(dlg.m_pSheetNo->isEnabled());
        EXPECT_EQ(dlg.m_pSheetNo->Text(), "2");
        // The colour changes in the dialog's own model, which is why cancelling leaves the
        // template as it was.
        dlg.m_pColor->click();
        return false;
    });
    Run(ID_SHEET_BACKGROUND);
    EXPECT_EQ(doc.m_template.m_aclrSheetBack, before);
    EXPECT_FALSE(doc.IsModified());

    // A template without sheets still opens the dialog with its fields disabled. OK must not index
    // into the empty arrays, yet it does mark the document as modified.
    doc.m_template.ForEachSheetArray([](auto& a) { a.clear(); });
    Answer<CLabelSheetOptionDialog>([](CLabelSheetOptionDialog& dlg) {
        EXPECT_FALSE(dlg.m_pColor->isEnabled());
        EXPECT_FALSE(dlg.m_pImage->isEnabled());
        return true;
    });
    Run(ID_SHEET_BACKGROUND);
    EXPECT_TRUE(doc.m_template.m_aclrSheetBack.empty());
    EXPECT_TRUE(doc.IsModified());
}

// ---------------------------------------------------------------- 位置・サイズ調整

TEST_F(ItemDialogUi, RegionPositionOpensOnTheSelectedRowAndCancelDropsChanges)
{
    doc.m_nSelRegion = 1;
    Answer<CTextRectDialog>([this](CTextRectDialog& dlg) {
        EXPECT_EQ(dlg.List()->rowCount(), 2);
        EXPECT_EQ(dlg.SelectedRows(), std::vector<int>{1});
        EXPECT_EQ(dlg.m_pX->Text(), "400");
        // Column 3 is the width, 600 - 400 = 200; column 1, used below, is the x position.
        EXPECT_EQ(Cell(dlg.List(), 1, 3), "200");
        // 2101 is refused and 2100 taken, which matches the paper's width in this fixture.
        Retype(dlg.m_pX->Edit(), "2101");
        dlg.m_pChange->click();
        EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("入力された数値は正しくありません。")});
        Retype(dlg.m_pX->Edit(), "2100");
        dlg.m_pChange->click();
        // The change button updates the dialog's list; the document gets the values on OK, so the
        // cancel below drops them.
        EXPECT_EQ(Cell(dlg.List(), 1, 1), "2100");
        return false;
    });
    Run(ID_REGION_ADJUST);
    EXPECT_EQ(doc.m_template.m_arcRegion[1], (RECT{400, -100, 600, -300}));
    EXPECT_FALSE(doc.IsModified());

    Answer<CTextRectDialog>([](CTextRectDialog& dlg) {
        // The height is entered as a positive number and counted down from the top: -100 - 25 =
        // -125.
        Retype(dlg.m_pHeight->Edit(), "25");
        dlg.m_pChange->click();
        return true;
    });
    Run(ID_REGION_ADJUST);
    EXPECT_EQ(doc.m_template.m_arcRegion[1], (RECT{400, -100, 600, -125}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ItemDialogUi, SheetPositionChangesThePaperOnlyAndRefusesABadSize)
{
    doc.m_nSelRegion = doc.m_nSelRegionRect = 0;
    const auto sheets = doc.m_template.m_arcSheet;
    Answer<CLabelSheetDialog>([this](CLabelSheetDialog& dlg) {
        EXPECT_EQ(dlg.m_pPaperHeight->Text(), "2970");
        // The width 2971 is refused beside the height 2970 and the dialog stays open. Both fields
        // are then retyped to form a size that is taken.
        Retype(dlg.m_pPaperWidth->Edit(), "2971");
        dlg.accept();
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("用紙サイズの設定をやりなおしてください")});
        Retype(dlg.m_pPaperHeight->Edit(), "4200");
        Retype(dlg.m_pPaperWidth->Edit(), "2970");
        return true;
    });
    Run(ID_SHEET_ADJUST);
    EXPECT_EQ(doc.m_template.m_rcPaper, (RECT{0, 0, 2970, -4200}));
    EXPECT_EQ(doc.m_template.m_arcSheet, sheets);
    // Changing the paper clears the region selection; -1 means none.
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_EQ(doc.m_nSelRegionRect, -1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ItemDialogUi, LinePositionLoadsTheLastSelectedLineAndChangesSeveralStyles)
{
    // With several lines selected the dialog opens on the last entry, index 2, whose start at y =
    // -30 is shown as 30.
    doc.m_anSelLine = {0, 2};
    editui::Choosers().chooseColor = [](QWidget*, COLORREF) { return std::optional<COLORREF>(RGB(255, 0, 0)); };
    Answer<CLabelKeisennDialog>([this](CLabelKeisennDialog& dlg) {
        EXPECT_EQ(dlg.SelectedRows(), std::vector<int>{2});
        EXPECT_EQ(dlg.m_pStartY->Text(), "30");
        // Selecting all three rows makes the change button apply the style to each of them.
        ClickRows(dlg.List(), {0, 1, 2});
        Retype(dlg.m_pLineWidth->Edit(), "31");
        dlg.m_pChange->click();
        EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("0 から 30 までの整数を入力してください。")});
        Retype(dlg.m_pLineWidth->Edit(), "5");
        dlg.m_pColor->click();
        // Changing several lines at once asks for confirmation first, and IDOK is queued as the
        // answer.
        fakes.messages.answers = {IDOK};
        dlg.m_pChange->click();
        EXPECT_EQ(dlg.SelectedRows(), (std::vector<int>{0, 1, 2}));
        return true;
    });
    Run(ID_LINE_ADJUST);
    const CLabelSheetTemplate& t = doc.m_template;
    EXPECT_EQ(t.m_anLineWidth, (std::vector<int32_t>{5, 5, 5}));
    EXPECT_EQ(t.m_aclrLine, (std::vector<COLORREF>(3, RGB(255, 0, 0))));
    // A change to several lines sets width and colour but leaves their positions, so the third
    // line still starts at its own point.
    EXPECT_EQ(t.m_aptLineStart[2], (POINT{0, -30}));
    EXPECT_TRUE(doc.IsModified());
}
