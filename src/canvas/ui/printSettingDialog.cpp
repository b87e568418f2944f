/*
 * Builds the print settings dialog and carries values between its public members and its controls.
 * The constructor creates and wires the widgets without values; the caller then sets the members
 * and calls OnInitDialog, which fills the controls. While the dialog is open, OnPrintFrames ties
 * the rounded-corner box to the frame box and already writes to the members, so a caller should
 * take them over only after OK. accept reads the controls back and closes the dialog once the
 * three numbers have passed.
 */
#include "canvas/ui/printSettingDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/ui/intEdit.h"
#include "platform/cp932.h"
#include "platform/services.h"

namespace {

// In the unit the labels give, 0.1 mm, so the page can move by up to 100 mm either way.
constexpr int kOffsetLimit = 1000;

QLabel* Label(const char* utf8) { return new QLabel(QString::fromUtf8(utf8)); }

CIntEdit* OffsetEdit(QWidget* parent)
{
    auto* edit = new CIntEdit(-kOffsetLimit, kOffsetLimit, parent);
    edit->SetValidRange(-kOffsetLimit, kOffsetLimit);
    edit->Edit()->setFixedWidth(64);
    return edit;
}

} // namespace

CPrintSettingDialog::CPrintSettingDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("印刷設定"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_editPosX = OffsetEdit(this);
    m_editPosY = OffsetEdit(this);
    grid->addWidget(Label("全体の印刷位置を左右にずらす（0.1mm単位）"), 0, 0);
    grid->addWidget(m_editPosX, 0, 1, Qt::AlignLeft);
    grid->addWidget(Label("（正の値は右へ、負の値は左へ）"), 1, 0);
    grid->addWidget(Label("全体の印刷位置を上下にずらす（0.1mm単位）"), 2, 0);
    grid->addWidget(m_editPosY, 2, 1, Qt::AlignLeft);
    grid->addWidget(Label("（正の値は下へ、負の値は上へ）"), 3, 0);
    top->addLayout(grid);

    m_chkFrame = new QCheckBox(QString::fromUtf8("シートの枠線を印刷する"));
    m_chkRound = new QCheckBox(QString::fromUtf8("シートの角を丸くする"));
    m_chkLines = new QCheckBox(QString::fromUtf8("シートの罫線を印刷する"));
    top->addWidget(m_chkFrame);
    auto* indented = new QHBoxLayout;
    indented->addSpacing(20);
    indented->addWidget(m_chkRound);
    top->addLayout(indented);
    top->addWidget(m_chkLines);

    auto* startRow = new QHBoxLayout;
    // The range 1 to 1 holds until OnInitDialog, since the sheet count is not known yet.
    m_editStart = new CIntEdit(1, 1, this);
    m_editStart->Edit()->setFixedWidth(48);
    startRow->addWidget(Label("印刷開始シート位置："));
    startRow->addWidget(m_editStart);
    startRow->addStretch(1);
    top->addLayout(startRow);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QString::fromUtf8("キャンセル"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    top->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintSettingDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPrintSettingDialog::reject);
    connect(m_chkFrame, &QCheckBox::toggled, this, &CPrintSettingDialog::OnPrintFrames);
}

void CPrintSettingDialog::OnInitDialog()
{
    if (m_nSheetCount < 1) {
        // Without sheets there is no start position to choose, but the offsets can still be confirmed.
        m_nSheetCount = 1;
        m_nStartSheet = 1;
    }
    m_editPosX->SetValue(m_nPosX);
    m_editPosY->SetValue(m_nPosY);
    // The range goes first: the constructor left it at 1 to 1, which does not cover a later start
    // sheet.
    m_editStart->SetSpinRange(1, m_nSheetCount);
    m_editStart->SetValue(m_nStartSheet);
    m_chkFrame->setChecked(m_bPrintFrame != 0);
    m_chkRound->setChecked(m_bRoundCorner != 0);
    m_chkLines->setChecked(m_bPrintLines != 0);
    // Needed besides the signal: a new check box is already clear, so clearing it emits no toggled
    // and OnPrintFrames does not run.
    m_chkRound->setEnabled(m_bPrintFrame != 0);
}

void CPrintSettingDialog::OnPrintFrames()
{
    m_bPrintFrame = m_chkFrame->isChecked();
    if (!m_bPrintFrame) {
        // Disabling alone would not do, because a disabled box keeps its tick and accept would
        // store it.
        m_bRoundCorner = 0;
        m_chkRound->setChecked(false);
    }
    m_chkRound->setEnabled(m_bPrintFrame != 0);
}

void CPrintSettingDialog::accept()
{
    // Locals take the numbers first, so a bad later field leaves the earlier members unchanged.
    int posX = 0, posY = 0, start = 0;
    if (!m_editPosX->Read(posX) || !m_editPosY->Read(posY) || !m_editStart->Read(start))
        return;
    // With 3 sheets, 0 and 4 are refused here.
    if (start < 1 || start > m_nSheetCount) {
        AfxMessageBox(cp932::FromUtf8("印刷開始シート位置の数値が正しくありません。").value_or(std::string()),
                      MB_OK | MB_ICONEXCLAMATION);
        m_editStart->setFocus();
        m_editStart->Edit()->selectAll();
        return;
    }
    m_nPosX = posX;
    m_nPosY = posY;
    m_nStartSheet = start;
    m_bPrintFrame = m_chkFrame->isChecked();
    m_bRoundCorner = m_chkRound->isChecked();
    m_bPrintLines = m_chkLines->isChecked();
    QDialog::accept();
}
