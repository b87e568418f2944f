#pragma once
// The record dialog "住所録データの追加・変更" for adding and changing one record. It edits a copy of
// the form and hands it back only on OK. A birthday change refreshes the age and a chosen image its
// path, nothing else, so what the user typed meanwhile stays; a postal code of the form 123-4567 fills
// an empty 住所1 (会社住所1) from the postal dictionary.
#include <QDialog>
#include <map>
#include <optional>
#include <string>

#include "addressbook/recordForm.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CAddressDataEditDialog : public QDialog {
    Q_OBJECT
public:
    // Control identifiers of the dialog.
    enum : int {
        IDC_REGNO = 1351,
        IDC_NAME = 1352,
        IDC_HONORIFIC = 1353,
        IDC_KANA = 1052,
        IDC_POSTAL_CODE = 1354,
        IDC_ADDRESS1 = 1007,
        IDC_ADDRESS2 = 1008,
        IDC_ADDRESS3 = 1009,
        IDC_RELATION = 1011,
        IDC_IMAGE = 1374,
        IDC_BROWSE_IMAGE = 1140,
        IDC_SEX = 1027,
        IDC_BIRTHDAY = 1028,
        IDC_AGE = 1366,
        IDC_COMPANY = 1012,
        IDC_COMPANY_POSTAL_CODE = 1026,
        IDC_COMPANY_ADDRESS1 = 1013,
    };

    CAddressDataEditDialog(CAddressRecordForm& form, QWidget* parent = nullptr);

    // The control with that identifier (edits, combo boxes, the picker, the age box).
    QWidget* Control(int id) const;
    QLineEdit* Edit(int id) const;
    QComboBox* Combo(int id) const;
    QDateEdit* m_dtpBirthday;
    QSpinBox* m_spinAge;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

    // The working copy, as of the last transfer from the controls.
    const CAddressRecordForm& Form() const { return m_form; }

    void OnBirthdayChange();
    void OnBrowseImage();
    void OnChangePostalCode();
    void OnChangeCompanyPostalCode();
    void OnOK();

protected:
    // The image-open dialog; the chosen file as a cp932 path.
    virtual std::optional<std::string> ChooseImageFile();

private:
    void LookupPostalCode(int codeId, int addressId, int codeColumn, int addressColumn);
    // The controls' texts into the working copy; false (the user told) when one has no cp932 form.
    bool ReadControls();
    void WriteControls();

    CAddressRecordForm& m_result;
    CAddressRecordForm m_form;
    std::map<int, QWidget*> m_controls;   // by control id
    std::map<int, int> m_columnOfControl; // text controls: the record column each edits
};
