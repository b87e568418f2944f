#include "editing/ui/attrDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/textEngine.h"
#include "editing/ui/intEdit.h"
#include "editing/ui/uiText.h"

namespace {

// The colour well of the outline dialog: a rectangle filled with the outline colour.
class CSwatch : public QWidget {
public:
    explicit CSwatch(QWidget* parent) : QWidget(parent) { setMinimumSize(60, 24); }
    COLORREF m_clr = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(Qt::black);
        p.setBrush(QColor(GetRValue(m_clr), GetGValue(m_clr), GetBValue(m_clr)));
        // A one-pixel pen draws one pixel past the rectangle's width and height, so the rectangle
        // is shrunk to keep the right and bottom borders inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The slots are virtual, so OK reaches the accept() of the derived dialog and its range check runs
// before anything closes. The box belongs to the dialog.
QDialogButtonBox* OkCancel(QDialog* dlg)
{
    auto* buttons = new QDialogButtonBox(dlg);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    return buttons;
}

// Not owned: whoever sets it keeps the object alive until the pointer is replaced or cleared.
IAttrDialogs* g_pTestDialogs = nullptr;

// The Windows faces the program's documents name, with the families that draw them here.
// clang-format off
const std::pair<const char*, const char*> kWindowsFaces[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ 明朝", "IPAMincho"},       {"ＭＳ Ｐ明朝", "IPAPMincho"},
};
// clang-format on

std::string WithoutVerticalMark(const std::string& face)
{
    return !face.empty() && face[0] == '@' ? face.substr(1) : face;
}

constexpr BYTE kShiftJisCharset = 128;
constexpr BYTE kAnsiCharset = 0;

} // namespace

// ---------------------------------------------------------------- outline dialog

CHuchidoriDialog::CHuchidoriDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("文字列の縁取り"));
    m_pWidth = new CIntEdit(0, 30, this);
    m_pWidth->SetValidRange(0, 30);
    auto* swatch = new CSwatch(this);
    m_pSwatch = swatch;
    m_pChangeColor = new QPushButton(QStringLiteral("色の変更"), this);
    connect(m_pChangeColor, &QPushButton::clicked, this, &CHuchidoriDialog::OnChangeColor);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("縁取りの太さ（単位0.1mm）："), m_pWidth);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(m_pSwatch);
    colorRow->addWidget(m_pChangeColor);
    form->addRow(QStringLiteral("縁取りの色："), colorRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
}

void CHuchidoriDialog::OnInitDialog()
{
    m_pWidth->SetValue(m_nOutlineWidth);
    // The cast holds because the constructor puts nothing but a CSwatch in m_pSwatch.
    static_cast<CSwatch*>(m_pSwatch)->m_clr = m_clrOutline;
    m_pSwatch->update();
}

// The controls are filled here and not in the constructor, so callers set the public members
// between construction and this call.
int CHuchidoriDialog::DoModal()
{
    OnInitDialog();
    return exec();
}

void CHuchidoriDialog::accept()
{
    // Read() writes the member only when it succeeds. On failure it has shown its message and put
    // the focus back in the edit, and the dialog stays open with the old width.
    if (!m_pWidth->Read(m_nOutlineWidth))
        return;
    QDialog::accept();
}

void CHuchidoriDialog::OnChangeColor()
{
    // The member changes as soon as a colour is chosen, even if the dialog is cancelled later;
    // EditOutline shields its caller by copying the colour back only after OK.
    if (std::optional<COLORREF> clr = editui::Choosers().chooseColor(this, m_clrOutline)) {
        m_clrOutline = *clr;
        static_cast<CSwatch*>(m_pSwatch)->m_clr = m_clrOutline;
        m_pSwatch->update();
    }
}

// ---------------------------------------------------------------- spacing dialog

CCharExtraDialog::CCharExtraDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("文字間隔"));
    // Arrow range and typed range differ on purpose: 400 can be typed and accepted, but pressing
    // an arrow first brings it into 0..300, so Up from 400 shows 300 and Down shows 299.
    m_pEdit = new CIntEdit(0, 300, this);
    m_pEdit->SetValidRange(0, 500);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("文字間隔（0.1mm単位）："), m_pEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
}

void CCharExtraDialog::OnInitDialog() { m_pEdit->SetValue(m_nCharExtra); }

int CCharExtraDialog::DoModal()
{
    OnInitDialog();
    return exec();
}

void CCharExtraDialog::accept()
{
    if (!m_pEdit->Read(m_nCharExtra))
        return;
    QDialog::accept();
}

// ---------------------------------------------------------------- font

QFont FontFromLogFont(const LOGFONTA& lf)
{
    // The stored face may not exist on this system, so the font is built on its substitute, looked
    // up without the vertical mark.
    QFont f(SubstituteFace(WithoutVerticalMark(lf.FaceName())));
    // A weight of 0 or less means "not specified" and becomes the normal 400; the upper limit is
    // the highest weight QFont takes.
    f.setWeight(static_cast<QFont::Weight>(lf.lfWeight <= 0 ? 400 : std::min<LONG>(lf.lfWeight, 1000)));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    return f;
}

std::optional<CFontChoice> FontChoiceFromFont(const QFont& chosen, const LOGFONTA& initial)
{
    CFontChoice c{initial, 0};
    const std::string face = initial.FaceName();
    const bool vertical = !face.empty() && face[0] == '@';
    const QString family = chosen.family();
    std::string stored;
    if (family == SubstituteFace(WithoutVerticalMark(face))) {
        stored = WithoutVerticalMark(face);
    } else {
        for (const auto& [windows, ipa] : kWindowsFaces)
            if (family == QLatin1String(ipa))
                stored = ToCp932(QString::fromUtf8(windows)).value_or(std::string());
        if (stored.empty()) {
            std::optional<std::string> name = ToCp932(family);
            if (!name) {
                ShowUnencodableTextMessage();
                return std::nullopt;
            }
            stored = *name;
        }
    }
    c.lf.SetFaceName(vertical ? "@" + stored : stored);
    c.lf.lfWeight = chosen.weight();
    c.lf.lfItalic = chosen.italic() ? 1 : 0;
    c.lf.lfUnderline = chosen.underline() ? 1 : 0;
    c.lf.lfStrikeOut = chosen.strikeOut() ? 1 : 0;
    c.lf.lfCharSet =
        QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese) ? kShiftJisCharset : kAnsiCharset;
    c.nPointSize = chosen.pointSizeF() > 0 ? static_cast<int>(chosen.pointSizeF() * 10) : 0;
    return c;
}

void PrepareFontDialog(QFontDialog& dlg, const LOGFONTA& initial, int nPointSize)
{
    // The native dialog has no Qt child widgets, so the search for the effects box below would
    // find nothing in it.
    dlg.setOption(QFontDialog::DontUseNativeDialog);
    dlg.setWindowTitle(QStringLiteral("フォント"));
    QFont font = FontFromLogFont(initial);
    // Whole points only: 105 opens the dialog at 10. QFont refuses sizes of zero or less, so
    // anything under 10 tenths becomes 1.
    font.setPointSize(std::max(1, nPointSize / 10));
    dlg.setCurrentFont(font);
    // Underline and strike-out are the commands' own toggles: the dialog offers no effects.
    for (QCheckBox* box : dlg.findChildren<QCheckBox*>())
        if (auto* group = qobject_cast<QGroupBox*>(box->parentWidget()))
            group->hide();
}

// ---------------------------------------------------------------- the dialogs on screen

std::optional<CFontChoice> CQtAttrDialogs::ChooseFont(const LOGFONTA& initial, int nPointSize)
{
    QFontDialog dlg(m_pParent);
    PrepareFontDialog(dlg, initial, nPointSize);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    // The initial record goes along so that an unchanged family and the vertical mark can be
    // recognised.
    return FontChoiceFromFont(dlg.selectedFont(), initial);
}

std::optional<COLORREF> CQtAttrDialogs::ChooseColor(COLORREF initial)
{
    return editui::Choosers().chooseColor(m_pParent, initial);
}

bool CQtAttrDialogs::EditCharExtra(int& nCharExtra)
{
    CCharExtraDialog dlg(m_pParent);
    dlg.m_nCharExtra = nCharExtra;
    // An out-of-range entry never gets this far, because accept() keeps the loop running until the
    // value is valid or the user cancels.
    if (dlg.DoModal() != QDialog::Accepted)
        return false;
    nCharExtra = dlg.m_nCharExtra;
    return true;
}

bool CQtAttrDialogs::EditOutline(int& nWidth, COLORREF& clrOutline)
{
    CHuchidoriDialog dlg(m_pParent);
    dlg.m_nOutlineWidth = nWidth;
    dlg.m_clrOutline = clrOutline;
    if (dlg.DoModal() != QDialog::Accepted)
        return false;
    nWidth = dlg.m_nOutlineWidth;
    clrOutline = dlg.m_clrOutline;
    return true;
}

void SetAttrDialogsForTest(IAttrDialogs* dialogs) { g_pTestDialogs = dialogs; }

IAttrDialogs* AttrDialogsForTest() { return g_pTestDialogs; }
