#include "document/rectMap.h"

namespace {

// A source with no extent on an axis has no proportion to keep: that axis only moves.
double Factor(double toLength, double fromLength) { return fromLength == 0 ? 1.0 : toLength / fromLength; }

} // namespace

CRectMap::CRectMap(const RECT& from, const RECT& to)
    : m_from(from), m_to(to), m_sx(Factor(double(to.right) - to.left, double(from.right) - from.left)),
      m_sy(Factor(double(to.bottom) - to.top, double(from.bottom) - from.top))
{
}

RECT CRectMap::Map(const RECT& rc) const
{
    RECT out;
    out.left = TruncToInt(m_to.left - (static_cast<double>(m_from.left) - rc.left) * m_sx);
    // The width is scaled by itself and added to the truncated left. With both origins at 0 and
    // factor 0.5, 3 to 8 becomes 1 to 3, while a point at x 8 maps to 4.
    out.right = TruncToInt((static_cast<double>(rc.right) - rc.left) * m_sx + out.left);
    out.top = TruncToInt(m_to.top - (static_cast<double>(m_from.top) - rc.top) * m_sy);
    out.bottom = TruncToInt((static_cast<double>(rc.bottom) - rc.top) * m_sy + out.top);
    return out;
}

POINT CRectMap::Map(const POINT& pt) const
{
    return {TruncToInt(m_to.left - (static_cast<double>(m_from.left) - pt.x) * m_sx),
            TruncToInt(m_to.top - (static_cast<double>(m_from.top) - pt.y) * m_sy)};
}
