#pragma once
// What the record dialog and the history dialog edit, and the rules they follow while open.
#include <array>
#include <string>
#include <vector>

#include "addressbook/calendarDate.h"
#include "document/addressData.h"

// The record dialog's values: one text per record column it shows (0-30, 34-36, 40-50), the
// birthday picker's date and the typed age.
struct CAddressRecordForm {
    std::array<std::string, 51> m_astrColumn;
    CCalendarDate m_dateBirthday;
    int m_nAge = 0;
    // The birthday to show when the dialog opens; year 0 opens the picker on today.
    int m_nBirthYear = 0;
    int m_nBirthMonth = 0;
    int m_nBirthDay = 0;

    static constexpr int kMinAge = 0;
    static constexpr int kMaxAge = 120;

    static const std::vector<std::string>& HonorificItems(); // 敬称 and the five joint honorifics
    static const std::vector<std::string>& RelationItems();  // the combo shows them sorted
    static const std::vector<std::string>& SexItems();       // a list without typing
    // The text a combo shows for a stored value: the first item that begins with it; a combo with
    // typing shows an unmatched value as typed. An empty value stays empty.
    static std::string ComboText(const std::vector<std::string>& items, const std::string& stored, bool typing);

    // Fills the texts from record index, the birthday preset and the age.
    void LoadRecord(const CAddressData& group, int index);
    // The picker's first date: the preset when it is a real date, else today.
    void OnInitDialog(const LocalDateTime& now);
    // A new birthday: the age follows it.
    void OnBirthdayChange(const CCalendarDate& date, const LocalDateTime& now);
    // A postal code of the form 123-4567 fills an empty 住所1 (会社住所1) with its address; true when filled.
    bool OnChangePostalCode();
    bool OnChangeCompanyPostalCode();
    // The age is within 0 ... 120; otherwise the range message is shown.
    bool ValidateAge() const;

    // Writes the dialog's columns into record index (0-30, 34-36, 40-50; 31 the picker's date, 32 the age).
    void StoreInto(CAddressData& group, int index) const;
};

// The history dialog's values.
struct CHistoryForm {
    std::string m_strSubject;
    std::string m_strNote;
    CCalendarDate m_date;
    // Preset date; year 0 opens the picker on today.
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nDay = 0;

    static const std::vector<std::string>& SubjectItems();
    // Preset from a stored date text; a text shorter than 10 bytes or no real date leaves no preset.
    void PresetFrom(const std::string& storedDate);
    void OnInitDialog(const LocalDateTime& now);
};

// 7 digits of a postal code written 123-4567; empty when the text has another form.
std::string PostalCodeDigits(const std::string& code);
