#pragma once
// cp932 (Shift-JIS) text: the one codec and the double-byte aware string helpers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp932 {

// First byte of a double-byte character.
constexpr bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Byte index of the character after the one at pos (a lone lead byte at the end counts as one).
size_t NextChar(std::string_view s, size_t pos);
// Number of characters.
size_t CharCount(std::string_view s);
// True when pos is the start of a character.
bool IsCharBoundary(std::string_view s, size_t pos);
// Longest prefix of at most maxBytes bytes that does not cut a character.
std::string_view PrefixBytes(std::string_view s, size_t maxBytes);

// Substring search that only matches at character starts; an empty needle matches at from.
size_t Find(std::string_view hay, std::string_view needle, size_t from = 0);
bool Contains(std::string_view hay, std::string_view needle);
// Last occurrence of a single-byte character that is not the trail byte of a double-byte one.
size_t FindLastAscii(std::string_view s, char c);
// Replaces every occurrence, left to right, never rescanning replaced text; an empty needle replaces nothing.
std::string ReplaceAll(std::string_view s, std::string_view needle, std::string_view replacement);
// Splits at every occurrence of sep (character-aware); an empty input gives one empty piece.
std::vector<std::string> Split(std::string_view s, std::string_view sep);

// Codec. Decoding never fails (undecodable bytes become U+FFFD); encoding fails on a character cp932 lacks.
std::string ToUtf8(std::string_view cp932Text);
std::optional<std::string> FromUtf8(std::string_view utf8Text);
std::optional<std::string> FromUtf16(const std::u16string& utf16Text);
std::u16string ToUtf16(std::string_view cp932Text);
// EUC-JIS-2004 (the SKK dictionaries) to cp932; nothing when a character has no cp932 form.
std::optional<std::string> FromEucJis2004(std::string_view eucText);

// True when the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text);
// True when the bytes are plainly UTF-8 Japanese text: well-formed UTF-8 that holds characters of three or
// four bytes, and these are kana, ideographs, CJK or general punctuation, symbols, or full- and half-width
// forms, bar at most one in five from elsewhere. Half-width katakana in cp932 often form valid two-byte
// UTF-8, and such text fails here.
bool IsUtf8JapaneseText(std::string_view text);

// UTF-8 text from outside into cp932, never failing: a character cp932 lacks, and a byte that begins
// no UTF-8 character, each become 〓 (81 AC). One converter serves any number of pieces.
class CLossyUtf8Converter {
public:
    CLossyUtf8Converter();
    ~CLossyUtf8Converter();
    CLossyUtf8Converter(const CLossyUtf8Converter&) = delete;
    CLossyUtf8Converter& operator=(const CLossyUtf8Converter&) = delete;

    // Appends the cp932 form of utf8 to out; returns how many characters became 〓.
    size_t Append(std::string_view utf8, std::string& out);

private:
    void* m_cd;
};

} // namespace cp932
