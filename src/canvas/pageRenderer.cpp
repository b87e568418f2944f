/*
 * Paints one page as a stack of passes, later ones covering earlier ones. RenderPage makes a
 * CPagePainter for a single run; its constructor binds either the template's arrays or the
 * document's into one LookArrays, so the passes read the same names whatever the look. Run then
 * goes from the paper through sheets, lines, regions and frames to the selection marks, leaving
 * out what the look does not show. Item ranges are cut to the shortest array of each family, which
 * lets a pass use one index for all of them. The passes share the painter's clip and rely on
 * ClipToPaper and ClipToEllipse to keep track of it.
 */
#include "canvas/pageRenderer.h"

#include <QPainterPath>
#include <algorithm>

#include "canvas/imageCache.h"
#include "canvas/pageRendererImpl.h"
#include "canvas/regionText.h"
#include "canvas/textEngine.h"

using namespace render_detail;

// Gives only the four screen looks; a request for paper has to name the printer look itself.
RenderLook ScreenLook(const CPENWICKDoc& doc, bool preview)
{
    if (doc.m_bTemplateMode)
        return preview ? RenderLook::previewTemplate : RenderLook::editTemplate;
    return preview ? RenderLook::previewData : RenderLook::editData;
}

bool IsTemplateLook(RenderLook look) { return look == RenderLook::editTemplate || look == RenderLook::previewTemplate; }
bool IsEditLook(RenderLook look) { return look == RenderLook::editData || look == RenderLook::editTemplate; }

namespace {

// Takes vectors of different element types and needs at least one. The size is capped before the
// cast, so a huge array cannot turn into a negative count.
template <class... V> int Shortest(const V&... arrays)
{
    size_t n = std::min({arrays.size()...});
    return static_cast<int>(std::min<size_t>(n, INT32_MAX));
}

// Works for both the document and the template because their members share names. Twenty
// rectangles with eighteen background colours give 18 valid sheets. An attribute that the passes
// start to read must be added here as well as in Bind, or the ranges no longer protect its array.
template <class Src> int ValidSheets(const Src& s)
{
    return Shortest(s.m_arcSheet, s.m_anSheetBleedX, s.m_anSheetBleedY, s.m_abSheetEllipse, s.m_aclrSheetBack,
                    s.m_astrSheetImage, s.m_anSheetImageAngle, s.m_abSheetImageAspect, s.m_anSheetImageTransparency);
}

// The text comes separately because its member differs: m_astrRegionText for data,
// m_astrRegionAttr for the template.
template <class Src> int ValidRegions(const Src& s, const std::vector<std::string>& text)
{
    return std::min(Shortest(s.m_arcRegion, s.m_anRegionLayer, s.m_abRegionEllipse, s.m_abRegionNoBack,
                             s.m_aclrRegionBack, s.m_astrRegionImage, s.m_anRegionImageAngle,
                             s.m_anRegionImageTransparency, s.m_abRegionImageKey, s.m_aclrRegionImageKey,
                             s.m_aRegionBorderSides, s.m_anRegionBorderWidth, s.m_aclrRegionBorder),
                    Shortest(s.m_anRegionCharExtra, text, s.m_alfRegionFont, s.m_aclrRegionText, s.m_anRegionAlign,
                             s.m_anRegionOutlineWidth, s.m_aclrRegionOutline));
}

template <class Src> int ValidLines(const Src& s)
{
    return Shortest(s.m_aptLineStart, s.m_aptLineEnd, s.m_anLineWidth, s.m_aclrLine);
}

// Stores pointers into s and text, not copies, so both must outlive a. The flags and valid counts
// are taken at this moment; the arrays must not shrink while they are in use.
template <class Src> void Bind(LookArrays& a, Src& s, std::vector<std::string>& text)
{
    a.sheet = &s.m_arcSheet;
    a.bleedX = &s.m_anSheetBleedX;
    a.bleedY = &s.m_anSheetBleedY;
    a.sheetAngle = &s.m_anSheetImageAngle;
    a.sheetTransparency = &s.m_anSheetImageTransparency;
    a.sheetEllipse = &s.m_abSheetEllipse;
    a.sheetAspect = &s.m_abSheetImageAspect;
    a.sheetBack = &s.m_aclrSheetBack;
    a.sheetImage = &s.m_astrSheetImage;
    a.region = &s.m_arcRegion;
    a.layer = &s.m_anRegionLayer;
    a.regionAngle = &s.m_anRegionImageAngle;
    a.regionTransparency = &s.m_anRegionImageTransparency;
    a.borderWidth = &s.m_anRegionBorderWidth;
    a.charExtra = &s.m_anRegionCharExtra;
    a.align = &s.m_anRegionAlign;
    a.outlineWidth = &s.m_anRegionOutlineWidth;
    a.regionEllipse = &s.m_abRegionEllipse;
    a.noBack = &s.m_abRegionNoBack;
    a.keyOn = &s.m_abRegionImageKey;
    a.regionBack = &s.m_aclrRegionBack;
    a.keyColour = &s.m_aclrRegionImageKey;
    a.borderColour = &s.m_aclrRegionBorder;
    a.textColour = &s.m_aclrRegionText;
    a.outlineColour = &s.m_aclrRegionOutline;
    a.regionImage = &s.m_astrRegionImage;
    a.text = &text;
    a.sides = &s.m_aRegionBorderSides;
    a.font = &s.m_alfRegionFont;
    a.lineStart = &s.m_aptLineStart;
    a.lineEnd = &s.m_aptLineEnd;
    a.lineWidth = &s.m_anLineWidth;
    a.lineColour = &s.m_aclrLine;
    a.paper = &s.m_rcPaper;
    a.roundSheets = s.m_bRoundSheets;
    a.printFrames = s.m_bPrintSheetFrame;
    a.printLines = s.m_bPrintLines;
    a.validSheets = ValidSheets(s);
    a.validRegions = ValidRegions(s, text);
    a.validLines = ValidLines(s);
}

// [index · per, (index + 1) · per) cut to [0, valid).
std::pair<int, int> Block(long long index, long long per, int valid)
{
    // With 10 per page and 24 valid items, index 2 gives [20, 24) and index 3 gives the empty [24,
    // 24).
    long long begin = std::clamp<long long>(index * per, 0, valid);
    // The lower bound is begin, so the range cannot run backwards.
    long long end = std::clamp<long long>((index + 1) * per, begin, valid);
    return {static_cast<int>(begin), static_cast<int>(end)};
}

} // namespace

// The document's arrays hold the pages one after another, each page taking as many items as the
// template defines. With 10 sheets and 3 template regions a page has 30 regions, so page 2 covers
// [30, 60).
PageRanges DataPageRanges(const CPENWICKDoc& doc, int page)
{
    const CLabelSheetTemplate& t = doc.m_template;
    long long s = t.GetSheetCount();
    long long regionsPerPage = s * static_cast<long long>(t.m_astrRegionAttr.size());
    long long l = t.GetLineCount();
    // Widened before the subtraction so the smallest int cannot overflow. Page 0 or below leaves
    // all the ranges empty.
    long long index = static_cast<long long>(page) - 1;
    PageRanges r;
    if (index < 0)
        return r;
    std::tie(r.sheetBegin, r.sheetEnd) = Block(index, s, ValidSheets(doc));
    std::tie(r.regionBegin, r.regionEnd) = Block(index, regionsPerPage, ValidRegions(doc, doc.m_astrRegionText));
    std::tie(r.lineBegin, r.lineEnd) = Block(index, l, ValidLines(doc));
    return r;
}

namespace render_detail {

// The page counts only for data looks; the template looks cover every valid item. The document is
// not const because the text drawing changes the stored fonts.
LookArrays BindLook(CPENWICKDoc& doc, RenderLook look, int page)
{
    LookArrays a;
    if (IsTemplateLook(look)) {
        Bind(a, doc.m_template, doc.m_template.m_astrRegionAttr);
        a.range = {0, a.validSheets, 0, a.validRegions, 0, a.validLines};
    } else {
        Bind(a, doc, doc.m_astrRegionText);
        a.range = DataPageRanges(doc, page);
    }
    return a;
}

QPen LinePen(int width, COLORREF colour)
{
    // Widths of 1 and less, negative ones included, become one device pixel at any zoom; from 2 up
    // the width is in page units and scales with the page.
    if (width <= 1)
        return ThinPen(Colour(colour));
    return QPen(QBrush(Colour(colour)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen ThinPen(const QColor& colour, Qt::PenStyle style)
{
    QPen pen(colour, 0, style);
    pen.setCosmetic(true);
    return pen;
}

CPagePainter::CPagePainter(QPainter& painter, CPENWICKDoc& d, const RenderRequest& request, CTextEngine& t,
                           CImageCache& i)
    : p(painter), doc(d), req(request), text(t), images(i), a(BindLook(d, request.look, request.page)),
      templ(IsTemplateLook(request.look)), edit(IsEditLook(request.look)), printer(request.look == RenderLook::printer)
{
    paper = RectF(*a.paper);
}

// Meant for one run per object: the last restore brings back the caller's clip while paperClip
// stays set, so a second run would not set the paper clip again.
void CPagePainter::Run()
{
    p.save();
    if (!printer) {
        Paper();
        if (req.display.showPaperImage)
            PaperImage();
    }
    ClipToPaper();
    if (printer && req.calibrationPage) {
        req.calibrationPage(p);
        // The early way out needs its own restore to match the save above.
        p.restore();
        return;
    }
    if (edit && req.display.showGrid)
        Grid();
    Sheets();
    // The edit looks show the ruled lines even when the document is set not to print them.
    if (edit || a.printLines)
        Lines();
    if (edit)
        RegionFrames();
    Regions();
    SheetFrames();
    // Last, so that no sheet or region covers the marks.
    if (!printer)
        Marks();
    p.restore();
}

void CPagePainter::ClipToPaper()
{
    // Every clip change costs a new graphics state on a PDF or printer device: set it only when it changes.
    if (paperClip)
        return;
    // Replacing, not intersecting, is what lifts an earlier elliptic clip.
    p.setClipRect(paper, Qt::ReplaceClip);
    paperClip = true;
}

void CPagePainter::ClipToEllipse(const QRectF& r)
{
    // The ellipse within the paper: an elliptic item never paints outside the paper.
    QPainterPath ellipse;
    ellipse.addEllipse(r);
    // Without this the next ClipToPaper would return at once and the following items would be cut
    // to this ellipse.
    paperClip = false;
    p.setClipRect(paper, Qt::ReplaceClip);
    p.setClipPath(ellipse, Qt::IntersectClip);
}

// Uses the caller's pen and brush. The ellipse takes precedence over rounding, whose corner radius
// is 15 page units, 1.5 mm.
void CPagePainter::Shape(const RECT& r, bool ellipse, bool round)
{
    QRectF rf = RectF(r);
    if (ellipse)
        p.drawEllipse(rf);
    else if (round)
        p.drawRoundedRect(rf, 15, 15);
    else
        p.drawRect(rf);
}

void CPagePainter::Paper() { p.fillRect(paper, Qt::white); }

void CPagePainter::PaperImage()
{
    // Path and rectangle come from the template even for data pages.
    const std::string& path = doc.m_template.m_strPaperImage;
    if (!path.empty())
        DrawImageFile(p, images, path, doc.m_template.m_rcPaper, ImageDrawing{});
}

// m_nCurSheet counts from 1, and 0 means no sheet, which gives -1 here; callers check the range
// before using the result as an index.
int CPagePainter::CurrentSheetIndex() const { return doc.m_nCurSheet - 1; }

void CPagePainter::Sheets()
{
    // Fills the sheet's background and returns the rectangle grown by the bleed, which the image
    // then fills too. attr picks the attributes and may differ from the sheet's own index.
    auto background = [&](const RECT& rc, int attr, bool ellipseClip) {
        // Growing upwards adds to top because y points up: top -100 and bottom -400 with a bleed
        // of 20 become -80 and -420.
        RECT b{rc.left - (*a.bleedX)[attr], rc.top + (*a.bleedY)[attr], rc.right + (*a.bleedX)[attr],
               rc.bottom - (*a.bleedY)[attr]};
        if (ellipseClip)
            ClipToEllipse(RectF(b));
        COLORREF back = (*a.sheetBack)[attr];
        // White counts as no fill, so the grid or paper image drawn earlier stays visible.
        if (back != RGB(255, 255, 255)) {
            p.setPen(Qt::NoPen);
            p.setBrush(Colour(back));
            // Not drawn as an ellipse even for an elliptic sheet: the clip set above does the
            // cutting, for the image as well.
            Shape(b, false, a.roundSheets);
            p.setBrush(Qt::NoBrush);
        }
        return b;
    };

    if (!doc.m_bAllSheets) {
        // Single-sheet mode: the current sheet with the attributes of sheet element 0, no elliptic clip.
        if (!(templ || printer) || a.validSheets == 0)
            return;
        int cur = CurrentSheetIndex();
        if (cur < 0 || cur >= a.validSheets)
            return;
        ClipToPaper();
        RECT b = background((*a.sheet)[cur], 0, false);
        const std::string& image = (*a.sheetImage)[0];
        if (!image.empty()) {
            if (edit)
                Label({(*a.sheet)[cur].left, (*a.sheet)[cur].top}, QStringLiteral("LT%1 Pic").arg(doc.m_nCurSheet),
                      QColor(153, 153, 153), std::nullopt);
            else
                DrawImageFile(p, images, image, b,
                              {(*a.sheetAngle)[0], (*a.sheetAspect)[0] != 0, (*a.sheetTransparency)[0], std::nullopt});
        }
        ClipToPaper();
        return;
    }
    for (int i = a.range.sheetBegin; i < a.range.sheetEnd; ++i) {
        ClipToPaper();
        const RECT& rc = (*a.sheet)[i];
        RECT b = background(rc, i, (*a.sheetEllipse)[i] != 0);
        const std::string& image = (*a.sheetImage)[i];
        if (image.empty())
            continue;
        if (edit) {
            // The label starts at the corner of the bounding rectangle, which lies outside the
            // ellipse.
            ClipToPaper();
            Label({rc.left, rc.top}, QStringLiteral("S%1 Pic").arg(i + 1), QColor(153, 153, 153), std::nullopt);
        } else {
            DrawImageFile(p, images, image, b,
                          {(*a.sheetAngle)[i], (*a.sheetAspect)[i] != 0, (*a.sheetTransparency)[i], std::nullopt});
        }
    }
    ClipToPaper();
}

void CPagePainter::Lines()
{
    for (int j = a.range.lineBegin; j < a.range.lineEnd; ++j) {
        p.setPen(LinePen((*a.lineWidth)[j], (*a.lineColour)[j]));
        const POINT& s = (*a.lineStart)[j];
        const POINT& e = (*a.lineEnd)[j];
        p.drawLine(QPointF(s.x, s.y), QPointF(e.x, e.y));
    }
}

void CPagePainter::Regions()
{
    if (a.text->empty() || doc.m_nCurSheet == 0)
        return;
    // Lower layers are painted first, so layer 10 ends on top; within a layer the array order
    // decides. A region whose layer is outside 1 to 10 is not drawn.
    for (int layer = 1; layer <= 10; ++layer) {
        if (doc.m_nLayerFilter != 0 && doc.m_nLayerFilter != layer)
            continue;
        for (int k = a.range.regionBegin; k < a.range.regionEnd; ++k)
            if ((*a.layer)[k] == layer)
                DrawRegion(k);
    }
    ClipToPaper();
}

// Paints background, image, border and text in that order, each over the one before. An ellipse
// clips only the first two.
void CPagePainter::DrawRegion(int k)
{
    const RECT& rc = (*a.region)[k];
    QRectF rf = RectF(rc);
    bool ellipse = (*a.regionEllipse)[k] != 0;
    ClipToPaper();
    if (ellipse)
        ClipToEllipse(rf);
    if (!(*a.noBack)[k])
        p.fillRect(rf, Colour((*a.regionBack)[k]));
    const std::string& image = (*a.regionImage)[k];
    if (!image.empty()) {
        if (edit) {
            ClipToPaper();
            Label({rc.left, rc.top}, QStringLiteral("T%1 Pic").arg(k + 1), QColor(153, 153, 153), std::nullopt);
        } else {
            std::optional<COLORREF> key;
            if ((*a.keyOn)[k])
                key = (*a.keyColour)[k];
            DrawImageFile(p, images, image, rc, {(*a.regionAngle)[k], false, (*a.regionTransparency)[k], key});
        }
    }
    // Back to the paper before the border, or the ellipse would cut off the outer half of the pen
    // and the corners of the text.
    ClipToPaper();

    const BORDERSIDES& sides = (*a.sides)[k];
    p.setPen(LinePen((*a.borderWidth)[k], (*a.borderColour)[k]));
    p.setBrush(Qt::NoBrush);
    if (ellipse) {
        // An ellipse has no separate sides, so any one of the four flags draws the whole outline.
        if (sides.top || sides.bottom || sides.left || sides.right)
            p.drawEllipse(rf);
    } else {
        auto line = [&](LONG x1, LONG y1, LONG x2, LONG y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); };
        if (sides.top)
            line(rc.left, rc.top, rc.right, rc.top);
        if (sides.bottom)
            line(rc.left, rc.bottom, rc.right, rc.bottom);
        if (sides.left)
            line(rc.left, rc.top, rc.left, rc.bottom);
        if (sides.right)
            line(rc.right, rc.top, rc.right, rc.bottom);
    }

    // A reference to the stored font, not a copy, so that the height written during drawing
    // reaches the document.
    LOGFONTA& font = (*a.font)[k];
    int extra = (*a.charExtra)[k];
    // Folding applies to data only; template text is planned without it whatever the overflow
    // setting.
    bool fold = !templ && doc.m_nOverflowData == 3;
    RegionTextPlan plan = PlanRegionText(text, rc, font, extra, (*a.text)[k], (*a.align)[k], fold);
    RegionTextColours colours{Colour((*a.textColour)[k]), Colour((*a.outlineColour)[k]), (*a.outlineWidth)[k], printer};
    DrawRegionText(p, text, plan, font, extra, colours);
}

void CPagePainter::SheetFrames()
{
    p.setBrush(Qt::NoBrush);
    // The edit looks outline every sheet in range, whatever the settings for printed frames and
    // single-sheet mode.
    if (edit) {
        p.setPen(ThinPen(QColor(102, 102, 102)));
        for (int i = a.range.sheetBegin; i < a.range.sheetEnd; ++i)
            Shape((*a.sheet)[i], (*a.sheetEllipse)[i] != 0, a.roundSheets);
        return;
    }
    if (!a.printFrames)
        return;
    // A thin black outline with a white line inside it. The white line is 2 units wide and centred
    // 2 units in, so it covers the strip from 1 to 3 units inside the edge, over anything the
    // regions painted there.
    auto frames = [&](const RECT& rc, bool ellipse) {
        p.setPen(ThinPen(Qt::black));
        Shape(rc, ellipse, a.roundSheets);
        p.setPen(LinePen(2, RGB(255, 255, 255)));
        Shape(RECT{rc.left + 2, rc.top - 2, rc.right - 2, rc.bottom + 2}, ellipse, a.roundSheets);
    };
    if (!doc.m_bAllSheets) {
        int cur = CurrentSheetIndex();
        // As in Sheets, single-sheet mode frames the current sheet only for the template and the
        // printer, and not as an ellipse.
        if ((templ || printer) && cur >= 0 && cur < a.validSheets)
            frames((*a.sheet)[cur], false);
        return;
    }
    for (int i = a.range.sheetBegin; i < a.range.sheetEnd; ++i)
        frames((*a.sheet)[i], (*a.sheetEllipse)[i] != 0);
}

} // namespace render_detail

void RenderPage(QPainter& painter, CPENWICKDoc& doc, const RenderRequest& request, CTextEngine& text,
                CImageCache& images)
{
    // A new object for each page, so the clip tracking starts unset and the ranges match the
    // document as it is now.
    CPagePainter(painter, doc, request, text, images).Run();
}

void RenderPage(QPainter& painter, CPENWICKDoc& doc, const RenderRequest& request)
{
    RenderPage(painter, doc, request, CTextEngine::Shared(), CImageCache::Shared());
}
