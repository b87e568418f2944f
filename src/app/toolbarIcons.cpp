/*
 * Paints small toolbar pictures from lines, boxes and letters instead of loading image files.
 * ToolbarIcon prepares a transparent pixmap and hands a painter to Draw, which picks the picture
 * by command id and composes it from the helper shapes. Coordinates are pixels of the 16 x 15
 * bitmap, with y growing downward. The helpers set pen, brush or font and do not restore them, so
 * within a picture the order of calls decides both what lies on top and which pen the next step
 * inherits.
 */
#include "app/toolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include "uikit/commandIds.h"

namespace {

const QColor kInk(0, 0, 0);
const QColor kBlue(0, 0, 160);
const QColor kGray(128, 128, 128);

// Draws with the painter's current pen, which the caller must set first, and leaves its font
// behind. The size is in pixels rather than points, so the letter does not grow with the screen's
// resolution.
void Letter(QPainter& p, const QString& s, const QRectF& r, bool bold = false, bool italic = false, int px = 12)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, s);
}

// x and y are the top left of a box 4 wide and 8 high. With x 6, y 3.5 and left set, the tip lies
// at (6, 7.5), half way down the 15 pixel picture.
void Triangle(QPainter& p, double x, double y, bool left)
{
    QPolygonF t;
    if (left)
        t << QPointF(x + 4, y) << QPointF(x, y + 4) << QPointF(x + 4, y + 8);
    else
        t << QPointF(x, y) << QPointF(x + 4, y + 4) << QPointF(x, y + 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(t);
}

// Four text lines within columns 2 to 13: align 0 sets them left, 1 centred, any other value
// right. The line of width 8 thus starts at column 4 when centred (2 + 4 / 2) and at column 6 when
// set right (14 - 8).
void Lines(QPainter& p, int align)
{
    p.setPen(QPen(kInk, 1));
    const int widths[4] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        int w = widths[i];
        int x = align == 0 ? 2 : align == 1 ? 2 + (12 - w) / 2 : 14 - w;
        // drawLine paints both end points, hence the - 1: width 12 from column 2 ends at column
        // 13.
        p.drawLine(x, 3 + i * 3, x + w - 1, 3 + i * 3);
    }
}

void TurnArrow(QPainter& p, bool clockwise)
{
    p.setPen(QPen(kBlue, 1.2));
    p.setBrush(Qt::NoBrush);
    QRectF arc(2, 2, 11, 11);
    // Qt counts arc angles in sixteenths of a degree from three o'clock, positive ones
    // counter-clockwise, so the sign of the sweep alone sets the direction.
    p.drawArc(arc, 30 * 16, clockwise ? -240 * 16 : 240 * 16);
    // The head at the arc's end.
    QPointF tip = clockwise ? QPointF(3.2, 9.8) : QPointF(11.8, 9.8);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    QPolygonF head;
    head << tip + QPointF(-2.5, -1) << tip + QPointF(2.5, -1) << tip + QPointF(0, 2.5);
    p.drawPolygon(head);
}

// An outline drawn with a 1 pixel pen covers one column and one row more than the rectangle's
// size: QRect(1, 2, 13, 10) fills columns 1 to 14 and rows 2 to 12. Keep that in mind when placing
// boxes near the edge. The dotted pen stays set afterwards.
void DashedBox(QPainter& p, const QRect& r, const QBrush& fill = Qt::NoBrush)
{
    p.setBrush(fill);
    p.setPen(QPen(kInk, 1, Qt::DotLine));
    p.drawRect(r);
}

void Sheet(QPainter& p, const QRect& r)
{
    p.setBrush(Qt::white);
    p.setPen(QPen(kInk, 1));
    p.drawRect(r);
}

// x and y are the centre. The arms reach 3 pixels, so the centre (12, 11) used by the callers just
// fits, with ends at column 15 and row 14.
void Plus(QPainter& p, int x, int y)
{
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.drawLine(x - 3, y, x + 3, y);
    p.drawLine(x, y - 3, x, y + 3);
}

// x and y are the tip of the pointer; the shape reaches 5.5 pixels to the right and 8 down from
// it.
void Cursor(QPainter& p, int x, int y)
{
    QPolygonF a;
    a << QPointF(x, y) << QPointF(x, y + 7) << QPointF(x + 2, y + 5) << QPointF(x + 4, y + 8) << QPointF(x + 5, y + 7)
      << QPointF(x + 3, y + 4.5) << QPointF(x + 5.5, y + 4.5);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(a);
}

void Pencil(QPainter& p)
{
    p.setPen(QPen(QColor(160, 80, 0), 2));
    p.drawLine(8, 12, 14, 6);
}

// The horizontal stroke belongs to both pictures; plus only adds the vertical one through the lens
// centre at (6, 6).
void Magnifier(QPainter& p, bool plus)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(QPen(kInk, 2.2));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(4, 6), QPointF(8, 6));
    if (plus)
        p.drawLine(QPointF(6, 4), QPointF(6, 8));
}

// Painted from back to front: the grey body covers the lower edge of the upper paper, and the
// lower paper then covers part of the body.
void Printer(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(1, 6, 13, 5);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 7, 3);
}

// An id without a case paints nothing, so its picture stays fully transparent.
void Draw(QPainter& p, UINT id)
{
    switch (id) {
    case ID_FILE_NEW: {
        QPolygon page;
        page << QPoint(3, 1) << QPoint(9, 1) << QPoint(12, 4) << QPoint(12, 13) << QPoint(3, 13);
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawPolygon(page);
        p.drawLine(9, 1, 9, 4);
        p.drawLine(9, 4, 12, 4);
        break;
    }
    case ID_FILE_OPEN:
        p.setPen(QPen(QColor(128, 96, 0), 1));
        p.setBrush(QColor(255, 220, 96));
        p.drawRect(1, 4, 12, 9);
        p.drawRect(1, 2, 5, 2);
        p.setBrush(QColor(255, 240, 160));
        p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 13), QPoint(1, 13)}));
        break;
    case ID_FILE_SAVE:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(64, 96, 192));
        p.drawRect(1, 1, 13, 12);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(4, 9, 7, 4);
        break;
    case ID_TEMPLATE_MODE:
        p.setPen(QPen(kBlue, 1));
        p.setBrush(Qt::white);
        // Cells step by 7 and 6 pixels, which with their outlines makes them touch without
        // overlapping: columns 1 to 7 and 8 to 14, rows 1 to 6 and 7 to 12.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                p.drawRect(1 + c * 7, 1 + r * 6, 6, 5);
        break;
    case ID_DATA_MODE:
        Sheet(p, QRect(2, 1, 11, 12));
        p.setPen(QPen(kBlue, 1));
        for (int i = 0; i < 4; ++i)
            p.drawLine(4, 3 + i * 3, 11, 3 + i * 3);
        break;
    case ID_SHEET_BACKGROUND:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(160, 224, 160));
        p.drawRect(1, 2, 13, 10);
        break;
    case ID_SHEET_ADJUST:
        Sheet(p, QRect(3, 3, 9, 8));
        // The solid pen left by Sheet outlines these corner handles too, so they come out 3 x 3
        // pixels.
        p.setBrush(kInk);
        for (QPoint c : {QPoint(2, 2), QPoint(11, 2), QPoint(2, 10), QPoint(11, 10)})
            p.drawRect(QRect(c, QSize(2, 2)));
        break;
    case ID_TEXT_FONT:
        p.setPen(kInk);
        Letter(p, QStringLiteral("A"), QRectF(0, 0, 11, 15), true, false, 12);
        Letter(p, QStringLiteral("a"), QRectF(8, 4, 8, 11), false, false, 9);
        break;
    case ID_TEXT_COLOR:
        p.setPen(kInk);
        // The box starts above the picture to lift the letter clear of the red bar in rows 11 to
        // 13.
        Letter(p, QStringLiteral("A"), QRectF(0, -2, 16, 13), true);
        p.fillRect(2, 11, 12, 3, QColor(255, 0, 0));
        break;
    case ID_TEXT_ITALIC:
        p.setPen(kInk);
        Letter(p, QStringLiteral("I"), QRectF(0, 0, 16, 15), true, true, 13);
        break;
    case ID_TEXT_BOLD:
        p.setPen(kInk);
        Letter(p, QStringLiteral("B"), QRectF(0, 0, 16, 15), true, false, 13);
        break;
    case ID_TEXT_STRIKEOUT:
        p.setPen(kInk);
        Letter(p, QStringLiteral("S"), QRectF(0, 0, 16, 15), true, false, 13);
        p.setPen(QPen(QColor(200, 0, 0), 1));
        p.drawLine(2, 8, 13, 8);
        break;
    case ID_TEXT_UNDERLINE:
        p.setPen(kInk);
        Letter(p, QStringLiteral("U"), QRectF(0, -2, 16, 15), true, false, 12);
        p.drawLine(3, 13, 12, 13);
        break;
    case ID_TEXT_ALIGN_LEFT: Lines(p, 0); break;
    case ID_TEXT_ALIGN_CENTER: Lines(p, 1); break;
    case ID_TEXT_ALIGN_RIGHT: Lines(p, 2); break;
    case ID_TEXT_ROTATE_CW:
    case ID_TEXT_ROTATE_CCW:
        TurnArrow(p, id == ID_TEXT_ROTATE_CW);
        // TurnArrow leaves the painter without a pen, and text drawn without a pen does not
        // appear.
        p.setPen(kInk);
        Letter(p, QStringLiteral("A"), QRectF(3, 3, 10, 10), true, false, 8);
        break;
    case ID_TEXT_OUTLINE: {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(14);
        f.setBold(true);
        QPainterPath path;
        // A path is used because it can have a fill and an outline of different colours, while
        // drawText knows only the pen. The 13 is the baseline of the letter, not its top.
        path.addText(2.5, 13, f, QStringLiteral("A"));
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(255, 255, 160));
        p.drawPath(path);
        break;
    }
    case ID_REGION_BACKGROUND: DashedBox(p, QRect(1, 2, 13, 10), QColor(255, 240, 128)); break;
    case ID_REGION_BORDER:
        p.setPen(QPen(kInk, 2));
        p.setBrush(Qt::white);
        p.drawRect(2, 3, 11, 9);
        break;
    case ID_REGION_ROTATE_CW:
    case ID_REGION_ROTATE_CCW:
        DashedBox(p, QRect(4, 4, 7, 6));
        TurnArrow(p, id == ID_REGION_ROTATE_CW);
        break;
    case ID_REGION_ADJUST:
        DashedBox(p, QRect(3, 3, 9, 8));
        p.setBrush(kInk);
        // Without this the dotted pen from DashedBox would outline the handles; they are plain 2 x
        // 2 squares here.
        p.setPen(Qt::NoPen);
        for (QPoint c : {QPoint(2, 2), QPoint(11, 2), QPoint(2, 10), QPoint(11, 10)})
            p.drawRect(QRect(c, QSize(2, 2)));
        break;
    case ID_LINE_ADJUST:
        p.setPen(QPen(kInk, 1));
        p.drawLine(3, 12, 12, 3);
        p.setBrush(kInk);
        p.drawRect(1, 11, 2, 2);
        p.drawRect(12, 2, 2, 2);
        break;
    case ID_PRINT_SETTINGS:
        Printer(p);
        p.setPen(QPen(QColor(0, 128, 0), 1.5));
        p.drawLine(QPointF(9, 3), QPointF(11, 5));
        p.drawLine(QPointF(11, 5), QPointF(15, 0));
        break;
    case ID_FILE_PRINT: Printer(p); break;
    case ID_APP_ABOUT:
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(1, 0.5, 14, 14));
        // The disc was drawn without a pen, so one must be set again before the letter.
        p.setPen(Qt::white);
        Letter(p, QStringLiteral("?"), QRectF(1, 0.5, 14, 14), true, false, 11);
        break;
    case ID_TOOL_ADD_SHEET:
        Sheet(p, QRect(1, 1, 10, 9));
        Plus(p, 12, 11);
        break;
    case ID_TOOL_DRAW_SHEET:
        Sheet(p, QRect(1, 1, 10, 9));
        Pencil(p);
        break;
    case ID_TOOL_SELECT_SHEETS:
        Sheet(p, QRect(1, 1, 10, 9));
        Cursor(p, 8, 6);
        break;
    case ID_TOOL_ADD_REGION:
        DashedBox(p, QRect(1, 1, 10, 9));
        p.setPen(kInk);
        Letter(p, QStringLiteral("A"), QRectF(1, 1, 10, 9), false, false, 8);
        Plus(p, 12, 11);
        break;
    case ID_TOOL_DRAW_REGION:
        DashedBox(p, QRect(1, 1, 10, 9));
        p.setPen(kInk);
        Letter(p, QStringLiteral("A"), QRectF(1, 1, 10, 9), false, false, 8);
        Pencil(p);
        break;
    case ID_TOOL_SELECT_REGIONS:
        DashedBox(p, QRect(1, 1, 10, 9));
        Cursor(p, 8, 6);
        break;
    case ID_TOOL_ADD_LINE:
        p.setPen(QPen(kInk, 1));
        p.drawLine(1, 9, 11, 1);
        Plus(p, 12, 11);
        break;
    case ID_TOOL_ADD_LINE_TABLE:
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRect(1, 1, 13, 12);
        p.drawLine(1, 5, 14, 5);
        p.drawLine(1, 9, 14, 9);
        p.drawLine(6, 1, 6, 13);
        p.drawLine(10, 1, 10, 13);
        break;
    case ID_TOOL_SELECT_LINES:
        p.setPen(QPen(kInk, 1));
        p.drawLine(1, 9, 11, 1);
        Cursor(p, 8, 6);
        break;
    case ID_VIEW_EDIT_MODE:
        Sheet(p, QRect(1, 1, 12, 12));
        p.setPen(QPen(kGray, 1, Qt::DotLine));
        p.drawLine(5, 1, 5, 13);
        p.drawLine(9, 1, 9, 13);
        p.drawLine(1, 5, 13, 5);
        p.drawLine(1, 9, 13, 9);
        break;
    case ID_VIEW_PREVIEW_MODE:
        Sheet(p, QRect(1, 1, 12, 12));
        p.setPen(QPen(kBlue, 1));
        p.drawLine(3, 4, 11, 4);
        p.drawLine(3, 7, 11, 7);
        p.drawLine(3, 10, 8, 10);
        break;
    case ID_VIEW_ZOOM_IN:
    case ID_VIEW_ZOOM_OUT: Magnifier(p, id == ID_VIEW_ZOOM_IN); break;
    case ID_PAGE_FIRST:
        // fillRect ignores pen and brush, so the bar needs no setup before Triangle sets its own.
        p.fillRect(3, 3, 2, 9, kInk);
        Triangle(p, 6, 3.5, true);
        break;
    case ID_PAGE_BACK10:
        // Triangles are 4 wide, so a step of 5 leaves one pixel between them.
        Triangle(p, 3, 3.5, true);
        Triangle(p, 8, 3.5, true);
        break;
    case ID_PAGE_PREV: Triangle(p, 6, 3.5, true); break;
    case ID_PAGE_NEXT: Triangle(p, 6, 3.5, false); break;
    case ID_PAGE_FORWARD10:
        Triangle(p, 4, 3.5, false);
        Triangle(p, 9, 3.5, false);
        break;
    case ID_PAGE_LAST:
        Triangle(p, 5, 3.5, false);
        p.fillRect(10, 3, 2, 9, kInk);
        break;
    default: break;
    }
}

} // namespace

// For an id that Draw does not know, the result still holds a transparent 16 x 15 pixmap, so
// QIcon::isNull is false for it.
QIcon ToolbarIcon(UINT id)
{
    QPixmap pm(kToolbarButtonWidth, kToolbarButtonHeight);
    // A new pixmap has undefined content; it must be cleared before painting.
    pm.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is copied into the icon.
        QPainter p(&pm);
        // Straight edges stay sharp on whole pixels, while letters are smoothed to remain legible
        // at this size.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        Draw(p, id);
    }
    return QIcon(pm);
}
