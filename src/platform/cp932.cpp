#include "platform/cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace cp932 {

// Moves forward by at least one byte until the end, so loops built on it finish. A lead byte with
// nothing after it counts as a one-byte character.
size_t NextChar(std::string_view s, size_t pos)
{
    if (pos >= s.size())
        return s.size();
    if (IsLeadByte(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size())
        return pos + 2;
    return pos + 1;
}

size_t CharCount(std::string_view s)
{
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i = NextChar(s, i))
        ++n;
    return n;
}

// Walks from the start, since a byte alone does not tell whether it is a first or second one. In
// 82 A0 41 the boundaries are 0, 2 and 3; for position 1 the walk lands on 2 and the answer is
// false. The end of the text counts as a boundary, anything past it does not.
bool IsCharBoundary(std::string_view s, size_t pos)
{
    if (pos >= s.size())
        return pos == s.size();
    size_t i = 0;
    while (i < pos)
        i = NextChar(s, i);
    return i == pos;
}

// Cuts only between characters: 82 A0 82 A2 with a limit of 3 gives the first two bytes.
std::string_view PrefixBytes(std::string_view s, size_t maxBytes)
{
    size_t i = 0;
    while (i < s.size()) {
        size_t next = NextChar(s, i);
        if (next > maxBytes)
            break;
        i = next;
    }
    return s.substr(0, i);
}

// Compares only at character starts, so a search for a backslash (5C) does not hit the second byte
// of 83 5C. A start inside a character moves on to the next one. An empty needle is found at from
// itself.
size_t Find(std::string_view hay, std::string_view needle, size_t from)
{
    if (from > hay.size())
        return std::string_view::npos;
    if (needle.empty())
        return from;
    size_t i = 0;
    while (i < from)
        i = NextChar(hay, i);
    for (; i < hay.size(); i = NextChar(hay, i)) {
        if (hay.size() - i >= needle.size() && hay.compare(i, needle.size(), needle) == 0)
            return i;
    }
    return std::string_view::npos;
}

bool Contains(std::string_view hay, std::string_view needle) { return Find(hay, needle) != std::string_view::npos; }

// Needs a forward walk: scanning back from the end could take a second byte for c, for instance 5C
// when looking for the last backslash of a path.
size_t FindLastAscii(std::string_view s, char c)
{
    size_t found = std::string_view::npos;
    for (size_t i = 0; i < s.size(); i = NextChar(s, i)) {
        if (s[i] == c)
            found = i;
    }
    return found;
}

// Replaced text is not searched again and matches do not overlap, so replacing "aa" by "b" in
// "aaa" gives "ba".
std::string ReplaceAll(std::string_view s, std::string_view needle, std::string_view replacement)
{
    if (needle.empty())
        return std::string(s);
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s.size() - i >= needle.size() && s.compare(i, needle.size(), needle) == 0) {
            out.append(replacement);
            i += needle.size();
        } else {
            size_t next = NextChar(s, i);
            out.append(s.substr(i, next - i));
            i = next;
        }
    }
    return out;
}

// Keeps empty parts: "a,,b" gives three, a trailing separator adds an empty last one, and an empty
// text gives a single empty part. An empty separator returns the text whole.
std::vector<std::string> Split(std::string_view s, std::string_view sep)
{
    std::vector<std::string> parts;
    if (sep.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    size_t start = 0;
    for (;;) {
        size_t hit = Find(s, sep, start);
        if (hit == std::string_view::npos) {
            parts.emplace_back(s.substr(start));
            return parts;
        }
        parts.emplace_back(s.substr(start, hit - start));
        start = hit + sep.size();
    }
}

namespace {

// Runs iconv over the whole input. On an unconvertible sequence: with a replacement, emits it and skips
// skipBytes input bytes; without, fails.
std::optional<std::string> Convert(const char* to, const char* from, const char* data, size_t size,
                                   const char* replacement, size_t replacementSize, size_t skipBytes)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // Closed also when the output runs out of memory.
    std::unique_ptr<void, int (*)(iconv_t)> closer(cd, iconv_close);
    std::string out;
    out.reserve(size * 2 + 8);
    char* in = const_cast<char*>(data);
    size_t inLeft = size;
    char buf[4096];
    bool ok = true;
    while (inLeft > 0) {
        char* o = buf;
        size_t oLeft = sizeof buf;
        size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buf, o - buf);
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            if (!replacement) {
                ok = false;
                break;
            }
            out.append(replacement, replacementSize);
            size_t skip = std::min(skipBytes, inLeft);
            if (errno == EILSEQ && skipBytes == 1 && inLeft >= 2 && IsLeadByte(static_cast<unsigned char>(*in)))
                skip = 2;
            in += skip;
            inLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    if (!ok)
        return std::nullopt;
    // A converter may still hold a character that could have combined with the next one.
    char* o = buf;
    size_t oLeft = sizeof buf;
    if (iconv(cd, nullptr, nullptr, &o, &oLeft) == static_cast<size_t>(-1))
        return std::nullopt;
    out.append(buf, o - buf);
    return out;
}

// Length of the well-formed UTF-8 character at the start of s; 0 when none begins there.
size_t Utf8CharLength(std::string_view s)
{
    if (s.empty())
        return 0;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = byte(0);
    if (c < 0x80)
        return 1;
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF; // the range of the second byte
    // C0 and C1 are left out because they could only begin overlong forms. E3 81 82 gives 3,
    // whereas E0 80 80 gives 0, its second byte being below A0.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            lo = 0xA0; // overlong
        else if (c == 0xED)
            hi = 0x9F; // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            lo = 0x90; // overlong
        else if (c == 0xF4)
            hi = 0x8F; // past U+10FFFF
    } else {
        return 0;
    }
    if (s.size() < n || byte(1) < lo || byte(1) > hi)
        return 0;
    for (size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return n;
}

const char kGeta[] = "\x81\xAC"; // 〓

// Code point of the well-formed character of n bytes at the start of s.
char32_t Utf8CodePoint(std::string_view s, size_t n)
{
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t cp = static_cast<unsigned char>(s[0]) & kLeadBits[n];
    for (size_t i = 1; i < n; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

// The blocks above U+07FF that Japanese text draws on, in order.
struct CodeRange {
    char32_t first, last;
};
constexpr CodeRange kJapaneseRanges[] = {
    {0x2000, 0x206F},   // general punctuation
    {0x20A0, 0x20CF},   // currency symbols
    {0x2100, 0x23FF},   // letterlike symbols, number forms, arrows, mathematical operators, technical
    {0x2460, 0x27BF},   // enclosed alphanumerics, box drawing, shapes, symbols, dingbats
    {0x2E80, 0x2FFF},   // CJK and Kangxi radicals
    {0x3000, 0x30FF},   // CJK symbols and punctuation, hiragana, katakana
    {0x3190, 0x319F},   // kanbun
    {0x31C0, 0x4DBF},   // strokes, katakana extensions, enclosed CJK, CJK compatibility, extension A
    {0x4E00, 0x9FFF},   // CJK ideographs
    {0xF900, 0xFAFF},   // compatibility ideographs
    {0xFE00, 0xFE0F},   // variation selectors
    {0xFE30, 0xFE4F},   // CJK compatibility forms
    {0xFF00, 0xFFEF},   // full- and half-width forms
    {0x1AFF0, 0x1B16F}, // kana supplements
    {0x1F000, 0x1FAFF}, // emoji and other symbols
    {0x20000, 0x3FFFF}, // ideograph extensions
    {0xE0100, 0xE01EF}, // ideographic variation selectors
};

bool IsJapaneseTextCodePoint(char32_t cp)
{
    for (const CodeRange& r : kJapaneseRanges) {
        if (cp < r.first)
            return false;
        if (cp <= r.last)
            return true;
    }
    return false;
}

} // namespace

bool IsValidUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        size_t n = Utf8CharLength(text.substr(i));
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

bool IsUtf8JapaneseText(std::string_view text)
{
    // cp932 text that happens to be valid UTF-8 decodes to a few characters of other scripts; a stray
    // name in Hangul, say, must not keep a long Japanese text from being read.
    size_t japanese = 0, other = 0;
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        const size_t n = Utf8CharLength(rest);
        if (n == 0)
            return false;
        if (n >= 3)
            ++(IsJapaneseTextCodePoint(Utf8CodePoint(rest, n)) ? japanese : other);
        i += n;
    }
    return japanese > 0 && other * 4 <= japanese;
}

// A failed open is not reported here; the descriptor stays -1 and Append falls back to its
// ASCII-only path.
CLossyUtf8Converter::CLossyUtf8Converter() : m_cd(iconv_open("CP932", "UTF-8")) {}

CLossyUtf8Converter::~CLossyUtf8Converter()
{
    if (m_cd != reinterpret_cast<void*>(-1))
        iconv_close(static_cast<iconv_t>(m_cd));
}

// Adds to out and returns how many replacements were made: 61 F0 9F 98 80, an "a" and an emoji,
// appends 61 81 AC and returns 1. Each call must contain whole characters, as the bytes of one
// split between two calls are replaced one by one.
size_t CLossyUtf8Converter::Append(std::string_view utf8, std::string& out)
{
    size_t replaced = 0;
    if (m_cd == reinterpret_cast<void*>(-1)) {
        // No codec: ASCII passes, every other character is replaced.
        for (size_t i = 0; i < utf8.size();) {
            size_t n = std::max<size_t>(1, Utf8CharLength(utf8.substr(i)));
            if (static_cast<unsigned char>(utf8[i]) < 0x80) {
                out.push_back(utf8[i]);
            } else {
                out.append(kGeta);
                ++replaced;
            }
            i += n;
        }
        return replaced;
    }
    iconv_t cd = static_cast<iconv_t>(m_cd);
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char buf[4096];
    while (inLeft > 0) {
        char* o = buf;
        size_t oLeft = sizeof buf;
        size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buf, o - buf);
        // Success ends the loop because no input is left, and a full buffer just needs another
        // round. Everything past this point is an unconvertible or cut-off character.
        if (r != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        // A character cp932 lacks is skipped whole; a byte that begins none, alone.
        size_t skip = std::max<size_t>(1, Utf8CharLength(std::string_view(in, inLeft)));
        out.append(kGeta);
        ++replaced;
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return replaced;
}

// Undecodable bytes become U+FFFD, so the conversion does not fail on them; the result is empty if
// the converter cannot be opened.
std::string ToUtf8(std::string_view text)
{
    static const char kReplacement[] = "\xEF\xBF\xBD";
    return Convert("UTF-8", "CP932", text.data(), text.size(), kReplacement, 3, 1).value_or(std::string());
}

// Strict: a single character without a cp932 form makes the whole result empty, which differs from
// the empty string returned for empty input.
std::optional<std::string> FromUtf8(std::string_view text)
{
    return Convert("CP932", "UTF-8", text.data(), text.size(), nullptr, 0, 0);
}

std::optional<std::string> FromUtf16(const std::u16string& text)
{
    // The units are passed as they lie in memory, which matches UTF-16LE on a little-endian host;
    // the size is given in bytes, two per unit.
    return Convert("CP932", "UTF-16LE", reinterpret_cast<const char*>(text.data()), text.size() * 2, nullptr, 0, 0);
}

std::u16string ToUtf16(std::string_view text)
{
    // U+FFFD in little-endian byte order, to match the output encoding.
    static const char kReplacement[] = "\xFD\xFF";
    auto bytes = Convert("UTF-16LE", "CP932", text.data(), text.size(), kReplacement, 2, 1).value_or(std::string());
    std::u16string out(bytes.size() / 2, u'\0');
    // Joins each pair of bytes low byte first, independent of the host's byte order.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return out;
}

std::optional<std::string> FromEucJis2004(std::string_view text)
{
    return Convert("CP932", "EUC-JISX0213", text.data(), text.size(), nullptr, 0, 0);
}

} // namespace cp932
