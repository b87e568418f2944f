#pragma once
// Printing the data pages onto a paged device: a QPrinter (any CUPS printer or a PDF file), the print
// preview's printer or a QPdfWriter. Each page is drawn from the document when its turn comes and
// nothing of it is kept, so memory does not grow with the number of pages.
#include <QTransform>
#include <functional>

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
// printed. Printer look of the renderer at the offsets m_nPosX / m_nPosY.
PrintStatus PrintPages(QPagedPaintDevice& device, CPENWICKDoc& doc, const PrintJob& job);
PrintStatus PrintPages(QPagedPaintDevice& device, CPENWICKDoc& doc, const PrintJob& job, CTextEngine& text,
                       CImageCache& images);
