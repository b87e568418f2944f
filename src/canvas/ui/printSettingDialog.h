#pragma once
// The print settings "印刷設定": the print offsets, the three print options and the print start position.
// The dialog edits its own copies; the command copies them into the document after OK.
#include <QDialog>

#include "platform/winTypes.h"

class CIntEdit;
class QCheckBox;

class CPrintSettingDialog : public QDialog {
    Q_OBJECT
public:
    enum ControlId : int {
        IDC_POS_X = 1133,
        IDC_POS_Y = 1134,
        IDC_PRINT_FRAMES = 1137,
        IDC_ROUND_CORNER = 1190,
        IDC_PRINT_LINES = 1191,
        IDC_START_SHEET = 1382,
    };

    explicit CPrintSettingDialog(QWidget* parent = nullptr);

    int m_nPosX = 0;
    int m_nPosY = 0;
    BOOL m_bPrintFrame = 0;
    BOOL m_bRoundCorner = 0;
    BOOL m_bPrintLines = 0;
    int m_nStartSheet = 1;
    int m_nSheetCount = 1; // upper bound of the start position: the template's sheets

    // Puts the values into the controls; call after setting them and before showing the dialog. Without
    // template sheets the start position can only be 1.
    void OnInitDialog();
    // OK: the controls' values, each checked; stays open with a message when one is wrong.
    void accept() override;

    CIntEdit* PosXEdit() const { return m_editPosX; }
    CIntEdit* PosYEdit() const { return m_editPosY; }
    CIntEdit* StartSheetEdit() const { return m_editStart; }
    QCheckBox* FrameCheck() const { return m_chkFrame; }
    QCheckBox* RoundCheck() const { return m_chkRound; }
    QCheckBox* LinesCheck() const { return m_chkLines; }

private:
    // 1137 clicked: rounded corners only with frames.
    void OnPrintFrames();

    CIntEdit* m_editPosX;
    CIntEdit* m_editPosY;
    CIntEdit* m_editStart;
    QCheckBox* m_chkFrame;
    QCheckBox* m_chkRound;
    QCheckBox* m_chkLines;
};
