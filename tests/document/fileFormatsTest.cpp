/*
 * Pins the byte layout of the address groups, the rule table, the sheet template and the whole
 * document, and checks how damaged input is handled. The order tests give each array a different
 * length, store the object and walk the bytes, so a swapped, missing or extra array shows up as a
 * wrong count or a wrong end position. Round trips compare the bytes of a second store with the
 * first, which covers the stored members without a comparison operator. The refusal tests load cut
 * or inconsistent streams into a live object and expect an exception, with the checked state of
 * that object as it was.
 */
#include <gtest/gtest.h>

#include "document/addressData.h"
#include "document/autoReplaceData.h"
#include "document/labelSheetTemplate.h"
#include "document/penwickDoc.h"
#include "platform/cp932Literal.h"
#include "support/fakes.h"

namespace {

// A default-constructed archive stores, while one built from bytes loads. Serialize serves both
// directions, which is why obj is not const.
std::vector<uint8_t> Store(auto& obj)
{
    CArchive ar;
    obj.Serialize(ar);
    return ar.Bytes();
}

// Reads a little-endian 32-bit value. The top byte is widened to unsigned first, because shifting
// 0xFF by 24 does not fit a signed int; 98 EF FF FF gives -4200. There is no range check, so off +
// 3 must lie inside b.
int32_t IntAt(const std::vector<uint8_t>& b, size_t off)
{
    return static_cast<int32_t>(b[off] | (b[off + 1] << 8) | (b[off + 2] << 16) | (uint32_t(b[off + 3]) << 24));
}

// A template with one of everything, every value different.
CLabelSheetTemplate SampleTemplate(int sheets, int regions, int lines)
{
    CLabelSheetTemplate t;
    // Starts from the defaults, so the arrays not filled below are those of a reset template.
    t.Reset();
    t.m_rcPaper = {0, 0, 2100, -2970};
    t.m_strPaperImage = "用紙.png"_cp932;
    t.m_bVerticalRegions = 1, t.m_bPrintSheetFrame = 1, t.m_bRoundSheets = 1, t.m_bPrintLines = 1;
    t.m_nSpare1 = 7, t.m_nSpare2 = 8, t.m_nSpare3 = 9;
    for (int i = 0; i < sheets; ++i) {
        // Sheets stand side by side, each 1000 wide: sheet 1 runs from 1000 to 2000. y goes
        // negative down the paper.
        t.m_arcSheet.push_back({i * 1000, 0, i * 1000 + 1000, -500});
        t.m_aclrSheetBack.push_back(0xFFFFFF - i);
        t.m_astrSheetImage.push_back("s" + std::to_string(i));
        t.m_anSheetSpare1.push_back(i + 1);
        t.m_anSheetBleedX.push_back(i + 2);
        t.m_anSheetBleedY.push_back(i + 3);
        t.m_abSheetImageAspect.push_back(1);
        t.m_anSheetImageAngle.push_back(90);
        t.m_abSheetEllipse.push_back(i % 2);
        t.m_anSheetImageTransparency.push_back(40);
        t.m_astrSheetSpare.push_back("x");
        t.m_anSheetSpare2.push_back(i + 4);
    }
    // Each pass pushes one value to every region array used here; region arrays belong together by
    // index and must stay equally long, or loading refuses the stream.
    for (int i = 0; i < regions; ++i) {
        t.m_arcRegion.push_back({100 + i, -100, 300 + i, -200});
        t.m_astrRegionAttr.push_back("氏名(R)"_cp932);
        LOGFONTA lf;
        lf.lfHeight = -150 - i;
        lf.SetFaceName("ＭＳ 明朝"_cp932);
        t.m_alfRegionFont.push_back(lf);
        t.m_aclrRegionText.push_back(0x0000FF);
        t.m_anRegionAlign.push_back(1);
        t.m_anRegionOutlineWidth.push_back(5);
        t.m_aclrRegionOutline.push_back(0x00FF00);
        t.m_aclrRegionBack.push_back(0x123456);
        t.m_abRegionNoBack.push_back(0);
        t.m_astrRegionImage.push_back("img");
        t.m_anRegionSpare1.push_back(3);
        t.m_aRegionBorderSides.push_back({1, 0, 1, 0});
        t.m_anRegionBorderWidth.push_back(2);
        t.m_aclrRegionBorder.push_back(0x654321);
        t.m_anRegionLayer.push_back(2 + i);
        t.m_anRegionSpare2.push_back(11);
        t.m_anRegionImageAngle.push_back(180);
        t.m_anRegionCharExtra.push_back(4);
        t.m_anRegionSpare3.push_back(12);
        t.m_aclrRegionImageKey.push_back(0xFF00FF);
        t.m_abRegionImageKey.push_back(1);
        t.m_anRegionImageTransparency.push_back(30);
        t.m_astrRegionSpare.push_back("r");
        t.m_abRegionEllipse.push_back(1);
    }
    // A line is one index across four arrays: start, end, width and colour.
    for (int i = 0; i < lines; ++i) {
        t.m_aptLineStart.push_back({i, -i});
        t.m_aptLineEnd.push_back({i + 100, -i});
        t.m_anLineWidth.push_back(3);
        t.m_aclrLine.push_back(0x111111);
    }
    return t;
}

// Gives every array a length of its own and records the order in which the stream must hold them, with
// the element size (0 for strings), so that a walk over the bytes pins the order and the element forms.
struct ArrayLayout {
    // Length and element size of each array, in the order in which the calls were made.
    std::vector<std::pair<size_t, size_t>> arrays;
    template <class T> void operator()(std::vector<T>& v)
    {
        // The k-th array gets k elements: the size is taken before Again appends its entry. No two
        // arrays filled this way share a length, so an exchange of two is seen in their counts.
        v.assign(arrays.size() + 1, T{});
        Again(v);
    }
    // Records an array without resizing it, for one that the stream holds a second time.
    template <class T> void Again(const std::vector<T>& v)
    {
        // Using sizeof relies on each element being stored at the same width as in memory.
        arrays.push_back({v.size(), std::is_same_v<T, std::string> ? 0 : sizeof(T)});
    }
    // Walks the arrays from off (empty strings take their one length byte) and returns where they end.
    size_t Walk(const std::vector<uint8_t>& b, size_t off) const
    {
        // An array is a two-byte count followed by its elements. Three 32-bit values take 2 + 3 *
        // 4 = 14 bytes, three empty strings 2 + 3 = 5. The lengths here are small enough for the
        // short form of the count.
        for (size_t k = 0; k < arrays.size(); ++k) {
            auto [n, size] = arrays[k];
            // at() throws past the end, so a stream that is too short fails the test instead of
            // being read out of bounds.
            EXPECT_EQ(b.at(off) | (b.at(off + 1) << 8), static_cast<int>(n)) << "array " << k + 1;
            off += 2 + n * (size ? size : 1);
        }
        return off;
    }
};

} // namespace

TEST(RecordStreams, EmptyGroupAndRuleTable)
{
    CAddressData g;
    auto bytes = Store(g);
    // An empty array is only its two-byte count: 56 columns make 112 bytes, and the 12 rule arrays
    // below make 24.
    EXPECT_EQ(bytes, std::vector<uint8_t>(112, 0));
    CAutoReplaceData r;
    EXPECT_EQ(Store(r), std::vector<uint8_t>(24, 0));
}

TEST(RecordStreams, OneRecordFillsTheRecordColumnsOnly)
{
    CAddressData g;
    g.AppendEmptyRecord();
    g.m_astrName[0] = "山田"_cp932;
    auto bytes = Store(g);
    CArchive in(bytes);
    // The stream carries no type information, so the loop has to consume each column with its
    // right type to stay aligned for the next count.
    for (int k = 0; k < CAddressData::kColumnCount; ++k) {
        size_t n = in.ReadCount();
        // Column 51, counted from 0, is the only integer column, m_anPrintReserved. The history
        // and spare columns do not grow with a record and stay at count 0.
        bool record = CAddressData::IsRecordStringColumn(k) || k == 51;
        EXPECT_EQ(n, record ? 1u : 0u) << k;
        if (k == 51) {
            int32_t v;
            in >> v;
        } else {
            for (size_t i = 0; i < n; ++i) {
                std::string s;
                in >> s;
            }
        }
    }
    // Nothing may follow the last column.
    EXPECT_EQ(in.Remaining(), 0u);
    CAddressData back;
    // The first archive has been read to its end, so loading needs a fresh one over the same
    // bytes.
    CArchive in2(bytes);
    back.Serialize(in2);
    EXPECT_EQ(back.m_astrName, g.m_astrName);
}

TEST(RecordStreams, ColumnsInTheirStoredOrder)
{
    CAddressData g;
    ArrayLayout a;
    // The order of these calls is the stored order under test; moving one changes what the test
    // demands of the file format.
    a(g.m_astrRegNo), a(g.m_astrPostalCode), a(g.m_astrAddress1), a(g.m_astrAddress2), a(g.m_astrAddress3);
    a(g.m_astrName), a(g.m_astrHonorific), a(g.m_astrKana), a(g.m_astrRelation), a(g.m_astrJointName1);
    a(g.m_astrJointHonorific1), a(g.m_astrJointName2), a(g.m_astrJointHonorific2), a(g.m_astrJointName3);
    a(g.m_astrJointHonorific3), a(g.m_astrJointName4), a(g.m_astrJointHonorific4), a(g.m_astrJointName5);
    a(g.m_astrJointHonorific5), a(g.m_astrPhone1), a(g.m_astrPhone2), a(g.m_astrMobile1), a(g.m_astrMobile2);
    a(g.m_astrFax), a(g.m_astrEmail1), a(g.m_astrEmail2), a(g.m_astrMobileMail1), a(g.m_astrMobileMail2);
    a(g.m_astrUrl), a(g.m_astrCompanyPostalCode), a(g.m_astrSex), a(g.m_astrBirthday), a(g.m_astrAge);
    a(g.m_astrSpare1), a(g.m_astrNote1), a(g.m_astrNote2), a(g.m_astrImage), a(g.m_astrSpare2), a(g.m_astrSpare3);
    a(g.m_astrSpare4), a(g.m_astrCompany), a(g.m_astrCompanyAddress1), a(g.m_astrCompanyAddress2);
    a(g.m_astrCompanyAddress3), a(g.m_astrDepartment), a(g.m_astrPosition), a(g.m_astrCompanyPhone1);
    a(g.m_astrCompanyPhone2), a(g.m_astrCompanyFax), a(g.m_astrCompanyEmail), a(g.m_astrCompanyUrl);
    a(g.m_anPrintReserved), a(g.m_astrHistoryRegNo), a(g.m_astrHistorySubject), a(g.m_astrHistoryDate);
    a(g.m_astrHistoryNote);
    // Guards the list above against a forgotten column before the bytes are walked.
    ASSERT_EQ(a.arrays.size(), 56u);
    auto bytes = Store(g);
    // Ending exactly at the size also rules out extra bytes after the last array.
    EXPECT_EQ(a.Walk(bytes, 0), bytes.size());

    CAutoReplaceData r;
    ArrayLayout b;
    b(r.m_abEnabled), b(r.m_astrAttr), b(r.m_astrSearch), b(r.m_astrMin), b(r.m_astrMax), b(r.m_astrReplace);
    b(r.m_astrNotFound), b(r.m_aclrText), b(r.m_abKeepText), b(r.m_aclrBack), b(r.m_abKeepBack), b(r.m_astrImage);
    bytes = Store(r);
    EXPECT_EQ(b.Walk(bytes, 0), bytes.size());
}

TEST(RecordStreams, GroupWithUnequalColumnsIsRefusedAndTheLiveGroupKept)
{
    CAddressData bad;
    bad.AppendEmptyRecord();
    // The name column now has two entries and the other record columns one. Storing does not check
    // this; loading does.
    bad.m_astrName.push_back("extra");
    auto bytes = Store(bad);
    CAddressData live;
    live.AppendEmptyRecord();
    live.m_astrName[0] = "keep";
    CArchive in(bytes);
    EXPECT_THROW(live.Serialize(in), CArchiveException);
    // The unequal columns can only be found after reading, so the data read must not reach the
    // live group before the check has passed.
    EXPECT_EQ(live.m_astrName, std::vector<std::string>{"keep"});
}

TEST(TemplateStream, ResetTemplateBytes)
{
    CLabelSheetTemplate t;
    t.Reset();
    auto b = Store(t);
    // Paper rectangle 16, length byte of the empty image name 1, seven integers 28, and 47 empty
    // arrays of two bytes each: 139 in all.
    ASSERT_EQ(b.size(), 16 + 1 + 28 + 47 * 2u);
    EXPECT_EQ(IntAt(b, 0), 0);
    // The rectangle is stored as left, top, right, bottom, so offset 8 is the right edge and 12
    // the bottom.
    EXPECT_EQ(IntAt(b, 8), 2970);
    EXPECT_EQ(IntAt(b, 12), -4200);
    EXPECT_EQ(b[16], 0);
    // The seventh integer, m_nSpare3, is the only one of the seven with a default other than 0
    // that is checked here; the array counts start right after it at 45.
    EXPECT_EQ(IntAt(b, 17 + 24), 1);
    for (size_t i = 45; i < b.size(); ++i)
        EXPECT_EQ(b[i], 0) << i;
}

TEST(TemplateStream, ArraysInTheirStoredOrderAndForms)
{
    CLabelSheetTemplate t;
    t.Reset();
    t.m_rcPaper = {1, 2, 3, 4};
    t.m_strPaperImage = "p";
    // Numbered in stored order, so that the loop below can expect 11 + i at position i.
    t.m_bVerticalRegions = 11, t.m_bPrintSheetFrame = 12, t.m_bRoundSheets = 13, t.m_bPrintLines = 14;
    t.m_nSpare1 = 15, t.m_nSpare2 = 16, t.m_nSpare3 = 17;
    ArrayLayout a;
    a(t.m_arcSheet), a(t.m_arcRegion), a(t.m_aptLineStart), a(t.m_aptLineEnd), a(t.m_anLineWidth), a(t.m_aclrLine);
    // The region rectangles are stored twice, as the second and again as the tenth array. Again
    // records the second copy at its existing length of 2.
    a(t.m_astrRegionAttr), a(t.m_alfRegionFont), a(t.m_aclrRegionText), a.Again(t.m_arcRegion);
    a(t.m_anRegionAlign), a(t.m_anRegionOutlineWidth), a(t.m_aclrRegionOutline), a(t.m_aclrRegionBack);
    a(t.m_abRegionNoBack), a(t.m_astrRegionImage), a(t.m_anRegionSpare1), a(t.m_aRegionBorderSides);
    a(t.m_anRegionBorderWidth), a(t.m_aclrRegionBorder), a(t.m_anRegionLayer), a(t.m_anRegionSpare2);
    a(t.m_aclrSheetBack), a(t.m_astrSheetImage), a(t.m_anSheetSpare1), a(t.m_anSheetBleedX), a(t.m_anSheetBleedY);
    a(t.m_abSheetImageAspect), a(t.m_anSheetImageAngle), a(t.m_anRegionImageAngle), a(t.m_anRegionCharExtra);
    a(t.m_anRegionSpare3), a(t.m_aclrRegionImageKey), a(t.m_abRegionImageKey), a(t.m_abSheetEllipse);
    a(t.m_anSheetImageTransparency), a(t.m_astrSheetSpare), a(t.m_anSheetSpare2), a(t.m_anRegionImageTransparency);
    a(t.m_astrRegionSpare), a(t.m_abRegionEllipse), a(t.m_arcSpare1), a(t.m_arcSpare2), a(t.m_anSpare3);
    a(t.m_arcSpare4), a(t.m_arcSpare5), a(t.m_anSpare6);
    ASSERT_EQ(a.arrays.size(), 47u);

    auto b = Store(t);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(IntAt(b, 4 * i), i + 1);
    // The one-character name moves everything behind it by one byte: the integers start at 18 and
    // the arrays at 46.
    EXPECT_EQ(b[16], 1);
    EXPECT_EQ(b[17], 'p');
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(IntAt(b, 18 + 4 * i), 11 + i);
    EXPECT_EQ(a.Walk(b, 18 + 28), b.size());
}

TEST(TemplateStream, RoundTripAndTheSecondRegionCopyWins)
{
    CLabelSheetTemplate t = SampleTemplate(2, 2, 1);
    auto bytes = Store(t);
    CLabelSheetTemplate back;
    CArchive in(bytes);
    back.Serialize(in);
    // Comparing a second store with the first covers all stored members at once.
    EXPECT_EQ(Store(back), bytes);

    // Rewrite the first copy of the region rectangles with other values: the second copy counts.
    size_t firstCopy = 16 + 9 + 28 + 2 + 2 * 16 + 2;
    // Checks the computed offset before writing to it: rectangle 16, name 9 (one length byte and
    // eight CP932 bytes), integers 28, a count, two sheet rectangles and another count make 89,
    // where the first region's left edge must be 100.
    ASSERT_EQ(IntAt(bytes, firstCopy), 100);
    // Turns the left edge 100 of the first copy into 85.
    bytes[firstCopy] = 0x55;
    CLabelSheetTemplate again;
    CArchive in2(bytes);
    again.Serialize(in2);
    EXPECT_EQ(again.m_arcRegion[0].left, 100);
}

TEST(TemplateStream, TruncatedTemplateLeavesTheLiveOneUnchanged)
{
    CLabelSheetTemplate full = SampleTemplate(3, 2, 2);
    auto bytes = Store(full);
    // A shape unlike the stored one, with one sheet instead of three, so a partly taken over load
    // would alter its bytes.
    CLabelSheetTemplate live = SampleTemplate(1, 0, 0);
    auto before = Store(live);
    // The cuts fall before the first byte, inside the paper rectangle, inside the sheet
    // rectangles, halfway, and inside the count of the last array. The last one shows that a load
    // missing a single byte is still refused whole.
    for (size_t cut : {size_t(0), size_t(10), size_t(60), bytes.size() / 2, bytes.size() - 1}) {
        CArchive in(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
        EXPECT_THROW(live.Serialize(in), CArchiveException) << cut;
        EXPECT_EQ(Store(live), before) << cut;
    }
}

TEST(DocumentStream, RoundTripKeepsEveryStoredMember)
{
    ScopedFakes fakes;
    CPENWICKDoc doc;
    doc.OnNewDocument();
    doc.m_template = SampleTemplate(2, 3, 2);
    // Places the three template regions on both sheets, which gives the document six regions of
    // its own to store.
    doc.PlaceTemplate();
    doc.ResetSheetAttributes();
    doc.m_nLayoutRows = 2, doc.m_nLayoutCols = 3, doc.m_nCurSheet = 2;
    doc.m_strTemplateName = "宛名12面"_cp932;
    doc.m_rcPaper = {0, 0, 1000, -1480};
    doc.m_bPrintSheetFrame = 1, doc.m_nSpare2 = 5, doc.m_bAllSheets = 0, doc.m_nSpare3 = 6;
    doc.m_bVerticalRegions = 1, doc.m_bRoundSheets = 1, doc.m_bPrintLines = 0, doc.m_nSpare1 = 8;
    doc.m_nSender = 3, doc.m_nPrintStart = 4;
    doc.m_astrRegionText[1] = "東京都"_cp932;
    // Deliberately two columns entries against one row entry: these layout arrays are not held to
    // a common length, and the load below must accept and keep them as they are.
    doc.m_anSheetLayoutCols = {3, 3};
    doc.m_anSheetLayoutRows = {2};
    doc.m_anLayoutSheet.push_back(9);
    doc.m_arcSpare1 = {{1, 2, 3, 4}};
    doc.m_anSpare6 = {42};
    doc.m_groups[0].AppendEmptyRecord();
    doc.m_groups[0].m_astrRegNo[0] = "A-1";
    doc.m_groups[0].AppendHistory("A-1", "年賀状"_cp932, "2026/01/01", "");
    // The first and the last of the twenty groups are used, so a loop that stops early would lose
    // data here.
    doc.m_groups[19].AppendEmptyRecord();
    doc.m_groups[19].m_astrSpare2 = {"kept"};

    CArchive out;
    doc.Serialize(out);
    auto bytes = out.Bytes();

    CPENWICKDoc back;
    back.OnNewDocument();
    // This array is not part of the stream. It gets a wrong length beforehand to show that loading
    // resizes it to the number of regions.
    back.m_anRegionSpare1.assign(1, 5);
    CArchive in(bytes);
    back.Serialize(in);
    CArchive again;
    back.Serialize(again);
    // The reloaded document must produce the same bytes, unequal layout arrays and history rows
    // included.
    EXPECT_EQ(again.Bytes(), bytes);
    EXPECT_EQ(back.m_strTemplateName, "宛名12面"_cp932);
    EXPECT_EQ(back.m_nPrintStart, 4);
    EXPECT_EQ(back.m_groups[19].m_astrSpare2, std::vector<std::string>{"kept"});
    EXPECT_EQ(back.m_anRegionSpare1.size(), back.m_astrRegionText.size());
    // m_anSheetSpare1 is not stored either and has to follow the number of sheets.
    EXPECT_EQ(back.m_anSheetSpare1.size(), back.m_arcSheet.size());
    // Loading also sets the state around the data: the document counts as loaded and no region is
    // selected.
    EXPECT_EQ(back.m_bLoaded, 1);
    EXPECT_EQ(back.m_nSelRegion, -1);
}

TEST(DocumentStream, ScalarsArraysTemplateAndGroupsInTheirStoredOrder)
{
    ScopedFakes fakes;
    CPENWICKDoc doc;
    doc.OnNewDocument();
    // Empties the document first; the array lengths are then set only by the calls below.
    doc.DeleteContents();
    doc.m_nLayoutRows = 1, doc.m_nLayoutCols = 2, doc.m_nCurSheet = 3;
    // Two characters, so the string takes three bytes from offset 12 and the rectangle starts at
    // 15.
    doc.m_strTemplateName = "kx";
    doc.m_rcPaper = {4, 5, 6, 7};
    doc.m_bPrintSheetFrame = 11, doc.m_nSpare2 = 12, doc.m_bAllSheets = 13, doc.m_nSpare3 = 14;
    doc.m_bVerticalRegions = 15, doc.m_bRoundSheets = 16, doc.m_bPrintLines = 17, doc.m_nSpare1 = 18;
    doc.m_nSender = 19, doc.m_nPrintStart = 20;
    ArrayLayout a;
    a(doc.m_astrRegionText), a(doc.m_arcSheet), a(doc.m_alfRegionFont), a(doc.m_aclrRegionText), a(doc.m_arcRegion);
    a(doc.m_anRegionAlign), a(doc.m_anRegionOutlineWidth), a(doc.m_aclrRegionOutline), a(doc.m_aptLineStart);
    a(doc.m_aptLineEnd), a(doc.m_anLineWidth), a(doc.m_aclrLine), a(doc.m_aclrRegionBack), a(doc.m_abRegionNoBack);
    a(doc.m_astrRegionImage), a(doc.m_aRegionBorderSides), a(doc.m_anRegionBorderWidth), a(doc.m_aclrRegionBorder);
    a(doc.m_anRegionLayer), a(doc.m_anRegionSheet), a(doc.m_aclrSheetBack), a(doc.m_astrSheetImage);
    a(doc.m_anSheetBleedX), a(doc.m_anSheetBleedY), a(doc.m_abSheetImageAspect), a(doc.m_anRegionSpare2);
    a(doc.m_anSheetImageAngle), a(doc.m_anRegionImageAngle), a(doc.m_anRegionCharExtra), a(doc.m_anRegionSpare3);
    a(doc.m_aclrRegionImageKey), a(doc.m_abRegionImageKey), a(doc.m_anSheetLayoutCols), a(doc.m_anSheetLayoutRows);
    a(doc.m_anLayoutSheet), a(doc.m_abSheetEllipse), a(doc.m_anSheetImageTransparency), a(doc.m_astrSheetSpare);
    a(doc.m_anSheetSpare2), a(doc.m_anRegionImageTransparency), a(doc.m_astrRegionSpare), a(doc.m_abRegionEllipse);
    a(doc.m_astrRegionAttr), a(doc.m_arcSpare1), a(doc.m_arcSpare2), a(doc.m_anSpare3), a(doc.m_arcSpare4);
    a(doc.m_arcSpare5), a(doc.m_anSpare6);
    // The document holds 49 arrays of its own, before the template and the groups.
    ASSERT_EQ(a.arrays.size(), 49u);
    doc.m_template = SampleTemplate(1, 1, 1);
    // The groups get 1, 8 and 20 records and the others none, so groups written in a wrong order
    // would not match.
    for (int g : {0, 7, 19}) {
        for (int r = 0; r <= g; ++r)
            doc.m_groups[g].AppendEmptyRecord();
    }

    CArchive ar;
    doc.SerializeContent(ar);
    const auto& b = ar.Bytes();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(IntAt(b, 4 * i), i + 1);
    EXPECT_EQ(b[12], 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(IntAt(b, 15 + 4 * i), 4 + i);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(IntAt(b, 31 + 4 * i), 11 + i);
    // Three integers 12, name 3, rectangle 16 and ten integers 40 put the first array at 71.
    size_t off = a.Walk(b, 71);

    // Then the template and the twenty groups, each in its own stream form and nothing between them.
    std::vector<uint8_t> rest = Store(doc.m_template);
    // Each group is stored by itself and joined in index order; the document's stream must contain
    // exactly the same bytes.
    for (auto& g : doc.m_groups) {
        auto one = Store(g);
        rest.insert(rest.end(), one.begin(), one.end());
    }
    // Comparing the whole remainder also excludes separators and trailing data.
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + static_cast<std::ptrdiff_t>(off), b.end()), rest);
}

TEST(DocumentStream, DamagedFilesAreErrorsAndNothingHalfReadSurvives)
{
    ScopedFakes fakes;
    CPENWICKDoc doc;
    doc.OnNewDocument();
    doc.m_template = SampleTemplate(2, 2, 1);
    doc.PlaceTemplate();
    doc.m_groups[3].AppendEmptyRecord();
    CArchive out;
    doc.Serialize(out);
    auto bytes = out.Bytes();

    // The cuts hit the first integer, the scalar block, the middle of the data and the very last
    // byte.
    for (size_t cut : {size_t(3), size_t(40), bytes.size() / 3, bytes.size() - 1}) {
        CPENWICKDoc live;
        live.OnNewDocument();
        CArchive in(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
        EXPECT_THROW(live.Serialize(in), CArchiveException) << cut;
        // The stored document has two sheets and the new one has one, so a count of 1 shows that
        // the live document was not replaced.
        EXPECT_EQ(live.m_arcSheet.size(), 1u) << cut;
        EXPECT_EQ(live.m_strTemplateName, "A4無地"_cp932);
    }

    // A region family of unequal lengths is refused.
    doc.m_anRegionLayer.push_back(1);
    CArchive bad;
    // Storing accepts the extra layer entry as it is; the refusal has to come from the load.
    doc.Serialize(bad);
    CPENWICKDoc live;
    live.OnNewDocument();
    CArchive in(bad.Bytes());
    EXPECT_THROW(live.Serialize(in), CArchiveException);

    // A count far larger than the file.
    std::vector<uint8_t> huge(bytes.begin(), bytes.begin() + 12 + 1 + 9 + 16 + 40);
    huge.insert(huge.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
    CArchive in2(huge);
    EXPECT_THROW(live.Serialize(in2), CArchiveException);
}

TEST(DocumentStream, ReadsAUtf16TemplateName)
{
    ScopedFakes fakes;
    CPENWICKDoc doc;
    doc.OnNewDocument();
    // An empty name is a single zero byte, which makes it easy to replace below.
    doc.m_strTemplateName = "";
    CArchive out;
    doc.Serialize(out);
    auto bytes = out.Bytes();
    // The name is the empty string at byte 12; put "名" there in the UTF-16 form.
    ASSERT_EQ(bytes[12], 0);
    // FF FE FF announces a UTF-16 string, 01 is its length in characters, not bytes, and 0D 54 is
    // U+540D in little-endian order.
    std::vector<uint8_t> wide = {0xFF, 0xFE, 0xFF, 0x01, 0x0D, 0x54};
    // The old length byte has to go; left in place, it would shift everything after the name by
    // one.
    bytes.erase(bytes.begin() + 12);
    bytes.insert(bytes.begin() + 12, wide.begin(), wide.end());
    CPENWICKDoc back;
    CArchive in(bytes);
    back.Serialize(in);
    // The member holds CP932 whichever form the file used, so loading has to convert.
    EXPECT_EQ(back.m_strTemplateName, "名"_cp932);
}
