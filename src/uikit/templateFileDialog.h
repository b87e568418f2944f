#pragma once
// The sheet-template file dialog: a file chooser that draws the paper, sheets and text regions of the
// template under the cursor, with its paper size and counts.
#include <QWidget>

#include "document/labelSheetTemplate.h"
#include "uikit/previewFileDialog.h"

class CTemplateFileDialog;
class QPlainTextEdit;

class CTemplatePreview : public QWidget {
    Q_OBJECT
public:
    explicit CTemplatePreview(CTemplateFileDialog* owner);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    CTemplateFileDialog* m_pOwner;
};

class CTemplateFileDialog : public CPreviewFileDialog {
    Q_OBJECT
public:
    CTemplateFileDialog(bool bOpenFileDialog, const QString& defExt = {}, const QString& fileName = {},
                        unsigned flags = 0, const QString& filter = {}, QWidget* parent = nullptr);

    CLabelSheetTemplate m_template;
    BOOL m_bValid = 0;
    QString m_strInfo; // lines end in "\r\n"

    // Reads the current file into m_template; false when it cannot be opened or read completely.
    bool LoadPreviewTemplate();
    // A rectangle in 0.1 mm to frame pixels, at the one scale the template's paper picks: A4 or A3 portrait
    // fills the frame.
    static RECT MapToPreview(const RECT& rcPaper, const QRect& frame, const RECT& rc);
    // The information text for the template, or the bare labels when none is valid.
    static QString InfoText(const CLabelSheetTemplate* tmpl);

    CTemplatePreview* Preview() const { return m_wndPreview; }
    QPlainTextEdit* InfoEdit() const { return m_editInfo; }

protected:
    void OnFileNameChange() override;

private:
    CTemplatePreview* m_wndPreview;
    QPlainTextEdit* m_editInfo;
};
