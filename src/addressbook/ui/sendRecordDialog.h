#pragma once
// The history dialog "送受信履歴の追加・変更": the date, a subject picked from the list or typed, a remark.
#include <QDialog>

#include "addressbook/recordForm.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class CSendRecordDialog : public QDialog {
    Q_OBJECT
public:
    CSendRecordDialog(CHistoryForm& form, QWidget* parent = nullptr);

    QDateEdit* m_dtpDate;      // 1379
    QComboBox* m_comboSubject; // 1053
    QLineEdit* m_editNote;     // 1380
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

    void OnOK();

private:
    CHistoryForm& m_form;
};
