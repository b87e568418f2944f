#pragma once
// The editor of one automatic-replacement rule.
#include <QDialog>
#include <optional>
#include <string>

#include "platform/winTypes.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace dataui {

// A framed rectangle filled with one colour.
class CColorSwatch : public QWidget {
public:
    explicit CColorSwatch(QWidget* parent = nullptr);
    void SetColor(COLORREF clr);
    COLORREF Color() const { return m_clr; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    COLORREF m_clr = 0;
};

} // namespace dataui

class CAutoReplaceDataDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAutoReplaceDataDialog(QWidget* parent = nullptr);

    // The rule's values; the controls show them once the dialog is initialised.
    std::string m_strAttr;
    std::string m_strSearch;
    std::string m_strMin;
    std::string m_strMax;
    std::string m_strReplace;
    COLORREF m_clrText = 0;
    BOOL m_bKeepText = 1;
    COLORREF m_clrBack = 0xFFFFFF;
    BOOL m_bKeepBack = 1;
    std::string m_strImage;
    std::string m_strNotFound;

    QLineEdit* m_editAttr;
    QLineEdit* m_editSearch;
    QLineEdit* m_editMin;
    QLineEdit* m_editMax;
    QLineEdit* m_editReplace;
    QCheckBox* m_checkKeepText;
    QCheckBox* m_checkKeepBack;
    QLineEdit* m_editImage;
    QLineEdit* m_editNotFound;
    dataui::CColorSwatch* m_wndTextSwatch;
    dataui::CColorSwatch* m_wndBackSwatch;
    QPushButton* m_btnTextColor;
    QPushButton* m_btnBackColor;
    QPushButton* m_btnBrowseImage;

    // Members into the controls and the swatches; runs when the dialog is first shown.
    void OnInitDialog();
    // Controls into members (true) or members into controls (false). Taking text that cp932
    // cannot hold is refused with a message and changes no member.
    bool UpdateData(bool saveAndValidate = true);

    void OnTextColor();
    void OnBackColor();
    void OnBrowseRuleImage();
    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;
    virtual std::optional<COLORREF> ChooseColor(COLORREF initial);
    virtual std::optional<std::string> ChooseImageFile();

private:
    void RedrawSwatches();
    bool m_bInitialised = false;
};
