/*
 * Implements the background dialog and the border dialog, along with the swatches, button row, and
 * colour and image choosers that other dialogs use too. Each dialog edits its own m_values:
 * ShowValues copies it into the controls, handlers write it back, and the preview is painted from
 * it. Chosen colours go straight into m_values, while check boxes and typed fields are read on
 * demand and once more on OK. The background preview doubles as a colour picker for the
 * transparent colour.
 */
#include "editing/ui/regionBackDialogs.h"

#include <QBitmap>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "editing/ui/dialogImagePreview.h"
#include "editing/ui/intEdit.h"
#include "editing/ui/uiText.h"
#include "platform/cp932.h"

std::string DialogImageFilter()
{
    // A label and its patterns separated by |, with || closing the list, converted to CP932 for
    // the chooser.
    return cp932::FromUtf8("画像ファイル(*.jpg;*.bmp;*.png;*.tif;*.gif)|*.jpg;*.bmp;*.png;*.tif;*.gif||").value();
}

std::optional<COLORREF> ChooseDialogColor(QWidget* parent, COLORREF initial)
{
    // The chooser is a replaceable function. When none is set the result is empty, which the
    // callers treat as no choice made.
    auto& choose = editui::Choosers().chooseColor;
    return choose ? choose(parent, initial) : std::nullopt;
}

std::optional<std::string> ChooseDialogImage(QWidget* parent)
{
    // Follows the same rule as the colour chooser: no function set means no path.
    auto& choose = editui::Choosers().chooseImage;
    return choose ? choose(parent, DialogImageFilter()) : std::nullopt;
}

QFrame* MakeSwatch(QWidget* parent)
{
    auto* swatch = new QFrame(parent);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch->setFixedSize(40, 20);
    // Makes Qt fill the frame with its palette's Window colour, the role ShowSwatchColor sets.
    swatch->setAutoFillBackground(true);
    return swatch;
}

QDialogButtonBox* MakeOkCancel(QDialog* dlg)
{
    auto* box = new QDialogButtonBox(dlg);
    box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    box->addButton(QString::fromUtf8("キャンセル"), QDialogButtonBox::RejectRole);
    // accept and reject are virtual, so a dialog's own accept() runs and can refuse to close.
    QObject::connect(box, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    return box;
}

namespace {

// The pipette as a pen path: the tube from the tip at (2, 29) up to the right, the bulb at its top.
void DrawPipette(QPainter& p, int grow)
{
    // grow widens the shape by that many pixels on each side, hence twice in a pen width and once
    // in a radius: with 1 the tube goes from 3 to 5 wide and the bulb's radius from 5 to 6.
    p.setPen(QPen(Qt::color1, 3 + 2 * grow, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPoint(3, 28), QPoint(19, 12));
    p.setPen(QPen(Qt::color1, 1 + 2 * grow, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPoint(2, 29), QPoint(3, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::color1);
    p.drawEllipse(QPoint(24, 7), 5 + grow, 5 + grow);
    p.setPen(QPen(Qt::color1, 2 + 2 * grow));
    p.drawLine(QPoint(15, 12), QPoint(20, 17)); // the collar
}

} // namespace

QCursor PipetteCursor()
{
    QBitmap shape(32, 32), mask(32, 32);
    // A new bitmap has undefined contents, so both are cleared before drawing.
    shape.fill(Qt::color0);
    mask.fill(Qt::color0);
    {
        // The inner scopes end each painter before the bitmaps are handed to the cursor.
        QPainter p(&shape);
        DrawPipette(p, 0);
    }
    {
        QPainter p(&mask);
        DrawPipette(p, 1); // a white rim around the black pipette
    }
    // In a bitmap cursor, pixels set in both are black, those set in the mask alone are white, and
    // those set in neither are transparent. The hot spot (2, 29) is the tip of the pipette, so the
    // pixel under the tip is the one clicked.
    return QCursor(shape, mask, 2, 29);
}

void ShowSwatchColor(QFrame* swatch, COLORREF c)
{
    QPalette pal = swatch->palette();
    // COLORREF keeps red in the lowest byte, unlike QRgb, so the channels are passed one by one.
    pal.setColor(QPalette::Window, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    swatch->setPalette(pal);
}

// ---------------------------------------------------------------- 背景

CBGColorDialog::CBGColorDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("背景"));

    m_pBackSwatch = MakeSwatch(this);
    m_pBackColor = new QPushButton(QString::fromUtf8("色の変更"), this);
    m_pNoBack = new QCheckBox(QString::fromUtf8("無効"), this);
    m_pImage = new QLineEdit(this);
    m_pOpen = new QPushButton(QString::fromUtf8("開く"), this);
    m_pKeySwatch = MakeSwatch(this);
    m_pKeyColor = new QPushButton(QString::fromUtf8("色の変更"), this);
    m_pImageKey = new QCheckBox(QString::fromUtf8("透明化"), this);
    m_pKeyRGB = new QLabel(this);
    m_pTransparency = new QSlider(Qt::Horizontal, this);
    m_pTransparency->setRange(0, 100);
    m_pTransparencyText = new QLabel(QStringLiteral("0"), this);
    m_pTransparencyText->setMinimumWidth(24);
    m_pPreview = new CPreviewFrame(this);
    m_pPreview->setFixedSize(200, 150);
    m_pPreview->setCursor(PipetteCursor());
    m_pPreview->SetPainter([this](QPainter& p, const QRect& box) {
        // Each repaint takes the current state of the controls first. That is why the two check
        // boxes can be connected to Redraw alone, with no handler to store their state.
        ReadControls(true);
        CPreviewImage image;
        image.strPath = m_values.m_strImage;
        image.nTransparency = m_values.m_nTransparency;
        image.bKey = m_values.m_bImageKey != 0;
        image.clrKey = m_values.m_clrImageKey;
        DrawDialogImagePreview(p, box, m_values.m_bNoBack != 0, m_values.m_clrBack, image);
    });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QString::fromUtf8("背景色："), this), 0, 0);
    grid->addWidget(m_pBackSwatch, 0, 1);
    grid->addWidget(m_pBackColor, 0, 2);
    grid->addWidget(m_pNoBack, 0, 3);
    grid->addWidget(new QLabel(QString::fromUtf8("画像ファイル："), this), 1, 0);
    grid->addWidget(m_pImage, 1, 1, 1, 3);
    grid->addWidget(m_pOpen, 1, 4);
    grid->addWidget(new QLabel(QString::fromUtf8("透明色："), this), 2, 0);
    grid->addWidget(m_pKeySwatch, 2, 1);
    grid->addWidget(m_pKeyColor, 2, 2);
    grid->addWidget(m_pImageKey, 2, 3);
    grid->addWidget(m_pKeyRGB, 3, 1, 1, 3);
    grid->addWidget(new QLabel(QString::fromUtf8("画像の透明度："), this), 4, 0);
    grid->addWidget(m_pTransparency, 4, 1, 1, 3);
    grid->addWidget(m_pTransparencyText, 4, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_pPreview, 0, Qt::AlignHCenter);
    layout->addWidget(MakeOkCancel(this));

    connect(m_pBackColor, &QPushButton::clicked, this, &CBGColorDialog::OnChooseBackColor);
    // clicked is raised by the user and not by setChecked, so ShowValues can set the boxes without
    // coming back here.
    connect(m_pNoBack, &QCheckBox::clicked, this, &CBGColorDialog::Redraw);
    connect(m_pOpen, &QPushButton::clicked, this, &CBGColorDialog::OnOpenImage);
    connect(m_pKeyColor, &QPushButton::clicked, this, &CBGColorDialog::OnChooseKeyColor);
    connect(m_pImageKey, &QCheckBox::clicked, this, &CBGColorDialog::Redraw);
    // valueChanged, in contrast, is also raised by setValue; ShowValues blocks it.
    connect(m_pTransparency, &QSlider::valueChanged, this, [this](int pos) {
        m_pTransparencyText->setText(QString::number(pos));
        m_values.m_nTransparency = pos;
        Redraw();
    });
    // Comes last because it writes to the controls created above.
    ShowValues();
}

void CBGColorDialog::ShowValues()
{
    // Refreshes the text of the key colour before it is copied into the label below.
    m_values.UpdateKeyRGB();
    m_pNoBack->setChecked(m_values.m_bNoBack != 0);
    m_pImage->setText(FromCp932(m_values.m_strImage));
    m_pImageKey->setChecked(m_values.m_bImageKey != 0);
    m_pKeyRGB->setText(FromCp932(m_values.m_strKeyRGB));
    {
        // Keeps the slider's handler from running in the middle of this update; the number beside
        // the slider is therefore set by hand afterwards.
        QSignalBlocker block(m_pTransparency);
        m_pTransparency->setValue(m_values.m_nTransparency);
    }
    m_pTransparencyText->setText(QString::number(m_values.m_nTransparency));
    ShowSwatchColor(m_pBackSwatch, m_values.m_clrBack);
    ShowSwatchColor(m_pKeySwatch, m_values.m_clrImageKey);
    Redraw();
}

// The boxes and the slider are stored even if the path cannot be read; the result speaks for the
// path alone. quiet is passed on to the text read, and only accept() passes false. Colours are
// absent because the choosers store them directly.
bool CBGColorDialog::ReadControls(bool quiet)
{
    m_values.m_bNoBack = m_pNoBack->isChecked();
    m_values.m_bImageKey = m_pImageKey->isChecked();
    m_values.m_nTransparency = m_pTransparency->value();
    return editui::ReadText(m_pImage, m_values.m_strImage, quiet);
}

void CBGColorDialog::Redraw()
{
    // update() merely schedules painting, so repeated calls before the next paint are merged into
    // one.
    m_pBackSwatch->update();
    m_pKeySwatch->update();
    m_pPreview->update();
}

void CBGColorDialog::OnChooseBackColor()
{
    // An empty result, as after a cancelled choice, leaves the colour as it was.
    if (auto clr = ChooseDialogColor(this, m_values.m_clrBack)) {
        m_values.m_clrBack = *clr;
        ShowSwatchColor(m_pBackSwatch, *clr);
        Redraw();
    }
}

void CBGColorDialog::OnOpenImage()
{
    if (auto path = ChooseDialogImage(this)) {
        // Stores the boxes and slider before ShowValues writes m_values back to them. The path
        // read here is then replaced by the chosen one.
        ReadControls(true);
        m_values.m_strImage = *path;
        ShowValues();
    }
}

void CBGColorDialog::OnChooseKeyColor()
{
    if (auto clr = ChooseDialogColor(this, m_values.m_clrImageKey)) {
        // Goes before the label update, which shows the m_strKeyRGB held by m_values.
        m_values.SetImageKey(*clr);
        m_pKeyRGB->setText(FromCp932(m_values.m_strKeyRGB));
        ShowSwatchColor(m_pKeySwatch, *clr);
        Redraw();
    }
}

void CBGColorDialog::OnPreviewClick(QPoint pos, Qt::MouseButton button)
{
    // pos and geometry() are both in the dialog's coordinates, since the preview is its direct
    // child. Clicks elsewhere do nothing.
    if (!m_pPreview->geometry().contains(pos))
        return;
    // White is what a right click sets; a left click replaces it with the picked pixel, and other
    // buttons change nothing.
    COLORREF clr = 0xFFFFFF;
    if (button == Qt::LeftButton) {
        // The pixel as the dialog shows it.
        QColor c = grab(QRect(pos, QSize(1, 1))).toImage().pixelColor(0, 0);
        // The colour comes from the rendered dialog, not from the image file, so any scaling or
        // blending in the preview is part of it.
        clr = RGB(c.red(), c.green(), c.blue());
    } else if (button != Qt::RightButton) {
        return;
    }
    m_values.SetImageKey(clr);
    m_pKeyRGB->setText(FromCp932(m_values.m_strKeyRGB));
    ShowSwatchColor(m_pKeySwatch, clr);
    Redraw();
}

void CBGColorDialog::mousePressEvent(QMouseEvent* event)
{
    // Mouse presses that a child widget ignores are passed up to the dialog, with the position
    // mapped to it.
    OnPreviewClick(event->position().toPoint(), event->button());
    QDialog::mousePressEvent(event);
}

void CBGColorDialog::accept()
{
    // An unreadable path keeps the dialog open.
    if (ReadControls(false))
        QDialog::accept();
}

// ---------------------------------------------------------------- 枠線

CKeisennDialog::CKeisennDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("枠線"));

    m_pTop = new QCheckBox(QString::fromUtf8("上"), this);
    m_pBottom = new QCheckBox(QString::fromUtf8("下"), this);
    m_pLeft = new QCheckBox(QString::fromUtf8("左"), this);
    m_pRight = new QCheckBox(QString::fromUtf8("右"), this);
    m_pPreview = new CPreviewFrame(this);
    m_pPreview->setFixedSize(120, 90);
    // Unlike the background preview this one does not read the controls, so m_values has to be
    // current before update() is called.
    m_pPreview->SetPainter([this](QPainter& p, const QRect& box) {
        p.setPen(Qt::white);
        p.setBrush(Qt::white);
        // Qt's drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, so it is reduced by one to stay inside the box.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        // For a box of 120 by 90 this gives 99 by 69 at (10, 10). Its outline ends at x = 109 and
        // y = 79, leaving 10 pixels free on each side.
        const QRect inner = box.adjusted(10, 10, -11, -11);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xCC, 0xCC, 0xCC), 1, Qt::DotLine));
        p.drawRect(inner);
        // A fixed black pen: the preview tells which sides are on, not the chosen colour or width.
        p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
        if (m_values.m_bTop)
            p.drawLine(inner.topLeft(), inner.topRight());
        if (m_values.m_bBottom)
            p.drawLine(inner.bottomLeft(), inner.bottomRight());
        if (m_values.m_bLeft)
            p.drawLine(inner.topLeft(), inner.bottomLeft());
        if (m_values.m_bRight)
            p.drawLine(inner.topRight(), inner.bottomRight());
    });
    m_pSwatch = MakeSwatch(this);
    m_pColor = new QPushButton(QString::fromUtf8("色の変更"), this);
    // In units of 0.1 mm, so 50 is a border of 5 mm and 0 is allowed.
    m_pWidth = new CIntEdit(0, 50, this);
    m_pWidth->SetValidRange(0, 50);
    m_pWidth->SetDigitsOnly(true);

    auto* sides = new QGridLayout;
    sides->addWidget(m_pTop, 0, 1, Qt::AlignHCenter);
    sides->addWidget(m_pLeft, 1, 0);
    sides->addWidget(m_pPreview, 1, 1);
    sides->addWidget(m_pRight, 1, 2);
    sides->addWidget(m_pBottom, 2, 1, Qt::AlignHCenter);
    auto* style = new QGridLayout;
    style->addWidget(new QLabel(QString::fromUtf8("枠線の色："), this), 0, 0);
    style->addWidget(m_pSwatch, 0, 1);
    style->addWidget(m_pColor, 0, 2);
    style->addWidget(new QLabel(QString::fromUtf8("枠線の太さ（単位は0.1mm）："), this), 1, 0);
    style->addWidget(m_pWidth, 1, 1, 1, 2, Qt::AlignLeft);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addLayout(style);
    layout->addWidget(MakeOkCancel(this));

    for (QCheckBox* c : {m_pTop, m_pBottom, m_pLeft, m_pRight})
        connect(c, &QCheckBox::clicked, this, [this] {
            // Has to precede the update, as the painter looks at m_values.
            ReadSides();
            m_pPreview->update();
        });
    connect(m_pColor, &QPushButton::clicked, this, &CKeisennDialog::OnChooseColor);
    ShowValues();
}

void CKeisennDialog::ShowValues()
{
    // setChecked does not raise clicked, so ReadSides cannot run halfway through and overwrite
    // sides not yet shown.
    m_pTop->setChecked(m_values.m_bTop != 0);
    m_pBottom->setChecked(m_values.m_bBottom != 0);
    m_pLeft->setChecked(m_values.m_bLeft != 0);
    m_pRight->setChecked(m_values.m_bRight != 0);
    m_pWidth->SetValue(m_values.m_nBorderWidth);
    ShowSwatchColor(m_pSwatch, m_values.m_clrBorder);
    m_pPreview->update();
}

void CKeisennDialog::ReadSides()
{
    m_values.m_bTop = m_pTop->isChecked();
    m_values.m_bBottom = m_pBottom->isChecked();
    m_values.m_bLeft = m_pLeft->isChecked();
    m_values.m_bRight = m_pRight->isChecked();
}

void CKeisennDialog::OnChooseColor()
{
    // No preview update is needed, because the preview does not use the border colour.
    if (auto clr = ChooseDialogColor(this, m_values.m_clrBorder)) {
        m_values.m_clrBorder = *clr;
        ShowSwatchColor(m_pSwatch, *clr);
    }
}

void CKeisennDialog::accept()
{
    ReadSides();
    // Read into a local so that a failed read leaves the stored width alone and the dialog open;
    // the sides have been stored by then.
    int width = m_values.m_nBorderWidth;
    if (!m_pWidth->Read(width))
        return;
    m_values.m_nBorderWidth = width;
    QDialog::accept();
}
