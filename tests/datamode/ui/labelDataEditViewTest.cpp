/*
 * Tests the data panel, a list of all placed regions with edit fields, as one view among others on
 * a document. Row selection and commands in the panel write to the document, and a recording view
 * stands in for the canvas to show which updates are sent out. In the other direction, updates
 * sent by the canvas must move the panel's selection or refill its list. Row numbers map to the
 * fixture by 4 regions a sheet and 6 sheets a page, so row 5 is sheet 2, region 1, with the text
 * "2-1". The region preview is tested apart from the panel by painting into an image.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QWheelEvent>
#include <filesystem>

#include "datamode/exchangeImport.h"
#include "datamode/placedDocFixture.h"
#include "datamode/ui/dataItemModel.h"
#include "datamode/ui/labelDataEditView.h"
#include "datamode/ui/regionPreview.h"
#include "platform/archive.h"
#include "platform/paths.h"
#include "support/fakes.h"

namespace {

// Registers as the canvas and notes the sender and hint of each update, so tests can tell whether
// one was sent and by whom.
struct RecordingView : CDocView {
    ViewKind GetViewKind() const override { return ViewKind::canvas; }
    void OnUpdate(CDocView* sender, int hint) override { updates.push_back({sender, hint}); }
    std::vector<std::pair<CDocView*, int>> updates;
};

struct DataPanel : testing::Test {
    void SetUp() override
    {
        MakePlacedDocument(doc, 6, 4); // B = 4, S = 6: 24 regions a page
        doc.AddView(&canvas);
    }
    // canvas is declared after doc and so is destroyed first; taking it out here keeps the
    // document from holding a pointer to a view that is gone.
    void TearDown() override { doc.RemoveView(&canvas); }

    // Reads through the model's display data, which is what the list shows, so a stale list is
    // noticed even when the document is right.
    QString Cell(CLabelDataEditView& v, int row, int col) const
    {
        return v.m_listItems->model()->index(row, col).data().toString();
    }
    // Replaces the old selection, and goes through the selection model so that the panel reacts as
    // it does to a click.
    void Select(CLabelDataEditView& v, int row) const
    {
        v.m_listItems->selectionModel()->select(v.m_listItems->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    ScopedFakes fakes;
    CPENWICKDoc doc;
    RecordingView canvas;
};

} // namespace

TEST_F(DataPanel, StartsWithEveryRegionListed)
{
    // Rules waiting in the work file are loaded.
    CAutoReplaceData& rules = doc.m_autoReplace;
    // All twelve arrays get one element, since a rule is one index across them.
    rules.m_abEnabled = {1}, rules.m_astrAttr = {"loaded"}, rules.m_astrSearch = {"a"}, rules.m_astrMin = {""};
    rules.m_astrMax = {""}, rules.m_astrReplace = {"b"}, rules.m_astrNotFound = {""}, rules.m_aclrText = {0};
    rules.m_abKeepText = {1}, rules.m_aclrBack = {0}, rules.m_abKeepBack = {1}, rules.m_astrImage = {""};
    doc.SaveAutoReplaceRules();
    // The table is emptied after saving, so "loaded" can come back only from the file.
    rules.RemoveAll();
    // State that opening the panel must deal with: page and template mode are reset to 1 and 0,
    // while the layer filter is kept and shown in the combo box, whose index equals the filter
    // value.
    doc.m_nCurPage = 3;
    doc.m_bTemplateMode = 1;
    doc.m_nLayerFilter = 4;

    CLabelDataEditView view(&doc);
    EXPECT_TRUE(doc.HasView(ViewKind::dataPanel));
    ASSERT_EQ(view.m_listItems->model()->rowCount(), 24);
    EXPECT_EQ(view.m_listItems->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("ページ"));
    // Row 5 of 24, zero-based: number 6, then text, layer, sheet 5 / 4 + 1 = 2, and page 5 / 24 +
    // 1 = 1.
    EXPECT_EQ(Cell(view, 5, 0), "6");
    EXPECT_EQ(Cell(view, 5, 1), "2-1");
    EXPECT_EQ(Cell(view, 5, 2), "1");
    EXPECT_EQ(Cell(view, 5, 3), "2");
    EXPECT_EQ(Cell(view, 5, 4), "1");
    EXPECT_EQ(view.m_comboLayer->currentIndex(), 4);
    EXPECT_EQ(view.m_comboLayer->count(), 11);
    EXPECT_EQ(doc.m_nCurPage, 1);
    EXPECT_EQ(doc.m_bTemplateMode, 0);
    EXPECT_EQ(doc.m_nSelRegion, -1);
    // The fixture cleared this flag, so opening the panel alone has set it.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(view.m_btnChange->isEnabled());
    EXPECT_EQ(view.m_editText->text(), QString());
    EXPECT_EQ(view.m_spinLayer->value(), 1);
    EXPECT_EQ(doc.m_autoReplace.m_astrAttr, std::vector<std::string>{"loaded"});
}

TEST_F(DataPanel, RemovesItselfFromTheDocument)
{
    {
        // The inner scope ends the view's life while the document lives on; its destructor has to
        // deregister it.
        CLabelDataEditView view(&doc);
    }
    EXPECT_FALSE(doc.HasView(ViewKind::dataPanel));
}

TEST_F(DataPanel, PageAndIconOfARow)
{
    MakePlacedDocument(doc, 6, 4);
    // The fixture places only 24 regions, one page; six more are needed to have rows on a second
    // page.
    doc.ForEachTextRegionArray([](auto& a) { a.resize(30); });
    EXPECT_EQ(CDataItemModel::PageOf(doc, 23), 1);
    EXPECT_EQ(CDataItemModel::PageOf(doc, 24), 2) << "row No. 25";

    // The fill icon needs both a colour other than white and the no-background switch off. An
    // image takes precedence over the fill.
    struct Case {
        COLORREF back;
        BOOL noBack;
        const char* image;
        CDataItemModel::Icon icon;
    } cases[] = {
        {0xFFFFFF, 1, "", CDataItemModel::iconPlain},       {0xFF0000, 0, "", CDataItemModel::iconFill},
        {0xFF0000, 1, "", CDataItemModel::iconPlain},       {0xFFFFFF, 0, "", CDataItemModel::iconPlain},
        {0xFF0000, 0, "/a.png", CDataItemModel::iconImage},
    };
    for (const Case& c : cases) {
        doc.m_aclrRegionBack[0] = c.back, doc.m_abRegionNoBack[0] = c.noBack, doc.m_astrRegionImage[0] = c.image;
        EXPECT_EQ(CDataItemModel::IconOf(doc, 0), c.icon) << c.back << " " << c.noBack << " " << c.image;
    }

    // No template region or sheet: one page, never a division by zero.
    doc.m_template.m_arcRegion.clear();
    // With the template intact, row 29 would be on page 29 / 24 + 1 = 2; without regions to divide
    // by, it falls back to page 1.
    EXPECT_EQ(CDataItemModel::PageOf(doc, 29), 1);
}

TEST_F(DataPanel, SelectingARowShowsItsRegionAndPage)
{
    CLabelDataEditView view(&doc);
    Select(view, 6);
    EXPECT_EQ(doc.m_nSelRegion, 6);
    EXPECT_EQ(doc.m_nSelRegionRect, 6);
    // Row 6 is 6 / 4 + 1 = sheet 2 and 6 % 4 = region 2.
    EXPECT_EQ(view.m_editText->text(), "2-2");
    EXPECT_EQ(doc.m_nCurPage, 1);
    ASSERT_FALSE(canvas.updates.empty());
    // The panel names itself as the sender, which lets receivers tell its updates from those of
    // other views.
    EXPECT_EQ(canvas.updates.back().first, &view);

    view.m_listItems->selectionModel()->clearSelection();
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_EQ(view.m_editText->text(), QString());
}

TEST_F(DataPanel, ChangeWritesTextAndLayerOfTheSelectedRegion)
{
    CLabelDataEditView view(&doc);
    // Cleared so that the value 0 after the three refusals proves that none of them took an undo
    // snapshot.
    doc.m_bCanUndo = 0;

    // Refusals take no snapshot and change nothing.
    Select(view, 2);
    view.m_editText->setText("new");
    // 11 has to get through the spin box, which limits setValue to its range; the check under test
    // is the one in the command.
    view.m_spinLayer->setValue(11);
    view.OnChangeItemText();
    EXPECT_EQ(fakes.messages.shown.back(), J("レイヤーの値が正しくありません。"));
    EXPECT_EQ(fakes.messages.types.back(), MB_OK);

    view.m_listItems->selectionModel()->clearSelection();
    // Clearing the selection emptied the fields, so they are filled again, this time with a valid
    // layer; only the missing selection is left to refuse.
    view.m_editText->setText("new");
    view.m_spinLayer->setValue(3);
    view.OnChangeItemText();
    EXPECT_EQ(fakes.messages.shown.back(), J("アイテムを選択してください。"));
    EXPECT_EQ(fakes.messages.types.back(), MB_OK | MB_ICONEXCLAMATION);

    Select(view, 2);
    // Must follow the selection, because selecting a row loads that region's text over whatever
    // was typed. The emoji has no CP932 form.
    view.m_editText->setText(QString::fromUtf8("\xF0\x9F\x98\x80"));
    view.OnChangeItemText();
    EXPECT_EQ(fakes.messages.shown.back(), J("入力された文字列には使用できない文字が含まれています。"));
    EXPECT_EQ(doc.m_astrRegionText[2], "1-2");
    EXPECT_EQ(doc.m_bCanUndo, 0);

    canvas.updates.clear();
    view.m_editText->setText(QStringLiteral("山田様"));
    view.m_spinLayer->setValue(7);
    view.OnChangeItemText();
    EXPECT_EQ(doc.m_astrRegionText[2], J("山田様"));
    EXPECT_EQ(doc.m_anRegionLayer[2], 7);
    EXPECT_EQ(doc.m_bCanUndo, 1);
    EXPECT_EQ(Cell(view, 2, 1), QStringLiteral("山田様"));
    EXPECT_EQ(Cell(view, 2, 2), "7");
    // After a change the fields go back to empty text and layer 1, although the row remains
    // selected.
    EXPECT_EQ(view.m_editText->text(), QString());
    EXPECT_EQ(view.m_spinLayer->value(), 1);
    EXPECT_EQ(doc.m_nSelRegion, 2) << "the selection stays";
    EXPECT_FALSE(canvas.updates.empty());

    // One undo step must take back the whole change.
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_astrRegionText[2], "1-2");
}

TEST_F(DataPanel, ChangeFitsTheTextAsTheOverflowSettingSays)
{
    CLabelDataEditView view(&doc);
    doc.m_nOverflowData = 2; // grow the region
    // A copy by value, since the command resizes the rectangle in place. Widths are compared, so
    // it does not matter which side grew.
    RECT before = doc.m_arcRegion[1];
    Select(view, 1);
    view.m_editText->setText(QString(40, QChar('W')));
    view.OnChangeItemText();
    EXPECT_GT(doc.m_arcRegion[1].right - doc.m_arcRegion[1].left, before.right - before.left);
}

TEST_F(DataPanel, ClearEmptiesTheTextAndTheSelection)
{
    CLabelDataEditView view(&doc);
    view.OnClearItemText();
    EXPECT_EQ(fakes.messages.shown.back(), J("アイテムを選択してください。"));

    Select(view, 3);
    doc.m_bCanUndo = 0;
    view.OnClearItemText();
    EXPECT_EQ(doc.m_astrRegionText[3], "");
    // Clearing removes only the text; the layer stays. Unlike a change, it also drops the
    // selection.
    EXPECT_EQ(doc.m_anRegionLayer[3], 1);
    EXPECT_EQ(Cell(view, 3, 1), "");
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_EQ(doc.m_nSelRegionRect, -1);
    EXPECT_EQ(doc.m_bCanUndo, 1);
    EXPECT_EQ(view.m_editText->text(), QString());
}

TEST_F(DataPanel, LayerFilterAndWheelZoomUpdateTheCanvas)
{
    CLabelDataEditView view(&doc);
    // Set behind the panel's back, so the filter command itself has to clear both selection
    // members.
    doc.m_nSelRegion = doc.m_nSelRegionRect = 4;
    canvas.updates.clear();
    view.m_comboLayer->setCurrentIndex(3);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal
    // is sent by hand.
    emit view.m_comboLayer->activated(3);
    EXPECT_EQ(doc.m_nLayerFilter, 3);
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_EQ(doc.m_nSelRegionRect, -1);
    EXPECT_EQ(canvas.updates.size(), 1u);

    // A delta of 120 is one notch of a usual wheel. sendEvent delivers it at once, so the result
    // can be checked without running an event loop.
    auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &e);
    };
    // Zoom moves one step per notch and stops at 0 and 5. At either end nothing changes, and the
    // canvas must then get no update.
    struct Case {
        int zoom, delta, after;
        size_t updates;
    } cases[] = {{1, 120, 2, 1}, {5, 120, 5, 0}, {0, -120, 0, 0}, {3, -120, 2, 1}};
    for (const Case& c : cases) {
        doc.m_nZoom = c.zoom;
        canvas.updates.clear();
        wheel(c.delta);
        EXPECT_EQ(doc.m_nZoom, c.after) << c.zoom << " " << c.delta;
        EXPECT_EQ(canvas.updates.size(), c.updates);
    }
}

TEST_F(DataPanel, FollowsTheDocumentsUpdates)
{
    CLabelDataEditView view(&doc);
    // The canvas selected a region: only the list selection moves.
    doc.m_nSelRegion = 9;
    // Hint 1 stands for a changed selection and must leave the list content alone; hint 0 further
    // down stands for changed content.
    doc.UpdateAllViews(&canvas, 1);
    EXPECT_EQ(view.m_listItems->selectionModel()->selectedRows().value(0).row(), 9);
    EXPECT_EQ(view.m_editText->text(), "3-1");

    // The content changed: the list is refilled.
    doc.RemoveRegions(0, 8);
    doc.m_nSelRegion = -1;
    doc.m_arcSheet.clear();
    doc.UpdateAllViews(&canvas, 0);
    // 24 regions less the 8 removed.
    EXPECT_EQ(view.m_listItems->model()->rowCount(), 16);
    EXPECT_EQ(view.m_editText->text(), QString());
    EXPECT_FALSE(view.m_btnChange->isEnabled()) << "no data sheet";
    EXPECT_FALSE(view.m_btnClear->isEnabled());
}

TEST_F(DataPanel, ExchangeCommandRefillsTheList)
{
    CLabelDataEditView view(&doc);
    std::filesystem::path file = ExchangeFilePath(doc);
    std::vector<std::string> strings = {"a", "b", "c"};
    CArchive ar;
    SerializeArray(ar, strings);
    ASSERT_TRUE(WriteFileAtomic(file, ar.Bytes()));
    // The import starts at the current sheet. Sheet 2 begins at region 4, so "a", "b" and "c" land
    // in rows 4 to 6.
    doc.m_nCurSheet = 2;
    view.m_editText->setText("typed");

    view.OnExchangeCommand();
    EXPECT_EQ(Cell(view, 4, 1), "a");
    EXPECT_EQ(Cell(view, 6, 1), "c");
    // The fourth region of the sheet had no string left for it: it is emptied and does not keep
    // its old text "2-3".
    EXPECT_EQ(Cell(view, 7, 1), "");
    EXPECT_EQ(view.m_listItems->model()->rowCount(), 24);
    EXPECT_EQ(view.m_editText->text(), QString());
    // A successful import consumes the file, which is why the second command below finds nothing.
    EXPECT_FALSE(std::filesystem::exists(file));

    // Nothing to read: the list and the document stay.
    view.OnExchangeCommand();
    EXPECT_EQ(fakes.messages.shown.back(), J("データベースのデータを受信できません。"));
    EXPECT_EQ(Cell(view, 4, 1), "a");
}

TEST_F(DataPanel, PreviewShowsFillAndKeyedImage)
{
    // 200 x 100, left half the key colour, right half blue; turned by 90 it stands 100 x 200 with the
    // keyed half on top, and is scaled to 50 x 100 in the middle of the 100 x 100 preview.
    std::filesystem::path png = WorkDir() / "preview.png";
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            img.setPixel(x, y, qRgb(0, 255, 0));
    // PNG is lossless, so the key colour is read back exactly and can be matched.
    ASSERT_TRUE(img.save(QString::fromStdString(png.string())));

    auto render = [&] {
        QImage out(100, 100, QImage::Format_RGB32);
        // Black is used by none of the expected results, so a pixel the preview failed to paint
        // would be noticed.
        out.fill(Qt::black);
        QPainter p(&out);
        dataui::PaintRegionPreview(p, out.rect(), doc);
        return out;
    };
    EXPECT_EQ(render().pixel(50, 50), qRgb(255, 255, 255)) << "no region: white";
    doc.m_nSelRegion = 0;
    doc.m_aclrRegionBack[0] = RGB(255, 0, 0);
    // The fixture sets the no-background switch, so the red stored above must not show yet.
    EXPECT_EQ(render().pixel(50, 50), qRgb(255, 255, 255)) << "fill switched off: white";

    doc.m_abRegionNoBack[0] = 0;
    doc.m_astrRegionImage[0] = png.string();
    doc.m_anRegionImageAngle[0] = 90;
    doc.m_abRegionImageKey[0] = 1;
    doc.m_aclrRegionImageKey[0] = RGB(0, 255, 0);
    QImage shown = render();
    // The scaled image covers x from 25 to 75. Pixel 20 lies to its left and pixel 30 inside it,
    // and y = 75 is in the lower, blue half.
    EXPECT_EQ(shown.pixel(20, 75), qRgb(255, 0, 0)) << "fill beside the image";
    EXPECT_EQ(shown.pixel(30, 75), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(50, 25), qRgb(255, 0, 0)) << "fill through the keyed half";
    EXPECT_EQ(shown.pixel(50, 75), qRgb(0, 0, 255));

    // 100 means fully transparent: the blue pixel gives way to the fill behind it.
    doc.m_anRegionImageTransparency[0] = 100;
    EXPECT_EQ(render().pixel(50, 75), qRgb(255, 0, 0)) << "fully transparent image";
    std::filesystem::remove(png);
}
