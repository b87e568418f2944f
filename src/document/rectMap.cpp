#include "document/rectMap.h"

CRectMap::CRectMap(const RECT& from, const RECT& to) : m_from(from), m_to(to)
{
    // A degenerate source gives an infinite or NaN factor; TruncToInt keeps the result defined.
    m_sx = static_cast<double>(to.right - to.left) / static_cast<double>(from.right - from.left);
    m_sy = static_cast<double>(to.bottom - to.top) / static_cast<double>(from.bottom - from.top);
}

RECT CRectMap::Map(const RECT& rc) const
{
    RECT out;
    out.left = TruncToInt(m_to.left - (static_cast<double>(m_from.left) - rc.left) * m_sx);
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
