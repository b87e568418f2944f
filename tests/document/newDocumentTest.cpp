#include <gtest/gtest.h>

#include <filesystem>

#include "document/penwickDoc.h"
#include "platform/cp932Literal.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "support/fakes.h"

namespace {

std::filesystem::path WriteTemplateFile(const std::string& name, int sheets, int regions)
{
    CLabelSheetTemplate t;
    t.Reset();
    t.m_rcPaper = {0, 0, 2100, -2970};
    for (int i = 0; i < sheets; ++i) {
        int col = i % 2, row = i / 2;
        t.m_arcSheet.push_back({col * 1000, -row * 400, col * 1000 + 1000, -row * 400 - 400});
        t.m_aclrSheetBack.push_back(0xFFFFFF);
        t.m_astrSheetImage.emplace_back();
        t.m_anSheetSpare1.push_back(0), t.m_anSheetBleedX.push_back(0), t.m_anSheetBleedY.push_back(0);
        t.m_abSheetImageAspect.push_back(0), t.m_anSheetImageAngle.push_back(0), t.m_abSheetEllipse.push_back(0);
        t.m_anSheetImageTransparency.push_back(0), t.m_astrSheetSpare.emplace_back(), t.m_anSheetSpare2.push_back(0);
    }
    for (int r = 0; r < regions; ++r) {
        t.m_arcRegion.push_back({100, -100 * (r + 1), 900, -100 * (r + 1) - 80});
        t.m_astrRegionAttr.push_back(r == 0 ? "氏名(R)"_cp932 : "free");
        t.m_alfRegionFont.emplace_back();
        t.m_aclrRegionText.push_back(r), t.m_anRegionAlign.push_back(0), t.m_anRegionOutlineWidth.push_back(0);
        t.m_aclrRegionOutline.push_back(0), t.m_aclrRegionBack.push_back(0), t.m_abRegionNoBack.push_back(1);
        t.m_astrRegionImage.emplace_back(), t.m_anRegionSpare1.push_back(0), t.m_aRegionBorderSides.emplace_back();
        t.m_anRegionBorderWidth.push_back(0), t.m_aclrRegionBorder.push_back(0), t.m_anRegionLayer.push_back(r + 1);
        t.m_anRegionSpare2.push_back(0), t.m_anRegionImageAngle.push_back(0), t.m_anRegionCharExtra.push_back(0);
        t.m_anRegionSpare3.push_back(0), t.m_aclrRegionImageKey.push_back(0), t.m_abRegionImageKey.push_back(0);
        t.m_anRegionImageTransparency.push_back(0), t.m_astrRegionSpare.emplace_back(),
            t.m_abRegionEllipse.push_back(0);
    }
    CArchive ar;
    t.Serialize(ar);
    auto path = WorkDir() / name;
    EnsureDir(WorkDir());
    EXPECT_TRUE(WriteFileAtomic(path, ar.Bytes()));
    return path;
}

struct NewDocument : testing::Test {
    void SetUp() override { SetAppProfile(&profile); }
    // SetAppProfile was given the address of a member, so it is cleared before the fixture and its
    // profile are destroyed.
    void TearDown() override { SetAppProfile(nullptr); }
    CProfile profile;
    ScopedFakes fakes;
};

} // namespace

// The empty profile names no template, so the document must come out as one white A4 sheet without
// regions, and without a message.
TEST_F(NewDocument, BlankA4WithoutADefaultTemplate)
{
    CPENWICKDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_arcSheet, (std::vector<RECT>{RECT{0, 0, 2100, -2970}}));
    EXPECT_EQ(doc.m_aclrSheetBack, std::vector<COLORREF>{0xFFFFFF});
    EXPECT_EQ(doc.GetTextRegionCount(), 0);
    EXPECT_TRUE(doc.m_aptLineStart.empty());
    EXPECT_EQ(doc.m_strTemplateName, "A4無地"_cp932);
    EXPECT_EQ(doc.m_nToolMode, -1);
    EXPECT_EQ(doc.m_bPrintLines, 1);
    EXPECT_EQ(doc.m_template.m_bPrintLines, 1);
    EXPECT_TRUE(doc.IsConsistent());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// Covers a negative value, a zero, a positive one and one out of range: 9 for BN ends up as 5.
TEST_F(NewDocument, SettingsComeFromTheProfile)
{
    profile.WriteProfileInt("KX", "PosX", -12);
    profile.WriteProfileInt("KX", "NTJ", 0);
    profile.WriteProfileInt("KX", "TROD", 3);
    profile.WriteProfileInt("KX", "BN", 9);
    CPENWICKDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(doc.m_nPosX, -12);
    EXPECT_EQ(doc.m_bKanjiDigits, 0);
    EXPECT_EQ(doc.m_nOverflowData, 3);
    EXPECT_EQ(doc.m_nZoom, 5); // kept within the zoom table
}

// Opening a file named on the command line skips OnNewDocument: the saved settings still hold.
TEST_F(NewDocument, DocumentOpenedWithoutANewOneKeepsTheSavedSettings)
{
    auto path = WorkDir() / "saved.kxd";
    EnsureDir(WorkDir());
    std::string error;
    {
        // The file is written while the profile is still empty, so the values checked at the end
        // can only come from the profile and not from the file.
        CPENWICKDoc writer;
        writer.OnNewDocument();
        ASSERT_TRUE(writer.WriteDocumentFile(path, error)) << error;
    }
    profile.WriteProfileInt("KX", "PosX", 35);
    profile.WriteProfileInt("KX", "PosY", -20);
    profile.WriteProfileInt("KX", "TROD", 1);
    profile.WriteProfileInt("KX", "ARS", 0);
    CPENWICKDoc doc;
    ASSERT_TRUE(doc.ReadDocumentFile(path, error)) << error;
    EXPECT_EQ(doc.m_nPosX, 35);
    EXPECT_EQ(doc.m_nPosY, -20);
    EXPECT_EQ(doc.m_nOverflowData, 1);
    EXPECT_EQ(doc.m_bFitNewRegion, 0);
}

TEST_F(NewDocument, DefaultTemplateIsPlacedOnEverySheet)
{
    auto path = WriteTemplateFile("labels12.kxt", 12, 3);
    profile.WriteProfileString("KX", "STF", *Cp932Path(path));
    CPENWICKDoc doc;
    doc.OnNewDocument();
    ASSERT_EQ(doc.m_arcSheet.size(), 12u);
    // Fatal, because the loop below reads 36 entries of several arrays.
    ASSERT_EQ(doc.GetTextRegionCount(), 36);
    EXPECT_TRUE(doc.IsConsistent());
    EXPECT_EQ(doc.m_strTemplateName, "labels12");
    // Regions are placed sheet by sheet, three to a sheet: k = 7 belongs to sheet 7 / 3 + 1 = 3
    // and has layer 7 % 3 + 1 = 2.
    for (int k = 0; k < 36; ++k) {
        EXPECT_EQ(doc.m_anRegionSheet[k], k / 3 + 1);
        EXPECT_EQ(doc.m_astrRegionText[k], "");
        EXPECT_EQ(doc.m_anRegionLayer[k], k % 3 + 1);
    }
    EXPECT_EQ(doc.m_astrRegionAttr[3], "氏名(R)"_cp932);
    // Sheet 2 sits 1000 to the right of sheet 1: its first region moves with it.
    EXPECT_EQ(doc.m_arcRegion[3], (RECT{1100, -100, 1900, -180}));
}

// Unreadable content and a missing path both fall back silently; only a path that exists but does
// not open is reported. One document serves all three cases, so each OnNewDocument also has to
// replace the result of the one before.
TEST_F(NewDocument, DamagedOrMissingDefaultTemplateGivesBlankA4)
{
    auto path = WorkDir() / "broken.kxt";
    EnsureDir(WorkDir());
    WriteFileAtomic(path, {1, 2, 3});
    profile.WriteProfileString("KX", "STF", *Cp932Path(path));
    CPENWICKDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(doc.m_arcSheet.size(), 1u);
    EXPECT_EQ(doc.m_strTemplateName, "A4無地"_cp932);
    EXPECT_TRUE(fakes.messages.shown.empty());

    profile.WriteProfileString("KX", "STF", "/no/such/file.kxt");
    doc.OnNewDocument();
    EXPECT_EQ(doc.m_arcSheet.size(), 1u);

    // A file that exists but cannot be opened says so.
    auto dir = WorkDir() / "folder.kxt";
    // A folder with a template's name is such a path, and needs no change of access rights.
    std::filesystem::create_directories(dir);
    profile.WriteProfileString("KX", "STF", *Cp932Path(dir));
    doc.OnNewDocument();
    // One message in total also proves that the missing path before it stayed silent.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0], "テンプレートファイルオープン失敗"_cp932);
    EXPECT_EQ(doc.m_arcSheet.size(), 1u);
}

TEST_F(NewDocument, DefaultTemplateTooLargeToPlaceGivesBlankA4WithAMessage)
{
    // 3,000 sheets of 1,000 regions: a file of about 350 KB that would place three million regions.
    auto path = WriteTemplateFile("huge.kxt", 3000, 1000);
    profile.WriteProfileString("KX", "STF", *Cp932Path(path));
    CPENWICKDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(fakes.messages.shown,
              std::vector<std::string>{"ページのデータが大きすぎるため処理できません。\n"_cp932
                                       "シート、文字列編集領域、罫線は合わせて200000個までです。"_cp932});
    EXPECT_EQ(doc.m_template.GetSheetCount(), 1);
    EXPECT_EQ(doc.m_arcSheet.size(), 1u);
    EXPECT_EQ(doc.GetTextRegionCount(), 0);
    EXPECT_EQ(doc.m_strTemplateName, "A4無地"_cp932);
}

TEST(TemplateName, SplitsAtTheLastSeparatorByCharacter)
{
    EXPECT_EQ(TemplateNameFromPath("C:\\テンプレ\\宛名.kxt"_cp932), "宛名"_cp932);
    EXPECT_EQ(TemplateNameFromPath("/home/u/ソ.kxt"_cp932), "ソ"_cp932);
    EXPECT_EQ(TemplateNameFromPath("C:\\表ソ"_cp932), "表ソ"_cp932); // 0x5C inside ソ is no separator
    EXPECT_EQ(TemplateNameFromPath("dir/名前"_cp932), "名前"_cp932); // no extension to drop
    EXPECT_EQ(TemplateNameFromPath("noseparator.kxt"), "");
}

TEST(Placement, RegionsAreMappedByTheProportionsOfTheSheets)
{
    ScopedFakes fakes;
    CPENWICKDoc doc;
    doc.OnNewDocument();
    auto& t = doc.m_template;
    t.m_arcSheet = {{0, 0, 1000, -500}, {1000, 0, 2000, -1000}};
    for (auto* a : {&t.m_aclrSheetBack})
        a->assign(2, 0xFFFFFF);
    t.m_astrSheetImage.assign(2, ""), t.m_anSheetSpare1.assign(2, 0), t.m_anSheetBleedX.assign(2, 0);
    t.m_anSheetBleedY.assign(2, 0), t.m_abSheetImageAspect.assign(2, 0), t.m_anSheetImageAngle.assign(2, 0);
    t.m_abSheetEllipse.assign(2, 0), t.m_anSheetImageTransparency.assign(2, 0), t.m_astrSheetSpare.assign(2, "");
    t.m_anSheetSpare2.assign(2, 0);
    t.ForEachRegionArray([](auto& a) { a.resize(1); });
    t.m_arcRegion[0] = {100, -100, 300, -200};
    doc.PlaceTemplate();
    ASSERT_EQ(doc.m_arcRegion.size(), 2u);
    EXPECT_EQ(doc.m_arcRegion[1], (RECT{1100, -200, 1300, -400}));
    EXPECT_EQ(doc.m_anLayoutSheet, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(doc.IsConsistent());
}

TEST(Placement, AddSheetTextRegionsInsertsAfterTheSheetsLastRegion)
{
    ScopedFakes fakes;
    CPENWICKDoc doc;
    doc.OnNewDocument();
    doc.InsertDefaultRegions(0, 5, 1);
    // One sheet number for each region wanted: five on sheet 1 and three on sheet 2.
    // AddSheetTextRegions brings the given sheet to its count, here from none to three.
    doc.m_anLayoutSheet = {1, 1, 1, 1, 1, 2, 2, 2};
    doc.AddSheetTextRegions(2); // sheet 2 has no region: they go after index 4
    ASSERT_EQ(doc.GetTextRegionCount(), 8);
    EXPECT_EQ(doc.m_anRegionSheet, (std::vector<int32_t>{1, 1, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(doc.m_alfRegionFont[5].lfHeight, -150);
    EXPECT_EQ(doc.m_alfRegionFont[5].FaceName(), "ＭＳ Ｐゴシック"_cp932);
    EXPECT_EQ(doc.m_aclrRegionBorder[5], 0xFFFFFFu);
    // Now sheet 2 wants only one region, so two of its three are removed and 8 becomes 6.
    doc.m_anLayoutSheet = {1, 1, 1, 1, 1, 2};
    doc.AddSheetTextRegions(2);
    EXPECT_EQ(doc.GetTextRegionCount(), 6);
}

TEST(Placement, AllSheetsAreAlignedAsSheetBySheet)
{
    ScopedFakes fakes;
    CPENWICKDoc all, each;
    // Both documents start alike. Each region's text is its running number, so comparing the texts
    // shows which regions were kept and not just how many.
    for (CPENWICKDoc* d : {&all, &each}) {
        d->OnNewDocument();
        // Sheet 1 has one region too many, sheet 2 matches, sheet 3 lacks two, sheet 4 has none.
        for (int s : {1, 1, 1, 2, 3})
            d->InsertDefaultRegions(d->GetTextRegionCount(), 1, s, std::to_string(d->GetTextRegionCount()));
        d->m_anLayoutSheet = {1, 1, 2, 3, 3, 3, 4};
    }
    all.AddAllSheetTextRegions(4);
    for (int j = 1; j <= 4; ++j)
        each.AddSheetTextRegions(j);
    EXPECT_EQ(all.m_anRegionSheet, (std::vector<int32_t>{1, 1, 2, 3, 3, 3, 4}));
    EXPECT_EQ(all.m_anRegionSheet, each.m_anRegionSheet);
    EXPECT_EQ(all.m_astrRegionText, each.m_astrRegionText);
}

TEST(Placement, ThePlacedSizeIsLimited)
{
    struct Case {
        int sheets, regions, lines;
        int64_t pages, items;
    } cases[] = {
        {1, 30, 0, 500, 500 * 31}, // 500 labels of 30 regions
        {24, 8, 5, 1, 24 + 24 * 8 + 5},
        {0, 7, 2, 1, 9}, // no sheet: the regions stay on sheet 1
        {1, 19, 0, 9999, 9999 * 20},
        {1, 199998, 1, 1, kMaxPageItems}, // the most that is allowed
        {1, 199999, 1, 1, kMaxPageItems + 1},
        {1, 199998, 1, 2, 2 * kMaxPageItems}, // the most on each of two pages
        {3000, 1000, 0, 1, 3000 + 3000 * 1000},
        {1, 1, 0, INT64_MAX, 2 * (kMaxPageItems + 1)}, // no overflow
    };
    ScopedFakes fakes;
    for (const Case& c : cases) {
        CLabelSheetTemplate t;
        t.m_arcSheet.resize(c.sheets);
        t.m_arcRegion.resize(c.regions);
        t.m_aptLineStart.resize(c.lines);
        EXPECT_EQ(CPENWICKDoc::PlacedItemCount(t, c.pages), c.items) << c.sheets << " " << c.regions;
        fakes.messages.shown.clear();
        EXPECT_EQ(CPENWICKDoc::CheckPlacedSize(t, c.pages), c.items <= kMaxPageItems);
        EXPECT_EQ(fakes.messages.shown.size(), c.items <= kMaxPageItems ? 0u : 1u);
    }
}
