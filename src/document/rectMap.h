#pragma once
// Mapping of rectangles and points from one rectangle onto another, factors in double precision,
// results truncated toward zero; right and bottom come from the already truncated left and top.
// A source with no width (height) maps that axis with factor 1.
#include "platform/numbers.h"
#include "platform/winTypes.h"

struct CRectMap {
    CRectMap(const RECT& from, const RECT& to);

    RECT Map(const RECT& rc) const;
    POINT Map(const POINT& pt) const;

    RECT m_from;
    RECT m_to;
    double m_sx;
    double m_sy;
};
