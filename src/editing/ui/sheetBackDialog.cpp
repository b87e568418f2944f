/*
 * Runs a sheet background dialog over a model that shows one sheet at a time. ReadFields copies
 * the controls into the model and ShowFields copies the model back; paging reads first, lets the
 * model move, then shows the new sheet. The preview is never handed values: each repaint reads the
 * controls itself and draws from the model. Start must be called after the caller has filled the
 * model. The dialog closes with OK only when the fields are readable and the model's Finish
 * agrees.
 */
#include "editing/ui/sheetBackDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "editing/ui/dialogImagePreview.h"
#include "editing/ui/intEdit.h"
#include "editing/ui/regionBackDialogs.h"
#include "editing/ui/uiText.h"

CLabelSheetOptionDialog::CLabelSheetOptionDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("シート背景"));

    m_pSheetNo = new CIntEdit(1, 1, this);
    m_pSheetNo->SetDigitsOnly(true);
    m_pSwatch = MakeSwatch(this);
    m_pColor = new QPushButton(QString::fromUtf8("色の変更"), this);
    m_pImage = new QLineEdit(this);
    m_pOpen = new QPushButton(QString::fromUtf8("開く"), this);
    m_pTransparency = new QSlider(Qt::Horizontal, this);
    m_pTransparency->setRange(0, 100);
    m_pTransparencyText = new QLabel(QStringLiteral("0"), this);
    m_pTransparencyText->setMinimumWidth(24);
    m_pPreview = new CPreviewFrame(this);
    m_pPreview->setFixedSize(200, 150);
    // Reads quietly because it runs on every repaint, also while a path or number is half typed.
    // If a field is refused the result is ignored and the drawing goes on with what the model
    // holds.
    m_pPreview->SetPainter([this](QPainter& p, const QRect& box) {
        ReadFields(true);
        CPreviewImage image;
        image.strPath = m_model.m_strImage;
        image.nTransparency = m_model.m_nTransparency;
        DrawDialogImagePreview(p, box, false, m_model.ShownColor(), image);
    });
    // Negative reaches are taken: the arrows, the paging and OK all allow -100..100.
    m_pBleedX = new CIntEdit(CLabelSheetOptionModel::kMinBleed, CLabelSheetOptionModel::kMaxBleed, this);
    m_pBleedY = new CIntEdit(CLabelSheetOptionModel::kMinBleed, CLabelSheetOptionModel::kMaxBleed, this);
    m_pImageAspect = new QCheckBox(QString::fromUtf8("背景画像の縦横比を画像データに合わせる"), this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QString::fromUtf8("シート番号："), this), 0, 0);
    grid->addWidget(m_pSheetNo, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QString::fromUtf8("シートの背景色："), this), 1, 0);
    grid->addWidget(m_pSwatch, 1, 1);
    grid->addWidget(m_pColor, 1, 2);
    grid->addWidget(new QLabel(QString::fromUtf8("画像ファイル："), this), 2, 0);
    grid->addWidget(m_pImage, 2, 1, 1, 2);
    grid->addWidget(m_pOpen, 2, 3);
    grid->addWidget(new QLabel(QString::fromUtf8("画像の透明度："), this), 3, 0);
    grid->addWidget(m_pTransparency, 3, 1, 1, 2);
    grid->addWidget(m_pTransparencyText, 3, 3);

    auto* bleed = new QGroupBox(QString::fromUtf8("シートの枠をはみ出す幅（単位0.1mm）"), this);
    auto* bleedGrid = new QGridLayout(bleed);
    bleedGrid->addWidget(new QLabel(QString::fromUtf8("X方向："), bleed), 0, 0);
    bleedGrid->addWidget(m_pBleedX, 0, 1);
    bleedGrid->addWidget(new QLabel(QString::fromUtf8("Y方向："), bleed), 0, 2);
    bleedGrid->addWidget(m_pBleedY, 0, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_pPreview, 0, Qt::AlignHCenter);
    layout->addWidget(bleed);
    layout->addWidget(m_pImageAspect);
    layout->addWidget(MakeOkCancel(this));

    // The sheet number's arrows page; the field's own step only moves the text, which paging then
    // sets to the sheet shown. The Up and Down keys are taken here before the field sees them.
    connect(m_pSheetNo->UpButton(), &QToolButton::clicked, this, [this] { OnStep(+1); });
    connect(m_pSheetNo->DownButton(), &QToolButton::clicked, this, [this] { OnStep(-1); });
    m_pSheetNo->Edit()->installEventFilter(this);
    // textEdited comes only from the user's typing, so the text set by ShowFields does not start
    // another page change.
    connect(m_pSheetNo->Edit(), &QLineEdit::textEdited, this, &CLabelSheetOptionDialog::OnSheetNoEdited);
    connect(m_pColor, &QPushButton::clicked, this, &CLabelSheetOptionDialog::OnChooseColor);
    connect(m_pOpen, &QPushButton::clicked, this, &CLabelSheetOptionDialog::OnOpenImage);
    connect(m_pImage, &QLineEdit::textEdited, this, [this] {
        m_pSwatch->update();
        m_pPreview->update();
    });
    connect(m_pTransparency, &QSlider::valueChanged, this, [this](int pos) {
        m_pTransparencyText->setText(QString::number(pos));
        m_pPreview->update();
    });
}

void CLabelSheetOptionDialog::Start()
{
    m_model.Start();
    // With no sheets the upper bound is still 1, which keeps the range valid.
    m_pSheetNo->SetSpinRange(1, std::max(1, m_model.m_nSheetCount));
    const bool sheets = m_model.HasSheets();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pColor, m_pOpen, m_pImage})
        w->setEnabled(sheets);
    m_pSheetNo->setEnabled(sheets && m_model.m_bAllSheets);
    ShowFields();
}

bool CLabelSheetOptionDialog::ReadFields(bool quiet)
{
    CLabelSheetOptionModel& m = m_model;
    m.m_bImageAspect = m_pImageAspect->isChecked();
    m.m_nTransparency = m_pTransparency->value();
    // The new reaches go into locals first and are stored only when the path and both numbers were
    // accepted. A refused Y therefore does not leave a new X beside the old Y. The check box and
    // the slider cannot hold an unreadable value and are stored at once.
    int x = m.m_nBleedX, y = m.m_nBleedY;
    if (!editui::ReadText(m_pImage, m.m_strImage, quiet) || !m_pBleedX->Read(x, quiet) || !m_pBleedY->Read(y, quiet))
        return false;
    m.m_nBleedX = x, m.m_nBleedY = y;
    return true;
}

void CLabelSheetOptionDialog::ShowFields()
{
    const CLabelSheetOptionModel& m = m_model;
    m_pSheetNo->SetValue(m.m_nSheetNo);
    m_pImage->setText(FromCp932(m.m_strImage));
    m_pBleedX->SetValue(m.m_nBleedX);
    m_pBleedY->SetValue(m.m_nBleedY);
    m_pImageAspect->setChecked(m.m_bImageAspect != 0);
    {
        // Blocked so that the slider's handler does not run in the middle of filling the controls;
        // the text and the preview are brought up to date below, also when the slider's position
        // did not change.
        QSignalBlocker block(m_pTransparency);
        m_pTransparency->setValue(m.m_nTransparency);
    }
    m_pTransparencyText->setText(QString::number(m.m_nTransparency));
    ShowSwatchColor(m_pSwatch, m.ShownColor());
    m_pPreview->update();
}

void CLabelSheetOptionDialog::OnStep(int delta)
{
    // The fields belong to the sheet being left, so they are read before the model moves.
    // ShowFields runs after a refusal too: on sheet 3 the up arrow has already put 4 in the number
    // field, and this sets it back to 3.
    if (ReadFields(false))
        m_model.Step(delta);
    ShowFields();
}

void CLabelSheetOptionDialog::OnSheetNoEdited()
{
    auto typed = CIntEdit::Parse(m_pSheetNo->Text());
    if (!typed)
        return; // still being typed
    // Unlike a step, a refusal returns without ShowFields, so what was typed stays for correction.
    // Typing 12 into the empty field comes here twice, first with 1 and then with 12, so sheet 1
    // is visited on the way.
    if (!ReadFields(false))
        return;
    m_model.GoToSheet(*typed);
    ShowFields();
}

void CLabelSheetOptionDialog::OnChooseColor()
{
    if (auto clr = ChooseDialogColor(this, m_model.ShownColor())) {
        m_model.SetShownColor(*clr);
        // Only the swatch and the preview are refreshed; ShowFields would overwrite text not yet
        // read from the other controls.
        ShowSwatchColor(m_pSwatch, *clr);
        m_pPreview->update();
    }
}

void CLabelSheetOptionDialog::OnOpenImage()
{
    if (auto path = ChooseDialogImage(this)) {
        // Pending edits are saved first because ShowFields rewrites every control from the model.
        // The chosen path must be stored after this read, which would otherwise replace it with
        // the old text of the path field.
        ReadFields(true);
        m_model.m_strImage = *path;
        ShowFields();
    }
}

bool CLabelSheetOptionDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pSheetNo->Edit() && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            OnStep(key == Qt::Key_Up ? +1 : -1);
            // True consumes the key, so the field does not make its own step on top of the page
            // change.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CLabelSheetOptionDialog::accept()
{
    // Finish is not tried while a field is refused, and a false from either one leaves the dialog
    // open.
    if (ReadFields(false) && m_model.Finish())
        QDialog::accept();
}
