#pragma once
// The canvas side of mouse editing: Qt's mouse events into the editor, its cursors, capture and
// repaints onto the view, and the drag feedback drawn over the page.
#include <QPoint>

#include "editing/mouseEditing.h"

class COrvelView;
class QContextMenuEvent;
class QMouseEvent;
class QPainter;

class CMouseCanvasEditor : public IMouseCanvas {
public:
    explicit CMouseCanvasEditor(COrvelView& view);

    void OnLButtonDown(QMouseEvent* event);
    void OnMouseMove(QMouseEvent* event);
    void OnLButtonUp(QMouseEvent* event);
    void OnRButtonDown(QMouseEvent* event);
    // ESC during a tracker drag; true when it was taken.
    bool OnEscape();
    void OnContextMenu(QContextMenuEvent* event);
    // Over the page, in device pixels: the rubber band, the tracker feedback and the snap marker.
    void Paint(QPainter& painter) const;

    CMouseEditor& Editor() { return m_editor; }
    const CMouseEditor& Editor() const { return m_editor; }

    // ---- IMouseCanvas ----
    POINT ToLogical(POINT device) const override;
    POINT ToDevice(POINT page) const override;
    int GridStep() const override;
    POINT UpdateSnapMarker(POINT device) override;
    void SetCursor(MouseCursor cursor) override;
    void SetCapture(bool on) override;
    bool HasCapture() const override { return m_bCapture; }
    void Invalidate() override;
    CDocView* Sender() override;
    void OnLineTable(const RECT& dragged) override;

private:
    void Begin(QMouseEvent* event);
    void End();

    COrvelView& m_view;
    CMouseEditor m_editor;
    bool m_bCapture = false;
    bool m_bCursorSet = false;
    bool m_bRightCancelled = false; // the right button ended a drag: no context menu for it
};
