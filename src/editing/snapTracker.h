#pragma once
// Grid snapping and the rectangle tracker of the canvas: the dragged edges jump from grid line to grid
// line and every other selected rectangle is dragged along.
//
// The tracker's own rectangle m_rect and the mouse points are device pixels (y down); m_rcSnapped and
// the item rectangles are page units (0.1 mm, y up). The view converts through m_toLogical and
// m_toDevice, set before each drag; without them nothing is snapped and no feedback is shown.
#include <functional>
#include <vector>

#include "platform/winTypes.h"

// The nearest multiple of 10, 50 or 100 units for a grid of 1, 5 or 10 mm, exact halves away from
// zero; v unchanged for any other step (0 = no grid).
int SnapToGrid(int step, int v);

// The rectangle with left <= right and top >= bottom (page units).
RECT NormalizePageRect(const RECT& r);

class CSnapRectTracker {
public:
    // Hit codes: the four corners, the four sides, inside (move); negative = outside.
    enum : int {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    RECT m_rect{};         // device pixels, left < right, top < bottom
    int m_nHandleSize = 6; // the handles lie inside the rectangle, as the canvas draws them
    int m_nGridStep = 0;
    RECT m_rcSnapped{}; // the dragged item's rectangle, snapped (page units)
    int m_nHandle = 0;
    std::vector<int32_t> m_apMoveRects; // indexes of the rectangles dragged along
    std::function<POINT(POINT)> m_toLogical;
    std::function<POINT(POINT)> m_toDevice;

    // The handle or the inside under a device point; handles only where the frame is large enough
    // to show them.
    int HitTest(POINT device) const;

    // Remembers the handle being dragged; the rectangle stays as it is.
    void AdjustRect(int nHandle, RECT* rect);
    // Takes the edges the handle drags from a device rectangle, snapped, into m_rcSnapped; a move
    // keeps the size of the previous snapped rectangle.
    void SnapTrackerRect(const RECT& device);

    // The drag, one call per mouse message. BeginTrack is false when the point is on no handle.
    // EndTrack is true when the rectangle changed; CancelTrack (ESC, right button) puts it back.
    bool BeginTrack(POINT device);
    void TrackTo(POINT device);
    bool EndTrack(POINT device);
    void CancelTrack();
    bool IsTracking() const { return m_bTracking; }
    // Whether a mouse move has changed the rectangle in this drag (the feedback is showing).
    bool HasMoved() const { return m_bTracking && m_bMoved; }

    // The feedback while a drag runs, in device pixels: the snapped frame when nothing else is
    // dragged along, else every listed rectangle displaced as the dragged item is.
    std::vector<RECT> FeedbackRects(const std::vector<RECT>& rects) const;

    // After a changed drag: every listed rectangle of rects moved edge by edge by the drag, then the
    // dragged item (item >= 0) set to m_rcSnapped. Every rectangle written is normalised.
    void ApplyDrag(std::vector<RECT>& rects, int item) const;

private:
    RECT Displaced(const RECT& r) const;
    RECT ToDevice(const RECT& page) const;

    bool m_bTracking = false;
    bool m_bMoved = false;
    RECT m_rcSave{};  // device rectangle at the start
    RECT m_rcStart{}; // m_rcSnapped at the start
    POINT m_ptDiff{}; // click offset from the dragged edges
    int m_nTrackHandle = hitNothing;
};
