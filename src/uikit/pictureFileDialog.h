#pragma once
// The image-open dialog: a file chooser that shows the picture under the cursor, scaled down to fit.
#include <QImage>
#include <QWidget>

#include "uikit/previewFileDialog.h"

// The preview frame; paints the picture of the file the user is on (nothing when it cannot be read).
class CPicturePreview : public QWidget {
    Q_OBJECT
public:
    explicit CPicturePreview(QWidget* parent);
    void Load(const QString& path);
    const QImage& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_image;
};

class CPictureFileDialog : public CPreviewFileDialog {
    Q_OBJECT
public:
    CPictureFileDialog(bool bOpenFileDialog, const QString& defExt = {}, const QString& fileName = {},
                       unsigned flags = 0, const QString& filter = {}, QWidget* parent = nullptr);

    // Where a w x h picture is drawn in the frame: at its size and centred when it fits, else scaled
    // to the frame's width or height with its proportions kept. Empty for a picture of no size.
    static QRect PreviewRect(const QRect& frame, int w, int h);

    CPicturePreview* Preview() const { return m_wndPreview; }

protected:
    void OnFileNameChange() override;

private:
    CPicturePreview* m_wndPreview;
};
