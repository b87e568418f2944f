#pragma once
// The environment settings: the default sheet-template file and the fitting options.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class CPENWICKDoc;

class CSoftwareSettingDialog : public QDialog {
    Q_OBJECT
public:
    explicit CSoftwareSettingDialog(QWidget* parent = nullptr);

    // The values the dialog edits (cp932 path; the five profile values).
    std::string m_strTemplateFile;
    int m_bFitNewRegion = 0;     // ARS
    int m_nOverflowTemplate = 0; // TROT 0..2
    int m_bKanjiDigits = 0;      // NTJ
    int m_bFitImageAspect = 0;   // ARP
    int m_nOverflowData = 0;     // TROD 0..3

    // Values into the controls, or (saving) the controls into the values; false when the path
    // holds a character that cp932 lacks.
    bool UpdateData(bool bSaveAndValidate);
    // Chooses the template file for 開く; empty when cancelled. Tests replace it.
    std::function<QString()> m_chooseTemplateFile;

    QLineEdit* PathEdit() const { return m_editPath; }
    QPushButton* OpenButton() const { return m_btnOpen; }
    QCheckBox* FitNewRegionCheck() const { return m_chkFitNewRegion; }
    QCheckBox* KanjiDigitsCheck() const { return m_chkKanjiDigits; }
    QCheckBox* FitImageAspectCheck() const { return m_chkFitImageAspect; }
    QButtonGroup* OverflowTemplateGroup() const { return m_grpOverflowTemplate; }
    QButtonGroup* OverflowDataGroup() const { return m_grpOverflowData; }

    void OnOpenTemplateFile();
    void accept() override;

private:
    QLineEdit* m_editPath;
    QPushButton* m_btnOpen;
    QCheckBox* m_chkFitNewRegion;
    QCheckBox* m_chkKanjiDigits;
    QCheckBox* m_chkFitImageAspect;
    QButtonGroup* m_grpOverflowTemplate;
    QButtonGroup* m_grpOverflowData;
};

// The environment settings command: fills the dialog from the profile and the document, runs it, and
// on OK writes the profile and the document's mirrors. run replaces the modal loop in tests.
void RunEnvironmentSettings(CPENWICKDoc& doc, QWidget* parent,
                            const std::function<int(CSoftwareSettingDialog&)>& run = {});
