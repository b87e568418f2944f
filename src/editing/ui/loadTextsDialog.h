#pragma once
// The load-texts dialog: one multi-line edit, one line per selected region, with red frames over the
// lines that show how long each may get before its region is full.
#include <QDialog>
#include <QPlainTextEdit>
#include <QString>
#include <vector>

#include "editing/loadTexts.h"

class CImportTextDialog;

// The edit control 1617; it draws the frames over its own lines.
class CImportTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CImportTextEdit(CImportTextDialog* owner);
    // Where the first line's text starts, in viewport pixels.
    QPoint TextOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CImportTextDialog* m_pOwner;
};

class CImportTextDialog : public QDialog {
    Q_OBJECT
public:
    enum ControlId : int { IDC_IMPORT_TEXT_EDIT = 1617 };

    CImportTextDialog(const CPENWICKDoc& doc, CImportSelection selection, const QString& text,
                      QWidget* parent = nullptr);

    QString m_strText;                // the edit's text, lines ending in CR LF as the document takes them
    std::vector<QString> m_astrLines; // the lines of the last fit
    std::vector<int> m_anSpaces;      // per region: spaces left (positive) or over (negative)

    const CImportSelection& Selection() const { return m_sel; }
    CImportTextEdit* Edit() const { return m_edit; }

    // Reads the edit and works out m_anSpaces.
    void ComputeLineFit();
    // The frame of line i in the edit's pixels: as wide as the line plus k[i] space widths.
    QRect MarkerRect(int i) const;

public slots:
    void accept() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void OnChangeText();

    const CPENWICKDoc& m_doc;
    CImportSelection m_sel;
    CImportTextEdit* m_edit;
    int m_nTimer = 0;
};
