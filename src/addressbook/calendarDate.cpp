/*
 * Checks calendar dates and reads them from fixed positions in a text; ReadValidDate is
 * ReadDateFields followed by IsValid, which takes the length of the month from DaysInMonth.
 */
#include "addressbook/calendarDate.h"

#include "platform/numbers.h"

bool CCalendarDate::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int CCalendarDate::DaysInMonth(int y, int m)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Returning 0 keeps the table index within bounds for any month number.
    if (m < 1 || m > 12)
        return 0;
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

bool CCalendarDate::IsValid() const
{
    return year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

std::string CCalendarDate::ToText() const { return FormatDate2(year, month, day); }

namespace {

// atoi of the characters [from, from + count) (1-based positions), stopping at the end of the text.
int FieldAt(std::string_view text, size_t from, size_t count)
{
    // substr throws when it starts beyond the end, so missing fields give 0: with minLength 4,
    // "2024" reads as 2024, 0, 0.
    if (from - 1 >= text.size())
        return 0;
    return CrtAtoi(text.substr(from - 1, count));
}

} // namespace

std::optional<CCalendarDate> ReadDateFields(std::string_view text, size_t minLength)
{
    if (text.size() < minLength)
        return std::nullopt;
    return CCalendarDate{FieldAt(text, 1, 4), FieldAt(text, 6, 2), FieldAt(text, 9, 2)};
}

std::optional<CCalendarDate> ReadValidDate(std::string_view text, size_t minLength)
{
    auto d = ReadDateFields(text, minLength);
    if (d && d->IsValid())
        return d;
    return std::nullopt;
}
