/*
 * Lets the user edit one automatic replacement rule: the texts to match and to put in, the colours
 * and the background image. The values live in member variables, which are copied to the widgets
 * when the dialog is first shown and copied back by UpdateData when OK is pressed. Colours do not
 * pass through UpdateData: their buttons change the members at once and the swatches show them.
 */
#include "datamode/ui/autoReplaceDataDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "datamode/ui/ruleImageFile.h"
#include "document/autoReplaceData.h"
#include "uikit/qtText.h"

namespace dataui {

CColorSwatch::CColorSwatch(QWidget* parent) : QWidget(parent) { setFixedSize(40, 20); }

void CColorSwatch::SetColor(COLORREF clr)
{
    m_clr = clr;
    repaint(); // at once, as the colour buttons expect
}

void CColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // COLORREF is taken apart channel by channel, because its byte order differs from the one
    // QColor uses.
    p.fillRect(rect(), QColor(GetRValue(m_clr), GetGValue(m_clr), GetBValue(m_clr)));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so the
    // rectangle is made smaller by one to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace dataui

// The replacement, image and not-found texts start with the keep marker. The widgets stay empty of
// member values until the first show, which lets a caller set the members after construction.
CAutoReplaceDataDialog::CAutoReplaceDataDialog(QWidget* parent)
    : QDialog(parent), m_strReplace(kKeepMarker), m_strImage(kKeepMarker), m_strNotFound(kKeepMarker)
{
    setWindowTitle(QStringLiteral("自動処理設定"));
    auto* grid = new QGridLayout;
    int row = 0;
    // Creates one row and hands the new edit back through the reference to the member pointer. The
    // widgets have no parent yet; setLayout gives them to the dialog, which then deletes them.
    auto addEdit = [&](const char* label, QLineEdit*& edit, const char* note = nullptr) {
        edit = new QLineEdit;
        grid->addWidget(new QLabel(QString::fromUtf8(label)), row, 0);
        grid->addWidget(edit, row, 1, 1, 2);
        if (note)
            grid->addWidget(new QLabel(QString::fromUtf8(note)), row, 3);
        ++row;
    };
    const char* numberNote = "（半角で数値を入力してください。）";
    addEdit("属性：", m_editAttr);
    addEdit("検索文字列：", m_editSearch);
    addEdit("検索条件（以上）：", m_editMin, numberNote);
    addEdit("検索条件（以下）：", m_editMax, numberNote);
    addEdit("置換文字列：", m_editReplace);

    auto addColor = [&](const char* label, dataui::CColorSwatch*& swatch, QPushButton*& button, QCheckBox*& keep) {
        swatch = new dataui::CColorSwatch;
        button = new QPushButton(QStringLiteral("色の変更"));
        keep = new QCheckBox(QStringLiteral("そのまま"));
        grid->addWidget(new QLabel(QString::fromUtf8(label)), row, 0);
        grid->addWidget(swatch, row, 1);
        grid->addWidget(button, row, 2);
        grid->addWidget(keep, row, 3);
        ++row;
    };
    addColor("文字列の色：", m_wndTextSwatch, m_btnTextColor, m_checkKeepText);
    addColor("背景色：", m_wndBackSwatch, m_btnBackColor, m_checkKeepBack);

    m_editImage = new QLineEdit;
    m_btnBrowseImage = new QPushButton(QStringLiteral("開く"));
    grid->addWidget(new QLabel(QStringLiteral("背景画像：")), row, 0);
    grid->addWidget(m_editImage, row, 1, 1, 2);
    grid->addWidget(m_btnBrowseImage, row, 3);
    ++row;
    addEdit("NotFound文字列：", m_editNotFound);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    // OK leads to this class's accept, which can refuse to close when a text cannot be converted.
    connect(buttons, &QDialogButtonBox::accepted, this, &CAutoReplaceDataDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAutoReplaceDataDialog::reject);
    grid->addWidget(buttons, row, 0, 1, 4);
    setLayout(grid);

    connect(m_btnTextColor, &QPushButton::clicked, this, &CAutoReplaceDataDialog::OnTextColor);
    connect(m_btnBackColor, &QPushButton::clicked, this, &CAutoReplaceDataDialog::OnBackColor);
    connect(m_btnBrowseImage, &QPushButton::clicked, this, &CAutoReplaceDataDialog::OnBrowseRuleImage);
}

void CAutoReplaceDataDialog::showEvent(QShowEvent* e)
{
    // Runs on the first show only; loading again on a later show would overwrite what the user has
    // typed.
    if (!m_bInitialised)
        OnInitDialog();
    QDialog::showEvent(e);
}

void CAutoReplaceDataDialog::OnInitDialog()
{
    m_bInitialised = true;
    UpdateData(false);
    RedrawSwatches();
}

// With false the members go to the widgets, with true the widgets go to the members. The return
// value can be false only in the second direction.
bool CAutoReplaceDataDialog::UpdateData(bool saveAndValidate)
{
    struct Field {
        QLineEdit* edit;
        std::string* value;
    } fields[] = {{m_editAttr, &m_strAttr},        {m_editSearch, &m_strSearch},   {m_editMin, &m_strMin},
                  {m_editMax, &m_strMax},          {m_editReplace, &m_strReplace}, {m_editImage, &m_strImage},
                  {m_editNotFound, &m_strNotFound}};
    if (!saveAndValidate) {
        for (const Field& f : fields)
            f.edit->setText(FromCp932(*f.value));
        m_checkKeepText->setChecked(m_bKeepText != 0);
        m_checkKeepBack->setChecked(m_bKeepBack != 0);
        return true;
    }
    // All texts are converted into this array first and the members are assigned afterwards, so
    // one text that CP932 cannot hold leaves every member unchanged.
    std::string taken[std::size(fields)];
    for (size_t i = 0; i < std::size(fields); ++i) {
        std::optional<std::string> text = ToCp932(fields[i].edit->text());
        if (!text) {
            ShowUnencodableTextMessage();
            // Puts the cursor in the field that failed, so the user can see which text to change.
            fields[i].edit->setFocus();
            return false;
        }
        taken[i] = std::move(*text);
    }
    for (size_t i = 0; i < std::size(fields); ++i)
        *fields[i].value = std::move(taken[i]);
    m_bKeepText = m_checkKeepText->isChecked() ? 1 : 0;
    m_bKeepBack = m_checkKeepBack->isChecked() ? 1 : 0;
    return true;
}

void CAutoReplaceDataDialog::RedrawSwatches()
{
    m_wndTextSwatch->SetColor(m_clrText);
    m_wndBackSwatch->SetColor(m_clrBack);
}

// Qt returns an invalid colour when the user cancels; that becomes an empty result, and the
// callers then keep the old colour.
std::optional<COLORREF> CAutoReplaceDataDialog::ChooseColor(COLORREF initial)
{
    QColor chosen = QColorDialog::getColor(QColor(GetRValue(initial), GetGValue(initial), GetBValue(initial)), this);
    if (!chosen.isValid())
        return std::nullopt;
    return RGB(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<std::string> CAutoReplaceDataDialog::ChooseImageFile() { return dataui::ChooseRuleImageFile(this); }

void CAutoReplaceDataDialog::OnTextColor()
{
    // The new colour is kept in the member at once, so it stays there even if the dialog is
    // cancelled afterwards.
    if (auto clr = ChooseColor(m_clrText)) {
        m_clrText = *clr;
        RedrawSwatches();
    }
}

void CAutoReplaceDataDialog::OnBackColor()
{
    if (auto clr = ChooseColor(m_clrBack)) {
        m_clrBack = *clr;
        RedrawSwatches();
    }
}

// Only the image field takes the chosen path; what was typed elsewhere stays.
void CAutoReplaceDataDialog::OnBrowseRuleImage()
{
    if (auto path = ChooseImageFile()) {
        m_strImage = *path;
        // Only this edit is set. UpdateData(false) would write the old member values over text
        // typed in the other fields.
        m_editImage->setText(FromCp932(m_strImage));
    }
}

// The dialog stays open when the transfer fails, and the members keep their former texts.
void CAutoReplaceDataDialog::accept()
{
    if (UpdateData(true))
        QDialog::accept();
}
