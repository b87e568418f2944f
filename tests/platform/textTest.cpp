/*
 * Checks the cp932 text functions, number reading and formatting, and the ini profile. Texts are
 * compared as cp932 bytes, so every offset is a byte offset. Most expected values are written with
 * the _cp932 literal, and the table test ties that literal to the run-time codec, so the other
 * cp932 tests lean on it. The number test changes the process-wide locale and puts it back. The
 * profile tests work in a folder named by process id and read their values back through a second
 * CProfile.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "platform/cp932.h"
#include "platform/cp932Literal.h"
#include "platform/numbers.h"
#include "platform/profile.h"
#include "support/fakes.h"

TEST(Cp932, SearchStepsByCharacter)
{
    // "ソ" is 0x83 0x5C: its trail byte is no backslash. "モ" is 0x83 0x82, "P" 0x50; "１" 0x82 0x50.
    EXPECT_FALSE(cp932::Contains("ソ"_cp932, "\\"));
    // The bytes are 83 82 50, so a plain byte search would find 82 50 at offset 1, in the middle
    // of a character.
    EXPECT_FALSE(cp932::Contains("モP"_cp932, "１"_cp932));
    EXPECT_TRUE(cp932::Contains("ａ１"_cp932, "１"_cp932));
    // Two double-byte characters come first, so the offset is 4, not 2.
    EXPECT_EQ(cp932::Find("あいう"_cp932, "う"_cp932), 4u);
    EXPECT_EQ(cp932::Find("abc", ""), 0u);
    // The last two characters start at 6 (the separator) and 7. Both 表 (95 5C) and ソ (83 5C) end
    // in the backslash's byte, so a byte search from the end would answer 8.
    EXPECT_EQ(cp932::FindLastAscii("Ｃ:\\表\\ソ"_cp932, '\\'), 6u);
}

TEST(Cp932, ReplaceAndSplit)
{
    EXPECT_EQ(cp932::ReplaceAll("一二一"_cp932, "一"_cp932, "三"_cp932), "三二三"_cp932);
    EXPECT_EQ(cp932::ReplaceAll("aaa", "a", "aa"), "aaaaaa"); // never rescans what it put in
    // An empty search text matches at 0 in Find but replaces nothing here.
    EXPECT_EQ(cp932::ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(cp932::Split("あ;い;;う"_cp932, ";"), (std::vector<std::string>{"あ"_cp932, "い"_cp932, "", "う"_cp932}));
    // Empty text gives one empty field, not an empty list.
    EXPECT_EQ(cp932::Split("", ";"), std::vector<std::string>{""});
    // Five bytes would cut the third character in half, so the prefix stops at 4.
    EXPECT_EQ(cp932::PrefixBytes("あいう"_cp932, 5), "あい"_cp932);
    EXPECT_EQ(cp932::CharCount("aあb"_cp932), 3u);
}

TEST(Cp932, CodecRoundTripsAndRefusesWhatItCannotHold)
{
    std::string utf8 = reinterpret_cast<const char*>(u8"住所１ ～ ①");
    auto bytes = cp932::FromUtf8(utf8);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(cp932::ToUtf8(*bytes), utf8);
    EXPECT_FALSE(cp932::FromUtf8("\xF0\x9F\x98\x80")); // an emoji has no cp932 form
    // A lead byte with no trail byte becomes U+FFFD, and the text before it is kept.
    EXPECT_EQ(cp932::ToUtf8("a\x81"), "a\xEF\xBF\xBD");
}

static std::string U8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

TEST(Cp932, Utf8ValidityAndJapaneseText)
{
    // Invalid bytes are never Japanese text, and valid ones need enough Japanese characters: one
    // foreign letter in five passes, one in four does not. The half-width katakana row shows why
    // validity alone is not enough: its bytes CE BC 20 D0 B6 are also well-formed UTF-8.
    struct Case {
        const char* what;
        std::string bytes;
        bool valid, japanese;
    } cases[] = {
        {"overlong two bytes", "\xC0\xB1", false, false},
        {"overlong three bytes", "\xE0\x80\x80", false, false},
        {"a surrogate", "\xED\xA0\x80", false, false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, false},
        {"a third byte that continues nothing", "\xE3\x81\x41", false, false},
        {"a fourth byte that continues nothing", "\xF0\x90\x80\x41", false, false},
        {"cut short", "\xE3\x81", false, false},
        {"the lowest of each length", "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", true, false},
        {"the highest before the surrogates and the end", "\xED\x9F\xBF\xF4\x8F\xBF\xBF", true, false},
        {"ASCII", "a,b", true, false},
        {"two-byte letters only", U8(u8"José,Müller"), true, false},
        {"half-width katakana in cp932, read as Greek and Cyrillic", "ﾎｼ ﾐｶ"_cp932, true, false},
        {"a given name in cp932, read as a Tai Tham letter", "皓司"_cp932, true, false},
        {"kanji, kana and punctuation", U8(u8"山田　たろう・ヤマダ（ﾀﾛｳ）"), true, true},
        {"symbols", U8(u8"①〒100-0001 ※"), true, true},
        {"an ideograph of four bytes", U8(u8"𠮷野"), true, true},
        {"one stray of five", U8(u8"김山田太郎"), true, true},
        {"one stray of four", U8(u8"김山田太"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cp932::IsValidUtf8(c.bytes), c.valid);
        EXPECT_EQ(cp932::IsUtf8JapaneseText(c.bytes), c.japanese);
    }
}

// Texts that have more than one Unicode form keep the one code the codec gives them.
static_assert(std::string_view("〜～−－∥‖"_cp932) == "\x81\x60\x81\x60\x81\x7C\x81\x7C\x81\x61\x81\x61");
static_assert(std::string_view("¥‾ｱ№∵￢"_cp932) == "\x5C\x7E\xB1\x87\x82\x81\xE6\x81\xCA");
// Three double-byte characters and the terminator make 7 bytes.
static_assert(sizeof("住所録"_cp932) == 7 && "住所録"_cp932[6] == '\0');

TEST(Cp932, LiteralTableAgreesWithTheCodec)
{
    // Every code point the literal's table holds converts at run time to the same bytes, and every
    // other one is refused there too, so a text written "..."_cp932 equals cp932::FromUtf8 of it.
    const auto& table = cp932::literal::kTable;
    // Moves on only when the entry's code point is reached, so an entry out of order or repeated
    // stops it for good and the final count falls short.
    size_t next = 0;
    int mismatches = 0;
    for (char32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
        // Surrogates have no UTF-8 form to convert.
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        std::string utf8;
        if (cp < 0x800) {
            utf8 = {char(0xC0 | (cp >> 6)), char(0x80 | (cp & 0x3F))};
        } else {
            utf8 = {char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))};
        }
        // Stays empty for a code point the table lacks, which is what FromUtf8 must return for it.
        std::optional<std::string> expected;
        if (next < std::size(table) && (table[next] >> 16) == cp) {
            // An entry holds the code point in its upper 16 bits and the cp932 code in the lower
            // 16.
            const unsigned code = table[next++] & 0xFFFF;
            expected = code > 0xFF ? std::string{char(code >> 8), char(code & 0xFF)} : std::string(1, char(code));
        }
        // Counts each mismatch but reports only the first five, so a broken table does not flood
        // the log.
        if (cp932::FromUtf8(utf8) != expected && ++mismatches <= 5)
            ADD_FAILURE() << "U+" << std::hex << unsigned(cp);
    }
    EXPECT_EQ(next, std::size(table)); // the table is sorted and within the BMP
    EXPECT_EQ(mismatches, 0);
}

TEST(Numbers, AtoiAndAtofReadLikeTheCLocale)
{
    EXPECT_EQ(CrtAtoi("  -12abc"), -12);
    EXPECT_EQ(CrtAtoi("+7"), 7);
    EXPECT_EQ(CrtAtoi("x1"), 0);
    // Values out of range stop at the limits of int instead of wrapping.
    EXPECT_EQ(CrtAtoi("99999999999"), 2147483647);
    EXPECT_EQ(CrtAtoi("-99999999999"), -2147483647 - 1);
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the next setlocale call may overwrite the string it returned.
    std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // a comma locale, where installed
    EXPECT_DOUBLE_EQ(CrtAtof(" 1.5e2x"), 150.0);
    EXPECT_DOUBLE_EQ(CrtAtof("-.25"), -0.25);
    EXPECT_DOUBLE_EQ(CrtAtof("1e"), 1.0);
    // strtod would accept hexadecimal, inf and nan; CrtAtof stops at the first character that is
    // no decimal number.
    EXPECT_DOUBLE_EQ(CrtAtof("0x10"), 0.0);
    EXPECT_DOUBLE_EQ(CrtAtof("inf"), 0.0);
    EXPECT_DOUBLE_EQ(CrtAtof("nan"), 0.0);
    // 12.25 is exact in binary, so this is a true tie, and it goes to the even digit.
    EXPECT_EQ(FormatFixed1(12.25), "12.2");
    EXPECT_EQ(FormatFixed1(-0.04), "-0.0");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(FormatInt(-5), "-5");
    EXPECT_EQ(FormatDate2(26, 1, 5), "26/01/05");
}

TEST(Numbers, TruncToIntIsDefinedEverywhere)
{
    EXPECT_EQ(TruncToInt(2.9), 2);
    EXPECT_EQ(TruncToInt(-2.9), -2);
    // A plain cast of NaN or of a value outside int is undefined in C++, so these results need
    // explicit checks.
    EXPECT_EQ(TruncToInt(NAN), 0);
    EXPECT_EQ(TruncToInt(INFINITY), 2147483647);
    EXPECT_EQ(TruncToInt(-INFINITY), -2147483647 - 1);
    EXPECT_EQ(TruncToInt(3e10), 2147483647);
}

TEST(Profile, ReadsWritesAndSurvivesAReload)
{
    auto dir = std::filesystem::temp_directory_path() / ("penwick-profile-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    CProfile p(dir / "penwick.ini");
    EXPECT_EQ(p.GetProfileInt("KX", "BN", 1), 1);
    EXPECT_TRUE(p.WriteProfileInt("KX", "PosX", -15));
    EXPECT_TRUE(p.WriteProfileString("KX", "STF", "Ｃ:\\テンプレ.kxt"_cp932));
    EXPECT_TRUE(p.WriteProfileString("Recent File List", "File1", "a\nb"));
    // p is still alive here, so the values must already be in the file and not wait for its
    // destructor.
    CProfile again(dir / "penwick.ini");
    // Section and key names match in any case.
    EXPECT_EQ(again.GetProfileInt("kx", "posx", 0), -15);
    EXPECT_EQ(again.GetProfileString("KX", "STF"), "Ｃ:\\テンプレ.kxt"_cp932);
    // A line break inside a value would split its line in the file, so it is dropped.
    EXPECT_EQ(again.GetProfileString("Recent File List", "File1"), "ab");
    std::filesystem::remove_all(dir);
}

TEST(Profile, AValueOfByte01IsAValueNotAMissingKey)
{
    auto dir = std::filesystem::temp_directory_path() / ("penwick-profile01-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    CProfile p(dir / "penwick.ini");
    ASSERT_TRUE(p.WriteProfileString("KX", "BN", "\x01"));
    CProfile again(dir / "penwick.ini");
    EXPECT_EQ(again.GetProfileString("KX", "BN", "d"), "\x01");
    // The key exists but holds no number, so the result is 0; the default 7 is for a missing key.
    EXPECT_EQ(again.GetProfileInt("KX", "BN", 7), 0);
    EXPECT_EQ(again.GetProfileInt("KX", "other", 7), 7);
    std::filesystem::remove_all(dir);
}
