/*
 * Pins the byte layout that CArchive and SerializeArray write and accept, by comparing stored
 * bytes with literal ones and by reading hand-built streams. An archive made without arguments
 * collects bytes, and one made from a byte vector reads them; the round trips hand the bytes of
 * the first to the second. Checks on Remaining() catch a reader that would leave the next field at
 * the wrong place.
 */
#include <gtest/gtest.h>

#include "platform/archive.h"
#include "platform/cp932Literal.h"
#include "support/fakes.h"

namespace {

std::vector<uint8_t> StoreString(const std::string& s)
{
    CArchive ar;
    ar << s;
    return ar.Bytes();
}

// n must not exceed bytes.size(), or the range runs past the vector's end.
std::vector<uint8_t> Prefix(const std::vector<uint8_t>& bytes, size_t n)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
}

} // namespace

TEST(Archive, StringLengthPrefixesAtTheirBoundaries)
{
    // A length up to 254 takes one byte. 0xFF announces a little-endian word, so 255 is stored as
    // FF, then FF 00. The word 0xFFFE marks UTF-16 text and 0xFFFF a 4-byte length, so 0xFFFE is
    // the first length that needs the long form.
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        std::string s(c.length, 'a');
        auto bytes = StoreString(s);
        // Fatal on a mismatch, because Prefix would read past the end of a result that is too
        // short.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Prefix(bytes, c.prefix.size()), c.prefix) << c.length;
        CArchive in(bytes);
        std::string back;
        in >> back;
        EXPECT_EQ(back, s);
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(Archive, CountForms)
{
    // Counts start as a word, and 0xFFFE is an ordinary count here, unlike in string lengths. Only
    // 0xFFFF is the escape, so that count itself needs the 4-byte form after it.
    for (auto [count, expected] : std::vector<std::pair<size_t, std::vector<uint8_t>>>{
             {0, {0, 0}}, {0xFFFE, {0xFE, 0xFF}}, {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}}}) {
        CArchive ar;
        ar.WriteCount(count);
        EXPECT_EQ(ar.Bytes(), expected);
        CArchive in(ar.Bytes());
        EXPECT_EQ(in.ReadCount(), count);
    }
}

TEST(Archive, KeepMarkerIsEightCp932Bytes)
{
    auto bytes = StoreString("そのまま"_cp932);
    ASSERT_EQ(bytes.size(), 9u);
    EXPECT_EQ(bytes[0], 0x08);
}

TEST(Archive, ReadsUtf16StringsAsCp932)
{
    // 0xFF, the word 0xFFFE, then a one-byte length of 3 and three UTF-16 units: "あA漢".
    std::vector<uint8_t> bytes = {0xFF, 0xFE, 0xFF, 0x03, 0x42, 0x30, 0x41, 0x00, 0x22, 0x6F};
    CArchive in(bytes);
    std::string s;
    in >> s;
    EXPECT_EQ(s, "あA漢"_cp932);
}

TEST(Archive, AnUnpairedSurrogateBecomesOneQuestionMark)
{
    struct Case {
        std::vector<char16_t> units;
        std::string expected;
    } cases[] = {
        {{0xD800, u'A'}, "?A"},          // high surrogate before a plain unit
        {{0xDC00, u'B'}, "?B"},          // low surrogate alone
        {{u'C', 0xD800}, "C?"},          // high surrogate at the end
        {{0xD842, 0xDF9F, u'D'}, "?D"},  // a valid pair cp932 lacks: one character
        {{0xD800, 0xD800, 0xDC00}, "??"} // the second high surrogate pairs with the low one
    };
    for (const auto& c : cases) {
        // The length counts UTF-16 units, not characters: the valid pair followed by D has length
        // 3 but reads as two characters.
        std::vector<uint8_t> bytes = {0xFF, 0xFE, 0xFF, static_cast<uint8_t>(c.units.size())};
        for (char16_t u : c.units)
            bytes.push_back(static_cast<uint8_t>(u & 0xFF)), bytes.push_back(static_cast<uint8_t>(u >> 8));
        CArchive in(bytes);
        std::string s;
        in >> s;
        EXPECT_EQ(s, c.expected) << c.expected;
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(Archive, ReadsUtf16StringsWithWordAndDwordLengths)
{
    // After 0xFF 0xFFFE: 0xFF and a WORD length, or 0xFF 0xFFFF and a 4-byte length. The units are
    // "あ", U+0E01 (which cp932 lacks and reads as "?") and "A"; one byte follows the string.
    const std::vector<uint8_t> units = {0x42, 0x30, 0x01, 0x0E, 0x41, 0x00};
    struct Case {
        const char* form;
        std::vector<uint8_t> prefix;
    } cases[] = {
        {"word", {0xFF, 0xFE, 0xFF, 0xFF, 0x03, 0x00}},
        {"dword", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = c.prefix;
        bytes.insert(bytes.end(), units.begin(), units.end());
        // Three units take six bytes, so this byte must be the only one left after the read.
        bytes.push_back('z');
        CArchive in(bytes);
        std::string s;
        in >> s;
        EXPECT_EQ(s, "あ?A"_cp932) << c.form;
        EXPECT_EQ(in.Remaining(), 1u) << c.form;
    }
}

TEST(Archive, ReadsLongerLengthFormsAndStopsAtNul)
{
    // 0xFF 0xFFFF then a 4-byte length of 3; the body holds a NUL after one byte.
    std::vector<uint8_t> bytes = {0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 'x', 0x00, 'y'};
    CArchive in(bytes);
    std::string s;
    in >> s;
    EXPECT_EQ(s, "x");
    // The length, not the NUL, decides how much is consumed, so a following field would start
    // after 'y'.
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(Archive, BadInputRaisesBeforeAllocating)
{
    // The third entry escapes through the byte, word and 4-byte forms to an 8-byte length of
    // 0x100000001. Its nonzero high half gives the generic cause, while input that merely ends too
    // early gives endOfFile.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        CArchiveException::Cause cause;
    } cases[] = {
        {"string longer than file", {0x05, 'a', 'b'}, CArchiveException::endOfFile},
        {"huge 4-byte string length", {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F}, CArchiveException::endOfFile},
        {"64-bit length with high half", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1, 0, 0, 0},
         CArchiveException::generic},
        {"truncated prefix", {0xFF, 0x10}, CArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        CArchive in(c.bytes);
        std::string s;
        try {
            in >> s;
            ADD_FAILURE() << c.what;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.what;
        }
    }
    // An int array whose count claims far more elements than the bytes left.
    CArchive in(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 1, 2, 3, 4});
    std::vector<int32_t> a;
    // The count is 0x0FFFFFFF, about 1 GiB of int32_t, while the four bytes left hold one element.
    EXPECT_THROW(SerializeArray(in, a), CArchiveException);
    EXPECT_TRUE(a.empty());
    CArchive strings(std::vector<uint8_t>{0x10, 0x00, 0x00});
    std::vector<std::string> sa;
    // Sixteen strings need at least sixteen length bytes, and one byte is left.
    EXPECT_THROW(SerializeArray(strings, sa), CArchiveException);
}

TEST(Archive, FixedRecordsAreWrittenAsOneBlock)
{
    std::vector<RECT> rects = {{1, -2, 3, -4}};
    std::vector<LOGFONTA> fonts(2);
    fonts[1].lfHeight = -150;
    fonts[1].lfFaceName[0] = 'A';
    fonts[1].lfFaceName[5] = 'Z'; // after the NUL: kept as it was
    CArchive ar;
    SerializeArray(ar, rects);
    SerializeArray(ar, fonts);
    // Two count words, one 16-byte RECT and two 60-byte LOGFONTA records.
    EXPECT_EQ(ar.Bytes().size(), 2 + 16 + 2 + 120u);
    EXPECT_EQ(ar.Bytes()[2], 1);
    // Offset 6 is the second RECT field, where -2 starts with its low byte 0xFE.
    EXPECT_EQ(ar.Bytes()[6], 0xFE);
    CArchive in(ar.Bytes());
    std::vector<RECT> r2;
    std::vector<LOGFONTA> f2;
    SerializeArray(in, r2);
    SerializeArray(in, f2);
    EXPECT_EQ(r2, rects);
    EXPECT_EQ(f2, fonts);
    EXPECT_EQ(f2[1].FaceName(), "A");
}

TEST(Archive, DirectionIsChecked)
{
    CArchive ar;
    int32_t v;
    EXPECT_THROW(ar >> v, CArchiveException);
    // An empty vector still makes a reading archive, so the write must be refused for its
    // direction.
    CArchive in(std::vector<uint8_t>{});
    EXPECT_THROW(in << int32_t(1), CArchiveException);
}
