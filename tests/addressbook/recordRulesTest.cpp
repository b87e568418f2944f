// Ages, registration numbers and groups, the detail text, and the record dialog's own rules.
#include <gtest/gtest.h>

#include "addressBookFixtures.h"
#include "addressbook/addressRecords.h"
#include "addressbook/recordForm.h"
#include "platform/cp932Literal.h"

namespace {

// Checks the address book's rules without opening a window: ages, registration numbers, the detail
// text, the CSV header, and the record and history forms. Tables of input and expected result feed
// the free functions, while the birthday test walks a form through LoadRecord, OnInitDialog, a
// change and StoreInto. The current date is passed in, built here at noon, so the results don't
// hang on the day the tests run.
LocalDateTime Day(int y, int m, int d) { return {y, m, d, 12, 0, 0, 0}; }

} // namespace

TEST(AddressRules, AgeFromBirthday)
{
    // The age is the difference of the years, less one until month and day are reached: 2024 -
    // 1970 = 54, but 53 on 19 May. The parts are read at fixed positions, so "1970/5/20" has its
    // day cut to 0 and counts as past. Nine bytes are enough for an age, seven are not.
    struct Case {
        const char* birthday;
        LocalDateTime now;
        std::optional<int> age;
    } cases[] = {
        {"1970/05/20", Day(2024, 5, 19), 53},
        {"1970/05/20", Day(2024, 5, 20), 54},
        {"1970/05/20", Day(2024, 6, 1), 54},
        {"1950/12/31", Day(2024, 5, 20), 73}, // before 1970 like any other year
        {"1901/01/01", Day(2024, 1, 1), 123},
        {"2025/01/01", Day(2024, 5, 20), -1}, // a future birthday gives a negative age
        {"1970/5/20", Day(2024, 5, 20), 54},  // nine bytes: day is atoi("0")
        {"1970/05/2", Day(2024, 5, 1), 53},
        {"1970/05", Day(2024, 5, 20), std::nullopt},
        {"", Day(2024, 5, 20), std::nullopt},
        {"abcd/ef/gh", Day(2024, 5, 20), 2024}, // long enough, no digits: year, month, day 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(AgeFromBirthday(c.birthday, c.now), c.age) << c.birthday;
}

TEST(AddressRules, GroupOfRegistrationNumber)
{
    // The position in this array is the group index, which ties both functions below to one order.
    const char* numbers[] = {"A-1",   "KA-1",  "SA-1",  "TA-1",  "NA-1",  "HA-1",  "MA-1",  "YA-1",  "RA-1", "WA-1",
                             "ABC-1", "DEF-1", "GHI-1", "JKL-1", "MNO-1", "PQR-1", "STU-1", "VWX-1", "YZ-1"};
    for (int g = 0; g < 19; ++g) {
        EXPECT_EQ(GroupOfRegistrationNumber(numbers[g]), g) << numbers[g];
        EXPECT_EQ(NewRegistrationNumber(g, CAddressData()), std::string(numbers[g])) << g;
    }
    // A group needs its whole prefix in upper case, followed by a hyphen. The sender prefix is
    // written for kSenderGroup below, but reading it back gives no group.
    for (const char* other : {"SENDER-1", "A", "", "ka-1", "ZZ-1", "-A"})
        EXPECT_FALSE(GroupOfRegistrationNumber(other)) << other;
    EXPECT_EQ(NewRegistrationNumber(kSenderGroup, CAddressData()), "SENDER-1");
}

TEST(AddressRules, NextNumberIsOneAboveTheLargest)
{
    // The highest number counts whatever its prefix: X-5 and A-7 give 7 + 1 = 8 under the first
    // record's X. The group index supplies the prefix while the group is empty.
    struct Case {
        int group;
        std::vector<std::string> numbers;
        std::string next;
    } cases[] = {
        {11, {"DEF-1", "DEF-2", "DEF-9"}, "DEF-10"},
        {11, {"DEF-9", "DEF-10", "DEF-2"}, "DEF-11"}, // by value, not by text
        {0, {"A-3", "A-x", "A-"}, "A-4"},             // unreadable numbers count 0
        {0, {"X-5", "A-7"}, "X-8"},                   // the prefix is the first record's
        {0, {"A-2147483647"}, "A-2147483648"},        // never wraps into a duplicate
        {kSenderGroup, {"SENDER-2"}, "SENDER-3"},
    };
    for (const auto& c : cases) {
        CAddressData g;
        for (const auto& n : c.numbers)
            AddTestRecord(g, n);
        EXPECT_EQ(NewRegistrationNumber(c.group, g), c.next) << c.numbers[0];
    }
}

TEST(AddressRules, DetailTextByteForByte)
{
    CAddressData g;
    // The record must exist before its columns can be filled at index 0. Values named after their
    // column make a swapped field show up in the text.
    g.AppendEmptyRecord();
    for (int k = 0; k <= 50; ++k)
        if (CAddressData::IsRecordStringColumn(k))
            g.StringColumn(k)[0] = "c" + std::to_string(k);
    // The full-width space parts labels from values; four in a row indent the further address
    // lines, which have no label. The last line ends without a line break.
    const std::string s = "　"_cp932;
    const std::string expected =
        "【登録番号】"_cp932 + s + "c0" + s + "【氏名】"_cp932 + s + "c5" + s + "【敬称】"_cp932 + s + "c6" + s +
        "【フリガナ】"_cp932 + s + "c7\r\n" + "【郵便番号】"_cp932 + s + "c1\r\n" + "【住所】"_cp932 + s + "c2\r\n" +
        s + s + s + s + "c3\r\n" + s + s + s + s + "c4\r\n" + "【関係】"_cp932 + s + "c8" + s + "【電話番号1】"_cp932 +
        s + "c19" + s + "【電話番号2】"_cp932 + s + "c20\r\n" + "【携帯電話1】"_cp932 + s + "c21" + s +
        "【携帯電話2】"_cp932 + s + "c22" + s + "【FAX】"_cp932 + s + "c23\r\n" + "【E-メール1】"_cp932 + s + "c24" +
        s + "【E-メール2】"_cp932 + s + "c25\r\n" + "【携帯メール1】"_cp932 + s + "c26" + s + "【携帯メール2】"_cp932 +
        s + "c27\r\n" + "【URL】"_cp932 + s + "c28\r\n" + "【性別】"_cp932 + s + "c30" + s + "【生年月日】"_cp932 + s +
        "c31" + s + "【年齢】"_cp932 + s + "c32\r\n" + "【会社】"_cp932 + s + "c40\r\n" + "【会社郵便番号】"_cp932 + s +
        "c29\r\n" + "【会社住所】"_cp932 + s + "c41\r\n" + s + s + s + s + "c42\r\n" + s + s + s + s + "c43\r\n" +
        "【部署】"_cp932 + s + "c44" + s + "【役職】"_cp932 + s + "c45\r\n" + "【会社電話1】"_cp932 + s + "c46" + s +
        "【会社電話2】"_cp932 + s + "c47" + s + "【会社FAX】"_cp932 + s + "c48\r\n" + "【会社E-メール】"_cp932 + s +
        "c49\r\n" + "【会社URL】"_cp932 + s + "c50\r\n" + "【連名1】"_cp932 + s + "c9" + s + "【敬称1】"_cp932 + s +
        "c10" + s + "【連名2】"_cp932 + s + "c11" + s + "【敬称2】"_cp932 + s + "c12\r\n" + "【連名3】"_cp932 + s +
        "c13" + s + "【敬称3】"_cp932 + s + "c14" + s + "【連名4】"_cp932 + s + "c15" + s + "【敬称4】"_cp932 + s +
        "c16\r\n" + "【連名5】"_cp932 + s + "c17" + s + "【敬称5】"_cp932 + s + "c18\r\n" + "【備考1】"_cp932 + s +
        "c34" + s + "【備考2】"_cp932 + s + "c35\r\n" + "【画像】"_cp932 + s + "c36";
    EXPECT_EQ(DetailText(g, 0), expected);
}

TEST(AddressRules, CsvHeaderAndListColumns)
{
    // Some labels differ from those of the detail text, such as 携帯電話メール1 here and 携帯メール1 there, so
    // one can't be built from the other.
    EXPECT_EQ(CsvHeaderLine(),
              "登録番号,氏名,敬称,フリガナ,郵便番号,住所1,住所2,住所3,関係,電話番号1,電話番号2,携帯電話1,"_cp932
              "携帯電話2,FAX,E-メール1,E-メール2,携帯電話メール1,携帯電話メール2,URL,性別,生年月日,年齢,会社,"_cp932
              "会社郵便番号,会社住所1,会社住所2,会社住所3,部署,役職,会社電話1,会社電話2,会社FAX,会社E-メール,"_cp932
              "会社URL,連名1,敬称1,連名2,敬称2,連名3,敬称3,連名4,敬称4,連名5,敬称5,備考1,備考2,画像"_cp932);
    // Every record column but the spare ones and the reservation flag is shown exactly once.
    std::vector<int> shown(51, 0);
    // Counting per column catches a column left out as well as one shown twice; the 51 slots
    // demand that the mapping stays within 0 to 50.
    for (int c = 0; c < kListColumnCount; ++c)
        ++shown[RecordColumnOfListColumn(c)];
    for (int k = 0; k <= 50; ++k)
        EXPECT_EQ(shown[k], CAddressData::IsRecordStringColumn(k) ? 1 : 0) << k;
}

TEST(RecordForm, ComboTextKeepsAnEmptyValueEmpty)
{
    const auto& sex = CAddressRecordForm::SexItems();
    const auto& honorific = CAddressRecordForm::HonorificItems();
    // Every item begins with the empty text, so a plain prefix match would turn an unset sex into
    // the first item.
    EXPECT_EQ(CAddressRecordForm::ComboText(sex, "", false), "");
    EXPECT_EQ(CAddressRecordForm::ComboText(sex, "女"_cp932, false), "女性"_cp932);
    EXPECT_EQ(CAddressRecordForm::ComboText(sex, "x", false), "");
    // With true, text that begins no item is kept, as 先生 is; with false it becomes empty, as "x"
    // does above.
    EXPECT_EQ(CAddressRecordForm::ComboText(honorific, "御"_cp932, true), "御中"_cp932);
    EXPECT_EQ(CAddressRecordForm::ComboText(honorific, "先生"_cp932, true), "先生"_cp932);
}

TEST(RecordForm, BirthdayPickerTakesDatesFrom1900AndTheAgeFollows)
{
    CAddressData g;
    AddTestRecord(g, "A-1", "", "1955/02/28");
    // At odds with the birthday, which would give 69, so the check below tells a stored age from a
    // computed one.
    g.m_astrAge[0] = "7";
    CAddressRecordForm form;
    form.LoadRecord(g, 0);
    form.OnInitDialog(Day(2024, 5, 20));
    EXPECT_EQ(form.m_dateBirthday, (CCalendarDate{1955, 2, 28}));
    EXPECT_EQ(form.m_nAge, 7); // the stored age until the birthday changes

    // 2024 - 1900 = 124, less one because 1 March is still ahead on 29 February. StoreInto takes
    // the 123 as it is; the range check is a separate step, ValidateAge.
    form.OnBirthdayChange({1900, 3, 1}, Day(2024, 2, 29));
    EXPECT_EQ(form.m_nAge, 123);
    form.StoreInto(g, 0);
    EXPECT_EQ(g.m_astrBirthday[0], "1900/03/01");
    EXPECT_EQ(g.m_astrAge[0], "123");

    // Unreadable or impossible stored dates open the picker on today.
    for (const char* text : {"1970/1", "1899/12/31", "2023/02/29", "1970/13/01"}) {
        // The four texts fail in different ways: too short, before 1900, no leap day in 2023, no
        // month 13.
        g.m_astrBirthday[0] = text;
        CAddressRecordForm f;
        f.LoadRecord(g, 0);
        f.OnInitDialog(Day(2024, 5, 20));
        EXPECT_EQ(f.m_dateBirthday, (CCalendarDate{2024, 5, 20})) << text;
    }
}

TEST(RecordForm, AgeOutsideTheRangeIsRefused)
{
    ScopedFakes fakes;
    CAddressRecordForm form;
    form.m_nAge = 120;
    EXPECT_TRUE(form.ValidateAge());
    form.m_nAge = 121;
    EXPECT_FALSE(form.ValidateAge());
    form.m_nAge = -1;
    EXPECT_FALSE(form.ValidateAge());
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>(2, "0 から 120 までの整数を入力してください。"_cp932));
}

TEST(RecordForm, HistoryPresetNeedsARealDate)
{
    for (auto [text, preset] : std::vector<std::pair<std::string, bool>>{
             {"2004/12/24", true}, {"1950/01/05", true}, {"2004/1/5", false}, {"2004/02/30", false}}) {
        CHistoryForm f;
        // The preset has to come before OnInitDialog, which settles the date.
        f.PresetFrom(text);
        f.OnInitDialog(Day(2024, 5, 20));
        EXPECT_EQ(f.m_date.ToText(), preset ? text : "2024/05/20") << text;
    }
}
