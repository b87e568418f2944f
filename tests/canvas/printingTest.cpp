// Printing to a PDF file through a printer with the margins Qt gives it, read back at 254 dpi (one pixel
// per 0.1 mm, page (x, y) at pixel (x, -y)) and as text.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>
#include <optional>

#include "canvas/printing.h"
#include "pageFixture.h"
#include "pdfFixture.h"

using namespace fixture;

namespace {

// The option checks compare these for exact equality with page pixels, which works because Page
// rasterises without smoothing unless asked, so edges are not blended into other values.
const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kWhiteQ(255, 255, 255);

// Sets just the range and the test print flag; the other PrintJob fields keep their defaults. The
// flag goes in by pointer because the job clears it and callers read it back afterwards.
PrintStatus Print(QPagedPaintDevice& device, CPENWICKDoc& doc, int from, int to, BOOL* testPrint = nullptr)
{
    PrintJob job;
    job.range = {from, to};
    job.testPrint = testPrint;
    return PrintPages(device, doc, job);
}

// True if a pixel within slack of (px, py) has a lightness below 80. Slack 1 looks at a 3 x 3
// block, so a line rasterised one pixel aside still counts; slack 0 reads the single pixel. The
// whole block must lie inside the image.
bool Dark(const QImage& image, int px, int py, int slack = 1)
{
    for (int dy = -slack; dy <= slack; ++dy)
        for (int dx = -slack; dx <= slack; ++dx)
            if (QColor(image.pixel(px + dx, py + dy)).lightness() < 80)
                return true;
    return false;
}

// Ink of a white page: the darkness of every pixel added up.
long long Ink(const QImage& image)
{
    // White adds 0 and black 255, so a smoothed edge pixel counts by its grey share. A fully black
    // page of 2100 x 2970 pixels comes to 1,590,435,000.
    long long ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

// The printer look drawn on white as the screen draws it, smoothed; drawn once more moved by again
// (page units) unless that is null.
QImage SmoothPrinterLook(CPENWICKDoc& doc, QPointF again = {})
{
    // Page y runs downwards into negative numbers, so the paper's bottom is negated to get the
    // image height.
    QImage image = Blank(doc.m_rcPaper.right, -doc.m_rcPaper.bottom, Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    RenderRequest request;
    request.look = RenderLook::printer;
    for (QPointF move : {QPointF(), again}) {
        // Qt applies the left factor first: the move happens in page units, then y is flipped into
        // image rows. A move of (0, -6.67) therefore lands 6.67 pixels lower in the image.
        p.setWorldTransform(QTransform::fromTranslate(move.x(), move.y()) * QTransform(1, 0, 0, -1, 0, 0));
        RenderPage(p, doc, request);
        // A null point means a single pass; otherwise the second pass draws over the first on the
        // same image.
        if (again.isNull())
            break;
    }
    return image;
}

// Counts covered pixels with the same limit of 80 as Dark. It suits unsmoothed pages, where a
// pixel is either inked or not; smoothed ones are compared through Ink.
int DarkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)).lightness() < 80;
    return n;
}

} // namespace

// Prints one page under three margin settings and expects the same ink box each time. An origin
// that followed the printer's margins would show at once: 20 mm on the left would move the box by
// 200 pixels.
TEST(Printing, PageOriginIsThePaperCornerWhateverMarginsThePrinterCarries)
{
    // Sheet frames in the paper's top-left and bottom-right corners: the ink spans the whole page.
    PageDoc d(2100, 2970, false);
    for (const RECT& rc : {RECT{0, 0, 700, -400}, RECT{1400, -2570, 2100, -2970}}) {
        d.TemplateSheet(rc);
        d.DataSheet(rc);
    }
    d.doc.m_bPrintSheetFrame = TRUE;
    struct Case {
        const char* name;
        std::function<void(QPrinter&)> setUp;
    } cases[] = {
        {"Qt's margins", [](QPrinter&) {}},
        {"20 mm margins", [](QPrinter& p) { p.setPageMargins(QMarginsF(20, 15, 20, 25), QPageLayout::Millimeter); }},
        {"full page", [](QPrinter& p) { p.setFullPage(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pdf pdf("corner");
        auto printer = pdf.Printer();
        c.setUp(*printer);
        ASSERT_EQ(Print(*printer, d.doc, 1, 1), PrintStatus::printed);
        QRect ink = DarkBox(pdf.Page(1));
        EXPECT_NEAR(ink.left(), 0, 1);
        EXPECT_NEAR(ink.top(), 0, 1);
        // QRect's right and bottom are the last pixel inside, so a page 2100 x 2970 pixels large
        // ends at 2099 and 2969.
        EXPECT_NEAR(ink.right(), 2099, 1);
        EXPECT_NEAR(ink.bottom(), 2969, 1);
    }
}

// Paper rectangles are in units of 0.1 mm with a negative bottom. A paper at most 1 mm off a
// standard size takes that size, and w and h are then the standard's: 100.9 x 147.1 mm gives 100 x
// 148, while 101.2 x 148 is 1.2 mm off and stays custom.
TEST(Printing, DocumentPaperBecomesAStandardOrCustomPageSize)
{
    struct Case {
        RECT paper;
        QPageSize::PageSizeId id;
        double w, h; // the page in millimetres
    } cases[] = {
        {{0, 0, 2100, -2970}, QPageSize::A4, 210, 297},
        {{0, 0, 4200, -2970}, QPageSize::A3, 420, 297},
        {{0, 0, 1820, -2570}, QPageSize::JisB5, 182, 257},
        {{0, 0, 1000, -1480}, QPageSize::Postcard, 100, 148},
        {{0, 0, 1009, -1471}, QPageSize::Postcard, 100, 148}, // within 1 mm
        {{0, 0, 1010, -1480}, QPageSize::Postcard, 100, 148}, // 1 mm exactly
        {{0, 0, 1480, -1000}, QPageSize::Postcard, 148, 100},
        {{0, 0, 2000, -1480}, QPageSize::DoublePostcard, 200, 148},
        {{0, 0, 1200, -2350}, QPageSize::EnvelopeChou3, 120, 235},
        {{0, 0, 2350, -1200}, QPageSize::EnvelopeChou3, 235, 120},
        {{0, 0, 1012, -1480}, QPageSize::Custom, 101.2, 148},
        {{0, 0, 1230, -770}, QPageSize::Custom, 123, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.paper.right) + " x " + std::to_string(-c.paper.bottom));
        std::optional<PrintPaper> paper = PaperForDocument(c.paper);
        ASSERT_TRUE(paper);
        EXPECT_EQ(paper->size.id(), c.id);
        // The full rectangle of a layout already has the orientation applied, so comparing it
        // checks size and orientation together: A3 must come out as 420 x 297 for the wide paper.
        QSizeF page =
            QPageLayout(paper->size, paper->orientation, QMarginsF()).fullRect(QPageLayout::Millimeter).size();
        EXPECT_NEAR(page.width(), c.w, 0.01);
        EXPECT_NEAR(page.height(), c.h, 0.01);
    }
    // A square is not wider than high.
    std::optional<PrintPaper> square = PaperForDocument({0, 0, 1500, -1500});
    ASSERT_TRUE(square);
    EXPECT_EQ(square->size.id(), QPageSize::Custom);
    EXPECT_EQ(square->orientation, QPageLayout::Portrait);
    // A paper without width or height gives no result at all, not a custom size of zero.
    EXPECT_FALSE(PaperForDocument({0, 0, 0, -1480}));
    EXPECT_FALSE(PaperForDocument({0, 0, 1000, 0}));
}

// Prints the same text regular and bold, then compares the bold's weight, its position and how
// often the text is in the PDF. The last face is set along a line turned by 90 degrees, as
// orientation counts tenths of a degree.
TEST(Printing, BoldOfAFaceWithoutABoldIsHeavierInkAndTextOnce)
{
    struct Case {
        const char* face;
        LONG orientation;
    } cases[] = {{"ＭＳ ゴシック", 0}, {"ＭＳ Ｐ明朝", 0}, {"@ＭＳ 明朝", 900}};
    const QString name = QString::fromUtf8("山田太郎");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        // Smoothed ink, where the area covered counts: the bold on paper and on screen, and the regular
        // text drawn a second time em/30 further along the line.
        struct {
            long long pdf = 0, screen = 0, overstruck = 0;
        } ink;
        // Returns the PDF's raw text without white space and puts the unsmoothed page into image.
        // It also fills ink as a side effect: the bold run sets pdf and screen, the regular run
        // sets overstruck, so both runs must come before the comparisons.
        auto print = [&](LONG weight, QImage& image) {
            PageDoc d(2100, 2970, false);
            RECT rc = c.orientation ? RECT{200, -200, 400, -1800} : RECT{200, -200, 1800, -400};
            d.TemplateSheet({0, 0, 2100, -2970});
            d.TemplateRegion(rc);
            d.DataSheet({0, 0, 2100, -2970});
            int r = d.DataRegion(rc, J("山田太郎Abc"));
            d.doc.m_alfRegionFont[r] = Font(c.face, 200, c.orientation);
            d.doc.m_alfRegionFont[r].lfWeight = weight;
            Pdf pdf("bold");
            auto printer = pdf.Printer();
            // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and this
            // lambda returns a string.
            EXPECT_EQ(Print(*printer, d.doc, 1, 1), PrintStatus::printed);
            image = pdf.Page(1);
            if (weight == FW_BOLD) {
                ink.pdf = Ink(pdf.Page(1, true));
                ink.screen = Ink(SmoothPrinterLook(d.doc));
            } else {
                // The font is 200 units high, so em/30 is about 6.67 units. The shift follows the
                // line: along x for the level text, along y for the turned one.
                const double em30 = 200 / 30.0;
                ink.overstruck = Ink(SmoothPrinterLook(d.doc, c.orientation ? QPointF(0, -em30) : QPointF(em30, 0)));
            }
            return pdf.PageTexts(true).join("").remove(QRegularExpression(QStringLiteral("\\s")));
        };
        QImage regular, bold;
        print(FW_NORMAL, regular);
        QString text = print(FW_BOLD, bold);
        // The raw text keeps overlapping copies, so a bold made by writing the characters twice
        // would be counted as 2 here.
        EXPECT_EQ(text.count(name), 1) << text.toStdString();
        // The bold must cover more than 1.15 times the regular's pixels: with 20,000 regular ones,
        // more than 23,000.
        EXPECT_GT(DarkPixels(bold), DarkPixels(regular) * 23 / 20);
        EXPECT_NEAR(ink.screen, ink.overstruck, ink.overstruck / 100);
        // Qt's emboldening sets its second pass half a line thickness back across the glyph, not em/30
        // along the line: a few percent apart, far less than a pass at another weight.
        EXPECT_NEAR(ink.pdf, ink.overstruck, ink.overstruck / 16);
        // The characters stay where they were measured: the ink only grows by the added weight.
        QRect boxBold = DarkBox(bold), boxRegular = DarkBox(regular);
        // 12 pixels are 1.2 mm, room for the added weight but far less than one character of 200
        // units.
        EXPECT_NEAR(boxBold.top(), boxRegular.top(), 12);
        EXPECT_NEAR(boxBold.bottom(), boxRegular.bottom(), 12);
        EXPECT_NEAR(boxBold.left(), boxRegular.left(), 12);
        EXPECT_NEAR(boxBold.right(), boxRegular.right(), 12);
    }
}

// The count is data sheets divided by template sheets, rounded down and raised to at least 1: 7 /
// 2 gives 3, 2 / 4 gives 0 and so 1. Without template sheets it is 1 whatever the data holds.
TEST(Printing, PageCountIsNeverBelowOne)
{
    struct Case {
        int templateSheets, dataSheets, pages;
    } cases[] = {{2, 6, 3}, {2, 7, 3}, {0, 0, 1}, {0, 5, 1}, {4, 2, 1}, {4, 0, 1}};
    for (const Case& c : cases) {
        PageDoc d(2100, 2970, false);
        for (int i = 0; i < c.templateSheets; ++i)
            d.TemplateSheet({0, 0, 100, -100});
        for (int i = 0; i < c.dataSheets; ++i)
            d.DataSheet({0, 0, 100, -100});
        EXPECT_EQ(PrintPageCount(d.doc), c.pages) << c.templateSheets << " " << c.dataSheets;
    }
    ThreePages three;
    three.doc.m_bTemplateMode = TRUE; // the printer counts data pages in either mode
    EXPECT_EQ(PrintPageCount(three.doc), 3);
    // Both ends are brought into 1 to 3, and an end before the start is raised to the start: 0 to
    // 99 becomes 1 to 3, while 3 to 1 becomes the single page 3.
    PrintRange all = ClampPrintRange(three.doc, 0, 99), backwards = ClampPrintRange(three.doc, 3, 1);
    EXPECT_EQ(all.from, 1);
    EXPECT_EQ(all.to, 3);
    EXPECT_EQ(backwards.from, 3);
    EXPECT_EQ(backwards.to, 3);
}

TEST(Printing, PrintsTheChosenPagesAndEndsOnTheLastWithNothingSelected)
{
    ThreePages d;
    d.doc.m_nCurPage = 1;
    // Index 0 is a real selection, as -1 stands for none. Together with the one entry in each list
    // below, it lets the test see that the job clears them.
    d.doc.m_nSelRegion = d.doc.m_nSelRegionRect = 0;
    d.doc.m_apSelRect = d.doc.m_apSelFont = d.doc.m_apSelText = d.doc.m_apSelCharExtra = {0};
    d.doc.m_nSelSheet = 1;
    Pdf pdf("range");
    auto printer = pdf.Printer();
    ASSERT_EQ(Print(*printer, d.doc, 2, 3), PrintStatus::printed);
    QStringList pages = pdf.PageTexts();
    // The PDF holds only the chosen range, so its first page is document page 2.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("P2S1") && pages[0].contains("P2S2")) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains("P3S1") && pages[1].contains("P3S2")) << pages[1].toStdString();
    EXPECT_FALSE(pages.join("").contains("P1S"));
    EXPECT_EQ(d.doc.m_nCurPage, 3);
    EXPECT_EQ(d.doc.m_nSelRegion, -1);
    EXPECT_EQ(d.doc.m_nSelRegionRect, -1);
    EXPECT_TRUE(d.doc.m_apSelRect.empty() && d.doc.m_apSelFont.empty() && d.doc.m_apSelText.empty() &&
                d.doc.m_apSelCharExtra.empty());
    EXPECT_EQ(d.doc.m_nSelSheet, 1); // a page change keeps the sheet selection
}

TEST(Printing, TestPrintPutsTheCalibrationPageInPlaceOfTheFirstPage)
{
    // In template mode too; the further pages are data pages.
    ThreePages d;
    d.doc.m_bTemplateMode = TRUE;
    d.doc.m_nPosX = 15;
    d.doc.m_nPosY = -20;
    BOOL testPrint = TRUE;
    Pdf pdf("calibration");
    auto printer = pdf.Printer();
    ASSERT_EQ(Print(*printer, d.doc, 1, 3, &testPrint), PrintStatus::printed);
    // The job resets the caller's flag, so the calibration page is asked for once and does not
    // carry over to the next print.
    EXPECT_FALSE(testPrint);

    QStringList pages = pdf.PageTexts();
    ASSERT_EQ(pages.size(), 3);
    QString calibration = pages[0];
    // Text extraction can put spaces and line breaks inside a label, so both are taken out before
    // the labels are searched.
    calibration.remove(QChar(' ')).remove(QChar('\n'));
    for (const char* label :
         {"X座標=10mm,Y座標=10mm", "X座標=50mm,Y座標=10mm", "X座標=10mm,Y座標=50mm", "X座標=50mm,Y座標=50mm",
          "線が交差している点がそこに書かれている座標と一致するように印刷設定を調節してください。"})
        EXPECT_TRUE(calibration.contains(QString::fromUtf8(label))) << label << " in " << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains("P1S"));
    EXPECT_TRUE(pages[1].contains("P2S1"));
    EXPECT_TRUE(pages[2].contains("P3S1"));

    // Each cross of 20 mm lines at its position from the paper's corner, moved 1.5 mm right and 2 mm up
    // by the offsets: the first at 11.5 mm from the left and 8.0 mm from the top.
    QImage page = pdf.Page(1);
    // The probes below use 0.1 mm as pixel positions, which holds only if the page is 2100 pixels
    // wide.
    ASSERT_EQ(page.width(), 2100);
    for (POINT c : {POINT{100, 100}, POINT{500, 100}, POINT{100, 500}, POINT{500, 500}}) {
        // The arms reach 100 pixels from the centre, so 90 is still on them and 110 is past their
        // ends. The first cross has its centre at (115, 80); its upper arm at y - 90 would be -10,
        // off the page, which is why only the lower arm is probed.
        int x = c.x + 15, y = c.y - 20;
        EXPECT_TRUE(Dark(page, x - 90, y) && Dark(page, x + 90, y)) << c.x << "," << c.y;
        EXPECT_TRUE(Dark(page, x, y + 90)) << c.x << "," << c.y;
        EXPECT_FALSE(Dark(page, x - 110, y - 10, 0) || Dark(page, x + 110, y + 10, 0)) << c.x << "," << c.y;
    }
    // The first label hangs below its cross from (10 mm, 20 mm); the second starts right of its cross.
    QRect below = InkBox(page.copy(100 + 15, 200 - 20, 600, 60), [](const QColor& q) { return q.lightness() < 80; });
    // An empty box would have its left and top at 0 and pass the two limits below, so it is ruled
    // out first.
    EXPECT_FALSE(below.isEmpty());
    EXPECT_LE(below.left(), 10);
    EXPECT_LE(below.top(), 15);
    // 600 is the right end of the cross at 500, and the offsets are added to the cut-out as well.
    // Positions in the box count from the cut-out's corner, so the label starts within 1 mm of the
    // arm's end.
    QRect right = InkBox(page.copy(600 + 15, 100 - 20, 600, 60), [](const QColor& q) { return q.lightness() < 80; });
    EXPECT_LE(right.left(), 10);
}

// Prints the same document twice, each time with one option on and the other off, so each option
// is seen both ways and neither can stand in for the other.
TEST(Printing, PrintOptionsDecideFramesAndRuledLines)
{
    PageDoc d(2100, 2970, false);
    d.TemplateSheet({200, -200, 900, -600});
    d.TemplateLine({300, -1000}, {1500, -1000});
    int s = d.DataSheet({200, -200, 900, -600});
    d.doc.m_aclrSheetBack[s] = RGB(255, 0, 0);
    d.DataLine({300, -1000}, {1500, -1000}, 9, RGB(0, 0, 255));

    struct Case {
        BOOL frames, lines;
    } cases[] = {{TRUE, FALSE}, {FALSE, TRUE}};
    for (const Case& c : cases) {
        d.doc.m_bPrintSheetFrame = c.frames;
        d.doc.m_bPrintLines = c.lines;
        Pdf pdf("options");
        auto printer = pdf.Printer();
        ASSERT_EQ(Print(*printer, d.doc, 1, 1), PrintStatus::printed);
        QImage page = pdf.Page(1);
        SCOPED_TRACE(c.frames ? "frames" : "lines");
        if (c.frames) {
            // A black frame of one unit on the sheet's edge, white just inside it, then the sheet colour.
            EXPECT_TRUE(Dark(page, 200, 400) && Dark(page, 550, 200) && Dark(page, 900, 400) && Dark(page, 550, 600));
            EXPECT_EQ(QColor(page.pixel(202, 400)), kWhiteQ);
            EXPECT_EQ(QColor(page.pixel(550, 202)), kWhiteQ);
            EXPECT_EQ(QColor(page.pixel(205, 400)), kRed);
        } else {
            // Without the frame there is no white gap: the sheet colour runs right up to the edge
            // at 200.
            EXPECT_EQ(QColor(page.pixel(200, 400)), kRed);
            EXPECT_EQ(QColor(page.pixel(202, 400)), kRed);
        }
        // (900, 1000) is the middle of the ruled line from 300 to 1500. With the option off the
        // paper stays white there, although the line is in the document.
        EXPECT_EQ(QColor(page.pixel(900, 1000)), c.lines ? kBlue : kWhiteQ);
    }
}

// With the filter at 2, the text on layer 1 must be missing from the PDF itself, not just hidden
// on the page.
TEST(Printing, LayerFilterLeavesOtherLayersOffThePaper)
{
    PageDoc d(2100, 2970, false);
    d.TemplateSheet({200, -200, 1800, -1200});
    d.TemplateRegion({250, -250, 1750, -400});
    d.TemplateRegion({250, -600, 1750, -750});
    d.DataSheet({200, -200, 1800, -1200});
    int low = d.DataRegion({250, -250, 1750, -400}, "LOWERLAYER");
    int high = d.DataRegion({250, -600, 1750, -750}, "UPPERLAYER");
    d.doc.m_anRegionLayer[low] = 1;
    d.doc.m_anRegionLayer[high] = 2;
    d.doc.m_nLayerFilter = 2;
    Pdf pdf("layers");
    auto printer = pdf.Printer();
    ASSERT_EQ(Print(*printer, d.doc, 1, 1), PrintStatus::printed);
    QString text = pdf.PageTexts().join("");
    EXPECT_TRUE(text.contains("UPPERLAYER"));
    EXPECT_FALSE(text.contains("LOWERLAYER"));
}

TEST(Printing, TextFarLongerThanThePaperPutsOnlyWhatThePaperShowsIntoThePdf)
{
    // 100,008 characters 100 units wide at the top of A4: the paper shows about twenty of them, from the
    // start or from the end by the alignment, and only those and one or two beyond its edge are written.
    const std::string text = "BEGIN" + std::string(100000, 'x') + "END";
    for (int align : {0, 2}) {
        PageDoc d(2100, 2970, false);
        d.TemplateSheet({0, 0, 2100, -2970});
        d.TemplateRegion({200, -200, 1800, -400});
        d.DataSheet({0, 0, 2100, -2970});
        int r = d.DataRegion({200, -200, 1800, -400}, text);
        d.doc.m_anRegionAlign[r] = align;
        Pdf pdf("long");
        auto printer = pdf.Printer();
        ASSERT_EQ(Print(*printer, d.doc, 1, 1), PrintStatus::printed);
        // Reads far beyond the page's edges, because characters written off the paper would
        // otherwise escape the count.
        QString printed = pdf.TextOnAndOffPage(1).remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(align == 0 ? printed.startsWith("BEGINxxx") : printed.endsWith("xxxEND")) << printed.toStdString();
        // Left aligned text runs from 200 to the paper's edge at 2100, which is 19 characters;
        // right aligned text runs back from 1800 to 0, which is 18. The lower limit is the smaller
        // of the two.
        EXPECT_GE(printed.size(), 18) << align;
        EXPECT_LT(printed.size(), 30) << align;
    }
}

TEST(Printing, OffsetsMoveTheWholePrint)
{
    // Builds a new document for each run, so the two prints differ in nothing but the offsets.
    auto inkOf = [](int posX, int posY) {
        ThreePages d;
        d.doc.m_bPrintSheetFrame = TRUE;
        d.DataLine({300, -1000}, {1500, -1000});
        d.doc.m_nPosX = posX;
        d.doc.m_nPosY = posY;
        Pdf pdf("offsets");
        auto printer = pdf.Printer();
        EXPECT_EQ(Print(*printer, d.doc, 1, 1), PrintStatus::printed);
        return DarkBox(pdf.Page(1));
    };
    QRect plain = inkOf(0, 0), moved = inkOf(15, -20);
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_NEAR(plain.left(), 200, 1);
    EXPECT_NEAR(plain.top(), 200, 1);
    // Offsets are in 0.1 mm, one pixel each: positive x moves right, negative y moves up. All four
    // edges must move by the same amounts, which rules out a print that is scaled or cut off.
    EXPECT_NEAR(moved.left() - plain.left(), 15, 1);
    EXPECT_NEAR(moved.top() - plain.top(), -20, 1);
    EXPECT_NEAR(moved.right() - plain.right(), 15, 1);
    EXPECT_NEAR(moved.bottom() - plain.bottom(), -20, 1);
}

// A printed job ends on its last page with the selection cleared; one that cannot start must leave
// both as they were. The test print flag is cleared all the same.
TEST(Printing, JobThatDoesNotStartDropsTheTestPrintAndKeepsThePage)
{
    ThreePages d;
    d.doc.m_nCurPage = 2;
    d.doc.m_nSelRegion = 3;
    BOOL testPrint = TRUE;
    // The folder does not exist, so the printer cannot open its output file and the job fails at
    // the start.
    auto printer = Pdf::PdfPrinter(QStringLiteral("/nonexistent-penwick-folder/out.pdf"));
    EXPECT_EQ(Print(*printer, d.doc, 1, 3, &testPrint), PrintStatus::notStarted);
    EXPECT_FALSE(testPrint);
    EXPECT_EQ(d.doc.m_nCurPage, 2);
    EXPECT_EQ(d.doc.m_nSelRegion, 3);
}

TEST(Printing, ProgressCanStopTheJobAndCopiesRepeatTheRange)
{
    ThreePages d;
    {
        Pdf pdf("stopped");
        auto printer = pdf.Printer();
        PrintJob job;
        job.range = {1, 3};
        // Answers true while fewer than 2 pages are done and false from 2 on, which stops the
        // three-page job with page 2 as the current page.
        job.progress = [](int done, int total) {
            EXPECT_EQ(total, 3);
            return done < 2;
        };
        EXPECT_EQ(PrintPages(*printer, d.doc, job), PrintStatus::cancelled);
        EXPECT_EQ(d.doc.m_nCurPage, 2);
    }
    Pdf pdf("copies");
    auto printer = pdf.Printer();
    PrintJob job;
    job.range = {2, 3};
    job.copies = 2;
    ASSERT_EQ(PrintPages(*printer, d.doc, job), PrintStatus::printed);
    QStringList pages = pdf.PageTexts();
    ASSERT_EQ(pages.size(), 4);
    // Copies repeat the whole range in order, 2, 3, 2, 3, and not each page twice in a row.
    EXPECT_TRUE(pages[0].contains("P2S1") && pages[1].contains("P3S1") && pages[2].contains("P2S1") &&
                pages[3].contains("P3S1"));
}
