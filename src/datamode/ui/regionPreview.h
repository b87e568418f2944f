#pragma once
// The data panel's preview of the selected region's fill and background image.
#include <QImage>
#include <QRect>
#include <QWidget>

class CPENWICKDoc;

namespace dataui {

// Where an image of the given size goes in the frame: at its own size, centred, when it fits;
// otherwise scaled with its aspect ratio to the full width or the full height, centred across.
QRect FitImageRect(const QRect& frame, int imageWidth, int imageHeight);

// The region's image as drawn: turned clockwise by 90, 180 or 270, the key colour made transparent
// when keyed; a null image when there is none or it cannot be read.
QImage LoadRegionImage(const CPENWICKDoc& doc, int region);

class CRegionPreview : public QWidget {
public:
    CRegionPreview(CPENWICKDoc* doc, QWidget* parent = nullptr);
    // Repaints at once.
    void Redraw();
    // The preview as painted, for checks.
    QImage Render();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void PaintPreview(QPainter& p, const QRect& frame);
    CPENWICKDoc* m_pDoc;
};

} // namespace dataui
