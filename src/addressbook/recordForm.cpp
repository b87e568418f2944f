/*
 * Holds the values of the record and history dialogs between loading and storing. A form is first
 * filled from stored text, then OnInitDialog turns the year, month and day preset into the
 * picker's date, so loading has to come before it. Edits change the form alone; a record changes
 * only when StoreInto writes the form back. Postal code edits go through a lookup service that may
 * be absent.
 */
#include "addressbook/recordForm.h"

#include "addressbook/addressRecords.h"
#include "platform/cp932Literal.h"
#include "platform/numbers.h"
#include "platform/services.h"

namespace {

// The columns the record dialog edits as plain text.
bool IsFormTextColumn(int k) { return (k >= 0 && k <= 30) || (k >= 34 && k <= 36) || (k >= 40 && k <= 50); }

// Fills only an empty address, so text already entered is never overwritten. A lookup result that
// is empty or equals the code itself counts as no address.
bool FillAddressFromPostalCode(const std::string& code, std::string& address)
{
    if (code.size() != 8 || !address.empty())
        return false;
    std::string digits = PostalCodeDigits(code);
    auto* postal = Services().postal;
    if (digits.empty() || !postal)
        return false;
    auto found = postal->Lookup(digits);
    if (!found || found->empty() || *found == code)
        return false;
    address = *found;
    return true;
}

} // namespace

// "123-4567" gives "1234567". The length is tested first, which makes reading code[3] valid.
std::string PostalCodeDigits(const std::string& code)
{
    if (code.size() != 8 || code[3] != '-')
        return {};
    std::string digits;
    for (size_t i = 0; i < code.size(); ++i) {
        if (i == 3)
            continue;
        if (code[i] < '0' || code[i] > '9')
            return {};
        digits += code[i];
    }
    return digits;
}

const std::vector<std::string>& CAddressRecordForm::HonorificItems()
{
    static const std::vector<std::string> items = {"", "様"_cp932, "殿"_cp932, "御中"_cp932, "行"_cp932};
    return items;
}

const std::vector<std::string>& CAddressRecordForm::RelationItems()
{
    static const std::vector<std::string> items = {"",           "友人"_cp932,   "親戚"_cp932, "会社関係"_cp932,
                                                   "顧客"_cp932, "取引先"_cp932, "家族"_cp932, "サークル"_cp932};
    return items;
}

const std::vector<std::string>& CAddressRecordForm::SexItems()
{
    static const std::vector<std::string> items = {"男性"_cp932, "女性"_cp932};
    return items;
}

// The match is a prefix comparison in list order, so a stored value cut short still finds its
// item: "会社" shows "会社関係". Without typing, an unmatched value shows as empty.
std::string CAddressRecordForm::ComboText(const std::vector<std::string>& items, const std::string& stored, bool typing)
{
    // Every item begins with the empty text; an empty value must not turn into the first item.
    if (stored.empty())
        return {};
    for (const auto& item : items)
        if (item.compare(0, stored.size(), stored) == 0)
            return item;
    return typing ? stored : std::string();
}

void CAddressRecordForm::LoadRecord(const CAddressData& group, int index)
{
    for (int k = 0; k <= 50; ++k)
        if (IsFormTextColumn(k))
            m_astrColumn[k] = group.StringColumn(k)[index];
    // Nine bytes are enough here, so "2000/01/5" is read with day 5. A shorter text leaves the
    // preset as it was, and the numbers stay unchecked until OnInitDialog.
    if (auto d = ReadDateFields(group.m_astrBirthday[index], 9)) {
        m_nBirthYear = d->year;
        m_nBirthMonth = d->month;
        m_nBirthDay = d->day;
    }
    m_nAge = CrtAtoi(group.m_astrAge[index]);
}

void CAddressRecordForm::OnInitDialog(const LocalDateTime& now)
{
    CCalendarDate preset{m_nBirthYear, m_nBirthMonth, m_nBirthDay};
    m_dateBirthday = m_nBirthYear != 0 && preset.IsValid() ? preset : CCalendarDate::FromLocal(now);
}

// When no age can be worked out from the date, the present one stays.
void CAddressRecordForm::OnBirthdayChange(const CCalendarDate& date, const LocalDateTime& now)
{
    m_dateBirthday = date;
    m_nAge = AgeFromBirthday(date.ToText(), now).value_or(m_nAge);
}

bool CAddressRecordForm::OnChangePostalCode() { return FillAddressFromPostalCode(m_astrColumn[1], m_astrColumn[2]); }

// Column 29 is the code and 41 the address it fills; the private pair above is 1 and 2.
bool CAddressRecordForm::OnChangeCompanyPostalCode()
{
    return FillAddressFromPostalCode(m_astrColumn[29], m_astrColumn[41]);
}

bool CAddressRecordForm::ValidateAge() const
{
    if (m_nAge >= kMinAge && m_nAge <= kMaxAge)
        return true;
    AfxMessageBox(FormatInt(kMinAge) + " から "_cp932 + FormatInt(kMaxAge) + " までの整数を入力してください。"_cp932,
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// Writes the age without a range check, so ValidateAge belongs before it. The date written is the
// picker's, which is the opening day when the stored birthday was no real date. Columns 33 and 37
// to 39 are not touched.
void CAddressRecordForm::StoreInto(CAddressData& group, int index) const
{
    for (int k = 0; k <= 50; ++k)
        if (IsFormTextColumn(k))
            group.StringColumn(k)[index] = m_astrColumn[k];
    group.m_astrBirthday[index] = m_dateBirthday.ToText();
    group.m_astrAge[index] = FormatInt(m_nAge);
}

const std::vector<std::string>& CHistoryForm::SubjectItems()
{
    // clang-format off
    static const std::vector<std::string> items = {
        "",
        "送信-年賀状"_cp932, "送信-暑中見舞い"_cp932, "送信-ご案内"_cp932, "送信-招待状"_cp932, "送信-バースデイカード"_cp932,
        "送信-クリスマスカード"_cp932, "送信-喪中"_cp932,
        "受信-年賀状"_cp932, "受信-暑中見舞い"_cp932, "受信-ご案内"_cp932, "受信-招待状"_cp932, "受信-バースデイカード"_cp932,
        "受信-クリスマスカード"_cp932, "受信-喪中"_cp932,
    };
    // clang-format on
    return items;
}

// Stricter than the birthday preset: the text needs the full 10 bytes and a real date, otherwise
// the earlier preset values remain.
void CHistoryForm::PresetFrom(const std::string& storedDate)
{
    if (auto d = ReadValidDate(storedDate, 10)) {
        m_nYear = d->year;
        m_nMonth = d->month;
        m_nDay = d->day;
    }
}

void CHistoryForm::OnInitDialog(const LocalDateTime& now)
{
    CCalendarDate preset{m_nYear, m_nMonth, m_nDay};
    m_date = m_nYear != 0 && preset.IsValid() ? preset : CCalendarDate::FromLocal(now);
}
