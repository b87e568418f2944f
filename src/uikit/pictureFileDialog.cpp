/*
 * Shows the picture the user is on in a small frame beside the file chooser. A change of file
 * reaches OnFileNameChange, which hands the current path to Load; Load decodes the file into
 * m_image and repaints at once, and paintEvent draws what m_image holds. Loading and painting both
 * take their geometry from PreviewRect, so a picture decoded at its shown size is painted at the
 * place worked out for it while loading.
 */
#include "uikit/pictureFileDialog.h"

#include <QImageReader>
#include <QPainter>

#include "platform/numbers.h"

CPicturePreview::CPicturePreview(QWidget* parent) : QWidget(parent)
{
    // 138 x 138 dialog units.
    setFixedSize(207, 224);
}

void CPicturePreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_image.isNull())
        return;
    QRect target = CPictureFileDialog::PreviewRect(rect(), m_image.width(), m_image.height());
    if (!target.isEmpty()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, m_image);
    }
}

void CPicturePreview::Load(const QString& path)
{
    m_image = QImage();
    if (!path.isEmpty()) {
        QImageReader reader(path);
        reader.setAutoTransform(false);
        // A picture larger than the frame is decoded at the size it is shown, so a huge file costs the
        // frame's pixels, not its own.
        const QSize full = reader.size();
        // When the reader cannot tell the size it gives -1 x -1, PreviewRect answers with an empty
        // rectangle, and the picture is read unscaled; a failed read leaves m_image null, which
        // paints as the bare frame.
        const QRect shown = CPictureFileDialog::PreviewRect(rect(), full.width(), full.height());
        if (!shown.isEmpty() && shown.size() != full)
            reader.setScaledSize(shown.size());
        m_image = reader.read();
    }
    repaint();
}

CPictureFileDialog::CPictureFileDialog(bool bOpenFileDialog, const QString& defExt, const QString& fileName, unsigned,
                                       const QString& filter, QWidget* parent)
    : CPreviewFileDialog(UserFileKind::image, bOpenFileDialog, defExt, fileName, filter,
                         QString::fromUtf8("画像ファイルを開く"), parent)
{
    m_wndPreview = new CPicturePreview(this);
    AddPreview(m_wndPreview);
}

QRect CPictureFileDialog::PreviewRect(const QRect& frame, int w, int h)
{
    if (w <= 0 || h <= 0)
        return {};
    const int L = frame.left(), T = frame.top(), W = frame.width(), H = frame.height();
    if (w > W || h > H) {
        // A 414 x 200 picture in the 207 x 224 frame: wf is about 463, more than 207, so the width
        // is filled, hf is 100 and the top is (224 - 100) / 2 = 62.
        int wf = TruncToInt(static_cast<double>(H) * w / h); // width at the frame's full height
        int hf = TruncToInt(static_cast<double>(W) * h / w); // height at the frame's full width
        if (W < wf)
            return QRect(L, T + (H - hf) / 2, W, hf);
        return QRect(L + (W - wf) / 2, T, wf, H);
    }
    return QRect(L + (W - w) / 2, T + (H - h) / 2, w, h);
}

void CPictureFileDialog::OnFileNameChange() { m_wndPreview->Load(GetPathName()); }
