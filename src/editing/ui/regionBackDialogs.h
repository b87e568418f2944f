#pragma once
// 背景 and 枠線 of a text region: the fill colour or none, a background image with its transparency and
// key colour over a live preview; the four frame sides with their width and colour over a side preview.
#include <optional>
#include <string>

#include <QCursor>
#include <QDialog>

#include "editing/itemDialogs.h"

class CIntEdit;
class CPreviewFrame;
class QCheckBox;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The colour-picking cursor of the preview: a pipette pointing to the lower left, its tip the hot spot.
QCursor PipetteCursor();
// What the item dialogs share: the colour swatch, the OK and キャンセル row, the image filter of 開く.
QFrame* MakeSwatch(QWidget* parent);
void ShowSwatchColor(QFrame* swatch, COLORREF clr);
QDialogButtonBox* MakeOkCancel(QDialog* dlg);
std::string DialogImageFilter(); // cp932
// The choosers of editui::Choosers(): empty on cancel.
std::optional<COLORREF> ChooseDialogColor(QWidget* parent, COLORREF initial);
std::optional<std::string> ChooseDialogImage(QWidget* parent);

class CBGColorDialog : public QDialog {
    Q_OBJECT
public:
    explicit CBGColorDialog(QWidget* parent = nullptr);

    CBGColorValues m_values;

    // The values into the controls (after the caller has set them): the dialog's start.
    void ShowValues();
    void OnChooseBackColor();
    void OnOpenImage();
    void OnChooseKeyColor();
    // A click at a point of the dialog: in the preview the left button takes the colour under the
    // pointer as the key colour, the right button white.
    void OnPreviewClick(QPoint pos, Qt::MouseButton button);

    QFrame* m_pBackSwatch;       // 1093
    QPushButton* m_pBackColor;   // 1033
    QCheckBox* m_pNoBack;        // 1135
    QLineEdit* m_pImage;         // 1139
    QPushButton* m_pOpen;        // 1140
    QFrame* m_pKeySwatch;        // 1313
    QPushButton* m_pKeyColor;    // 1311
    QCheckBox* m_pImageKey;      // 1312
    QLabel* m_pKeyRGB;           // 2051
    QSlider* m_pTransparency;    // 1307
    QLabel* m_pTransparencyText; // 1308
    CPreviewFrame* m_pPreview;   // 1401

    void accept() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The controls into the values; the image path only when cp932 can hold it.
    bool ReadControls(bool quiet);
    void Redraw();
};

class CKeisennDialog : public QDialog {
    Q_OBJECT
public:
    explicit CKeisennDialog(QWidget* parent = nullptr);

    CKeisennValues m_values;

    void ShowValues();
    void OnChooseColor();

    QCheckBox* m_pTop;         // 1100
    QCheckBox* m_pBottom;      // 1101
    QCheckBox* m_pLeft;        // 1136
    QCheckBox* m_pRight;       // 1099
    CPreviewFrame* m_pPreview; // 1098
    QFrame* m_pSwatch;         // 1104
    QPushButton* m_pColor;     // 1033
    CIntEdit* m_pWidth;        // 1107 with its up-down 1106

    void accept() override;

private:
    void ReadSides();
};
