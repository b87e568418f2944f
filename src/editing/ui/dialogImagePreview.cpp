#include "editing/ui/dialogImagePreview.h"

#include <algorithm>

#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include "platform/numbers.h"
#include "platform/paths.h"

namespace {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QImage LoadImage(const std::string& cp932Path)
{
    QImageReader reader(QString::fromStdString(FsPath(cp932Path).string()));
    return reader.read(); // a GIF gives its first frame; an unreadable file gives a null image
}

} // namespace

QRect PlacePreviewImage(const QRect& box, int w, int h)
{
    const int l = box.left(), t = box.top(), B = box.width(), E = box.height();
    if (w <= 0 || h <= 0)
        return {};
    if (w > B || h > E) {
        int d = TruncToInt(static_cast<double>(E) * w / h); // width at the full box height
        int c = TruncToInt(static_cast<double>(B) * h / w); // height at the full box width
        if (B < d)
            return {l, t + (E - c) / 2, B, c};
        return {l + (B - d) / 2, t, d, E};
    }
    return {l + (B - w) / 2, t + (E - h) / 2, w, h};
}

QImage PreparePreviewImage(const QImage& image, int angle, int transparency, bool useKey, COLORREF key)
{
    QImage out = image;
    if (angle == 90 || angle == 180 || angle == 270)
        out = out.transformed(QTransform().rotate(angle)); // y grows downward: positive turns clockwise
    out = out.convertToFormat(QImage::Format_ARGB32);
    const double alpha = (100 - std::clamp(transparency, 0, 100)) * 0.01;
    const QRgb keyRgb = qRgb(GetRValue(key), GetGValue(key), GetBValue(key)) & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            QRgb p = line[x];
            if (useKey && (p & 0xFFFFFF) == keyRgb)
                line[x] = 0;
            else if (alpha < 1.0)
                line[x] = (p & 0xFFFFFF) | (static_cast<QRgb>(qAlpha(p) * alpha + 0.5) << 24);
        }
    }
    return out;
}

void DrawDialogImagePreview(QPainter& painter, const QRect& box, bool noBack, COLORREF back, const CPreviewImage& image)
{
    painter.fillRect(box, noBack ? QColor(Qt::white) : ToQColor(back));
    if (image.strPath.empty())
        return;
    QImage loaded = LoadImage(image.strPath);
    if (loaded.isNull())
        return;
    QImage ready = PreparePreviewImage(loaded, image.nAngle, image.nTransparency, image.bKey, image.clrKey);
    QRect target = PlacePreviewImage(box, ready.width(), ready.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != ready.size());
    painter.drawImage(target, ready);
    painter.restore();
}

CPreviewFrame::CPreviewFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setMinimumSize(120, 90);
}

QImage CPreviewFrame::Render() const
{
    QImage img(contentsRect().size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    if (m_painter) {
        QPainter p(&img);
        m_painter(p, QRect(QPoint(0, 0), img.size()));
    }
    return img;
}

void CPreviewFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_painter)
        return;
    QPainter p(this);
    p.setClipRect(contentsRect());
    m_painter(p, contentsRect());
}
