/*
 * Draws a range of document pages onto a paged device and supplies the paper size and the
 * calibration page that go with it. PrintPages opens the painter, clamps the range against the
 * page count, builds one page-to-device transform and hands each page to RenderPage under it. The
 * calibration drawing travels the same route, as a callback in the render request, so it shows the
 * offsets an ordinary page would get. The document is changed on the way: its current page follows
 * the loop.
 */
#include "canvas/printing.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "canvas/imageCache.h"
#include "canvas/pageRenderer.h"
#include "canvas/textEngine.h"
#include "platform/cp932.h"

int PrintPageCount(const CPENWICKDoc& doc)
{
    // A zero or negative sheet count becomes 0 here, which keeps it out of the division below.
    size_t s = static_cast<size_t>(std::max(0, doc.GetSheetsPerPage()));
    if (s == 0)
        return 1;
    // Whole division leaves out a partly filled last page: 10 data sheets at 4 per page count as 2
    // pages.
    size_t pages = doc.m_arcSheet.size() / s;
    return static_cast<int>(std::clamp<size_t>(pages, 1, INT32_MAX));
}

PrintRange ClampPrintRange(const CPENWICKDoc& doc, int from, int to)
{
    int last = PrintPageCount(doc);
    PrintRange r;
    r.from = std::clamp(from, 1, last);
    // The lower bound is the start already clamped, so a reversed range shrinks to one page: with
    // 5 pages, 7 to 3 becomes 5 to 5.
    r.to = std::clamp(to, r.from, last);
    return r;
}

QTransform PrinterTransform(double dpiX, double dpiY, int posX, int posY)
{
    // One page unit is 0.1 mm: dpi / 254 device pixels.
    double sx = dpiX / 254.0, sy = dpiY / 254.0;
    // The minus sign turns the page's upward y into the device's downward y. At 254 dpi a unit is
    // one pixel, so with offsets 10 and 20 the page point (100, -50) lands on pixel (110, 70).
    return QTransform(sx, 0, 0, -sy, posX * sx, posY * sy);
}

QPointF PrintableCornerOffset(const QPagedPaintDevice& device)
{
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QPointF painted = layout.paintRect().topLeft(); // full-page mode paints from the paper's corner
    const QMarginsF least = layout.minimumMargins();
    const double pxX = device.logicalDpiX() / 25.4, pxY = device.logicalDpiY() / 25.4;
    // At 254 dpi with 5 mm minimum margins, a painter starting at the paper's corner gives +50
    // pixels, and one starting 10 mm in gives -50.
    return {(least.left() - painted.x()) * pxX, (least.top() - painted.y()) * pxY};
}

std::optional<PrintPaper> PaperForDocument(const RECT& rcPaper)
{
    // Widened before subtracting so that extreme coordinates cannot overflow. Height is top minus
    // bottom because page y grows upward.
    const long long w = static_cast<long long>(rcPaper.right) - rcPaper.left;
    const long long h = static_cast<long long>(rcPaper.top) - rcPaper.bottom;
    if (w <= 0 || h <= 0)
        return std::nullopt;
    const double wMm = w / 10.0, hMm = h / 10.0;
    // clang-format off
    static const QPageSize::PageSizeId kStandard[] = {
        QPageSize::A3,           QPageSize::A4,          QPageSize::A5,          QPageSize::A6,
        QPageSize::JisB4,        QPageSize::JisB5,       QPageSize::B5,          QPageSize::Postcard,
        QPageSize::DoublePostcard, QPageSize::Letter,    QPageSize::Legal,       QPageSize::EnvelopeChou3,
        QPageSize::EnvelopeChou4, QPageSize::EnvelopeKaku2, QPageSize::EnvelopeKaku3, QPageSize::EnvelopeYou4,
        QPageSize::EnvelopeDL,   QPageSize::EnvelopeC4,  QPageSize::EnvelopeC5,  QPageSize::EnvelopeC6,
        QPageSize::Envelope10,
    };
    // clang-format on
    auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
    for (QPageSize::PageSizeId id : kStandard) {
        const QSizeF s = QPageSize::size(id, QPageSize::Millimeter);
        if (near(s.width(), wMm) && near(s.height(), hMm))
            return PrintPaper{QPageSize(id), QPageLayout::Portrait};
        if (near(s.width(), hMm) && near(s.height(), wMm))
            return PrintPaper{QPageSize(id), QPageLayout::Landscape};
    }
    // A custom size is held upright and turned, as a standard one would be.
    const QSizeF upright(std::min(wMm, hMm), std::max(wMm, hMm));
    // ExactMatch stops Qt from replacing the custom size with a standard one that is merely close.
    return PrintPaper{QPageSize(upright, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                      w > h ? QPageLayout::Landscape : QPageLayout::Portrait};
}

namespace {

std::string Cp932(const char* utf8) { return cp932::FromUtf8(utf8).value_or(std::string()); }

LOGFONTA CalibrationFont()
{
    LOGFONTA lf;
    lf.lfHeight = -40;
    lf.lfWeight = 400;
    lf.lfCharSet = 128;
    lf.lfPitchAndFamily = 0x20;
    lf.SetFaceName(Cp932("ＭＳ Ｐゴシック"));
    return lf;
}

} // namespace

void DrawCalibrationPage(QPainter& painter, CTextEngine& text)
{
    struct Cross {
        POINT at;
        POINT label;
    };
    const Cross crosses[] = {
        {{100, -100}, {100, -200}},
        {{500, -100}, {600, -100}},
        {{100, -500}, {100, -600}},
        {{500, -500}, {600, -500}},
    };
    const LOGFONTA font = CalibrationFont();
    const std::string xLabel = Cp932("X座標 = "), yLabel = Cp932("mm, Y座標 = ");
    QPen pen(Qt::black, 0);
    // A cosmetic pen keeps its width under the world transform, so the crosses stay thin at any
    // printer resolution.
    pen.setCosmetic(true);
    painter.setPen(pen);
    for (const Cross& c : crosses) {
        painter.drawLine(QPointF(c.at.x - 100, c.at.y), QPointF(c.at.x + 100, c.at.y));
        painter.drawLine(QPointF(c.at.x, c.at.y + 100), QPointF(c.at.x, c.at.y - 100));
        // Positions are in tenths of a millimetre with y pointing up, so the label divides by 10
        // and negates y: the cross at (500, -500) reads 50 mm and 50 mm.
        std::string label = xLabel + std::to_string(c.at.x / 10) + yLabel + std::to_string(-c.at.y / 10) + "mm";
        text.DrawLine(painter, font, 0, label, c.label, Qt::black);
    }
    text.DrawLine(painter, font, 0,
                  Cp932("線が交差している点がそこに書かれている座標と一致するように印刷設定を調節してください。"),
                  POINT{100, -800}, Qt::black);
}

PrintStatus PrintPages(QPagedPaintDevice& device, CPENWICKDoc& doc, const PrintJob& job)
{
    return PrintPages(device, doc, job, CTextEngine::Shared(), CImageCache::Shared());
}

PrintStatus PrintPages(QPagedPaintDevice& device, CPENWICKDoc& doc, const PrintJob& job, CTextEngine& text,
                       CImageCache& images)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        // The request belongs to this job: a later job must start with an ordinary page.
        if (job.testPrint)
            *job.testPrint = 0;
        return PrintStatus::notStarted;
    }
    const PrintRange range = ClampPrintRange(doc, job.range.from, job.range.to);
    const int copies = std::max(1, job.copies);
    // Copies repeat the whole range in turn: pages 2 to 4 with 2 copies run 2, 3, 4, 2, 3, 4 and
    // make a total of 6.
    const int total = (range.to - range.from + 1) * copies;
    const QPointF corner = PrintableCornerOffset(device);
    // The page transform applies first and the corner shift second, so the shift is in device
    // pixels and is not scaled.
    const QTransform mapping = PrinterTransform(device.logicalDpiX(), device.logicalDpiY(), doc.m_nPosX, doc.m_nPosY) *
                               QTransform::fromTranslate(corner.x(), corner.y());
    auto calibration = [&text](QPainter& p) { DrawCalibrationPage(p, text); };

    PrintStatus status = PrintStatus::printed;
    int done = 0;
    for (int copy = 0; copy < copies && status == PrintStatus::printed; ++copy) {
        for (int page = range.from; page <= range.to; ++page) {
            // begin() has already opened the first page, so a new one is requested only before the
            // second and later pages.
            if (done > 0 && !device.newPage()) {
                status = PrintStatus::failed;
                break;
            }
            // The page being printed is the current page; nothing stays selected on a page not shown.
            doc.m_nCurPage = page;
            doc.ResetRegionSelection();

            RenderRequest request;
            request.look = RenderLook::printer;
            request.page = page;
            if (job.testPrint && *job.testPrint)
                request.calibrationPage = calibration;
            // Set again for each page, so no page depends on the transform left behind by the one
            // before.
            painter.setWorldTransform(mapping);
            RenderPage(painter, doc, request, text, images);
            if (job.testPrint)
                *job.testPrint = 0;
            ++done;
            if (job.progress && !job.progress(done, total)) {
                // A refusal after the last page has nothing left to stop, so that job still counts
                // as printed.
                status = done < total ? PrintStatus::cancelled : PrintStatus::printed;
                break;
            }
        }
    }
    // The abort comes before end(), while the print job is still open. Other devices have no abort
    // here and simply end.
    if (status == PrintStatus::cancelled)
        if (auto* printer = dynamic_cast<QPrinter*>(&device))
            printer->abort();
    // end() runs whatever the status, but its failure replaces only a success: a cancelled job
    // stays cancelled.
    if (!painter.end() && status == PrintStatus::printed)
        status = PrintStatus::failed;
    return status;
}
