#pragma once
// Turning a record's mail or web address into a URL that can only open as mail or as a web page.
#include <optional>
#include <string>

// "mailto:" and the address, percent-encoded as UTF-8 so that it stays one address (no headers, no
// second recipient). Nothing for an empty text or one with control characters.
std::optional<std::string> MailUrl(const std::string& cp932Address);
// An http or https URL; "http://" is put in front when the text names no scheme. Nothing for any
// other scheme, an empty text or one with control characters. The result is ASCII.
std::optional<std::string> WebUrl(const std::string& cp932Text);
