/*
 * Declares the page that edits ruled lines held by a model and answers, through its overrides,
 * what its base class asks about rows, texts and selection.
 */
#pragma once
// 罫線, the ruled-line page of the template panel.
#include "editing/templatePages.h"
#include "editing/ui/templatePropPage.h"

class CIntEdit;
class QFrame;
class QPushButton;

class CKeisennPropPage : public CTemplatePropPage {
    Q_OBJECT
public:
    CKeisennPropPage(CKeisennPageModel& model, QWidget* parent = nullptr);

    // False means an edit was refused and the model is unchanged; quiet leaves out the message.
    bool ReadFields(bool quiet = false) override;
    void ShowFields() override;

    void OnAdd();
    void OnChange();
    void OnDelete();
    void OnChooseColor();

    // Held by reference and not owned, so the model must outlive the page.
    CKeisennPageModel& m_model;

    CIntEdit* m_pStartX;    // 1058
    CIntEdit* m_pStartY;    // 1060
    CIntEdit* m_pEndX;      // 1068
    CIntEdit* m_pEndY;      // 1070
    QFrame* m_pSwatch;      // 1194
    QPushButton* m_pColor;  // 1193
    CIntEdit* m_pLineWidth; // 1197
    QPushButton* m_pAdd;    // 1062
    QPushButton* m_pChange; // 1120
    QPushButton* m_pDelete; // 1063

protected:
    void OnRowChanged() override;
    int RowCount() const override { return m_model.GetRowCount(); }
    std::vector<std::string> RowTexts(int row) const override { return m_model.RowTexts(row); }
    std::vector<int> DocumentSelection() const override;
    bool SelectionOnly() const override { return m_model.m_bSelectionOnly != 0; }

private:
    void ShowSwatch();
};
