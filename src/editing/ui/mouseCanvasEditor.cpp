/*
 * Stands between the Qt view and the mouse editor: events go in as device points with a sample of
 * the held keys, and the editor calls back for coordinates, snapping, cursor, capture and
 * repaints, which are answered from the view. The left-button and move handlers run between Begin
 * and End, so that End can tell whether the editor chose a cursor during the event. Paint keeps no
 * drag state of its own but asks the editor for the current feedback each time. A right press
 * leaves a flag that the context menu event after it uses up.
 */
#include "editing/ui/mouseCanvasEditor.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>

#include "canvas/pageRenderer.h"
#include "canvas/ui/orvelView.h"
#include "editing/selectionRules.h"
#include "editing/ui/layoutDialogs.h"
#include "editing/ui/mouseKeyState.h"
#include "uikit/commandFrame.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"

namespace {

POINT Pt(QPoint p) { return {p.x(), p.y()}; }
QPoint QPt(POINT p) { return {p.x, p.y}; }

// A COLORREF keeps red in its lowest byte, the reverse of QRgb, so the channels are taken out one
// by one: 0x000000FF is pure red.
QColor Color(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The program's own cursors, drawn black on white on a 32 x 32 pixmap.
QCursor DrawnCursor(MouseCursor which)
{
    // Each shape is drawn twice, 3 pixels wide in white and then 1 pixel wide in black, which
    // leaves a white edge that shows on dark ground.
    QPixmap pix(32, 32);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    auto stroke = [&](auto draw) {
        p.setPen(QPen(Qt::white, 3));
        draw();
        p.setPen(QPen(Qt::black, 1));
        draw();
    };
    // The point where the cross-hair's lines meet; the pencil and the arrow move it to their tips.
    QPoint hot(15, 15);
    switch (which) {
    case MouseCursor::crossSquare: // cross-hair with a small square frame at its lower right
        stroke([&] {
            p.drawLine(15, 4, 15, 26);
            p.drawLine(4, 15, 26, 15);
            p.drawRect(19, 19, 8, 8);
        });
        break;
    case MouseCursor::pencil:
        stroke([&] {
            p.drawLine(1, 30, 5, 18);
            p.drawLine(1, 30, 13, 26);
            p.drawLine(5, 18, 22, 1);
            p.drawLine(13, 26, 30, 9);
            p.drawLine(22, 1, 30, 9);
        });
        hot = QPoint(1, 30);
        break;
    default: // an arrow pointing down
        stroke([&] {
            p.drawLine(15, 1, 15, 30);
            p.drawLine(15, 30, 8, 21);
            p.drawLine(15, 30, 22, 21);
        });
        hot = QPoint(15, 30);
        break;
    }
    p.end();
    return QCursor(pix, hot.x(), hot.y());
}

QCursor CursorFor(MouseCursor c)
{
    switch (c) {
    case MouseCursor::crossSquare:
    case MouseCursor::pencil:
    case MouseCursor::lineArrow: {
        // Function statics, because a QPixmap needs the running application; the first request for
        // one of the three draws them all, and later ones reuse them.
        static const QCursor cross = DrawnCursor(MouseCursor::crossSquare);
        static const QCursor pencil = DrawnCursor(MouseCursor::pencil);
        static const QCursor arrow = DrawnCursor(MouseCursor::lineArrow);
        return c == MouseCursor::crossSquare ? cross : c == MouseCursor::pencil ? pencil : arrow;
    }
    case MouseCursor::sizeNWSE: return Qt::SizeFDiagCursor;
    case MouseCursor::sizeNESW: return Qt::SizeBDiagCursor;
    case MouseCursor::sizeNS: return Qt::SizeVerCursor;
    case MouseCursor::sizeWE: return Qt::SizeHorCursor;
    case MouseCursor::sizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

// The corners may come in either order, and a RECT's right and bottom lie just outside it while
// QRect's two-point form includes both points. So left 30 and right 10 become columns 10 to 29, 20
// pixels wide.
QRect DeviceRect(const RECT& r)
{
    return QRect(QPoint(std::min(r.left, r.right), std::min(r.top, r.bottom)),
                 QPoint(std::max(r.left, r.right) - 1, std::max(r.top, r.bottom) - 1));
}

} // namespace

// The view's document is dereferenced here, so the view must already have one when this object is
// built.
CMouseCanvasEditor::CMouseCanvasEditor(COrvelView& view) : m_view(view), m_editor(*view.GetDocument(), *this)
{
    m_editor.m_tracker.m_nHandleSize = kTrackerHandleSize;
    WatchMouseEditingKeys();
}

// ---------------------------------------------------------------- events

void CMouseCanvasEditor::Begin(QMouseEvent*) { m_bCursorSet = false; }

void CMouseCanvasEditor::End()
{
    // Without a cursor of its own the canvas shows the arrow again, except while a drag holds the mouse.
    if (!m_bCursorSet && !m_bCapture)
        m_view.viewport()->unsetCursor();
    m_view.UpdateStatusPanes();
}

void CMouseCanvasEditor::OnLButtonDown(QMouseEvent* event)
{
    Begin(event);
    m_editor.OnLButtonDown(Pt(event->position().toPoint()), SampleMouseKeys(event->modifiers()));
    End();
}

void CMouseCanvasEditor::OnMouseMove(QMouseEvent* event)
{
    Begin(event);
    m_editor.OnMouseMove(Pt(event->position().toPoint()), SampleMouseKeys(event->modifiers()));
    End();
}

void CMouseCanvasEditor::OnLButtonUp(QMouseEvent* event)
{
    Begin(event);
    m_editor.OnLButtonUp(Pt(event->position().toPoint()), SampleMouseKeys(event->modifiers()));
    End();
}

void CMouseCanvasEditor::OnRButtonDown(QMouseEvent* event)
{
    // Read before the press is passed on, since the editor may end the drag in that call and the
    // menu handler could no longer tell.
    m_bRightCancelled = m_editor.IsTracking();
    m_editor.OnRButtonDown(Pt(event->position().toPoint()));
}

bool CMouseCanvasEditor::OnEscape()
{
    if (!m_editor.IsTracking())
        return false;
    m_editor.OnCancel();
    return true;
}

void CMouseCanvasEditor::OnContextMenu(QContextMenuEvent* event)
{
    // The exchange clears the flag as it is tested, so one cancelled drag suppresses one menu and
    // the next right click opens it again.
    if (m_editor.IsTracking() || std::exchange(m_bRightCancelled, false))
        return;
    const CPENWICKDoc* doc = m_view.GetDocument();
    QWidget* window = m_view.window();
    auto* frame = dynamic_cast<CCommandFrame*>(window);
    QMenu menu(frame ? window : &m_view);
    // The command table's text wins over the fallback. The enabled state and the action come from
    // the command frame, so both are set up only when the window is one.
    auto add = [&](UINT id, const char* fallback) {
        const CCommandInfo* info = CCommandTable::Get().Find(id);
        QAction* a = menu.addAction(info ? info->text : QString::fromUtf8(fallback));
        if (!frame)
            return;
        a->setEnabled(CCommandTable::Get().QueryState(id, frame->Route()).m_bEnabled);
        QObject::connect(a, &QAction::triggered, window, [frame, id] { frame->OnCmdMsg(id); });
    };
    if (doc && doc->m_bTemplateMode) {
        add(ID_DELETE_ITEM, "削除(&D)");
        menu.addSeparator();
    }
    add(ID_IMPORT_TEXT, "文字列の読み込み(&T)");
    m_view.activateWindow();
    menu.exec(event->globalPos());
}

// ---------------------------------------------------------------- feedback

void CMouseCanvasEditor::Paint(QPainter& p) const
{
    p.save();
    // ToDevice already yields device pixels; a transform left on the painter would be applied on
    // top of it.
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // The feedback is laid over the page the way it is taken off again: by exclusive or.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const MouseRubberBand band = m_editor.RubberBand();
    if (band.kind != MouseRubberBand::none) {
        QPoint a = QPt(ToDevice(band.from)), b = QPt(ToDevice(band.to));
        p.setPen(QPen(Color(band.color), 0, Qt::DotLine));
        if (band.kind == MouseRubberBand::line)
            p.drawLine(a, b);
        else if (band.kind == MouseRubberBand::ellipse)
            p.drawEllipse(QRect(a, b).normalized());
        else
            p.drawRect(QRect(a, b).normalized());
    }
    const std::vector<RECT> feedback = m_editor.TrackerFeedback();
    // With no move rectangles the tracker is drawn as a plain frame over the page. During a move
    // the outlines are dotted white under exclusive or, which inverts what lies beneath them and
    // so shows on light and dark alike.
    if (m_editor.m_tracker.m_apMoveRects.empty()) {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (const RECT& r : feedback)
            DrawTrackerFrame(p, DeviceRect(r));
        // Back to exclusive or for the snap marker below.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    } else {
        p.setPen(QPen(QColor(255, 255, 255), 0, Qt::DotLine));
        for (const RECT& r : feedback)
            p.drawRect(DeviceRect(r));
    }
    if (m_view.viewport()->rect().contains(m_view.m_ptLastMouse)) {
        // Under exclusive or this cyan turns a white page pixel red: 255,255,255 with 0,255,255
        // gives 255,0,0.
        p.setPen(QPen(QColor(0, 255, 255), 0));
        p.drawPoint(QPt(ToDevice(m_view.m_ptSnap)));
    }
    p.restore();
}

// ---------------------------------------------------------------- IMouseCanvas

POINT CMouseCanvasEditor::ToLogical(POINT device) const { return m_view.Mapping().DPtoLP(QPt(device)); }

POINT CMouseCanvasEditor::ToDevice(POINT page) const { return Pt(m_view.Mapping().LPtoDP(page)); }

int CMouseCanvasEditor::GridStep() const { return m_view.m_nGridStep; }

POINT CMouseCanvasEditor::UpdateSnapMarker(POINT device)
{
    m_view.UpdateSnapMarker(QPt(device));
    return m_view.m_ptSnap;
}

void CMouseCanvasEditor::SetCursor(MouseCursor cursor)
{
    // Tells End to leave this cursor in place; without it the arrow would return at the end of the
    // same event.
    m_bCursorSet = true;
    m_view.viewport()->setCursor(CursorFor(cursor));
}

// Only a flag is kept: Qt itself sends the moves to the widget where the button went down until it
// is released.
void CMouseCanvasEditor::SetCapture(bool on) { m_bCapture = on; }

void CMouseCanvasEditor::Invalidate() { m_view.viewport()->update(); }

CDocView* CMouseCanvasEditor::Sender() { return &m_view; }

void CMouseCanvasEditor::OnLineTable(const RECT& dragged)
{
    // The page is repainted only when the dialog reports success; without a document it is not
    // opened.
    if (CPENWICKDoc* doc = m_view.GetDocument(); doc && RunLineTableDialog(*doc, dragged, &m_view, m_view.window()))
        Invalidate();
}
