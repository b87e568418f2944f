/*
 * Builds the ruled-line page and carries its numbers between the edits, the page model and the
 * list. A button handler first reads the edits into the model, then lets the model act, and
 * touches the list only when the model reports success. Selecting a row runs the other way: the
 * model takes the row and ShowFields() puts it into the edits. The model is the meeting point, so
 * a handler that skips either half leaves the edits and the model telling different numbers.
 */
#include "editing/ui/keisennPropPage.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "document/penwickDoc.h"
#include "editing/ui/intEdit.h"
#include "editing/ui/uiText.h"

CKeisennPropPage::CKeisennPropPage(CKeisennPageModel& model, QWidget* parent)
    : CTemplatePropPage(parent), m_model(model)
{
    setWindowTitle(QString::fromUtf8("罫線"));

    auto* box = new QGroupBox(QString::fromUtf8("罫線（単位は0.1mm）："), this);
    // These ranges bind the arrows only. With no valid range set, Read() also takes a typed 3000
    // for an X whose arrows stop at 2970.
    m_pStartX = new CIntEdit(0, 2970, box);
    m_pStartY = new CIntEdit(0, 4200, box);
    m_pEndX = new CIntEdit(0, 2970, box);
    m_pEndY = new CIntEdit(0, 4200, box);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QString::fromUtf8("始点X座標："), box), 0, 0);
    grid->addWidget(m_pStartX, 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("始点Y座標："), box), 0, 2);
    grid->addWidget(m_pStartY, 0, 3);
    grid->addWidget(new QLabel(QString::fromUtf8("終点X座標："), box), 1, 0);
    grid->addWidget(m_pEndX, 1, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("終点Y座標："), box), 1, 2);
    grid->addWidget(m_pEndY, 1, 3);

    m_pSwatch = new QFrame(this);
    m_pSwatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_pSwatch->setFixedSize(40, 20);
    m_pSwatch->setAutoFillBackground(true);
    m_pColor = new QPushButton(QString::fromUtf8("色の変更"), this);
    m_pLineWidth = new CIntEdit(1, 30, this);
    m_pLineWidth->SetDigitsOnly(true);
    auto* style = new QGridLayout;
    style->addWidget(new QLabel(QString::fromUtf8("罫線の色："), this), 0, 0);
    style->addWidget(m_pSwatch, 0, 1);
    style->addWidget(m_pColor, 0, 2);
    style->addWidget(new QLabel(QString::fromUtf8("罫線の太さ（単位0.1mm）："), this), 1, 0);
    style->addWidget(m_pLineWidth, 1, 1, 1, 2, Qt::AlignLeft);

    m_pAdd = new QPushButton(QString::fromUtf8("追加"), this);
    m_pChange = new QPushButton(QString::fromUtf8("変更"), this);
    m_pDelete = new QPushButton(QString::fromUtf8("削除"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_pAdd, m_pChange, m_pDelete})
        buttons->addWidget(b);

    MakeList({"No.", QString::fromUtf8("始点X座標"), QString::fromUtf8("始点Y座標"), QString::fromUtf8("終点X座標"),
              QString::fromUtf8("終点Y座標")},
             {50, 70, 70, 70, 70});

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 8);
    page->addWidget(box);
    page->addLayout(style);
    page->addLayout(buttons);
    page->addWidget(List(), 1);

    // The quiet read keeps a half-typed width from raising a message or moving the focus.
    // ReadFields() covers all five edits, so letters in a coordinate also keep a new width from
    // the model.
    connect(m_pLineWidth, &CIntEdit::Changed, this, [this] {
        if (m_pDoc && m_pDoc->m_bAddItemMode && ReadFields(true))
            m_model.OnWidthChanged();
    });
    connect(m_pColor, &QPushButton::clicked, this, &CKeisennPropPage::OnChooseColor);
    connect(m_pAdd, &QPushButton::clicked, this, &CKeisennPropPage::OnAdd);
    connect(m_pChange, &QPushButton::clicked, this, &CKeisennPropPage::OnChange);
    connect(m_pDelete, &QPushButton::clicked, this, &CKeisennPropPage::OnDelete);

    // Both calls need the edits and the list made above, and the model supplies what they show.
    ShowFields();
    FillList();
}

bool CKeisennPropPage::ReadFields(bool quiet)
{
    CKeisennPageModel& m = m_model;
    // The numbers go into locals first, so a refusal leaves the model as it was. With start X
    // changed to 10 and "abc" in end X, the model keeps its old start X too.
    int sx = m.m_nStartX, sy = m.m_nStartY, ex = m.m_nEndX, ey = m.m_nEndY, w = m.m_nLineWidth;
    // The chain stops at the first refused edit, so one message appears and the focus goes to that
    // edit.
    if (!m_pStartX->Read(sx, quiet) || !m_pStartY->Read(sy, quiet) || !m_pEndX->Read(ex, quiet) ||
        !m_pEndY->Read(ey, quiet) || !m_pLineWidth->Read(w, quiet))
        return false;
    m.m_nStartX = sx, m.m_nStartY = sy, m.m_nEndX = ex, m.m_nEndY = ey, m.m_nLineWidth = w;
    return true;
}

void CKeisennPropPage::ShowFields()
{
    const CKeisennPageModel& m = m_model;
    // SetValue() emits no Changed(), so showing the width does not start the handler that reads
    // the edits back.
    m_pStartX->SetValue(m.m_nStartX);
    m_pStartY->SetValue(m.m_nStartY);
    m_pEndX->SetValue(m.m_nEndX);
    m_pEndY->SetValue(m.m_nEndY);
    m_pLineWidth->SetValue(m.m_nLineWidth);
    ShowSwatch();
}

void CKeisennPropPage::ShowSwatch()
{
    QPalette pal = m_pSwatch->palette();
    // A COLORREF keeps red in its low byte: 0x000000FF gives QColor(255, 0, 0).
    COLORREF c = m_model.m_clrLine;
    pal.setColor(QPalette::Window, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    m_pSwatch->setPalette(pal);
}

std::vector<int> CKeisennPropPage::DocumentSelection() const
{
    return m_pDoc ? m_pDoc->m_anSelLine : std::vector<int>();
}

void CKeisennPropPage::OnRowChanged()
{
    // With no row selected the edits keep their numbers.
    int row = FirstSelectedRow();
    if (row < 0)
        return;
    m_model.SelectRow(row);
    ShowFields();
}

void CKeisennPropPage::OnChooseColor()
{
    // The chooser is a replaceable function and may be empty; the button then does nothing.
    auto& choose = editui::Choosers().chooseColor;
    if (!choose)
        return;
    if (auto clr = choose(this, m_model.m_clrLine)) {
        m_model.SetColor(*clr);
        ShowSwatch();
    }
}

void CKeisennPropPage::OnAdd()
{
    if (ReadFields() && m_model.Add())
        AppendLastRow();
}

void CKeisennPropPage::OnChange()
{
    if (!ReadFields())
        return;
    // Taken once, so the model and the list work on the same rows.
    std::vector<int> rows = SelectedRows();
    // rows.front() below needs a non-empty list, so a true result here has to mean that at least
    // one row was given.
    if (!m_model.Change(rows))
        return;
    // Several changed rows rebuild the whole list, while a single one has its texts replaced in
    // place.
    if (rows.size() > 1)
        FillList();
    else
        SetRowTexts(rows.front(), m_model.RowTexts(rows.front()));
}

void CKeisennPropPage::OnDelete()
{
    // The rows behind a deleted one move up: without row 1, the former row 2 becomes row 1. The
    // list is therefore filled anew.
    if (m_model.Delete(SelectedRows()))
        FillList();
}
