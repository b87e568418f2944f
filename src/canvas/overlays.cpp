// Editing aids of the screen looks: grid, region frames, placeholders' labels and the selection marks.
// None of this reaches the printer.
#include <QFontMetrics>
#include <QPainter>

#include "canvas/pageRendererImpl.h"

namespace render_detail {

namespace {

// Built on the first call and then reused, so a QGuiApplication must exist before the first label
// is written. The size is given in pixels, not points, so it does not depend on the device's
// resolution.
const QFont& LabelFont()
{
    static const QFont font = [] {
        QFont f(QStringLiteral("IPAPGothic"));
        f.setPixelSize(12);
        return f;
    }();
    return font;
}

} // namespace

// The top left corner of the text box sits on the mapped point; without bg only the letters are
// painted. The clip in force still applies, so a caller inside an elliptic clip must return to the
// paper clip first or the label may be cut.
void CPagePainter::Label(POINT at, const QString& label, const QColor& fg, std::optional<QColor> bg)
{
    // Labels keep their size at every zoom: they are written on device pixels at the mapped point.
    QPointF d = p.worldTransform().map(QPointF(at.x, at.y));
    p.save();
    // The point has to be mapped before this: from here on coordinates are device pixels, until
    // restore brings back the page transform together with the caller's pen and font.
    p.resetTransform();
    p.setFont(LabelFont());
    QFontMetrics fm(LabelFont());
    QRect box(QPoint(qRound(d.x()), qRound(d.y())), QSize(fm.horizontalAdvance(label), fm.height()));
    if (bg)
        p.fillRect(box, *bg);
    p.setPen(fg);
    // drawText expects the baseline, so the ascent moves the text down from the top of the box.
    p.drawText(box.left(), box.top() + fm.ascent(), label);
    p.restore();
}

void CPagePainter::Grid()
{
    // Page y points up from 0 at the top, so bottom is negative and the horizontal lines count
    // downwards. With a bottom of -120 the 50 step draws at 0, -50 and -100.
    const LONG right = a.paper->right, bottom = a.paper->bottom;
    struct Step {
        int step;
        QPen pen;
    };
    // Spacings of 5 mm, 1 cm and 5 cm, coarsest last: the line at 500 is drawn by all three steps
    // and keeps the strongest colour.
    const Step steps[] = {{50, ThinPen(QColor(153, 255, 255), Qt::DotLine)},
                          {100, ThinPen(QColor(153, 255, 255))},
                          {500, ThinPen(QColor(0, 255, 255))}};
    for (const Step& s : steps) {
        p.setPen(s.pen);
        for (long long x = 0; x <= right; x += s.step)
            p.drawLine(QPointF(x, 0), QPointF(x, bottom));
        for (long long y = 0; y >= bottom; y -= s.step)
            p.drawLine(QPointF(0, y), QPointF(right, y));
    }
}

void CPagePainter::RegionFrames()
{
    p.setBrush(Qt::NoBrush);
    p.setPen(ThinPen(QColor(153, 153, 153), Qt::DotLine));
    for (int k = a.range.regionBegin; k < a.range.regionEnd; ++k) {
        // A filter of 0 shows every layer; any other value keeps only the regions of that layer.
        if (doc.m_nLayerFilter != 0 && (*a.layer)[k] != doc.m_nLayerFilter)
            continue;
        QRectF r = RectF((*a.region)[k]);
        if ((*a.regionEllipse)[k])
            p.drawEllipse(r);
        else
            p.drawRect(r);
    }
}

bool CPagePainter::InCurrentSheetRange(int index) const
{
    return index >= a.range.sheetBegin && index < a.range.sheetEnd;
}

void CPagePainter::CurrentSheetMark()
{
    if (doc.m_nCurSheet == 0)
        return;
    int i = CurrentSheetIndex();
    // On a data page the current sheet may belong to another page, and then nothing is marked.
    if (!InCurrentSheetRange(i))
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(ThinPen(QColor(255, 0, 0)));
    Shape((*a.sheet)[i], (*a.sheetEllipse)[i] != 0, a.roundSheets);
}

// Frames the multi-selection in list order: the last entry is the reference and is blue, the
// others are green. With the list 4, 7, 2 the items at 4 and 7 are green and 2 is blue.
void CPagePainter::SelectedRectangles()
{
    const std::vector<int32_t>& sel = doc.m_apSelRect;
    // Sheets fill only the rectangle list; regions fill the font list alongside.
    const std::vector<RECT>& rects = SelectionListHoldsRegions(doc) ? *a.region : *a.sheet;
    p.setBrush(Qt::NoBrush);
    for (size_t n = 0; n < sel.size(); ++n) {
        int i = sel[n];
        // The list may hold indexes that the arrays no longer reach; they are passed over without
        // moving the reference to another entry.
        if (i < 0 || static_cast<size_t>(i) >= rects.size())
            continue;
        bool reference = n + 1 == sel.size();
        p.setPen(ThinPen(reference ? QColor(0, 0, 255) : QColor(0, 255, 0), Qt::DotLine));
        p.drawRect(RectF(rects[i]));
    }
}

// Numbers count from 1 through the whole document, not per page: with 10 sheets to a page, page 2
// starts at S11.
void CPagePainter::Numbers()
{
    const QColor white(255, 255, 255);
    if (req.display.showSheetNumbers)
        for (int i = a.range.sheetBegin; i < a.range.sheetEnd; ++i)
            Label({(*a.sheet)[i].left, (*a.sheet)[i].top}, QStringLiteral("S%1").arg(i + 1), white, QColor(0, 255, 0));
    if (req.display.showRegionNumbers)
        for (int k = a.range.regionBegin; k < a.range.regionEnd; ++k)
            Label({(*a.region)[k].left, (*a.region)[k].top}, QStringLiteral("T%1").arg(k + 1), white,
                  QColor(0, 0, 255));
    if (req.display.showLineNumbers)
        for (int j = a.range.lineBegin; j < a.range.lineEnd; ++j) {
            const POINT& s = (*a.lineStart)[j];
            const POINT& e = (*a.lineEnd)[j];
            // Half the difference is added to the start, so the two coordinates are not summed; an
            // odd difference rounds towards the start, as from 100 to 301 gives 200.
            Label({s.x + (e.x - s.x) / 2, s.y + (e.y - s.y) / 2}, QStringLiteral("K%1").arg(j + 1), white,
                  QColor(255, 0, 0));
        }
}

void CPagePainter::SelectedLines()
{
    const std::vector<int32_t>& sel = doc.m_anSelLine;
    auto valid = [&](int j) {
        // The template is drawn whole, so any line with complete attributes counts; on a data page
        // the lines of other pages are left out.
        if (templ)
            return j >= 0 && j < a.validLines;
        return j >= a.range.lineBegin && j < a.range.lineEnd;
    };
    auto midpoint = [&](int j) {
        const POINT& s = (*a.lineStart)[j];
        const POINT& e = (*a.lineEnd)[j];
        return POINT{s.x + (e.x - s.x) / 2, s.y + (e.y - s.y) / 2};
    };
    // The letters for the first and last selected line appear only in the template and from three
    // lines up. They are tied to the list positions, so if the first entry is skipped as invalid,
    // no other line gets its letter.
    const bool letters = templ && sel.size() >= 3;
    p.setBrush(Qt::NoBrush);
    for (size_t n = 0; n < sel.size(); ++n) {
        int j = sel[n];
        if (!valid(j))
            continue;
        const POINT& s = (*a.lineStart)[j];
        const POINT& e = (*a.lineEnd)[j];
        p.setPen(LinePen((*a.lineWidth)[j], RGB(255, 255, 0)));
        p.drawLine(QPointF(s.x, s.y), QPointF(e.x, e.y));
        p.setPen(ThinPen(QColor(0, 0, 255)));
        // The circles have a radius of 10 page units, 1 mm, and so grow with the zoom: blue at the
        // start of the line, red at its end.
        p.drawEllipse(QPointF(s.x, s.y), 10, 10);
        p.setPen(ThinPen(QColor(255, 0, 0)));
        p.drawEllipse(QPointF(e.x, e.y), 10, 10);
        if (letters && n == 0)
            Label(midpoint(j), QStringLiteral("S"), QColor(255, 255, 255), QColor(255, 0, 0));
        if (letters && n + 1 == sel.size())
            Label(midpoint(j), QStringLiteral("E"), QColor(255, 255, 255), QColor(255, 0, 0));
    }
}

void CPagePainter::TrackerAndLines()
{
    // The rectangle is mapped to device pixels and rounded outwards to whole ones, so the handles
    // keep their size at every zoom.
    auto tracker = [&](const RECT& r) {
        QTransform t = p.worldTransform();
        QRectF d = t.mapRect(RectF(r));
        p.save();
        p.resetTransform();
        DrawTrackerFrame(p, d.toAlignedRect());
        p.restore();
    };
    auto has = [](const auto& v, int i) { return i >= 0 && static_cast<size_t>(i) < v.size(); };
    if (!templ) {
        if (doc.m_nSelRegionRect >= 0 && has(doc.m_arcRegion, doc.m_nSelRegionRect))
            tracker(doc.m_arcRegion[doc.m_nSelRegionRect]);
        SelectedLines();
        return;
    }
    // In the template one kind of selection shows at a time: region before sheet before lines. A
    // region index that is not negative hides the other two even when it lies past the array's
    // end. On data pages the lines are drawn along with the region tracker.
    const CLabelSheetTemplate& t = doc.m_template;
    if (doc.m_nSelRegionRect >= 0) {
        if (has(t.m_arcRegion, doc.m_nSelRegionRect))
            tracker(t.m_arcRegion[doc.m_nSelRegionRect]);
    } else if (doc.m_nSelSheet >= 0) {
        if (has(t.m_arcSheet, doc.m_nSelSheet))
            tracker(t.m_arcSheet[doc.m_nSelSheet]);
    } else {
        SelectedLines();
    }
}

void CPagePainter::Marks()
{
    // Where the frames coincide, the one drawn later shows: the selection in the edit looks, the
    // red sheet mark in the preview looks.
    if (edit) {
        CurrentSheetMark();
        SelectedRectangles();
        Numbers();
    } else {
        SelectedRectangles();
        Numbers();
        CurrentSheetMark();
    }
    TrackerAndLines();
}

} // namespace render_detail

bool SelectionListHoldsRegions(const CPENWICKDoc& doc) { return !doc.m_apSelFont.empty(); }

void DrawTrackerFrame(QPainter& painter, const QRect& r)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(render_detail::ThinPen(Qt::black, Qt::DotLine));
    // drawRect with a one pixel pen covers one pixel more than the rectangle's width and height,
    // so both are reduced to stay inside r.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    const int h = kTrackerHandleSize;
    // Below two handles' length, 12 pixels, on either side the handles would overlap, so only the
    // frame is drawn.
    if (r.width() >= 2 * h && r.height() >= 2 * h) {
        // QRect::right() is the last pixel inside, hence the + 1. For left 0 and width 20 the
        // handles start at 0, 7 and 14, and the last one ends on pixel 19.
        const int xs[3] = {r.left(), r.left() + (r.width() - h) / 2, r.right() + 1 - h};
        const int ys[3] = {r.top(), r.top() + (r.height() - h) / 2, r.bottom() + 1 - h};
        for (int yi = 0; yi < 3; ++yi)
            for (int xi = 0; xi < 3; ++xi)
                if (xi != 1 || yi != 1)
                    painter.fillRect(QRect(xs[xi], ys[yi], h, h), Qt::black);
    }
    painter.restore();
}
