#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "canvas/textEngine.h"
#include "pageFixture.h"

using namespace fixture;

namespace {

// Draws one line at anchor onto a 600 × 600 image whose page origin is its centre.
QImage DrawAt(const LOGFONTA& font, const std::string& text, int charExtra = 0, POINT anchor = {0, 0})
{
    QImage image = Blank(600, 600, Qt::white);
    QPainter p(&image);
    PreparePainter(p);
    p.setWorldTransform(QTransform(1, 0, 0, -1, 300, 300));
    CTextEngine::Shared().DrawLine(p, font, charExtra, text, anchor, Qt::black);
    return image;
}

// Ink box in page units (y up) for an image made by DrawAt.
struct PageBox {
    int left, top, right, bottom;
};
PageBox InkPage(const QImage& image)
{
    QRect r = DarkBox(image);
    return {r.left() - 300, 300 - r.top(), r.right() + 1 - 300, 300 - (r.bottom() + 1)};
}

} // namespace

TEST(TextEngine, WindowsJapaneseFacesMapToIpaFontsAndOthersPassThrough)
{
    EXPECT_EQ(SubstituteFace(J("ＭＳ Ｐゴシック")), "IPAPGothic");
    EXPECT_EQ(SubstituteFace(J("ＭＳ ゴシック")), "IPAGothic");
    EXPECT_EQ(SubstituteFace(J("ＭＳ 明朝")), "IPAMincho");
    EXPECT_EQ(SubstituteFace(J("ＭＳ Ｐ明朝")), "IPAPMincho");
    EXPECT_EQ(SubstituteFace(J("ＨＧ行書体")), QString::fromUtf8("ＨＧ行書体"));
}

TEST(TextEngine, CellHeightIsTheEmForEitherSignOfTheHeight)
{
    CTextEngine engine;
    for (LONG h : {100, -100})
        EXPECT_EQ(engine.GetTextExtent(Font("ＭＳ ゴシック", h), 0, "A").cy, 100) << h;
}

TEST(TextEngine, ExtentAddsTheSpacingAfterEveryCharacter)
{
    // The fixed-pitch face: half-width characters half an em, double-byte ones a full em.
    struct Case {
        const char* text;
        int chars;
        int width;
    } cases[] = {{"ABC", 3, 150}, {"あい", 2, 200}, {"Aあ", 2, 150}, {"", 0, 0}};
    CTextEngine engine;
    LOGFONTA font = Font("ＭＳ ゴシック", 100);
    for (const Case& c : cases)
        for (int extra : {0, 7, -3})
            EXPECT_EQ(engine.GetTextExtent(font, extra, J(c.text)).cx, c.width + c.chars * extra) << c.text << extra;
}

TEST(TextEngine, ProportionalFaceMeasuresWhatItDraws)
{
    LOGFONTA font = Font("ＭＳ Ｐゴシック", 100);
    const std::string text = J("WAVE■");
    for (int extra : {0, 25}) {
        int width = CTextEngine::Shared().GetTextExtent(font, extra, text).cx;
        // The square fills most of its cell: its right edge lands just before the measured end.
        PageBox ink = InkPage(DrawAt(font, text, extra, {-290, 0}));
        EXPECT_LE(ink.right + 290, width - extra) << extra;
        EXPECT_GE(ink.right + 290, width - extra - 15) << extra;
    }
}

TEST(TextEngine, WidthScalesTheAdvances)
{
    CTextEngine engine;
    LOGFONTA font = Font("ＭＳ ゴシック", 100);
    PageBox plain = InkPage(DrawAt(font, J("■")));
    font.lfWidth = 100; // twice the face's average width of half an em
    EXPECT_EQ(engine.GetTextExtent(font, 0, "AB").cx, 200);
    PageBox wide = InkPage(DrawAt(font, J("■")));
    EXPECT_NEAR(wide.right - wide.left, 2 * (plain.right - plain.left), 3);
    EXPECT_EQ(wide.top - wide.bottom, plain.top - plain.bottom);
}

TEST(TextEngine, EachOrientationWritesOnItsSideOfTheAnchor)
{
    // The line runs from the anchor in its direction; the cells lie on the side the table gives.
    struct Case {
        LONG orientation;
        int dirX, dirY;   // direction of the line
        int sideX, sideY; // where the cells lie across it
    } cases[] = {{0, 1, 0, 0, -1}, {900, 0, -1, -1, 0}, {1800, -1, 0, 0, 1}, {2700, 0, 1, 1, 0}};
    for (const Case& c : cases) {
        PageBox ink = InkPage(DrawAt(Font("ＭＳ ゴシック", 80, c.orientation), J("■■■")));
        SCOPED_TRACE(c.orientation);
        int alongX = ink.right - ink.left, alongY = ink.top - ink.bottom;
        if (c.dirX != 0) {
            EXPECT_GT(alongX, 200);
            EXPECT_LT(alongY, 90);
        } else {
            EXPECT_GT(alongY, 200);
            EXPECT_LT(alongX, 90);
        }
        // Everything on the anchor's correct side (a pixel of tolerance for the cell edge).
        if (c.dirX > 0 || c.sideX > 0) {
            EXPECT_GE(ink.left, -1);
        }
        if (c.dirX < 0 || c.sideX < 0) {
            EXPECT_LE(ink.right, 1);
        }
        if (c.dirY > 0 || c.sideY > 0) {
            EXPECT_GE(ink.bottom, -1);
        }
        if (c.dirY < 0 || c.sideY < 0) {
            EXPECT_LE(ink.top, 1);
        }
    }
}

TEST(TextEngine, AtFaceWritesDoubleByteUprightAndSingleByteTurned)
{
    struct Case {
        const char* face;
        const char* text;
        bool wide; // ink wider than tall on the page
    } cases[] = {
        {"ＭＳ ゴシック", "一", false},  // turned with the line: the stroke stands
        {"@ＭＳ ゴシック", "一", true},  // upright: the stroke lies as it is read
        {"@ＭＳ ゴシック", "ー", false}, // upright with the vertical form of the long vowel mark
        {"@ＭＳ ゴシック", "-", false},  // single-byte: turned with the line
    };
    for (const Case& c : cases) {
        PageBox ink = InkPage(DrawAt(Font(c.face, 100, 900), J(c.text)));
        SCOPED_TRACE(std::string(c.face) + " " + c.text);
        EXPECT_EQ(ink.right - ink.left > ink.top - ink.bottom, c.wide);
        // Upright or not, the cell stays left of and below the anchor.
        EXPECT_LE(ink.right, 1);
        EXPECT_LE(ink.top, 1);
        EXPECT_GE(ink.left, -101);
    }
}

TEST(TextEngine, BoldUnderlineAndStrikeOutAddInk)
{
    auto count = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += QColor(image.pixel(x, y)).lightness() < 80;
        return n;
    };
    LOGFONTA plain = Font("ＭＳ ゴシック", 100);
    int base = count(DrawAt(plain, "ll"));
    LOGFONTA bold = plain;
    bold.lfWeight = FW_BOLD;
    EXPECT_GT(count(DrawAt(bold, "ll")), base * 5 / 4);
    // The face has no bold of its own: the weight added changes no advance.
    CTextEngine engine;
    EXPECT_EQ(engine.GetTextExtent(bold, 3, J("山田 ll")).cx, engine.GetTextExtent(plain, 3, J("山田 ll")).cx);
    LOGFONTA under = plain;
    under.lfUnderline = 1;
    PageBox ink = InkPage(DrawAt(under, "ll"));
    EXPECT_LE(ink.left, 2); // the rule runs the whole extent, not only under the strokes
    EXPECT_GE(ink.right, 98);
    LOGFONTA strike = plain;
    strike.lfStrikeOut = 1;
    EXPECT_GT(count(DrawAt(strike, "ll")), base);
}

TEST(TextEngine, OutlineOffsetSequences)
{
    using V = std::vector<int>;
    EXPECT_EQ(OutlineOffsets(7, false), (V{-7, -5, -3, -1, 1, 3, 5, 7}));
    EXPECT_EQ(OutlineOffsets(10, false), (V{-10, 0, 10}));
    EXPECT_EQ(OutlineOffsets(15, false), (V{-15, -5, -3, -1, 1, 11, 13, 15}));
    EXPECT_EQ(OutlineOffsets(20, false), (V{-20, -10, -8, -6, -4, -2, 0, 10, 20}));
    EXPECT_EQ(OutlineOffsets(3, false).size(), 7u);  // 7 × 7 = 49 copies
    EXPECT_EQ(OutlineOffsets(15, true).size(), 31u); // every offset on paper
    EXPECT_TRUE(OutlineOffsets(0, true).empty());
}
