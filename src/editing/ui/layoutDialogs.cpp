/*
 * Builds three modal dialogs for layout commands, with a Run function for each that shows it and
 * carries its result into the document. A Run function lets run or exec() drive the dialog and
 * changes the document only after Accepted. OK leads to the dialog's own accept(), which closes it
 * only when the input passes. The two number dialogs load their fields from members and write them
 * back in accept(), while the sheet order dialog hands clicks to a CSheetOrder and redraws itself
 * from that.
 */
#include "editing/ui/layoutDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/ui/intEdit.h"
#include "editing/ui/uiText.h"

namespace {

// The sheet order's paper lies inside a gray margin, so that its edges show.
constexpr int kPreviewMargin = 2;

// A control that another object paints and takes the clicks of.
class CPaintBox : public QWidget {
public:
    // paint is called for each paint event with a painter already open on this widget, in the
    // widget's own pixels. Whatever it captures has to live as long as the widget; both users here
    // capture the dialog the box sits in.
    CPaintBox(QWidget* parent, std::function<void(QPainter&)> paint) : QWidget(parent), m_paint(std::move(paint)) {}
    std::function<void(QPoint)> m_click;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_paint(p);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (m_click && e->button() == Qt::LeftButton)
            m_click(e->position().toPoint());
        QWidget::mousePressEvent(e);
    }

private:
    std::function<void(QPainter&)> m_paint;
};

// The accept() methods rely on the range set here: they call Read() and make no range check of
// their own.
CIntEdit* IntField(int lo, int hi, QWidget* parent)
{
    auto* edit = new CIntEdit(lo, hi, parent);
    edit->SetValidRange(lo, hi);
    return edit;
}

QDialogButtonBox* OkCancel(QDialog* dlg)
{
    auto* box = new QDialogButtonBox(dlg);
    box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    box->addButton(QString::fromUtf8("キャンセル"), QDialogButtonBox::RejectRole);
    // QDialog::accept is virtual, so this connection reaches the override of the dialog passed in,
    // and its checks run before anything closes.
    QObject::connect(box, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    return box;
}

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

// ---------------------------------------------------------------- ruled-line table

CKeisennHyouDialog::CKeisennHyouDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("罫線（表）"));
    auto* frame = new QGroupBox(QString::fromUtf8("枠："), this);
    auto* frameLayout = new QGridLayout(frame);
    // The order top, bottom, left, right fixes the indices of m_chkSide. m_editGap below follows
    // the same order, and OnInitDialog() and accept() depend on it.
    const char* sides[4] = {"上", "下", "左", "右"};
    for (int i = 0; i < 4; ++i) {
        m_chkSide[i] = new QCheckBox(QString::fromUtf8(sides[i]), frame);
        // A toggle copies all four boxes into the settings at once, without waiting for OK,
        // because the preview draws from the m_b members and not from the boxes.
        connect(m_chkSide[i], &QCheckBox::toggled, this, [this] {
            m_bTop = m_chkSide[0]->isChecked(), m_bBottom = m_chkSide[1]->isChecked();
            m_bLeft = m_chkSide[2]->isChecked(), m_bRight = m_chkSide[3]->isChecked();
            m_pPreview->repaint();
        });
    }
    m_pPreview = new CPaintBox(frame, [this](QPainter& p) {
        QRect r = m_pPreview->rect();
        p.fillRect(r, Qt::white);
        // In the 90 x 70 box this leaves x 10 to 79 and y 10 to 59, which gives the 3-pixel side
        // lines room. The dotted guide stays visible where a side is off.
        QRect inner = r.adjusted(10, 10, -10, -10);
        p.setPen(QPen(QColor(204, 204, 204), 1, Qt::DotLine));
        p.drawRect(inner);
        p.setPen(QPen(Qt::black, 3));
        if (m_bTop)
            p.drawLine(inner.topLeft(), inner.topRight());
        if (m_bBottom)
            p.drawLine(inner.bottomLeft(), inner.bottomRight());
        if (m_bLeft)
            p.drawLine(inner.topLeft(), inner.bottomLeft());
        if (m_bRight)
            p.drawLine(inner.topRight(), inner.bottomRight());
    });
    m_pPreview->setFixedSize(90, 70);
    frameLayout->addWidget(m_chkSide[0], 0, 1);
    frameLayout->addWidget(m_chkSide[2], 1, 0);
    frameLayout->addWidget(m_pPreview, 1, 1);
    frameLayout->addWidget(m_chkSide[3], 1, 2);
    frameLayout->addWidget(m_chkSide[1], 2, 1);

    auto* grid = new QGroupBox(QString::fromUtf8("レイアウト："), this);
    auto* gridLayout = new QHBoxLayout(grid);
    m_editRows = IntField(1, 100, grid);
    m_editCols = IntField(1, 100, grid);
    gridLayout->addWidget(m_editRows);
    gridLayout->addWidget(new QLabel(QString::fromUtf8("行"), grid));
    gridLayout->addWidget(m_editCols);
    gridLayout->addWidget(new QLabel(QString::fromUtf8("列"), grid));

    auto* form = new QGridLayout;
    int row = 0;
    m_pSwatch = new QWidget(this);
    // A plain child widget does not fill itself with its palette colour unless told to; without
    // this ShowSwatch() would change nothing visible.
    m_pSwatch->setAutoFillBackground(true);
    m_pSwatch->setFixedSize(40, 20);
    auto* colour = new QPushButton(QString::fromUtf8("色の変更"), this);
    connect(colour, &QPushButton::clicked, this, &CKeisennHyouDialog::OnChangeColor);
    form->addWidget(new QLabel(QString::fromUtf8("罫線の色："), this), row, 0);
    form->addWidget(m_pSwatch, row, 1);
    // row moves on with the last widget of a line: the colour takes row 0, the width row 1, the
    // four check boxes rows 2 to 5 and the gaps rows 6 to 9.
    form->addWidget(colour, row++, 2);
    m_editWidth = IntField(0, 50, this);
    form->addWidget(new QLabel(QString::fromUtf8("罫線の太さ（単位は0.1mm）："), this), row, 0);
    form->addWidget(m_editWidth, row++, 1);
    m_chkNoLines = new QCheckBox(QString::fromUtf8("罫線なし（枠線除く）"), this);
    m_chkSheetPerRow = new QCheckBox(QString::fromUtf8("各行にシートを設定する"), this);
    m_chkSheetPerColumn = new QCheckBox(QString::fromUtf8("各列にシートを設定する"), this);
    m_chkRegionPerCell = new QCheckBox(QString::fromUtf8("各セルに文字列編集領域を設定する"), this);
    for (QCheckBox* c : {m_chkNoLines, m_chkSheetPerRow, m_chkSheetPerColumn, m_chkRegionPerCell})
        form->addWidget(c, row++, 0, 1, 3);
    const char* gaps[4] = {"上の隙間（単位は0.1mm）：", "下の隙間（単位は0.1mm）：", "左の隙間（単位は0.1mm）：",
                           "右の隙間（単位は0.1mm）："};
    for (int i = 0; i < 4; ++i) {
        m_editGap[i] = IntField(0, 300, this);
        form->addWidget(new QLabel(QString::fromUtf8(gaps[i]), this), row, 0);
        form->addWidget(m_editGap[i], row++, 1);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(frame);
    top->addWidget(grid);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
    OnInitDialog();
}

void CKeisennHyouDialog::OnInitDialog()
{
    const BOOL sides[4] = {m_bTop, m_bBottom, m_bLeft, m_bRight};
    for (int i = 0; i < 4; ++i) {
        // Without the block the toggled handler would run in the middle of the loop, copy boxes
        // not yet loaded over the m_b members and repaint a half-loaded preview. The update() at
        // the end stands in for it.
        QSignalBlocker block(m_chkSide[i]);
        m_chkSide[i]->setChecked(sides[i]);
    }
    m_editRows->SetValue(m_nRows);
    m_editCols->SetValue(m_nCols);
    m_editWidth->SetValue(m_nLineWidth);
    m_chkNoLines->setChecked(m_bNoLines);
    m_chkSheetPerRow->setChecked(m_bSheetPerRow);
    m_chkSheetPerColumn->setChecked(m_bSheetPerColumn);
    m_chkRegionPerCell->setChecked(m_bRegionPerCell);
    const int gaps[4] = {m_nGapTop, m_nGapBottom, m_nGapLeft, m_nGapRight};
    for (int i = 0; i < 4; ++i)
        m_editGap[i]->SetValue(gaps[i]);
    ShowSwatch();
    m_pPreview->update();
}

void CKeisennHyouDialog::ShowSwatch()
{
    QPalette pal = m_pSwatch->palette();
    pal.setColor(QPalette::Window, ToQColor(m_clrLine));
    m_pSwatch->setPalette(pal);
}

void CKeisennHyouDialog::OnChangeColor()
{
    auto& choose = editui::Choosers().chooseColor;
    if (!choose)
        return;
    // An empty answer keeps the old colour. A chosen one goes straight into m_clrLine, which is
    // why accept() reads no colour.
    if (auto clr = choose(this, m_clrLine)) {
        m_clrLine = *clr;
        ShowSwatch();
    }
}

void CKeisennHyouDialog::accept()
{
    // The numbers go into locals first, so that a field refused halfway leaves the settings as
    // they were and the dialog open. If rows reads as 5 but a gap is refused, m_nRows keeps its
    // old value.
    int rows, cols, width, gaps[4];
    if (!m_editRows->Read(rows) || !m_editCols->Read(cols) || !m_editWidth->Read(width))
        return;
    for (int i = 0; i < 4; ++i)
        if (!m_editGap[i]->Read(gaps[i]))
            return;
    m_bTop = m_chkSide[0]->isChecked(), m_bBottom = m_chkSide[1]->isChecked();
    m_bLeft = m_chkSide[2]->isChecked(), m_bRight = m_chkSide[3]->isChecked();
    m_nRows = rows, m_nCols = cols, m_nLineWidth = width;
    m_bNoLines = m_chkNoLines->isChecked();
    m_bSheetPerRow = m_chkSheetPerRow->isChecked();
    m_bSheetPerColumn = m_chkSheetPerColumn->isChecked();
    m_bRegionPerCell = m_chkRegionPerCell->isChecked();
    m_nGapTop = gaps[0], m_nGapBottom = gaps[1], m_nGapLeft = gaps[2], m_nGapRight = gaps[3];
    QDialog::accept();
}

bool RunLineTableDialog(CPENWICKDoc& doc, POINT start, POINT end, CDocView* sender, QWidget* parent,
                        const DialogRunner<CKeisennHyouDialog>& run)
{
    CKeisennHyouDialog dlg(parent);
    dlg.m_clrLine = doc.m_clrNewLine;
    dlg.m_nLineWidth = doc.m_nNewLineWidth;
    // The constructor has already filled the controls from the defaults, so they must be filled
    // again; otherwise accept() would read the default width back from its edit.
    dlg.OnInitDialog();
    if ((run ? run(dlg) : dlg.exec()) != QDialog::Accepted)
        return false;
    GenerateLineTable(doc, dlg, start, end, sender);
    return true;
}

// ---------------------------------------------------------------- split

CDivideRectDialog::CDivideRectDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("分割"));
    auto* grid = new QGroupBox(QString::fromUtf8("レイアウト："), this);
    auto* gridLayout = new QHBoxLayout(grid);
    m_editRows = IntField(1, 30, grid);
    m_editCols = IntField(1, 30, grid);
    gridLayout->addWidget(m_editRows);
    gridLayout->addWidget(new QLabel(QString::fromUtf8("行"), grid));
    gridLayout->addWidget(m_editCols);
    gridLayout->addWidget(new QLabel(QString::fromUtf8("列"), grid));
    auto* form = new QGridLayout;
    m_editGapX = IntField(0, 500, this);
    m_editGapY = IntField(0, 500, this);
    form->addWidget(new QLabel(QString::fromUtf8("左右の間隔（単位0.1mm）："), this), 0, 0);
    form->addWidget(m_editGapX, 0, 1);
    form->addWidget(new QLabel(QString::fromUtf8("上下の間隔（単位0.1mm）："), this), 1, 0);
    form->addWidget(m_editGapY, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
    // The edits are loaded here once, from the defaults of 1 row, 1 column and no gaps. Nothing
    // reloads them, so setting the members after construction does not reach the fields.
    m_editRows->SetValue(m_nRows);
    m_editCols->SetValue(m_nCols);
    m_editGapX->SetValue(m_nGapX);
    m_editGapY->SetValue(m_nGapY);
}

void CDivideRectDialog::accept()
{
    int rows, cols, gx, gy;
    if (!m_editRows->Read(rows) || !m_editCols->Read(cols) || !m_editGapX->Read(gx) || !m_editGapY->Read(gy))
        return;
    m_nRows = rows, m_nCols = cols, m_nGapX = gx, m_nGapY = gy;
    QDialog::accept();
}

bool RunDivideDialog(CPENWICKDoc& doc, bool sheet, CDocView* sender, QWidget* parent,
                     const DialogRunner<CDivideRectDialog>& run)
{
    CDivideRectDialog dlg(parent);
    if ((run ? run(dlg) : dlg.exec()) != QDialog::Accepted)
        return false;
    // The braces fill the settings by position, so the order has to stay rows, columns, left-right
    // gap, up-down gap.
    layout::Divide(doc, sheet, {dlg.m_nRows, dlg.m_nCols, dlg.m_nGapX, dlg.m_nGapY}, sender);
    return true;
}

// ---------------------------------------------------------------- sheet order

CSheetOrderDialog::CSheetOrderDialog(std::vector<RECT> sheets, const RECT& paper, QWidget* parent)
    : QDialog(parent), m_order(std::move(sheets), paper)
{
    setWindowTitle(QString::fromUtf8("シートオーダー"));
    auto* preview = new CPaintBox(this, [this](QPainter& p) {
        const RECT f = PreviewFrame();
        // The pixels left to right - 1 and top to bottom - 1: filled as they are, outlined one short,
        // since a one-pixel outline lies right of and below the rectangle it is given.
        auto fill = [](const RECT& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); };
        // For left 2 and right 212 the rectangle ends at 210 and the outline's extra pixel falls
        // on 211, which is also the last pixel that fill covers.
        auto outline = [](const RECT& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 2, r.bottom - 2)); };
        p.fillRect(m_pPreview->rect(), QColor(128, 128, 128)); // the gray stock brush
        p.fillRect(fill(MapToPreview(m_order.m_rcPaper, f, m_order.m_rcPaper)), Qt::white);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 255, 0), 0));
        for (const RECT& s : m_order.m_arcSheet)
            p.drawRect(outline(MapToPreview(s, f, m_order.m_rcPaper)));
        // The sheets already chosen are outlined a second time in gray, so this has to follow the
        // green pass to cover it.
        p.setPen(QPen(QColor(153, 153, 153), 0));
        for (int i : m_order.m_anOrder)
            p.drawRect(outline(MapToPreview(m_order.m_arcSheet[i], f, m_order.m_rcPaper)));
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(QColor(0, 0, 255));
        p.setPen(Qt::white);
        const QFontMetrics fm(p.font());
        for (size_t k = 0; k < m_order.m_anOrder.size(); ++k) {
            // m_anOrder holds indices into m_arcSheet, and the place in it gives the label: with
            // {2, 0}, sheet 2 is marked 1 and sheet 0 is marked 2.
            RECT m = MapToPreview(m_order.m_arcSheet[m_order.m_anOrder[k]], f, m_order.m_rcPaper);
            // drawText() takes the baseline, so adding the ascent brings the top of the digits
            // level with the top edge of the sheet.
            p.drawText(QPoint(m.left, m.top + fm.ascent()), QString::number(k + 1));
        }
    });
    preview->m_click = [this](QPoint pt) { OnLButtonDown(pt); };
    // The frame inside the margins is then exactly 210 x 297 pixels: PreviewFrame() gives 2, 2,
    // 212, 299.
    preview->setFixedSize(210 + 2 * kPreviewMargin, 297 + 2 * kPreviewMargin);
    m_pPreview = preview;
    m_pRemaining = new QLabel(this);
    m_btnReset = new QPushButton(QString::fromUtf8("リセット"), this);
    connect(m_btnReset, &QPushButton::clicked, this, &CSheetOrderDialog::OnResetOrder);
    auto* side = new QVBoxLayout;
    side->addWidget(m_pRemaining);
    side->addWidget(m_btnReset);
    side->addStretch();
    side->addWidget(OkCancel(this));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pPreview);
    layout->addLayout(side);
    Refresh();
}

// Painting and clicking both use this one frame, so that a click is matched against the sheets
// where they are drawn.
RECT CSheetOrderDialog::PreviewFrame() const
{
    return {kPreviewMargin, kPreviewMargin, m_pPreview->width() - kPreviewMargin,
            m_pPreview->height() - kPreviewMargin};
}

// Has to follow each change of m_order, since neither the picture nor the label notices one by
// itself.
void CSheetOrderDialog::Refresh()
{
    m_pPreview->repaint();
    m_pRemaining->setText(FromCp932(m_order.RemainingText()));
}

void CSheetOrderDialog::OnLButtonDown(QPoint pt)
{
    m_order.Click({pt.x(), pt.y()}, PreviewFrame());
    Refresh();
}

void CSheetOrderDialog::OnResetOrder()
{
    m_order.Reset();
    Refresh();
}

void CSheetOrderDialog::accept()
{
    if (m_order.CheckComplete())
        QDialog::accept();
}

bool RunSheetOrderDialog(CPENWICKDoc& doc, CDocView* sender, QWidget* parent,
                         const DialogRunner<CSheetOrderDialog>& run)
{
    // The dialog gets its own copy of the sheets, so clicks and resets leave the document alone
    // until ApplySheetOrder() runs.
    CSheetOrderDialog dlg(doc.m_template.m_arcSheet, doc.m_template.m_rcPaper, parent);
    if ((run ? run(dlg) : dlg.exec()) != QDialog::Accepted)
        return false;
    return ApplySheetOrder(doc, dlg.Order(), sender);
}
