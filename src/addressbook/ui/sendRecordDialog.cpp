/*
 * Edits one CHistoryForm: the constructor shows its date, subject and remark, and OnOK writes them
 * back before accepting. Both texts are converted to cp932 on the way back and nothing is stored
 * until both have converted, so a refused or cancelled dialog leaves the form unchanged.
 */
#include "addressbook/ui/sendRecordDialog.h"
#include "addressbook/ui/dialogParts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "uikit/qtText.h"

CSendRecordDialog::CSendRecordDialog(CHistoryForm& form, QWidget* parent) : QDialog(parent), m_form(form)
{
    setWindowTitle(QStringLiteral("送受信履歴の追加・変更"));
    m_dtpDate = abui::MakeDatePicker(form.m_date);

    m_comboSubject = new QComboBox;
    m_comboSubject->setEditable(true);
    m_comboSubject->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& item : CHistoryForm::SubjectItems())
        m_comboSubject->addItem(FromCp932(item));
    // Set after the items are added, because the first item added to an empty combo becomes
    // current and would replace this text.
    m_comboSubject->setEditText(FromCp932(form.m_strSubject));
    m_comboSubject->setMinimumWidth(220);

    m_editNote = new QLineEdit(FromCp932(form.m_strNote));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_dtpDate, 0, 0, 1, 2);
    grid->addWidget(m_comboSubject, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("備考：")), 2, 0);
    grid->addWidget(m_editNote, 2, 1);
    grid->addLayout(abui::MakeButtonRow(m_btnOK, m_btnCancel, QStringLiteral("OK")), 3, 0, 1, 2);

    connect(m_btnOK, &QPushButton::clicked, this, &CSendRecordDialog::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CSendRecordDialog::OnOK()
{
    auto subject = ToCp932(m_comboSubject->currentText());
    auto note = ToCp932(m_editNote->text());
    // When both texts fail, the subject gets the focus; the remark gets it only if the subject
    // converted.
    if (!subject || !note) {
        ShowUnencodableTextMessage();
        (subject ? static_cast<QWidget*>(m_editNote) : m_comboSubject)->setFocus();
        return;
    }
    m_form.m_strSubject = *subject;
    m_form.m_strNote = *note;
    m_form.m_date = abui::PickedDate(m_dtpDate);
    accept();
}
