#include "addressbook/addressRecords.h"

#include <algorithm>

#include "addressbook/calendarDate.h"
#include "document/penwickDoc.h"
#include "platform/numbers.h"

namespace {

const char* const kTabLabels[kTabCount] = {
    "あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ", "ABC", "DEF", "GHI", "JKL", "MNO", "PQR",
    "STU", "VWX", "YZ", "すべて", "検索結果", "印刷予約", "差出人",
};

struct ListColumn {
    const char* header;
    int width;
    int recordColumn;
};

const ListColumn kListColumns[kListColumnCount] = {
    {"登録番号", 100, 0},       {"氏名", 100, 5},           {"敬称", 50, 6},
    {"フリガナ", 100, 7},       {"郵便番号", 70, 1},        {"住所1", 200, 2},
    {"住所2", 200, 3},          {"住所3", 200, 4},          {"関係", 50, 8},
    {"電話番号1", 100, 19},     {"電話番号2", 100, 20},     {"携帯電話1", 100, 21},
    {"携帯電話2", 100, 22},     {"FAX", 100, 23},           {"E-メール1", 100, 24},
    {"E-メール2", 100, 25},     {"携帯電話メール1", 100, 26}, {"携帯電話メール2", 100, 27},
    {"URL", 100, 28},           {"性別", 50, 30},           {"生年月日", 80, 31},
    {"年齢", 50, 32},           {"会社", 150, 40},          {"会社郵便番号", 100, 29},
    {"会社住所1", 200, 41},     {"会社住所2", 200, 42},     {"会社住所3", 200, 43},
    {"部署", 70, 44},           {"役職", 70, 45},           {"会社電話1", 100, 46},
    {"会社電話2", 100, 47},     {"会社FAX", 100, 48},       {"会社E-メール", 100, 49},
    {"会社URL", 100, 50},       {"連名1", 100, 9},          {"敬称1", 50, 10},
    {"連名2", 100, 11},         {"敬称2", 50, 12},          {"連名3", 100, 13},
    {"敬称3", 50, 14},          {"連名4", 100, 15},         {"敬称4", 50, 16},
    {"連名5", 100, 17},         {"敬称5", 50, 18},          {"備考1", 100, 34},
    {"備考2", 100, 35},         {"画像", 200, 36},
};

const char* const kPrefixes[kGroupCount] = {
    "A-", "KA-", "SA-", "TA-", "NA-", "HA-", "MA-", "YA-", "RA-", "WA-",
    "ABC-", "DEF-", "GHI-", "JKL-", "MNO-", "PQR-", "STU-", "VWX-", "YZ-", "SENDER-",
};

// First two bytes of a number per index group, in the order they are tried.
const char* const kGroupKeys[kIndexGroupCount] = {
    "A-", "KA", "SA", "TA", "NA", "HA", "MA", "YA", "RA", "WA",
    "AB", "DE", "GH", "JK", "MN", "PQ", "ST", "VW", "YZ",
};

// One line of the detail text: labelled items, or a continuation line (label null) with one column.
struct DetailItem {
    const char* label;
    int column;
};
struct DetailLine {
    DetailItem items[4];
    int count;
};

const DetailLine kDetailLines[25] = {
    {{{"【登録番号】", 0}, {"【氏名】", 5}, {"【敬称】", 6}, {"【フリガナ】", 7}}, 4},
    {{{"【郵便番号】", 1}}, 1},
    {{{"【住所】", 2}}, 1},
    {{{nullptr, 3}}, 1},
    {{{nullptr, 4}}, 1},
    {{{"【関係】", 8}, {"【電話番号1】", 19}, {"【電話番号2】", 20}}, 3},
    {{{"【携帯電話1】", 21}, {"【携帯電話2】", 22}, {"【FAX】", 23}}, 3},
    {{{"【E-メール1】", 24}, {"【E-メール2】", 25}}, 2},
    {{{"【携帯メール1】", 26}, {"【携帯メール2】", 27}}, 2},
    {{{"【URL】", 28}}, 1},
    {{{"【性別】", 30}, {"【生年月日】", 31}, {"【年齢】", 32}}, 3},
    {{{"【会社】", 40}}, 1},
    {{{"【会社郵便番号】", 29}}, 1},
    {{{"【会社住所】", 41}}, 1},
    {{{nullptr, 42}}, 1},
    {{{nullptr, 43}}, 1},
    {{{"【部署】", 44}, {"【役職】", 45}}, 2},
    {{{"【会社電話1】", 46}, {"【会社電話2】", 47}, {"【会社FAX】", 48}}, 3},
    {{{"【会社E-メール】", 49}}, 1},
    {{{"【会社URL】", 50}}, 1},
    {{{"【連名1】", 9}, {"【敬称1】", 10}, {"【連名2】", 11}, {"【敬称2】", 12}}, 4},
    {{{"【連名3】", 13}, {"【敬称3】", 14}, {"【連名4】", 15}, {"【敬称4】", 16}}, 4},
    {{{"【連名5】", 17}, {"【敬称5】", 18}}, 2},
    {{{"【備考1】", 34}, {"【備考2】", 35}}, 2},
    {{{"【画像】", 36}}, 1},
};

const char kIdeographicSpace[] = "　";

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
        n = std::max<long long>(n, CrtAtoi(rest));
    }
    return n;
}

std::string NextRegistrationNumber(int prefixLength, const CAddressData& group)
{
    // Counted in 64 bits: a foreign number at the int limit must not wrap into a duplicate.
    long long next = LargestRegistrationValue(prefixLength, group) + 1;
    std::string prefix = group.m_astrRegNo.empty() ? std::string() : group.m_astrRegNo[0].substr(0, prefixLength);
    return prefix + std::to_string(next);
}

std::string NewRegistrationNumber(int group, const CAddressData& records)
{
    if (records.GetRecordCount() == 0)
        return RegistrationPrefix(group) + "1";
    return NextRegistrationNumber(RegistrationPrefixLength(group), records);
}

std::optional<int> AgeFromBirthday(std::string_view birthday, const LocalDateTime& now)
{
    auto d = ReadDateFields(birthday, 9);
    if (!d)
        return std::nullopt;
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
    for (int g = 0; g < kIndexGroupCount && sum <= kMaxReservedRecords; ++g)
        sum = CountReservedRecords(sum, doc.m_groups[g]);
    return sum > kMaxReservedRecords;
}

void ReorderRecords(CAddressData& group, const std::vector<int>& order)
{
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
    reorder(group.m_anPrintReserved);
}

void ClearSearchHits(CPENWICKDoc& doc)
{
    for (auto& hits : doc.m_anSearchHit)
        hits.clear();
}
