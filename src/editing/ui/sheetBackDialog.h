#pragma once
// シート背景: the background of the sheets, paged through one sheet at a time by its number.
#include <QDialog>

#include "editing/itemDialogs.h"

class CIntEdit;
class CPreviewFrame;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class CLabelSheetOptionDialog : public QDialog {
    Q_OBJECT
public:
    explicit CLabelSheetOptionDialog(QWidget* parent = nullptr);

    CLabelSheetOptionModel m_model;

    // The dialog's start, once the model holds the command's copies.
    void Start();
    // One step of the sheet number's arrows (+1 up, -1 down).
    void OnStep(int delta);
    void OnSheetNoEdited();
    void OnChooseColor();
    void OnOpenImage();

    CIntEdit* m_pSheetNo;        // 1162 with its up-down 1163
    QFrame* m_pSwatch;           // 1160
    QPushButton* m_pColor;       // 1042
    QLineEdit* m_pImage;         // 1094
    QPushButton* m_pOpen;        // 1095
    QSlider* m_pTransparency;    // 1303
    QLabel* m_pTransparencyText; // 1305
    CPreviewFrame* m_pPreview;   // 1402
    CIntEdit* m_pBleedX;         // 1046 with 1047
    CIntEdit* m_pBleedY;         // 1126 with 1128
    QCheckBox* m_pImageAspect;   // 1168

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls into the fields of the sheet shown (not the sheet number).
    bool ReadFields(bool quiet);
    void ShowFields();
};
