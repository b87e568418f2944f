/*
 * Builds mailto and web URLs from a record's cp932 text. Both public functions trim and check the
 * text with Clean, then percent-encode its UTF-8 form, each with its own set of kept characters;
 * WebUrl first decides whether the text already names a scheme.
 */
#include "addressbook/urlTargets.h"

#include <string_view>

#include "platform/cp932.h"

namespace {

bool IsAsciiAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Trims half-width spaces; nothing when a control character remains.
std::optional<std::string> Clean(const std::string& text)
{
    size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos)
        return std::nullopt;
    size_t e = text.find_last_not_of(' ');
    std::string t = text.substr(b, e - b + 1);
    // Read as unsigned, since cp932 lead bytes are above 0x7F and as signed char would be negative
    // and so count as below 0x20.
    for (unsigned char c : t)
        if (c < 0x20 || c == 0x7F)
            return std::nullopt;
    return t;
}

// Percent-encodes the UTF-8 form of the text; keep says which ASCII bytes stay as they are.
template <class Keep> std::string Encode(const std::string& cp932Text, Keep keep)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : cp932::ToUtf8(cp932Text)) {
        if (c < 0x80 && keep(static_cast<char>(c))) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// Leaves out ?, & and the comma, so a?cc=b becomes a%3Fcc%3Db and stays part of the address.
bool KeepInAddress(char c)
{
    return IsAsciiAlpha(c) || IsAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '@';
}

// Keeps %, so an escape already in the text, such as %20, is not encoded a second time.
bool KeepInWebUrl(char c)
{
    return c > 0x20 && c < 0x7F && std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
}

} // namespace

std::optional<std::string> MailUrl(const std::string& cp932Address)
{
    auto t = Clean(cp932Address);
    if (!t)
        return std::nullopt;
    return "mailto:" + Encode(*t, KeepInAddress);
}

std::optional<std::string> WebUrl(const std::string& cp932Text)
{
    auto t = Clean(cp932Text);
    if (!t)
        return std::nullopt;
    const std::string& s = *t;
    std::string prefix = "http://";
    size_t colon = s.find(':');
    bool schemeForm = colon != std::string::npos && colon > 0 && IsAsciiAlpha(s[0]);
    for (size_t i = 1; schemeForm && i < colon; ++i)
        schemeForm = IsAsciiAlpha(s[i]) || IsAsciiDigit(s[i]) || s[i] == '+' || s[i] == '-' || s[i] == '.';
    if (schemeForm) {
        std::string scheme;
        // The lower-case copy serves the comparison alone; a scheme typed as HTTP is accepted and
        // keeps its capitals in the result.
        for (size_t i = 0; i < colon; ++i)
            scheme += static_cast<char>(s[i] >= 'A' && s[i] <= 'Z' ? s[i] - 'A' + 'a' : s[i]);
        if (scheme == "http" || scheme == "https") {
            prefix.clear();
        } else {
            // host:port is no scheme.
            size_t i = colon + 1;
            while (i < s.size() && IsAsciiDigit(s[i]))
                ++i;
            // In localhost:8080/a digits and then a slash follow the colon, so the text counts as
            // host and port and gets the default prefix. In mailto:a no digit follows, so nothing
            // is returned.
            bool port = i > colon + 1 && (i == s.size() || s[i] == '/' || s[i] == '?' || s[i] == '#');
            if (!port)
                return std::nullopt;
        }
    } else if (s.compare(0, 2, "//") == 0) {
        // Text such as //host/a brings its own slashes and lacks only the scheme.
        prefix = "http:";
    }
    return prefix + Encode(s, KeepInWebUrl);
}
