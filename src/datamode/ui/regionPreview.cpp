#include "datamode/ui/regionPreview.h"

#include <QImageReader>
#include <QPainter>
#include <QTransform>
#include <algorithm>

#include "document/penwickDoc.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace dataui {

QRect FitImageRect(const QRect& frame, int w, int h)
{
    const int W = frame.width(), H = frame.height();
    if (w <= 0 || h <= 0)
        return {};
    if (w > W || h > H) {
        int wf = TruncToInt(static_cast<double>(H) * w / h); // width at full frame height
        int hf = TruncToInt(static_cast<double>(W) * h / w); // height at full frame width
        if (W < wf)
            return {frame.left(), frame.top() + (H - hf) / 2, W, hf};
        return {frame.left() + (W - wf) / 2, frame.top(), wf, H};
    }
    return {frame.left() + (W - w) / 2, frame.top() + (H - h) / 2, w, h};
}

QImage LoadRegionImage(const CPENWICKDoc& doc, int k)
{
    const std::string& path = doc.m_astrRegionImage[k];
    if (path.empty())
        return {};
    QImageReader reader(QString::fromStdString(FsPath(path).string()));
    QImage img = reader.read();
    if (img.isNull())
        return {};
    int angle = doc.m_anRegionImageAngle[k];
    if (angle == 90 || angle == 180 || angle == 270)
        img = img.transformed(QTransform().rotate(angle)); // clockwise on screen
    if (doc.m_abRegionImageKey[k]) {
        COLORREF key = doc.m_aclrRegionImageKey[k];
        const QRgb opaqueKey = qRgb(GetRValue(key), GetGValue(key), GetBValue(key));
        img = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if (line[x] == opaqueKey)
                    line[x] = 0;
        }
    }
    return img;
}

CRegionPreview::CRegionPreview(CPENWICKDoc* doc, QWidget* parent) : QWidget(parent), m_pDoc(doc)
{
    setMinimumHeight(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CRegionPreview::Redraw() { repaint(); }

void CRegionPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintPreview(p, rect());
}

QImage CRegionPreview::Render()
{
    QImage out(size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    PaintPreview(p, rect());
    return out;
}

void CRegionPreview::PaintPreview(QPainter& p, const QRect& frame)
{
    p.fillRect(frame, Qt::white);
    const int k = m_pDoc->m_nSelRegion;
    if (k < 0 || k >= m_pDoc->GetTextRegionCount())
        return;
    if (m_pDoc->m_abRegionNoBack[k] == 0) {
        COLORREF c = m_pDoc->m_aclrRegionBack[k];
        p.fillRect(frame, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
    QImage img = LoadRegionImage(*m_pDoc, k);
    if (img.isNull())
        return;
    int t = std::clamp(m_pDoc->m_anRegionImageTransparency[k], 0, 100);
    p.setOpacity((100 - t) / 100.0);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(FitImageRect(frame, img.width(), img.height()), img);
    p.setOpacity(1.0);
}

} // namespace dataui
