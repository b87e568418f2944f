/*
 * These tests check how label texts, image paths, region rectangles and font heights come out of a
 * template's attributes. A test usually sets region attributes with SetTemplate, adds recipient or
 * sender records with AddRecord, then runs one of two variants: BuildDataPages, which merges the
 * reserved records, or FillWithoutRecipients, which fills the labels with no recipient.
 * Text(position, region) then reads one result, where the position counts labels on across pages.
 * The two variants treat offsets and quoted text differently, so several tests run both on the
 * same attributes. Fakes for the clock, the image sizes and the text measuring keep the expected
 * numbers fixed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataDoc.h"
#include "datamode/fieldMerge.h"
#include "datamode/pageBuild.h"
#include "editing/templatePages.h"
#include "platform/cp932Literal.h"

namespace {

// One key without its suffix. The test appends "(R)" or "(S)" to the name, and the two values
// differ wherever the column is filled, so a key that reads the wrong record shows up.
struct KeyCase {
    const char* name;
    const char* recipient; // value from the record below
    const char* sender;    // value from the sender below
};

// Every column k holds "r<k>" in the record and "s<k>" in the sender, postal codes excepted.
// clang-format off
const KeyCase kKeys[] = {
    {"登録番号"_cp932, "r0", "s0"}, {"氏名"_cp932, "r5", "s5"}, {"敬称"_cp932, "r6", "s6"}, {"フリガナ"_cp932, "r7", "s7"},
    {"郵便番号"_cp932, "123-4567", "890-1234"}, {"郵1"_cp932, "1", "8"}, {"郵2"_cp932, "2", "9"}, {"郵3"_cp932, "3", "0"},
    {"郵4"_cp932, "4", "1"}, {"郵5"_cp932, "5", "2"}, {"郵6"_cp932, "6", "3"}, {"郵7"_cp932, "7", "4"},
    {"住所1"_cp932, "r2", "s2"}, {"住所2"_cp932, "r3", "s3"}, {"住所3"_cp932, "r4", "s4"}, {"関係"_cp932, "r8", "s8"},
    {"電話番号1"_cp932, "r19", "s19"}, {"電話番号2"_cp932, "r20", "s20"}, {"携帯電話1"_cp932, "r21", "s21"},
    {"携帯電話2"_cp932, "r22", "s22"}, {"FAX", "r23", "s23"}, {"E-メール1"_cp932, "r24", "s24"},
    {"E-メール2"_cp932, "r25", "s25"}, {"携帯電話メール1"_cp932, "r26", "s26"}, {"携帯電話メール2"_cp932, "r27", "s27"},
    {"URL", "r28", "s28"}, {"性別"_cp932, "r30", "s30"}, {"生年月日"_cp932, "r31", "s31"}, {"年齢"_cp932, "r32", "s32"},
    {"会社"_cp932, "r40", "s40"}, {"会社郵便番号"_cp932, "555-6789", "246-8013"}, {"会社郵1"_cp932, "5", "2"},
    {"会社郵2"_cp932, "5", "4"}, {"会社郵3"_cp932, "5", "6"}, {"会社郵4"_cp932, "6", "8"}, {"会社郵5"_cp932, "7", "0"},
    {"会社郵6"_cp932, "8", "1"}, {"会社郵7"_cp932, "9", "3"}, {"会社住所1"_cp932, "r41", "s41"}, {"会社住所2"_cp932, "r42", "s42"},
    {"会社住所3"_cp932, "r43", "s43"}, {"部署"_cp932, "r44", "s44"}, {"役職"_cp932, "r45", "s45"},
    {"会社電話1"_cp932, "r46", "s46"}, {"会社電話2"_cp932, "r47", "s47"}, {"会社FAX"_cp932, "r48", "s48"},
    {"会社E-メール"_cp932, "r49", "s49"}, {"会社URL"_cp932, "r50", "s50"}, {"連名1"_cp932, "r9", "s9"},
    {"敬称1"_cp932, "r10", "s10"}, {"連名2"_cp932, "r11", "s11"}, {"敬称2"_cp932, "r12", "s12"}, {"連名3"_cp932, "r13", "s13"},
    {"敬称3"_cp932, "r14", "s14"}, {"連名4"_cp932, "r15", "s15"}, {"敬称4"_cp932, "r16", "s16"}, {"連名5"_cp932, "r17", "s17"},
    {"敬称5"_cp932, "r18", "s18"}, {"備考1"_cp932, "r34", "s34"}, {"備考2"_cp932, "r35", "s35"}, {"画像"_cp932, "", ""},
};
// clang-format on

// Fills every record column of group g's record n with prefix + column number.
void FillDistinct(CAddressData& g, int n, const std::string& prefix, const std::string& postal,
                  const std::string& companyPostal)
{
    // Columns that hold no record string are skipped, so their numbers never turn up as values.
    for (int k = 0; k <= 50; ++k)
        if (CAddressData::IsRecordStringColumn(k))
            g.StringColumn(k)[n] = prefix + std::to_string(k);
    // These assignments come after the loop so that the two postal codes and the image keep their
    // special values whatever the loop wrote. The postal codes need the 8-byte form, or their
    // digit boxes would come out blank.
    g.m_astrPostalCode[n] = postal;
    g.m_astrCompanyPostalCode[n] = companyPostal;
    g.m_astrImage[n] = prefix + ".png";
}

using FieldMerge = DataDoc;

} // namespace

// One label carries all the attributes at once. With 61 keys, regions 0 to 60 are the recipient
// keys, 61 to 121 the sender keys, and the near misses start at 122. The near misses show that a
// key must match exactly: a space, a lower-case letter, full-width brackets or a doubled suffix
// turns it into free text.
TEST_F(FieldMerge, EveryRecipientAndSenderKeyReadsItsColumn)
{
    // clang-format off
    const std::vector<std::string> nearMisses = {"氏名 (R)"_cp932, "氏名(r)"_cp932, "氏名（R）"_cp932, " 氏名(R)"_cp932,
                                                 "氏名(R)(R)"_cp932,
                                                 "氏名"_cp932, "年(A) "_cp932, "(R)", ""};
    // clang-format on
    std::vector<std::string> attrs;
    for (const KeyCase& k : kKeys)
        attrs.push_back(std::string(k.name) + "(R)");
    for (const KeyCase& k : kKeys)
        attrs.push_back(std::string(k.name) + "(S)");
    attrs.insert(attrs.end(), nearMisses.begin(), nearMisses.end());
    SetTemplate(1, attrs);
    int r = AddRecord(0, {});
    FillDistinct(doc.m_groups[0], r, "r", "123-4567", "555-6789");
    // The last argument is the reservation value; 0 keeps the record off the print list.
    // FillDistinct then replaces its columns.
    int s = AddRecord(kSenderGroup, {}, 0);
    FillDistinct(doc.m_groups[kSenderGroup], s, "s", "890-1234", "246-8013");

    BuildDataPages(doc);

    const int n = static_cast<int>(std::size(kKeys));
    // The indexes below and the key count further down rest on this number, so a key added to the
    // table has to be counted here too.
    ASSERT_EQ(n, 61);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(Text(0, i), kKeys[i].recipient) << kKeys[i].name << "(R)";
        EXPECT_EQ(Text(0, n + i), kKeys[i].sender) << kKeys[i].name << "(S)";
    }
    for (size_t m = 0; m < nearMisses.size(); ++m)
        EXPECT_EQ(Text(0, 2 * n + static_cast<int>(m)), nearMisses[m]) << "free text stays as written";
    // 61 recipient keys, 61 sender keys and 9 automatic ones, in that order: the first sender key
    // is therefore at index 61 and the automatic keys fill 122 to 130.
    EXPECT_EQ(FieldKeyNames().size(), 131u);
    EXPECT_EQ(FieldKeyNames().front(), "登録番号(R)"_cp932);
    EXPECT_EQ(FieldKeyNames()[61], "登録番号(S)"_cp932);
    EXPECT_EQ(FieldKeyNames().back(), "ページNo.(A)"_cp932);
}

// A postal code is used only as three digits, a hyphen and four digits in single bytes. Any of the
// other forms tried here gives eight blanks for the whole code and one blank for each digit box,
// not an empty text.
TEST_F(FieldMerge, PostalBoxesNeedTheEightByteForm)
{
    // The boxes skip the hyphen: in "123-4567" box 4 takes the byte after it, "4", and box 7 the
    // last byte. The company code is left unset, so its two regions show the blanks in each case.
    SetTemplate(1, {"郵便番号(R)"_cp932, "郵1(R)"_cp932, "郵4(R)"_cp932, "郵7(R)"_cp932, "会社郵便番号(R)"_cp932,
                    "会社郵3(R)"_cp932});
    struct Case {
        std::string code;
        std::vector<std::string> expected;
    } cases[] = {
        {"123-4567", {"123-4567", "1", "4", "7", "        ", " "}},
        {"1234567", {"        ", " ", " ", " ", "        ", " "}},
        {"１２３−４５６７"_cp932, {"        ", " ", " ", " ", "        ", " "}},
        {"", {"        ", " ", " ", " ", "        ", " "}},
    };
    for (const Case& c : cases) {
        // With the old record gone, the new one is the only entry and lands on the single label
        // that is checked.
        doc.m_groups[0].RemoveAll();
        AddRecord(0, {{1, c.code}});
        RebuildOnePage(doc);
        BuildDataPages(doc);
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(Text(0, r), c.expected[r]) << c.code << " region " << r;
    }
}

// A blank entry in front of the print start still goes through the merge. Its name becomes empty,
// but its postal keys give blanks of the usual width: 8, 1 and 8 characters.
TEST_F(FieldMerge, BlankEntriesGivePostalBlanksAndEmptyRecipientTexts)
{
    SetTemplate(2, {"氏名(R)"_cp932, "郵便番号(R)"_cp932, "郵2(R)"_cp932, "会社郵便番号(R)"_cp932});
    // The print start counts from 1, so 2 puts one blank entry at position 0 and Taro at position
    // 1.
    doc.m_nPrintStart = 2;
    AddRecord(0, {{5, "Taro"}, {1, "123-4567"}});
    BuildDataPages(doc);
    EXPECT_EQ(Text(0, 0), "");
    EXPECT_EQ(Text(0, 1), "        ");
    EXPECT_EQ(Text(0, 2), " ");
    EXPECT_EQ(Text(0, 3), "        ");
    EXPECT_EQ(Text(1, 0), "Taro");
    EXPECT_EQ(Text(1, 1), "123-4567");
}

// Sheet numbers run on over the pages while the page number follows from the position: position 24
// is sheet 25 and, with 10 labels a page, page 24 / 10 + 1 = 3. The 25 entries need 3 pages, which
// leaves positions 25 to 29 empty.
TEST_F(FieldMerge, AutomaticKeysUseOneDateAndCountOnAcrossPages)
{
    // 25 entries, 10 sheets per page, 3 regions per label.
    SetTemplate(10, {"日付1(A)"_cp932, "シートNo.(A)"_cp932, "ページNo.(A)"_cp932});
    for (int i = 0; i < 25; ++i)
        AddRecord(0, {});
    BuildDataPages(doc);
    ASSERT_EQ(doc.GetPageCount(), 3);
    EXPECT_EQ(Text(0, 0), "2004/7/5");
    EXPECT_EQ(Text(24, 0), "2004/7/5");
    // A page holds 10 x 3 = 30 texts, so index 32 is region 2 of position 10. Reading the array
    // directly also pins down its flat layout.
    EXPECT_EQ(doc.m_astrRegionText[30 + 2], "2") << "first label of page 2";
    EXPECT_EQ(Text(10, 1), "11");
    EXPECT_EQ(Text(24, 1), "25");
    EXPECT_EQ(Text(24, 2), "3");
    for (int p = 25; p < 30; ++p)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(Text(p, r), "") << "position " << p << " has no entry";

    SetTemplate(1, {"日付1(A)"_cp932, "日付2(A)"_cp932, "年(A)"_cp932, "月(A)"_cp932, "日(A)"_cp932, "画像(A)"_cp932,
                    "画像ファイル名(A)"_cp932});
    // The clock is set before the second build, which has to read it anew. Two-digit months and
    // days complement the first date, 2004/7/5, which shows that no zeros are padded in.
    fakes.clock.now = {2026, 12, 18, 0, 0, 0, 5};
    BuildDataPages(doc);
    // The two image keys of the automatic kind are known keys, so they give an empty text where
    // free text would have kept their spelling.
    const std::vector<std::string> expected = {"2026/12/18", "2026年12月18日"_cp932, "2026", "12", "18", "", ""};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(Text(0, r), expected[r]);
}

// Without recipients a number key is found anywhere in the attribute and may carry an offset. The
// record merge accepts the bare key alone and prints such attributes as they are written.
TEST_F(FieldMerge, NumberKeysTakeOffsetsOnlyWithoutRecipients)
{
    // clang-format off
    const std::vector<std::string> attrs = {"ページNo.(A)+1"_cp932, "シートNo.(A)-1"_cp932, "+3シートNo.(A)"_cp932,
                                            "シートNo.(A)+"_cp932,
                                            "シートNo.(A)-2+5"_cp932, "シートNo.(A)ページNo.(A)"_cp932, "xシートNo.(A)"_cp932};
    // clang-format on
    SetTemplate(4, attrs);
    FillWithoutRecipients(doc);
    // Label position 2: sheet number 3, page 1.
    const std::vector<std::string> fill = {"2", "2", "6", "3", "8", "1", "3"};
    for (size_t r = 0; r < attrs.size(); ++r)
        EXPECT_EQ(Text(2, static_cast<int>(r)), fill[r]) << attrs[r];

    // The record merge needs the exact key: everything else is free text.
    RebuildOnePage(doc);
    AddRecord(0, {});
    BuildDataPages(doc);
    for (size_t r = 0; r < attrs.size(); ++r)
        EXPECT_EQ(Text(0, static_cast<int>(r)), attrs[r]);
}

// The sender index must lie from 0 up to, but not including, the number of sender records. Outside
// that range the sender keys give empty texts.
TEST_F(FieldMerge, SenderKeysNeedAValidSender)
{
    // The middle attribute contains "(S)" but is no key. Without a sender it is emptied like the
    // real keys; with one it stays as free text.
    SetTemplate(1, {"氏名(S)"_cp932, "abc(S)def", "住所1(S)"_cp932});
    struct Case {
        const char* what;
        int records;
        int index;
        std::vector<std::string> expected;
    } cases[] = {
        {"absent", 0, 0, {"", "", ""}},
        {"index past the group", 1, 1, {"", "", ""}},
        {"negative index", 1, -1, {"", "", ""}},
        {"present", 2, 1, {"Hanako", "abc(S)def", "Kyoto"}},
    };
    for (const Case& c : cases) {
        doc.m_groups[kSenderGroup].RemoveAll();
        // Record 0 gets different values from record 1, so falling back to the first sender in
        // place of the chosen one would be noticed.
        for (int i = 0; i < c.records; ++i)
            AddRecord(kSenderGroup, {{5, i == 1 ? "Hanako" : "Other"}, {2, i == 1 ? "Kyoto" : "Nara"}}, 0);
        doc.m_nSender = c.index;
        FillWithoutRecipients(doc);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(Text(0, r), c.expected[r]) << c.what;
    }
}

// A record counts only if every column reaches it. The name column still holds "B" at index 1, but
// the address column now ends after one entry, so index 1 is out of range and the name stays
// empty.
TEST_F(FieldMerge, SenderRecordShorterThanItsGroupIsNoSender)
{
    SetTemplate(1, {"氏名(S)"_cp932});
    AddRecord(kSenderGroup, {{5, "A"}}, 0);
    AddRecord(kSenderGroup, {{5, "B"}}, 0);
    doc.m_groups[kSenderGroup].m_astrAddress3.pop_back();
    doc.m_nSender = 1;
    FillWithoutRecipients(doc);
    EXPECT_EQ(Text(0, 0), "");
}

// Text in double quotes loses its quotes. The record merge prints it on the first label of a page
// only, while the fill without recipients puts it on each label. A lone quote and an empty pair
// both give an empty text.
TEST_F(FieldMerge, QuotedTextOnFirstLabelOfEachPageInTheRecordMerge)
{
    SetTemplate(3, {"\"Sale\"", "\"", "\"\""});
    for (int i = 0; i < 7; ++i)
        AddRecord(0, {});
    BuildDataPages(doc);
    for (int p = 0; p < 7; ++p) {
        // With 3 labels a page, positions 0, 3 and 6 start a page.
        EXPECT_EQ(Text(p, 0), p % 3 == 0 ? "Sale" : "") << "position " << p;
        EXPECT_EQ(Text(p, 1), "");
        EXPECT_EQ(Text(p, 2), "");
    }
    RebuildOnePage(doc);
    FillWithoutRecipients(doc);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(Text(p, 0), "Sale") << "every label without recipients";
}

// An attribute holding both "@" and "(CSV)", in either order, is emptied. This goes before the
// other rules: the second attribute also contains a recipient key and is emptied all the same.
TEST_F(FieldMerge, CsvMarkerEmptiesInEveryVariant)
{
    SetTemplate(2, {"@x(CSV)", "(CSV)@氏名(R)"_cp932, "ァ(CSV)"_cp932, "@(CSV)"});
    // ァ is 0x83 0x40: its second byte is no "@".
    AddRecord(kSenderGroup, {}, 0);
    FillWithoutRecipients(doc);
    // Position 1 is checked since the fill without recipients reaches both labels; the record
    // merge below has a single entry and so fills position 0.
    EXPECT_EQ(Text(1, 0), "");
    EXPECT_EQ(Text(1, 1), "");
    EXPECT_EQ(Text(1, 2), "ァ(CSV)"_cp932);
    AddRecord(0, {});
    RebuildOnePage(doc);
    BuildDataPages(doc);
    EXPECT_EQ(Text(0, 0), "");
    EXPECT_EQ(Text(0, 1), "");
    EXPECT_EQ(Text(0, 2), "ァ(CSV)"_cp932);
    EXPECT_EQ(Text(0, 3), "");
}

// Digits turn into kanji when the option is on and the font face holds an "@", which in Windows
// marks a vertical font. The hyphen stays as it is.
TEST_F(FieldMerge, KanjiDigitsInVerticalFontsOnly)
{
    struct Case {
        const char* face;
        BOOL option;
        const char* expected;
    } cases[] = {
        {"@ＭＳ 明朝"_cp932, 1, "一二三-四五六七"_cp932},
        {"ＭＳ 明朝"_cp932, 1, "123-4567"},
        {"@ＭＳ 明朝"_cp932, 0, "123-4567"},
        {"ＭＳ ァ"_cp932, 1, "123-4567"},                // 0x83 0x40 holds the byte of "@" but is no "@"
        {"ＭＳ@明朝"_cp932, 1, "一二三-四五六七"_cp932}, // an "@" anywhere in the face counts
    };
    for (const Case& c : cases) {
        SetTemplate(1, {"郵便番号(R)"_cp932}, c.face);
        doc.m_bKanjiDigits = c.option;
        doc.m_groups[0].RemoveAll();
        AddRecord(0, {{1, "123-4567"}});
        BuildDataPages(doc);
        EXPECT_EQ(Text(0, 0), c.expected) << c.face;
    }
}

TEST(KanjiDigits, ConvertsDigitByDigitAndByCharacter)
{
    // Both half-width and full-width digits convert, one at a time, so "120" becomes three kanji
    // digits and no number word. The scan has to step by whole characters: in CP932 the second
    // byte of one character and the first of the next can look like a digit.
    const std::pair<std::string, std::string> cases[] = {
        {"120", "一二〇"_cp932},
        {"１２０９"_cp932, "一二〇九"_cp932},
        {"3丁目4-56"_cp932, "三丁目四-五六"_cp932},
        {"モP"_cp932, "モP"_cp932}, // モ P is 0x83 0x82 0x50 and holds the bytes of １
        {"ソ1"_cp932, "ソ一"_cp932},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ToKanjiDigits(in), out) << in;
}

// The image is scaled to the largest size that fits and is centred on the other axis. The y axis
// points up, so the bottom is the smaller number.
TEST_F(FieldMerge, FitRectToImageKeepsTheAspectRatio)
{
    fakes.images.sizes["square.png"] = {100, 100};
    fakes.images.sizes["wide.png"] = {400, 100};
    // A width of zero gives no ratio, so this image has to leave the rectangle unchanged, like a
    // missing one.
    fakes.images.sizes["broken.png"] = {0, 100};
    const RECT rc{0, 0, 400, -200};
    struct Case {
        BOOL option;
        const char* path;
        RECT expected;
    } cases[] = {
        {1, "square.png", {100, 0, 300, -200}},
        {1, "wide.png", {0, -50, 400, -150}},
        {0, "square.png", rc},
        {1, "", rc},
        {1, "missing.png", rc},
        {1, "broken.png", rc},
    };
    for (const Case& c : cases) {
        doc.m_bFitImageAspect = c.option;
        EXPECT_EQ(FitRectToImage(doc, rc, c.path), c.expected) << c.path << " option " << c.option;
    }
}

// The image key leaves its region's text empty and puts the path into the region's image. Without
// a record both the image and the rectangle stay as the template placed them, whereas a record
// with an empty column removes the image.
TEST_F(FieldMerge, ImageKeySetsThePathAndFitsOnlyWithARecord)
{
    fakes.images.sizes["face.png"] = {100, 100};
    SetTemplate(2, {"画像(R)"_cp932});
    // Copied before the merge, which changes the rectangle in place.
    const RECT placed = doc.m_arcRegion[0];
    FillWithoutRecipients(doc);
    EXPECT_EQ(doc.m_astrRegionImage[0], "region.png");
    EXPECT_EQ(doc.m_arcRegion[0], placed);

    AddRecord(0, {{36, "face.png"}});
    AddRecord(0, {});
    BuildDataPages(doc);
    EXPECT_EQ(Text(0, 0), "");
    EXPECT_EQ(doc.m_astrRegionImage[0], "face.png");
    // 400 x 30 fitted to a square image: 30 wide, centred.
    EXPECT_EQ(doc.m_arcRegion[0], (RECT{10 + 185, placed.top, 10 + 185 + 30, placed.bottom}));
    EXPECT_EQ(doc.m_astrRegionImage[1], "") << "an empty column removes the image";
}

// The sender's image does not depend on a recipient, so the same path and fitted rectangle must
// come out of all three ways of filling a label.
TEST_F(FieldMerge, SenderImageKeySetsThePathAndFitsInEveryVariant)
{
    fakes.images.sizes["logo.png"] = {100, 100};
    doc.m_bFitImageAspect = 1;
    AddRecord(kSenderGroup, {{36, "logo.png"}}, 0);
    // 400 x 30 fitted to a square image: 30 wide, centred.
    const auto expectFitted = [&](const char* variant) {
        EXPECT_EQ(Text(0, 0), "") << variant;
        EXPECT_EQ(doc.m_astrRegionImage[0], "logo.png") << variant;
        EXPECT_EQ(doc.m_arcRegion[0], (RECT{10 + 185, -10, 10 + 185 + 30, -40})) << variant;
    };
    SetTemplate(2, {"画像(S)"_cp932});
    FillWithoutRecipients(doc);
    expectFitted("no-record fill");
    // The template is set again before each variant. A rectangle already fitted to 30 x 30 would
    // stay the same when fitted once more, so a variant that did nothing would pass.
    SetTemplate(2, {"画像(S)"_cp932});
    BuildDataPages(doc);
    expectFitted("empty-list merge");
    SetTemplate(2, {"画像(S)"_cp932});
    // The recipient has another image, so taking it from the wrong record gives a wrong path.
    AddRecord(0, {{36, "other.png"}});
    BuildDataPages(doc);
    expectFitted("record merge");
}

// The box starts with an empty entry for no attribute, followed by the merge's key names in the
// same order.
TEST(FieldKeys, AttributeBoxOffersExactlyTheMergedKeys)
{
    // A key offered in the box but spelt differently in the merge would print as free text.
    std::vector<std::string> expected{std::string()};
    expected.insert(expected.end(), FieldKeyNames().begin(), FieldKeyNames().end());
    EXPECT_EQ(TemplateAttributeList(), expected);
}

// A template without regions or without sheets gives nothing to fill, and the merge functions have
// to return before they divide or index by those counts. Even then the document still counts one
// page.
TEST_F(FieldMerge, NothingHappensWithoutTemplateSheetsOrRegions)
{
    SetTemplate(2, {"日付1(A)"_cp932, "free"});
    doc.m_template.m_astrRegionAttr.clear();
    FillWithoutRecipients(doc);
    MergeAddressFields(doc);
    EXPECT_EQ(Text(0, 0), "");

    SetTemplate(2, {"日付1(A)"_cp932, "free"});
    doc.m_template.ForEachSheetArray([](auto& a) { a.clear(); });
    AddRecord(0, {});
    MergeAddressFields(doc);
    FillWithoutRecipients(doc);
    EXPECT_EQ(doc.m_astrRegionText[0], "");
    BuildDataPages(doc);
    EXPECT_EQ(doc.GetPageCount(), 1);
}

// The name needs 769 units in a region 400 wide. Mode 1 lowers the height to 20 and takes 5 off
// the top and the bottom, mode 2 moves the right edge to 10 + 769, and modes 0 and 3 change
// neither rectangle nor font.
TEST_F(FieldMerge, OverflowFitRunsOnEveryVisitedRegion)
{
    // Regions are 400 x 30 with a spacing of 4; the fake measures half-width characters at half the
    // height: 40 x (15 + 4) + 9 at height 30, 40 x (10 + 4) + 7 at height 20.
    const std::string longName(40, 'n');
    struct Case {
        int mode;
        RECT nameRect;
        LONG height;
    } cases[] = {
        {0, {10, -10, 410, -40}, -150},
        {1, {10, -15, 410, -35}, 20},
        {2, {10, -10, 10 + 769, -40}, 30},
        {3, {10, -10, 410, -40}, -150},
    };
    for (const Case& c : cases) {
        SetTemplate(2, {"氏名(R)"_cp932, "free", "住所1(R)"_cp932});
        doc.m_groups[0].RemoveAll();
        // The address stays unset, so region 2 is the empty text and region 1, "free", the one
        // that fits.
        AddRecord(0, {{5, longName}});
        doc.m_nOverflowData = c.mode;
        BuildDataPages(doc);
        EXPECT_EQ(doc.m_arcRegion[0], c.nameRect) << "mode " << c.mode;
        EXPECT_EQ(doc.m_alfRegionFont[0].lfHeight, c.height) << "mode " << c.mode;
        // A text that fits, and an empty one, still get the cross size as their height.
        LONG fitted = c.mode == 1 || c.mode == 2 ? 30 : -150;
        EXPECT_EQ(doc.m_alfRegionFont[1].lfHeight, fitted);
        EXPECT_EQ(doc.m_alfRegionFont[2].lfHeight, fitted);
        EXPECT_EQ(doc.m_alfRegionFont[3].lfHeight, -150) << "position 1 has no entry and is not visited";
    }
}

// The conversion to kanji has to come before the measuring. As half-width digits the text would
// need 20 x (15 + 4) = 380 plus a small extra and would fit into 400; as kanji it needs 688, and
// the region is widened.
TEST_F(FieldMerge, OverflowFitMeasuresTheKanjiText)
{
    SetTemplate(1, {"free"}, "@IPAGothic");
    // The attribute is changed in the template, so PlaceTemplate has to run again to carry it to
    // the page.
    doc.m_template.m_astrRegionAttr[0] = std::string(20, '1');
    doc.PlaceTemplate();
    doc.m_nOverflowData = 2;
    doc.m_bKanjiDigits = 1;
    FillWithoutRecipients(doc);
    // Twenty digits became twenty kanji of two bytes each.
    EXPECT_EQ(Text(0, 0).size(), 40u);
    // Twenty full-width characters at height 30 and spacing 4: 680 + 8.
    EXPECT_EQ(doc.m_arcRegion[0].right, 10 + 688);
}
