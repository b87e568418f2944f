/*
 * Declares the page that links the text-region widgets to a CTextRectPageModel. The base class
 * asks for rows and selection through the protected overrides, which answer from the model and the
 * document, while ReadFields and ShowFields move values between widgets and model.
 */
#pragma once
// 文字列編集領域, the text-region page of the template panel.
#include "editing/templatePages.h"
#include "editing/ui/templatePropPage.h"

class CIntEdit;
class CPreviewFrame;
class QCheckBox;
class QComboBox;
class QPushButton;

class CTextRectPropPage : public CTemplatePropPage {
    Q_OBJECT
public:
    CTextRectPropPage(CTextRectPageModel& model, QWidget* parent = nullptr);

    // Returns false and leaves the model's fields untouched when a widget holds an unusable value;
    // quiet is handed on to the individual reads.
    bool ReadFields(bool quiet = false) override;
    void ShowFields() override;

    void OnAdd();
    void OnChange();
    void OnDelete();

    // Held by reference and not owned, so the model has to outlive the page.
    CTextRectPageModel& m_model;

    QComboBox* m_pAttr;        // 1000
    CIntEdit* m_pLayer;        // 1109
    CIntEdit* m_pX;            // 1058
    CIntEdit* m_pY;            // 1060
    CIntEdit* m_pHeight;       // 1054
    CIntEdit* m_pWidth;        // 1056
    QCheckBox* m_pAddVertical; // 1389
    QCheckBox* m_pAddWestern;  // 1403
    QCheckBox* m_pEllipse;     // 2110
    QPushButton* m_pAdd;       // 1062
    QPushButton* m_pChange;    // 1120
    QPushButton* m_pDelete;    // 1063
    CPreviewFrame* m_pPreview; // 1622

protected:
    void OnRowChanged() override;
    int RowCount() const override { return m_model.GetRowCount(); }
    std::vector<std::string> RowTexts(int row) const override { return m_model.RowTexts(row); }
    std::vector<int> DocumentSelection() const override;
    bool SelectionOnly() const override { return m_model.m_bSelectionOnly != 0; }

private:
    bool AddItemMode() const;
    void PaintPreview(class QPainter& p, const QRect& box);
};
