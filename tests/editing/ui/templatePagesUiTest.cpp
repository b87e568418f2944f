/*
 * Drives the sheet, text, line and print pages of the template editor through their fields and
 * buttons. The pages share one document and one model, and input takes two routes: the add buttons
 * write rows into a page's model, while values for the next new item go to the document, mostly
 * depending on add-item mode. Refusals show up as messages in the fakes. Colour and file choosers
 * are replaced by lambdas, so no native dialog opens.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "editing/templateEditor.h"
#include "editing/ui/intEdit.h"
#include "editing/ui/keisennPropPage.h"
#include "editing/ui/labelSheetPropPage.h"
#include "editing/ui/textRectPropPage.h"
#include "editing/ui/uiText.h"
#include "support/fakes.h"
#include "uiTestSupport.h"

namespace {

// Builds the four pages over one model and hands them the document through m_pDoc. The chooser
// functions are saved and put back around each test because some tests replace them.
struct PagesUi : testing::Test {
    void SetUp() override
    {
        model.SetDocument(&doc);
        sheet = new CLabelSheetPropPage(model.m_sheetPage, &window);
        text = new CTextRectPropPage(model.m_textPage, &window);
        line = new CKeisennPropPage(model.m_linePage, &window);
        etc = new CETCPropPage(model.m_etcPage, &window);
        sheet->m_pDoc = text->m_pDoc = line->m_pDoc = etc->m_pDoc = &doc;
        window.show();
        // The focus checks need this: hasFocus() is true only for a widget in the active window.
        QApplication::setActiveWindow(&window);
        saved = editui::Choosers();
    }
    void TearDown() override { editui::Choosers() = saved; }

    // Takes height before width, and y as a positive distance down although the stored rectangles
    // have negative y.
    void TypeSheet(int x, int y, int h, int w)
    {
        Retype(sheet->m_pX->Edit(), QString::number(x));
        Retype(sheet->m_pY->Edit(), QString::number(y));
        Retype(sheet->m_pHeight->Edit(), QString::number(h));
        Retype(sheet->m_pWidth->Edit(), QString::number(w));
    }

    ScopedFakes fakes;
    CPENWICKDoc doc;
    CTemplateEditorModel model;
    // Parent and owner of the pages. Declared after doc and model, it is destroyed before them, so
    // the pages go while what they refer to still exists.
    QWidget window;
    CLabelSheetPropPage* sheet;
    CTextRectPropPage* text;
    CKeisennPropPage* line;
    CETCPropPage* etc;
    editui::CChoosers saved;
};

} // namespace

TEST_F(PagesUi, SheetPageAddsTypedSheetsAndRefusesTooSmallOnes)
{
    // A height of 49 is one below what the page accepts; the width of 100 is fine.
    TypeSheet(10, 20, 49, 100);
    sheet->m_pAdd->click();
    EXPECT_EQ(sheet->List()->rowCount(), 0);
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("入力された数値は正しくありません。")});

    // A refusal leaves the other fields as typed, so correcting the height alone is enough for the
    // row to be added.
    Retype(sheet->m_pHeight->Edit(), "50");
    sheet->m_pAdd->click();
    ASSERT_EQ(sheet->List()->rowCount(), 1);
    EXPECT_EQ(Cell(sheet->List(), 0, 0), "1");
    EXPECT_EQ(Cell(sheet->List(), 0, 2), "20");
    EXPECT_EQ(Cell(sheet->List(), 0, 3), "50");

    Retype(sheet->m_pPaperHeight->Edit(), "2970");
    Retype(sheet->m_pPaperWidth->Edit(), "2100");
    // Fills the fields with the whole paper at the origin. The typed height of 2970 becomes a
    // bottom of -2970 in the model.
    sheet->m_pSetToPaper->click();
    EXPECT_EQ(sheet->m_pHeight->Text(), "2970");
    sheet->m_pAdd->click();
    EXPECT_EQ(model.m_sheetPage.m_arcSheet.back(), (RECT{0, 0, 2100, -2970}));

    // Choosing a row shows its values.
    ClickRows(sheet->List(), {0});
    // The fields held the paper's values until now, so 10 and 50 can only have come from the
    // chosen row.
    EXPECT_EQ(sheet->m_pX->Text(), "10");
    EXPECT_EQ(sheet->m_pHeight->Text(), "50");
}

TEST_F(PagesUi, SheetPageDeletesTheSelectedRows)
{
    for (int i = 0; i < 5; ++i) {
        TypeSheet(i * 100, 0, 100, 100);
        sheet->m_pAdd->click();
    }
    // Rows 1 and 3 hold x = 100 and 300. Removing them in ascending order without allowing for the
    // shift would take 400 instead of 300, which the check on the last row would catch.
    ClickRows(sheet->List(), {1, 3});
    sheet->m_pDelete->click();
    ASSERT_EQ(sheet->List()->rowCount(), 3);
    EXPECT_EQ(Cell(sheet->List(), 0, 1), "0");
    EXPECT_EQ(Cell(sheet->List(), 1, 1), "200");
    EXPECT_EQ(Cell(sheet->List(), 2, 1), "400");
    // The numbers close up after a deletion: the former fifth row is now 3.
    EXPECT_EQ(Cell(sheet->List(), 2, 0), "3");
}

TEST_F(PagesUi, HalfTypedFieldsAreNotReportedUntilAButtonNeedsThem)
{
    // Add-item mode passes typed sizes on to the document, so this is where an empty field could
    // raise a message too early.
    doc.m_bAddItemMode = 1;
    Retype(sheet->m_pPaperHeight->Edit(), "");
    Retype(sheet->m_pHeight->Edit(), "");
    EXPECT_TRUE(fakes.messages.shown.empty());
    sheet->m_pAdd->click();
    // Two fields are empty, but one message appears: the check stops at the first bad field, the
    // paper height, and moves the focus there.
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("整数を入力してください。")});
    EXPECT_TRUE(sheet->m_pPaperHeight->Edit()->hasFocus());
    EXPECT_EQ(model.m_sheetPage.GetRowCount(), 0);
}

TEST_F(PagesUi, SheetSizeDefaultsFollowTheFieldsOnlyInAddItemMode)
{
    Retype(sheet->m_pHeight->Edit(), "321");
    // Outside add-item mode the document keeps its default of 100, whatever is typed.
    EXPECT_EQ(doc.m_nNewSheetHeight, 100);
    doc.m_bAddItemMode = 1;
    Retype(sheet->m_pHeight->Edit(), "322");
    Retype(sheet->m_pWidth->Edit(), "433");
    sheet->m_pEllipse->click();
    EXPECT_EQ(doc.m_nNewSheetHeight, 322);
    EXPECT_EQ(doc.m_nNewSheetWidth, 433);
    EXPECT_EQ(doc.m_bNewSheetEllipse, 1);
}

TEST_F(PagesUi, PaperImageDialogListsNoGif)
{
    std::string filter;
    editui::Choosers().chooseImage = [&](QWidget*, const std::string& f) -> std::optional<std::string> {
        filter = f;
        return std::string("/pictures/paper.png");
    };
    sheet->m_pOpenImage->click();
    EXPECT_EQ(filter, J("画像ファイル(*.jpg;*.bmp;*.png;*.tif)|*.jpg;*.bmp;*.png;*.tif||"));
    EXPECT_EQ(sheet->m_pPaperImage->text(), "/pictures/paper.png");
    // The model has the path as soon as it is chosen, without an add button.
    EXPECT_EQ(model.m_sheetPage.m_strPaperImage, "/pictures/paper.png");
}

TEST_F(PagesUi, PrintPageRoundCornersNeedSheetFrames)
{
    model.m_etcPage.m_bPrintSheetFrame = model.m_etcPage.m_bRoundSheets = 1;
    // Copies the model into the widgets; setting the model alone would leave the boxes as they
    // were.
    etc->ShowFields();
    EXPECT_TRUE(etc->m_pRoundSheets->isEnabled());
    etc->m_pPrintSheetFrame->click();
    EXPECT_FALSE(etc->m_pRoundSheets->isChecked());
    EXPECT_FALSE(etc->m_pRoundSheets->isEnabled());
    // Turning the frames on again makes round corners available but does not bring back the tick
    // that was lost.
    etc->m_pPrintSheetFrame->click();
    EXPECT_TRUE(etc->m_pRoundSheets->isEnabled());
    EXPECT_FALSE(etc->m_pRoundSheets->isChecked());
    model.m_etcPage = CETCPageModel();
    etc->ShowFields();
    EXPECT_FALSE(etc->m_pRoundSheets->isEnabled());
}

TEST_F(PagesUi, TextPageAddsFromTheAttributeListAndTheFields)
{
    EXPECT_EQ(text->m_pAttr->count(), 132);
    EXPECT_EQ(text->m_pAttr->currentIndex(), 0);
    doc.m_bFitNewRegion = 0;
    text->m_pAttr->setCurrentIndex(2); // 氏名(R)
    Retype(text->m_pLayer->Edit(), "3");
    Retype(text->m_pHeight->Edit(), "120");
    text->m_pAddVertical->click();
    text->m_pAdd->click();
    ASSERT_EQ(model.m_textPage.GetRowCount(), 1);
    EXPECT_EQ(model.m_textPage.m_astrRegionAttr[0], J("氏名(R)"));
    // lfOrientation counts tenths of a degree, so 900 is a quarter turn, the mark of vertical
    // text.
    EXPECT_EQ(model.m_textPage.m_alfRegionFont[0].lfOrientation, 900);
    EXPECT_EQ(Cell(text->List(), 0, 5), "3");

    // A layer of 11 is refused, so the row count stays at 1.
    Retype(text->m_pLayer->Edit(), "11");
    text->m_pAdd->click();
    EXPECT_EQ(model.m_textPage.GetRowCount(), 1);

    // Deselecting the list brings the attribute and layer back to their start.
    ClickRows(text->List(), {0});
    EXPECT_EQ(text->m_pAttr->currentText(), QString::fromUtf8("氏名(R)"));
    text->List()->clearSelection();
    EXPECT_EQ(text->m_pAttr->currentText(), "");
    EXPECT_EQ(text->m_pLayer->Text(), "1");
}

TEST_F(PagesUi, HeightArrowSetsTheRegionDefaultEvenOutsideAddItemMode)
{
    // The field starts at 100, so one step gives 101. Unlike typing, an arrow writes to the
    // document although add-item mode is off.
    text->m_pHeight->UpButton()->click();
    EXPECT_EQ(text->m_pHeight->Text(), "101");
    EXPECT_EQ(doc.m_nNewRegionHeight, 101);
    Retype(text->m_pHeight->Edit(), "150"); // typing does not, outside add-item mode
    EXPECT_EQ(doc.m_nNewRegionHeight, 101);
    text->m_pWidth->DownButton()->click();
    EXPECT_EQ(doc.m_nNewRegionWidth, 99);
}

TEST_F(PagesUi, TextPageCopiesTypedAttributeInAddItemMode)
{
    doc.m_bAddItemMode = 1;
    TypeText(text->m_pAttr->lineEdit(), QString::fromUtf8("御中"));
    EXPECT_EQ(doc.m_strNewRegionAttr, J("御中"));
    text->m_pAttr->setCurrentIndex(123);
    // setCurrentIndex() does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit text->m_pAttr->activated(123);
    EXPECT_EQ(doc.m_strNewRegionAttr, J("日付1(A)"));
    text->m_pAddWestern->click();
    // Western and vertical exclude each other: ticking the second clears the first, and both flags
    // reach the document.
    text->m_pAddVertical->click();
    EXPECT_FALSE(text->m_pAddWestern->isChecked());
    EXPECT_EQ(doc.m_bNewRegionVertical, 1);
    EXPECT_EQ(doc.m_bNewRegionWestern, 0);
}

TEST_F(PagesUi, UnencodableAttributeIsRefused)
{
    // One character that cannot be encoded is enough to refuse the whole text: no row is added,
    // and the focus returns to the attribute field.
    Retype(text->m_pAttr->lineEdit(), QString::fromUtf8("ab한"));
    text->m_pAdd->click();
    EXPECT_EQ(model.m_textPage.GetRowCount(), 0);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(text->m_pAttr->lineEdit()->hasFocus());
}

TEST_F(PagesUi, LinePageTakesAnyTypedWidthAndTheChosenColour)
{
    editui::Choosers().chooseColor = [](QWidget*, COLORREF initial) -> std::optional<COLORREF> {
        EXPECT_EQ(initial, 0u);
        return RGB(1, 2, 3);
    };
    line->m_pColor->click();
    // The chosen colour becomes the document's default for new lines even though add-item mode is
    // off.
    EXPECT_EQ(doc.m_clrNewLine, RGB(1, 2, 3));
    EXPECT_EQ(line->m_pSwatch->palette().color(QPalette::Window), QColor(1, 2, 3));

    // The letter is dropped and the digits close up, so 4x5 is read as 45.
    Retype(line->m_pLineWidth->Edit(), "4x5");
    EXPECT_EQ(line->m_pLineWidth->Text(), "45");
    Retype(line->m_pEndX->Edit(), "100");
    line->m_pAdd->click();
    ASSERT_EQ(model.m_linePage.GetRowCount(), 1);
    EXPECT_EQ(model.m_linePage.m_anLineWidth[0], 45);
    EXPECT_EQ(model.m_linePage.m_aclrLine[0], RGB(1, 2, 3));
    EXPECT_EQ(Cell(line->List(), 0, 3), "100");

    // This is the document's own line selection, not a row chosen in the page's list, so the first
    // delete is refused with a message. The second removes the row and also empties this
    // selection, whose index 0 would no longer refer to a line.
    doc.m_anSelLine = {0};
    line->m_pDelete->click();
    EXPECT_TRUE(fakes.messages.shown.size() == 1); // nothing selected on the page
    ClickRows(line->List(), {0});
    line->m_pDelete->click();
    EXPECT_EQ(line->List()->rowCount(), 0);
    EXPECT_TRUE(doc.m_anSelLine.empty());
}
