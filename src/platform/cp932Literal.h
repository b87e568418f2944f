#pragma once
// "住所録"_cp932: a text written in UTF-8 in the source, turned into cp932 bytes while compiling.
// The result is a reference to a static NUL-terminated char array, so it is used like a plain string
// literal (const char*, std::string, std::string_view, sizeof). A character cp932 cannot hold, or a
// literal that is not valid UTF-8, stops the build. Nothing is converted at run time.
#include <cstddef>
#include <cstdint>

namespace cp932::literal {

inline constexpr std::uint32_t kTable[] = {
#include "platform/cp932Table.inc"
};

// Called only where a conversion fails, which makes the failing literal a compile error that names it.
void NotValidUtf8();
void NotInCp932();

// Reads one UTF-8 character at pos and moves pos past it.
consteval char32_t DecodeUtf8(const char* s, std::size_t n, std::size_t& pos)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80)
        return s[pos++];
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || pos + length > n)
        NotValidUtf8();
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80)
            NotValidUtf8();
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        NotValidUtf8();
    pos += length;
    return cp;
}

// cp932 code of a code point: below 0x100 one byte, else two.
consteval std::uint16_t Encode(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<std::uint16_t>(cp);
    std::size_t lo = 0;
    std::size_t hi = sizeof(kTable) / sizeof(kTable[0]);
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        const char32_t key = kTable[mid] >> 16;
        if (key == cp)
            return static_cast<std::uint16_t>(kTable[mid] & 0xFFFF);
        if (key < cp)
            lo = mid + 1;
        else
            hi = mid;
    }
    NotInCp932();
    return 0;
}

// Converts the UTF-8 text s[0..n) into out (when given) and returns the cp932 byte count.
consteval std::size_t Convert(const char* s, std::size_t n, char* out)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < n;) {
        const std::uint16_t code = Encode(DecodeUtf8(s, n, pos));
        if (code > 0xFF) {
            if (out) {
                out[count] = static_cast<char>(code >> 8);
                out[count + 1] = static_cast<char>(code & 0xFF);
            }
            count += 2;
        } else {
            if (out)
                out[count] = static_cast<char>(code);
            ++count;
        }
    }
    return count;
}

template <std::size_t N> struct Bytes {
    char text[N]{};
};

template <std::size_t N> consteval Bytes<N> ConvertTo(const char* s, std::size_t n)
{
    Bytes<N> bytes;
    Convert(s, n, bytes.text);
    return bytes;
}

template <char... utf8> struct Converted {
    // The source ends in its NUL, which converts to itself.
    static constexpr char source[] = {utf8..., '\0'};
    static constexpr std::size_t size = Convert(source, sizeof(source), nullptr);
    static constexpr Bytes<size> bytes = ConvertTo<size>(source, sizeof(source));
};

} // namespace cp932::literal

// The literal's characters come as a template parameter pack, which gcc and clang both take.
// (The standard form, a class-type template parameter, makes clang 14 crash whenever it prints
// such a literal in a diagnostic note, which it does for "..."_cp932 inside a comparison.)
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
template <typename Char, Char... utf8> consteval const auto& operator""_cp932()
{
    static_assert(sizeof(Char) == 1, "the _cp932 literal takes a plain \"...\" text");
    return cp932::literal::Converted<static_cast<char>(utf8)...>::bytes.text;
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
