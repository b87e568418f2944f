/*
 * Builds and runs three list dialogs that edit a model's working copy: text areas, sheets with
 * their paper size, and ruled lines. Start shows the model's values and fills the list; selecting
 * a row fires the table's selection signal, which makes the model load that row and the fields
 * show it. The change button goes the other way, from fields to model to the row's texts. Fields
 * are read all or nothing within a group, and OK closes a dialog only when they can be read.
 */
#include "editing/ui/positionSizeDialogs.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editing/ui/intEdit.h"
#include "editing/ui/regionBackDialogs.h"
#include "editing/ui/uiText.h"

namespace {

// Used for the fields that accept digits alone; the parent owns the result.
CIntEdit* MakeField(int lo, int hi, QWidget* parent)
{
    auto* field = new CIntEdit(lo, hi, parent);
    field->SetDigitsOnly(true);
    return field;
}

} // namespace

// ---------------------------------------------------------------- the list

QTableWidget* CItemListDialog::MakeList(const QStringList& columns, bool multiple)
{
    // The other list methods use this pointer unchecked, so the derived constructor has to build
    // the list before anything fills it or asks for its selection.
    m_pList = new QTableWidget(0, static_cast<int>(columns.size()), this);
    m_pList->setHorizontalHeaderLabels(columns);
    m_pList->verticalHeader()->hide();
    m_pList->setShowGrid(true);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->horizontalHeader()->setSectionsClickable(false);
    for (int c = 0; c < m_pList->columnCount(); ++c)
        m_pList->setColumnWidth(c, c == 0 ? 50 : 70);
    // Wide enough for the first column, four columns of 70 and 24 to spare: 50 + 280 + 24 = 354.
    m_pList->setMinimumSize(50 + 4 * 70 + 24, 200);
    // Fires for changes by the user and by code alike, which is why refills block the table's
    // signals.
    connect(m_pList, &QTableWidget::itemSelectionChanged, this, [this] { OnRowChanged(); });
    return m_pList;
}

std::vector<int> CItemListDialog::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& i : m_pList->selectionModel()->selectedRows())
        rows.push_back(i.row());
    // Qt does not promise row order here. Sorting makes front() the topmost selected row, which
    // the callers rely on.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CItemListDialog::SetRowTexts(int row, const std::vector<std::string>& texts)
{
    for (size_t c = 0; c < texts.size(); ++c) {
        auto* item = new QTableWidgetItem(FromCp932(texts[c]));
        item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes the one it replaces, so a row can be
        // rewritten any number of times.
        m_pList->setItem(row, static_cast<int>(c), item);
    }
}

void CItemListDialog::FillList(int count, int sel)
{
    {
        // Clearing the selection and changing the row count would otherwise call OnRowChanged
        // while the rows are half built. The block ends with this scope, so the selection made
        // below does get through.
        QSignalBlocker block(m_pList);
        m_pList->clearSelection();
        m_pList->setRowCount(count);
        for (int r = 0; r < count; ++r)
            SetRowTexts(r, RowTexts(r));
    }
    // A sel outside the list, such as -1, leaves no row selected and the fields as they were.
    if (sel >= 0 && sel < count) {
        m_pList->setCurrentCell(sel, 0); // selected and focused; the row change loads it
        m_pList->scrollToItem(m_pList->item(sel, 0));
    }
}

// ---------------------------------------------------------------- region and sheet rectangles

// The model is a member of the derived dialog, not yet built here: it is only referred to.
CRectListDialog::CRectListDialog(CRectListModel& model, QWidget* parent) : CItemListDialog(parent), m_rModel(model) {}

QWidget* CRectListDialog::MakeFields(const QString& caption)
{
    // The limits come from the model, so one layout serves both region and sheet dialogs.
    const CRectFieldBounds& b = m_rModel.Bounds();
    m_pX = MakeField(0, b.xMax, this);
    m_pY = MakeField(0, b.yMax, this);
    m_pHeight = MakeField(b.heightMin, b.heightMax, this);
    m_pWidth = MakeField(b.widthMin, b.widthMax, this);
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(caption, box), 0, 0, 1, 4);
    MakeList({"No.", QString::fromUtf8("X座標"), QString::fromUtf8("Y座標"), QString::fromUtf8("高さ"),
              QString::fromUtf8("幅")},
             false);
    grid->addWidget(List(), 1, 0, 1, 4);
    grid->addWidget(new QLabel(QString::fromUtf8("X座標："), box), 2, 0);
    grid->addWidget(m_pX, 2, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("Y座標："), box), 2, 2);
    grid->addWidget(m_pY, 2, 3);
    grid->addWidget(new QLabel(QString::fromUtf8("高さ："), box), 3, 0);
    grid->addWidget(m_pHeight, 3, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("幅："), box), 3, 2);
    grid->addWidget(m_pWidth, 3, 3);
    m_pChange = new QPushButton(QString::fromUtf8("変更"), box);
    grid->addWidget(m_pChange, 4, 3);
    connect(m_pChange, &QPushButton::clicked, this, &CRectListDialog::OnChange);
    return box;
}

void CRectListDialog::Start()
{
    // Shown first so that the fields hold the model's values even if m_nSel names no row;
    // otherwise the selection made by FillList loads them again.
    ShowFields();
    FillList(m_rModel.GetRowCount(), m_rModel.m_nSel);
}

bool CRectListDialog::ReadFields()
{
    CRectListModel& m = m_rModel;
    // Read into locals first: if one field fails, none of the four model values changes.
    int x = m.m_nX, y = m.m_nY, h = m.m_nHeight, w = m.m_nWidth;
    if (!m_pX->Read(x) || !m_pY->Read(y) || !m_pHeight->Read(h) || !m_pWidth->Read(w))
        return false;
    m.m_nX = x, m.m_nY = y, m.m_nHeight = h, m.m_nWidth = w;
    return true;
}

void CRectListDialog::ShowFields()
{
    m_pX->SetValue(m_rModel.m_nX);
    m_pY->SetValue(m_rModel.m_nY);
    m_pHeight->SetValue(m_rModel.m_nHeight);
    m_pWidth->SetValue(m_rModel.m_nWidth);
}

void CRectListDialog::OnRowChanged()
{
    std::vector<int> rows = SelectedRows();
    // Clearing the selection also raises the signal; the fields then keep their last values.
    if (rows.empty())
        return;
    m_rModel.SelectRow(rows.front());
    // Anything typed but not applied with the change button is replaced by the new row's values.
    ShowFields();
}

void CRectListDialog::OnChange()
{
    if (!ReadFields())
        return;
    std::vector<int> rows = SelectedRows();
    // With no selection the model is given -1. The list row is rewritten only if the model reports
    // a change.
    int row = rows.empty() ? -1 : rows.front();
    if (m_rModel.Change(row))
        SetRowTexts(row, m_rModel.RowTexts(row));
}

CTextRectDialog::CTextRectDialog(QWidget* parent) : CRectListDialog(m_model, parent)
{
    setWindowTitle(QString::fromUtf8("文字列編集領域の位置・サイズ調整"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeFields(QString::fromUtf8("文字列編集領域（単位は0.1mm）：")));
    layout->addWidget(MakeOkCancel(this));
}

// Reads the fields into the model without calling Change; if a field cannot be read the dialog
// stays open.
void CTextRectDialog::accept()
{
    if (ReadFields())
        QDialog::accept();
}

CLabelSheetDialog::CLabelSheetDialog(QWidget* parent) : CRectListDialog(m_model, parent)
{
    setWindowTitle(QString::fromUtf8("シートの位置・サイズ調整"));
    // In units of 0.1 mm: the height runs from 30 to 420 mm, the width below from 30 to 297 mm.
    m_pPaperHeight = new CIntEdit(300, 4200, this); // the one field that takes more than digits
    m_pPaperWidth = MakeField(300, 2970, this);
    auto* paper = new QGroupBox(QString::fromUtf8("用紙サイズ（単位は0.1mm）"), this);
    auto* grid = new QGridLayout(paper);
    grid->addWidget(new QLabel(QString::fromUtf8("縦："), paper), 0, 0);
    grid->addWidget(m_pPaperHeight, 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("横："), paper), 0, 2);
    grid->addWidget(m_pPaperWidth, 0, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeFields(QString::fromUtf8("シート（単位は0.1mm）：")));
    layout->addWidget(paper);
    layout->addWidget(MakeOkCancel(this));
}

// OnChange in the base calls this override, so the change button also needs a readable paper size.
// The base stores its four values first; a paper field that fails after that leaves them stored
// and the paper size as it was.
bool CLabelSheetDialog::ReadFields()
{
    int h = m_model.m_nPaperHeight, w = m_model.m_nPaperWidth;
    if (!CRectListDialog::ReadFields() || !m_pPaperHeight->Read(h) || !m_pPaperWidth->Read(w))
        return false;
    m_model.m_nPaperHeight = h, m_model.m_nPaperWidth = w;
    return true;
}

// Also runs on each row change, so a paper size typed but not yet read returns to the model's
// value.
void CLabelSheetDialog::ShowFields()
{
    CRectListDialog::ShowFields();
    m_pPaperHeight->SetValue(m_model.m_nPaperHeight);
    m_pPaperWidth->SetValue(m_model.m_nPaperWidth);
}

void CLabelSheetDialog::accept()
{
    // The order matters: CheckPaper works on the model, which holds the typed size only after
    // ReadFields.
    if (ReadFields() && m_model.CheckPaper())
        QDialog::accept();
}

// ---------------------------------------------------------------- ruled lines

CLabelKeisennDialog::CLabelKeisennDialog(QWidget* parent) : CItemListDialog(parent)
{
    setWindowTitle(QString::fromUtf8("罫線"));
    const int maxX = CLabelKeisennDialogModel::kMaxX, maxY = CLabelKeisennDialogModel::kMaxY;
    m_pStartX = MakeField(0, maxX, this);
    m_pStartY = MakeField(0, maxY, this);
    m_pEndX = MakeField(0, maxX, this);
    m_pEndY = MakeField(0, maxY, this);
    m_pLineWidth = MakeField(1, 30, this);
    m_pLineWidth->SetValidRange(0, 30);
    m_pColor = new QPushButton(QString::fromUtf8("色の変更"), this);
    m_pSwatch = MakeSwatch(this);
    m_pChange = new QPushButton(QString::fromUtf8("変更"), this);

    // Several rows may be selected here, unlike in the rectangle dialogs, so that one change can
    // be applied to many lines.
    MakeList({"No.", QString::fromUtf8("始点X座標"), QString::fromUtf8("始点Y座標"), QString::fromUtf8("終点X座標"),
              QString::fromUtf8("終点Y座標")},
             true);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QString::fromUtf8("罫線（単位は0.1mm）："), this), 0, 0, 1, 4);
    grid->addWidget(List(), 1, 0, 1, 4);
    grid->addWidget(new QLabel(QString::fromUtf8("始点X座標："), this), 2, 0);
    grid->addWidget(m_pStartX, 2, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("始点Y座標："), this), 2, 2);
    grid->addWidget(m_pStartY, 2, 3);
    grid->addWidget(new QLabel(QString::fromUtf8("終点X座標："), this), 3, 0);
    grid->addWidget(m_pEndX, 3, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("終点Y座標："), this), 3, 2);
    grid->addWidget(m_pEndY, 3, 3);
    grid->addWidget(new QLabel(QString::fromUtf8("罫線の色："), this), 4, 0);
    grid->addWidget(m_pSwatch, 4, 1);
    grid->addWidget(m_pColor, 4, 2);
    grid->addWidget(new QLabel(QString::fromUtf8("罫線の太さ（単位0.1mm）："), this), 5, 0);
    grid->addWidget(m_pLineWidth, 5, 1);
    grid->addWidget(m_pChange, 5, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeOkCancel(this));

    connect(m_pChange, &QPushButton::clicked, this, &CLabelKeisennDialog::OnChange);
    connect(m_pColor, &QPushButton::clicked, this, &CLabelKeisennDialog::OnChooseColor);
}

void CLabelKeisennDialog::Start()
{
    ShowFields();
    FillList(m_model.GetRowCount(), m_model.m_nSel);
}

// All five numbers are stored or none. The colour is not read here because OnChooseColor puts it
// into the model directly.
bool CLabelKeisennDialog::ReadFields()
{
    CLabelKeisennDialogModel& m = m_model;
    int sx = m.m_nStartX, sy = m.m_nStartY, ex = m.m_nEndX, ey = m.m_nEndY, w = m.m_nLineWidth;
    if (!m_pStartX->Read(sx) || !m_pStartY->Read(sy) || !m_pEndX->Read(ex) || !m_pEndY->Read(ey) ||
        !m_pLineWidth->Read(w))
        return false;
    m.m_nStartX = sx, m.m_nStartY = sy, m.m_nEndX = ex, m.m_nEndY = ey, m.m_nLineWidth = w;
    return true;
}

void CLabelKeisennDialog::ShowFields()
{
    const CLabelKeisennDialogModel& m = m_model;
    m_pStartX->SetValue(m.m_nStartX);
    m_pStartY->SetValue(m.m_nStartY);
    m_pEndX->SetValue(m.m_nEndX);
    m_pEndY->SetValue(m.m_nEndY);
    m_pLineWidth->SetValue(m.m_nLineWidth);
    ShowSwatchColor(m_pSwatch, m.m_clrLine);
}

void CLabelKeisennDialog::OnRowChanged()
{
    std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    // With several rows selected the fields show the topmost one.
    m_model.SelectRow(rows.front());
    ShowFields();
}

void CLabelKeisennDialog::OnChange()
{
    if (!ReadFields())
        return;
    std::vector<int> rows = SelectedRows();
    if (!m_model.Change(rows))
        return;
    if (rows.size() > 1) {
        // Rewrites the texts of all rows and, with -1, selects none; the selection saved in rows
        // is then put back.
        FillList(m_model.GetRowCount(), -1);
        // Without this block, restoring the selection would call OnRowChanged and load the first
        // row into the fields again.
        QSignalBlocker block(List());
        QItemSelection selection;
        // Each row becomes a range across all columns. For rows 1 and 3 that is (1,0) to (1,4) and
        // (3,0) to (3,4), leaving row 2 unselected.
        for (int r : rows)
            selection.select(List()->model()->index(r, 0), List()->model()->index(r, List()->columnCount() - 1));
        List()->selectionModel()->select(selection, QItemSelectionModel::Select);
    } else {
        SetRowTexts(rows.front(), m_model.RowTexts(rows.front()));
    }
}

void CLabelKeisennDialog::OnChooseColor()
{
    // An empty result leaves colour and swatch alone. A chosen colour goes into the model, while
    // the list, which has no colour column, needs no refresh.
    if (auto clr = ChooseDialogColor(this, m_model.m_clrLine)) {
        m_model.m_clrLine = *clr;
        ShowSwatchColor(m_pSwatch, *clr);
    }
}

void CLabelKeisennDialog::accept()
{
    if (ReadFields())
        QDialog::accept();
}
