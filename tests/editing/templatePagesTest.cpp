/*
 * Tests the page models behind the template panel without any widgets. Each page has input fields
 * and a set of parallel row arrays: Add and Change check the fields and write them into rows,
 * Delete removes rows, and SelectRow copies a row back into the fields. The rows are a working
 * copy, so the document's template is not touched here. In add-item mode the change handlers and
 * SelectRow also pass field values to the document as defaults for new items.
 */
#include <gtest/gtest.h>

#include "editing/templatePages.h"
#include "platform/cp932Literal.h"
#include "support/fakes.h"

namespace {

// The three pages share one document, and m_pDoc has to be set before they are used because they
// read settings from it and write defaults and selections to it. They start without rows.
struct Pages : testing::Test {
    void SetUp() override
    {
        sheet.m_pDoc = &doc;
        text.m_pDoc = &doc;
        line.m_pDoc = &doc;
    }
    CPENWICKDoc doc;
    ScopedFakes fakes;
    CLabelSheetPageModel sheet;
    CTextRectPageModel text;
    CKeisennPageModel line;
};

// The order is x, y, height, width. Y is typed as a positive distance from the top and becomes
// negative in the stored rectangle.
void TypeSheet(CLabelSheetPageModel& p, int x, int y, int h, int w)
{
    p.m_nX = x, p.m_nY = y, p.m_nHeight = h, p.m_nWidth = w;
}

// Same order as TypeSheet. The layer defaults to 1, the lowest value that is accepted.
void TypeRegion(CTextRectPageModel& p, const std::string& attr, int x, int y, int h, int w, int layer = 1)
{
    p.m_strAttr = attr;
    p.m_nX = x, p.m_nY = y, p.m_nHeight = h, p.m_nWidth = w, p.m_nLayer = layer;
}

} // namespace

TEST_F(Pages, SheetAddChecksEveryFieldAgainstItsBounds)
{
    // The refused cases lie one step outside a limit: 49 against 50, 2971 against 2970, 4201
    // against 4200, -1 against 0. Fields are checked singly and not as a rectangle, so x 2970 with
    // width 2970 is accepted although the right edge lies at 5940.
    struct Case {
        int x, y, h, w;
        bool accepted;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 50, 50, true},       {2970, 4200, 4200, 2970, true}, {0, 0, 49, 100, false},
        {0, 0, 100, 49, false},     {2971, 0, 100, 100, false},     {0, 4201, 100, 100, false},
        {0, 0, 4201, 100, false},   {0, 0, 100, 2971, false},       {-1, 0, 100, 100, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A new page for each case, so the row count is exactly 1 or 0.
        CLabelSheetPageModel p;
        p.m_pDoc = &doc;
        TypeSheet(p, c.x, c.y, c.h, c.w);
        fakes.messages.shown.clear();
        EXPECT_EQ(p.Add(), c.accepted) << c.x << " " << c.y << " " << c.h << " " << c.w;
        EXPECT_EQ(p.GetRowCount(), c.accepted ? 1 : 0);
        if (!c.accepted) {
            ASSERT_EQ(fakes.messages.shown.size(), 1u);
            EXPECT_EQ(fakes.messages.shown[0], "入力された数値は正しくありません。"_cp932);
            EXPECT_EQ(fakes.messages.types[0], MB_ICONEXCLAMATION);
        }
    }
}

TEST_F(Pages, SheetAddTakesTheTypedRectangleAndDefaults)
{
    TypeSheet(sheet, 100, 200, 300, 400);
    sheet.m_bEllipse = 1;
    ASSERT_TRUE(sheet.Add());
    // Right is 100 + 400 and bottom is -(200 + 300).
    EXPECT_EQ(sheet.m_arcSheet[0], (RECT{100, -200, 500, -500}));
    EXPECT_EQ(sheet.m_abSheetEllipse[0], 1);
    EXPECT_EQ(sheet.m_aclrSheetBack[0], 0xFFFFFFu);
    // The arrays are parallel and indexed by row, so each must grow with every Add; one left
    // behind would shift the properties of later rows.
    sheet.ForEachSheetArray([](auto& a) { EXPECT_EQ(a.size(), 1u); });
    // The list shows a row number counted from 1, then y as a positive value, and height before
    // width.
    EXPECT_EQ(sheet.RowTexts(0), (std::vector<std::string>{"1", "100", "200", "300", "400"}));
}

TEST_F(Pages, SetToPaperThenAddMakesOnePaperSizedSheet)
{
    sheet.m_nPaperHeight = 2970;
    sheet.m_nPaperWidth = 2100;
    // These typed values must all be overwritten by SetToPaper, the position included.
    TypeSheet(sheet, 10, 20, 30, 40);
    sheet.SetToPaper();
    ASSERT_TRUE(sheet.Add());
    EXPECT_EQ(sheet.m_arcSheet, (std::vector<RECT>{{0, 0, 2100, -2970}}));
}

TEST_F(Pages, SheetChangeNeedsExactlyOneRow)
{
    TypeSheet(sheet, 0, 0, 100, 100);
    sheet.Add();
    sheet.Add();
    TypeSheet(sheet, 5, 6, 70, 80);
    sheet.m_bEllipse = 1;
    // No row and two rows are refused with different messages, and neither call may alter a row.
    EXPECT_FALSE(sheet.Change({}));
    EXPECT_FALSE(sheet.Change({0, 1}));
    EXPECT_EQ(fakes.messages.shown, (std::vector<std::string>{"アイテムを選択してください。"_cp932,
                                                              "一つの項目のみを選択してください。"_cp932}));
    ASSERT_TRUE(sheet.Change({1}));
    // Right is 5 + 80 and bottom is -(6 + 70).
    EXPECT_EQ(sheet.m_arcSheet[1], (RECT{5, -6, 85, -76}));
    EXPECT_EQ(sheet.m_abSheetEllipse[1], 1);
    EXPECT_EQ(sheet.m_arcSheet[0], (RECT{0, 0, 100, -100}));
}

TEST_F(Pages, DeletingRowsTwoAndFourOfFiveLeavesOneThreeAndFive)
{
    for (int i = 0; i < 5; ++i) {
        TypeSheet(sheet, i * 100, 0, 100, 100);
        sheet.Add();
        // Marks each row with its original index, so the survivors can be recognised after the
        // delete.
        sheet.m_aclrSheetBack.back() = i;
    }
    doc.m_nSelSheet = 3;
    doc.m_nCurSheet = 4;
    // Removing a row moves the later ones up. Taking row 1 and then row 3 without allowing for
    // that would remove the original row 4 and leave 0, 2, 3 instead of 0, 2, 4.
    ASSERT_TRUE(sheet.Delete({3, 1}));
    EXPECT_EQ(sheet.m_aclrSheetBack, (std::vector<COLORREF>{0, 2, 4}));
    EXPECT_EQ(sheet.m_arcSheet[1].left, 200);
    sheet.ForEachSheetArray([](auto& a) { EXPECT_EQ(a.size(), 3u); });
    // Only the working copy changes until the pages are committed.
    EXPECT_EQ(doc.m_nSelSheet, 3);
    EXPECT_EQ(doc.m_nCurSheet, 4);

    EXPECT_FALSE(sheet.Delete({}));
    EXPECT_EQ(fakes.messages.shown.back(), "削除するデータを選択してください。"_cp932);
}

TEST_F(Pages, SheetNewItemDefaultsFollowOnlyInAddItemMode)
{
    TypeSheet(sheet, 0, 0, 300, 400);
    sheet.Add();
    TypeSheet(sheet, 0, 0, 777, 888);
    sheet.m_bEllipse = 1;
    // Outside add-item mode the handlers leave the document's defaults at 100, 100 and 0.
    sheet.OnHeightChanged(), sheet.OnWidthChanged(), sheet.OnEllipseClicked();
    sheet.SelectRow(0);
    EXPECT_EQ(doc.m_nNewSheetHeight, 100);
    EXPECT_EQ(doc.m_nNewSheetWidth, 100);
    EXPECT_EQ(doc.m_bNewSheetEllipse, 0);
    EXPECT_EQ(sheet.m_nHeight, 300); // the row still reaches the fields

    doc.m_bAddItemMode = 1;
    sheet.m_nHeight = 555;
    sheet.m_bEllipse = 1;
    sheet.OnHeightChanged(), sheet.OnEllipseClicked();
    EXPECT_EQ(doc.m_nNewSheetHeight, 555);
    EXPECT_EQ(doc.m_bNewSheetEllipse, 1);
    // In add-item mode selecting a row also sets the defaults, so the 555 passed on above gives
    // way to the row's 300.
    sheet.SelectRow(0);
    EXPECT_EQ(doc.m_nNewSheetHeight, 300);
    EXPECT_EQ(doc.m_nNewSheetWidth, 400);
}

TEST(PrintPage, ClearingSheetFramesClearsAndDisablesRoundCorners)
{
    CETCPageModel p;
    p.m_bPrintSheetFrame = p.m_bRoundSheets = 1;
    EXPECT_TRUE(p.IsRoundSheetsEnabled());
    // The handler reads the field and does not toggle it, so the test sets the new state before
    // each call.
    p.m_bPrintSheetFrame = 0;
    p.OnPrintSheetFrameClicked();
    EXPECT_EQ(p.m_bRoundSheets, 0);
    EXPECT_FALSE(p.IsRoundSheetsEnabled());
    // Checking the frame again enables the round corner box but does not restore its earlier tick.
    p.m_bPrintSheetFrame = 1;
    p.OnPrintSheetFrameClicked();
    EXPECT_TRUE(p.IsRoundSheetsEnabled());
    EXPECT_EQ(p.m_bRoundSheets, 0);
}

TEST(AttributeList, HoldsEmptyRecipientSenderAndAutomaticKeysInOrder)
{
    const auto& list = TemplateAttributeList();
    // One empty entry, 61 recipient keys at 1 to 61, 61 sender keys at 62 to 122 and 9 automatic
    // keys at 123 to 131 make 132. The checks at both ends of each group would catch an inserted
    // or lost key.
    ASSERT_EQ(list.size(), 132u);
    EXPECT_EQ(list[0], "");
    EXPECT_EQ(list[1], "登録番号(R)"_cp932);
    EXPECT_EQ(list[61], "画像(R)"_cp932);
    EXPECT_EQ(list[62], "登録番号(S)"_cp932);
    EXPECT_EQ(list[84], "E-メール2(S)"_cp932);
    EXPECT_EQ(list[122], "画像(S)"_cp932);
    EXPECT_EQ(list[123], "日付1(A)"_cp932);
    EXPECT_EQ(list[131], "ページNo.(A)"_cp932);
}

TEST_F(Pages, NewRegionFontFollowsTheWritingChecks)
{
    struct Case {
        BOOL vertical, western;
        const char* face;
        int height, angle;
    };
    const Case cases[] = {
        {0, 0, "ＭＳ 明朝"_cp932, -300, 0},
        {1, 0, "@ＭＳ 明朝"_cp932, -400, 900},
        {0, 1, "ＭＳ 明朝"_cp932, -400, 2700},
        {1, 1, "@ＭＳ 明朝"_cp932, -400, 900}, // both checked: vertical wins
    };
    for (const Case& c : cases) {
        // Height and width differ so the result shows which one was used. Horizontal text takes
        // the height, 300; turned text runs along the other axis and takes the width, 400.
        text.m_nHeight = 300, text.m_nWidth = 400;
        text.m_bAddVertical = c.vertical, text.m_bAddWestern = c.western;
        LOGFONTA lf = text.NewRegionFont();
        EXPECT_EQ(lf.FaceName(), c.face);
        // A negative lfHeight asks for the character height rather than the cell height.
        EXPECT_EQ(lf.lfHeight, c.height);
        // Angles are in tenths of a degree: 900 is 90 degrees and 2700 is 270.
        EXPECT_EQ(lf.lfEscapement, c.angle);
        EXPECT_EQ(lf.lfOrientation, c.angle);
        EXPECT_EQ(lf.lfWeight, 400);
        EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);
        EXPECT_EQ(lf.lfPitchAndFamily, 0x20);
        EXPECT_EQ(lf.lfWidth, 0);
        EXPECT_EQ(lf.lfItalic | lf.lfUnderline | lf.lfStrikeOut, 0);
    }
}

TEST_F(Pages, AddFitsFreeTextToItsExtentPlusOneAverageCharacter)
{
    // The fake measurer gives a double-byte character the font height and a single-byte one half of it.
    struct Case {
        const char* attr;
        BOOL fit;
        BOOL vertical;
        RECT expected;
    };
    // clang-format off
    const Case cases[] = {
        {"氏名"_cp932, 1, 0, {10, -20, 10 + 250, -120}},    // 200 + 200 / 4
        {"abcd", 1, 0, {10, -20, 10 + 250, -120}},    // 200 + 200 / 4
        {"ab", 1, 0, {10, -20, 10 + 150, -120}},      // 100 + 100 / 2
        {"氏名(R)"_cp932, 1, 0, {10, -20, 910, -120}},       // a field key keeps the typed rectangle
        {"日付1(A)"_cp932, 1, 0, {10, -20, 910, -120}},
        {"", 1, 0, {10, -20, 910, -120}},
        {"氏名"_cp932, 0, 0, {10, -20, 910, -120}},          // ARS off
        {"氏名"_cp932, 1, 1, {10, -20, 910, -20 - 1800 - 450}}, // vertical: the font height is the width
    };
    // clang-format on
    for (const Case& c : cases) {
        CTextRectPageModel p;
        p.m_pDoc = &doc;
        // Whether to fit is a document setting, while the writing direction comes from the page.
        doc.m_bFitNewRegion = c.fit;
        p.m_bAddVertical = c.vertical;
        TypeRegion(p, c.attr, 10, 20, 100, 900, 3);
        ASSERT_TRUE(p.Add());
        // The average is taken over bytes, not characters. "氏名" has 2 characters but 4 bytes, so
        // its extent of 200 adds 50 and the width becomes 250, the same as for "abcd". Vertical
        // text grows downwards instead and keeps its width of 900.
        EXPECT_EQ(p.m_arcRegion[0], c.expected) << c.attr;
    }
}

TEST_F(Pages, AddedRegionGetsTheNewRegionValues)
{
    TypeRegion(text, "abc", 0, 0, 100, 100, 4);
    text.m_bEllipse = 1;
    ASSERT_TRUE(text.Add());
    // As with sheets, all the region arrays must grow together to stay aligned by row.
    text.ForEachRegionArray([](auto& a) { EXPECT_EQ(a.size(), 1u); });
    EXPECT_EQ(text.m_anRegionLayer[0], 4);
    EXPECT_EQ(text.m_abRegionEllipse[0], 1);
    EXPECT_EQ(text.m_abRegionNoBack[0], 1);
    EXPECT_EQ(text.m_aclrRegionBack[0], 0xFFFFFFu);
    EXPECT_EQ(text.m_aclrRegionBorder[0], 0u);
    EXPECT_EQ(text.m_aclrRegionImageKey[0], 0xFFFFFFu);
    // The layer is the last column of the list.
    EXPECT_EQ(text.RowTexts(0).back(), "4");
}

TEST_F(Pages, RegionLayerOutsideOneToTenIsRefused)
{
    for (int layer : {0, 11}) {
        TypeRegion(text, "x", 0, 0, 100, 100, layer);
        EXPECT_FALSE(text.Add());
        // The list is still empty, so the field check has to refuse before row 0 is looked up.
        EXPECT_FALSE(text.Change({0}));
    }
    EXPECT_EQ(text.GetRowCount(), 0);
    // Two layers, each refused by Add and by Change, give four equal messages.
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>(4, "入力された数値は正しくありません。"_cp932));
    TypeRegion(text, "x", 0, 0, 25, 25, 10);
    EXPECT_TRUE(text.Add());
}

TEST_F(Pages, RegionChangeKeepsFontAndFieldKeysAreNotRefitted)
{
    // This setting would grow text that does not fit, but a recipient key is only replaced by its
    // data later, so the typed rectangle is kept: right 50 + 80, bottom -(60 + 70).
    doc.m_nOverflowTemplate = 2;
    TypeRegion(text, "a", 0, 0, 100, 100);
    text.Add();
    LOGFONTA font = text.m_alfRegionFont[0];
    // The writing checks apply to new regions only; Change must leave the row's font as it was.
    text.m_bAddVertical = 1;
    TypeRegion(text, "氏名(R)"_cp932, 50, 60, 70, 80, 5);
    ASSERT_TRUE(text.Change({0}));
    EXPECT_EQ(text.m_astrRegionAttr[0], "氏名(R)"_cp932);
    EXPECT_EQ(text.m_arcRegion[0], (RECT{50, -60, 130, -130}));
    EXPECT_EQ(text.m_anRegionLayer[0], 5);
    EXPECT_EQ(text.m_alfRegionFont[0], font);
}

TEST_F(Pages, RegionDeleteClearsTheDocumentsRegionSelection)
{
    for (int i = 0; i < 3; ++i) {
        TypeRegion(text, std::string(1, char('a' + i)), 0, 0, 100, 100);
        text.Add();
    }
    // Selects a different region from the one deleted below. The selection is cleared anyway,
    // since the remaining indices move, and this happens at once, unlike the sheet selection,
    // which waits for the commit.
    doc.m_nSelRegion = doc.m_nSelRegionRect = 2;
    ASSERT_TRUE(text.Delete({0}));
    EXPECT_EQ(text.m_astrRegionAttr, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_EQ(doc.m_nSelRegionRect, -1);
}

TEST_F(Pages, RegionRowSelectionAndDefaults)
{
    // Keeps the typed width of 40, which is expected as the new default further down.
    doc.m_bFitNewRegion = 0;
    TypeRegion(text, "abc", 10, 20, 30, 40, 6);
    text.Add();
    text.m_strAttr = "zzz";
    doc.m_bAddItemMode = 1;
    text.SelectRow(0);
    EXPECT_EQ(text.m_strAttr, "abc");
    EXPECT_EQ(text.m_nLayer, 6);
    EXPECT_EQ(doc.m_strNewRegionAttr, "abc");
    EXPECT_EQ(doc.m_nNewRegionLayer, 6);
    EXPECT_EQ(doc.m_nNewRegionHeight, 30);
    EXPECT_EQ(doc.m_nNewRegionWidth, 40);
    // Selecting no row empties the attribute and puts the layer back to 1.
    text.SelectRow(-1);
    EXPECT_EQ(text.m_strAttr, "");
    EXPECT_EQ(text.m_nLayer, 1);
}

TEST_F(Pages, WritingChecksExcludeEachOtherOnlyInAddItemMode)
{
    // Outside add-item mode both boxes may stay checked; NewRegionFont then lets vertical win.
    text.m_bAddWestern = 1;
    text.m_bAddVertical = 1;
    text.OnAddVerticalClicked();
    EXPECT_EQ(text.m_bAddWestern, 1);
    EXPECT_EQ(doc.m_bNewRegionVertical, 0);

    doc.m_bAddItemMode = 1;
    // Set by hand so that the handler has a stored default to clear, not just the box on the page.
    doc.m_bNewRegionWestern = 1;
    text.OnAddVerticalClicked();
    EXPECT_EQ(text.m_bAddWestern, 0);
    EXPECT_EQ(doc.m_bNewRegionWestern, 0);
    EXPECT_EQ(doc.m_bNewRegionVertical, 1);
    text.m_bAddWestern = 1;
    text.OnAddWesternClicked();
    EXPECT_EQ(text.m_bAddVertical, 0);
    EXPECT_EQ(doc.m_bNewRegionVertical, 0);
    EXPECT_EQ(doc.m_bNewRegionWestern, 1);
}

TEST_F(Pages, LineAddAcceptsZeroLengthAndAnyWidth)
{
    // Start and end are the same point at the far corner of the allowed range, which covers the
    // upper limits and the zero length together.
    line.m_nStartX = line.m_nEndX = 2970;
    line.m_nStartY = line.m_nEndY = 4200;
    line.m_nLineWidth = 45;
    line.m_clrLine = 0x123456;
    ASSERT_TRUE(line.Add());
    EXPECT_EQ(line.m_aptLineStart[0], (POINT{2970, -4200}));
    EXPECT_EQ(line.m_aptLineEnd[0], (POINT{2970, -4200}));
    EXPECT_EQ(line.m_anLineWidth[0], 45);
    EXPECT_EQ(line.RowTexts(0), (std::vector<std::string>{"1", "2970", "4200", "2970", "4200"}));
    // One past the limit in a single coordinate is enough to refuse the line, and no row is added.
    line.m_nEndY = 4201;
    EXPECT_FALSE(line.Add());
    EXPECT_EQ(line.GetRowCount(), 1);
}

TEST_F(Pages, ChangingSeveralLinesAsksAndChangesOnlyWidthAndColour)
{
    for (int i = 0; i < 4; ++i) {
        line.m_nStartX = i * 10;
        line.Add();
    }
    line.m_nStartX = 999, line.m_nLineWidth = 7, line.m_clrLine = 0xFF;
    // Only the first question gets a queued answer. The second Change relies on the fake's
    // default, which lets it go ahead.
    fakes.messages.answers = {IDCANCEL};
    EXPECT_FALSE(line.Change({0, 2, 3}));
    EXPECT_EQ(line.m_anLineWidth, (std::vector<int32_t>{1, 1, 1, 1}));
    ASSERT_TRUE(line.Change({0, 2, 3}));
    EXPECT_EQ(fakes.messages.shown.back(),
              "複数の罫線が選択されています。罫線の色と太さのみ変更しますが、よろしいですか？"_cp932);
    EXPECT_EQ(fakes.messages.types.back(), MB_OKCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(line.m_anLineWidth, (std::vector<int32_t>{7, 1, 7, 7}));
    EXPECT_EQ(line.m_aclrLine, (std::vector<COLORREF>{0xFF, 0, 0xFF, 0xFF}));
    // Still 2 * 10, although the field holds 999: with several rows selected the coordinates are
    // not applied.
    EXPECT_EQ(line.m_aptLineStart[2].x, 20);

    EXPECT_FALSE(line.Change({}));
    EXPECT_EQ(fakes.messages.shown.back(), "変更するデータを選択してください。"_cp932);
    // With a single row the coordinates are taken over as well.
    ASSERT_TRUE(line.Change({1}));
    EXPECT_EQ(line.m_aptLineStart[1].x, 999);
}

TEST_F(Pages, LineColourAndDeleteReachTheDocument)
{
    line.SetColor(0x00FF00);
    EXPECT_EQ(doc.m_clrNewLine, 0x00FF00u); // also outside add-item mode
    line.m_nLineWidth = 9;
    // Unlike the colour, the width becomes a default only in add-item mode, so the document still
    // has 1.
    line.OnWidthChanged();
    EXPECT_EQ(doc.m_nNewLineWidth, 1);
    line.Add();
    line.Add();
    doc.m_anSelLine = {1};
    ASSERT_TRUE(line.Delete({0}));
    EXPECT_TRUE(doc.m_anSelLine.empty());
    EXPECT_EQ(line.GetRowCount(), 1);
}

TEST_F(Pages, RegionChangeFitsAutomaticKeysAndFreeTextByTheTemplateSetting)
{
    // "日付1(A)": two double-byte and four single-byte characters, 8 bytes; at height 100 the fake
    // measures 400, so growing gives 400 + (400 / 8) / 2.
    struct Case {
        int overflow;
        const char* attr;
        RECT expected;
        int fontHeight;
    };
    // clang-format off
    const Case cases[] = {
        {2, "日付1(A)"_cp932, {0, 0, 425, -100}, 100},
        {2, "氏名(R)"_cp932, {0, 0, 100, -100}, -100},
        {2, "会社(S)"_cp932, {0, 0, 100, -100}, -100},
        {0, "日付1(A)"_cp932, {0, 0, 100, -100}, -100},
        {1, "abcdefgh", {0, -40, 100, -60}, 20}, // shrunk in steps of 10 until 80 + 5 fits, narrowed around the middle
    };
    // clang-format on
    for (const Case& c : cases) {
        CTextRectPageModel p;
        p.m_pDoc = &doc;
        // Add must leave the rectangle at 100 by 100, so that a different size can only come from
        // Change.
        doc.m_bFitNewRegion = 0;
        doc.m_nOverflowTemplate = c.overflow;
        TypeRegion(p, "x", 0, 0, 100, 100);
        ASSERT_TRUE(p.Add());
        p.m_strAttr = c.attr;
        ASSERT_TRUE(p.Change({0}));
        // For the shrinking case, height 30 gives 8 * 15 = 120, too wide for 100, while height 20
        // gives 80 plus half the average of 10, which is 85. The rectangle becomes 20 high around
        // its middle at -50, from -40 to -60.
        EXPECT_EQ(p.m_arcRegion[0], c.expected) << c.attr << " " << c.overflow;
        // A fitted font gets a positive height, 100 or 20; one that was not fitted keeps the -100
        // it got from Add.
        EXPECT_EQ(p.m_alfRegionFont[0].lfHeight, c.fontHeight) << c.attr << " " << c.overflow;
    }
}
