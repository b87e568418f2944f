/*
 * Checks how a text is fitted into a region and drawn there. PlanRegionText gets a region, a font
 * and a text, writes the fitted height back into that font and returns a plan with the anchors
 * and, after a fold, two lines. DrawRegionText needs that plan together with the same, already
 * changed font, so the drawing tests call the two in this order. Some tests compare the plan's
 * numbers, others the pixels of an image or the text runs a counting paint device receives. Page
 * coordinates have y pointing up, so regions lie at negative y.
 */
#include <gtest/gtest.h>

#include "canvas/regionText.h"
#include "canvas/textEngine.h"
#include "pageFixture.h"

#include <QPaintEngine>

using namespace fixture;

namespace {
CTextEngine& Engine() { return CTextEngine::Shared(); }

// A device that only counts the text runs written onto it.
class TextRunCounter : public QPaintDevice {
public:
    int runs = 0;
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        // 1000 dots at 254 dpi are 10 dots per millimetre, so the device is 100 mm square.
        switch (m) {
        case PdmWidth:
        case PdmHeight: return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 254;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // Qt reads this metric as the pixel ratio multiplied by this scale, so returning the scale
        // itself means a ratio of exactly 1.
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    class CountingEngine : public QPaintEngine {
    public:
        // AllFeatures tells QPainter that the engine copes with transforms, pens and the like
        // itself, so it has no reason to emulate them on the way to drawTextItem.
        explicit CountingEngine(TextRunCounter& owner) : QPaintEngine(AllFeatures), m_owner(owner) {}
        // QPainter refuses to start when this returns false, and no run would then be counted.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF&, const QTextItem&) override { ++m_owner.runs; }
        Type type() const override { return User; }

    private:
        TextRunCounter& m_owner;
    };
    // Mutable because paintEngine() is const yet has to hand out a pointer that is not. The engine
    // stores just a reference to its owner here and first uses it while painting.
    mutable CountingEngine m_engine{*this};
};
} // namespace

TEST(RegionText, FontHeightBecomesTheCrossSize)
{
    LOGFONTA horizontal = Font("ＭＳ ゴシック", -150);
    // The old height of -150 plays no part: the region is 100 high, and the result is positive.
    PlanRegionText(Engine(), {0, 0, 500, -100}, horizontal, 0, "A", 0, false);
    EXPECT_EQ(horizontal.lfHeight, 100);
    LOGFONTA turned = Font("ＭＳ ゴシック", -150, 900);
    // Orientation is in tenths of a degree. At 900 the line runs down the page, so the size across
    // it is the region's width of 200, not its height of 500.
    PlanRegionText(Engine(), {0, 0, 200, -500}, turned, 0, "A", 0, false);
    EXPECT_EQ(turned.lfHeight, 200);
    // An empty text still takes the height, and neither folds nor draws.
    LOGFONTA empty = Font("ＭＳ ゴシック", -150);
    // Folding is allowed and the region is just 5 wide, but an empty text measures 0 and so still
    // fits.
    RegionTextPlan plan = PlanRegionText(Engine(), {0, 0, 5, -100}, empty, 0, "", 0, true);
    EXPECT_EQ(empty.lfHeight, 100);
    EXPECT_FALSE(plan.folded);
}

TEST(RegionText, AlignmentOffsetsAlongTheWritingDirection)
{
    // Height 100 gives half-width characters 50 wide: 6 characters 300, 14 characters 700.
    struct Case {
        const char* text;
        int align;
        int left;
    } cases[] = {
        {"ABCDEF", 1, 100}, {"ABCDEF", 2, 200}, {"ABCDEFGHIJKLMN", 1, -100}, {"ABCDEF", 0, 0}, {"ABCDEF", 7, 0}};
    for (const Case& c : cases) {
        LOGFONTA font = Font("ＭＳ ゴシック", 100);
        // The free length is the region's 500 less the text. Centring takes half, (500 - 300) / 2
        // = 100, and end alignment all of it, 200. A text that is too long gives (500 - 700) / 2 =
        // -100 and starts before the region. An alignment outside the known values, such as 7,
        // acts as 0. The font is made afresh for each case because planning changes it.
        RegionTextPlan plan = PlanRegionText(Engine(), {0, 0, 500, -100}, font, 0, c.text, c.align, false);
        EXPECT_EQ(plan.anchor1.x, c.left) << c.text << " " << c.align;
        EXPECT_EQ(plan.anchor1.y, 0);
    }
}

TEST(RegionText, CentreAndEndAnchorsInEveryOrientation)
{
    // A square region 400 across: the cell is 400 high, so a half-width character takes 200 and, with
    // a spacing of 1, "A" measures 201 and "ABC" 603. The offset truncates toward zero.
    const RECT rc{100, -100, 500, -500};
    struct Case {
        LONG orientation;
        const char* text;
        int align;
        POINT anchor;
    } cases[] = {
        {900, "A", 1, {500, -199}},    {900, "A", 2, {500, -299}},    {900, "ABC", 1, {500, 1}},
        {900, "ABC", 2, {500, 103}},   {1800, "A", 1, {401, -500}},   {1800, "A", 2, {301, -500}},
        {1800, "ABC", 1, {601, -500}}, {1800, "ABC", 2, {703, -500}}, {2700, "A", 1, {100, -401}},
        {2700, "A", 2, {100, -301}},   {2700, "ABC", 1, {100, -601}}, {2700, "ABC", 2, {100, -703}},
        {0, "A", 1, {199, -100}},      {0, "ABC", 1, {-1, -100}},
    };
    for (const Case& c : cases) {
        LOGFONTA font = Font("ＭＳ ゴシック", 10, c.orientation);
        // For 900 the line starts at (500, -100) and runs down: "A" centred moves by (400 - 201) /
        // 2 = 99, giving y = -199. "ABC" moves by -203 / 2 = -101, giving y = 1, where rounding
        // down would give 2. The other directions start from the corner where their line begins:
        // 1800 at (500, -500) to the left, 2700 at (100, -500) upwards.
        RegionTextPlan plan = PlanRegionText(Engine(), rc, font, 1, c.text, c.align, false);
        EXPECT_EQ(plan.anchor1, c.anchor) << c.orientation << " " << c.text << " " << c.align;
    }
}

TEST(RegionText, TextThatExactlyFillsItsRegionStaysOneLine)
{
    // Five half-width characters 50 wide each make 250.
    for (auto [right, folds] : {std::pair{250, false}, std::pair{249, true}}) {
        LOGFONTA font = Font("ＭＳ ゴシック", 100);
        RegionTextPlan plan = PlanRegionText(Engine(), {0, 0, right, -100}, font, 0, "ABCDE", 0, true);
        // A text as long as the region still fits; one unit less folds it, and the fold halves the
        // font to 50.
        EXPECT_EQ(plan.folded, folds) << right;
        EXPECT_EQ(font.lfHeight, folds ? 50 : 100) << right;
    }
}

TEST(RegionText, AnchorsOfEachOrientationWithAFold)
{
    // Region (100, -100, 300, -500), a text too long for it: 8 and 7 full-width characters a line, so the
    // longer line is 8 cells of the halved font (1600 across, 800 down) and the offset moves both lines.
    struct Case {
        LONG orientation;
        int align;
        POINT first, second;
    } cases[] = {
        {0, 0, {100, -100}, {100, -300}},      {0, 1, {-600, -100}, {-600, -300}},
        {0, 2, {-1300, -100}, {-1300, -300}},  {900, 0, {300, -100}, {200, -100}},
        {900, 1, {300, 100}, {200, 100}},      {900, 2, {300, 300}, {200, 300}},
        {1800, 0, {300, -500}, {300, -300}},   {1800, 1, {1000, -500}, {1000, -300}},
        {1800, 2, {1700, -500}, {1700, -300}}, {2700, 0, {100, -500}, {200, -500}},
        {2700, 1, {100, -700}, {200, -700}},   {2700, 2, {100, -900}, {200, -900}},
    };
    const RECT rc{100, -100, 300, -500};
    for (const Case& c : cases) {
        LOGFONTA font = Font("ＭＳ ゴシック", 10, c.orientation);
        RegionTextPlan plan = PlanRegionText(Engine(), rc, font, 0, J("あいうえおかきくけこさしすせそ"), c.align, true);
        // Without a fold the second anchor has nothing to be compared with, so the test stops
        // here.
        ASSERT_TRUE(plan.folded) << c.orientation;
        EXPECT_EQ(plan.anchor1, c.first) << c.orientation << " " << c.align;
        EXPECT_EQ(plan.anchor2, c.second) << c.orientation << " " << c.align;
    }
}

TEST(RegionText, FoldSplitsAtTheFirstBoundaryPastHalfAndHalvesTheFont)
{
    struct Case {
        const char* text;
        const char* line1;
    } cases[] = {{"", ""},     {"A", ""},     {"AB", "A"},    {"あいうえお", "あいう"},
                 {"Aあ", "A"}, {"あA", "あ"}, {"ABCあ", "AB"}};
    // The split counts bytes, a double-byte character being two. It is the first character
    // boundary at or after half the length, rounded down: five kana are 10 bytes, half is 5, and
    // the next boundary is 6, after the third. For a single "A" half is 0, so the first line stays
    // empty.
    for (const Case& c : cases)
        EXPECT_EQ(FoldText(J(c.text)).first, J(c.line1)) << c.text;

    LOGFONTA font = Font("ＭＳ ゴシック", 100);
    // At height 100 the text measures 500 against a region of 300. Folded at height 50 its lines
    // are 150 and 100 long, and the extent is the longer one.
    RegionTextPlan folded = PlanRegionText(Engine(), {0, 0, 300, -100}, font, 0, J("あいうえお"), 0, true);
    EXPECT_TRUE(folded.folded);
    EXPECT_EQ(font.lfHeight, 50);
    EXPECT_EQ(folded.line1, J("あいう"));
    EXPECT_EQ(folded.line2, J("えお"));
    EXPECT_EQ(folded.extent, 150);
    // A text that fits stays one line at full height.
    LOGFONTA fits = Font("ＭＳ ゴシック", 100);
    RegionTextPlan one = PlanRegionText(Engine(), {0, 0, 600, -100}, fits, 0, J("あいうえお"), 0, true);
    EXPECT_FALSE(one.folded);
    EXPECT_EQ(fits.lfHeight, 100);
}

TEST(RegionText, OutlineInksAroundTheText)
{
    // A stored width beyond the dialog's 30 draws as 30.
    for (auto [width, reach] : {std::pair{3, 3}, std::pair{30, 30}, std::pair{31, 30}}) {
        QImage image = Blank(400, 200, Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter p(&image);
            PreparePainter(p);
            LOGFONTA font = Font("ＭＳ ゴシック", 100);
            RegionTextPlan plan = PlanRegionText(Engine(), {50, -50, 350, -150}, font, 0, J("■"), 0, false);
            DrawRegionText(p, Engine(), plan, font, 0, {Qt::black, QColor(255, 0, 0), width, false});
        }
        QRect black = DarkBox(image);
        // Takes strong red and leaves out the white ground, whose green is high, and the black
        // text, whose red is low.
        QRect red = InkBox(image, [](const QColor& c) { return c.red() > 200 && c.green() < 60; });
        ASSERT_FALSE(black.isEmpty());
        // Both boxes use inclusive pixel edges, so their distance on each side is the outline's
        // reach itself.
        EXPECT_EQ(red.left(), black.left() - reach) << width;
        EXPECT_EQ(red.right(), black.right() + reach) << width;
        EXPECT_EQ(red.top(), black.top() - reach) << width;
        EXPECT_EQ(red.bottom(), black.bottom() + reach) << width;
    }
}

TEST(RegionText, LongTextDrawsThePartTheDeviceShows)
{
    // 4,000 characters on a 400 × 300 device against their first or last 40 (1,600 units) drawn with room
    // on every side and cut to the same pixels: start and end alignment, every direction, an outline.
    std::string longText;
    // The last digit differs between neighbouring blocks of ten, so a drawing that begins at a
    // wrong block gives other pixels.
    for (int i = 0; i < 400; ++i)
        longText += "ABCDEFGHI" + std::to_string(i % 10);
    struct Case {
        LONG orientation;
        RECT rc;
    } cases[] = {{0, {20, -20, 380, -100}},
                 {900, {300, -20, 380, -280}},
                 {1800, {20, -200, 380, -280}},
                 {2700, {20, -20, 100, -280}}};
    // Page (0, 0) at pixel origin of a device of the given size.
    auto draw = [](const Case& c, int align, const std::string& text, QPoint origin, QSize size) {
        QImage image = Blank(size.width(), size.height(), Qt::white);
        QPainter p(&image);
        PreparePainter(p);
        // Flips y, so page points below y = 0 move down the image, and puts page (0, 0) at the
        // chosen pixel.
        p.setWorldTransform(QTransform(1, 0, 0, -1, origin.x(), origin.y()));
        LOGFONTA font = Font("ＭＳ ゴシック", 10, c.orientation);
        RegionTextPlan plan = PlanRegionText(Engine(), c.rc, font, 0, text, align, false);
        DrawRegionText(p, Engine(), plan, font, 0, {Qt::black, QColor(255, 0, 0), 4, false});
        return image;
    };
    // The middle of the 4000 pixel image. An end-aligned text reaches back from x = 380 to 380 -
    // 1600 = -1220, which is still pixel 780.
    const QPoint wide(2000, 2000);
    for (const Case& c : cases)
        for (int align : {0, 2}) {
            // With end alignment the last 40 characters end at the same point as the whole text,
            // so both drawings agree within the device.
            std::string shown = align == 0 ? longText.substr(0, 40) : longText.substr(longText.size() - 40);
            QImage expected = draw(c, align, shown, wide, QSize(4000, 4000)).copy(QRect(wide, QSize(400, 300)));
            EXPECT_EQ(draw(c, align, longText, QPoint(0, 0), QSize(400, 300)), expected)
                << c.orientation << " " << align;
        }
}

TEST(RegionText, RendererWritesTheHeightsAndFoldsOnlyInTheDataLooks)
{
    PageDoc d(600, 300, false);
    d.TemplateSheet({0, 0, 600, -300});
    d.TemplateRegion({0, 0, 300, -100}, J("あいうえお"));
    d.DataSheet({0, 0, 600, -300});
    d.DataRegion({0, 0, 300, -100}, J("あいうえお"));
    // With 3 the data look folds; setting 0 further down turns that off. The text needs 500 and
    // the region offers 300.
    d.doc.m_nOverflowData = 3;
    Render(d.doc, RenderLook::editData);
    EXPECT_EQ(d.doc.m_alfRegionFont[0].lfHeight, 50);
    d.doc.m_bTemplateMode = TRUE;
    Render(d.doc, RenderLook::editTemplate);
    // The overflow setting is still 3 here, yet the template's font keeps the full region height.
    EXPECT_EQ(d.doc.m_template.m_alfRegionFont[0].lfHeight, 100);
    d.doc.m_nOverflowData = 0;
    // Template mode is still on, but the look passed in decides which fonts are written. The 50
    // left by the first call is replaced by 100.
    Render(d.doc, RenderLook::previewData);
    EXPECT_EQ(d.doc.m_alfRegionFont[0].lfHeight, 100);
}

TEST(RegionText, OutlineCopiesChangeStepAtAHeightOf300)
{
    // Width 15 writes 8 offsets a side on the screen from a height of 300, every one of the 31 below it
    // and on paper; the text itself is one more run. A stored width of 1000 is written as 30.
    struct Case {
        LONG height;
        bool printer;
        int width;
        int runs;
    } cases[] = {{300, false, 15, 8 * 8 + 1},
                 {299, false, 15, 31 * 31 + 1},
                 {300, true, 15, 31 * 31 + 1},
                 {300, true, 1000, 61 * 61 + 1}};
    for (const Case& c : cases) {
        LOGFONTA font = Font("ＭＳ ゴシック", 10);
        RegionTextPlan plan = PlanRegionText(Engine(), {0, 0, 400, -c.height}, font, 0, "A", 0, false);
        TextRunCounter device;
        {
            QPainter p(&device);
            // Offsets apply in both directions, so the copies fill a square: from -15 to 15 are 31
            // offsets, or 31 × 31 copies. The single "A" makes each copy one run, which lets the
            // count stand for the copies.
            DrawRegionText(p, Engine(), plan, font, 0, {Qt::black, Qt::red, c.width, c.printer});
        }
        EXPECT_EQ(device.runs, c.runs) << c.height << " " << c.printer << " " << c.width;
    }
}
