#include <gtest/gtest.h>

#include "editing/sheetOrder.h"
#include "platform/cp932Literal.h"
#include "support/fakes.h"

namespace {

struct SheetOrder : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_bTemplateMode = 1;
        CLabelSheetTemplate& t = doc.m_template;
        t.m_arcSheet[0] = {0, 0, 1000, -1000};
        t.AppendSheet({1000, 0, 2000, -1000}, 0);
        t.AppendSheet({0, -1000, 1000, -2000}, 1);
        // Different values per sheet, so that an array left out of the reordering shows up.
        for (int i = 0; i < 3; ++i) {
            t.m_aclrSheetBack[i] = 0x10 + i;
            t.m_astrSheetImage[i] = std::string(1, char('a' + i));
            t.m_anSheetSpare2[i] = 100 + i;
        }
        t.ForEachRegionArray([](auto& a) { a.emplace_back(); });
        t.m_arcRegion[0] = {100, -100, 200, -200};
    }
    ScopedFakes fakes;
    CPENWICKDoc doc;
};

constexpr auto& kMoveQuestion = "新しいシートNo.1のシートに文字列編集領域を移動させますか？"_cp932;

} // namespace

TEST_F(SheetOrder, EveryPerSheetArrayFollowsTheOrderAndTheRegionsMayMove)
{
    doc.m_nSelSheet = 2, doc.m_nCurSheet = 3;
    doc.m_apSelRect = {1};
    fakes.messages.answers = {IDYES};
    // Entry i is the old index of the sheet that takes place i: here the old sheet 2 comes first.
    ASSERT_TRUE(ApplySheetOrder(doc, {2, 0, 1}, nullptr));
    const CLabelSheetTemplate& t = doc.m_template;
    EXPECT_EQ(t.m_arcSheet, (std::vector<RECT>{{0, -1000, 1000, -2000}, {0, 0, 1000, -1000}, {1000, 0, 2000, -1000}}));
    EXPECT_EQ(t.m_aclrSheetBack, (std::vector<COLORREF>{0x12, 0x10, 0x11}));
    EXPECT_EQ(t.m_astrSheetImage, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(t.m_abSheetEllipse, (std::vector<BOOL>{1, 0, 0}));
    EXPECT_EQ(t.m_anSheetSpare2, (std::vector<int32_t>{102, 100, 101}));
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{kMoveQuestion});
    // The old first sheet began at y 0 and the new one begins at -1000. The region is moved by
    // that difference and so keeps its place within the first sheet.
    EXPECT_EQ(t.m_arcRegion[0], (RECT{100, -1100, 200, -1200}));
    EXPECT_EQ(doc.m_nSelSheet, -1);
    EXPECT_EQ(doc.m_nCurSheet, 1);
    EXPECT_TRUE(doc.m_apSelRect.empty());
    EXPECT_EQ(doc.m_bCanUndo, 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(SheetOrder, NoKeepsTheRegionsAndAnUnchangedFirstSheetAsksNothing)
{
    fakes.messages.answers = {IDNO};
    ASSERT_TRUE(ApplySheetOrder(doc, {1, 0, 2}, nullptr));
    EXPECT_EQ(doc.m_template.m_arcRegion[0], (RECT{100, -100, 200, -200}));
    // The sheets are already reordered by now; a 0 in front keeps whichever sheet is first, so no
    // question is due.
    fakes.messages.shown.clear();
    ASSERT_TRUE(ApplySheetOrder(doc, {0, 2, 1}, nullptr));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(SheetOrder, AnOrderThatIsNoPermutationChangesNothing)
{
    // A duplicate, a missing sheet and an index out of range. The list is checked before the
    // snapshot, so a refusal leaves no undo step.
    for (std::vector<int> bad : {std::vector<int>{0, 0, 1}, {0, 1}, {0, 1, 3}})
        EXPECT_FALSE(ApplySheetOrder(doc, bad, nullptr));
    EXPECT_EQ(doc.m_template.m_arcSheet[0], (RECT{0, 0, 1000, -1000}));
    EXPECT_EQ(doc.m_bCanUndo, 0);
}

TEST_F(SheetOrder, ClicksTakeEachSheetOnceAndTheNextUnorderedOfOverlappingOnes)
{
    const RECT frame{10, 20, 220, 317}; // 210 x 297: 0.1 px per 0.1 mm on A4
    CLabelSheetTemplate& t = doc.m_template;
    t.AppendSheet({0, 0, 500, -500}, 0); // overlaps sheet 0
    CSheetOrder order(t.m_arcSheet, t.m_rcPaper);
    EXPECT_EQ(order.RemainingText(), "残りシート数：4"_cp932);
    POINT inSheet0{15, 25};
    EXPECT_TRUE(order.Click(inSheet0, frame));
    EXPECT_TRUE(order.Click(inSheet0, frame)); // sheet 0 is passed over: sheet 3
    EXPECT_FALSE(order.Click(inSheet0, frame));
    EXPECT_EQ(order.m_anOrder, (std::vector<int>{0, 3}));
    EXPECT_EQ(order.Remaining(), 2);
    EXPECT_FALSE(order.Click({5, 5}, frame)); // outside every sheet

    EXPECT_FALSE(order.CheckComplete());
    EXPECT_EQ(
        fakes.messages.shown,
        std::vector<std::string>{"シートオーダーが終了していません。\r\nすべてのシートを選択してください。"_cp932});
    order.Reset();
    EXPECT_EQ(order.Remaining(), 4);
}

TEST_F(SheetOrder, PreviewScaleIsA4OrA3)
{
    const RECT frame{0, 0, 297, 420};
    // A4: sx = 297 / 2100, sy = 420 / 2970.
    EXPECT_EQ(MapToPreview({0, 0, 2100, -2970}, frame, {0, 0, 2100, -2970}), (RECT{0, 0, 297, 420}));
    // A3 paper: the A3 scale for the paper and the sheets alike.
    RECT a3{0, 0, 2970, -4200};
    EXPECT_EQ(MapToPreview(a3, frame, a3), frame);
    // A3 gives 297 / 2970 = 0.1 px per unit. y is turned and the frame's corner added: 1000
    // becomes 100 + 5 = 105, and 2970 becomes 297 + 5 = 302.
    EXPECT_EQ(MapToPreview({1000, -1000, 2100, -2970}, {5, 5, 302, 425}, a3), (RECT{105, 105, 215, 302}));
}
