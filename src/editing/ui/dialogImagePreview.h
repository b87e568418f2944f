#pragma once
// The preview that item dialogs and template pages draw of a fill colour and a background image: the
// box is filled, then the image, turned and made partly transparent, is drawn at its own size in the
// middle of the box, or shrunk to fit with its proportions kept when it is larger than the box.
#include <functional>
#include <string>

#include <QFrame>
#include <QImage>
#include <QRect>

#include "platform/winTypes.h"

class QPainter;

struct CPreviewImage {
    std::string strPath;   // cp932; empty: no image
    int nAngle = 0;        // 90, 180 or 270 turn it clockwise; other values leave it
    int nTransparency = 0; // percent, 0 opaque .. 100 invisible
    bool bKey = false;     // make clrKey transparent
    COLORREF clrKey = 0xFFFFFF;
};

// Where an image of w x h pixels goes in the box.
QRect PlacePreviewImage(const QRect& box, int w, int h);
// Fills the box (white when noBack) and draws the image over it; an image that cannot be read draws nothing.
void DrawDialogImagePreview(QPainter& painter, const QRect& box, bool noBack, COLORREF back,
                            const CPreviewImage& image);

// A frame whose inside is painted by a callback, for the preview controls.
class CPreviewFrame : public QFrame {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRect&)>;
    explicit CPreviewFrame(QWidget* parent = nullptr);
    void SetPainter(Painter painter) { m_painter = std::move(painter); }
    // The preview as it would appear, for tests and for grabbing.
    QImage Render() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter m_painter;
};
