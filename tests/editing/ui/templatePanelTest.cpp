/*
 * Runs the template panel against a real document, with a recording view in the place of the
 * canvas. Edits on the pages stay there until the commit button writes them to the template. In
 * the other direction the document announces changes through UpdateAllViews, where hint 0 means
 * the content changed and hint 1 that the selection did. The tests check both directions, and what
 * the canvas is told in return.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QWheelEvent>

#include "editing/ui/intEdit.h"
#include "editing/ui/keisennPropPage.h"
#include "editing/ui/labelSheetPropPage.h"
#include "editing/ui/templateEditorFormView.h"
#include "editing/ui/textRectPropPage.h"
#include "support/fakes.h"
#include "uiTestSupport.h"

namespace {

// Stands in for the canvas: records the updates it receives.
struct RecordingView : CDocView {
    ViewKind GetViewKind() const override { return ViewKind::canvas; }
    void OnUpdate(CDocView* sender, int hint) override { updates.push_back({sender, hint}); }
    std::vector<std::pair<CDocView*, int>> updates;
};

struct TemplatePanel : testing::Test {
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so the tests can count on the panel
        // existing.
        ASSERT_TRUE(doc.OnNewDocument());
        doc.AddView(&canvas);
        panel = std::make_unique<CTemplateEditorFormView>(&doc);
        panel->resize(420, 700);
        panel->show();
        QApplication::setActiveWindow(panel.get());
    }
    void TearDown() override
    {
        // The panel goes first, while the document it unregisters from is alive. A test may have
        // destroyed it already, as resetting an empty pointer does nothing.
        panel.reset();
        doc.RemoveView(&canvas);
    }
    CLabelSheetPropPage* SheetPage() { return panel->m_pSheet->m_pSheetPage; }
    CTextRectPropPage* TextPage() { return panel->m_pSheet->m_pTextPage; }

    ScopedFakes fakes;
    CPENWICKDoc doc;
    RecordingView canvas;
    std::unique_ptr<CTemplateEditorFormView> panel;
};

} // namespace

TEST_F(TemplatePanel, RegistersWithTheDocumentForItsLifetime)
{
    EXPECT_TRUE(doc.HasView(ViewKind::templatePanel));
    panel.reset();
    EXPECT_FALSE(doc.HasView(ViewKind::templatePanel));
}

TEST_F(TemplatePanel, InitialUpdateCommitsOnceAndTurnsAddItemModeOn)
{
    doc.m_template.m_arcSheet[0] = {0, 0, 1000, -500};
    // Any page but the first will do, to show that entering template mode goes back to page 1.
    doc.m_nCurPage = 4;
    doc.SetModifiedFlag(false);
    panel->OnInitialUpdate();
    EXPECT_EQ(doc.m_bAddItemMode, 1);
    EXPECT_EQ(doc.m_bTemplateMode, 1);
    EXPECT_EQ(doc.m_nCurPage, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_arcSheet, (std::vector<RECT>{{0, 0, 1000, -500}})); // the template was applied
    EXPECT_EQ(Cell(SheetPage()->List(), 0, 4), "1000");
    // The paper's bottom edge is -2970 in the template, but the page shows the height as a
    // positive number.
    EXPECT_EQ(SheetPage()->m_pPaperHeight->Text(), "2970");
    ASSERT_FALSE(canvas.updates.empty());
    EXPECT_EQ(canvas.updates.back(), (std::pair<CDocView*, int>{panel.get(), 0}));
}

TEST_F(TemplatePanel, PaperHeightBeyondTheRangeIsRefusedByCommit)
{
    panel->OnInitialUpdate();
    fakes.messages.shown.clear();
    // The initial update has already notified the canvas, so the record is emptied to leave just
    // what the refused commit might send.
    canvas.updates.clear();
    Retype(SheetPage()->m_pPaperHeight->Edit(), "4201");
    panel->m_pCommit->click();
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("用紙サイズの設定をやりなおしてください。")});
    EXPECT_EQ(doc.m_template.m_rcPaper, (RECT{0, 0, 2100, -2970}));
    EXPECT_TRUE(canvas.updates.empty());
}

TEST_F(TemplatePanel, SelectionHintKeepsUncommittedRowsAndContentHintDropsThem)
{
    panel->OnInitialUpdate();
    // A sheet added on the page but not committed.
    Retype(SheetPage()->m_pX->Edit(), "500");
    Retype(SheetPage()->m_pHeight->Edit(), "300");
    SheetPage()->m_pAdd->click();
    // One row is the new document's own sheet, the other the one just added, which the template
    // does not have yet.
    ASSERT_EQ(SheetPage()->List()->rowCount(), 2);

    doc.m_nSelSheet = 1; // the canvas selected a sheet
    doc.UpdateAllViews(&canvas, 1);
    EXPECT_EQ(SheetPage()->List()->rowCount(), 2);
    EXPECT_EQ(SheetPage()->SelectedRows(), std::vector<int>{1});
    EXPECT_EQ(SheetPage()->m_pX->Text(), "500"); // the row's values are shown

    doc.m_nSelSheet = 0;
    doc.UpdateAllViews(&canvas, 0);
    // The content hint reads the template again, and the sheet that was never committed is gone
    // with its row.
    EXPECT_EQ(SheetPage()->List()->rowCount(), 1);
    EXPECT_EQ(SheetPage()->SelectedRows(), std::vector<int>{0});
}

TEST_F(TemplatePanel, PagesShowReloadedFieldsSoCommitDoesNotRestoreStaleOnes)
{
    panel->OnInitialUpdate();
    panel->m_pSheet->setCurrentIndex(1); // the text page is active
    doc.m_template.m_rcPaper = {0, 0, 1000, -1500};
    doc.UpdateAllViews(&canvas, 0); // for example an undo
    fakes.messages.answers = {IDNO};
    // The sheet page is hidden, yet its fields count in the commit. Had they kept the old height,
    // this click would write 2970 over the 1500 set above.
    panel->m_pCommit->click();
    EXPECT_EQ(doc.m_template.m_rcPaper, (RECT{0, 0, 1000, -1500}));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(TemplatePanel, LeavingAPageWithABadFieldKeepsIt)
{
    panel->OnInitialUpdate();
    Retype(SheetPage()->m_pX->Edit(), "x");
    fakes.messages.shown.clear();
    panel->m_pSheet->setCurrentIndex(2);
    // The change of page is undone at once, so the user stays with the field that has to be
    // mended.
    EXPECT_EQ(panel->m_pSheet->currentIndex(), 0);
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("整数を入力してください。")});
    Retype(SheetPage()->m_pX->Edit(), "7");
    panel->m_pSheet->setCurrentIndex(2);
    EXPECT_EQ(panel->m_pSheet->currentIndex(), 2);
}

TEST_F(TemplatePanel, LayerFilterDeselectsTheRegionAndUpdatesTheCanvas)
{
    panel->OnInitialUpdate();
    canvas.updates.clear();
    doc.m_nSelRegion = doc.m_nSelRegionRect = 0;
    panel->m_pLayerCombo->setCurrentIndex(3);
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the test emits
    // it by hand.
    emit panel->m_pLayerCombo->activated(3);
    EXPECT_EQ(doc.m_nLayerFilter, 3);
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_EQ(doc.m_nSelRegionRect, -1);
    EXPECT_EQ(canvas.updates, (std::vector<std::pair<CDocView*, int>>{{panel.get(), 0}}));
}

TEST_F(TemplatePanel, WheelZoomsWithinTheTable)
{
    auto wheel = [&](int delta) {
        QPointF at(10, 10);
        QWheelEvent e(at, panel->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(panel.get(), &e);
    };
    doc.m_nZoom = 4;
    wheel(120);
    EXPECT_EQ(doc.m_nZoom, 5);
    EXPECT_EQ(canvas.updates.size(), 1u);
    // Zoom 5 is the upper end: a further notch changes nothing and sends the canvas no second
    // update.
    wheel(120);
    EXPECT_EQ(doc.m_nZoom, 5);
    EXPECT_EQ(canvas.updates.size(), 1u);
    wheel(-120);
    EXPECT_EQ(doc.m_nZoom, 4);
}

TEST_F(TemplatePanel, EnteringTemplateModeSavesASnapshotEvenWithoutEdits)
{
    doc.SetModifiedFlag(false);
    panel->OnInitialUpdate();
    EXPECT_EQ(doc.m_bCanUndo, 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(TemplatePanel, APageReloadedWhileHiddenRefillsItsListWhenEntered)
{
    panel->OnInitialUpdate();
    // Visiting the text page once while the template has no regions leaves it with an empty list,
    // which would be out of date on the second visit.
    panel->m_pSheet->setCurrentIndex(1);
    panel->m_pSheet->setCurrentIndex(0);
    // The template gains a region while the text page is hidden; then the canvas only selects it.
    CTextRectPageModel added;
    added.m_pDoc = &doc;
    added.m_strAttr = "a";
    added.Add();
    added.StoreTo(doc.m_template);
    doc.UpdateAllViews(&canvas, 0);
    doc.m_nSelRegion = 0;
    // This hint speaks of the selection alone. The page must still remember the earlier content
    // change, or it would be entered with no row to select.
    doc.UpdateAllViews(&canvas, 1);
    panel->m_pSheet->setCurrentIndex(1);
    ASSERT_EQ(TextPage()->List()->rowCount(), 1);
    EXPECT_EQ(TextPage()->SelectedRows(), std::vector<int>{0});
}
