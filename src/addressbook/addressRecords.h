#pragma once
// The address book's shared tables and rules: tabs, list columns, registration numbers, ages,
// the detail text and the record-order operations on one group.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/addressData.h"
#include "platform/services.h"

class CPENWICKDoc;

// Tabs of the address-book window: 0-18 the index groups, then these.
inline constexpr int kTabCount = 23;
inline constexpr int kTabAll = 19;
inline constexpr int kTabSearchHits = 20;
inline constexpr int kTabReserved = 21;
inline constexpr int kTabSender = 22;
inline constexpr int kIndexGroupCount = 19;

const char* TabLabel(int tab);
// The group a tab edits: 0-18 for the group tabs, the sender group for tab 22, -1 for tabs 19-21.
int GroupOfTab(int tab);

// The record list's 47 columns, in the CSV header's order.
inline constexpr int kListColumnCount = 47;
inline constexpr int kAgeListColumn = 21;
const char* ListColumnHeader(int listColumn);
int ListColumnWidth(int listColumn);
// The record column a list column shows; the age column shows the stored age (32), which every fill
// brings up to date.
int RecordColumnOfListColumn(int listColumn);
// The header line of the CSV export (no line end).
std::string CsvHeaderLine();

// Registration-number prefixes: "A-%d" ... "YZ-%d" for the index groups, "SENDER-%d" for group 19.
std::string RegistrationPrefix(int group);
int RegistrationPrefixLength(int group);
// The index group (0-18) named by a number's first two bytes; none for SENDER-n and anything else.
std::optional<int> GroupOfRegistrationNumber(std::string_view number);
// The number for a new record of a group: prefix + 1 when empty, else NextRegistrationNumber.
std::string NewRegistrationNumber(int group, const CAddressData& records);
// The first prefixLength bytes of the first record's number and one more than the largest number
// that follows the prefix in any record.
std::string NextRegistrationNumber(int prefixLength, const CAddressData& group);
// The largest number after the first prefixLength bytes over all records (0 for none).
long long LargestRegistrationValue(int prefixLength, const CAddressData& group);

// Age in whole years on the given day; none when the text is shorter than nine bytes. A birthday in
// the future gives a negative age.
std::optional<int> AgeFromBirthday(std::string_view birthday, const LocalDateTime& now);

// The 25-line detail text of record index (CR LF between the lines, none after the last).
std::string DetailText(const CAddressData& group, int index);

// sum plus the reserved records of the group.
int CountReservedRecords(int sum, const CAddressData& group);
inline constexpr int kMaxReservedRecords = 500;
// More than 500 records of the index groups are reserved.
bool ReservationLimitExceeded(const CPENWICKDoc& doc);

// The group's records in the given order (every index once); the 48 record columns move together,
// history entries and the spare columns stay.
void ReorderRecords(CAddressData& group, const std::vector<int>& order);
// Empties the hit lists of all groups.
void ClearSearchHits(CPENWICKDoc& doc);
