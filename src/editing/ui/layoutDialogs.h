#pragma once
// The dialogs of the layout commands: the ruled-line table, the split and the sheet order.
#include <QDialog>
#include <QWidget>
#include <functional>

#include "editing/layoutOps.h"
#include "editing/lineTable.h"
#include "editing/sheetOrder.h"

class QCheckBox;
class QLabel;
class QPushButton;
class CIntEdit;
class CDocView;

// "罫線（表）": the table settings; OK takes every field or refuses the first one out of its range.
class CKeisennHyouDialog : public QDialog, public CLineTableSettings {
    Q_OBJECT
public:
    explicit CKeisennHyouDialog(QWidget* parent = nullptr);
    // Shows the values (call after setting them).
    void OnInitDialog();
    void accept() override;
    void OnChangeColor();

    QCheckBox* SideCheck(int side) const { return m_chkSide[side]; } // top, bottom, left, right
    QCheckBox* NoLinesCheck() const { return m_chkNoLines; }
    QCheckBox* SheetPerRowCheck() const { return m_chkSheetPerRow; }
    QCheckBox* SheetPerColumnCheck() const { return m_chkSheetPerColumn; }
    QCheckBox* RegionPerCellCheck() const { return m_chkRegionPerCell; }
    CIntEdit* RowsEdit() const { return m_editRows; }
    CIntEdit* ColsEdit() const { return m_editCols; }
    CIntEdit* WidthEdit() const { return m_editWidth; }
    CIntEdit* GapEdit(int side) const { return m_editGap[side]; } // top, bottom, left, right
    QWidget* Preview() const { return m_pPreview; }
    QWidget* Swatch() const { return m_pSwatch; }

private:
    void ShowSwatch();
    QCheckBox* m_chkSide[4];
    QCheckBox* m_chkNoLines;
    QCheckBox* m_chkSheetPerRow;
    QCheckBox* m_chkSheetPerColumn;
    QCheckBox* m_chkRegionPerCell;
    CIntEdit* m_editRows;
    CIntEdit* m_editCols;
    CIntEdit* m_editWidth;
    CIntEdit* m_editGap[4];
    QWidget* m_pPreview;
    QWidget* m_pSwatch;
};

// "分割": rows and columns 1..30, gaps 0..500.
class CDivideRectDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDivideRectDialog(QWidget* parent = nullptr);
    void accept() override;

    int m_nRows = 1;
    int m_nCols = 1;
    int m_nGapX = 0;
    int m_nGapY = 0;

    CIntEdit* RowsEdit() const { return m_editRows; }
    CIntEdit* ColsEdit() const { return m_editCols; }
    CIntEdit* GapXEdit() const { return m_editGapX; }
    CIntEdit* GapYEdit() const { return m_editGapY; }

private:
    CIntEdit* m_editRows;
    CIntEdit* m_editCols;
    CIntEdit* m_editGapX;
    CIntEdit* m_editGapY;
};

// "シートオーダー": the paper with its sheets; the sheets are clicked in the order wanted.
class CSheetOrderDialog : public QDialog {
    Q_OBJECT
public:
    CSheetOrderDialog(std::vector<RECT> sheets, const RECT& paper, QWidget* parent = nullptr);
    void accept() override;
    void OnResetOrder();
    // A click at a point of the preview.
    void OnLButtonDown(QPoint pt);

    const std::vector<int>& Order() const { return m_order.m_anOrder; }
    QWidget* Preview() const { return m_pPreview; }
    QLabel* RemainingLabel() const { return m_pRemaining; }
    QPushButton* ResetButton() const { return m_btnReset; }
    // The preview frame the sheets are mapped into (preview pixels).
    RECT PreviewFrame() const;
    const CSheetOrder& Model() const { return m_order; }

private:
    void Refresh();
    CSheetOrder m_order;
    QWidget* m_pPreview;
    QLabel* m_pRemaining;
    QPushButton* m_btnReset;
};

// The commands. run replaces the modal loop in tests (it returns the dialog's result).
template <class D> using DialogRunner = std::function<int(D&)>;

// Button up of the table tool: the dialog starts from the new-line colour and width; on OK the
// table is added. True when it was.
bool RunLineTableDialog(CPENWICKDoc& doc, POINT start, POINT end, CDocView* sender, QWidget* parent,
                        const DialogRunner<CKeisennHyouDialog>& run = {});
// The same with the drag as the table tool records it: (start.x, start.y, end.x, end.y), not normalised.
inline bool RunLineTableDialog(CPENWICKDoc& doc, const RECT& dragged, CDocView* sender, QWidget* parent,
                               const DialogRunner<CKeisennHyouDialog>& run = {})
{
    return RunLineTableDialog(doc, {dragged.left, dragged.top}, {dragged.right, dragged.bottom}, sender, parent, run);
}
// Split of the selected template sheet or region.
bool RunDivideDialog(CPENWICKDoc& doc, bool sheet, CDocView* sender, QWidget* parent,
                     const DialogRunner<CDivideRectDialog>& run = {});
bool RunSheetOrderDialog(CPENWICKDoc& doc, CDocView* sender, QWidget* parent,
                         const DialogRunner<CSheetOrderDialog>& run = {});
