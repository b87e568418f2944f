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

    bool ReadFields(bool quiet = false) override;
    void ShowFields() override;
    void OnSetActive() override;
    void FillList();

    void OnAdd();
    void OnChange();
    void OnDelete();
    void OnChooseColor();

    CKeisennPageModel& m_model;

    CIntEdit* m_pStartX;        // 1058
    CIntEdit* m_pStartY;        // 1060
    CIntEdit* m_pEndX;          // 1068
    CIntEdit* m_pEndY;          // 1070
    QFrame* m_pSwatch;          // 1194
    QPushButton* m_pColor;      // 1193
    CIntEdit* m_pLineWidth;     // 1197
    QPushButton* m_pAdd;        // 1062
    QPushButton* m_pChange;     // 1120
    QPushButton* m_pDelete;     // 1063

protected:
    void OnRowChanged() override;

private:
    void ShowSwatch();
};
