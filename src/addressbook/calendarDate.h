#pragma once
// A calendar date without time-of-day or epoch limits, as the address book's pickers hold it.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

struct CCalendarDate {
    int year = 1900;
    int month = 1;
    int day = 1;

    static constexpr int kMinYear = 1900;
    static constexpr int kMaxYear = 9999;

    auto operator<=>(const CCalendarDate&) const = default;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    // A real day between 1900-01-01 and 9999-12-31.
    bool IsValid() const;

    static CCalendarDate FromLocal(const LocalDateTime& t) { return {t.year, t.month, t.day}; }
    static CCalendarDate Today() { return FromLocal(CurrentTime()); }

    // "YYYY/MM/DD" ("%02d/%02d/%02d").
    std::string ToText() const;
};

// Year, month and day read from characters 1-4, 6-7 and 9-10 of a "YYYY/MM/DD" text, each like atoi;
// nothing when the text is shorter than minLength bytes. The numbers are not checked.
std::optional<CCalendarDate> ReadDateFields(std::string_view text, size_t minLength);
// The same, kept only when it is a valid date (used to preset a picker).
std::optional<CCalendarDate> ReadValidDate(std::string_view text, size_t minLength);
