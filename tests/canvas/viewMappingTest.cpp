/*
 * Checks the conversion between page coordinates, where y grows downwards as negative values, and
 * client pixels, including zoom steps and scrolling.
 */
#include <gtest/gtest.h>

#include "canvas/viewMapping.h"

TEST(ViewMapping, WindowExtentsForEveryZoomAndPaperSize)
{
    // The extent is the paper size divided by the zoom: at 0.5 a width of 2100 becomes 4200. A
    // paper of exactly 2100 by 2970 still counts as A4; one unit more in either direction selects
    // the larger pair.
    struct Case {
        int index;
        SIZE a4, larger;
    } cases[] = {{0, {4200, 5940}, {5940, 8400}}, {1, {2100, 2970}, {2970, 4200}}, {2, {1400, 1980}, {1980, 2800}},
                 {3, {1050, 1485}, {1485, 2100}}, {4, {700, 990}, {990, 1400}},    {5, {420, 594}, {594, 840}}};
    for (const Case& c : cases) {
        double z = CViewMapping::ZoomFactor(c.index);
        EXPECT_EQ(CViewMapping::WindowExtent({0, 0, 2100, -2970}, z), c.a4) << z;
        EXPECT_EQ(CViewMapping::WindowExtent({0, 0, 2101, -2970}, z), c.larger) << z;
        EXPECT_EQ(CViewMapping::WindowExtent({0, 0, 2100, -2971}, z), c.larger) << z;
    }
}

TEST(ViewMapping, ZoomIndexOutsideTheTableIsKeptInside)
{
    EXPECT_EQ(CViewMapping::ZoomFactor(-4), 0.5);
    EXPECT_EQ(CViewMapping::ZoomFactor(6), 5.0);
    EXPECT_EQ(CViewMapping::ClampZoomIndex(99), 5);
}

TEST(ViewMapping, IsotropicFitScrollAndRoundTrip)
{
    // At zoom 1 an A4 area fits the tighter direction of the client; the scroll area is the client × zoom.
    CViewMapping fit({0, 0, 2100, -2970}, 1.0, QSize(1920, 1080));
    EXPECT_DOUBLE_EQ(fit.Scale(), 1080.0 / 2970);
    EXPECT_EQ(fit.ScrollTotal(), QSize(1920, 1080));
    EXPECT_EQ(fit.LPtoDP(POINT{0, -2970}), QPoint(0, 1080));
    CViewMapping zoomed({0, 0, 2100, -2970}, 2.0, QSize(800, 600), QPoint(100, 50));
    EXPECT_EQ(zoomed.ScrollTotal(), QSize(1600, 1200));
    // The scroll area is 1600 by 1200. 1200 / 2970 is about 0.40 and 1600 / 2100 about 0.76, and
    // the smaller one wins.
    EXPECT_DOUBLE_EQ(zoomed.Scale(), 600.0 / 1485);
    EXPECT_EQ(zoomed.LPtoDP(POINT{0, 0}), QPoint(-100, -50));
    for (POINT p : {POINT{1234, -567}, POINT{0, 0}, POINT{2100, -2970}}) {
        POINT back = zoomed.DPtoLP(zoomed.LPtoDP(p));
        // One pixel covers about 2.5 units here, so rounding to a pixel can lose more than one
        // unit.
        EXPECT_NEAR(back.x, p.x, 2);
        EXPECT_NEAR(back.y, p.y, 2);
    }
    QPointF mapped = zoomed.PageToDevice().map(QPointF(1000, -1000));
    EXPECT_NEAR(mapped.x(), 1000 * zoomed.Scale() - 100, 1e-9);
    EXPECT_NEAR(mapped.y(), 1000 * zoomed.Scale() - 50, 1e-9);
    // A client of no size gives no division by zero.
    CViewMapping none({0, 0, 2100, -2970}, 1.0, QSize(0, 0));
    EXPECT_GT(none.Scale(), 0);
}
