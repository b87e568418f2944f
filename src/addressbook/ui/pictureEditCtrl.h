#pragma once
// The detail pane of the address-book window: a white ground, the record's picture faint behind the
// text (half opacity, white left out, shrunk to fit and centred), and the detail text drawn literally
// in a small Mincho face. It never edits anything.
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>

class CPictureEditCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CPictureEditCtrl(QWidget* parent = nullptr);

    std::string m_strImage; // cp932 path of the picture; empty = none
    QString m_strCaption;   // the text over the picture

    // Where a w x h picture goes in the rectangle r: at its size and centred when it fits, else shrunk
    // with its aspect kept to the width or the height. A picture is never enlarged.
    static QRect TargetRect(const QRect& r, int w, int h);
    // The picture as the pane draws it: white pixels transparent, the others at half opacity.
    static QImage FaintImage(const QImage& image);
    // The size a w x h picture is decoded at before it is made faint: its own, or for a huge file the
    // largest of its shape within 4096 x 4096 pixels.
    static QSize DecodeSize(QSize full);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The last picture made faint, kept while its file and the target size stay the same.
    std::string m_strCachedPath;
    qint64 m_nCachedStamp = 0;
    QSize m_cachedSize;
    QImage m_cachedImage;
};
