/*
 * These tests check how reserved address records become label pages and how the commands around
 * that behave. A build collects a print list, with blank entries up to the print start and then
 * the reserved records group by group, repeats the page as often as the list needs, merges the
 * fields, applies the replacement rules and last clears positions that have no recipient. The
 * commands ask first where needed, refuse a result that is too large, and take an undo snapshot
 * before they change the document. Texts and decorations lie in flat arrays, where label p with B
 * regions owns the indexes from p * B on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "dataDoc.h"
#include "datamode/fieldMerge.h"
#include "datamode/pageBuild.h"
#include "platform/cp932Literal.h"

namespace {

// Adds checks for the two states a label can end in: still decorated as the template made it, or
// cleared. Texts are checked apart, since a blank entry loses its decoration but keeps some of its
// texts.
struct PageBuild : DataDoc {
    // Names of the print list's entries, in order.
    std::vector<std::string> PrintListNames() const { return doc.m_printList.m_astrName; }

    // Looks at the sheet's background and at the label's first region, which is enough to tell a
    // label the clearing has touched.
    bool Decorated(int p) const
    {
        int B = static_cast<int>(doc.m_template.m_astrRegionAttr.size());
        return doc.m_aclrSheetBack[p] == kSheetBack && doc.m_aclrRegionText[p * B] == kRegionText &&
               doc.m_abRegionNoBack[p * B] == 0;
    }

    // Every field ClearSheetData and ClearRegionData write has its cleared value.
    void ExpectCleared(int p)
    {
        int B = static_cast<int>(doc.m_template.m_astrRegionAttr.size());
        EXPECT_EQ(doc.m_aclrSheetBack[p], 0xFFFFFFu) << p;
        EXPECT_EQ(doc.m_astrSheetImage[p], "") << p;
        EXPECT_EQ(doc.m_anSheetSpare1[p], 0) << p;
        // These are the regions of label p. With 4 regions a label, label 2 owns 8 to 11; reading
        // past them would hit the next label, which may well be decorated.
        for (int i = p * B; i < (p + 1) * B; ++i) {
            EXPECT_EQ(doc.m_aclrRegionText[i], 0u);
            EXPECT_EQ(doc.m_aclrRegionBack[i], 0xFFFFFFu);
            EXPECT_EQ(doc.m_abRegionNoBack[i], 1);
            EXPECT_EQ(doc.m_astrRegionImage[i], "");
            EXPECT_EQ(doc.m_anRegionSpare1[i] + doc.m_anRegionSpare2[i] + doc.m_anRegionSpare3[i], 0);
            EXPECT_EQ(doc.m_aRegionBorderSides[i], BORDERSIDES{});
            EXPECT_EQ(doc.m_anRegionBorderWidth[i], 0);
            EXPECT_EQ(doc.m_aclrRegionBorder[i], 0xFFFFFFu);
            EXPECT_EQ(doc.m_anRegionCharExtra[i], 0);
            EXPECT_EQ(doc.m_aclrRegionImageKey[i], 0xFFFFFFu);
            EXPECT_EQ(doc.m_abRegionImageKey[i], 0);
            EXPECT_EQ(doc.m_anRegionImageTransparency[i], 0);
            EXPECT_EQ(doc.m_astrRegionSpare[i], "");
            EXPECT_EQ(doc.m_abRegionEllipse[i], 0);
            EXPECT_EQ(doc.m_anRegionLayer[i], 2) << "the layer stays";
        }
    }
};

// Records the hint of each update, so a test can check both how often the document notified its
// views and with what.
struct CountingView : CDocView {
    ViewKind GetViewKind() const override { return ViewKind::canvas; }
    void OnUpdate(CDocView*, int hint) override { hints.push_back(hint); }
    std::vector<int> hints;
};

} // namespace

// The list follows the order of the groups, not that in which records were added: "ka1" is added
// first but comes after group 0. "a2" has reservation 0 and is left out, and the sender group is
// skipped although its record is reserved.
TEST_F(PageBuild, PrintListHoldsBlanksThenReservedRecordsInGroupOrder)
{
    SetTemplate(4, {"氏名(R)"_cp932});
    doc.m_nPrintStart = 3;
    AddRecord(1, {{5, "ka1"}});
    AddRecord(0, {{5, "a1"}}, 2);
    AddRecord(0, {{5, "a2"}}, 0);
    AddRecord(0, {{5, "a3"}});
    AddRecord(1, {{5, "ka2"}});
    doc.m_groups[1].m_astrSpare1 = {"spare", "spare"};
    AddRecord(18, {{5, "yz"}});
    AddRecord(kSenderGroup, {{5, "sender"}});

    BuildDataPages(doc);

    EXPECT_EQ(PrintListNames(), (std::vector<std::string>{"", "", "a1", "a3", "ka1", "ka2", "yz"}));
    // The two blanks carry 1. A reservation of 2 is copied as 2 but still gives a single entry.
    EXPECT_EQ(doc.m_printList.m_anPrintReserved, (std::vector<int32_t>{1, 1, 2, 1, 1, 1, 1}));
    EXPECT_TRUE(doc.m_printList.m_astrSpare1.empty()) << "column 33 is not copied";
    // 2 blanks and 5 records make 7 entries; with 4 labels a page that is 2 pages, with position 7
    // left over.
    EXPECT_EQ(doc.GetPageCount(), 2);
    EXPECT_EQ(Text(2, 0), "a1");
    EXPECT_EQ(Text(6, 0), "yz");
    EXPECT_EQ(Text(7, 0), "");
}

// The page count is the number of blanks plus records, divided by the labels per page and rounded
// up, but at least 1. Start 3 with 5 records gives 2 + 5 = 7 entries on 2 pages; start 2 with 7
// records gives exactly 8, still 2 pages; 9 entries need a third.
TEST_F(PageBuild, PageCountFollowsThePrintList)
{
    struct Case {
        int start, records, pages;
    } cases[] = {{1, 0, 1}, {1, 4, 1}, {1, 5, 2}, {3, 5, 2}, {4, 1, 1}, {2, 7, 2}, {1, 9, 3}};
    SetTemplate(4, {"氏名(R)"_cp932, "free"});
    for (const Case& c : cases) {
        doc.m_groups[0].RemoveAll();
        for (int i = 0; i < c.records; ++i)
            AddRecord(0, {});
        doc.m_nPrintStart = c.start;
        RebuildOnePage(doc);
        BuildDataPages(doc);
        EXPECT_EQ(doc.GetPageCount(), c.pages) << c.start << "/" << c.records;
        EXPECT_EQ(doc.m_arcSheet.size(), static_cast<size_t>(4 * c.pages));
        EXPECT_EQ(doc.GetTextRegionCount(), 8 * c.pages);
        // The region arrays run in parallel, so one that is not extended with the others would
        // break every access by region index.
        EXPECT_TRUE(doc.IsConsistent());
        EXPECT_EQ(doc.m_arcRegion.size(), doc.m_astrRegionText.size());
        EXPECT_EQ(doc.m_anLayoutSheet.size(), doc.m_astrRegionText.size());
    }
}

// The second argument is the number of copies added: 2 copies make 3 pages, with 9 sheets, 18
// regions and 3 lines. Rectangles and attributes repeat unchanged, but a region's sheet index has
// to move on by 3 for each page, or the copies would all point at the sheets of page 1.
TEST_F(PageBuild, CopiesCountSheetNumbersOnAndKeepEverythingElse)
{
    SetTemplate(3, {"a", "b"});
    doc.m_template.m_aptLineStart = {{1, 2}}, doc.m_template.m_aptLineEnd = {{3, 4}};
    doc.m_template.m_anLineWidth = {5}, doc.m_template.m_aclrLine = {6};
    doc.PlaceTemplate();
    // Copies, not references: the arrays grow below and the expected values must be those from
    // before.
    const auto sheets = doc.m_arcSheet;
    const auto regionSheets = doc.m_anRegionSheet;
    const auto rects = doc.m_arcRegion;
    // Given one entry per sheet, so that repeating it would show as 9 entries.
    doc.m_anSheetLayoutCols = {1, 1, 1};
    ReplicatePages(doc, 2);
    ASSERT_EQ(doc.m_arcSheet.size(), 9u);
    ASSERT_EQ(doc.GetTextRegionCount(), 18);
    EXPECT_EQ(doc.m_aptLineStart.size(), 3u);
    for (int i = 0; i < 6; ++i) {
        // A page has 3 x 2 = 6 regions, so page 3 starts at region 12, and its sheets are numbered
        // from 6.
        EXPECT_EQ(doc.m_anRegionSheet[12 + i], regionSheets[i] + 2 * 3) << "page 3 is page 1 plus 2S";
        EXPECT_EQ(doc.m_anLayoutSheet[12 + i], regionSheets[i] + 2 * 3);
        EXPECT_EQ(doc.m_arcRegion[12 + i], rects[i]);
        EXPECT_EQ(doc.m_astrRegionAttr[12 + i], doc.m_astrRegionAttr[i]);
    }
    EXPECT_EQ(doc.m_arcSheet[8], sheets[2]);
    EXPECT_EQ(doc.m_anSheetLayoutCols.size(), 3u) << "not repeated";
    // No copies asked for, so nothing may be added.
    ReplicatePages(doc, 0);
    EXPECT_EQ(doc.m_arcSheet.size(), 9u);
}

// Two kinds of label lose their decoration. A blank entry is part of the print list and keeps all
// but its recipient texts, while a position after the last entry loses every text as well.
TEST_F(PageBuild, ClearsPositionsBeforeTheStartAndAfterTheLastEntry)
{
    // Start 3, one record, 4 sheets: blanks at 0 and 1, the record at 2, nothing at 3.
    SetTemplate(4, {"氏名(R)"_cp932, "日付1(A)"_cp932, "free", "氏名(S)"_cp932});
    // Reservation 0 does not stop a record from being the sender.
    AddRecord(kSenderGroup, {{5, "Sender"}}, 0);
    AddRecord(0, {{5, "Taro"}});
    doc.m_nPrintStart = 3;
    BuildDataPages(doc);

    for (int p : {0, 1}) {
        ExpectCleared(p);
        EXPECT_EQ(Text(p, 0), "");
        EXPECT_EQ(Text(p, 1), "2004/7/5") << "blank entries keep sender, automatic and free texts";
        EXPECT_EQ(Text(p, 2), "free");
        EXPECT_EQ(Text(p, 3), "Sender");
    }
    EXPECT_TRUE(Decorated(2));
    EXPECT_EQ(Text(2, 0), "Taro");
    ExpectCleared(3);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(Text(3, r), "");
}

// With no blanks and no records, the first label is filled as if there were no recipient and stays
// decorated; the others are cleared. That fill allows offsets, so page 1 with "+1" prints 2.
TEST_F(PageBuild, EmptyListFillsTheFirstLabelOnly)
{
    SetTemplate(3, {"氏名(R)"_cp932, "free", "ページNo.(A)+1"_cp932});
    BuildDataPages(doc);
    EXPECT_TRUE(doc.m_printList.m_anPrintReserved.empty());
    EXPECT_TRUE(Decorated(0));
    EXPECT_EQ(Text(0, 0), "");
    EXPECT_EQ(Text(0, 1), "free");
    EXPECT_EQ(Text(0, 2), "2");
    for (int p : {1, 2}) {
        ExpectCleared(p);
        EXPECT_EQ(Text(p, 1), "");
    }
}

// The order of the three steps shows in the result. Rules before the merge would not find "Taro"
// to replace, and clearing before the rules would leave the second rule's colours and image on the
// empty label.
TEST_F(PageBuild, MergeThenRulesThenClearing)
{
    SetTemplate(2, {"氏名(R)"_cp932, "free"});
    AddRecord(0, {{5, "Taro"}});
    // The first rule sees the merged name; the second, with a trailing ";", hits every region of its
    // attribute, the positions without an entry included, which the clearing then undoes.
    CAutoReplaceData& t = doc.m_autoReplace;
    for (auto [attr, search, replace] :
         {std::tuple{"氏名(R)"_cp932, "Taro", "太郎"_cp932}, std::tuple{"free", "x;", "そのまま"_cp932}}) {
        // A rule is spread over parallel arrays, so each of them has to get one element per rule.
        t.m_abEnabled.push_back(1), t.m_astrAttr.push_back(attr), t.m_astrSearch.push_back(search);
        t.m_astrMin.emplace_back(), t.m_astrMax.emplace_back(), t.m_astrReplace.push_back(replace);
        t.m_astrNotFound.push_back("そのまま"_cp932), t.m_aclrText.push_back(0xFF), t.m_abKeepText.push_back(0);
        t.m_aclrBack.push_back(0xFF00), t.m_abKeepBack.push_back(0), t.m_astrImage.push_back("rule.png");
    }
    BuildDataPages(doc);
    EXPECT_EQ(Text(0, 0), "太郎"_cp932);
    // Region 1 belongs to label 0, which has an entry, so there the rule's colour and image
    // survive the clearing.
    EXPECT_EQ(doc.m_aclrRegionText[1], 0xFFu);
    EXPECT_EQ(doc.m_astrRegionImage[1], "rule.png");
    ExpectCleared(1);
}

// Start 6 gives 5 blanks, so the list has 6 entries. On pages of 4 the first page is blank
// throughout, and Taro is at position 5, the second label of page 2.
TEST_F(PageBuild, PrintStartBeyondThePageLeavesWholePagesBlank)
{
    SetTemplate(4, {"氏名(R)"_cp932});
    AddRecord(0, {{5, "Taro"}});
    doc.m_nPrintStart = 6;
    RebuildOnePage(doc);
    BuildDataPages(doc);
    EXPECT_EQ(doc.m_printList.m_anPrintReserved.size(), 6u);
    EXPECT_EQ(doc.GetPageCount(), 2);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(Text(p, 0), "") << p;
    EXPECT_EQ(Text(5, 0), "Taro");
}

// A start below 1 or absurdly large adds no blanks. The value is replaced for the build only; the
// document keeps what it had.
TEST_F(PageBuild, ImpossiblePrintStartIsTakenAsOne)
{
    SetTemplate(4, {"氏名(R)"_cp932});
    AddRecord(0, {{5, "Taro"}});
    for (int start : {0, -3, 2000000000}) {
        doc.m_nPrintStart = start;
        RebuildOnePage(doc);
        BuildDataPages(doc);
        EXPECT_EQ(doc.m_printList.m_anPrintReserved.size(), 1u) << start;
        EXPECT_EQ(doc.GetPageCount(), 1);
        EXPECT_EQ(Text(0, 0), "Taro");
        EXPECT_EQ(doc.m_nPrintStart, start) << "the stored value stays";
    }
}

// The size check has to run before anything is changed. A refused build leaves the texts, print
// list, undo state and modified flag as they were, even when the user has already confirmed.
TEST_F(PageBuild, PagesBeyondTheSizeLimitAreRefusedAndChangeNothing)
{
    // Print start 10,000 before one sheet of 300 regions: three million regions from a 57 KB document.
    SetTemplate(1, std::vector<std::string>(300, "氏名(R)"_cp932));
    AddRecord(0, {{5, "Taro"}});
    // Still accepted as a start, unlike the huge one in the test before, so it is the size check
    // that has to stop it.
    doc.m_nPrintStart = 10000;
    // The undo state and the modified flag are reset here, so that a snapshot or change made by a
    // refused command would show.
    doc.m_bCanUndo = 0;
    doc.SetModifiedFlag(false);
    const auto texts = doc.m_astrRegionText;
    fakes.messages.answers = {IDOK};
    EXPECT_FALSE(OnReloadReservations(doc));
    EXPECT_FALSE(OnAddressBook(doc, [] { return IDOK; }));
    EXPECT_FALSE(BuildDataPages(doc));
    const std::string refusal = "ページのデータが大きすぎるため処理できません。\n"_cp932
                                "シート、文字列編集領域、罫線は合わせて200000個までです。"_cp932;
    // One question, from the reload, and then the refusal once for each of the three calls.
    EXPECT_EQ(fakes.messages.shown, (std::vector<std::string>{"印刷予約データをリロードします。よろしいですか？"_cp932,
                                                              refusal, refusal, refusal}));
    EXPECT_EQ(fakes.messages.types.back(), MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(doc.m_astrRegionText, texts);
    EXPECT_EQ(doc.GetPageCount(), 1);
    EXPECT_TRUE(doc.m_printList.m_anPrintReserved.empty());
    EXPECT_EQ(doc.m_bCanUndo, 0) << "no snapshot";
    EXPECT_FALSE(doc.IsModified());

    // A last page filled part way counts as a page: pages of 2 sheets of 49,999 regions hold 100,000
    // items, so 4 entries (3 blanks and Taro) fit on 2 pages and 5 need 3.
    CLabelSheetTemplate half;
    // A page of this template counts 2 x (1 + 49,999) = 100,000 items. Two pages reach the limit
    // exactly, which is allowed; a third goes over it.
    half.m_arcSheet.resize(2);
    half.m_arcRegion.resize(49999);
    EXPECT_TRUE(CheckBuildSize(doc, half, 4));
    EXPECT_FALSE(CheckBuildSize(doc, half, 5));

    // Clearing the reservations before one page beyond the limit keeps them, with the undo state.
    doc.m_template.ForEachLineArray([](auto& a) { a.resize(kMaxPageItems); });
    fakes.messages.answers = {IDOK};
    // The lines alone use up the limit, so with the sheet and its regions a single page is already
    // too large. The check must come before the reservations are reset.
    EXPECT_FALSE(OnClearReservations(doc));
    EXPECT_EQ(fakes.messages.shown.back(), refusal);
    EXPECT_EQ(doc.m_groups[0].m_anPrintReserved, std::vector<int32_t>{1});
    EXPECT_EQ(doc.m_bCanUndo, 0) << "no snapshot";

    // A real job is far within it: 500 records on a sheet of 30 regions.
    SetTemplate(1, std::vector<std::string>(30, "氏名(R)"_cp932));
    // Added to Taro these make 500 records. The remainder keeps them in groups 0 to 18, away from
    // the sender group.
    for (int i = 1; i < 500; ++i)
        AddRecord(i % 19, {{5, "R"}});
    doc.m_nPrintStart = 1;
    EXPECT_TRUE(OnAddressBook(doc, [] { return IDOK; }));
    EXPECT_EQ(doc.GetPageCount(), 500);
    EXPECT_EQ(doc.GetTextRegionCount(), 15000);
}

// Damaged data may have columns of different lengths. Only records that every column reaches are
// read: the URL column ends after 1 entry and the reservations after 3, so the common length is 1
// and only "a" is collected.
TEST_F(PageBuild, GroupColumnsAreReadWithinTheirCommonLength)
{
    SetTemplate(2, {"氏名(R)"_cp932});
    AddRecord(0, {{5, "a"}});
    AddRecord(0, {{5, "b"}});
    doc.m_groups[0].m_astrCompanyUrl.pop_back();
    doc.m_groups[0].m_anPrintReserved.push_back(1);
    EXPECT_EQ(CollectReservedRecords(doc, doc.m_groups[0]), 1);
    EXPECT_EQ(CommonRecordLength(doc.m_groups[0]), 1);
}

// The progress window opens once, is closed at the end and never runs backwards. The test asks for
// at least 10 updates and a last value of at least 90, not for an exact number, so updates may be
// bundled.
TEST_F(PageBuild, ReportsProgressAndEndsOnPageOne)
{
    SetTemplate(2, {"氏名(R)"_cp932});
    for (int i = 0; i < 40; ++i)
        AddRecord(0, {});
    CountingView view;
    doc.AddView(&view);
    // Beyond the 20 pages built here and not page 1, so the reset to the first page is visible.
    doc.m_nCurPage = 7;
    doc.SetModifiedFlag(false);
    BuildDataPages(doc);
    // The document was given the address of a local object, so the view has to be taken out before
    // it goes out of scope.
    doc.RemoveView(&view);
    EXPECT_EQ(fakes.progress.shows, 1);
    EXPECT_FALSE(fakes.progress.visible);
    EXPECT_FALSE(doc.m_wndWait.IsVisible());
    ASSERT_GE(fakes.progress.updates.size(), 10u);
    EXPECT_TRUE(std::is_sorted(fakes.progress.updates.begin(), fakes.progress.updates.end()));
    EXPECT_GE(fakes.progress.updates.back(), 90);
    // The total counts entries, not pages.
    EXPECT_EQ(doc.m_wndWait.m_nTotal, 40);
    EXPECT_EQ(doc.m_nCurPage, 1);
    EXPECT_TRUE(doc.IsModified());
    // A single update at the end, not one for each page or step.
    EXPECT_EQ(view.hints, std::vector<int>{0});
}

// Cancel leaves the pages and the modified flag alone; only OK builds, and then the reserved
// record appears.
TEST_F(PageBuild, ReloadAsksFirst)
{
    SetTemplate(2, {"氏名(R)"_cp932});
    AddRecord(0, {{5, "Taro"}});
    fakes.messages.answers = {IDCANCEL};
    doc.SetModifiedFlag(false);
    EXPECT_FALSE(OnReloadReservations(doc));
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"印刷予約データをリロードします。よろしいですか？"_cp932});
    EXPECT_EQ(fakes.messages.types, std::vector<UINT>{MB_OKCANCEL | MB_ICONQUESTION});
    EXPECT_EQ(Text(0, 0), "");
    EXPECT_FALSE(doc.IsModified());

    fakes.messages.answers = {IDOK};
    EXPECT_TRUE(OnReloadReservations(doc));
    EXPECT_EQ(Text(0, 0), "Taro");
    EXPECT_TRUE(doc.IsModified());
}

// The callback stands for the address book window and returns its button. The window's own OK is
// the confirmation, so no message box may appear.
TEST_F(PageBuild, AddressBookRebuildsOnlyAfterOk)
{
    SetTemplate(2, {"氏名(R)"_cp932});
    AddRecord(0, {{5, "Taro"}});
    EXPECT_FALSE(OnAddressBook(doc, [] { return IDCANCEL; }));
    EXPECT_EQ(Text(0, 0), "");
    EXPECT_TRUE(OnAddressBook(doc, [] { return IDOK; }));
    EXPECT_EQ(Text(0, 0), "Taro");
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// After the clearing a document goes back to one page filled without recipients. That is not the
// same as building with an empty list: no rule runs, no label is cleared and both labels show the
// sender and the free text.
TEST_F(PageBuild, ClearingReservationsLeavesOnePageWithoutRecipients)
{
    SetTemplate(2, {"氏名(R)"_cp932, "氏名(S)"_cp932, "free"});
    AddRecord(kSenderGroup, {{5, "Sender"}});
    for (int i = 0; i < 9; ++i)
        AddRecord(i % 3, {{5, "R" + std::to_string(i)}});
    CAutoReplaceData& t = doc.m_autoReplace;
    // This rule would turn "free" into "rule", which is how the test can tell that no rule ran
    // after the clearing.
    t.m_abEnabled = {1}, t.m_astrAttr = {"free"}, t.m_astrSearch = {"free"}, t.m_astrMin = {""}, t.m_astrMax = {""};
    t.m_astrReplace = {"rule"}, t.m_astrNotFound = {"そのまま"_cp932}, t.m_aclrText = {0}, t.m_abKeepText = {1};
    t.m_aclrBack = {0}, t.m_abKeepBack = {1}, t.m_astrImage = {"そのまま"_cp932};
    BuildDataPages(doc);
    // 9 records on pages of 2 labels.
    ASSERT_EQ(doc.GetPageCount(), 5);
    doc.m_nCurPage = 5;

    // One answer is queued, for the first call. The second call finds the queue empty and goes on
    // as confirmed.
    fakes.messages.answers = {IDCANCEL};
    EXPECT_FALSE(OnClearReservations(doc));
    EXPECT_EQ(doc.GetPageCount(), 5);
    EXPECT_EQ(doc.m_groups[0].m_anPrintReserved[0], 1);

    EXPECT_TRUE(OnClearReservations(doc));
    EXPECT_EQ(fakes.messages.shown.back(), "すべての印刷予約データをクリアします。よろしいですか？"_cp932);
    EXPECT_EQ(doc.GetPageCount(), 1);
    EXPECT_EQ(doc.m_nCurPage, 1);
    EXPECT_TRUE(doc.m_printList.m_anPrintReserved.empty());
    for (int g = 0; g < kSenderGroup; ++g)
        for (int32_t f : doc.m_groups[g].m_anPrintReserved)
            EXPECT_EQ(f, 0);
    EXPECT_EQ(doc.m_groups[kSenderGroup].m_anPrintReserved[0], 1) << "the sender group keeps its flags";
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(Text(p, 0), "");
        EXPECT_EQ(Text(p, 1), "Sender");
        EXPECT_EQ(Text(p, 2), "free") << "no rule runs";
        EXPECT_TRUE(Decorated(p)) << "no position is cleared";
    }
}

// Entering data mode shows one page without recipients: Taro is reserved but does not appear until
// a build. The quoted text on the last label also shows that this is the fill without recipients,
// as a build would print it on the first label only.
TEST_F(PageBuild, EnteringDataModeFillsWithoutRecipients)
{
    SetTemplate(10, {"氏名(R)"_cp932, "氏名(S)"_cp932, "シートNo.(A)"_cp932, "\"q\""});
    AddRecord(kSenderGroup, {{5, "Sender"}}, 0);
    AddRecord(0, {{5, "Taro"}});
    doc.m_bTemplateMode = 1;
    doc.m_nToolMode = 2;
    doc.m_nSelRegion = 3;
    doc.m_apSelRect = {1, 2};
    ASSERT_TRUE(EnterDataMode(doc));
    EXPECT_EQ(doc.m_arcSheet.size(), 10u);
    EXPECT_EQ(doc.GetTextRegionCount(), 40);
    EXPECT_EQ(Text(9, 0), "");
    EXPECT_EQ(Text(9, 1), "Sender");
    EXPECT_EQ(Text(9, 2), "10");
    EXPECT_EQ(Text(9, 3), "q");
    EXPECT_EQ(doc.m_bTemplateMode, 0);
    // Tool and selection are reset, since an index chosen in template mode would not fit the newly
    // made regions.
    EXPECT_EQ(doc.m_nToolMode, -1);
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_TRUE(doc.m_apSelRect.empty());
    EXPECT_TRUE(fakes.messages.shown.empty());

    // A template without sheets is refused with a message, and the document stays in template mode
    // with its 40 regions.
    doc.m_template.ForEachSheetArray([](auto& a) { a.clear(); });
    doc.m_bTemplateMode = 1;
    EXPECT_FALSE(EnterDataMode(doc));
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"シートは必ず1つ以上設定してください。"_cp932});
    EXPECT_EQ(doc.m_bTemplateMode, 1);
    EXPECT_EQ(doc.GetTextRegionCount(), 40);
}

// A snapshot is taken once a command is confirmed and before it changes anything. A cancelled
// command must not take one, since undo would then seem possible with nothing to undo.
TEST_F(PageBuild, CommandsTakeOneSnapshotOnlyOnceConfirmed)
{
    SetTemplate(2, {"氏名(R)"_cp932});
    AddRecord(0, {{5, "Taro"}});
    doc.m_bCanUndo = 0;
    // Two answers for the reload and the clearing; the address book takes its answer from the
    // callback.
    fakes.messages.answers = {IDCANCEL, IDCANCEL};
    OnReloadReservations(doc);
    OnClearReservations(doc);
    EXPECT_FALSE(OnAddressBook(doc, [] { return IDCANCEL; }));
    EXPECT_EQ(doc.m_bCanUndo, 0) << "nothing confirmed, no snapshot";

    // Undo after the address book's OK returns the pages as they were when the window closed,
    // with the edits made inside the window.
    const auto before = doc.m_astrRegionText;
    // The record is added while the window is open. The snapshot follows when the window returns
    // OK, so undo takes back the rebuilt pages but not the record.
    ASSERT_TRUE(OnAddressBook(doc, [&] {
        AddRecord(1, {{5, "Jiro"}});
        return IDOK;
    }));
    // Taro in group 0 takes position 0, so Jiro from group 1 comes next.
    EXPECT_EQ(Text(1, 0), "Jiro");
    ASSERT_EQ(doc.m_bCanUndo, 1);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_astrRegionText, before);
    EXPECT_EQ(doc.m_groups[1].GetRecordCount(), 1) << "the window's edit is part of the restored state";

    // Undo of the clearing brings the reservations and the pages back.
    OnReloadReservations(doc);
    // The undo above took the built pages back, so they are built again to have something the
    // clearing can remove and undo can restore.
    const auto built = doc.m_astrRegionText;
    OnClearReservations(doc);
    EXPECT_EQ(doc.m_groups[0].m_anPrintReserved[0], 0);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_groups[0].m_anPrintReserved[0], 1);
    EXPECT_EQ(doc.m_astrRegionText, built);
}
