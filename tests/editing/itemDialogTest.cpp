/*
 * Tests the values behind the item dialogs without opening a window. A load copies from the
 * template or the data page, depending on the mode, into a value object or model; the test edits
 * the fields as a user would, and a store writes them back. Until that store the document stays as
 * it was. Checks that fail show a message through the fake message box and leave the copies
 * unchanged. Fields hold positive distances down the page, while the document's rectangles and
 * points hold them as negative y.
 */
#include <gtest/gtest.h>

#include "editing/itemDialogs.h"
#include "platform/cp932Literal.h"
#include "support/fakes.h"

namespace {

// A template of two regions and four sheets, and a data page of three regions, three sheets and three lines.
struct ItemDialogs : testing::Test {
    void SetUp() override
    {
        CLabelSheetTemplate& t = doc.m_template;
        // The other region arrays are resized first so that they match the two rectangles assigned
        // next.
        t.ForEachRegionArray([](auto& a) { a.resize(2); });
        t.m_arcRegion = {{100, -100, 300, -200}, {400, -100, 600, -300}};
        t.m_arcSheet.clear();
        t.ForEachSheetArray([](auto& a) { a.clear(); });
        for (int i = 0; i < 4; ++i) {
            // Each sheet gets its own image name and bleed, numbered from 1, so a test can tell
            // from the shown values which sheet they came from.
            t.AppendSheet({i * 500, 0, i * 500 + 400, -400}, 0);
            t.m_astrSheetImage.back() = "sheet" + std::to_string(i + 1) + ".png";
            t.m_anSheetBleedX.back() = i + 1;
        }
        // The data page has one region more than the template, which makes index 2 valid in data
        // mode and out of range in template mode.
        doc.ForEachTextRegionArray([](auto& a) { a.resize(3); });
        doc.m_arcRegion = {{0, 0, 100, -100}, {0, -100, 100, -200}, {0, -200, 100, -300}};
        doc.m_anLayoutSheet.resize(3);
        doc.ForEachSheetArray([](auto& a) { a.resize(3); });
        doc.ForEachLineArray([](auto& a) { a.resize(3); });
        doc.m_bTemplateMode = 1;
    }
    CPENWICKDoc doc;
    ScopedFakes fakes;
};

} // namespace

TEST_F(ItemDialogs, RegionBackgroundCopiesInAndStoresBackWithAnUndoStep)
{
    doc.m_nSelRegion = 1;
    doc.m_template.m_aclrRegionBack[1] = RGB(1, 2, 3);
    doc.m_template.m_anRegionImageTransparency[1] = 40;
    CBGColorValues v;
    ASSERT_TRUE(LoadRegionBackground(doc, v));
    EXPECT_EQ(v.m_clrBack, RGB(1, 2, 3));
    EXPECT_EQ(v.m_nTransparency, 40);

    // These edits touch the copy alone; the store below takes the undo snapshot and then writes
    // all the fields.
    v.m_clrBack = RGB(9, 9, 9), v.m_bNoBack = 1, v.m_nTransparency = 70, v.m_bImageKey = 1, v.m_clrImageKey = 5;
    StoreRegionBackground(doc, v);
    EXPECT_TRUE(fakes.messages.shown.empty()) << "no image: no question";
    const CLabelSheetTemplate& t = doc.m_template;
    EXPECT_EQ(t.m_aclrRegionBack[1], RGB(9, 9, 9));
    EXPECT_EQ(t.m_abRegionNoBack[1], 1);
    EXPECT_EQ(t.m_anRegionImageTransparency[1], 70);
    EXPECT_EQ(t.m_abRegionImageKey[1], 1);
    EXPECT_EQ(t.m_aclrRegionImageKey[1], 5u);
    EXPECT_EQ(doc.m_aclrRegionBack[1], 0u) << "the data page is not touched in template mode";

    doc.OnEditUndo();
    EXPECT_EQ(doc.m_template.m_aclrRegionBack[1], RGB(1, 2, 3)) << "the snapshot came before the change";
}

TEST_F(ItemDialogs, RegionBackgroundWithAnImageAsksWhetherToFitTheRegion)
{
    // The fake supplies the size, so no image file is needed.
    fakes.images.sizes["wide.png"] = {400, 100};
    doc.m_nSelRegion = 0; // 200 wide, 100 high
    CBGColorValues v;
    ASSERT_TRUE(LoadRegionBackground(doc, v));
    v.m_strImage = "wide.png";

    fakes.messages.answers = {IDNO};
    StoreRegionBackground(doc, v);
    ASSERT_EQ(fakes.messages.shown,
              std::vector<std::string>{"画像に合わせて文字列編集領域のサイズを調節しますか？"_cp932});
    EXPECT_EQ(fakes.messages.types[0], MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(doc.m_template.m_arcRegion[0], (RECT{100, -100, 300, -200})) << "No leaves the rectangle";
    EXPECT_EQ(doc.m_template.m_astrRegionImage[0], "wide.png") << "the path is stored either way";

    // The image path is still set, so a second store asks again. A 400 x 100 image in a 200 x 100
    // region is limited by the width: its height becomes 50, leaving 25 above and below, so top
    // and bottom move to -125 and -175.
    fakes.messages.answers = {IDYES};
    StoreRegionBackground(doc, v);
    EXPECT_EQ(doc.m_template.m_arcRegion[0], (RECT{100, -125, 300, -175})) << "4:1 centred in 200 x 100";
}

TEST_F(ItemDialogs, DataModeEditsTheDataRegionAndNothingSelectedGivesNothing)
{
    doc.m_bTemplateMode = 0;
    doc.m_nSelRegion = 2;
    CKeisennValues f;
    ASSERT_TRUE(LoadRegionFrame(doc, f));
    f.m_bTop = f.m_bRight = 1, f.m_nBorderWidth = 12, f.m_clrBorder = RGB(0, 0, 255);
    StoreRegionFrame(doc, f);
    // Top and right were ticked, and they are the first and the last member of the structure.
    EXPECT_EQ(doc.m_aRegionBorderSides[2], (BORDERSIDES{1, 0, 0, 1}));
    EXPECT_EQ(doc.m_anRegionBorderWidth[2], 12);
    EXPECT_EQ(doc.m_aclrRegionBorder[2], RGB(0, 0, 255));
    EXPECT_EQ(doc.m_template.m_anRegionBorderWidth[0], 0);

    CBGColorValues v;
    // -1 is no selection and 3 is one past the last of the three data regions; both must make the
    // load return false.
    for (int sel : {-1, 3}) {
        doc.m_nSelRegion = sel;
        EXPECT_FALSE(LoadRegionBackground(doc, v)) << sel;
        EXPECT_FALSE(LoadRegionFrame(doc, f)) << sel;
    }
    doc.m_bTemplateMode = 1;
    doc.m_nSelRegion = 2; // a data index, but the template has two regions
    EXPECT_EQ(SelectedDialogRegion(doc), -1);
}

TEST(BGColorValues, KeyTextShowsThreeColumnsPerByte)
{
    CBGColorValues v;
    EXPECT_EQ(v.m_strKeyRGB, "R:    G:    B:    ");
    v.SetImageKey(0xFFFFFF);
    EXPECT_EQ(v.m_strKeyRGB, "R:255 G:255 B:255");
    // Numbers are padded on the left to three columns, so 1 takes two blanks and 20 takes one.
    v.SetImageKey(RGB(1, 20, 0));
    EXPECT_EQ(v.m_strKeyRGB, "R:  1 G: 20 B:  0");
}

// ---------------------------------------------------------------- sheet background

TEST_F(ItemDialogs, SheetBackgroundOpensOnTheCurrentSheetAndPagesThroughTheCopies)
{
    // The current sheet counts from 1, so 3 is the third entry, sheet3.png.
    doc.m_nCurSheet = 3;
    CLabelSheetOptionModel m;
    m.LoadFrom(doc);
    m.Start();
    EXPECT_EQ(m.m_nSheetCount, 4);
    EXPECT_EQ(m.m_nSheetNo, 3);
    EXPECT_EQ(m.m_strImage, "sheet3.png");

    m.m_nBleedX = -100; // negative reaches are taken
    // A step checks the shown fields, stores them under the sheet being left, and then shows the
    // next one. That is why the -100 turns up at index 2, the entry of sheet 3.
    ASSERT_TRUE(m.Step(+1));
    EXPECT_EQ(m.m_nSheetNo, 4);
    EXPECT_EQ(m.m_anBleedX[2], -100);
    m.m_strImage = "last.png";
    ASSERT_TRUE(m.Step(+1));
    EXPECT_EQ(m.m_nSheetNo, 4) << "the last sheet stays";
    EXPECT_EQ(m.m_astrImage[3], "last.png") << "and its shown values are stored";

    // The bleed may go up to 100. At 101 neither a step nor Finish gets through, so the dialog
    // stays on sheet 4 until the field is corrected.
    m.m_nBleedY = 101;
    EXPECT_FALSE(m.Step(-1));
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"「シートの枠をはみ出す幅」を変更してください。"_cp932});
    EXPECT_EQ(m.m_nSheetNo, 4);
    EXPECT_EQ(m.m_anBleedY[3], 0) << "nothing stored";
    EXPECT_FALSE(m.Finish());
    m.m_nBleedY = 100;
    // Finish also stores the shown fields into the copies; without it the bleed of 100 would be
    // missing from the store below.
    EXPECT_TRUE(m.Finish());

    EXPECT_EQ(doc.m_template.m_astrSheetImage[3], "sheet4.png") << "nothing reaches the document before OK";
    m.StoreTo(doc);
    EXPECT_EQ(doc.m_template.m_astrSheetImage[3], "last.png");
    EXPECT_EQ(doc.m_template.m_anSheetBleedX[2], -100);
    EXPECT_EQ(doc.m_template.m_anSheetBleedY[3], 100);
}

TEST_F(ItemDialogs, SheetBackgroundStartsOnTheFirstSheetUnlessTheCurrentIsLater)
{
    // 0 is no current sheet and 9 is more than the four there are; both fall back to sheet 1, as
    // does 1 itself.
    for (int cur : {0, 1, 9}) {
        doc.m_nCurSheet = cur;
        CLabelSheetOptionModel m;
        m.LoadFrom(doc);
        m.Start();
        EXPECT_EQ(m.m_nSheetNo, 1) << cur;
        EXPECT_EQ(m.m_strImage, "sheet1.png") << cur;
    }
}

TEST_F(ItemDialogs, TypedSheetNumberKeepsEachSheetsValuesWithItsSheet)
{
    CLabelSheetOptionModel m;
    m.LoadFrom(doc);
    m.Start();
    ASSERT_TRUE(m.Step(+1)); // sheet 2
    ASSERT_TRUE(m.GoToSheet(3));
    EXPECT_EQ(m.m_strImage, "sheet3.png");
    EXPECT_EQ(m.m_nBleedX, 3);

    // The valid numbers are 1 to 4, so these are the nearest wrong ones on either side. The call
    // still returns true: it reports the number and goes to sheet 1.
    for (int typed : {0, 5}) {
        fakes.messages.shown.clear();
        // Back to sheet 3, as the round before ended on sheet 1.
        ASSERT_TRUE(m.GoToSheet(3));
        m.m_strImage = "edited3.png";
        ASSERT_TRUE(m.GoToSheet(typed));
        EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"ラベル番号の値が正しくありません。"_cp932}) << typed;
        EXPECT_EQ(m.m_nSheetNo, 1) << typed;
        EXPECT_EQ(m.m_strImage, "sheet1.png") << "sheet 1 shows its own values";
        EXPECT_EQ(m.m_astrImage[0], "sheet1.png") << "sheet 3's fields did not overwrite sheet 1";
        // The edit made on sheet 3 is stored under sheet 3 before the move, even though the typed
        // number was wrong.
        EXPECT_EQ(m.m_astrImage[2], "edited3.png");
    }
}

TEST_F(ItemDialogs, SheetBackgroundWithoutSheetsHandsBackEmptyArrays)
{
    doc.m_template.ForEachSheetArray([](auto& a) { a.clear(); });
    CLabelSheetOptionModel m;
    m.LoadFrom(doc);
    m.Start();
    EXPECT_FALSE(m.HasSheets());
    EXPECT_EQ(m.m_nSheetCount, 0);
    // With no sheet to take a colour from, white is shown instead of reading an empty array.
    EXPECT_EQ(m.ShownColor(), 0xFFFFFFu);
    EXPECT_TRUE(m.Finish());
    m.StoreTo(doc);
    EXPECT_TRUE(doc.m_template.m_aclrSheetBack.empty());
}

// ---------------------------------------------------------------- position and size

TEST(RectDialogs, ChangeChecksEachFieldAgainstItsDialogsBounds)
{
    // Regions start at 0 and go up to 2100 by 2970 with sides of at least 25; sheets go up to 2970
    // by 4200 with sides of at least 50. Each field is checked alone: x 2100 with width 2100 is
    // accepted although the right edge lands on 4200.
    struct Case {
        bool sheet;
        int x, y, h, w;
        bool accepted;
    };
    // clang-format off
    const Case cases[] = {
        {false, 2100, 2970, 2970, 2100, true}, {false, 2101, 0, 100, 100, false}, {false, 0, 2971, 100, 100, false},
        {false, 0, 0, 24, 100, false},         {false, 0, 0, 25, 25, true},       {false, 0, 0, 100, 24, false},
        {false, -1, 0, 100, 100, false},       {true, 2970, 4200, 4200, 2970, true}, {true, 2971, 0, 100, 100, false},
        {true, 0, 4201, 100, 100, false},      {true, 0, 0, 49, 100, false},      {true, 0, 0, 50, 50, true},
        {true, 0, 0, 100, 2971, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // New fakes for each case, so that the message list holds what this case showed and
        // nothing from earlier ones.
        ScopedFakes fakes;
        CTextRectDialogModel region;
        CLabelSheetDialogModel sheet;
        // The cast gives both branches the common base type; the two models are different classes,
        // and the conditional would not compile without it.
        CRectListModel& m = c.sheet ? static_cast<CRectListModel&>(sheet) : region;
        // A rectangle that none of the cases would produce, so a rejected change that still wrote
        // something would show.
        m.m_arcItems = {{1, -1, 2, -2}};
        m.m_nX = c.x, m.m_nY = c.y, m.m_nHeight = c.h, m.m_nWidth = c.w;
        EXPECT_EQ(m.Change(0), c.accepted) << c.sheet << " " << c.x << " " << c.y << " " << c.h << " " << c.w;
        if (c.accepted) {
            // The height is taken off as well because y runs downwards: y 2970 with height 2970
            // gives a top of -2970 and a bottom of -5940.
            EXPECT_EQ(m.m_arcItems[0], (RECT{c.x, -c.y, c.x + c.w, -c.y - c.h}));
        } else {
            EXPECT_EQ(m.m_arcItems[0], (RECT{1, -1, 2, -2}));
            EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"入力された数値は正しくありません。"_cp932});
            EXPECT_EQ(fakes.messages.types, std::vector<UINT>{MB_ICONEXCLAMATION});
        }
    }
    CTextRectDialogModel m;
    m.m_arcItems = {{1, -1, 2, -2}};
    EXPECT_FALSE(m.Change(-1)) << "no row selected: nothing";
}

TEST_F(ItemDialogs, RegionPositionCopiesTheRowsOfTheModeAndLoadsTheSelectedOne)
{
    doc.m_nSelRegion = 1;
    CTextRectDialogModel m;
    m.LoadFrom(doc);
    ASSERT_EQ(m.GetRowCount(), 2);
    EXPECT_EQ(m.m_nSel, 1);
    // The columns are the row number from 1, the left edge, the top as a positive distance, and
    // the two sides.
    EXPECT_EQ(m.RowTexts(1), (std::vector<std::string>{"2", "400", "100", "200", "200"}));
    m.SelectRow(1);
    EXPECT_EQ(m.m_nX, 400);
    EXPECT_EQ(m.m_nY, 100);
    EXPECT_EQ(m.m_nHeight, 200);
    EXPECT_EQ(m.m_nWidth, 200);
    // Changing y moves the region and keeps its height of 200: the top goes to -10 and the bottom
    // to -210.
    m.m_nY = 10;
    ASSERT_TRUE(m.Change(1));
    EXPECT_EQ(doc.m_template.m_arcRegion[1], (RECT{400, -100, 600, -300})) << "only the copy changed";
    m.StoreTo(doc);
    EXPECT_EQ(doc.m_template.m_arcRegion[1], (RECT{400, -10, 600, -210}));
    // The data page has a region with the same index, and it must not change in template mode.
    EXPECT_EQ(doc.m_arcRegion[1], (RECT{0, -100, 100, -200}));
}

TEST_F(ItemDialogs, SheetPositionSetsThePaperAloneAndClearsTheRegionSelection)
{
    doc.m_template.m_rcPaper = {0, 0, 2100, -2970};
    // Odd values that would show any write to this rectangle.
    doc.m_template.m_rcSpare = {1, 2, 3, 4};
    doc.m_nCurSheet = 2;
    doc.m_nSelRegion = doc.m_nSelRegionRect = 1;
    doc.m_bAllSheets = 0;
    doc.m_nLayoutRows = doc.m_nLayoutCols = 3;
    // Plain auto copies the arrays, so they can be compared with the document after the store.
    const auto sheets = doc.m_template.m_arcSheet;
    const auto regions = doc.m_template.m_arcRegion;

    CLabelSheetDialogModel m;
    m.LoadFrom(doc);
    // The current sheet 2 counts from 1, so it is row 1 of the list.
    EXPECT_EQ(m.m_nSel, 1);
    EXPECT_EQ(m.m_nPaperHeight, 2970);
    EXPECT_EQ(m.m_nPaperWidth, 2100);
    m.m_nPaperHeight = 4200, m.m_nPaperWidth = 2970;
    ASSERT_TRUE(m.CheckPaper());
    m.StoreTo(doc);
    EXPECT_EQ(doc.m_template.m_rcPaper, (RECT{0, 0, 2970, -4200}));
    EXPECT_EQ(doc.m_template.m_arcSheet, sheets);
    EXPECT_EQ(doc.m_template.m_arcRegion, regions) << "nothing is rescaled";
    EXPECT_EQ(doc.m_template.m_rcSpare, (RECT{1, 2, 3, 4}));
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_EQ(doc.m_nSelRegionRect, -1);
    // The store goes back to the first sheet and to a layout of one row and one column, whatever
    // was set before.
    EXPECT_EQ(doc.m_nCurSheet, 1);
    EXPECT_EQ(doc.m_nLayoutRows, 1);
    EXPECT_EQ(doc.m_nLayoutCols, 1);

    // Loading again replaces the model's copies, so the same model can store an empty sheet list;
    // the current sheet then becomes 0, not 1.
    doc.m_template.ForEachSheetArray([](auto& a) { a.clear(); });
    m.LoadFrom(doc);
    m.StoreTo(doc);
    EXPECT_EQ(doc.m_nCurSheet, 0) << "no sheets left";
}

TEST(SheetPosition, PaperOutOfRangeKeepsTheDialogOpen)
{
    struct Case {
        int h, w;
        bool ok;
    };
    // Both sides need at least 300; the height may reach 4200 and the width 2970. Each rejected
    // row breaks one limit by 1 and expects a single message.
    const Case cases[] = {{300, 300, true},    {4200, 2970, true}, {299, 1000, false},
                          {4201, 1000, false}, {1000, 299, false}, {1000, 2971, false}};
    for (const Case& c : cases) {
        ScopedFakes fakes;
        CLabelSheetDialogModel m;
        m.m_nPaperHeight = c.h, m.m_nPaperWidth = c.w;
        EXPECT_EQ(m.CheckPaper(), c.ok) << c.h << " " << c.w;
        EXPECT_EQ(fakes.messages.shown.size(), c.ok ? 0u : 1u);
        if (!c.ok) {
            EXPECT_EQ(fakes.messages.shown[0], "用紙サイズの設定をやりなおしてください"_cp932);
        }
    }
}

TEST_F(ItemDialogs, LineDialogChangesOneLineOrOnlyTheStyleOfSeveral)
{
    doc.m_bTemplateMode = 0;
    doc.m_aptLineStart = {{10, -20}, {30, -40}, {50, -60}};
    doc.m_aptLineEnd = {{11, -21}, {31, -41}, {51, -61}};
    doc.m_anLineWidth = {1, 2, 3};
    doc.m_aclrLine = {0, 0, 0};
    doc.m_anSelLine = {2, 0};
    CLabelKeisennDialogModel m;
    m.LoadFrom(doc);
    EXPECT_EQ(m.m_nSel, 0) << "the last selected line";
    m.SelectRow(1);
    EXPECT_EQ(m.RowTexts(1), (std::vector<std::string>{"2", "30", "40", "31", "41"}));
    EXPECT_EQ(m.m_nStartY, 40);
    EXPECT_EQ(m.m_nLineWidth, 2);

    // The start at 2101 is out of range on purpose. A change of several lines takes just colour
    // and width, so it must succeed without checking the position.
    m.m_nLineWidth = 9, m.m_clrLine = RGB(255, 0, 0), m.m_nStartX = 2101;
    // Cancelling the question must leave the widths of all three lines as they were.
    fakes.messages.answers = {IDCANCEL};
    EXPECT_FALSE(m.Change({0, 1, 2}));
    EXPECT_EQ(m.m_anWidth, (std::vector<int32_t>{1, 2, 3}));
    fakes.messages.answers = {IDOK};
    EXPECT_TRUE(m.Change({0, 1, 2}));
    EXPECT_EQ(fakes.messages.shown.back(),
              "複数の罫線が選択されています。罫線の色と太さのみ変更しますが、よろしいですか？"_cp932);
    EXPECT_EQ(fakes.messages.types.back(), MB_OKCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(m.m_anWidth, (std::vector<int32_t>{9, 9, 9}));
    EXPECT_EQ(m.m_aclrColor, (std::vector<COLORREF>(3, RGB(255, 0, 0))));
    EXPECT_EQ(m.m_aptStart[0], (POINT{10, -20})) << "positions stay";

    fakes.messages.shown.clear();
    // The 2101 is still in the field, and with a single line the positions count, so the same
    // value is now rejected.
    EXPECT_FALSE(m.Change({1}));
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"入力された数値は正しくありません。"_cp932});
    // The largest values accepted: 2100 across and 2970 down, the latter stored as -2970.
    m.m_nStartX = 2100, m.m_nEndY = 2970;
    EXPECT_TRUE(m.Change({1}));
    EXPECT_EQ(m.m_aptStart[1], (POINT{2100, -40}));
    EXPECT_EQ(m.m_aptEnd[1], (POINT{31, -2970}));

    fakes.messages.shown.clear();
    // An empty selection changes nothing and asks the user to pick a line, a different message
    // from the one for bad numbers.
    EXPECT_FALSE(m.Change({}));
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"変更するデータを選択してください。"_cp932});

    m.StoreTo(doc);
    EXPECT_EQ(doc.m_anLineWidth, (std::vector<int32_t>{9, 9, 9}));
    EXPECT_EQ(doc.m_aptLineEnd[1], (POINT{31, -2970}));
    EXPECT_TRUE(doc.m_template.m_aptLineStart.empty()) << "data mode leaves the template";
}
