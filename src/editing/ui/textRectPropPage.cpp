/*
 * Edits the template's text regions through a page model that holds the working values. ReadFields
 * carries the controls into the model and ShowFields carries them back; the buttons read the
 * fields first where they need them, call the model, and then bring the list up to date. In
 * add-item mode, changes to the attribute, layer, size and check boxes also go to the model as
 * they happen. The document itself is only read here, for that mode and for the selected region.
 */
#include "editing/ui/textRectPropPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "document/penwickDoc.h"
#include "editing/ui/dialogImagePreview.h"
#include "editing/ui/intEdit.h"
#include "editing/ui/uiText.h"

CTextRectPropPage::CTextRectPropPage(CTextRectPageModel& model, QWidget* parent)
    : CTemplatePropPage(parent), m_model(model)
{
    setWindowTitle(QString::fromUtf8("文字列編集領域"));

    m_pAttr = new QComboBox(this);
    m_pAttr->setEditable(true);
    // Any attribute may be typed, but a typed one does not join the list.
    m_pAttr->setInsertPolicy(QComboBox::NoInsert);
    m_pAttr->setMaxVisibleItems(20);
    for (const std::string& key : TemplateAttributeList())
        m_pAttr->addItem(FromCp932(key));
    m_pAttr->setCurrentIndex(0);
    m_pLayer = new CIntEdit(1, 10, this);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QString::fromUtf8("属性："), this), 0, 0);
    top->addWidget(m_pAttr, 0, 1);
    top->addWidget(new QLabel(QString::fromUtf8("レイヤー："), this), 1, 0);
    top->addWidget(m_pLayer, 1, 1, Qt::AlignLeft);

    auto* box = new QGroupBox(QString::fromUtf8("文字列編集領域（単位は0.1mm）："), this);
    // Limits are in tenths of a millimetre, as the group title says: 2970 is 297.0 mm and 4200 is
    // 420.0 mm, an upright A3 sheet. Height and width start at 25, which is 2.5 mm, so a region
    // cannot be entered with no extent.
    m_pX = new CIntEdit(0, 2970, box);
    m_pY = new CIntEdit(0, 4200, box);
    m_pHeight = new CIntEdit(25, 4200, box);
    m_pWidth = new CIntEdit(25, 2970, box);
    m_pAddVertical = new QCheckBox(QString::fromUtf8("縦書きで追加"), box);
    m_pAddWestern = new QCheckBox(QString::fromUtf8("横書き（洋形用）で追加"), box);
    m_pEllipse = new QCheckBox(QString::fromUtf8("楕円形"), box);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QString::fromUtf8("X座標："), box), 0, 0);
    grid->addWidget(m_pX, 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("Y座標："), box), 0, 2);
    grid->addWidget(m_pY, 0, 3);
    grid->addWidget(new QLabel(QString::fromUtf8("高さ："), box), 1, 0);
    grid->addWidget(m_pHeight, 1, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("幅："), box), 1, 2);
    grid->addWidget(m_pWidth, 1, 3);
    grid->addWidget(m_pAddVertical, 2, 0, 1, 2);
    grid->addWidget(m_pAddWestern, 2, 2, 1, 2);
    grid->addWidget(m_pEllipse, 3, 0, 1, 2);

    m_pAdd = new QPushButton(QString::fromUtf8("追加"), this);
    m_pChange = new QPushButton(QString::fromUtf8("変更"), this);
    m_pDelete = new QPushButton(QString::fromUtf8("削除"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_pAdd, m_pChange, m_pDelete})
        buttons->addWidget(b);

    m_pPreview = new CPreviewFrame(this);
    // The frame calls back whenever it paints, and PaintPreview looks up the selected row at that
    // moment; an update() is therefore enough to show a new selection.
    m_pPreview->SetPainter([this](QPainter& p, const QRect& r) { PaintPreview(p, r); });
    // Lets the shared FillList repaint the preview after it has refilled the rows.
    m_pPreviewWidget = m_pPreview;

    // Headers, widths and the texts of a row are matched by position, so a new column has to be
    // added at the same place in all three.
    MakeList({"No.", QString::fromUtf8("X座標"), QString::fromUtf8("Y座標"), QString::fromUtf8("高さ"),
              QString::fromUtf8("幅"), QString::fromUtf8("レイヤー")},
             {50, 60, 60, 60, 60, 60});

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(box);
    left->addLayout(buttons);
    middle->addLayout(left, 1);
    middle->addWidget(m_pPreview);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 8);
    page->addLayout(top);
    page->addLayout(middle);
    page->addWidget(List(), 1);

    // Wraps a handler so that it runs only in add-item mode and only when all fields can be read;
    // the quiet read keeps a half-typed number from raising a message. The handler is captured by
    // value because the connection outlives this constructor.
    auto inAddItemMode = [this](auto&& then) {
        return [this, then] {
            if (AddItemMode() && ReadFields(true))
                then();
        };
    };
    // activated, textEdited and clicked are sent for user actions only, so ShowFields can set the
    // attribute and the check boxes without running these handlers.
    connect(m_pAttr, &QComboBox::activated, this, inAddItemMode([this] { m_model.OnAttrChanged(); }));
    connect(m_pAttr->lineEdit(), &QLineEdit::textEdited, this, inAddItemMode([this] { m_model.OnAttrChanged(); }));
    connect(m_pLayer, &CIntEdit::Changed, this, inAddItemMode([this] { m_model.OnLayerChanged(); }));
    connect(m_pHeight, &CIntEdit::Changed, this, inAddItemMode([this] { m_model.OnHeightChanged(); }));
    connect(m_pWidth, &CIntEdit::Changed, this, inAddItemMode([this] { m_model.OnWidthChanged(); }));
    connect(m_pEllipse, &QCheckBox::clicked, this, inAddItemMode([this] { m_model.OnEllipseClicked(); }));
    // ShowFields follows in this handler and the next, so that whatever the model changes in
    // answer to the click appears in the controls.
    connect(m_pAddVertical, &QCheckBox::clicked, this, inAddItemMode([this] {
                m_model.OnAddVerticalClicked();
                ShowFields();
            }));
    connect(m_pAddWestern, &QCheckBox::clicked, this, inAddItemMode([this] {
                m_model.OnAddWesternClicked();
                ShowFields();
            }));
    // Every step of the size arrows sets the default, in add-item mode or not.
    connect(m_pHeight, &CIntEdit::Stepped, this, [this] {
        if (ReadFields(true))
            m_model.OnHeightStepped();
    });
    connect(m_pWidth, &CIntEdit::Stepped, this, [this] {
        if (ReadFields(true))
            m_model.OnWidthStepped();
    });
    connect(m_pAdd, &QPushButton::clicked, this, &CTextRectPropPage::OnAdd);
    connect(m_pChange, &QPushButton::clicked, this, &CTextRectPropPage::OnChange);
    connect(m_pDelete, &QPushButton::clicked, this, &CTextRectPropPage::OnDelete);

    // m_pDoc is still null here, so DocumentSelection is empty and the first fill selects no row.
    ShowFields();
    FillList();
}

// Without a document the mode counts as off.
bool CTextRectPropPage::AddItemMode() const { return m_pDoc && m_pDoc->m_bAddItemMode; }

bool CTextRectPropPage::ReadFields(bool quiet)
{
    CTextRectPageModel& m = m_model;
    std::string attr;
    // The values are read into locals first, so the model takes all of them or none: a bad width
    // leaves even a good new layer unstored. The chain stops at the first field refused, so at
    // most one message appears.
    int layer = m.m_nLayer, x = m.m_nX, y = m.m_nY, h = m.m_nHeight, w = m.m_nWidth;
    if (!editui::ReadText(m_pAttr->lineEdit(), attr, quiet) || !m_pLayer->Read(layer, quiet) || !m_pX->Read(x, quiet) ||
        !m_pY->Read(y, quiet) || !m_pHeight->Read(h, quiet) || !m_pWidth->Read(w, quiet))
        return false;
    m.m_strAttr = attr;
    m.m_nLayer = layer, m.m_nX = x, m.m_nY = y, m.m_nHeight = h, m.m_nWidth = w;
    m.m_bAddVertical = m_pAddVertical->isChecked() ? 1 : 0;
    m.m_bAddWestern = m_pAddWestern->isChecked() ? 1 : 0;
    m.m_bEllipse = m_pEllipse->isChecked() ? 1 : 0;
    return true;
}

void CTextRectPropPage::ShowFields()
{
    const CTextRectPageModel& m = m_model;
    {
        QSignalBlocker block(m_pAttr);
        QString attr = FromCp932(m.m_strAttr);
        int index = m_pAttr->findText(attr, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // An attribute missing from the list leaves the old index in place and shows only as edit
        // text.
        if (index >= 0)
            m_pAttr->setCurrentIndex(index);
        m_pAttr->setEditText(attr);
    }
    m_pLayer->SetValue(m.m_nLayer);
    m_pX->SetValue(m.m_nX);
    m_pY->SetValue(m.m_nY);
    m_pHeight->SetValue(m.m_nHeight);
    m_pWidth->SetValue(m.m_nWidth);
    m_pAddVertical->setChecked(m.m_bAddVertical != 0);
    m_pAddWestern->setChecked(m.m_bAddWestern != 0);
    m_pEllipse->setChecked(m.m_bEllipse != 0);
}

std::vector<int> CTextRectPropPage::DocumentSelection() const
{
    // -1 stands for no selected region.
    if (!m_pDoc || m_pDoc->m_nSelRegion == -1)
        return {};
    return {m_pDoc->m_nSelRegion};
}

void CTextRectPropPage::OnRowChanged()
{
    // With several rows selected the topmost fills the fields: rows 2 and 5 show row 2. With none,
    // the model gets -1.
    m_model.SelectRow(FirstSelectedRow());
    ShowFields();
    m_pPreview->update();
}

void CTextRectPropPage::OnAdd()
{
    // AppendLastRow takes the texts of the model's last item, so it may run only after Add has
    // succeeded.
    if (ReadFields() && m_model.Add())
        AppendLastRow();
}

void CTextRectPropPage::OnChange()
{
    if (!ReadFields())
        return;
    std::vector<int> rows = SelectedRows();
    // Only the first selected row is rewritten. front() needs a non-empty list, so Change must
    // return true only when rows holds something.
    if (m_model.Change(rows))
        SetRowTexts(rows.front(), m_model.RowTexts(rows.front()));
    m_pPreview->update();
}

void CTextRectPropPage::OnDelete()
{
    // Deleting shifts the numbers of the rows below, so the list is rebuilt instead of patched.
    if (m_model.Delete(SelectedRows()))
        FillList();
}

void CTextRectPropPage::PaintPreview(QPainter& p, const QRect& box)
{
    int row = FirstSelectedRow();
    // No selection gives -1, which paints plain white, as does a row the model no longer has.
    if (row < 0 || row >= m_model.GetRowCount()) {
        p.fillRect(box, Qt::white);
        return;
    }
    // The model keeps region properties in parallel arrays, and one row number must index all of
    // them.
    CPreviewImage image;
    image.strPath = m_model.m_astrRegionImage[row];
    image.nAngle = m_model.m_anRegionImageAngle[row];
    image.nTransparency = m_model.m_anRegionImageTransparency[row];
    image.bKey = m_model.m_abRegionImageKey[row] != 0;
    image.clrKey = m_model.m_aclrRegionImageKey[row];
    DrawDialogImagePreview(p, box, m_model.m_abRegionNoBack[row] != 0, m_model.m_aclrRegionBack[row], image);
}
