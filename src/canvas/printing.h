#pragma once
// Printing the data pages onto a paged device: a QPrinter (any CUPS printer or a PDF file), the print
// preview's printer or a QPdfWriter. Each page is drawn from the document when its turn comes and
// nothing of it is kept, so memory does not grow with the number of pages.
#include <QPageLayout>
#include <QPageSize>
#include <QTransform>
#include <functional>
#include <optional>

#include "document/penwickDoc.h"

class CImageCache;
class CTextEngine;
class QPagedPaintDevice;
class QPainter;

// The pages the print dialog offers: data sheets / sheets per page, whatever the mode. Never fewer
// than 1, also without template sheets or with fewer data sheets than one page holds.
int PrintPageCount(const CPENWICKDoc& doc);

struct PrintRange {
    int from = 1;
    int to = 1;
};
// The range brought inside 1 .. PrintPageCount, never empty.
PrintRange ClampPrintRange(const CPENWICKDoc& doc, int from, int to);

// Page units (0.1 mm, y up) onto a device of the given resolution whose origin is the top-left corner of
// its printable area: page (x, y) lands x + posX tenths of a millimetre right of that corner and
// -y + posY below it.
QTransform PrinterTransform(double dpiX, double dpiY, int posX, int posY);

// Device pixels from where the painter's origin lies on the paper to the corner of the device's own
// printable area: the paper's corner on a PDF, the imageable area a printer's driver reports. The margins
// a device happens to carry (Qt gives every printer some) do not move the print.
QPointF PrintableCornerOffset(const QPagedPaintDevice& device);

// The paper a job on the document's paper (rcPaper, page units) starts with: the standard size within
// 1 mm of its width and height, either way round, else a custom size of those dimensions; turned to
// landscape when the paper is wider than high. None for a paper without area.
struct PrintPaper {
    QPageSize size;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};
std::optional<PrintPaper> PaperForDocument(const RECT& rcPaper);

// The calibration page of the test print, in page units (under PrinterTransform): four crosses with
// their positions and the instruction.
void DrawCalibrationPage(QPainter& painter, CTextEngine& text);

struct PrintJob {
    PrintRange range;
    // Rounds of the whole range, for devices that do not make copies themselves.
    int copies = 1;
    // The view's test-print request: while set, the next page drawn is the calibration page. It is
    // cleared after every page, and also when the job does not start.
    BOOL* testPrint = nullptr;
    // Called after each page with the pages done and the pages of the job; false stops the job.
    std::function<bool(int done, int total)> progress;
};

enum class PrintStatus {
    printed,
    notStarted, // the device refused the job: nothing printed, the document untouched
    cancelled,  // stopped by the progress callback
    failed,     // the device failed after the job had started
};

// Prints the job. Every page becomes the document's current page as it is drawn (the region selection
// and the multi-selection are reset as for any page change), so the document ends on the last page
// printed. Printer look of the renderer, page (0, 0) at the device's printable-area corner moved by the
// offsets m_nPosX / m_nPosY.
PrintStatus PrintPages(QPagedPaintDevice& device, CPENWICKDoc& doc, const PrintJob& job);
PrintStatus PrintPages(QPagedPaintDevice& device, CPENWICKDoc& doc, const PrintJob& job, CTextEngine& text,
                       CImageCache& images);
