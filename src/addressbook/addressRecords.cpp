/*
 * Holds the fixed tables that tie tabs, list columns, detail lines and number prefixes to groups
 * and record columns, and the rules that work on a group's parallel columns. A record is one index
 * across those columns, so code that reads or reorders records must use the same index in each of
 * them. NewRegistrationNumber builds on NextRegistrationNumber and LargestRegistrationValue, while
 * GroupOfRegistrationNumber goes the other way, from a number to its group. Table lookups with a
 * tab, column or group out of range give an empty string, 0 or -1 instead of reading past the
 * table.
 */
#include "addressbook/addressRecords.h"

#include <algorithm>

#include "addressbook/calendarDate.h"
#include "document/penwickDoc.h"
#include "platform/cp932Literal.h"
#include "platform/numbers.h"

namespace {

// clang-format off
const char* const kTabLabels[kTabCount] = {
    "あ"_cp932, "か"_cp932, "さ"_cp932, "た"_cp932, "な"_cp932, "は"_cp932, "ま"_cp932, "や"_cp932, "ら"_cp932, "わ"_cp932,
    "ABC", "DEF", "GHI", "JKL", "MNO", "PQR", "STU", "VWX", "YZ", "すべて"_cp932, "検索結果"_cp932, "印刷予約"_cp932, "差出人"_cp932,
};
// clang-format on

struct ListColumn {
    const char* header;
    int width;
    int recordColumn;
};

// clang-format off
const ListColumn kListColumns[kListColumnCount] = {
    {"登録番号"_cp932, 100, 0},       {"氏名"_cp932, 100, 5},           {"敬称"_cp932, 50, 6},
    {"フリガナ"_cp932, 100, 7},       {"郵便番号"_cp932, 70, 1},        {"住所1"_cp932, 200, 2},
    {"住所2"_cp932, 200, 3},          {"住所3"_cp932, 200, 4},          {"関係"_cp932, 50, 8},
    {"電話番号1"_cp932, 100, 19},     {"電話番号2"_cp932, 100, 20},     {"携帯電話1"_cp932, 100, 21},
    {"携帯電話2"_cp932, 100, 22},     {"FAX", 100, 23},           {"E-メール1"_cp932, 100, 24},
    {"E-メール2"_cp932, 100, 25},     {"携帯電話メール1"_cp932, 100, 26}, {"携帯電話メール2"_cp932, 100, 27},
    {"URL", 100, 28},           {"性別"_cp932, 50, 30},           {"生年月日"_cp932, 80, 31},
    {"年齢"_cp932, 50, 32},           {"会社"_cp932, 150, 40},          {"会社郵便番号"_cp932, 100, 29},
    {"会社住所1"_cp932, 200, 41},     {"会社住所2"_cp932, 200, 42},     {"会社住所3"_cp932, 200, 43},
    {"部署"_cp932, 70, 44},           {"役職"_cp932, 70, 45},           {"会社電話1"_cp932, 100, 46},
    {"会社電話2"_cp932, 100, 47},     {"会社FAX"_cp932, 100, 48},       {"会社E-メール"_cp932, 100, 49},
    {"会社URL"_cp932, 100, 50},       {"連名1"_cp932, 100, 9},          {"敬称1"_cp932, 50, 10},
    {"連名2"_cp932, 100, 11},         {"敬称2"_cp932, 50, 12},          {"連名3"_cp932, 100, 13},
    {"敬称3"_cp932, 50, 14},          {"連名4"_cp932, 100, 15},         {"敬称4"_cp932, 50, 16},
    {"連名5"_cp932, 100, 17},         {"敬称5"_cp932, 50, 18},          {"備考1"_cp932, 100, 34},
    {"備考2"_cp932, 100, 35},         {"画像"_cp932, 200, 36},
};
// clang-format on

// clang-format off
const char* const kPrefixes[kGroupCount] = {
    "A-", "KA-", "SA-", "TA-", "NA-", "HA-", "MA-", "YA-", "RA-", "WA-",
    "ABC-", "DEF-", "GHI-", "JKL-", "MNO-", "PQR-", "STU-", "VWX-", "YZ-", "SENDER-",
};
// clang-format on

// First two bytes of a number per index group, in the order they are tried.
// clang-format off
const char* const kGroupKeys[kIndexGroupCount] = {
    "A-", "KA", "SA", "TA", "NA", "HA", "MA", "YA", "RA", "WA",
    "AB", "DE", "GH", "JK", "MN", "PQ", "ST", "VW", "YZ",
};
// clang-format on

// One line of the detail text: labelled items, or a continuation line (label null) with one column.
struct DetailItem {
    const char* label;
    int column;
};
struct DetailLine {
    // A null label in items[0] marks the whole line as a continuation, and DetailText then reads
    // no further item of it.
    DetailItem items[4];
    int count;
};

// The size must agree with the loop bound in DetailText, and each count with the items listed: a
// count set too high would append a null label to a std::string.
const DetailLine kDetailLines[25] = {
    {{{"【登録番号】"_cp932, 0}, {"【氏名】"_cp932, 5}, {"【敬称】"_cp932, 6}, {"【フリガナ】"_cp932, 7}}, 4},
    {{{"【郵便番号】"_cp932, 1}}, 1},
    {{{"【住所】"_cp932, 2}}, 1},
    {{{nullptr, 3}}, 1},
    {{{nullptr, 4}}, 1},
    {{{"【関係】"_cp932, 8}, {"【電話番号1】"_cp932, 19}, {"【電話番号2】"_cp932, 20}}, 3},
    {{{"【携帯電話1】"_cp932, 21}, {"【携帯電話2】"_cp932, 22}, {"【FAX】"_cp932, 23}}, 3},
    {{{"【E-メール1】"_cp932, 24}, {"【E-メール2】"_cp932, 25}}, 2},
    {{{"【携帯メール1】"_cp932, 26}, {"【携帯メール2】"_cp932, 27}}, 2},
    {{{"【URL】"_cp932, 28}}, 1},
    {{{"【性別】"_cp932, 30}, {"【生年月日】"_cp932, 31}, {"【年齢】"_cp932, 32}}, 3},
    {{{"【会社】"_cp932, 40}}, 1},
    {{{"【会社郵便番号】"_cp932, 29}}, 1},
    {{{"【会社住所】"_cp932, 41}}, 1},
    {{{nullptr, 42}}, 1},
    {{{nullptr, 43}}, 1},
    {{{"【部署】"_cp932, 44}, {"【役職】"_cp932, 45}}, 2},
    {{{"【会社電話1】"_cp932, 46}, {"【会社電話2】"_cp932, 47}, {"【会社FAX】"_cp932, 48}}, 3},
    {{{"【会社E-メール】"_cp932, 49}}, 1},
    {{{"【会社URL】"_cp932, 50}}, 1},
    {{{"【連名1】"_cp932, 9}, {"【敬称1】"_cp932, 10}, {"【連名2】"_cp932, 11}, {"【敬称2】"_cp932, 12}}, 4},
    {{{"【連名3】"_cp932, 13}, {"【敬称3】"_cp932, 14}, {"【連名4】"_cp932, 15}, {"【敬称4】"_cp932, 16}}, 4},
    {{{"【連名5】"_cp932, 17}, {"【敬称5】"_cp932, 18}}, 2},
    {{{"【備考1】"_cp932, 34}, {"【備考2】"_cp932, 35}}, 2},
    {{{"【画像】"_cp932, 36}}, 1},
};

constexpr auto& kIdeographicSpace = "　"_cp932;

} // namespace

const char* TabLabel(int tab) { return tab >= 0 && tab < kTabCount ? kTabLabels[tab] : ""; }

int GroupOfTab(int tab)
{
    if (tab >= 0 && tab < kIndexGroupCount)
        return tab;
    return tab == kTabSender ? kSenderGroup : -1;
}

const char* ListColumnHeader(int c) { return c >= 0 && c < kListColumnCount ? kListColumns[c].header : ""; }
int ListColumnWidth(int c) { return c >= 0 && c < kListColumnCount ? kListColumns[c].width : 0; }
int RecordColumnOfListColumn(int c) { return c >= 0 && c < kListColumnCount ? kListColumns[c].recordColumn : -1; }

std::string CsvHeaderLine()
{
    std::string line;
    for (int c = 0; c < kListColumnCount; ++c) {
        if (c)
            line += ',';
        line += kListColumns[c].header;
    }
    return line;
}

std::string RegistrationPrefix(int group) { return group >= 0 && group < kGroupCount ? kPrefixes[group] : ""; }

int RegistrationPrefixLength(int group) { return static_cast<int>(RegistrationPrefix(group).size()); }

std::optional<int> GroupOfRegistrationNumber(std::string_view number)
{
    if (number.size() < 2)
        return std::nullopt;
    // Two bytes are enough to tell the prefixes apart: the hyphen in "A-" keeps A-12 in group 0,
    // while ABC-12 starts with AB and goes to group 10. SENDER-1 starts with SE, which matches no
    // key.
    for (int g = 0; g < kIndexGroupCount; ++g)
        if (number.compare(0, 2, kGroupKeys[g]) == 0)
            return g;
    return std::nullopt;
}

long long LargestRegistrationValue(int prefixLength, const CAddressData& group)
{
    long long n = 0;
    for (const auto& number : group.m_astrRegNo) {
        std::string_view rest;
        if (number.size() > static_cast<size_t>(prefixLength))
            rest = std::string_view(number).substr(prefixLength);
        // The maximum starts at 0 and never drops below it, so a group without a positive value
        // gives 0 and its next number is 1.
        n = std::max<long long>(n, CrtAtoi(rest));
    }
    return n;
}

std::string NextRegistrationNumber(int prefixLength, const CAddressData& group)
{
    // Counted in 64 bits: a foreign number at the int limit must not wrap into a duplicate.
    long long next = LargestRegistrationValue(prefixLength, group) + 1;
    // The prefix is copied from the first record, not from kPrefixes, and substr simply stops at
    // the end of a shorter number. With KA-1, KA-7 and KA-3 and a length of 3, the largest value
    // is 7 and the result is KA-8; gaps are not filled.
    std::string prefix = group.m_astrRegNo.empty() ? std::string() : group.m_astrRegNo[0].substr(0, prefixLength);
    return prefix + std::to_string(next);
}

std::string NewRegistrationNumber(int group, const CAddressData& records)
{
    // An empty group has no first record to copy a prefix from, so the prefix comes from the table
    // here.
    if (records.GetRecordCount() == 0)
        return RegistrationPrefix(group) + "1";
    return NextRegistrationNumber(RegistrationPrefixLength(group), records);
}

std::optional<int> AgeFromBirthday(std::string_view birthday, const LocalDateTime& now)
{
    auto d = ReadDateFields(birthday, 9);
    if (!d)
        return std::nullopt;
    // Counts as if this year's birthday were still to come, then adds one if it has been reached.
    // Born 1990-05-20: on 2024-05-19 the age is 2024 - 1990 - 1 = 33, and on 2024-05-20 it becomes
    // 34.
    int age = now.year - d->year - 1;
    if (now.month > d->month || (now.month == d->month && now.day >= d->day))
        ++age;
    return age;
}

std::string DetailText(const CAddressData& group, int index)
{
    std::string text;
    for (int line = 0; line < 25; ++line) {
        const DetailLine& l = kDetailLines[line];
        if (line)
            text += "\r\n";
        // A continuation line has four full-width spaces in place of a label. It must skip the
        // loop below, which would append the null label.
        if (!l.items[0].label) {
            for (int i = 0; i < 4; ++i)
                text += kIdeographicSpace;
            text += group.StringColumn(l.items[0].column)[index];
            continue;
        }
        for (int i = 0; i < l.count; ++i) {
            if (i)
                text += kIdeographicSpace;
            text += l.items[i].label;
            text += kIdeographicSpace;
            text += group.StringColumn(l.items[i].column)[index];
        }
    }
    return text;
}

int CountReservedRecords(int sum, const CAddressData& group)
{
    for (int32_t flag : group.m_anPrintReserved)
        if (flag != 0)
            ++sum;
    return sum;
}

bool ReservationLimitExceeded(const CPENWICKDoc& doc)
{
    int sum = 0;
    // Stops once the limit is passed, since later groups can only raise the sum. Exactly 500
    // reserved records are still within the limit; 501 exceed it.
    for (int g = 0; g < kIndexGroupCount && sum <= kMaxReservedRecords; ++g)
        sum = CountReservedRecords(sum, doc.m_groups[g]);
    return sum > kMaxReservedRecords;
}

void ReorderRecords(CAddressData& group, const std::vector<int>& order)
{
    // Values are moved out of the old column, so an index listed twice would find a moved-from
    // string, and one left out would lose its record. Indexes are not checked against the column's
    // size. The order {2, 0, 1} turns a, b, c into c, a, b.
    auto reorder = [&](auto& column) {
        auto old = std::move(column);
        column.clear();
        column.reserve(order.size());
        for (int i : order)
            column.push_back(std::move(old[i]));
    };
    for (int k = 0; k <= 50; ++k)
        if (CAddressData::IsRecordStringColumn(k))
            reorder(group.StringColumn(k));
    // The print flags are integers outside the string columns, so they need their own pass;
    // without it a reservation would stay at its old position and belong to another record.
    reorder(group.m_anPrintReserved);
}

void ClearSearchHits(CPENWICKDoc& doc)
{
    for (auto& hits : doc.m_anSearchHit)
        hits.clear();
}
