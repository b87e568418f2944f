#pragma once
// Number reading and formatting that never depend on the process locale.
#include <string>
#include <string_view>

// What the C run-time's atoi reads in the "C" locale: leading white space, a sign, decimal digits;
// anything else ends the number. Values beyond int saturate.
int CrtAtoi(std::string_view s);
// What atof reads in the "C" locale for decimal text: white space, sign, digits, '.', digits, exponent.
// Nothing readable gives 0.
double CrtAtof(std::string_view s);

// Double to int by truncation toward zero; NaN gives 0, values beyond int saturate.
int TruncToInt(double v);

std::string FormatInt(int v);                 // "%d"
std::string FormatDate2(int a, int b, int c); // "%02d/%02d/%02d"
std::string FormatFixed1(double v);           // "%.1f"
