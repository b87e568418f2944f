/*
 * Turns mouse presses, moves and releases on the canvas into selections and edits of the document.
 * The mode and tool decide what a press starts. Rectangle drags run through m_tracker, with
 * m_dragTarget naming the array concerned, and that array is written on release. Rubber bands and
 * line drags have no flag of their own: the canvas capture marks them as running, and
 * m_ptLineStart and m_ptLineEnd carry their page points from one event to the next. Selected
 * lines, unlike rectangles, are rewritten in the template while the mouse moves.
 */
#include "editing/mouseEditing.h"

#include <algorithm>
#include <cmath>

#include "editing/selectionRules.h"

MouseCursor TrackerCursor(int hitCode)
{
    switch (hitCode) {
    case CSnapRectTracker::hitTopLeft:
    case CSnapRectTracker::hitBottomRight: return MouseCursor::sizeNWSE;
    case CSnapRectTracker::hitTopRight:
    case CSnapRectTracker::hitBottomLeft: return MouseCursor::sizeNESW;
    case CSnapRectTracker::hitTop:
    case CSnapRectTracker::hitBottom: return MouseCursor::sizeNS;
    case CSnapRectTracker::hitRight:
    case CSnapRectTracker::hitLeft: return MouseCursor::sizeWE;
    case CSnapRectTracker::hitMiddle: return MouseCursor::sizeAll;
    default: return MouseCursor::arrow;
    }
}

double SegmentLength(POINT a, POINT b)
{
    double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Accepts p when the detour from a over p to b is less than 0.5 longer than the direct way. For a
// line from (0,0) to (100,0), the point (50,5) has a detour of 0.499 and hits, while (50,6) has
// 0.72 and misses. The tolerance is therefore widest at the middle, grows with the length of the
// line and nearly vanishes at the ends.
bool PointOnLine(POINT a, POINT b, POINT p)
{
    return SegmentLength(a, b) - (SegmentLength(a, p) + SegmentLength(p, b)) > -0.5;
}

// Finds the index ranges of the current page, relying on data items being stored page after page
// in template order. With 2 template sheets and 3 region attributes a page holds 2 sheets and 6
// regions, so page 2 covers sheets 2 to 3 and regions 6 to 11. The end of each range is exclusive.
MousePageRange CurrentPageRange(const CPENWICKDoc& doc)
{
    const CLabelSheetTemplate& t = doc.m_template;
    const long long s = t.m_arcSheet.size();
    // The products are formed in 64 bits, because sheets times regions times page number could
    // overflow an int.
    const long long r = s * static_cast<long long>(t.m_astrRegionAttr.size());
    const long long l = t.m_aptLineStart.size();
    // A page number below 1 counts as the first page.
    const long long p = std::max(doc.m_nCurPage, 1) - 1;
    // Both bounds are cut to the array size: with 9 regions stored, the range 6 to 12 becomes 6 to
    // 9, and a page beyond the data gives an empty range instead of a bad index.
    auto cut = [](long long v, size_t n) {
        return static_cast<int>(std::min<long long>(v, static_cast<long long>(n)));
    };
    MousePageRange out;
    out.sheetBegin = cut(p * s, doc.m_arcSheet.size()), out.sheetEnd = cut((p + 1) * s, doc.m_arcSheet.size());
    out.regionBegin = cut(p * r, doc.m_arcRegion.size()), out.regionEnd = cut((p + 1) * r, doc.m_arcRegion.size());
    size_t lines = std::min(doc.m_aptLineStart.size(), doc.m_aptLineEnd.size());
    out.lineBegin = cut(p * l, lines), out.lineEnd = cut((p + 1) * l, lines);
    return out;
}

// ---------------------------------------------------------------- helpers

void CMouseEditor::Snap(POINT device) { m_ptSnap = m_canvas.UpdateSnapMarker(device); }

// Closes a content change. It takes no undo snapshot, so the caller must have done that before the
// change.
void CMouseEditor::FullRepaint()
{
    m_canvas.Invalidate();
    m_doc.UpdateAllViews(m_canvas.Sender(), kHintContent);
    m_doc.SetModifiedFlag(true);
}

// Does not touch the modified flag, since a changed selection alone is no change to the document.
void CMouseEditor::SelectionRepaint()
{
    m_canvas.Invalidate();
    m_doc.UpdateAllViews(m_canvas.Sender(), kHintSelection);
}

// Returns the lowest index whose rectangle contains the point, so of overlapping rectangles the
// earlier one wins, or -1. The comparison is made in device coordinates, where y grows downwards;
// left and top edges belong to the rectangle, right and bottom edges do not.
int CMouseEditor::HitRectangle(const std::vector<RECT>& rects, int begin, int end, POINT device,
                               const std::vector<int32_t>* layers) const
{
    end = std::min(end, static_cast<int>(rects.size()));
    for (int i = std::max(begin, 0); i < end; ++i) {
        // A filter of 0 lets every layer through. With a filter set, a rectangle without an entry
        // in the layer list is passed over, which also keeps the index inside that list.
        if (layers && m_doc.m_nLayerFilter != 0 &&
            (static_cast<size_t>(i) >= layers->size() || (*layers)[i] != m_doc.m_nLayerFilter))
            continue;
        POINT a = m_canvas.ToDevice({rects[i].left, rects[i].top});
        POINT b = m_canvas.ToDevice({rects[i].right, rects[i].bottom});
        if (device.x >= a.x && device.x < b.x && device.y >= a.y && device.y < b.y)
            return i;
    }
    return -1;
}

// Works in page coordinates, so the tolerance of PointOnLine is in page units and does not change
// with the zoom. The end is cut to the shorter of the two point arrays.
int CMouseEditor::HitLine(const std::vector<POINT>& starts, const std::vector<POINT>& ends, int begin, int end,
                          POINT page) const
{
    end = std::min({end, static_cast<int>(starts.size()), static_cast<int>(ends.size())});
    for (int k = std::max(begin, 0); k < end; ++k)
        if (PointOnLine(starts[k], ends[k], page))
            return k;
    return -1;
}

// Gives null when no drag runs, so a caller must ask before it resets m_dragTarget.
std::vector<RECT>* CMouseEditor::DragRects()
{
    switch (m_dragTarget) {
    case DragTarget::templateSheets: return &m_doc.m_template.m_arcSheet;
    case DragTarget::templateRegions: return &m_doc.m_template.m_arcRegion;
    case DragTarget::dataRegions: return &m_doc.m_arcRegion;
    default: return nullptr;
    }
}

// Brings the tracker's device rectangle in line with the selection, because the mapping from page
// to device or the selection itself may have changed since the last event. A selected region goes
// before a selected sheet, and without a valid selection the old rectangle stays.
void CMouseEditor::SyncTracker()
{
    const std::vector<RECT>* rects = nullptr;
    int i = -1;
    if (m_doc.m_nSelRegionRect >= 0)
        rects = &ShownRegionRects(m_doc), i = m_doc.m_nSelRegionRect;
    else if (m_doc.m_bTemplateMode && m_doc.m_nSelSheet >= 0)
        rects = &m_doc.m_template.m_arcSheet, i = m_doc.m_nSelSheet;
    if (!rects || static_cast<size_t>(i) >= rects->size())
        return;
    const RECT& r = (*rects)[i];
    POINT a = m_canvas.ToDevice({r.left, r.top}), b = m_canvas.ToDevice({r.right, r.bottom});
    m_tracker.m_rect = {a.x, a.y, b.x, b.y};
}

// ---------------------------------------------------------------- button down

void CMouseEditor::OnLButtonDown(POINT device, const MouseKeys& keys)
{
    // The tracker is given the current grid step at each press. Its two conversions call back into
    // this object's canvas.
    m_tracker.m_nGridStep = m_canvas.GridStep();
    m_tracker.m_toLogical = [this](POINT p) { return m_canvas.ToLogical(p); };
    m_tracker.m_toDevice = [this](POINT p) { return m_canvas.ToDevice(p); };
    // A second press during a drag must not change the selection or start another drag.
    if (m_tracker.IsTracking())
        return;
    if (!m_doc.m_bTemplateMode) {
        DataClick(device, keys);
        return;
    }
    switch (m_doc.m_nToolMode) {
    case kToolAddSheet:
    case kToolAddRegion: AddItemAtPoint(device); break;
    case kToolDrawSheet:
    case kToolDrawRegion:
        m_canvas.SetCursor(MouseCursor::crossSquare);
        // The snapshot for the two draw tools is taken here at the press; FinishRubberBand adds
        // the item without taking another.
        m_doc.SaveUndoSnapshot();
        StartRubberBand(device, MouseCursor::crossSquare);
        break;
    case kToolAddLine: StartRubberBand(device, MouseCursor::pencil); break;
    case kToolAddLineTable: StartRubberBand(device, MouseCursor::crossSquare); break;
    case kToolSelectSheets: ClickRectangles(device, keys, DragTarget::templateSheets); break;
    case kToolSelectRegions: ClickRectangles(device, keys, DragTarget::templateRegions); break;
    case kToolSelectLines: ClickLines(device); break;
    default: break;
    }
}

// Places an item of the preset size with its top left corner at the snapped point. Since page y
// grows upwards, the bottom is y - h: a point (100,500) with size 80 x 40 gives left 100, top 500,
// right 180, bottom 460. No capture is taken, so the release that follows does nothing.
void CMouseEditor::AddItemAtPoint(POINT device)
{
    m_canvas.SetCursor(MouseCursor::crossSquare);
    m_doc.SaveUndoSnapshot();
    Snap(device);
    const bool sheet = m_doc.m_nToolMode == kToolAddSheet;
    const int w = sheet ? m_doc.m_nNewSheetWidth : m_doc.m_nNewRegionWidth;
    const int h = sheet ? m_doc.m_nNewSheetHeight : m_doc.m_nNewRegionHeight;
    const int x = m_ptSnap.x, y = m_ptSnap.y;
    if (sheet)
        m_doc.AddTemplateSheet(x, y, x + w, y - h);
    else
        m_doc.AddTemplateRegion(x, y, x + w, y - h);
    FullRepaint();
}

void CMouseEditor::StartRubberBand(POINT device, MouseCursor cursor)
{
    m_canvas.SetCursor(cursor);
    Snap(device);
    // The capture is the sign that a band is running; OnMouseMove, OnLButtonUp and RubberBand all
    // test it.
    m_canvas.SetCapture(true);
    // Both ends start at the same point, so a release without a move still finds defined
    // coordinates.
    m_ptLineStart = m_ptLineEnd = m_ptSnap;
}

// Selects what lies under the pointer and, on a hit, starts a tracker drag in the same press. A
// miss is passed to the selection rules as -1 and starts no drag.
void CMouseEditor::ClickRectangles(POINT device, const MouseKeys& keys, DragTarget target)
{
    CLabelSheetTemplate& t = m_doc.m_template;
    int hit;
    const std::vector<RECT>* rects;
    if (target == DragTarget::templateSheets) {
        rects = &t.m_arcSheet;
        hit = HitRectangle(*rects, 0, static_cast<int>(rects->size()), device, nullptr);
        SelectSheetByClick(m_doc, hit, keys.ctrl);
    } else if (target == DragTarget::templateRegions) {
        rects = &t.m_arcRegion;
        hit = HitRectangle(*rects, 0, static_cast<int>(rects->size()), device, &t.m_anRegionLayer);
        SelectRegionByClick(m_doc, hit, keys.ctrl);
    } else {
        MousePageRange page = CurrentPageRange(m_doc);
        rects = &m_doc.m_arcRegion;
        // The search is limited to the current page, yet the index returned counts from the start
        // of the whole document array, as the selection and the drag need it.
        hit = HitRectangle(*rects, page.regionBegin, page.regionEnd, device, &m_doc.m_anRegionLayer);
        SelectRegionByClick(m_doc, hit, keys.ctrl);
    }
    if (hit >= 0) {
        const RECT& r = (*rects)[hit];
        // The tracker needs the rectangle twice, in page units and in device units. Both must be
        // set before HitTest and BeginTrack below, or they would work with the previously selected
        // item.
        m_tracker.m_rcSnapped = r;
        POINT a = m_canvas.ToDevice({r.left, r.top}), b = m_canvas.ToDevice({r.right, r.bottom});
        m_tracker.m_rect = {a.x, a.y, b.x, b.y};
    }
    SelectionRepaint();
    if (hit < 0)
        return;
    m_canvas.SetCursor(TrackerCursor(m_tracker.HitTest(device)));
    // Copied after the selection rules have run, so that the drag sees the multi-selection as this
    // click left it.
    m_tracker.m_apMoveRects = m_doc.m_apSelRect;
    m_dragTarget = target;
    m_nDragItem = hit;
    if (m_tracker.BeginTrack(device))
        m_canvas.SetCapture(true);
    else
        m_dragTarget = DragTarget::none;
}

// Ends a tracker drag and writes its result. The target array is fetched before m_dragTarget is
// cleared, and the snapshot is taken before ApplyDrag changes the rectangles, so undo gets back
// the positions before the drag. A drag without change leaves no snapshot and no modified flag.
void CMouseEditor::FinishTrack(POINT device)
{
    const bool changed = m_tracker.EndTrack(device);
    m_canvas.SetCapture(false);
    std::vector<RECT>* rects = DragRects();
    const DragTarget target = m_dragTarget;
    m_dragTarget = DragTarget::none;
    if (!changed || !rects) {
        m_canvas.Invalidate(); // the feedback goes
        return;
    }
    m_doc.SaveUndoSnapshot();
    m_tracker.ApplyDrag(*rects, m_nDragItem);
    if (target == DragTarget::templateSheets)
        EndSheetDrag(m_doc);
    else
        EndRegionDrag(m_doc);
    m_canvas.Invalidate();
    m_doc.UpdateAllViews(m_canvas.Sender(), target == DragTarget::dataRegions ? kHintSelection : kHintContent);
    m_doc.SetModifiedFlag(true);
}

void CMouseEditor::ClickLines(POINT device)
{
    // MoveLines rewrites the lines during the drag, so the snapshot has to be taken at the press,
    // before the first move.
    m_doc.SaveUndoSnapshot();
    CLabelSheetTemplate& t = m_doc.m_template;
    int hit = HitLine(t.m_aptLineStart, t.m_aptLineEnd, 0, static_cast<int>(t.m_aptLineStart.size()),
                      m_canvas.ToLogical(device));
    SelectLineByClick(m_doc, hit);
    if (hit >= 0) {
        m_canvas.SetCursor(MouseCursor::lineArrow);
        // The capture is taken on a hit only; without it OnMouseMove does not move lines and the
        // release is ignored.
        m_canvas.SetCapture(true);
    }
    Snap(device);
    m_ptLineStart = m_ptLineEnd = m_ptSnap;
    SelectionRepaint();
}

// Shift goes first and picks a sheet, then the line key picks a line, and otherwise regions are
// clicked. Of the three, only regions can be dragged in data mode.
void CMouseEditor::DataClick(POINT device, const MouseKeys& keys)
{
    MousePageRange page = CurrentPageRange(m_doc);
    if (keys.shift) {
        int hit = HitRectangle(m_doc.m_arcSheet, page.sheetBegin, page.sheetEnd, device, nullptr);
        SelectCurrentSheetByClick(m_doc, hit);
        SelectionRepaint();
        return;
    }
    if (keys.LineKey()) {
        int hit =
            HitLine(m_doc.m_aptLineStart, m_doc.m_aptLineEnd, page.lineBegin, page.lineEnd, m_canvas.ToLogical(device));
        SelectDataLineByClick(m_doc, hit);
        if (hit >= 0)
            m_canvas.SetCursor(MouseCursor::lineArrow);
        m_canvas.Invalidate();
        return;
    }
    ClickRectangles(device, keys, DragTarget::dataRegions);
}

// ---------------------------------------------------------------- mouse move

void CMouseEditor::OnMouseMove(POINT device, const MouseKeys& keys)
{
    // While the tracker runs, a move only updates its feedback. The document's rectangles stay as
    // they are until FinishTrack.
    if (m_tracker.IsTracking()) {
        m_tracker.TrackTo(device);
        m_canvas.Invalidate();
        return;
    }
    // Must come before the HitTest calls below, which compare the pointer with the tracker's
    // rectangle.
    SyncTracker();
    if (!m_doc.m_bTemplateMode) {
        if (keys.LineKey()) {
            MousePageRange page = CurrentPageRange(m_doc);
            if (HitLine(m_doc.m_aptLineStart, m_doc.m_aptLineEnd, page.lineBegin, page.lineEnd,
                        m_canvas.ToLogical(device)) >= 0)
                m_canvas.SetCursor(MouseCursor::lineArrow);
        } else if (m_doc.m_nSelRegionRect >= 0) {
            m_canvas.SetCursor(TrackerCursor(m_tracker.HitTest(device)));
        }
        return;
    }
    const CLabelSheetTemplate& t = m_doc.m_template;
    const bool captured = m_canvas.HasCapture();
    switch (m_doc.m_nToolMode) {
    case kToolAddSheet:
    case kToolAddRegion:
        m_canvas.SetCursor(MouseCursor::crossSquare);
        Snap(device);
        break;
    case kToolDrawSheet:
    case kToolDrawRegion:
    case kToolAddLineTable:
        m_canvas.SetCursor(MouseCursor::crossSquare);
        Snap(device);
        if (captured) {
            m_ptLineEnd = m_ptSnap;
            m_canvas.Invalidate();
        }
        break;
    case kToolAddLine: {
        m_canvas.SetCursor(MouseCursor::pencil);
        Snap(device);
        if (!captured)
            break;
        POINT end = m_ptSnap;
        const int n = static_cast<int>(std::min(t.m_aptLineStart.size(), t.m_aptLineEnd.size()));
        // CTRL holds x at the start, giving a vertical line, and pulls its end onto the first
        // horizontal line under the pointer. From (100,500) with the pointer at (130,203) and a
        // line at y = 200 from x = 0 to 300, the end becomes (100,200). The test uses the snapped
        // pointer, not the end held at x = 100.
        if (keys.ctrl) {
            end = {m_ptLineStart.x, m_ptSnap.y};
            for (int k = 0; k < n; ++k)
                if (t.m_aptLineStart[k].y == t.m_aptLineEnd[k].y &&
                    PointOnLine(t.m_aptLineStart[k], t.m_aptLineEnd[k], m_ptSnap)) {
                    end.y = t.m_aptLineStart[k].y;
                    break;
                }
        } else if (keys.shift) {
            end = {m_ptSnap.x, m_ptLineStart.y};
            for (int k = 0; k < n; ++k)
                if (t.m_aptLineStart[k].x == t.m_aptLineEnd[k].x &&
                    PointOnLine(t.m_aptLineStart[k], t.m_aptLineEnd[k], m_ptSnap)) {
                    end.x = t.m_aptLineStart[k].x;
                    break;
                }
        }
        m_ptLineEnd = end;
        m_canvas.Invalidate();
        break;
    }
    case kToolSelectLines:
        if (captured) {
            m_canvas.SetCursor(MouseCursor::lineArrow);
            Snap(device);
            MoveLines(keys);
            m_canvas.Invalidate();
        } else if (HitLine(t.m_aptLineStart, t.m_aptLineEnd, 0, static_cast<int>(t.m_aptLineStart.size()),
                           m_canvas.ToLogical(device)) >= 0) {
            m_canvas.SetCursor(MouseCursor::lineArrow);
        }
        break;
    case kToolSelectSheets:
        if (m_doc.m_nSelSheet >= 0)
            m_canvas.SetCursor(TrackerCursor(m_tracker.HitTest(device)));
        break;
    case kToolSelectRegions:
        if (m_doc.m_nSelRegionRect >= 0)
            m_canvas.SetCursor(TrackerCursor(m_tracker.HitTest(device)));
        break;
    default: break;
    }
}

// Moves the selected lines by the step since the last mouse move, not by the distance from the
// press. With CTRL the step is vertical, with SHIFT horizontal: from (100,500) with the pointer
// snapped to (110,480), CTRL gives the step (0,-20).
void CMouseEditor::MoveLines(const MouseKeys& keys)
{
    CLabelSheetTemplate& t = m_doc.m_template;
    POINT target = m_ptSnap;
    if (keys.ctrl)
        target = {m_ptLineStart.x, m_ptSnap.y};
    else if (keys.shift)
        target = {m_ptSnap.x, m_ptLineStart.y};
    m_ptLineEnd = target;
    const POINT d{target.x - m_ptLineStart.x, target.y - m_ptLineStart.y};
    const int n = static_cast<int>(std::min(t.m_aptLineStart.size(), t.m_aptLineEnd.size()));
    // An end point moved with CTRL or SHIFT lands on the first horizontal or vertical line under it.
    auto settle = [&](POINT& pt) {
        if (!keys.ctrl && !keys.shift)
            return;
        // Lines under the point that run in the wrong direction are skipped and the search goes
        // on. Only one coordinate is changed, so the point keeps to its direction of travel: with
        // CTRL, an end at (100,203) near a long line at y = 200 lands on (100,200).
        for (int m = 0; m < n; ++m) {
            const POINT& a = t.m_aptLineStart[m];
            const POINT& b = t.m_aptLineEnd[m];
            if (!PointOnLine(a, b, pt))
                continue;
            if (keys.ctrl && a.y == b.y) {
                pt.y = a.y;
                return;
            }
            if (!keys.ctrl && a.x == b.x) {
                pt.x = a.x;
                return;
            }
        }
    };
    for (int32_t s : m_doc.m_anSelLine) {
        if (s < 0 || s >= n)
            continue;
        POINT& start = t.m_aptLineStart[s];
        POINT& end = t.m_aptLineEnd[s];
        // Home or Up moves only the end point, End or Down only the start point. Without these
        // keys both points move by the same step and are not settled, which keeps the length and
        // slope of the line.
        if (keys.home || keys.up) {
            end.x += d.x, end.y += d.y;
            settle(end);
        } else if (keys.end || keys.down) {
            start.x += d.x, start.y += d.y;
            settle(start);
        } else {
            start.x += d.x, start.y += d.y;
            end.x += d.x, end.y += d.y;
        }
    }
    // The next step is measured from here; keeping the old start would apply the same movement
    // again at the next mouse move.
    m_ptLineStart = m_ptLineEnd;
}

// ---------------------------------------------------------------- button up

void CMouseEditor::OnLButtonUp(POINT device, const MouseKeys&)
{
    // A tracker drag is finished first, as it also holds the capture and runs in data mode too.
    // Past this point the capture alone tells a running band or line drag from a plain click.
    if (m_tracker.IsTracking()) {
        FinishTrack(device);
        return;
    }
    if (!m_doc.m_bTemplateMode || !m_canvas.HasCapture())
        return;
    m_canvas.SetCapture(false);
    // The release position is not used: the result rests on the points stored by the last mouse
    // move.
    FinishRubberBand();
}

void CMouseEditor::FinishRubberBand()
{
    CLabelSheetTemplate& t = m_doc.m_template;
    switch (m_doc.m_nToolMode) {
    case kToolDrawSheet:
    case kToolDrawRegion: {
        // The drag may have gone in any direction, so the corners are put in order before the item
        // is added.
        RECT r = NormalizePageRect({m_ptLineStart.x, m_ptLineStart.y, m_ptLineEnd.x, m_ptLineEnd.y});
        if (m_doc.m_nToolMode == kToolDrawSheet)
            m_doc.AddTemplateSheet(r.left, r.top, r.right, r.bottom);
        else
            m_doc.AddTemplateRegion(r.left, r.top, r.right, r.bottom);
        FullRepaint();
        break;
    }
    case kToolAddLine:
        // No snapshot was taken when this tool was pressed, so it is taken now. The four pushes
        // belong together, because start, end, width and colour of a line share one index.
        m_doc.SaveUndoSnapshot();
        t.m_aptLineStart.push_back(m_ptLineStart);
        t.m_aptLineEnd.push_back(m_ptLineEnd);
        t.m_anLineWidth.push_back(m_doc.m_nNewLineWidth);
        t.m_aclrLine.push_back(m_doc.m_clrNewLine);
        FullRepaint();
        break;
    case kToolAddLineTable:
        m_canvas.Invalidate();
        // The template is not changed here; the canvas receives the two corners in the order of
        // the drag.
        m_canvas.OnLineTable({m_ptLineStart.x, m_ptLineStart.y, m_ptLineEnd.x, m_ptLineEnd.y});
        break;
    // The lines already stand at their new place, and the snapshot dates from the press, so only
    // the repaint and the modified flag remain.
    case kToolSelectLines: FullRepaint(); break;
    default: break;
    }
}

// ---------------------------------------------------------------- right button, cancel

void CMouseEditor::OnRButtonDown(POINT device)
{
    // During a drag the right button cancels it and leaves m_ptRButton alone; otherwise the click
    // is kept in page coordinates.
    if (m_tracker.IsTracking()) {
        OnCancel();
        return;
    }
    m_ptRButton = m_canvas.ToLogical(device);
}

// Acts on a tracker drag only. Nothing has to be restored, because the rectangles are not written
// before FinishTrack.
void CMouseEditor::OnCancel()
{
    if (!m_tracker.IsTracking())
        return;
    m_tracker.CancelTrack();
    m_dragTarget = DragTarget::none;
    m_canvas.SetCapture(false);
    m_canvas.Invalidate();
}

void CMouseEditor::OnCaptureLost()
{
    // Whatever ran is abandoned; the snapshot of modes 7 and 8 stays.
    OnCancel();
}

// ---------------------------------------------------------------- feedback

MouseRubberBand CMouseEditor::RubberBand() const
{
    MouseRubberBand band;
    // Without a running band the result stays at its defaults. A tracker drag holds the capture as
    // well and must be ruled out separately, since TrackerFeedback supplies its rectangles.
    if (!m_doc.m_bTemplateMode || !m_canvas.HasCapture() || m_tracker.IsTracking())
        return band;
    band.from = m_ptLineStart, band.to = m_ptLineEnd;
    switch (m_doc.m_nToolMode) {
    case kToolDrawSheet:
        band.kind = m_doc.m_bNewSheetEllipse ? MouseRubberBand::ellipse : MouseRubberBand::rectangle;
        band.color = RGB(255, 0, 255);
        break;
    case kToolDrawRegion:
        band.kind = m_doc.m_bNewRegionEllipse ? MouseRubberBand::ellipse : MouseRubberBand::rectangle;
        band.color = RGB(255, 255, 0);
        break;
    case kToolAddLine:
        band.kind = MouseRubberBand::line;
        band.color = RGB(0, 255, 255);
        break;
    case kToolAddLineTable:
        band.kind = MouseRubberBand::rectangle;
        band.color = RGB(0, 255, 255);
        break;
    default: break;
    }
    return band;
}

// The tracker derives its feedback from the stored rectangles, which still hold the positions
// before the drag. Without a target it is given an empty list.
std::vector<RECT> CMouseEditor::TrackerFeedback() const
{
    static const std::vector<RECT> kNone;
    switch (m_dragTarget) {
    case DragTarget::templateSheets: return m_tracker.FeedbackRects(m_doc.m_template.m_arcSheet);
    case DragTarget::templateRegions: return m_tracker.FeedbackRects(m_doc.m_template.m_arcRegion);
    case DragTarget::dataRegions: return m_tracker.FeedbackRects(m_doc.m_arcRegion);
    default: return m_tracker.FeedbackRects(kNone);
    }
}
