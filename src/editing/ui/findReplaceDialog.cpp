#include "editing/ui/findReplaceDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/findReplace.h"

CFindReplaceTextDialog::CFindReplaceTextDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("検索・置換"));
    setModal(false);
    m_editFind = new QLineEdit;
    m_editReplace = new QLineEdit;
    m_btnFindNext = new QPushButton(QString::fromUtf8("次を検索"));
    m_btnReplace = new QPushButton(QString::fromUtf8("置換"));
    m_btnReplaceAll = new QPushButton(QString::fromUtf8("すべて置換"));
    m_btnClose = new QPushButton(QString::fromUtf8("閉じる"));
    m_btnFindNext->setDefault(true);

    // Widgets are created without a parent; adding them to a layout installed on the dialog makes
    // the dialog their owner.
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QString::fromUtf8("検索する文字列：")), 0, 0);
    grid->addWidget(m_editFind, 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("置換後の文字列：")), 1, 0);
    grid->addWidget(m_editReplace, 1, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_btnFindNext, m_btnReplace, m_btnReplaceAll, m_btnClose})
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 3, 1);

    // textChanged also fires for setText(), so text set by the program reaches the member as well
    // as typed text.
    connect(m_editFind, &QLineEdit::textChanged, this, [this](const QString& s) { m_strFind = s; });
    connect(m_editReplace, &QLineEdit::textChanged, this, [this](const QString& s) { m_strReplace = s; });
    connect(m_btnFindNext, &QPushButton::clicked, this, [this] { Post(kFindNext); });
    connect(m_btnReplace, &QPushButton::clicked, this, [this] { Post(kFindReplace); });
    connect(m_btnReplaceAll, &QPushButton::clicked, this, [this] { Post(kFindReplaceAll); });
    connect(m_btnClose, &QPushButton::clicked, this, &CFindReplaceTextDialog::accept);
}

QPushButton* CFindReplaceTextDialog::Button(int id) const
{
    switch (id) {
    case IDC_FIND_NEXT: return m_btnFindNext;
    case IDC_REPLACE: return m_btnReplace;
    case IDC_REPLACE_ALL: return m_btnReplaceAll;
    case 1: return m_btnClose;
    default: return nullptr;
    }
}

void CFindReplaceTextDialog::accept() { Post(kFindClose); }

// The title bar's close button arrives here too: QDialog calls reject() and ignores the close
// while the dialog is still visible.
void CFindReplaceTextDialog::reject() { Post(kFindClose); }

void CFindReplaceTextDialog::Post(int action) { emit findMessage(action); }
