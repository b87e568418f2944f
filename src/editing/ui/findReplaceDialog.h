#pragma once
// The modeless find-and-replace dialog. It never touches the document: each button sends its action
// code (FindAction) to the canvas, which does the work when the event loop next runs.
#include <QDialog>
#include <QString>

class COrvelView;
class QLineEdit;
class QPushButton;

class CFindReplaceTextDialog : public QDialog {
    Q_OBJECT
public:
    enum ControlId : int {
        IDC_FIND_TEXT = 1628,
        IDC_REPLACE_TEXT = 1629,
        IDC_FIND_NEXT = 1840,
        IDC_REPLACE = 1846,
        IDC_REPLACE_ALL = 1630
    };

    explicit CFindReplaceTextDialog(QWidget* parent = nullptr);

    COrvelView* m_pView = nullptr; // where the buttons send their action; set each time the dialog is shown
    QString m_strFind;             // always the edit texts
    QString m_strReplace;

    QLineEdit* FindEdit() const { return m_editFind; }
    QLineEdit* ReplaceEdit() const { return m_editReplace; }
    QPushButton* Button(int id) const;

signals:
    // Delivered queued, like a posted message: 0 close, 1 find next, 2 replace, 3 replace all.
    void findMessage(int action);

public slots:
    // 閉じる, Enter without a default and Escape all ask the canvas to close the dialog.
    void accept() override;
    void reject() override;

private:
    void Post(int action);

    QLineEdit* m_editFind;
    QLineEdit* m_editReplace;
    QPushButton* m_btnFindNext;
    QPushButton* m_btnReplace;
    QPushButton* m_btnReplaceAll;
    QPushButton* m_btnClose;
};
