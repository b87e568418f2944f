#pragma once
// The list of automatic-replacement rules. Every change goes into the document's rule table at
// once; closing the dialog keeps it.
#include <QDialog>
#include <vector>

#include "platform/winTypes.h"

class CPENWICKDoc;
class CAutoReplaceDataDialog;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

class CAutoReplaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAutoReplaceDialog(CPENWICKDoc* doc, QWidget* parent = nullptr);

    QTableWidget* m_listRules;
    CPENWICKDoc* m_pDoc;
    BOOL m_bFilling = 0;
    QPushButton* m_btnAdd;
    QPushButton* m_btnDelete;
    QPushButton* m_btnChange;

    void FillRuleList();
    // Selected rows in ascending order.
    std::vector<int> SelectedRows() const;

    void OnAddRule();
    void OnDeleteRules();
    void OnChangeRule();
    void OnEnableRules();
    void OnDisableRules();
    void OnSelectAllRules();

protected:
    // Runs the rule editor; the result is QDialog::Accepted or Rejected.
    virtual int RunRuleEditor(CAutoReplaceDataDialog& dlg);

private:
    void OnRuleItemChanged(QTableWidgetItem* item);
    void OnContextMenu(const QPoint& pos);
    void SetEnabledOfSelected(BOOL enabled);
};

// Command 420: the rule list on the document, then the rules work file whatever the dialog returned.
void OnAutoProcessSettings(CPENWICKDoc& doc, QWidget* parent = nullptr);
