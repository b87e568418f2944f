/*
 * Implements two pages of the template panel: one for the paper and its sheets, one for print
 * options. On the sheet page, handlers read the edits into the model, let the model act and then
 * refresh the list, the edits or the preview. The preview keeps no data of its own and looks up
 * the selected row whenever it paints. The print page has only check boxes, so its read cannot
 * fail, and the model decides whether one of them is enabled.
 */
#include "editing/ui/labelSheetPropPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "document/penwickDoc.h"
#include "editing/ui/dialogImagePreview.h"
#include "editing/ui/intEdit.h"
#include "editing/ui/uiText.h"
#include "platform/cp932.h"

std::string CLabelSheetPropPage::PaperImageFilter()
{
    // The chooser gets CP932 bytes. A bar separates the description from its patterns, and a
    // double bar ends the list.
    return cp932::FromUtf8("画像ファイル(*.jpg;*.bmp;*.png;*.tif)|*.jpg;*.bmp;*.png;*.tif||").value();
}

CLabelSheetPropPage::CLabelSheetPropPage(CLabelSheetPageModel& model, QWidget* parent)
    : CTemplatePropPage(parent), m_model(model)
{
    setWindowTitle(QString::fromUtf8("シート設定"));

    auto* paperBox = new QGroupBox(QString::fromUtf8("用紙サイズ（単位は0.1mm）"), this);
    // The limits are in tenths of a millimetre, so 4200 is 420 mm. They hold for the arrows;
    // Read() has no valid range to check here.
    m_pPaperHeight = new CIntEdit(300, 4200, paperBox);
    m_pPaperWidth = new CIntEdit(300, 2970, paperBox);
    auto* paperRow = new QHBoxLayout(paperBox);
    paperRow->addWidget(new QLabel(QString::fromUtf8("縦"), paperBox));
    paperRow->addWidget(m_pPaperHeight);
    paperRow->addWidget(new QLabel(QString::fromUtf8("横"), paperBox));
    paperRow->addWidget(m_pPaperWidth);

    m_pPaperImage = new QLineEdit(this);
    m_pOpenImage = new QPushButton(QString::fromUtf8("開く"), this);
    auto* imageRow = new QHBoxLayout;
    imageRow->addWidget(new QLabel(QString::fromUtf8("用紙画像："), this));
    imageRow->addWidget(m_pPaperImage, 1);
    imageRow->addWidget(m_pOpenImage);

    auto* sheetBox = new QGroupBox(QString::fromUtf8("シート枠（単位は0.1mm）："), this);
    m_pX = new CIntEdit(0, 2970, sheetBox);
    m_pY = new CIntEdit(0, 4200, sheetBox);
    m_pHeight = new CIntEdit(50, 4200, sheetBox);
    m_pWidth = new CIntEdit(50, 2970, sheetBox);
    m_pEllipse = new QCheckBox(QString::fromUtf8("楕円形"), sheetBox);
    auto* grid = new QGridLayout(sheetBox);
    grid->addWidget(new QLabel(QString::fromUtf8("X座標："), sheetBox), 0, 0);
    grid->addWidget(m_pX, 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("Y座標："), sheetBox), 0, 2);
    grid->addWidget(m_pY, 0, 3);
    grid->addWidget(new QLabel(QString::fromUtf8("高さ："), sheetBox), 1, 0);
    grid->addWidget(m_pHeight, 1, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("幅："), sheetBox), 1, 2);
    grid->addWidget(m_pWidth, 1, 3);
    grid->addWidget(m_pEllipse, 2, 0, 1, 2);

    m_pAdd = new QPushButton(QString::fromUtf8("追加"), this);
    m_pChange = new QPushButton(QString::fromUtf8("変更"), this);
    m_pDelete = new QPushButton(QString::fromUtf8("削除"), this);
    m_pSetToPaper = new QPushButton(QString::fromUtf8("用紙にセット"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_pAdd, m_pChange, m_pDelete, m_pSetToPaper})
        buttons->addWidget(b);

    m_pPreview = new CPreviewFrame(this);
    // The callback asks for the selected row at paint time, so a new selection needs only
    // update(). It may refer to the list made further down, because nothing paints until the
    // constructor has returned.
    m_pPreview->SetPainter([this](QPainter& p, const QRect& box) { PaintPreview(p, box); });
    m_pPreviewWidget = m_pPreview;

    MakeList({"No.", QString::fromUtf8("X座標"), QString::fromUtf8("Y座標"), QString::fromUtf8("高さ"),
              QString::fromUtf8("幅")},
             {50, 70, 70, 70, 70});

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(sheetBox);
    left->addLayout(buttons);
    top->addLayout(left, 1);
    top->addWidget(m_pPreview);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 8); // the list reaches to 8 pixels above the page's bottom
    page->addWidget(paperBox);
    page->addLayout(imageRow);
    page->addLayout(top);
    page->addWidget(List(), 1);

    // The paper edits and the image path go to the model as they are typed, in either mode. The
    // read covers the whole page, though, so letters in the sheet's X hold back a new paper height
    // as well.
    connect(m_pPaperHeight, &CIntEdit::Changed, this, [this] { ReadFields(true); });
    connect(m_pPaperWidth, &CIntEdit::Changed, this, [this] { ReadFields(true); });
    // textEdited comes from the user's typing and not from setText(), so ShowFields() and
    // OnOpenImage() do not trigger a read.
    connect(m_pPaperImage, &QLineEdit::textEdited, this, [this] { ReadFields(true); });
    // Height, width and ellipse tell the model at once only in add mode. Outside it, their new
    // values wait for the next full read, such as the one in OnChange().
    connect(m_pHeight, &CIntEdit::Changed, this, [this] {
        if (AddItemMode() && ReadFields(true))
            m_model.OnHeightChanged();
    });
    connect(m_pWidth, &CIntEdit::Changed, this, [this] {
        if (AddItemMode() && ReadFields(true))
            m_model.OnWidthChanged();
    });
    // clicked is not emitted by setChecked(), so ShowFields() can set the box without calling the
    // model.
    connect(m_pEllipse, &QCheckBox::clicked, this, [this] {
        if (AddItemMode() && ReadFields(true))
            m_model.OnEllipseClicked();
    });
    connect(m_pAdd, &QPushButton::clicked, this, &CLabelSheetPropPage::OnAdd);
    connect(m_pChange, &QPushButton::clicked, this, &CLabelSheetPropPage::OnChange);
    connect(m_pDelete, &QPushButton::clicked, this, &CLabelSheetPropPage::OnDelete);
    connect(m_pSetToPaper, &QPushButton::clicked, this, &CLabelSheetPropPage::OnSetToPaper);
    connect(m_pOpenImage, &QPushButton::clicked, this, &CLabelSheetPropPage::OnOpenImage);

    ShowFields();
    FillList();
}

// Without a document this is false, and the pointer is not followed.
bool CLabelSheetPropPage::AddItemMode() const { return m_pDoc && m_pDoc->m_bAddItemMode; }

bool CLabelSheetPropPage::ReadFields(bool quiet)
{
    CLabelSheetPageModel& m = m_model;
    // Everything is read into locals, so the model changes completely or not at all. A paper
    // height of 2000 followed by "abc" in the width leaves the old height in the model.
    int paperHeight = m.m_nPaperHeight, paperWidth = m.m_nPaperWidth, x = m.m_nX, y = m.m_nY, h = m.m_nHeight,
        w = m.m_nWidth;
    std::string image;
    // The first refused field ends the chain, so a single field reports its error and the later
    // ones are not read.
    if (!m_pPaperHeight->Read(paperHeight, quiet) || !m_pPaperWidth->Read(paperWidth, quiet) ||
        !editui::ReadText(m_pPaperImage, image, quiet) || !m_pX->Read(x, quiet) || !m_pY->Read(y, quiet) ||
        !m_pHeight->Read(h, quiet) || !m_pWidth->Read(w, quiet))
        return false;
    m.m_nPaperHeight = paperHeight, m.m_nPaperWidth = paperWidth, m.m_strPaperImage = image;
    m.m_nX = x, m.m_nY = y, m.m_nHeight = h, m.m_nWidth = w;
    // A check box has no invalid state, so it is read straight into the model, but only after the
    // edits have passed.
    m.m_bEllipse = m_pEllipse->isChecked() ? 1 : 0;
    return true;
}

void CLabelSheetPropPage::ShowFields()
{
    const CLabelSheetPageModel& m = m_model;
    m_pPaperHeight->SetValue(m.m_nPaperHeight);
    m_pPaperWidth->SetValue(m.m_nPaperWidth);
    // The model keeps the path as CP932 bytes, while the edit needs a QString.
    m_pPaperImage->setText(FromCp932(m.m_strPaperImage));
    m_pX->SetValue(m.m_nX);
    m_pY->SetValue(m.m_nY);
    m_pHeight->SetValue(m.m_nHeight);
    m_pWidth->SetValue(m.m_nWidth);
    m_pEllipse->setChecked(m.m_bEllipse != 0);
}

std::vector<int> CLabelSheetPropPage::DocumentSelection() const
{
    // -1 stands for no selected sheet. The document names one sheet at most, so the result holds
    // zero or one row.
    if (!m_pDoc || m_pDoc->m_nSelSheet == -1)
        return {};
    return {m_pDoc->m_nSelSheet};
}

void CLabelSheetPropPage::OnRowChanged()
{
    // With no row selected the edits stay as they are, but the preview is still repainted and
    // turns white.
    int row = FirstSelectedRow();
    if (row >= 0) {
        m_model.SelectRow(row);
        ShowFields();
    }
    m_pPreview->update();
}

void CLabelSheetPropPage::OnAdd()
{
    // The model adds a sheet only from fields that were all accepted, and the list grows only when
    // the model did.
    if (ReadFields() && m_model.Add())
        AppendLastRow();
}

void CLabelSheetPropPage::OnChange()
{
    if (!ReadFields())
        return;
    std::vector<int> rows = SelectedRows();
    // The model goes first, since RowTexts() reads the changed values back from it. A true result
    // has to mean that rows is not empty, because front() is used next.
    if (m_model.Change(rows))
        SetRowTexts(rows.front(), m_model.RowTexts(rows.front()));
    m_pPreview->update();
}

void CLabelSheetPropPage::OnDelete()
{
    if (!m_model.Delete(SelectedRows()))
        return;
    // The document's selection still names the committed sheets, so nothing is selected here.
    FillList(false);
}

void CLabelSheetPropPage::OnSetToPaper()
{
    // The model works on its own copy of the numbers, so the edits must be read before
    // SetToPaper(). ShowFields() follows to show whatever the model then holds.
    if (!ReadFields())
        return;
    m_model.SetToPaper();
    ShowFields();
}

void CLabelSheetPropPage::OnOpenImage()
{
    auto& choose = editui::Choosers().chooseImage;
    if (!choose)
        return;
    if (auto path = choose(this, PaperImageFilter())) {
        // The path is stored directly because setText() does not emit textEdited. The other fields
        // are not read, so an unfinished number elsewhere does not stop the choice of an image.
        m_model.m_strPaperImage = *path;
        m_pPaperImage->setText(FromCp932(*path));
    }
}

void CLabelSheetPropPage::PaintPreview(QPainter& p, const QRect& box)
{
    int row = FirstSelectedRow();
    // The row comes from the list but indexes the model's arrays. With two sheets in the model,
    // row 2 would lie past the end, so the box is filled white instead.
    if (row < 0 || row >= m_model.GetRowCount()) {
        p.fillRect(box, Qt::white);
        return;
    }
    CPreviewImage image;
    // Path, angle, transparency and back colour sit in parallel arrays, so the same row must index
    // all of them.
    image.strPath = m_model.m_astrSheetImage[row];
    image.nAngle = m_model.m_anSheetImageAngle[row];
    image.nTransparency = m_model.m_anSheetImageTransparency[row];
    DrawDialogImagePreview(p, box, false, m_model.m_aclrSheetBack[row], image);
}

// ---------------------------------------------------------------- print options

CETCPropPage::CETCPropPage(CETCPageModel& model, QWidget* parent) : CTemplatePropPage(parent), m_model(model)
{
    setWindowTitle(QString::fromUtf8("印刷設定"));
    m_pPrintSheetFrame = new QCheckBox(QString::fromUtf8("シート枠線を印刷する"), this);
    m_pRoundSheets = new QCheckBox(QString::fromUtf8("シートの角を丸くする"), this);
    m_pPrintLines = new QCheckBox(QString::fromUtf8("シートの罫線を印刷する"), this);
    auto* page = new QVBoxLayout(this);
    page->addWidget(m_pPrintSheetFrame);
    page->addWidget(m_pRoundSheets);
    page->addWidget(m_pPrintLines);
    page->addStretch(1);
    // The order matters: the read stores the new tick, the model reacts to it, and ShowFields()
    // shows the result. The other two boxes have no handler and reach the model at the next read.
    connect(m_pPrintSheetFrame, &QCheckBox::clicked, this, [this] {
        ReadFields(true);
        m_model.OnPrintSheetFrameClicked();
        ShowFields();
    });
    ShowFields();
}

// Returns true in every case, and quiet has no effect, as there is no text to refuse.
bool CETCPropPage::ReadFields(bool quiet)
{
    m_model.m_bPrintSheetFrame = m_pPrintSheetFrame->isChecked() ? 1 : 0;
    m_model.m_bRoundSheets = m_pRoundSheets->isChecked() ? 1 : 0;
    m_model.m_bPrintLines = m_pPrintLines->isChecked() ? 1 : 0;
    return true;
}

void CETCPropPage::ShowFields()
{
    m_pPrintSheetFrame->setChecked(m_model.m_bPrintSheetFrame != 0);
    m_pRoundSheets->setChecked(m_model.m_bRoundSheets != 0);
    m_pPrintLines->setChecked(m_model.m_bPrintLines != 0);
    // Asked after the model holds the current flags. Disabling the box does not clear its tick, so
    // ReadFields() still stores it.
    m_pRoundSheets->setEnabled(m_model.IsRoundSheetsEnabled());
}
