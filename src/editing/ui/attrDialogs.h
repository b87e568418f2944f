#pragma once
// The dialogs of the text attribute commands: the outline dialog, the spacing dialog, and the font and
// colour dialogs behind IAttrDialogs.
#include <QDialog>
#include <QFont>
#include <optional>

#include "editing/attrCommands.h"
#include "platform/winTypes.h"

class CIntEdit;
class QFontDialog;
class QPushButton;
class QWidget;

// "文字列の縁取り": outline width 0..30 (0.1 mm) and its colour.
class CHuchidoriDialog : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 142, IDC_WIDTH = 1034, IDC_SWATCH = 1036, IDC_CHANGE_COLOR = 1033 };
    explicit CHuchidoriDialog(QWidget* parent = nullptr);

    int m_nOutlineWidth = 0;
    COLORREF m_clrOutline = 0;

    // Shows the members; then the dialog loop. QDialog::Accepted on OK.
    void OnInitDialog();
    int DoModal();
    void accept() override; // refused, with the range message, while the width is no number in 0..30
    void OnChangeColor();

    CIntEdit* WidthEdit() const { return m_pWidth; }
    QWidget* Swatch() const { return m_pSwatch; }
    QPushButton* ChangeColorButton() const { return m_pChangeColor; }

private:
    CIntEdit* m_pWidth;
    QWidget* m_pSwatch;
    QPushButton* m_pChangeColor;
};

// "文字間隔": spacing 0..500 (0.1 mm) typed; the arrows stop at 300.
class CCharExtraDialog : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 368, IDC_CHAR_EXTRA = 1618 };
    explicit CCharExtraDialog(QWidget* parent = nullptr);

    int m_nCharExtra = 0;

    void OnInitDialog();
    int DoModal();
    void accept() override;

    CIntEdit* Edit() const { return m_pEdit; }

private:
    CIntEdit* m_pEdit;
};

// The region's font as the font dialog shows it: the stored face through its substitute, weight and
// styles; no size is taken from the record.
QFont FontFromLogFont(const LOGFONTA& lf);
// What the font dialog's choice stores. The substitute of the region's own face keeps that face
// (the four Japanese substitutes go back to their Windows names); a vertical face stays vertical.
// Empty, after the message, when the family name cannot be held in cp932.
std::optional<CFontChoice> FontChoiceFromFont(const QFont& chosen, const LOGFONTA& initial);

// The font dialog on the region's font at nPointSize (tenths of a point), without the effects box.
void PrepareFontDialog(QFontDialog& dlg, const LOGFONTA& initial, int nPointSize);

// The dialogs on screen, parented to the canvas.
class CQtAttrDialogs : public IAttrDialogs {
public:
    explicit CQtAttrDialogs(QWidget* parent) : m_pParent(parent) {}
    std::optional<CFontChoice> ChooseFont(const LOGFONTA& initial, int nPointSize) override;
    std::optional<COLORREF> ChooseColor(COLORREF initial) override;
    bool EditCharExtra(int& nCharExtra) override;
    bool EditOutline(int& nWidth, COLORREF& clrOutline) override;

private:
    QWidget* m_pParent;
};

// Tests put scripted dialogs in place of the screen's; nullptr restores the screen's.
void SetAttrDialogsForTest(IAttrDialogs* dialogs);
IAttrDialogs* AttrDialogsForTest();
