#pragma once
// The canvas mapping of page units (0.1 mm, y up; the paper is (0, 0, w, -h)) onto the client area, zoomed
// and scrolled. Painting and every hit test use this one mapping.
#include <QPoint>
#include <QRect>
#include <QTransform>

#include "platform/winTypes.h"

class CViewMapping {
public:
    // zoom: the factor (see ZoomFactor); client: the client area in device pixels; scroll: scroll position.
    CViewMapping(const RECT& paper, double zoom, QSize client, QPoint scroll = QPoint());

    // The zoom table; an index outside it is taken as the nearest end.
    static constexpr int kZoomCount = 6;
    static int ClampZoomIndex(int index);
    static double ZoomFactor(int index);

    // Window extent of the isotropic mapping: A4 (2100 × 2970) divided by the zoom, or A3 (2970 × 4200)
    // for a paper wider than 2100 or taller than 2970; the reciprocal first, the product truncated.
    static SIZE WindowExtent(const RECT& paper, double zoom);

    // Device pixels per page unit (the smaller of the two axis factors).
    double Scale() const { return m_scale; }
    // Page units onto device pixels, y turned.
    QTransform PageToDevice() const;
    POINT DPtoLP(QPoint device) const;
    QPoint LPtoDP(POINT page) const;
    QRect LPtoDP(const RECT& page) const;
    // The scrollable area: the client area times the zoom, whatever the paper.
    QSize ScrollTotal() const { return m_total; }

private:
    double m_scale = 1;
    QPoint m_scroll;
    QSize m_total;
};
