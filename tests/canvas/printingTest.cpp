// Printing to a PDF file with zero margins, read back at 254 dpi (one pixel per 0.1 mm, page (x, y) at
// pixel (x, -y)) and as text.
#include <gtest/gtest.h>

#include "canvas/printing.h"
#include "pageFixture.h"
#include "pdfFixture.h"

using namespace fixture;

namespace {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kWhiteQ(255, 255, 255);

PrintStatus Print(QPagedPaintDevice& device, CPENWICKDoc& doc, int from, int to, BOOL* testPrint = nullptr)
{
    PrintJob job;
    job.range = {from, to};
    job.testPrint = testPrint;
    return PrintPages(device, doc, job);
}

bool Dark(const QImage& image, int px, int py, int slack = 1)
{
    for (int dy = -slack; dy <= slack; ++dy)
        for (int dx = -slack; dx <= slack; ++dx)
            if (QColor(image.pixel(px + dx, py + dy)).lightness() < 80)
                return true;
    return false;
}

} // namespace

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
    d.doc.m_nSelRegion = d.doc.m_nSelRegionRect = 0;
    d.doc.m_apSelRect = d.doc.m_apSelFont = d.doc.m_apSelText = d.doc.m_apSelCharExtra = {0};
    d.doc.m_nSelSheet = 1;
    Pdf pdf("range");
    auto printer = pdf.Printer();
    ASSERT_EQ(Print(*printer, d.doc, 2, 3), PrintStatus::printed);
    QStringList pages = pdf.PageTexts();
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
    EXPECT_FALSE(testPrint);

    QStringList pages = pdf.PageTexts();
    ASSERT_EQ(pages.size(), 3);
    QString calibration = pages[0];
    calibration.remove(QChar(' ')).remove(QChar('\n'));
    for (const char* label : {"X座標=10mm,Y座標=10mm", "X座標=50mm,Y座標=10mm", "X座標=10mm,Y座標=50mm",
                              "X座標=50mm,Y座標=50mm",
                              "線が交差している点がそこに書かれている座標と一致するように印刷設定を調節してください。"})
        EXPECT_TRUE(calibration.contains(QString::fromUtf8(label))) << label << " in " << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains("P1S"));
    EXPECT_TRUE(pages[1].contains("P2S1"));
    EXPECT_TRUE(pages[2].contains("P3S1"));

    // Each cross of 20 mm lines at its position, moved 1.5 mm right and 2 mm up by the offsets.
    QImage page = pdf.Page(1);
    ASSERT_EQ(page.width(), 2100);
    for (POINT c : {POINT{100, 100}, POINT{500, 100}, POINT{100, 500}, POINT{500, 500}}) {
        int x = c.x + 15, y = c.y - 20;
        EXPECT_TRUE(Dark(page, x - 90, y) && Dark(page, x + 90, y)) << c.x << "," << c.y;
        EXPECT_TRUE(Dark(page, x, y + 90)) << c.x << "," << c.y;
        EXPECT_FALSE(Dark(page, x - 110, y - 10, 0) || Dark(page, x + 110, y + 10, 0)) << c.x << "," << c.y;
    }
    // The first label hangs below its cross from (10 mm, 20 mm); the second starts right of its cross.
    QRect below = InkBox(page.copy(100 + 15, 200 - 20, 600, 60), [](const QColor& q) { return q.lightness() < 80; });
    EXPECT_FALSE(below.isEmpty());
    EXPECT_LE(below.left(), 10);
    EXPECT_LE(below.top(), 15);
    QRect right = InkBox(page.copy(600 + 15, 100 - 20, 600, 60), [](const QColor& q) { return q.lightness() < 80; });
    EXPECT_LE(right.left(), 10);
}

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
            EXPECT_EQ(QColor(page.pixel(200, 400)), kRed);
            EXPECT_EQ(QColor(page.pixel(202, 400)), kRed);
        }
        EXPECT_EQ(QColor(page.pixel(900, 1000)), c.lines ? kBlue : kWhiteQ);
    }
}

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

TEST(Printing, OffsetsMoveTheWholePrint)
{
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
    EXPECT_NEAR(moved.left() - plain.left(), 15, 1);
    EXPECT_NEAR(moved.top() - plain.top(), -20, 1);
    EXPECT_NEAR(moved.right() - plain.right(), 15, 1);
    EXPECT_NEAR(moved.bottom() - plain.bottom(), -20, 1);
}

TEST(Printing, JobThatDoesNotStartDropsTheTestPrintAndKeepsThePage)
{
    ThreePages d;
    d.doc.m_nCurPage = 2;
    d.doc.m_nSelRegion = 3;
    BOOL testPrint = TRUE;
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
    EXPECT_TRUE(pages[0].contains("P2S1") && pages[1].contains("P3S1") && pages[2].contains("P2S1") &&
                pages[3].contains("P3S1"));
}
