#pragma once
// Mouse editing on the canvas: what the left button does in each tool mode of the template and on
// the current page of data mode, the rubber bands, the line moves and the tracker drags. The screen
// side (IMouseCanvas) converts units, shows cursors, captures the mouse and repaints.
#include <functional>
#include <vector>

#include "document/docView.h"
#include "document/penwickDoc.h"
#include "editing/snapTracker.h"

// The keys sampled when a mouse message is handled.
struct MouseKeys {
    bool ctrl = false, shift = false, home = false, up = false, end = false, down = false;
    bool LineKey() const { return home || up || end || down; }
};

enum class MouseCursor {
    arrow,       // nothing set: the canvas's own cursor
    crossSquare, // adding sheets, regions, tables
    pencil,      // drawing a ruled line
    lineArrow,   // over a ruled line that a click selects, and while lines are dragged
    sizeNWSE,
    sizeNESW,
    sizeNS,
    sizeWE,
    sizeAll,
};

// The tracker cursor for a hit code (arrow outside).
MouseCursor TrackerCursor(int hitCode);

// Line hit: |AB| - (|AP| + |PB|) > -0.5, in page units.
double SegmentLength(POINT a, POINT b);
bool PointOnLine(POINT a, POINT b, POINT p);

// Index ranges [begin, end) of the current data page, cut to the arrays.
struct MousePageRange {
    int sheetBegin = 0, sheetEnd = 0, regionBegin = 0, regionEnd = 0, lineBegin = 0, lineEnd = 0;
};
MousePageRange CurrentPageRange(const CPENWICKDoc& doc);

class IMouseCanvas {
public:
    virtual ~IMouseCanvas() = default;
    virtual POINT ToLogical(POINT device) const = 0;
    virtual POINT ToDevice(POINT page) const = 0;
    virtual int GridStep() const = 0;
    // Snaps a device point to the grid, moves the snap marker there and gives the snapped point.
    virtual POINT UpdateSnapMarker(POINT device) = 0;
    virtual void SetCursor(MouseCursor cursor) = 0;
    virtual void SetCapture(bool on) = 0;
    virtual bool HasCapture() const = 0;
    // Invalidates the canvas (the rubber bands and tracker feedback are drawn over the page).
    virtual void Invalidate() = 0;
    // The sender of the document's updates.
    virtual CDocView* Sender() = 0;
    // Tool mode 5: the dragged rectangle, as dragged, goes on to the ruled-line table.
    virtual void OnLineTable(const RECT& dragged) = 0;
};

// The figure drawn over the page while a drag of modes 4, 5, 7 and 8 runs (page units).
struct MouseRubberBand {
    enum Kind { none, rectangle, ellipse, line } kind = none;
    POINT from{}, to{};
    COLORREF color = 0;
};

class CMouseEditor {
public:
    CMouseEditor(CPENWICKDoc& doc, IMouseCanvas& canvas) : m_doc(doc), m_canvas(canvas) {}

    void OnLButtonDown(POINT device, const MouseKeys& keys);
    void OnMouseMove(POINT device, const MouseKeys& keys);
    void OnLButtonUp(POINT device, const MouseKeys& keys);
    // Stores the paste point; during a tracker drag the right button cancels it.
    void OnRButtonDown(POINT device);
    // ESC during a tracker drag.
    void OnCancel();
    // The capture was taken away: a tracker drag ends as cancelled, a rubber band is abandoned.
    void OnCaptureLost();

    MouseRubberBand RubberBand() const;
    // The tracker's feedback in device pixels while it drags.
    std::vector<RECT> TrackerFeedback() const;
    bool IsTracking() const { return m_tracker.IsTracking(); }

    POINT m_ptLineStart{}, m_ptLineEnd{};
    // Page units of the last right click (the paste position); far off the paper until the first one.
    POINT m_ptRButton{-100000, 100000};
    CSnapRectTracker m_tracker;

private:
    enum class DragTarget { none, templateSheets, templateRegions, dataRegions };

    void AddItemAtPoint(POINT device);
    void StartRubberBand(POINT device, MouseCursor cursor);
    void FinishRubberBand();
    void ClickRectangles(POINT device, const MouseKeys& keys, DragTarget target);
    void FinishTrack(POINT device);
    void ClickLines(POINT device);
    void MoveLines(const MouseKeys& keys);
    void DataClick(POINT device, const MouseKeys& keys);

    int HitRectangle(const std::vector<RECT>& rects, int begin, int end, POINT device,
                     const std::vector<int32_t>* layers) const;
    int HitLine(const std::vector<POINT>& starts, const std::vector<POINT>& ends, int begin, int end, POINT page) const;
    std::vector<RECT>* DragRects();
    // The tracker on the selected item as it now lies on the screen (the item may have changed or
    // the view scrolled since the click).
    void SyncTracker();
    void FullRepaint();
    void SelectionRepaint();
    void Snap(POINT device);

    CPENWICKDoc& m_doc;
    IMouseCanvas& m_canvas;
    POINT m_ptSnap{};
    DragTarget m_dragTarget = DragTarget::none;
    int m_nDragItem = -1;
};
