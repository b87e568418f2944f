#pragma once
// Draws one page of the document from scratch onto any QPainter (widget, QImage, QPrinter) in one of five
// looks. The painter's world transform must map page units (0.1 mm, y up) onto the device: the canvas
// gives CViewMapping::PageToDevice(), a printer its own 0.1 mm mapping shifted by the print offsets.
#include <QRect>
#include <functional>

#include "document/penwickDoc.h"

class CImageCache;
class CTextEngine;
class QPainter;

enum class RenderLook {
    editData,        // data pages, with editing aids, image placeholders
    previewData,     // data pages as they print, with the selection marks
    editTemplate,    // the template, with editing aids
    previewTemplate, // the template as it would print, with the selection marks
    printer,         // data pages for paper: no paper fill, no marks, every outline offset
};

// The screen look for the document's mode and the view's edit/preview choice.
RenderLook ScreenLook(const CPENWICKDoc& doc, bool preview);
bool IsTemplateLook(RenderLook look);
bool IsEditLook(RenderLook look);

// The view's display toggles that the drawing reads.
struct CanvasDisplay {
    bool showGrid = false;
    bool showSheetNumbers = false;
    bool showRegionNumbers = false;
    bool showLineNumbers = false;
    bool showPaperImage = false;
};

struct RenderRequest {
    RenderLook look = RenderLook::editData;
    int page = 1; // data page from 1; the template looks draw the whole template
    CanvasDisplay display;
    // Printer only: when set, the page is replaced by what it draws (the calibration page), inside the
    // paper clip. The caller clears its own request after the page.
    std::function<void(QPainter&)> calibrationPage;
};

// Sheets, regions and ruled lines of a data page, as index ranges [begin, end) into the document's
// arrays; each end is cut to the shortest array of its family, so nothing outside the arrays is read.
struct PageRanges {
    int sheetBegin = 0, sheetEnd = 0;
    int regionBegin = 0, regionEnd = 0;
    int lineBegin = 0, lineEnd = 0;
};
PageRanges DataPageRanges(const CPENWICKDoc& doc, int page);

// Draws the page. Every drawn region's font height is written back into its stored font (its cross
// size, half of it when folded), as the fitting relies on.
void RenderPage(QPainter& painter, CPENWICKDoc& doc, const RenderRequest& request);
void RenderPage(QPainter& painter, CPENWICKDoc& doc, const RenderRequest& request, CTextEngine& text,
                CImageCache& images);

// The multi-selection list m_apSelRect holds region indexes when the font list runs alongside it (a
// region click fills all four lists), sheet indexes otherwise (a sheet click fills only m_apSelRect).
bool SelectionListHoldsRegions(const CPENWICKDoc& doc);

// Draws a rectangle tracker on device pixels: a dotted frame with resize handles inside.
void DrawTrackerFrame(QPainter& painter, const QRect& deviceRect);
constexpr int kTrackerHandleSize = 6;
