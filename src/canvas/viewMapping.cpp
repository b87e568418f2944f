/*
 * Turns paper, zoom, client size and scroll position into one scale and one offset, which the
 * conversions in both directions share. The constructor does the fitting; afterwards the object
 * does not change, so a new size, zoom or scroll position needs a new object.
 */
#include "canvas/viewMapping.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace {
constexpr double kZoom[CViewMapping::kZoomCount] = {0.5, 1.0, 1.5, 2.0, 3.0, 5.0};
}

int CViewMapping::ClampZoomIndex(int index) { return std::clamp(index, 0, kZoomCount - 1); }

double CViewMapping::ZoomFactor(int index) { return kZoom[ClampZoomIndex(index)]; }

SIZE CViewMapping::WindowExtent(const RECT& paper, double zoom)
{
    double inverse = 1.0 / zoom;
    bool large = paper.right - paper.left > 2100 || paper.top - paper.bottom > 2970;
    // The higher the zoom, the smaller the extent: A4 at zoom 2 gives 1050 × 1485 units.
    if (large)
        return {TruncToInt(2970 * inverse), TruncToInt(4200 * inverse)};
    return {TruncToInt(2100 * inverse), TruncToInt(2970 * inverse)};
}

CViewMapping::CViewMapping(const RECT& paper, double zoom, QSize client, QPoint scroll) : m_scroll(scroll)
{
    SIZE window = WindowExtent(paper, zoom);
    double sx = window.cx > 0 ? double(client.width()) / window.cx : 0;
    double sy = window.cy > 0 ? double(client.height()) / window.cy : 0;
    // The smaller factor makes the extent fit on both axes. The floor keeps DPtoLP from dividing
    // by zero when the client area is empty.
    m_scale = std::max(std::min(sx, sy), 1e-6);
    m_total = QSize(TruncToInt(client.width() * zoom), TruncToInt(client.height() * zoom));
}

QTransform CViewMapping::PageToDevice() const
{
    return QTransform(m_scale, 0, 0, -m_scale, -m_scroll.x(), -m_scroll.y());
}

POINT CViewMapping::DPtoLP(QPoint device) const
{
    return {static_cast<LONG>(std::lround((device.x() + m_scroll.x()) / m_scale)),
            static_cast<LONG>(std::lround(-(device.y() + m_scroll.y()) / m_scale))};
}

QPoint CViewMapping::LPtoDP(POINT page) const
{
    // Rounding before the scroll is subtracted makes scrolling shift results by whole pixels.
    return {static_cast<int>(std::lround(page.x * m_scale)) - m_scroll.x(),
            static_cast<int>(std::lround(-page.y * m_scale)) - m_scroll.y()};
}

QRect CViewMapping::LPtoDP(const RECT& page) const
{
    QPoint a = LPtoDP(POINT{page.left, page.top}), b = LPtoDP(POINT{page.right, page.bottom});
    // Turning y can swap the corners, so the rectangle is put in order again.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
}
