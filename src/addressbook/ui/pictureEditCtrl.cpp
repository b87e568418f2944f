/*
 * Paints a pane in layers: white ground, the picture, then the caption. A picture is decoded at
 * DecodeSize, passed through FaintImage and scaled to its TargetRect; the result is cached with
 * its path, file time and pane size, so later paints only draw it. The image path and caption are
 * plain public fields, so a new value shows at the next paint, which the caller has to request.
 */
#include "addressbook/ui/pictureEditCtrl.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/paths.h"

CPictureEditCtrl::CPictureEditCtrl(QWidget* parent) : QWidget(parent)
{
    // This attribute promises that paintEvent covers every pixel, which its white fill does;
    // without that fill old contents would show through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

QRect CPictureEditCtrl::TargetRect(const QRect& r, int w, int h)
{
    if (w <= 0 || h <= 0)
        return {};
    if (w <= r.width() && h <= r.height())
        return QRect(r.left() + (r.width() - w) / 2, r.top() + (r.height() - h) / 2, w, h);
    // e is the picture's width at the pane's full height, d its height at the full width. An 800 x
    // 400 picture in a 200 x 200 pane gives e = 400, too wide, so it is drawn 200 x 100, 50 pixels
    // down.
    int e = static_cast<int>(static_cast<double>(r.height()) * w / h);
    int d = static_cast<int>(static_cast<double>(r.width()) * h / w);
    if (e > r.width())
        return QRect(r.left(), r.top() + (r.height() - d) / 2, r.width(), d);
    return QRect(r.left() + (r.width() - e) / 2, r.top(), e, r.height());
}

QSize CPictureEditCtrl::DecodeSize(QSize full)
{
    // Faint keys exact white at the decoded size, so a picture is decoded whole; only a huge file is
    // shrunk while decoding, so that it never costs more than 64 MB.
    constexpr double kMostPixels = 4096.0 * 4096.0;
    const double pixels = double(full.width()) * full.height();
    // An invalid size, from a reader that cannot tell it, goes back unchanged and so causes no
    // scaling.
    if (!full.isValid() || pixels <= kMostPixels)
        return full;
    // The square root spreads the reduction over both sides: 8192 x 8192 gives f = 0.5 and so 4096
    // x 4096. A very thin picture keeps at least one pixel each way.
    const double f = std::sqrt(kMostPixels / pixels);
    const int w = std::max(1, int(full.width() * f));
    return QSize(w, std::max(1, std::min(int(full.height() * f), int(kMostPixels / w))));
}

QImage CPictureEditCtrl::FaintImage(const QImage& image)
{
    // ARGB32 is not premultiplied, so halving the alpha alone leaves the colours right.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            QRgb p = line[x];
            // Only opaque pure white vanishes; 0xFFFEFEFE stays, with its alpha cut from 255 to
            // 127.
            line[x] = p == 0xFFFFFFFFu ? 0u : qRgba(qRed(p), qGreen(p), qBlue(p), qAlpha(p) / 2);
        }
    }
    return out;
}

void CPictureEditCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, Qt::white);

    if (!m_strImage.empty()) {
        QString path = QString::fromStdString(FsPath(m_strImage).string());
        QFileInfo info(path);
        // A stamp of 0 means that there is no file; the old picture is then dropped and the text
        // stands alone.
        qint64 stamp = info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0;
        if (path.isEmpty() || stamp == 0) {
            m_cachedImage = QImage();
        } else if (m_strCachedPath != m_strImage || m_nCachedStamp != stamp || m_cachedSize != r.size()) {
            QImageReader reader(path);
            const QSize full = reader.size();
            if (DecodeSize(full) != full)
                reader.setScaledSize(DecodeSize(full));
            QImage image = reader.read();
            m_cachedImage = QImage();
            if (!image.isNull()) {
                QRect t = TargetRect(r, image.width(), image.height());
                QImage faint = FaintImage(image);
                if (t.size() != faint.size())
                    faint = faint.scaled(t.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                m_cachedImage = faint;
            }
        }
        // The keys are stored even when reading failed, so an unreadable file is not decoded again
        // at each paint.
        m_strCachedPath = m_strImage;
        m_nCachedStamp = stamp;
        m_cachedSize = r.size();
        // The cached picture already fits, so TargetRect merely centres it here.
        if (!m_cachedImage.isNull())
            painter.drawImage(TargetRect(r, m_cachedImage.width(), m_cachedImage.height()).topLeft(), m_cachedImage);
    }

    QFont font(QStringLiteral("IPAMincho"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // No mnemonic handling: an "&" in a record stays an "&".
    painter.drawText(r, Qt::AlignLeft | Qt::AlignTop, m_strCaption);
}
