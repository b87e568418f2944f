#pragma once
// An integer field as the dialogs and property pages have it: an edit with an up-down beside it.
//
// Two ranges: the arrows (and the Up and Down keys) move the number within the spin range, while a typed
// number may be anything until Read() takes it. Read() is the data exchange of a dialog: text that is not
// an integer is refused with "整数を入力してください。", and when a valid range is set a number outside it
// with "%1 から %2 までの整数を入力してください。"; either way the focus goes back to the edit with its text
// selected. The two ranges may differ (the arrows of the spacing field stop at 300 while 500 may be typed).
// A digits-only field refuses typed or pasted characters other than 0-9, but shows whatever the arrows
// or SetValue() put there (a negative number, for example).
//
// Typical use:
//     auto* width = new CIntEdit(0, 50, this);
//     width->SetValidRange(0, 50);
//     width->SetValue(m_nBorderWidth);
//     ...
//     if (!width->Read(m_nBorderWidth)) return; // message shown, focus back
#include <optional>

#include <QWidget>

class QLineEdit;
class QToolButton;

class CIntEdit : public QWidget {
    Q_OBJECT
public:
    explicit CIntEdit(QWidget* parent = nullptr);
    // A field whose arrows move within lo..hi.
    CIntEdit(int spinMin, int spinMax, QWidget* parent = nullptr);

    void SetSpinRange(int lo, int hi);
    int SpinMin() const { return m_nSpinMin; }
    int SpinMax() const { return m_nSpinMax; }
    void SetValidRange(int lo, int hi);
    void ClearValidRange() { m_bValidRange = false; }
    void SetDigitsOnly(bool on);

    // Shows the number; emits nothing.
    void SetValue(int value);
    QString Text() const;
    void SetText(const QString& text);

    // Takes the number from the edit; false after the message when it is not acceptable. A quiet read
    // (made while the user is still typing) shows nothing and leaves the focus.
    bool Read(int& value, bool quiet = false);
    // One step of the arrows by delta (+1 up, -1 down).
    void Step(int delta);

    QLineEdit* Edit() const { return m_pEdit; }
    QToolButton* UpButton() const { return m_pUp; }
    QToolButton* DownButton() const { return m_pDown; }

    // What a dialog's data exchange reads as an integer: blanks, an optional sign, decimal digits, blanks.
    static std::optional<int> Parse(const QString& text);

signals:
    // The text changed by typing or by a step (not by SetValue or SetText).
    void Changed();
    // The arrows moved the number by delta; emitted after the new number is shown.
    void Stepped(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fail(const char* utf8Message, bool quiet);

    QLineEdit* m_pEdit;
    QToolButton* m_pUp;
    QToolButton* m_pDown;
    int m_nSpinMin = 0;
    int m_nSpinMax = 100;
    int m_nPos = 0; // the arrows' own position, used when the text is no number
    bool m_bValidRange = false;
    int m_nValidMin = 0;
    int m_nValidMax = 0;
};
