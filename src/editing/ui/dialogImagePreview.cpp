#include "editing/ui/dialogImagePreview.h"

#include <algorithm>

#include <QPainter>

#include "canvas/imageCache.h"
#include "platform/numbers.h"
#include "uikit/pictureFileDialog.h"

namespace {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

// The same placement as the image-open dialog's preview.
QRect PlacePreviewImage(const QRect& box, int w, int h) { return CPictureFileDialog::PreviewRect(box, w, h); }

void DrawDialogImagePreview(QPainter& painter, const QRect& box, bool noBack, COLORREF back, const CPreviewImage& image)
{
    painter.fillRect(box, noBack ? QColor(Qt::white) : ToQColor(back));
    if (image.strPath.empty())
        return;
    // The renderer's images: read, turned and keyed as the canvas draws them.
    std::optional<COLORREF> key;
    if (image.bKey)
        key = image.clrKey;
    CImageCache& cache = CImageCache::Shared();
    int w = 0, h = 0;
    if (!cache.GetImageSize(image.strPath, w, h))
        return;
    if (image.nAngle == 90 || image.nAngle == 270)
        std::swap(w, h);
    QRect target = PlacePreviewImage(box, w, h);
    // Decoded at the size the box shows, not the file's: a photo of many megapixels stays small here.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage ready = cache.Image(image.strPath, image.nAngle, key, (QSizeF(target.size()) * ratio).toSize());
    if (ready.isNull())
        return;
    painter.save();
    painter.setOpacity((100 - std::clamp(image.nTransparency, 0, 100)) * 0.01);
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
    // The image has the size of the frame's inside, so the box starts at 0,0 here and not at the
    // border offset.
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
    // Keeps the callback from painting over the border just drawn.
    p.setClipRect(contentsRect());
    m_painter(p, contentsRect());
}
