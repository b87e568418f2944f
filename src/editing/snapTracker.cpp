/*
 * Tracks a mouse drag that moves or resizes a rectangle, keeping two versions of it: m_rect in
 * device pixels follows the mouse freely, while m_rcSnapped in page units has its dragged edges on
 * the grid. BeginTrack saves both, TrackTo updates them, and EndTrack or CancelTrack finishes the
 * drag. The difference between m_rcSnapped and its saved start is then applied to the other
 * selected rectangles, both for the feedback and for the final result.
 */
#include "editing/snapTracker.h"

#include <algorithm>
#include <utility>

// Rounds to the nearest grid line, halves away from zero. With step 5 the grid is 50: 75 leaves r
// = 25 and b = 50 and gives 100, and -75 gives -100. A step other than 1, 5 or 10 returns v
// unchanged.
int SnapToGrid(int step, int v)
{
    int s;
    switch (step) {
    case 1: s = 10; break;
    case 5: s = 50; break;
    case 10: s = 100; break;
    default: return v;
    }
    int r = v % s; // the sign of v, as C++ truncates
    int b = v - r;
    if (r >= 0)
        return 2 * r >= s ? b + s : b;
    return 2 * r <= -s ? b - s : b;
}

// In page units y grows upwards, so the top is the larger y value.
RECT NormalizePageRect(const RECT& r)
{
    return {std::min(r.left, r.right), std::max(r.top, r.bottom), std::max(r.left, r.right), std::min(r.top, r.bottom)};
}

namespace {

bool InRect(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

int CSnapRectTracker::HitTest(POINT p) const
{
    RECT r{std::min(m_rect.left, m_rect.right), std::min(m_rect.top, m_rect.bottom),
           std::max(m_rect.left, m_rect.right), std::max(m_rect.top, m_rect.bottom)};
    const int h = m_nHandleSize, w = r.right - r.left, ht = r.bottom - r.top;
    // A rectangle narrower or lower than two handles has no handles and can only be moved as a
    // whole.
    if (w >= 2 * h && ht >= 2 * h) {
        const int xs[3] = {r.left, r.left + (w - h) / 2, r.right - h};
        const int ys[3] = {r.top, r.top + (ht - h) / 2, r.bottom - h};
        // (column, row) of each handle in hit-code order.
        static const int kAt[8][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {0, 1}};
        // Corners come first in the table, so they win where a middle handle overlaps them on a
        // small rectangle.
        for (int code = 0; code < 8; ++code) {
            RECT handle{xs[kAt[code][0]], ys[kAt[code][1]], xs[kAt[code][0]] + h, ys[kAt[code][1]] + h};
            if (InRect(handle, p))
                return code;
        }
    }
    return InRect(r, p) ? hitMiddle : hitNothing;
}

// Leaves the rectangle alone and just records the handle, which SnapTrackerRect reads to know the
// edges to snap; TrackTo therefore calls this first.
void CSnapRectTracker::AdjustRect(int nHandle, RECT*) { m_nHandle = nHandle; }

void CSnapRectTracker::SnapTrackerRect(const RECT& device)
{
    if (!m_toLogical)
        return;
    POINT a = m_toLogical({device.left, device.top});
    POINT b = m_toLogical({device.right, device.bottom});
    auto snap = [&](int v) { return SnapToGrid(m_nGridStep, v); };
    RECT& s = m_rcSnapped;
    // Edges that are not dragged keep their value even when they lie off the grid.
    switch (m_nHandle) {
    case hitTopLeft: s.left = snap(a.x), s.top = snap(a.y); break;
    case hitTopRight: s.top = snap(a.y), s.right = snap(b.x); break;
    case hitBottomRight: s.right = snap(b.x), s.bottom = snap(b.y); break;
    case hitBottomLeft: s.left = snap(a.x), s.bottom = snap(b.y); break;
    case hitTop: s.top = snap(a.y); break;
    case hitRight: s.right = snap(b.x); break;
    case hitBottom: s.bottom = snap(b.y); break;
    case hitLeft: s.left = snap(a.x); break;
    case hitMiddle: {
        // A move snaps the top-left corner and carries the size over, so the far edges may be off
        // the grid. The height is negative in page units: at step 5, {12, -20, 112, -80} dragged
        // to (37, -44) becomes {50, -50, 150, -110}.
        int width = s.right - s.left, height = s.bottom - s.top;
        s.left = snap(a.x), s.top = snap(a.y);
        s.right = s.left + width, s.bottom = s.top + height;
        break;
    }
    default: break;
    }
}

bool CSnapRectTracker::BeginTrack(POINT p)
{
    int handle = HitTest(p);
    if (handle < 0)
        return false;
    m_nTrackHandle = handle;
    m_bTracking = true;
    m_bMoved = false;
    m_rcSave = m_rect;
    // The start value is what Displaced measures from, so m_rcSnapped must hold the item's page
    // rectangle before the drag begins.
    m_rcStart = m_rcSnapped;
    // The grabbed edges keep their distance from the mouse.
    int x = handle == hitTopRight || handle == hitBottomRight || handle == hitRight ? m_rect.right : m_rect.left;
    int y = handle == hitBottomLeft || handle == hitBottomRight || handle == hitBottom ? m_rect.bottom : m_rect.top;
    // Example: a right edge at 200 grabbed at 195 gives -5, so moving the mouse to 245 puts the
    // edge at 250 without a jump.
    m_ptDiff = {p.x - x, p.y - y};
    return true;
}

void CSnapRectTracker::TrackTo(POINT p)
{
    if (!m_bTracking)
        return;
    RECT old = m_rect;
    const int x = p.x - m_ptDiff.x, y = p.y - m_ptDiff.y;
    RECT& r = m_rect;
    switch (m_nTrackHandle) {
    case hitTopLeft: r.left = x, r.top = y; break;
    case hitTopRight: r.right = x, r.top = y; break;
    case hitBottomRight: r.right = x, r.bottom = y; break;
    case hitBottomLeft: r.left = x, r.bottom = y; break;
    case hitTop: r.top = y; break;
    case hitRight: r.right = x; break;
    case hitBottom: r.bottom = y; break;
    case hitLeft: r.left = x; break;
    case hitMiddle: {
        int width = r.right - r.left, height = r.bottom - r.top;
        r = {x, y, x + width, y + height};
        break;
    }
    default: break;
    }
    AdjustRect(m_nTrackHandle, &r);
    // The snapped rectangle is left untouched until the mouse really moves the device one, so a
    // plain click does not pull an off-grid item onto the grid.
    if (!SameRect(old, r)) {
        m_bMoved = true;
        SnapTrackerRect(r);
    }
}

bool CSnapRectTracker::EndTrack(POINT p)
{
    if (!m_bTracking)
        return false;
    TrackTo(p);
    m_bTracking = false;
    if (!m_bMoved)
        m_rect = m_rcSave;
    // Compares device rectangles, so a drag that returns to its starting position reports false
    // although m_bMoved is set.
    return !SameRect(m_rcSave, m_rect);
}

void CSnapRectTracker::CancelTrack()
{
    if (!m_bTracking)
        return;
    m_bTracking = false;
    m_rect = m_rcSave;
    m_rcSnapped = m_rcStart;
}

// Shifts each edge by what the same edge of the tracked item did, so a resize resizes the others
// too: if the tracked right edge goes from 100 to 150, a right edge at 300 goes to 350 and the
// other edges stay.
RECT CSnapRectTracker::Displaced(const RECT& r) const
{
    return {r.left + m_rcSnapped.left - m_rcStart.left, r.top + m_rcSnapped.top - m_rcStart.top,
            r.right + m_rcSnapped.right - m_rcStart.right, r.bottom + m_rcSnapped.bottom - m_rcStart.bottom};
}

RECT CSnapRectTracker::ToDevice(const RECT& page) const
{
    RECT n = NormalizePageRect(page);
    POINT a = m_toDevice({n.left, n.top});
    POINT b = m_toDevice({n.right, n.bottom});
    return {a.x, a.y, b.x, b.y};
}

std::vector<RECT> CSnapRectTracker::FeedbackRects(const std::vector<RECT>& rects) const
{
    std::vector<RECT> out;
    if (!HasMoved() || !m_toLogical || !m_toDevice)
        return out;
    // With no multi-selection the tracked item is shown alone.
    if (m_apMoveRects.empty()) {
        out.push_back(ToDevice(m_rcSnapped));
        return out;
    }
    for (int32_t i : m_apMoveRects)
        if (i >= 0 && static_cast<size_t>(i) < rects.size())
            out.push_back(ToDevice(Displaced(rects[i])));
    return out;
}

void CSnapRectTracker::ApplyDrag(std::vector<RECT>& rects, int item) const
{
    // Displacements are computed from the untouched originals, so an index listed twice is still
    // shifted once.
    std::vector<RECT> moved = rects;
    for (int32_t i : m_apMoveRects)
        if (i >= 0 && static_cast<size_t>(i) < rects.size())
            moved[i] = NormalizePageRect(Displaced(rects[i]));
    // Written last, so the dragged item gets the snapped rectangle itself even when it is also in
    // the list.
    if (item >= 0 && static_cast<size_t>(item) < rects.size())
        moved[item] = NormalizePageRect(m_rcSnapped);
    rects = std::move(moved);
}
