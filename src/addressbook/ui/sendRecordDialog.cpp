#include "addressbook/ui/sendRecordDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/qtText.h"
#include "datamode/ui/uiText.h"


CSendRecordDialog::CSendRecordDialog(CHistoryForm& form, QWidget* parent) : QDialog(parent), m_form(form)
{
    setWindowTitle(QStringLiteral("送受信履歴の追加・変更"));
    m_dtpDate = new QDateEdit;
    m_dtpDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    m_dtpDate->setCalendarPopup(true);
    m_dtpDate->setDateRange(QDate(CCalendarDate::kMinYear, 1, 1), QDate(CCalendarDate::kMaxYear, 12, 31));
    m_dtpDate->setDate(QDate(form.m_date.year, form.m_date.month, form.m_date.day));

    m_comboSubject = new QComboBox;
    m_comboSubject->setEditable(true);
    m_comboSubject->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& item : CHistoryForm::SubjectItems())
        m_comboSubject->addItem(FromCp932(item));
    m_comboSubject->setEditText(FromCp932(form.m_strSubject));
    m_comboSubject->setMinimumWidth(220);

    m_editNote = new QLineEdit(FromCp932(form.m_strNote));
    m_btnOK = new QPushButton(QStringLiteral("OK"));
    m_btnCancel = new QPushButton(QStringLiteral("キャンセル"));
    m_btnOK->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_dtpDate, 0, 0, 1, 2);
    grid->addWidget(m_comboSubject, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("備考：")), 2, 0);
    grid->addWidget(m_editNote, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);

    connect(m_btnOK, &QPushButton::clicked, this, &CSendRecordDialog::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CSendRecordDialog::OnOK()
{
    auto subject = ToCp932(m_comboSubject->currentText());
    auto note = ToCp932(m_editNote->text());
    if (!subject || !note) {
        dataui::ShowUnrepresentableText();
        (subject ? static_cast<QWidget*>(m_editNote) : m_comboSubject)->setFocus();
        return;
    }
    QDate d = m_dtpDate->date();
    m_form.m_strSubject = *subject;
    m_form.m_strNote = *note;
    m_form.m_date = {d.year(), d.month(), d.day()};
    accept();
}
