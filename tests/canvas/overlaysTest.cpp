/*
 * Checks the marks drawn over a page: grid, selection frames, current sheet, sheet numbers, line
 * marks and image placeholders. Each test fills a PageDoc, sets selection or sheet fields on its
 * document, renders it in one of the looks and probes pixels for the expected colours. At and
 * AnyOnRow take page points, whose y is negative down the page, while CountColour takes image
 * pixels with positive y. Several tests set m_nCurSheet to 0 so that the red mark of the current
 * sheet doesn't mix with the colours they look for.
 */
#include <gtest/gtest.h>

#include "pageFixture.h"

using namespace fixture;

namespace {

const QColor kPaleCyan(153, 255, 255), kCyan(0, 255, 255), kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);

// Any pixel of the colour along a horizontal run of page points.
bool AnyOnRow(const QImage& image, int x0, int x1, int y, const QColor& colour)
{
    // Both ends are included and a single hit is enough, so a line with gaps still counts.
    for (int x = x0; x <= x1; ++x)
        if (Near(At(image, x, y), colour))
            return true;
    return false;
}

// The rectangle is in image pixels and must lie inside the image. Near adds 1 for a match and 0
// otherwise.
int CountColour(const QImage& image, const QRect& pixels, const QColor& colour)
{
    int n = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            n += Near(QColor(image.pixel(x, y)), colour);
    return n;
}

// Data sheets 0 and 1 on page 1, 2 and 3 on page 2, side by side along the top.
void TwoPagesOfTwoSheets(PageDoc& d)
{
    // Two template sheets make a page hold two data sheets, which is what splits the four below
    // over two pages.
    d.TemplateSheet({0, 0, 100, -100});
    d.TemplateSheet({0, 0, 100, -100});
    // The sheets span x 20 to 100, 110 to 190, 200 to 280 and 290 to 370, so a mark's position
    // tells which sheet it belongs to.
    for (int i = 0; i < 4; ++i)
        d.DataSheet({20 + 90 * i, -20, 100 + 90 * i, -100});
}

} // namespace

TEST(Overlays, GridEveryFiveMillimetresWithCoarserLinesOverFiner)
{
    PageDoc d(1100, 600);
    d.doc.m_nCurSheet = 0;
    CanvasDisplay grid;
    grid.showGrid = true;
    QImage image = Render(d.doc, RenderLook::editTemplate, 1, grid);
    // In units of 0.1 mm, 1000 is a multiple of 500, while 900 is a multiple of 100 only. The
    // other coordinate, 333, is no multiple of 50, so no crossing line can colour the probe.
    EXPECT_TRUE(Near(At(image, 1000, -333), kCyan));    // every 50 mm
    EXPECT_TRUE(Near(At(image, 900, -333), kPaleCyan)); // every 10 mm
    EXPECT_TRUE(Near(At(image, 333, -500), kCyan));
    EXPECT_TRUE(Near(At(image, 333, -200), kPaleCyan));
    EXPECT_TRUE(Near(At(image, 925, -333), Qt::white)); // between lines
    // 950 is a multiple of 50 but not of 100. Of the 390 rows walked, some but not nearly all must
    // be coloured, which rules out both a missing and a solid line.
    int dotted = 0;
    for (int y = -10; y > -400; --y)
        dotted += Near(At(image, 950, y), kPaleCyan);
    EXPECT_GT(dotted, 50); // the 5 mm lines are dotted
    EXPECT_LT(dotted, 350);
    // No grid in the preview look, none while it is switched off.
    EXPECT_TRUE(Near(At(Render(d.doc, RenderLook::previewTemplate, 1, grid), 1000, -333), Qt::white));
    EXPECT_TRUE(Near(At(Render(d.doc, RenderLook::editTemplate), 1000, -333), Qt::white));
}

TEST(Overlays, LastSelectedRectangleIsBlueTheOthersGreen)
{
    PageDoc d;
    d.doc.m_nCurSheet = 0;
    d.TemplateSheet({20, -20, 100, -100});
    d.TemplateSheet({120, -20, 200, -100});
    d.TemplateSheet({220, -20, 300, -100});
    d.doc.m_apSelRect = {0};
    QImage one = Render(d.doc, RenderLook::editTemplate);
    EXPECT_TRUE(AnyOnRow(one, 20, 100, -20, kBlue));
    // Order counts, not the index: sheet 1 comes last in the list, so the frame at x 120 to 200 is
    // the blue one.
    d.doc.m_apSelRect = {2, 0, 1};
    for (RenderLook look : {RenderLook::editTemplate, RenderLook::previewTemplate}) {
        QImage three = Render(d.doc, look);
        EXPECT_TRUE(AnyOnRow(three, 220, 300, -20, kGreen));
        EXPECT_TRUE(AnyOnRow(three, 20, 100, -20, kGreen));
        EXPECT_TRUE(AnyOnRow(three, 120, 200, -20, kBlue));
        EXPECT_FALSE(AnyOnRow(three, 120, 200, -20, kGreen));
    }
    // Region indexes when the font list runs alongside; stale indexes are skipped.
    d.TemplateRegion({30, -150, 90, -200});
    // With m_apSelFont filled, index 0 means region 0 and no longer sheet 0. The stale 9 still
    // holds the last place, so region 0 is drawn green, not blue.
    d.doc.m_apSelRect = {0, 9};
    d.doc.m_apSelFont = {0, 9};
    QImage regions = Render(d.doc, RenderLook::editTemplate);
    EXPECT_TRUE(AnyOnRow(regions, 30, 90, -150, kGreen));
    EXPECT_FALSE(AnyOnRow(regions, 20, 100, -20, kGreen));
}

TEST(Overlays, CurrentSheetIsMarkedOnlyOnItsPage)
{
    PageDoc d(400, 300, false);
    TwoPagesOfTwoSheets(d);
    // m_nCurSheet counts from 1: the value 2 marks the data sheet with index 1, at x 110 to 190 on
    // page 1.
    d.doc.m_nCurSheet = 2;
    EXPECT_TRUE(AnyOnRow(Render(d.doc, RenderLook::editData, 1), 110, 190, -20, kRed));
    EXPECT_FALSE(AnyOnRow(Render(d.doc, RenderLook::editData, 2), 0, 399, -20, kRed));
    d.doc.m_nCurSheet = 3;
    EXPECT_TRUE(AnyOnRow(Render(d.doc, RenderLook::previewData, 2), 200, 280, -20, kRed));
}

TEST(Overlays, NumbersCountOverAllPagesInTheDataLooks)
{
    PageDoc d(400, 300, false);
    TwoPagesOfTwoSheets(d);
    d.doc.m_nCurSheet = 0;
    CanvasDisplay numbers;
    numbers.showSheetNumbers = true;
    QImage page2 = Render(d.doc, RenderLook::previewData, 2, numbers);
    // The first sheet of page 2 has index 2 and its corner at (200, -20). The probe lies one unit
    // inside, and the next one looks where a sheet of page 1 would have its number.
    EXPECT_TRUE(Near(At(page2, 201, -21), kGreen)); // "S3" on its green ground
    EXPECT_FALSE(Near(At(page2, 21, -21), kGreen));
}

TEST(Overlays, SelectedLinesWithStartAndEndLettersInTheTemplate)
{
    PageDoc d(400, 400);
    d.doc.m_nCurSheet = 0;
    for (int j = 0; j < 8; ++j)
        d.TemplateLine({20, -20 - 45 * j}, {380, -20 - 45 * j}, 1, 0);
    // Looks at 6 by 10 pixels just below the middle of line j, where more than 20 of the 60 must
    // be red.
    auto letterAt = [](const QImage& image, int j) {
        QPoint mid(200, 20 + 45 * j);
        return CountColour(image, QRect(mid + QPoint(0, 1), QSize(6, 10)), QColor(255, 0, 0)) > 20;
    };
    // The first and last entries, 7 and 1, carry the letters; 2 and 5 in between are only
    // highlighted.
    d.doc.m_anSelLine = {7, 2, 5, 1};
    QImage image = Render(d.doc, RenderLook::editTemplate);
    EXPECT_TRUE(letterAt(image, 7));
    EXPECT_TRUE(letterAt(image, 1));
    EXPECT_FALSE(letterAt(image, 2));
    EXPECT_FALSE(letterAt(image, 5));
    EXPECT_TRUE(Near(At(image, 100, -20 - 45 * 2), QColor(255, 255, 0))); // the selected line in yellow
    EXPECT_TRUE(AnyOnRow(image, 15, 25, -20 - 45 * 2 + 10, kBlue));       // circle round the start
    EXPECT_TRUE(AnyOnRow(image, 375, 385, -20 - 45 * 2 + 10, kRed));      // and round the end
    d.doc.m_anSelLine = {7, 1};
    QImage two = Render(d.doc, RenderLook::editTemplate);
    EXPECT_FALSE(letterAt(two, 7));
    // A selected sheet takes the tracker; the line marks are not drawn then.
    d.TemplateSheet({10, -10, 50, -50});
    d.doc.m_nSelSheet = 0;
    QImage tracked = Render(d.doc, RenderLook::editTemplate);
    EXPECT_FALSE(Near(At(tracked, 100, -20 - 45 * 7), QColor(255, 255, 0)));
    EXPECT_GT(CountColour(tracked, QRect(10, 10, kTrackerHandleSize, kTrackerHandleSize), Qt::black), 30);
}

TEST(Overlays, ImagePlaceholdersInTheEditLook)
{
    PageDoc d;
    d.doc.m_nCurSheet = 0;
    d.TemplateSheet({20, -20, 100, -100});
    d.TemplateSheet({120, -20, 200, -100});
    int s = d.TemplateSheet({220, -20, 300, -100});
    d.doc.m_template.m_astrSheetImage[s] = "/no/such/image.png";
    auto grey = [](const QImage& image, int x) {
        // The placeholder's grey text, however its edges are smoothed.
        int n = 0;
        // The box lies in the sheet's top left corner. The limits 120 and 200 leave out white
        // paper and dark frames but admit partly smoothed text.
        for (int y = 21; y < 35; ++y)
            for (int px = x; px < x + 30; ++px) {
                QColor c(image.pixel(px, y));
                n += c.red() == c.green() && c.green() == c.blue() && c.red() > 120 && c.red() < 200;
            }
        return n > 5;
    };
    EXPECT_TRUE(grey(Render(d.doc, RenderLook::editTemplate), 221));
    EXPECT_FALSE(grey(Render(d.doc, RenderLook::editTemplate), 121));
    EXPECT_FALSE(grey(Render(d.doc, RenderLook::previewTemplate), 221));
}
