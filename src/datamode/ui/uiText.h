#pragma once
// The screen edge of the data-mode windows: core text is cp932, Qt text is UTF-16.
#include <QString>
#include <optional>
#include <string>

namespace dataui {

QString Qs(const std::string& cp932Text);
// None when the text holds a character cp932 lacks.
std::optional<std::string> ToCp932(const QString& text);
// A literal of this layer (UTF-8) as cp932; for texts known to have a cp932 form.
std::string Cp(const char* utf8Text);
// Tells the user that typed text cannot be kept as it is.
void ShowUnrepresentableText();

} // namespace dataui
