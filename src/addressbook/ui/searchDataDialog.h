/*
 * Declares the dialog whose widgets the constructor fills from a CSearchConditions and OnOK reads
 * back into it.
 */
#pragma once
// The search dialog "検索": five keyword rows, relation, sex, birthday, age and reservation, joined
// with AND or OR.
#include <QDialog>
#include <array>

#include "addressbook/addressSearch.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class CSearchDataDialog : public QDialog {
    Q_OBJECT
public:
    CSearchDataDialog(CSearchConditions& conditions, QWidget* parent = nullptr);

    QRadioButton* m_radioAnd;                // 1371
    QRadioButton* m_radioOr;                 // 1372
    // Index i here and in m_editKeyword is one row of the form; OnOK stores the pair in
    // m_anField[i] and m_astrKeyword[i].
    std::array<QComboBox*, 5> m_comboField;  // 1364, 1392, 1394, 1395, 1114
    std::array<QLineEdit*, 5> m_editKeyword; // 1365, 1393, 1111, 1113, 1115
    QComboBox* m_comboRelation;              // 1357
    QComboBox* m_comboSex;                   // 1362
    QDateEdit* m_dtpBirthday;                // 1359
    QComboBox* m_comboDateCondition;         // 1377
    QSpinBox* m_spinAge;                     // 1355, 1356
    QComboBox* m_comboAgeCondition;          // 1375
    QComboBox* m_comboReservation;           // 1391
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

    void OnOK();

private:
    // Refers to the caller's object, which must outlive the dialog; OnOK assigns to it just before
    // accept.
    CSearchConditions& m_conditions;
};
