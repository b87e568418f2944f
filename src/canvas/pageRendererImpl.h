/*
 * Declares the painter that draws a single page and the table of array pointers it reads, so that
 * page passes and editing overlays can be written in separate sources as methods of one class.
 * BindLook fills the table for a look and page, and CPagePainter holds it while its passes run.
 * Nothing here owns document data: the pointers and references must stay valid as long as the
 * painter object.
 */
#pragma once
// Shared between the page passes and the editing overlays; not for outside use.
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <optional>

#include "canvas/pageRenderer.h"

class CTextEngine;
class CImageCache;

namespace render_detail {

// A COLORREF keeps red in its lowest byte, so the channels are taken out one by one; the result is
// opaque.
inline QColor Colour(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
// Page rectangles have top above bottom, while Qt wants the smaller y first: top -100 and bottom
// -400 become y -400 with height 300. Normalizing also covers rectangles stored the other way
// round.
inline QRectF RectF(const RECT& r) { return QRectF(QPointF(r.left, r.bottom), QPointF(r.right, r.top)).normalized(); }

// The arrays one look reads: the document's data arrays or the template's, with the item ranges drawn.
struct LookArrays {
    const RECT* paper = nullptr;
    // Copies of the document's flags, unlike the pointers around them.
    BOOL roundSheets = 0, printFrames = 0, printLines = 0;

    const std::vector<RECT>* sheet = nullptr;
    const std::vector<int32_t>*bleedX = nullptr, *bleedY = nullptr, *sheetAngle = nullptr, *sheetTransparency = nullptr;
    const std::vector<BOOL>*sheetEllipse = nullptr, *sheetAspect = nullptr;
    const std::vector<COLORREF>* sheetBack = nullptr;
    const std::vector<std::string>* sheetImage = nullptr;

    const std::vector<RECT>* region = nullptr;
    const std::vector<int32_t>*layer = nullptr, *regionAngle = nullptr, *regionTransparency = nullptr,
          *borderWidth = nullptr, *charExtra = nullptr, *align = nullptr, *outlineWidth = nullptr;
    const std::vector<BOOL>*regionEllipse = nullptr, *noBack = nullptr, *keyOn = nullptr;
    const std::vector<COLORREF>*regionBack = nullptr, *keyColour = nullptr, *borderColour = nullptr,
          *textColour = nullptr, *outlineColour = nullptr;
    // The text is the data text or the template's m_astrRegionAttr, depending on the look.
    const std::vector<std::string>*regionImage = nullptr, *text = nullptr;
    const std::vector<BORDERSIDES>* sides = nullptr;
    std::vector<LOGFONTA>* font = nullptr; // the drawing writes the font height

    const std::vector<POINT>*lineStart = nullptr, *lineEnd = nullptr;
    const std::vector<int32_t>* lineWidth = nullptr;
    const std::vector<COLORREF>* lineColour = nullptr;

    // Its ends do not exceed the valid counts below, so the passes need no further checks inside
    // it. Indexes from a selection or the current sheet do need them.
    PageRanges range;
    int validSheets = 0, validRegions = 0, validLines = 0;
};

LookArrays BindLook(CPENWICKDoc& doc, RenderLook look, int page);

class CPagePainter {
public:
    CPagePainter(QPainter& painter, CPENWICKDoc& doc, const RenderRequest& request, CTextEngine& text,
                 CImageCache& images);
    void Run();

private:
    // Page passes.
    void Paper();
    void PaperImage();
    void Sheets();
    void Lines();
    void Regions();
    void DrawRegion(int k);
    void SheetFrames();

    // Editing aids and marks.
    void Grid();
    void RegionFrames();
    void Marks();
    void CurrentSheetMark();
    void SelectedRectangles();
    void Numbers();
    void TrackerAndLines();
    void SelectedLines();

    // Helpers.
    void ClipToPaper();
    void ClipToEllipse(const QRectF& r);
    void Shape(const RECT& r, bool ellipse, bool round);
    void Label(POINT at, const QString& text, const QColor& fg, std::optional<QColor> bg);
    bool InCurrentSheetRange(int index) const;
    int CurrentSheetIndex() const;

    QPainter& p;
    CPENWICKDoc& doc;
    // Kept by reference, so the request must outlive the painter object.
    const RenderRequest& req;
    CTextEngine& text;
    CImageCache& images;
    LookArrays a;
    bool templ, edit, printer;
    QRectF paper;
    // True only as long as clip changes go through ClipToPaper and ClipToEllipse; a clip set
    // directly on the painter would leave it stale.
    bool paperClip = false; // the painter's clip is the paper now
};

QPen LinePen(int width, COLORREF colour);
QPen ThinPen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine);

} // namespace render_detail
