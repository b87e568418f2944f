/*
 * Declares two pages that each edit a model they refer to, with ReadFields() and ShowFields() as
 * the two directions of the exchange. The sheet page also feeds a list through protected overrides
 * and draws a preview of the selected sheet. The print page has check boxes alone and no list
 * overrides.
 */
#pragma once
// シート設定 (sheets and paper) and 印刷設定 (print options), the first and last pages of the template panel.
#include "editing/templatePages.h"
#include "editing/ui/templatePropPage.h"

class CIntEdit;
class CPreviewFrame;
class QCheckBox;
class QLineEdit;
class QPushButton;

class CLabelSheetPropPage : public CTemplatePropPage {
    Q_OBJECT
public:
    CLabelSheetPropPage(CLabelSheetPageModel& model, QWidget* parent = nullptr);

    // False means a field was refused and the model was left untouched; quiet is for reads made
    // during typing.
    bool ReadFields(bool quiet = false) override;
    void ShowFields() override;

    void OnAdd();
    void OnChange();
    void OnDelete();
    void OnSetToPaper();
    void OnOpenImage();

    // A reference, so the model has to outlive the page.
    CLabelSheetPageModel& m_model;

    CIntEdit* m_pPaperHeight;   // 1123
    CIntEdit* m_pPaperWidth;    // 1125
    QLineEdit* m_pPaperImage;   // 1387
    QPushButton* m_pOpenImage;  // 1388
    CIntEdit* m_pX;             // 1058
    CIntEdit* m_pY;             // 1060
    CIntEdit* m_pHeight;        // 1054
    CIntEdit* m_pWidth;         // 1056
    QCheckBox* m_pEllipse;      // 2110
    QPushButton* m_pAdd;        // 1062
    QPushButton* m_pChange;     // 1120
    QPushButton* m_pDelete;     // 1063
    QPushButton* m_pSetToPaper; // 1511
    CPreviewFrame* m_pPreview;  // 1622

    // The filter of the paper-image dialog.
    static std::string PaperImageFilter();

protected:
    void OnRowChanged() override;
    int RowCount() const override { return m_model.GetRowCount(); }
    std::vector<std::string> RowTexts(int row) const override { return m_model.RowTexts(row); }
    // Holds at most one sheet, and is empty without a document.
    std::vector<int> DocumentSelection() const override;
    bool SelectionOnly() const override { return m_model.m_bSelectionOnly != 0; }

private:
    bool AddItemMode() const;
    void PaintPreview(class QPainter& p, const QRect& box);
};

class CETCPropPage : public CTemplatePropPage {
    Q_OBJECT
public:
    CETCPropPage(CETCPageModel& model, QWidget* parent = nullptr);

    // Cannot fail, as it reads check boxes; it returns true whatever quiet is.
    bool ReadFields(bool quiet = false) override;
    void ShowFields() override;

    CETCPageModel& m_model;
    QCheckBox* m_pPrintSheetFrame; // 1322
    QCheckBox* m_pRoundSheets;     // 1108
    QCheckBox* m_pPrintLines;      // 1191
};
