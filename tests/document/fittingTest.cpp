#include <gtest/gtest.h>

#include "document/penwickDoc.h"
#include "support/fakes.h"

namespace {

LOGFONTA Font(int orientation)
{
    LOGFONTA lf;
    lf.lfHeight = -150;
    lf.lfEscapement = lf.lfOrientation = orientation;
    return lf;
}

// Measures a text as a fixed width per height, so each shrink step changes the extent.
struct ScaledMeasurer : ITextMeasurer {
    SIZE GetTextExtent(const LOGFONTA& font, int charExtra, const std::string& text) override
    {
        heights.push_back(font.lfHeight);
        return {static_cast<LONG>(font.lfHeight * perHeight), font.lfHeight};
    }
    int perHeight = 6;
    std::vector<int> heights;
};

struct Fitting : testing::Test {
    ScopedFakes fakes;
    CPENWICKDoc doc;
};

} // namespace

TEST_F(Fitting, GrowMovesTheFarEdgeOfTheWritingDirection)
{
    // A 4-byte text measuring 600 at cell height 100: half = 600 / 4 / 2 = 75.
    fakes.measurer.fixed["abcd"] = 600;
    struct Case {
        int orientation;
        RECT rc;
        RECT expected;
    } cases[] = {
        {0, {0, 0, 500, -100}, {0, 0, 675, -100}},
        {1800, {0, 0, 500, -100}, {-175, 0, 500, -100}},
        {900, {0, 0, 100, -500}, {0, 0, 100, -675}},
        {2700, {0, 0, 100, -500}, {0, 175, 100, -500}},
    };
    for (const Case& c : cases) {
        RECT rc = c.rc;
        LOGFONTA lf = Font(c.orientation);
        int extra = 0;
        doc.GrowRegionToText("abcd", &rc, &lf, &extra);
        EXPECT_EQ(rc, c.expected) << c.orientation;
        EXPECT_EQ(lf.lfHeight, 100) << c.orientation;
    }
}

TEST_F(Fitting, GrowLeavesAFittingRegionAndMeasuresWithTheSpacing)
{
    // Six half-width characters at height 100 with spacing 5: 6 * (50 + 5) = 330, half 27: needs 357.
    for (int right : {357, 400}) {
        RECT rc{0, 0, right, -100};
        LOGFONTA lf = Font(0);
        int extra = 5;
        doc.GrowRegionToText("abcdef", &rc, &lf, &extra);
        EXPECT_EQ(rc, (RECT{0, 0, right, -100}));
        EXPECT_EQ(lf.lfHeight, 100);
    }
    RECT rc{0, 0, 300, -100};
    LOGFONTA lf = Font(0);
    int extra = 5;
    doc.GrowRegionToText("abcdef", &rc, &lf, &extra);
    EXPECT_EQ(rc.right, 357);
    // An empty text always fits.
    RECT empty{0, 0, 1, -100};
    doc.GrowRegionToText("", &empty, &lf, &extra);
    EXPECT_EQ(empty.right, 1);
}

TEST_F(Fitting, ShrinkLowersTheFontInStepsAndNarrowsAcrossTheText)
{
    ScaledMeasurer measurer;
    Services().measurer = &measurer;
    struct Case {
        int orientation;
        RECT rc;
        int perHeight;
        int height;
        RECT expected;
    } cases[] = {
        // 155 high never fits: 145, 135, ..., 25, then 25 high around the old middle (m = 65).
        {0, {0, 0, 100, -155}, 1000, 25, {0, -65, 100, -90}},
        // Length 100, extent 2h and half h / 4: 45 needs 90 + 11 = 101, 35 is the first height that fits.
        {0, {0, 0, 100, -155}, 2, 35, {0, -60, 100, -95}},
        // Turned: the cross size is the width, the region narrows left and right.
        {900, {0, 0, 155, -100}, 2, 35, {60, 0, 95, -100}},
        {2700, {0, 0, 155, -100}, 1000, 25, {65, 0, 90, -100}},
        {1800, {0, 0, 100, -155}, 1000, 25, {0, -65, 100, -90}},
        // A starting height of 29 or less is not lowered, and the region stays.
        {0, {0, 0, 100, -29}, 1000, 29, {0, 0, 100, -29}},
    };
    for (const Case& c : cases) {
        measurer.perHeight = c.perHeight;
        measurer.heights.clear();
        RECT rc = c.rc;
        LOGFONTA lf = Font(c.orientation);
        int extra = 0;
        doc.ShrinkFontToText("abcd", &rc, &lf, &extra);
        EXPECT_EQ(lf.lfHeight, c.height) << c.orientation << " " << c.perHeight;
        EXPECT_EQ(rc, c.expected) << c.orientation << " " << c.perHeight;
    }
    // The steps tried on the region 155 high.
    measurer.perHeight = 1000;
    measurer.heights.clear();
    RECT rc{0, 0, 100, -155};
    LOGFONTA lf = Font(0);
    doc.ShrinkFontToText("abcd", &rc, &lf, nullptr);
    EXPECT_EQ(measurer.heights, (std::vector<int>{155, 145, 135, 125, 115, 105, 95, 85, 75, 65, 55, 45, 35, 25}));
}

TEST_F(Fitting, ShrinkKeepsAFittingRegionButSetsTheCellHeight)
{
    RECT rc{0, 0, 1000, -155};
    LOGFONTA lf = Font(0);
    int extra = 0;
    doc.ShrinkFontToText("abc", &rc, &lf, &extra);
    EXPECT_EQ(rc, (RECT{0, 0, 1000, -155}));
    EXPECT_EQ(lf.lfHeight, 155);
}

TEST_F(Fitting, NothingHappensWithoutAMeasurerAPointerOrACrossSize)
{
    int extra = 0;
    auto unchanged = [&](RECT rc, LOGFONTA lf) {
        RECT r = rc;
        LOGFONTA f = lf;
        doc.GrowRegionToText("abcdefgh", &r, &f, &extra);
        doc.ShrinkFontToText("abcdefgh", &r, &f, &extra);
        return r == rc && f == lf;
    };
    EXPECT_TRUE(unchanged({0, 0, 10, 0}, Font(0)));  // no height across the text
    EXPECT_TRUE(unchanged({0, 0, 10, 20}, Font(0))); // top below bottom
    EXPECT_TRUE(unchanged({10, 0, 10, -500}, Font(900)));
    EXPECT_EQ(fakes.measurer.calls, 0);

    RECT rc{0, 0, 10, -100};
    LOGFONTA lf = Font(0);
    doc.GrowRegionToText("abc", nullptr, &lf, &extra);
    doc.ShrinkFontToText("abc", &rc, nullptr, &extra);
    EXPECT_EQ(lf.lfHeight, -150);
    EXPECT_EQ(rc, (RECT{0, 0, 10, -100}));

    Services().measurer = nullptr;
    EXPECT_TRUE(unchanged({0, 0, 10, -100}, Font(0)));
}
