#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>

#include "canvas/imageCache.h"
#include "canvas/pageRenderer.h"
#include "canvas/textEngine.h"
#include "pageFixture.h"

using namespace fixture;

namespace {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 255, 0), kWhiteQ(255, 255, 255);

// Left half red, right half blue: shows which way an image was turned.
QImage TwoColour(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // The split uses integer division, so an odd width gives blue the extra column: for w = 5,
    // columns 0 and 1 are red and 2 to 4 are blue.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, x < w / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return image;
}

QImage Solid(int w, int h, QColor c)
{
    // A QImage made from a size and a format holds undefined pixels until it is filled, so the
    // fill must come before any use.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

} // namespace

TEST(PageRenderer, SheetColourCoversTheBleedAndTheFrameStaysOnTheSheet)
{
    PageDoc d;
    int s = d.TemplateSheet({100, -100, 300, -200});
    d.doc.m_template.m_aclrSheetBack[s] = RGB(255, 0, 0);
    // The bleed widens the coloured area on each side without moving the sheet: x runs from 100 -
    // 20 = 80 to 300 + 20 = 320, and y from -90 to -210. The samples at 81 and 318 lie just inside
    // this area and the one at 78 just outside. The two bleeds differ, so swapping them would
    // colour (200, -85).
    d.doc.m_template.m_anSheetBleedX[s] = 20;
    d.doc.m_template.m_anSheetBleedY[s] = 10;
    d.doc.m_nCurSheet = 0; // no current-sheet mark over the frame
    QImage image = Render(d.doc, RenderLook::editTemplate);
    EXPECT_TRUE(Near(At(image, 81, -150), kRed));    // 2 mm left of the sheet
    EXPECT_TRUE(Near(At(image, 318, -150), kRed));   // 2 mm right
    EXPECT_TRUE(Near(At(image, 200, -91), kRed));    // 1 mm above
    EXPECT_TRUE(Near(At(image, 200, -209), kRed));   // 1 mm below
    EXPECT_TRUE(Near(At(image, 78, -150), kWhiteQ)); // beyond the bleed: paper
    EXPECT_TRUE(Near(At(image, 200, -85), kWhiteQ));
    // The frame, on the sheet's own edge.
    EXPECT_TRUE(Near(At(image, 100, -150), QColor(102, 102, 102)) || Near(At(image, 99, -150), QColor(102, 102, 102)));
    // Outside the paper the surround is untouched.
    EXPECT_TRUE(Near(At(image, 410, -150), kGrey));
}

// The sheet keeps its default colour and is rendered twice, with only the print-frame flag changed
// in between. The first picture shows bare paper on the sheet's edge, the second a black line at x
// = 100 with white directly inside it.
TEST(PageRenderer, WhiteSheetDrawsNothingAndShowsOnlyThroughItsPrintedFrame)
{
    PageDoc d;
    d.TemplateSheet({100, -100, 300, -200});
    d.doc.m_nCurSheet = 0;
    QImage plain = Render(d.doc, RenderLook::previewTemplate);
    EXPECT_TRUE(Near(At(plain, 100, -150), kWhiteQ));
    d.doc.m_template.m_bPrintSheetFrame = TRUE;
    QImage framed = Render(d.doc, RenderLook::previewTemplate);
    EXPECT_TRUE(Near(At(framed, 100, -150), Qt::black));
    EXPECT_TRUE(Near(At(framed, 101, -150), kWhiteQ)); // the white inner frame
    EXPECT_TRUE(Near(At(framed, 150, -150), kWhiteQ));
}

TEST(PageRenderer, EllipticSheetPaintsOnlyInsideTheEllipseAndThePaper)
{
    // The ellipse reaches past the paper's right edge: the clip is the ellipse within the paper.
    PageDoc d;
    int s = d.TemplateSheet({200, -50, 500, -250});
    d.doc.m_template.m_aclrSheetBack[s] = RGB(255, 0, 0);
    d.doc.m_template.m_abSheetEllipse[s] = TRUE;
    QImage image = Render(d.doc, RenderLook::previewTemplate);
    EXPECT_TRUE(Near(At(image, 350, -150), kRed));
    EXPECT_TRUE(Near(At(image, 205, -55), kWhiteQ)); // corner of the rectangle, outside the ellipse
    EXPECT_TRUE(Near(At(image, 410, -150), kGrey));  // inside the ellipse but off the paper
    EXPECT_TRUE(Near(At(image, 399, -150), kRed));
}

TEST(PageRenderer, EllipticRegionKeepsColourImageAndBorderInsideItsEllipse)
{
    PageDoc d;
    d.TemplateSheet({0, 0, 400, -300});
    TempImage file(Solid(10, 10, kGreen));
    int r = d.TemplateRegion({100, -50, 300, -250});
    auto& t = d.doc.m_template;
    t.m_abRegionEllipse[r] = TRUE;
    t.m_abRegionNoBack[r] = FALSE;
    t.m_aclrRegionBack[r] = RGB(255, 0, 0);
    t.m_astrRegionImage[r] = file.Path();
    t.m_anRegionImageTransparency[r] = 50;
    t.m_aRegionBorderSides[r] = {TRUE, TRUE, TRUE, TRUE};
    t.m_anRegionBorderWidth[r] = 4;
    t.m_aclrRegionBorder[r] = RGB(0, 0, 255);
    QImage image = Render(d.doc, RenderLook::previewTemplate);
    EXPECT_TRUE(Near(At(image, 200, -150), QColor(128, 128, 0), 2)); // half green over red
    EXPECT_TRUE(Near(At(image, 105, -55), kWhiteQ));                 // the rectangle's corner stays paper
    EXPECT_TRUE(Near(At(image, 100, -150), kBlue));                  // the ellipse's outline
    EXPECT_TRUE(Near(At(image, 200, -50), kBlue));
    // The edit look writes a placeholder in place of the image.
    QImage edit = Render(d.doc, RenderLook::editTemplate);
    EXPECT_TRUE(Near(At(edit, 200, -150), kRed));
}

TEST(PageRenderer, SheetImageKeepsItsAspectCentred)
{
    // 200 × 100 pixels into a 600 × 600 background: 600 wide, 300 high, centred vertically.
    PageDoc d(800, 800);
    TempImage file(Solid(200, 100, kBlue));
    int s = d.TemplateSheet({100, -100, 700, -700});
    d.doc.m_template.m_astrSheetImage[s] = file.Path();
    d.doc.m_template.m_abSheetImageAspect[s] = TRUE;
    d.doc.m_nCurSheet = 0;
    QImage image = Render(d.doc, RenderLook::previewTemplate);
    // The box around all blue pixels gives the drawn image's exact place. Page y is negated for
    // pixels, so the rectangle from -250 to -550 becomes top 250 and height 300.
    QRect blue = InkBox(image, [](const QColor& c) { return Near(c, QColor(0, 0, 255)); });
    EXPECT_EQ(blue, QRect(100, 250, 600, 300));
    EXPECT_EQ(FitImageAspect({100, -100, 700, -700}, 200, 100), (RECT{100, -250, 700, -550}));
    // A tall image is limited by the height instead: 100 × 200 pixels scale to 300 × 600, leaving
    // (600 - 300) / 2 = 150 free on each side, hence x from 250 to 550.
    EXPECT_EQ(FitImageAspect({100, -100, 700, -700}, 100, 200), (RECT{250, -100, 550, -700}));
    // Without the flag the image fills the whole background.
    d.doc.m_template.m_abSheetImageAspect[s] = FALSE;
    QImage filled = Render(d.doc, RenderLook::previewTemplate);
    EXPECT_EQ(InkBox(filled, [](const QColor& c) { return Near(c, QColor(0, 0, 255)); }), QRect(100, 100, 600, 600));
}

// Transparency is a percentage: 0 draws the image solid and 100 leaves only the paper. Values
// outside the range act as the nearest end, so -20 looks like 0 and 150 like 100. At 50, red over
// white keeps the red channel at 255 and halves the other two to about 127.
TEST(PageRenderer, RegionImageTransparency)
{
    TempImage file(Solid(4, 4, kRed));
    struct Case {
        int transparency;
        QColor expected;
    } cases[] = {{0, kRed}, {50, QColor(255, 127, 127)}, {100, kWhiteQ}, {-20, kRed}, {150, kWhiteQ}};
    // A fresh document for each case keeps one case's region and settings out of the next. The
    // transparency is streamed into the message, since the failing line is the same for every
    // case.
    for (const Case& c : cases) {
        PageDoc d;
        d.TemplateSheet({0, 0, 400, -300});
        int r = d.TemplateRegion({100, -100, 200, -200});
        d.doc.m_template.m_astrRegionImage[r] = file.Path();
        d.doc.m_template.m_anRegionImageTransparency[r] = c.transparency;
        QImage image = Render(d.doc, RenderLook::previewTemplate);
        EXPECT_TRUE(Near(At(image, 150, -150), c.expected, 2)) << c.transparency;
    }
}

TEST(PageRenderer, RegionImageColourKeyLetsTheFillThrough)
{
    // Also for an image ten times larger than the region shows: the key is taken before it shrinks.
    for (QSize size : {QSize(20, 10), QSize(2000, 1000)}) {
        TempImage file(TwoColour(size.width(), size.height()));
        PageDoc d;
        d.TemplateSheet({0, 0, 400, -300});
        int r = d.TemplateRegion({100, -100, 300, -200});
        auto& t = d.doc.m_template;
        t.m_astrRegionImage[r] = file.Path();
        t.m_abRegionNoBack[r] = FALSE;
        t.m_aclrRegionBack[r] = RGB(0, 255, 0);
        t.m_aclrRegionImageKey[r] = RGB(255, 0, 0);
        QImage unkeyed = Render(d.doc, RenderLook::previewTemplate);
        EXPECT_TRUE(Near(At(unkeyed, 150, -150), kRed)) << size.width();
        t.m_abRegionImageKey[r] = TRUE;
        QImage keyed = Render(d.doc, RenderLook::previewTemplate);
        EXPECT_TRUE(Near(At(keyed, 150, -150), kGreen)) << size.width();
        EXPECT_TRUE(Near(At(keyed, 250, -150), kBlue)) << size.width();
    }
}

TEST(PageRenderer, ImagesAreDecodedAtTheSizeTheyAreShownAndWithinTheBudget)
{
    // One pixel a unit: a 2000 × 1000 image on a sheet of 100 × 50 is kept at 100 × 50, turned or not
    // (the unturned 50 × 100 it comes from as well), and still shows which way it was turned.
    TempImage file(TwoColour(2000, 1000));
    CImageCache cache;
    PageDoc d;
    int s = d.TemplateSheet({100, -100, 200, -150});
    auto& t = d.doc.m_template;
    t.m_astrSheetImage[s] = file.Path();
    auto render = [&] {
        QImage image = Blank(400, 300);
        QPainter p(&image);
        PreparePainter(p);
        RenderRequest request;
        request.look = RenderLook::previewTemplate;
        RenderPage(p, d.doc, request, CTextEngine::Shared(), cache);
        return image;
    };
    QImage upright = render();
    EXPECT_TRUE(Near(At(upright, 110, -125), kRed));
    EXPECT_TRUE(Near(At(upright, 190, -125), kBlue));
    EXPECT_EQ(cache.KeptBytes(), size_t(100 * 50 * 4));
    t.m_anSheetImageAngle[s] = 90;
    QImage turned = render();
    EXPECT_TRUE(Near(At(turned, 150, -105), kRed));
    EXPECT_TRUE(Near(At(turned, 150, -145), kBlue));
    EXPECT_EQ(cache.KeptBytes(), size_t(3 * 100 * 50 * 4));

    // An image shown larger than it is stays as it is.
    TempImage small(TwoColour(20, 10));
    EXPECT_EQ(cache.Image(small.Path(), 0, std::nullopt, QSize(200, 100)).size(), QSize(20, 10));

    // A budget of 100 × 100 pixels: the image is decoded to fit it, over the whole sheet, and what is
    // kept never goes beyond it.
    cache.SetByteLimit(100 * 100 * 4);
    t.m_arcSheet[s] = {0, 0, 400, -300};
    t.m_anSheetImageAngle[s] = 0;
    QImage budget = render();
    EXPECT_TRUE(Near(At(budget, 10, -150), kRed));
    EXPECT_TRUE(Near(At(budget, 390, -150), kBlue));
    EXPECT_LE(cache.KeptBytes(), size_t(100 * 100 * 4));
    EXPECT_LE(cache.Image(file.Path()).sizeInBytes(), 100 * 100 * 4);
    EXPECT_LE(cache.KeptBytes(), size_t(100 * 100 * 4));
}

TEST(PageRenderer, ImageTurnsClockwiseByItsAngle)
{
    // The red left half goes to the top for 90, to the right for 180, to the bottom for 270.
    TempImage file(TwoColour(40, 40));
    struct Case {
        int angle;
        POINT red, blue;
    } cases[] = {{0, {125, -150}, {175, -150}},
                 {90, {150, -125}, {150, -175}},
                 {180, {175, -150}, {125, -150}},
                 {270, {150, -175}, {150, -125}},
                 {45, {125, -150}, {175, -150}}};
    // The samples are the quarter points of the 100-unit sheet, 25 units from an edge and well
    // away from the colour boundary in the middle. The last case shows that 45, which is no
    // quarter turn, is drawn like 0.
    for (const Case& c : cases) {
        PageDoc d;
        int s = d.TemplateSheet({100, -100, 200, -200});
        d.doc.m_template.m_astrSheetImage[s] = file.Path();
        d.doc.m_template.m_anSheetImageAngle[s] = c.angle;
        QImage image = Render(d.doc, RenderLook::previewTemplate);
        EXPECT_TRUE(Near(At(image, c.red.x, c.red.y), kRed)) << c.angle;
        EXPECT_TRUE(Near(At(image, c.blue.x, c.blue.y), kBlue)) << c.angle;
    }
}

TEST(PageRenderer, ImageFilesInEveryFormatChangedFilesAndBrokenOnes)
{
    PageDoc d;
    int s = d.TemplateSheet({100, -100, 200, -200});
    // A reference into the document's array: assigning to it changes which file the sheet draws
    // from the next Render on, without touching the sheet's other settings.
    auto& path = d.doc.m_template.m_astrSheetImage[s];
    for (const char* format : {"PNG", "BMP", "JPEG", "TIFF", "GIF"}) {
        // The GIF has a red second frame: the first frame is the one drawn.
        TempImage file = std::string(format) == "GIF" ? TempImage(SolidGif(8, 8, {kBlue, kRed}), "gif")
                                                      : TempImage(Solid(8, 8, kBlue), format);
        path = file.Path();
        // The tolerance of 12 leaves room for lossy formats, as JPEG does not give back the exact
        // blue that was saved.
        EXPECT_TRUE(Near(At(Render(d.doc, RenderLook::previewTemplate), 150, -150), kBlue, 12)) << format;
        int w = 0, h = 0;
        EXPECT_TRUE(CImageCache::Shared().GetImageSize(path, w, h)) << format;
        EXPECT_EQ(w, 8);
    }
    // A file rewritten on disk shows at the next paint.
    TempImage file(Solid(8, 8, kBlue));
    path = file.Path();
    EXPECT_TRUE(Near(At(Render(d.doc, RenderLook::previewTemplate), 150, -150), kBlue));
    Solid(8, 8, kRed).save(QString::fromStdString(path), "PNG");
    auto stamp = std::filesystem::last_write_time(path);
    // Both saves can fall within one tick of the file system's clock, and the new image has the
    // same size in pixels. Moving the write time on by two seconds gives the rewritten file a time
    // that clearly differs from that of the first one.
    std::filesystem::last_write_time(path, stamp + std::chrono::seconds(2));
    EXPECT_TRUE(Near(At(Render(d.doc, RenderLook::previewTemplate), 150, -150), kRed));
    // Unreadable and missing files draw nothing and have no size.
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fputs("not an image", f);
        std::fclose(f);
    }
    // This must follow the fclose: closing flushes the buffered text, and that write would set the
    // file's time to the present again. Four seconds past the stamp also differs from the two
    // seconds used for the red image.
    std::filesystem::last_write_time(path, stamp + std::chrono::seconds(4));
    EXPECT_TRUE(Near(At(Render(d.doc, RenderLook::previewTemplate), 150, -150), kWhiteQ));
    int w = 0, h = 0;
    EXPECT_FALSE(CImageCache::Shared().GetImageSize(path, w, h));
    path = "/no/such/file.png";
    EXPECT_TRUE(Near(At(Render(d.doc, RenderLook::previewTemplate), 150, -150), kWhiteQ));
}

TEST(PageRenderer, HigherLayerCoversLowerAndTheFilterKeepsOneLayer)
{
    PageDoc d;
    d.TemplateSheet({0, 0, 400, -300});
    auto& t = d.doc.m_template;
    // Adds a filled region on a given layer. The arrays run parallel, so the index returned by
    // TemplateRegion selects the same region in each of them, and the no-background flag must be
    // off for the colour to show.
    auto filled = [&](RECT rc, int layer, COLORREF c) {
        int r = d.TemplateRegion(rc);
        t.m_anRegionLayer[r] = layer;
        t.m_abRegionNoBack[r] = FALSE;
        t.m_aclrRegionBack[r] = c;
        return r;
    };
    filled({100, -100, 200, -200}, 2, RGB(0, 0, 255)); // index 0, above
    filled({150, -150, 250, -250}, 1, RGB(255, 0, 0)); // index 1, below
    filled({300, -100, 350, -150}, 3, RGB(0, 255, 0));
    QImage image = Render(d.doc, RenderLook::previewTemplate);
    // The point (175, -175) lies in both of the first two regions. Drawing in index order would
    // leave the later, red one on top; blue shows that the layer number decides.
    EXPECT_TRUE(Near(At(image, 175, -175), kBlue));
    EXPECT_TRUE(Near(At(image, 225, -225), kRed));
    d.doc.m_nLayerFilter = 3;
    CanvasDisplay numbers;
    numbers.showRegionNumbers = true;
    QImage filtered = Render(d.doc, RenderLook::editTemplate, 1, numbers);
    EXPECT_TRUE(Near(At(filtered, 175, -175), kWhiteQ));
    EXPECT_TRUE(Near(At(filtered, 325, -125), kGreen));
    // Frames only for the filtered layer; numbers for every region.
    EXPECT_TRUE(Near(At(filtered, 100, -150), kWhiteQ) || Near(At(filtered, 100, -151), kWhiteQ));
    EXPECT_TRUE(Near(At(filtered, 101, -101), kBlue)); // "T1" on its blue ground
    EXPECT_TRUE(Near(At(filtered, 151, -151), kBlue)); // "T2"
}

TEST(PageRenderer, RuledLinesFollowThePrintOptionOutsideTheEditLooks)
{
    PageDoc d;
    d.TemplateLine({50, -150}, {350, -150}, 6, RGB(255, 0, 0));
    d.doc.m_template.m_bPrintLines = FALSE;
    EXPECT_TRUE(Near(At(Render(d.doc, RenderLook::editTemplate), 200, -150), kRed));
    EXPECT_TRUE(Near(At(Render(d.doc, RenderLook::previewTemplate), 200, -150), kWhiteQ));
    d.doc.m_template.m_bPrintLines = TRUE;
    QImage shown = Render(d.doc, RenderLook::previewTemplate);
    // A width of 6 is centred on the line, so it covers about y = -147 to -153. Sampling 2 units
    // to either side catches a line that is too thin or that grows to one side only.
    EXPECT_TRUE(Near(At(shown, 200, -152), kRed)); // six units wide
    EXPECT_TRUE(Near(At(shown, 200, -148), kRed));
}

TEST(PageRenderer, PrinterLookDrawsTheDataPageWithoutPaperOrMarks)
{
    PageDoc d(400, 300, true); // template mode: the printer still draws the data arrays
    d.TemplateSheet({0, 0, 200, -300});
    int s = d.DataSheet({100, -100, 200, -200});
    d.doc.m_aclrSheetBack[s] = RGB(0, 0, 255);
    d.doc.m_nCurSheet = 1;
    d.doc.m_apSelRect = {0};
    QImage image = Render(d.doc, RenderLook::printer);
    EXPECT_TRUE(Near(At(image, 150, -150), kBlue));
    EXPECT_TRUE(Near(At(image, 50, -50), kGrey));   // no paper fill
    EXPECT_TRUE(Near(At(image, 100, -150), kBlue)); // no current-sheet or selection mark
    // A calibration request replaces the page, inside the paper clip.
    QImage calibrated = Blank(420, 320);
    QPainter p(&calibrated);
    PreparePainter(p);
    RenderRequest request;
    request.look = RenderLook::printer;
    request.calibrationPage = [](QPainter& q) { q.fillRect(QRectF(-50, -300, 500, 300), Qt::green); };
    RenderPage(p, d.doc, request);
    p.end();
    EXPECT_TRUE(Near(At(calibrated, 150, -150), kGreen));
    EXPECT_TRUE(Near(At(calibrated, 410, -150), kGrey));
}

TEST(PageRenderer, DataPageDrawsOnlyItsItemsAndSurvivesArraysThatDisagree)
{
    // Two sheets a page: page 2 holds data sheets 2 and 3, regions 2 and 3, line 1.
    PageDoc d(400, 300, false);
    d.TemplateSheet({0, 0, 100, -100});
    d.TemplateSheet({0, 0, 100, -100});
    d.TemplateRegion({0, 0, 10, -10});
    d.TemplateLine({0, 0}, {1, 1});
    // Items are 80 wide at a step of 90, so index 0 covers x = 20 to 100, index 2 covers 200 to
    // 280 and index 3 covers 290 to 370. Page 2 starts at index (2 - 1) * 2 = 2, so the samples at
    // 240 and 330 hit its two items, and 60 hits one of page 1.
    for (int i = 0; i < 4; ++i) {
        int s = d.DataSheet({20 + 90 * i, -20, 100 + 90 * i, -100});
        d.doc.m_aclrSheetBack[s] = RGB(0, 0, 255);
        int r = d.DataRegion({20 + 90 * i, -150, 100 + 90 * i, -200});
        d.doc.m_abRegionNoBack[r] = FALSE;
        d.doc.m_aclrRegionBack[r] = RGB(255, 0, 0);
    }
    for (int i = 0; i < 2; ++i)
        d.DataLine({20, -250 - 20 * i}, {380, -250 - 20 * i}, 4, RGB(0, 255, 0));
    QImage page2 = Render(d.doc, RenderLook::previewData, 2);
    EXPECT_TRUE(Near(At(page2, 60, -60), kWhiteQ));
    EXPECT_TRUE(Near(At(page2, 240, -60), kBlue));
    EXPECT_TRUE(Near(At(page2, 330, -60), kBlue));
    EXPECT_TRUE(Near(At(page2, 60, -175), kWhiteQ));
    EXPECT_TRUE(Near(At(page2, 330, -175), kRed));
    EXPECT_TRUE(Near(At(page2, 200, -250), kWhiteQ));
    EXPECT_TRUE(Near(At(page2, 200, -270), kGreen));

    // One array of each family cut short: what is valid is drawn, nothing else is read.
    d.doc.m_aclrSheetBack.resize(3);
    d.doc.m_anRegionLayer.resize(3);
    d.doc.m_aclrLine.resize(1);
    QImage cut = Render(d.doc, RenderLook::previewData, 2);
    EXPECT_TRUE(Near(At(cut, 240, -60), kBlue));
    EXPECT_TRUE(Near(At(cut, 330, -60), kWhiteQ));
    EXPECT_TRUE(Near(At(cut, 240, -175), kRed));
    EXPECT_TRUE(Near(At(cut, 330, -175), kWhiteQ));
    EXPECT_TRUE(Near(At(cut, 200, -270), kWhiteQ));
    // A page beyond the data shows the paper only.
    QImage beyond = Render(d.doc, RenderLook::editData, 7);
    EXPECT_TRUE(Near(At(beyond, 60, -60), kWhiteQ));
    // Nothing is asserted about these pictures; the calls only have to return. The largest page
    // number matters because (page - 1) * 2 no longer fits a 32-bit int.
    for (int page : {0, -3, INT32_MAX})
        Render(d.doc, RenderLook::editData, page);
}

TEST(PageRenderer, SingleSheetModeDrawsTheCurrentSheetWithTheFirstSheetsLook)
{
    PageDoc d;
    auto& t = d.doc.m_template;
    int first = d.TemplateSheet({10, -10, 60, -60});
    d.TemplateSheet({100, -100, 200, -200});
    t.m_aclrSheetBack[first] = RGB(255, 0, 0);
    t.m_abSheetEllipse[first] = TRUE;
    d.doc.m_bAllSheets = FALSE;
    // The current sheet counts from 1, so 2 picks the second sheet, and 0 further down means that
    // no sheet is drawn. The sheet takes its colour from index 0 but not its ellipse: (102, -102)
    // is so near the corner that an elliptic clip would leave it white.
    d.doc.m_nCurSheet = 2;
    QImage image = Render(d.doc, RenderLook::previewTemplate);
    EXPECT_TRUE(Near(At(image, 35, -35), kWhiteQ));
    EXPECT_TRUE(Near(At(image, 102, -102), kRed)); // no elliptic clip
    d.doc.m_nCurSheet = 0;
    EXPECT_TRUE(Near(At(Render(d.doc, RenderLook::previewTemplate), 150, -150), kWhiteQ));
}
