// CSV import: lines, the field split, the column definition, the records built and their numbers.
#include <gtest/gtest.h>

#include <fstream>

#include "addressBookFixtures.h"
#include "platform/cp932.h"
#include "platform/cp932Literal.h"
#include "platform/paths.h"

namespace {

using Fields = std::vector<std::string>;

// Import runs the steps of the dialog without its button: initialise, set the definition, select
// rows, import. The definition has to follow OnInitDialog, which writes a blank one. The returned
// group belongs to the document and outlives the local import object.
struct CsvImportTest : AddressBookTest, testing::Test {
    // An import of the given lines with definition def, rows selected, into group g.
    CAddressData& Import(CCsvLines lines, const std::string& def, std::vector<int> rows, int g = 0, bool add = false)
    {
        CCsvImport imp(doc, std::move(lines));
        imp.OnInitDialog();
        imp.m_strColumnDef = def;
        imp.m_bAddToCurrent = add;
        imp.SetSelectedRows(std::move(rows));
        imp.ImportSelectedRows(g, Group(g));
        return Group(g);
    }
    void WriteFile(const std::filesystem::path& p, const std::string& bytes)
    {
        std::ofstream out(p, std::ios::binary);
        out << bytes;
    }
};

// Copies the items into plain strings so that results compare with Fields. It needs just size()
// and an index, and so serves both the lines of a file and the fields of a row.
template <class Lines> Fields Strings(const Lines& lines)
{
    Fields out;
    for (size_t i = 0; i < lines.size(); ++i)
        out.emplace_back(lines[i]);
    return out;
}

Fields ReadLines(std::string_view bytes)
{
    // A refused input fails the test here and then yields no lines, so the optional is not read
    // while empty.
    std::optional<CCsvLines> lines = ReadCsvLines(bytes);
    EXPECT_TRUE(lines);
    return lines ? Strings(*lines) : Fields{};
}

// UTF-8 bytes, whatever the literals of this file are compiled to.
std::string U8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

const std::string kGeta = "\x81\xAC"; // 〓 in cp932

// The lines read from a file, joined by line feeds.
std::string Joined(const std::optional<CCsvLines>& lines)
{
    // No feed follows the last line, so a text that ends in a line feed does not come back
    // unchanged; the round trips below compare texts without one. A refused file gives an empty
    // string.
    std::string out;
    for (size_t i = 0; lines && i < lines->size(); ++i)
        out.append(i ? "\n" : "").append((*lines)[i]);
    return out;
}

std::u32string Decode(std::string_view utf8)
{
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = utf8[i];
        // The lead byte gives the length, and 0x7F >> n masks off its length bits. E3 81 82 has n
        // = 3, so the value starts as 3, becomes 0xC1 with the next six bits and ends as U+3042.
        // The input has to be valid UTF-8, since the following bytes are read without a check.
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

std::string Encode(std::u32string_view text)
{
    std::string out;
    // The reverse of Decode: U+3042 is below 0x10000 and gives E3 81 82, six bits in each of the
    // last two bytes.
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += {char(0xC0 | (cp >> 6)), char(0x80 | (cp & 0x3F))};
        } else if (cp < 0x10000) {
            out += {char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))};
        } else {
            out += {char(0xF0 | (cp >> 18)), char(0x80 | ((cp >> 12) & 0x3F)), char(0x80 | ((cp >> 6) & 0x3F)),
                    char(0x80 | (cp & 0x3F))};
        }
    }
    return out;
}

// Hiragana as katakana.
std::string Katakana(std::string_view utf8)
{
    std::u32string text = Decode(utf8);
    // Both blocks have the same order 0x60 apart, so U+3042 becomes U+30A2. Other characters, such
    // as the long vowel mark, pass unchanged.
    for (char32_t& c : text)
        if (c >= 0x3041 && c <= 0x3096)
            c += 0x60;
    return Encode(text);
}

// Katakana as half-width katakana, a voiced one as its base and a sound mark.
std::string HalfWidth(std::string_view utf8)
{
    // The order is that of the half-width block from U+FF66 on, because half() uses the position
    // as the offset: ア stands at index 11 and gives U+FF71. Moving a character here would change
    // what it converts to.
    static const std::u32string kFull = Decode(U8(u8"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニ"
                                                  u8"ヌネノハヒフヘホマミムメモヤユヨラリルレロワン"));
    static const std::u32string kVoiced = Decode(U8(u8"ガギグゲゴザジズゼゾダヂヅデドバビブベボ"));
    static const std::u32string kSemiVoiced = Decode(U8(u8"パピプペポ"));
    constexpr char32_t kVu = 0x30F4, kU = 0x30A6, kVoicedMark = 0xFF9E, kSemiVoicedMark = 0xFF9F;
    auto half = [](char32_t c) {
        size_t i = kFull.find(c);
        return i == std::u32string::npos ? c : char32_t(0xFF66 + i);
    };
    std::u32string out;
    for (char32_t c : Decode(utf8)) {
        // A voiced letter directly follows its base, and a semi-voiced one comes two after it: ガ
        // is U+30AC and カ U+30AB, パ is U+30D1 and ハ U+30CF. ヴ does not follow ウ, so it is handled
        // by name first.
        if (c == kVu)
            out += {half(kU), kVoicedMark};
        else if (kVoiced.find(c) != std::u32string::npos)
            out += {half(c - 1), kVoicedMark};
        else if (kSemiVoiced.find(c) != std::u32string::npos)
            out += {half(c - 2), kSemiVoicedMark};
        else
            out += half(c);
    }
    return Encode(out);
}

} // namespace

TEST(CsvRead, LinesEndAtLfOrCrLf)
{
    // A feed ends a line and does not start another, so "a\n" is one line and "\n" is one empty
    // line, while no bytes are no lines. Just one CR goes with the feed; a second stays in the
    // text.
    EXPECT_EQ(ReadLines("a\r\nb\n\nc"), (Fields{"a", "b", "", "c"}));
    EXPECT_EQ(ReadLines("a\n"), Fields{"a"});
    EXPECT_EQ(ReadLines("a\r\r\n"), Fields{"a\r"});
    EXPECT_EQ(ReadLines(""), Fields{});
    EXPECT_EQ(ReadLines("\n"), Fields{""});
}

TEST(CsvRead, UnicodeFilesBecomeCp932AndOthersStayByteForByte)
{
    struct Case {
        const char* what;
        std::string bytes;
        Fields lines;
        // The number of characters replaced by 〓 and the line of the first one, counted from 1;
        // both are 0 when nothing was replaced.
        size_t replaced, firstLine;
    } cases[] = {
        {"cp932", "山田,太郎\r\nｶﾅ,髙橋"_cp932, {"山田,太郎"_cp932, "ｶﾅ,髙橋"_cp932}, 0, 0},
        {"UTF-8", U8(u8"山田,太郎\r\nｶﾅ,髙橋①"), {"山田,太郎"_cp932, "ｶﾅ,髙橋①"_cp932}, 0, 0},
        {"UTF-8 with the mark", U8(u8"\uFEFF住所,〜\n"), {"住所,～"_cp932}, 0, 0},
        {"ASCII with the mark", U8(u8"\uFEFFa,b"), {"a,b"}, 0, 0},
        {"what cp932 lacks", U8(u8"a\n山😀田,é\n😀"), {"a", "山"_cp932 + kGeta + "田,"_cp932 + kGeta, kGeta}, 3, 2},
        {"the mark before bytes that are no UTF-8", U8(u8"\uFEFFx\n") + "\xFF" + "y", {"x", kGeta + "y"}, 1, 2},
        {"neither", "caf\xE9,\x80\r\n\xEF\xBB", {"caf\xE9,\x80", "\xEF\xBB"}, 0, 0},
        {"ASCII", "a,b\n", {"a,b"}, 0, 0},
        {"cp932 half-width katakana that is valid UTF-8", "ﾎｼ ﾐｶ,100-0001"_cp932, {"ﾎｼ ﾐｶ,100-0001"_cp932}, 0, 0},
        {"UTF-8 with a name in Hangul",
         U8(u8"山田太郎,東京都\n김,金"),
         {"山田太郎,東京都"_cp932, kGeta + ",金"_cp932},
         1,
         2},
        {"UTF-8 without a character of three bytes", U8(u8"José,Müller"), {U8(u8"José,Müller")}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<CCsvLines> lines = ReadCsvLines(c.bytes);
        ASSERT_TRUE(lines);
        EXPECT_EQ(Strings(*lines), c.lines);
        EXPECT_EQ(lines->m_nReplaced, c.replaced);
        EXPECT_EQ(lines->m_nFirstReplacedLine, c.firstLine);
    }

    // One sequence that is no UTF-8 keeps Japanese text as it is.
    for (std::string bad :
         {"\xC0\xB1", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE3\x81\x41", "\xF0\x90\x80\x41"}) {
        // The endings cover overlong forms, a surrogate, a value above U+10FFFF and sequences
        // whose last byte is no continuation byte. The Japanese text before them would be
        // converted if it stood alone.
        const std::string bytes = U8(u8"山田,東京\n") + bad;
        EXPECT_EQ(Joined(ReadCsvLines(bytes)), bytes);
    }
    // A long line converts whole, past the converter's buffer.
    std::string a3000, utf8A3000;
    // 3000 characters make 6000 bytes in cp932 and 9000 in UTF-8, so a conversion done in pieces
    // has to join them without splitting a character.
    for (int i = 0; i < 3000; ++i) {
        a3000 += "あ"_cp932;
        utf8A3000 += U8(u8"あ");
    }
    std::optional<CCsvLines> long1 = ReadCsvLines(utf8A3000);
    ASSERT_TRUE(long1);
    EXPECT_EQ(Strings(*long1), Fields{a3000});
    EXPECT_EQ(long1->m_nReplaced, 0u);
}

TEST(CsvRead, JapaneseTextIsConvertedOnlyFromUtf8)
{
    // Each text as a file in cp932 and in UTF-8: the first stays byte for byte, the second becomes it.
    // Half-width katakana in cp932 and some kanji after one of the last rows of cp932 are valid UTF-8.
    // clang-format off
    const char8_t* texts[] = {
        u8"山田太郎",
        u8"やまだ たろう",
        u8"ヤマダ タロウ",
        u8"ﾔﾏﾀﾞ ﾀﾛｳ",
        u8"ﾎｼ ﾐｶ,100-0001",
        u8"ﾏｻ ﾕｷ,ﾅｵ ﾐｷ\nﾄｳ ﾘｶ,ﾎｼ",
        u8"皓司,爲之,筍子",
        u8"Smith,John,100-0001",
        u8"東京都千代田区千代田1-1",
        u8"髙橋,①,〜,㈱",
        u8"氏名,フリガナ,郵便番号,住所\n山田 太郎,ﾔﾏﾀﾞ ﾀﾛｳ,100-0001,東京都千代田区千代田\n星 美香,ﾎｼ ﾐｶ,100-0002,東京都",
    };
    // clang-format on
    for (const char8_t* text : texts) {
        const std::string utf8 = U8(text);
        SCOPED_TRACE(utf8);
        // value() throws if cp932 lacks a character, so a text added to the list has to be one
        // that cp932 can hold.
        const std::string cp = cp932::FromUtf8(utf8).value();
        EXPECT_EQ(Joined(ReadCsvLines(cp)), cp);
        EXPECT_EQ(Joined(ReadCsvLines(utf8)), cp);
    }
}

TEST(CsvRead, RealAddressesAndNamesAreConvertedOnlyFromUtf8)
{
    // The SKK dictionaries of addresses and of full names: every candidate, and every reading in hiragana,
    // katakana and half-width katakana, as a file of one line in cp932 and in UTF-8.
    std::vector<std::string> texts;
    // In UTF-8, and nothing when cp932 lacks a character.
    auto utf8Of = [](std::string_view euc) -> std::optional<std::string> {
        // Goes through cp932 and back to UTF-8, so that what is returned can be encoded in cp932
        // again, as the ASSERT_TRUE in the loop below requires.
        std::optional<std::string> text = cp932::FromEucJis2004(euc);
        return text ? std::optional(cp932::ToUtf8(*text)) : std::nullopt;
    };
    for (const char* name : {"SKK-JISYO.zipcode", "SKK-JISYO.fullname"}) {
        const std::filesystem::path path = std::filesystem::path("/usr/share/skk") / name;
        std::ifstream in(path, std::ios::binary);
        if (!in)
            GTEST_SKIP() << path << " is not installed (Debian package skkdic-extra)";
        // "reading /candidate;annotation/candidate/"
        for (std::string line; std::getline(in, line);) {
            // Comment lines start with a semicolon, and a line without " /" has no candidates;
            // both are passed over.
            const size_t space = line.find(" /");
            if (line.empty() || line[0] == ';' || space == std::string::npos)
                continue;
            // A name's reading is in hiragana; a postal code's is its digits.
            std::optional<std::string> reading = utf8Of(line.substr(0, space));
            // A first byte of 0x80 or more means that the reading is not plain digits. Such a
            // reading is tested in three scripts.
            if (reading && static_cast<unsigned char>(line[0]) >= 0x80)
                texts.insert(texts.end(), {*reading, Katakana(*reading), HalfWidth(Katakana(*reading))});
            // A candidate runs up to the next slash, and min() cuts it at a semicolon if one comes
            // sooner. A semicolon in a later candidate lies beyond end and has no effect, and npos
            // from a missing one is larger than end.
            for (size_t at = space + 2, end; (end = line.find('/', at)) != std::string::npos; at = end + 1)
                if (auto candidate = utf8Of(line.substr(at, std::min(line.find(';', at), end) - at));
                    candidate && !candidate->empty())
                    texts.push_back(*candidate);
        }
    }
    // Guards against a dictionary that was found but hardly parsed, which would let the checks
    // below pass on next to nothing.
    ASSERT_GT(texts.size(), 200000u);
    size_t cp932Converted = 0, utf8Kept = 0;
    std::string wholeCp932, wholeUtf8, firstMisread;
    for (const std::string& utf8 : texts) {
        std::optional<std::string> cp = cp932::FromUtf8(utf8);
        ASSERT_TRUE(cp) << utf8;
        wholeCp932.append(*cp).append("\n");
        wholeUtf8.append(utf8).append("\n");
        // Misreadings are counted and one of them is kept for the message, so a broad failure
        // prints two short lines instead of thousands.
        if (Joined(ReadCsvLines(*cp)) != *cp && ++cp932Converted == 1)
            firstMisread = utf8;
        if (Joined(ReadCsvLines(utf8)) != *cp && ++utf8Kept == 1)
            firstMisread = utf8;
    }
    EXPECT_EQ(cp932Converted, 0u) << firstMisread;
    EXPECT_EQ(utf8Kept, 0u) << firstMisread;
    // All of them in one file each way (compared without printing megabytes).
    wholeCp932.pop_back();
    // The final feed was removed from the cp932 text because Joined does not give it back. The
    // UTF-8 text may keep its own, which adds no line.
    EXPECT_TRUE(Joined(ReadCsvLines(wholeCp932)) == wholeCp932);
    EXPECT_TRUE(Joined(ReadCsvLines(wholeUtf8)) == wholeCp932);
}

TEST(CsvRead, AMillionLinesAreReadAndOneMoreIsRefused)
{
    // Each feed ends one empty line, so this text holds exactly the permitted number of lines, and
    // the limit itself is still accepted.
    std::string feeds(kMaxCsvLines, '\n');
    std::optional<CCsvLines> lines = ReadCsvLines(feeds);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), kMaxCsvLines);
    EXPECT_EQ((*lines)[kMaxCsvLines - 1], "");
    feeds += "x"; // a last line without its line feed counts
    EXPECT_FALSE(ReadCsvLines(feeds));
}

TEST(CsvRead, FieldSplitWithItsQuoteRules)
{
    struct Case {
        const char* line;
        Fields fields;
    } cases[] = {
        {"a,\"b,c\",d", {"a", "b,c", "d"}},
        {",x", {"", "x"}},
        {"", {""}},
        {"a,b,", {"a", "b", ""}},
        {"ab\"cd\",x", {"cd", "x"}},       // a quote that does not open the field still wins
        {"a,\"b\"", {"a", "b"}},           // the last field is taken to end with its quote
        {"\"a,b", {"\"a", "b"}},           // an unclosed quote is text
        {"\"x\"\"y\",z", {"x\"\"y", "z"}}, // no escapes
        {"\"a\",\"b\",c", {"a", "b", "c"}},
    };
    // A quoted part drops the text before it in its field, so ab"cd" gives cd. Doubled quotes stay
    // doubled, and a quote without a partner is kept as a character, with the comma after it still
    // splitting.
    for (const auto& c : cases)
        EXPECT_EQ(Strings(SplitCsvRow(c.line)), c.fields) << c.line;
    // A long line of empty fields splits in one pass.
    EXPECT_EQ(SplitCsvRow(std::string(200000, ',') + "\"").size(), 200001u);
    // So does a line of quotes before its one comma, where every pair of quotes makes a field of its own.
    EXPECT_EQ(Strings(SplitCsvRow(std::string(1000000, '"') + "x,")), Fields(500002, ""));
}

TEST_F(CsvImportTest, TheFirstLineSetsTheColumns)
{
    // Two fields in the first line make two columns, and the definition starts with a blank entry
    // for each, numbered from 1. The longer second line loses its third and fourth fields, and the
    // empty third line gives empty cells.
    CCsvImport imp(doc, {"a,b", "1,2,3,4", ""});
    imp.OnInitDialog();
    EXPECT_EQ(imp.ColumnCount(), 2);
    EXPECT_EQ(imp.m_strColumnDef, "1= ,2= ,");
    EXPECT_EQ(imp.CellText(1, 1), "2");
    EXPECT_EQ(imp.CellText(1, 2), ""); // dropped
    EXPECT_EQ(imp.CellText(2, 0), "");
    EXPECT_EQ(imp.CurrentLabel(), std::string("あ行データをインポート"_cp932));
}

TEST_F(CsvImportTest, AFirstLineOfTooManyFieldsGivesTheFirstColumnsAndSaysSo)
{
    // Field n holds the number n, so the text of a cell tells which field of the line it came
    // from.
    auto numbered = [](int fields) {
        std::string line = "1";
        for (int i = 2; i <= fields; ++i)
            line += "," + std::to_string(i);
        return line;
    };
    auto path = WorkDir() / "wide.csv";
    struct Case {
        std::string firstLine;
        int columns;
        std::string lastCell;
        Fields shown;
    } cases[] = {
        {numbered(kMaxCsvColumns), kMaxCsvColumns, "16384", {}},
        {numbered(kMaxCsvColumns + 1),
         kMaxCsvColumns,
         "16384",
         {"列の数が多すぎるため、最初の 16384 列だけを表示します。"_cp932}},
        {std::string(999999, ','),
         kMaxCsvColumns,
         "",
         {"列の数が多すぎるため、最初の 16384 列だけを表示します。"_cp932}},
    };
    // The second line has five fields more than the limit, which shows that its extra cells are
    // dropped. Its last column kept, 16384, can still be named in a definition and imported.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine.substr(0, 8));
        fakes.messages.shown.clear();
        WriteFile(path, c.firstLine + "\n" + numbered(kMaxCsvColumns + 5));
        ui.files = {path};
        // Starts at a value that no case expects. With 0, the case without a message would pass
        // even if the import callback did not run.
        size_t shownBeforePreview = 99;
        ui.import = [&](CCsvImport& imp) {
            shownBeforePreview = fakes.messages.shown.size();
            EXPECT_EQ(imp.ColumnCount(), c.columns);
            EXPECT_EQ(imp.CellText(0, c.columns - 1), c.lastCell);
            EXPECT_EQ(imp.CellText(1, c.columns), "");
            EXPECT_TRUE(imp.m_strColumnDef.ends_with(",16384= ,"));
            imp.m_strColumnDef = "16384=N,";
            imp.SetSelectedRows({1});
            imp.ImportSelectedRows(0, Group(0));
        };
        model.OnCsvImport();
        EXPECT_EQ(fakes.messages.shown, c.shown);
        EXPECT_EQ(shownBeforePreview, c.shown.size());
        // One name after each pass shows that the import replaced the record of the pass before
        // it.
        EXPECT_EQ(Group(0).m_astrName, Fields{"16384"});
    }
}

TEST_F(CsvImportTest, CodeColumnsFromTheDefinition)
{
    CCsvImport imp(doc, {"x"});
    struct Case {
        const char* def;
        const char* code;
        int column;
    } cases[] = {
        {"3=P,", "P", 3},        {"3= P", "P", 3},          {"1= ,2= ,3=P,", "P", 3},
        {"10=T,12=K,", "K", 12}, {"1=SN,2=FN,3=N", "N", 1}, // N is found inside SN first
        {"P", "P", 0},           {"0=P", "P", 0},           {"x=P", "P", 0},
        {"1=A", "B", 0},         {"1=R1,2=R2", "R2", 2},    {" 7=B", "B", 7},
    };
    // The code is looked for as plain text, and the answer is the number at the start of the entry
    // where it is found: "10=T,12=K," gives 12 for K. The answer is 0 when the code is missing or
    // its entry has no usable number.
    for (const auto& c : cases) {
        imp.m_strColumnDef = c.def;
        EXPECT_EQ(imp.CodeColumn(c.code), c.column) << c.def << " " << c.code;
    }
}

TEST_F(CsvImportTest, NamesBirthdaysAndAges)
{
    struct Case {
        std::string line, name, kana, birthday, age;
    } cases[] = {
        {"山田,太郎,ヤマダ,タロウ,1980/05/03,41"_cp932, "山田　太郎"_cp932, "ヤマダ　タロウ"_cp932, "1980/05/03", "41"},
        {"Smith,John,s,j,1980/5/3,", "John Smith", "j　s"_cp932, "2024/05/20", ""},
        {"山田,,,,,"_cp932, "山田　"_cp932, "", "2024/05/20", ""},
    };
    // Japanese names are joined family name first with a full-width space, which stays even when
    // the given name is empty; the Latin name is turned round and gets a plain space. 1980/5/3
    // lacks the two-digit month and day, so the birthday becomes the fake clock's today.
    for (const auto& c : cases) {
        CAddressData& g = Import({c.line}, "1=SN,2=FN,3=SH,4=FH,5=B,6=O,", {0});
        ASSERT_EQ(g.GetRecordCount(), 1);
        EXPECT_EQ(g.m_astrName[0], c.name) << c.line;
        EXPECT_EQ(g.m_astrKana[0], c.kana) << c.line;
        EXPECT_EQ(g.m_astrBirthday[0], c.birthday) << c.line;
        EXPECT_EQ(g.m_astrAge[0], c.age) << c.line;
        EXPECT_TRUE(g.IsConsistent());
    }
    // No code at all: only the number, today and age 0.
    CAddressData& g = Import({"a,b"}, "1= ,2= ,", {0});
    EXPECT_EQ(g.m_astrRegNo[0], "A-1");
    EXPECT_EQ(g.m_astrName[0], "");
    EXPECT_EQ(g.m_astrBirthday[0], "2024/05/20");
    EXPECT_EQ(g.m_astrAge[0], "0");
    // With SN and FN empty the name comes from N, here found inside SN: column 1, empty.
    EXPECT_EQ(Import({",,x"}, "1=SN,2=FN,3=N", {0}).m_astrName[0], "");
}

TEST_F(CsvImportTest, NumbersFollowTheGroupAndReplaceOrAdd)
{
    CAddressData& g = Import({"a", "b", "c"}, "1=N,", {0, 2});
    EXPECT_EQ(g.m_astrRegNo, (Fields{"A-1", "A-2"}));
    EXPECT_EQ(g.m_astrName, (Fields{"a", "c"}));

    // Numbering goes on from A-7 and not from the count of two records, so the added rows become
    // A-8 and A-9. Adding also leaves the history in place.
    Group(0).m_astrRegNo[1] = "A-7";
    Group(0).AppendHistory("A-7", "h", "2004/01/01", "");
    Import({"d", "e"}, "1=N,", {0, 1}, 0, true);
    EXPECT_EQ(Group(0).m_astrRegNo, (Fields{"A-1", "A-7", "A-8", "A-9"}));
    EXPECT_EQ(Group(0).GetHistoryCount(), 1);

    Import({"x"}, "1=N,", {0}, 11);
    EXPECT_EQ(Group(11).m_astrRegNo, Fields{"DEF-1"});
    Import({"x"}, "1=N,", {}); // nothing selected, replacing: the group is emptied, history too
    EXPECT_EQ(Group(0).GetRecordCount(), 0);
    EXPECT_EQ(Group(0).GetHistoryCount(), 0);
}

TEST_F(CsvImportTest, AnImportThatWouldTakeAGroupPastAMillionRecordsIsRefused)
{
    // A group of more than 1,000,000 records could be saved but not opened again.
    AddTestRecord(Group(0), "A-1");
    CCsvLines lines;
    lines.Reserve(2 * kMaxAddressRecords, kMaxAddressRecords);
    // The group already has one record, so a million more would make 1,000,001, the smallest total
    // above the limit.
    for (size_t i = 0; i < kMaxAddressRecords; ++i)
        lines.Append("a");
    CCsvImport imp(doc, std::move(lines));
    imp.OnInitDialog();
    imp.m_strColumnDef = "1=N,";
    imp.m_bAddToCurrent = true;
    std::vector<int> all(kMaxAddressRecords);
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    imp.SetSelectedRows(all);
    // The refusal is the one message shown: no confirmation comes before it, and the current group
    // does not move on.
    imp.OnImportGroup();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_NE(fakes.messages.shown[0].find("1000000"), std::string::npos);
    EXPECT_EQ(fakes.messages.types[0], MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(imp.CurrentGroup(), 0);
    // Called directly, past the button and its message, to show that the import itself keeps the
    // limit and leaves the group untouched.
    imp.ImportSelectedRows(0, Group(0));
    EXPECT_EQ(Group(0).m_astrRegNo, Fields{"A-1"});
}

TEST_F(CsvImportTest, TheImportButtonAsksAndWalksThroughTheGroups)
{
    AddTestRecord(Group(0), "A-1");
    CCsvImport imp(doc, {"a", "b"});
    imp.OnInitDialog();
    imp.m_strColumnDef = "1=N,";
    imp.SetSelectedRows({1});
    // One scripted answer for the first question. The list is then used up, and the next question
    // is answered with OK.
    fakes.messages.answers = {IDCANCEL};
    imp.OnImportGroup();
    EXPECT_EQ(fakes.messages.shown, Fields{"データをインポートします。よろしいですか？"_cp932});
    EXPECT_EQ(fakes.messages.types[0], MB_OKCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(imp.CurrentGroup(), 0);
    // After Cancel the group keeps its record and stays the current one, so the same import can be
    // tried again.
    EXPECT_EQ(Group(0).m_astrRegNo, Fields{"A-1"});

    imp.OnImportGroup(); // OK
    EXPECT_EQ(Group(0).m_astrName, Fields{"b"});
    EXPECT_EQ(imp.CurrentGroup(), 1);

    imp.SetSelectedRows({});
    // The import above moved on to group 1, and these 18 steps go through groups 1 to 18 and back
    // to group 0, whose label is checked. With no row selected the groups are passed without a
    // question, which leaves the count at the two asked before.
    for (int i = 1; i < 19; ++i)
        imp.OnImportGroup();
    EXPECT_EQ(imp.CurrentLabel(), std::string("あ行データをインポート"_cp932));
    EXPECT_EQ(fakes.messages.shown.size(), 2u); // no question without a selected row

    // The first click sorts the lines upwards and the second turns the order round. The direction
    // is static, and the fixture resets it, so the result does not depend on earlier tests.
    imp.OnCsvColumnClick(0);
    EXPECT_EQ(imp.CellText(0, 0), "a");
    imp.OnCsvColumnClick(0);
    EXPECT_EQ(imp.CellText(0, 0), "b");
}

TEST_F(CsvImportTest, WhatTheExportWritesTheImportReadsBack)
{
    CAddressData& g = Group(0);
    int i = AddTestRecord(g, "A-1", "山田太郎"_cp932, "1960/02/03");
    const int columns[] = {7, 1, 2, 19, 21, 23, 24, 26, 28, 40, 41, 44, 45, 46, 34, 35};
    // The column number is part of the value, so a field that comes back in another column does
    // not compare equal.
    for (int k : columns)
        g.StringColumn(k)[i] = "値"_cp932 + std::to_string(k);
    // The comma makes the export put this field in quotes, and the import has to take them off
    // again and keep the field whole.
    g.m_astrAddress1[i] = "東京都千代田区1,2"_cp932;
    ShowTab(0);
    std::string csv = model.CsvExportText();
    CAddressData original = g;

    CCsvImport imp(doc, *ReadCsvLines(csv));
    imp.OnInitDialog();
    EXPECT_EQ(imp.ColumnCount(), 47);
    // The numbers count the file's columns from 1, so 2=N takes the name, the second field of the
    // heading line. The registration number has no code and is given anew as GHI-1.
    imp.m_strColumnDef = "2=N,4=H,5=P,6=A,10=T,12=K,14=X,15=E,17=M,19=U,21=B,22=O,23=C,25=J,28=D,29=Y,30=L,45=R1,46=R2";
    // Row 0 is the heading line of the export; row 1 is the record.
    imp.SetSelectedRows({1});
    imp.ImportSelectedRows(12, Group(12));
    const CAddressData& back = Group(12);
    ASSERT_EQ(back.GetRecordCount(), 1);
    EXPECT_EQ(back.m_astrRegNo[0], "GHI-1");
    for (int k : {5, 7, 1, 2, 19, 21, 23, 24, 26, 28, 31, 32, 40, 41, 44, 45, 46, 34, 35})
        EXPECT_EQ(back.StringColumn(k)[0], original.StringColumn(k)[i]) << k;
}

TEST_F(CsvImportTest, TheCommandReadsTheFileAndRefreshes)
{
    auto empty = WorkDir() / "empty.csv", good = WorkDir() / "good.csv";
    WriteFile(empty, "");
    WriteFile(good, "a,b\r\nc,d");
    // Each command takes one path: the first run meets the missing file and the second the empty
    // one, and each has its own message. Neither marks the document as modified.
    ui.files = {WorkDir() / "missing.csv", empty};
    model.OnCsvImport();
    model.OnCsvImport();
    EXPECT_EQ(fakes.messages.shown,
              (Fields{"エラーが発生しました。"_cp932, "インポートするデータが見つかりませんでした。"_cp932}));
    EXPECT_FALSE(doc.IsModified());

    AddTestRecord(Group(0), "A-1");
    // Row indices found by an earlier search would no longer fit after an import, so the command
    // is expected to clear them.
    doc.m_anSearchHit[0] = {0};
    Fields seen;
    ui.import = [&](CCsvImport& imp) {
        seen = Strings(imp.Lines());
        // With adding on, the existing A-1 stays and the two lines follow it as A-2 and A-3. The
        // list shows them without another change of tab.
        imp.m_bAddToCurrent = 1;
        imp.m_strColumnDef = "2=N,";
        imp.SetSelectedRows({0, 1});
        imp.OnImportGroup();
    };
    ui.files = {good};
    model.OnCsvImport();
    EXPECT_EQ(seen, (Fields{"a,b", "c,d"}));
    EXPECT_EQ(Group(0).m_astrName, (Fields{"", "b", "d"}));
    EXPECT_TRUE(doc.m_anSearchHit[0].empty());
    EXPECT_EQ(ListedNumbers(), (Fields{"A-1", "A-2", "A-3"}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CsvImportTest, TheCommandTellsOfReplacedCharactersBeforeThePreview)
{
    auto path = WorkDir() / "utf8.csv";
    WriteFile(path, U8(u8"氏名\n山田\n😀,😀\n"));
    ui.files = {path};
    size_t shownBeforePreview = 0;
    ui.import = [&](CCsvImport& imp) {
        // The number of messages is taken inside the callback, which proves that the notice comes
        // before the preview and not after it.
        shownBeforePreview = fakes.messages.shown.size();
        EXPECT_EQ(imp.CellText(1, 0), "山田"_cp932);
        EXPECT_EQ(imp.CellText(2, 0), kGeta);
    };
    model.OnCsvImport();
    EXPECT_EQ(
        fakes.messages.shown,
        Fields{
            "ファイルに使用できない文字が 2 個あったため、〓 に置き換えました。\n最初の文字は 3 行目にあります。"_cp932});
    EXPECT_EQ(fakes.messages.types, std::vector<UINT>{MB_OK | MB_ICONEXCLAMATION});
    EXPECT_EQ(shownBeforePreview, 1u);
}

TEST_F(CsvImportTest, AFileOfMoreThanAMillionLinesIsRefused)
{
    auto path = WorkDir() / "feeds.csv";
    // One line above the limit makes the reader return nothing. The command then gives the same
    // general message as for a missing file, and neither opens the preview nor changes the
    // document.
    WriteFile(path, std::string(kMaxCsvLines + 1, '\n'));
    ui.files = {path};
    bool previewed = false;
    ui.import = [&](CCsvImport&) { previewed = true; };
    model.OnCsvImport();
    EXPECT_EQ(fakes.messages.shown, Fields{"エラーが発生しました。"_cp932});
    EXPECT_EQ(fakes.messages.types, std::vector<UINT>{MB_OK | MB_ICONEXCLAMATION});
    EXPECT_FALSE(previewed);
    EXPECT_FALSE(doc.IsModified());
}
