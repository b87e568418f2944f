/*
 * Shows a CSearchConditions as a form and writes the user's choices back to the same object when
 * OK is pressed. The constructor fills the widgets, turning cp932 texts into QString, and OnOK
 * converts in the other direction. OnOK works on a copy and assigns it to m_conditions only after
 * the typed texts have converted and Validate has agreed, so a cancelled or refused search leaves
 * the caller's conditions as they were.
 */
#include "addressbook/ui/searchDataDialog.h"
#include "addressbook/ui/dialogParts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "uikit/qtText.h"

namespace {

// Adds the entries in the order of items, so currentIndex is the position in that list; OnOK
// stores this index for the field, date and age combos. The combo has no parent until a layout of
// the dialog takes it.
QComboBox* MakeCombo(const std::vector<std::string>& items, bool editable = false)
{
    auto* combo = new QComboBox;
    combo->setEditable(editable);
    // Text typed into an editable combo is not added to its list on Enter.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& item : items)
        combo->addItem(FromCp932(item));
    combo->setCurrentIndex(0);
    return combo;
}

} // namespace

CSearchDataDialog::CSearchDataDialog(CSearchConditions& conditions, QWidget* parent)
    : QDialog(parent), m_conditions(conditions)
{
    setWindowTitle(QStringLiteral("検索"));
    auto* top = new QVBoxLayout(this);

    auto* andOr = new QGroupBox;
    auto* andOrLayout = new QHBoxLayout(andOr);
    m_radioAnd = new QRadioButton(QStringLiteral("AND"));
    m_radioOr = new QRadioButton(QStringLiteral("OR"));
    (conditions.m_nAndOr == 1 ? m_radioOr : m_radioAnd)->setChecked(true);
    andOrLayout->addWidget(m_radioAnd);
    andOrLayout->addWidget(m_radioOr);
    andOrLayout->addStretch();
    top->addWidget(andOr);

    auto* rows = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        m_comboField[i] = MakeCombo(CSearchConditions::FieldItems());
        m_editKeyword[i] = new QLineEdit(FromCp932(conditions.m_astrKeyword[i]));
        m_editKeyword[i]->setMinimumWidth(260);
        rows->addWidget(m_comboField[i], i, 0);
        rows->addWidget(m_editKeyword[i], i, 1);
    }
    top->addLayout(rows);

    auto* more = new QGridLayout;
    // This is the one combo made editable, so its text may hold characters that cp932 lacks; OnOK
    // checks it for that reason.
    m_comboRelation = MakeCombo(CSearchConditions::RelationItems(), true);
    m_comboSex = MakeCombo(CSearchConditions::SexItems());
    m_dtpBirthday = abui::MakeDatePicker(conditions.m_dateBirthday);
    m_comboDateCondition = MakeCombo(CSearchConditions::DateConditionItems());
    m_spinAge = new QSpinBox;
    // The range comes before the value because a QSpinBox clamps to its present range, 0 to 99 by
    // default: an age of 105 set first would become 99.
    m_spinAge->setRange(0, 120);
    m_spinAge->setValue(conditions.m_nAge);
    m_spinAge->setAlignment(Qt::AlignRight);
    m_comboAgeCondition = MakeCombo(CSearchConditions::AgeConditionItems());
    m_comboReservation = MakeCombo(CSearchConditions::ReservationItems());

    more->addWidget(new QLabel(QStringLiteral("関係：")), 0, 0);
    more->addWidget(m_comboRelation, 0, 1);
    more->addWidget(new QLabel(QStringLiteral("性別：")), 1, 0);
    more->addWidget(m_comboSex, 1, 1);
    more->addWidget(new QLabel(QStringLiteral("生年月日：")), 2, 0);
    more->addWidget(m_dtpBirthday, 2, 1);
    more->addWidget(m_comboDateCondition, 2, 2, 1, 2);
    more->addWidget(new QLabel(QStringLiteral("年齢：")), 3, 0);
    more->addWidget(m_spinAge, 3, 1);
    more->addWidget(new QLabel(QStringLiteral("才")), 3, 2);
    more->addWidget(m_comboAgeCondition, 3, 3);
    more->addWidget(new QLabel(QStringLiteral("印刷予約：")), 4, 0);
    more->addWidget(m_comboReservation, 4, 1);
    top->addLayout(more);

    // MakeButtonRow supplies both button pointers, so it has to run before the connects below.
    top->addLayout(abui::MakeButtonRow(m_btnOK, m_btnCancel, QStringLiteral("検索")));

    connect(m_btnOK, &QPushButton::clicked, this, &CSearchDataDialog::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CSearchDataDialog::OnOK()
{
    CSearchConditions c = m_conditions;
    for (int i = 0; i < 5; ++i) {
        auto keyword = ToCp932(m_editKeyword[i]->text());
        // A keyword that does not fit cp932 ends the attempt with the dialog still open and the
        // focus on its row; what was already put into c is dropped.
        if (!keyword) {
            ShowUnencodableTextMessage();
            m_editKeyword[i]->setFocus();
            return;
        }
        c.m_astrKeyword[i] = *keyword;
        c.m_anField[i] = m_comboField[i]->currentIndex();
    }
    auto relation = ToCp932(m_comboRelation->currentText());
    if (!relation) {
        ShowUnencodableTextMessage();
        m_comboRelation->setFocus();
        return;
    }
    c.m_nAndOr = m_radioOr->isChecked() ? 1 : 0;
    c.m_strRelation = *relation;
    // The fixed lists hold only texts the core wrote, so they convert back.
    c.m_strSex = ToCp932(m_comboSex->currentText()).value_or(std::string());
    c.m_strDateCondition = ToCp932(m_comboDateCondition->currentText()).value_or(std::string());
    c.m_nDateCondition = m_comboDateCondition->currentIndex();
    c.m_dateBirthday = abui::PickedDate(m_dtpBirthday);
    c.m_nAge = m_spinAge->value();
    c.m_strAgeCondition = ToCp932(m_comboAgeCondition->currentText()).value_or(std::string());
    c.m_nAgeCondition = m_comboAgeCondition->currentIndex();
    c.m_strReservation = ToCp932(m_comboReservation->currentText()).value_or(std::string());
    // When Validate refuses, the dialog stays open with the entries in place for correction.
    if (!c.Validate())
        return;
    m_conditions = c;
    accept();
}
