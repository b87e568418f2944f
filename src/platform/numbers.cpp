/*
 * Reads and prints numbers the same way whatever locale the process has set. The two readers scan
 * the text by hand and stop at the first byte that does not fit, so trailing text is ignored;
 * formatting goes through to_chars or an integer-only snprintf. Nothing here reports an error:
 * unreadable input becomes 0.
 */
#include "platform/numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

bool IsCrtSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

} // namespace

int CrtAtoi(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && IsCrtSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        // Clamping at each digit keeps v from overflowing on long input. The cap is one above
        // INT_MAX so that "-2147483648" still reaches INT_MIN, while "2147483648" is cut to
        // INT_MAX below.
        if (v > static_cast<long long>(INT_MAX) + 1)
            v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        v = -v;
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

double CrtAtof(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && IsCrtSpace(s[i]))
        ++i;
    size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        size_t expDigits = 0;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            ++j;
            ++expDigits;
        }
        // An exponent counts only when it has a digit: "2e+" reads as 2 and "2e+3" as 2000.
        if (expDigits > 0)
            end = j;
    }
    // The span is plain decimal text by now; strtod in the C locale reads it as atof would.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    std::string num(s.substr(start, end - start));
    return strtod_l(num.c_str(), nullptr, cLocale);
}

int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    // The cast is undefined for results outside int, so these bounds are where truncation leaves
    // the range; -2147483648.5 still passes and gives INT_MIN.
    if (v >= 2147483648.0)
        return INT_MAX;
    if (v <= -2147483649.0)
        return INT_MIN;
    return static_cast<int>(v);
}

std::string FormatInt(int v)
{
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string FormatDate2(int a, int b, int c)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", a, b, c);
    return buf;
}

std::string FormatFixed1(double v)
{
    // The largest double needs 309 digits plus sign, point and one decimal, which fits.
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    if (res.ec != std::errc())
        return "0.0";
    return std::string(buf, res.ptr);
}
