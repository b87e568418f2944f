#include "editing/ui/intEdit.h"

#include <algorithm>
#include <climits>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include "platform/cp932.h"
#include "platform/services.h"

namespace {

QString NonDigits(const QString& s)
{
    QString out;
    for (QChar c : s)
        if (c < '0' || c > '9')
            out += c;
    return out;
}

// Walks both strings once and matches in order, so "ac" is found in "abc" but "ca" is not.
bool IsSubsequence(const QString& part, const QString& whole)
{
    int j = 0;
    for (int i = 0; i < whole.size() && j < part.size(); ++i)
        if (whole[i] == part[j])
            ++j;
    return j == part.size();
}

// Accepts an edit when it brings in no character but digits: typing, pasting and deleting behave as in a
// digits-only edit, and text put there by the program stays as it is.
class CDigitsOnlyValidator : public QValidator {
public:
    CDigitsOnlyValidator(QLineEdit* edit) : QValidator(edit), m_last(edit->text())
    {
        // The edit's own text already holds the change while it is validated, so the last accepted
        // text is kept here.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { m_last = t; });
    }
    State validate(QString& input, int&) const override
    {
        // Non-digits may disappear but not appear: after "1a", the edit "12a" passes and "1ab" is
        // refused.
        return IsSubsequence(NonDigits(input), NonDigits(m_last)) ? Acceptable : Invalid;
    }

private:
    QString m_last;
};

} // namespace

CIntEdit::CIntEdit(QWidget* parent) : QWidget(parent)
{
    m_pEdit = new QLineEdit(this);
    m_pEdit->setAlignment(Qt::AlignRight);
    // The inner edit receives the keys, so the Up and Down keys must be caught on their way to it.
    m_pEdit->installEventFilter(this);
    m_pUp = new QToolButton(this);
    m_pDown = new QToolButton(this);
    for (QToolButton* b : {m_pUp, m_pDown}) {
        b->setAutoRepeat(true);
        // Clicking an arrow leaves the focus, and the caret, in the edit.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
    }
    m_pUp->setArrowType(Qt::UpArrow);
    m_pDown->setArrowType(Qt::DownArrow);

    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(m_pUp);
    arrows->addWidget(m_pDown);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pEdit);
    row->addLayout(arrows);
    setFocusProxy(m_pEdit);

    // textEdited reports user edits only, which is why Step() has to emit Changed itself.
    connect(m_pEdit, &QLineEdit::textEdited, this, &CIntEdit::Changed);
    connect(m_pUp, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Step(-1); });
}

CIntEdit::CIntEdit(int spinMin, int spinMax, QWidget* parent) : CIntEdit(parent) { SetSpinRange(spinMin, spinMax); }

void CIntEdit::SetSpinRange(int lo, int hi)
{
    // The limits may be given in either order, and the stored position is pulled into the new
    // range.
    m_nSpinMin = std::min(lo, hi);
    m_nSpinMax = std::max(lo, hi);
    m_nPos = std::clamp(m_nPos, m_nSpinMin, m_nSpinMax);
}

// Takes the limits as given, so lo must not exceed hi or no value would pass.
void CIntEdit::SetValidRange(int lo, int hi)
{
    m_bValidRange = true;
    m_nValidMin = lo;
    m_nValidMax = hi;
}

void CIntEdit::SetDigitsOnly(bool on)
{
    // Deleting the old validator also ends its connection to the edit; setValidator() alone would
    // leave it alive as a child.
    delete m_pEdit->validator();
    m_pEdit->setValidator(on ? new CDigitsOnlyValidator(m_pEdit) : nullptr);
}

void CIntEdit::SetValue(int value)
{
    // Only the arrow position is clamped: with a spin range of 0..300, a value of 400 is shown as
    // 400 while the position becomes 300.
    m_nPos = std::clamp(value, m_nSpinMin, m_nSpinMax);
    m_pEdit->setText(QString::number(value));
}

QString CIntEdit::Text() const { return m_pEdit->text(); }

void CIntEdit::SetText(const QString& text) { m_pEdit->setText(text); }

// Allows blanks around the number and one sign directly before the digits: " -12 " gives -12,
// while "- 12", "12a" and an empty text give nothing.
std::optional<int> CIntEdit::Parse(const QString& text)
{
    auto blank = [](QChar c) { return c == ' ' || c == '\t'; };
    int i = 0, n = text.size();
    while (i < n && blank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int first = i;
    long long v = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        v = v * 10 + (text[i].unicode() - '0');
        // One more than INT_MAX is let through because INT_MIN has that magnitude. Stopping here
        // also keeps a long run of digits from overflowing v.
        if (v > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
        ++i;
    }
    if (i == first)
        return std::nullopt;
    while (i < n && blank(text[i]))
        ++i;
    if (i != n)
        return std::nullopt;
    if (negative)
        v = -v;
    // Turns away 2147483648 without a minus sign, which the loop had to allow.
    if (v > INT_MAX || v < INT_MIN)
        return std::nullopt;
    return static_cast<int>(v);
}

void CIntEdit::Fail(const char* utf8Message, bool quiet)
{
    if (quiet)
        return;
    // The message box takes cp932 text, so the UTF-8 literal is converted first.
    AfxMessageBox(cp932::FromUtf8(utf8Message).value_or(std::string()), MB_OK | MB_ICONEXCLAMATION);
    // Focus and selection come after the message, so the next key typed replaces the rejected
    // text.
    m_pEdit->setFocus();
    m_pEdit->selectAll();
}

// Leaves value untouched on failure, which lets callers pass a member directly. With quiet set,
// failure shows no message and moves no focus.
bool CIntEdit::Read(int& value, bool quiet)
{
    std::optional<int> v = Parse(m_pEdit->text());
    if (!v) {
        Fail("整数を入力してください。", quiet);
        return false;
    }
    if (m_bValidRange && (*v < m_nValidMin || *v > m_nValidMax)) {
        std::string text = QString::fromUtf8("%1 から %2 までの整数を入力してください。")
                               .arg(m_nValidMin)
                               .arg(m_nValidMax)
                               .toStdString();
        Fail(text.c_str(), quiet);
        return false;
    }
    value = *v;
    return true;
}

void CIntEdit::Step(int delta)
{
    // Steps from what is typed, or from the last position when that is no number, after bringing
    // it into the spin range.
    int from = std::clamp(Parse(m_pEdit->text()).value_or(m_nPos), m_nSpinMin, m_nSpinMax);
    int to = std::clamp(from + delta, m_nSpinMin, m_nSpinMax);
    m_nPos = to;
    QString text = QString::number(to);
    // At a limit with the text already right, nothing is emitted.
    if (text == m_pEdit->text())
        return;
    m_pEdit->setText(text);
    emit Changed();
    // Reports the real movement. Text "400" in a 0..300 range becomes "300" on Up: Changed is
    // emitted, but Stepped is not, as 300 was already the start.
    if (to != from)
        emit Stepped(to - from);
}

bool CIntEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pEdit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            Step(key->key() == Qt::Key_Up ? +1 : -1);
            // Marks the key as handled so that neither the edit nor the dialog acts on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
