/*
 * Checks the import of a string array, left by a sending program in the work directory, into the
 * current sheet of a document. The fixture places three sheets of four regions and removes
 * leftovers of the exchange file; tests write the file, set the current sheet, run the import and
 * compare texts, messages, undo state and the file itself. A successful import deletes the file
 * and a refused one keeps it, so a test that imports again has to write it again. Sheet numbers
 * start at 1 while region indexes start at 0, which puts sheet 2 of the standard document at
 * regions 4 to 7.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "datamode/exchangeImport.h"
#include "datamode/placedDocFixture.h"
#include "platform/archive.h"
#include "platform/cp932Literal.h"
#include "platform/paths.h"
#include "support/fakes.h"

namespace {

// Takes the strings by value because SerializeArray works in both directions and needs an array it
// may modify.
std::vector<uint8_t> StringArrayBytes(std::vector<std::string> strings)
{
    CArchive ar;
    SerializeArray(ar, strings);
    return ar.TakeBytes();
}

struct ExchangeImport : testing::Test {
    void SetUp() override
    {
        EnsureDir(WorkDir());
        // The path comes from the document's work directory setting, so it is taken before a test
        // changes that setting.
        file = ExchangeFilePath(doc);
        // A file left by an aborted run would make the case that expects no file fail.
        std::filesystem::remove(file);
        MakePlacedDocument(doc, 3, 4);
    }
    void TearDown() override { std::filesystem::remove(file); }

    void WriteExchange(const std::vector<std::string>& strings) { WriteBytes(StringArrayBytes(strings)); }
    // A failed ASSERT leaves this helper but not the calling test, which then goes on without the
    // file.
    void WriteBytes(const std::vector<uint8_t>& bytes) { ASSERT_TRUE(WriteFileAtomic(file, bytes)); }
    // Picks regions by their sheet number rather than by position, so it also shows whether the
    // import assigned the new regions to the right sheet.
    std::vector<std::string> TextsOfSheet(int sheet) const
    {
        std::vector<std::string> out;
        for (size_t i = 0; i < doc.m_astrRegionText.size(); ++i)
            if (doc.m_anRegionSheet[i] == sheet)
                out.push_back(doc.m_astrRegionText[i]);
        return out;
    }

    ScopedFakes fakes;
    CPENWICKDoc doc;
    std::filesystem::path file;
};

} // namespace

TEST_F(ExchangeImport, FileInTheWorkDirectory)
{
    EXPECT_EQ(ExchangeFilePath(doc), WorkDir() / "ORVTmp.dat");
    // The setting is held in CP932 and has to be converted for the file system, hence the UTF-8
    // path in the comparison.
    doc.m_strWorkDir = "/tmp/作業"_cp932;
    EXPECT_EQ(ExchangeFilePath(doc), std::filesystem::path(u8"/tmp/作業/ORVTmp.dat"));
}

// Sheet 2 of three sheets with four slots each; the strings land in file order where the sheet's
// regions stood, and the sheet is realigned to its four slots.
TEST_F(ExchangeImport, ReplacesTheCurrentSheetAndRealignsIt)
{
    // The sheet ends up with four texts whatever the file holds: three strings gain an empty
    // fourth, six lose the last two, and none leaves four empty ones.
    struct Case {
        std::vector<std::string> strings;
        std::vector<std::string> sheet2;
    } cases[] = {
        {{"a", "山田"_cp932, "c"}, {"a", "山田"_cp932, "c", ""}},
        {{"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4"}},
        {{}, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strings.size());
        MakePlacedDocument(doc, 3, 4);
        doc.m_nCurSheet = 2;
        // Selects regions on the sheet about to be replaced, so that an import which kept the old
        // selection would be caught.
        doc.m_nSelRegion = doc.m_nSelRegionRect = 5;
        doc.m_apSelRect = {5, 6};
        // Cleared so that the 1 expected afterwards can come from nothing but the import's own
        // snapshot.
        doc.m_bCanUndo = 0;
        auto before = doc.m_astrRegionText;
        WriteExchange(c.strings);
        fakes.messages.shown.clear();

        EXPECT_EQ(ImportExchangeFile(doc, file), ExchangeImportResult::imported);

        EXPECT_EQ(fakes.messages.shown,
                  std::vector<std::string>{"現在のシートの文字列は消去されますがよろしいですか？"_cp932});
        EXPECT_EQ(fakes.messages.types[0], MB_OKCANCEL | MB_ICONQUESTION);
        // Three sheets of four slots, so the total must not change with the number of strings.
        ASSERT_EQ(doc.GetTextRegionCount(), 12);
        EXPECT_TRUE(doc.IsConsistent());
        // Sheet 2 must keep its place in the region arrays, between the regions of sheets 1 and 3.
        EXPECT_EQ(std::vector<std::string>(doc.m_astrRegionText.begin() + 4, doc.m_astrRegionText.begin() + 8),
                  c.sheet2);
        EXPECT_EQ(TextsOfSheet(1), (std::vector<std::string>{"1-0", "1-1", "1-2", "1-3"}));
        EXPECT_EQ(TextsOfSheet(3), (std::vector<std::string>{"3-0", "3-1", "3-2", "3-3"}));
        // Region 7 is the last slot of sheet 2, which in the first case is the one added as
        // padding.
        EXPECT_EQ(doc.m_anRegionLayer[7], 1); // default region attributes
        EXPECT_EQ(doc.m_astrRegionAttr[4], "");
        EXPECT_EQ(doc.m_nSelRegion, -1);
        EXPECT_EQ(doc.m_nSelRegionRect, -1);
        EXPECT_TRUE(doc.m_apSelRect.empty());
        EXPECT_TRUE(doc.IsModified());
        EXPECT_FALSE(std::filesystem::exists(file)) << "deleted after the import";
        // Ends the test here if no snapshot was taken, since the undo below would have nothing to
        // bring back.
        ASSERT_EQ(doc.m_bCanUndo, 1);
        doc.OnEditUndo();
        EXPECT_EQ(doc.m_astrRegionText, before) << "undo brings the sheet's texts back";
    }
}

TEST_F(ExchangeImport, SheetWithoutRegionsTakesThemAfterThePreviousSheet)
{
    // Eight regions remain, with those of sheet 3 now starting at index 4, where the new ones have
    // to go in.
    doc.RemoveRegions(4, 4); // sheet 2 has lost its regions
    doc.m_nCurSheet = 2;
    WriteExchange({"x", "y"});
    ASSERT_EQ(ImportExchangeFile(doc, file), ExchangeImportResult::imported);
    // The range reaches one region beyond the new four on both sides, to show the neighbours "1-3"
    // and "3-0" still in place.
    EXPECT_EQ(std::vector<std::string>(doc.m_astrRegionText.begin() + 3, doc.m_astrRegionText.begin() + 9),
              (std::vector<std::string>{"1-3", "x", "y", "", "", "3-0"}));

    // With no region on the sheet before either, they go to the front.
    MakePlacedDocument(doc, 3, 4);
    // Sheet 1 loses its regions this time, so the insertion point is index 0, ahead of "2-0".
    doc.RemoveRegions(0, 4);
    doc.m_nCurSheet = 1;
    WriteExchange({"x"});
    ASSERT_EQ(ImportExchangeFile(doc, file), ExchangeImportResult::imported);
    EXPECT_EQ(std::vector<std::string>(doc.m_astrRegionText.begin(), doc.m_astrRegionText.begin() + 5),
              (std::vector<std::string>{"x", "", "", "", "2-0"}));
}

// Single-sheet mode: the sheet takes as many texts as there are rectangles, and the rectangles are
// ordered as the grid of rows and columns when they fill it.
TEST_F(ExchangeImport, SingleSheetModeCutsToTheRectangles)
{
    struct Case {
        const char* name;
        int rows, cols;
        std::vector<std::string> strings, texts;
        // An entry names the old index of the rectangle that now stands at that place: {2, 0, 3,
        // 1} moves the old third rectangle to the front and the old first one behind it.
        std::vector<int> rectOrder; // indexes of the rectangles before the import
    } cases[] = {
        {"more texts than rectangles", 1, 1, {"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4"}, {0}},
        {"every slot of a 2 x 2 grid filled", 2, 2, {"1", "2", "3", "4"}, {"1", "2", "3", "4"}, {2, 0, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakePlacedDocument(doc, 1, 4);
        doc.m_bAllSheets = 0;
        doc.m_nLayoutRows = c.rows;
        doc.m_nLayoutCols = c.cols;
        // Copied before the import, which reorders the document's own rectangles.
        const std::vector<RECT> rects = doc.m_arcRegion;
        WriteExchange(c.strings);
        ASSERT_EQ(ImportExchangeFile(doc, file), ExchangeImportResult::imported);
        EXPECT_EQ(doc.m_astrRegionText, c.texts);
        std::vector<RECT> order;
        for (int i : c.rectOrder)
            order.push_back(rects[static_cast<size_t>(i)]);
        EXPECT_EQ(doc.m_arcRegion, order);
    }
}

// A document without regions is not asked. Its sheets have no slots, so texts would all be dropped:
// they are refused and nothing changes; an empty array is taken.
TEST_F(ExchangeImport, EmptyDocumentIsNotAsked)
{
    // Two sheets with no slots at all: there is no text to lose, so the question is left out, and
    // the one message expected is the refusal.
    MakePlacedDocument(doc, 2, 0);
    doc.m_bCanUndo = 0;
    WriteExchange({"a"});
    EXPECT_EQ(ImportExchangeFile(doc, file), ExchangeImportResult::noRegion);
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"データベースのデータを受信できません。"_cp932});
    EXPECT_EQ(doc.GetTextRegionCount(), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_bCanUndo, 0);
    EXPECT_TRUE(std::filesystem::exists(file));

    // The refusal message has to go before the next check can show that an empty array is taken
    // without one.
    fakes.messages.shown.clear();
    WriteExchange({});
    EXPECT_EQ(ImportExchangeFile(doc, file), ExchangeImportResult::imported);
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(doc.GetTextRegionCount(), 0);
}

// Every refusal leaves the document, the undo state and the file as they were.
TEST_F(ExchangeImport, RefusalsChangeNothing)
{
    // The bytes hold a count followed by the strings. Dropping the last byte cuts off the text of
    // "b" while its length still promises it.
    std::vector<uint8_t> good = StringArrayBytes({"a", "b"});
    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    // Two FF bytes announce a four-byte count, low byte first: 0x01FFFFFF, or 33,554,431 strings,
    // with none following. The reader has to fail on this instead of trusting the count.
    std::vector<uint8_t> hugeCount = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    struct Case {
        const char* name;
        // The document has sheets 1 to 3, so 0 and 4 are the values just outside the range.
        int curSheet;
        std::optional<std::vector<uint8_t>> bytes; // none: no file
        int answer;
        ExchangeImportResult result;
        const char* lastMessage;
        // False makes the callback report the sender as gone, which must end the import before the
        // file is used.
        bool senderStays = true; // the sender, asked once the question is answered
    } cases[] = {
        {"no file", 1, std::nullopt, IDOK, ExchangeImportResult::unreadable,
         "データベースのデータを受信できません。"_cp932},
        {"truncated", 1, truncated, IDOK, ExchangeImportResult::unreadable,
         "データベースのデータを受信できません。"_cp932},
        {"count beyond the file", 1, hugeCount, IDOK, ExchangeImportResult::unreadable,
         "データベースのデータを受信できません。"_cp932},
        {"empty file", 1, std::vector<uint8_t>{}, IDOK, ExchangeImportResult::unreadable,
         "データベースのデータを受信できません。"_cp932},
        {"cancelled", 1, good, IDCANCEL, ExchangeImportResult::cancelled,
         "現在のシートの文字列は消去されますがよろしいですか？"_cp932},
        {"sheet 0", 0, good, IDOK, ExchangeImportResult::noDataSheet, "データベースのデータを受信できません。"_cp932},
        {"sheet past the last", 4, good, IDOK, ExchangeImportResult::noDataSheet,
         "データベースのデータを受信できません。"_cp932},
        // Its file may be another sender's by now.
        {"sender gone at the question", 1, good, IDOK, ExchangeImportResult::senderGone,
         "現在のシートの文字列は消去されますがよろしいですか？"_cp932, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakePlacedDocument(doc, 3, 4);
        doc.m_nCurSheet = c.curSheet;
        doc.m_bCanUndo = 0;
        // Refused imports keep the file, so the one from the previous case has to be removed by
        // hand.
        std::filesystem::remove(file);
        if (c.bytes)
            WriteBytes(*c.bytes);
        auto before = doc.m_astrRegionText;
        fakes.messages.shown.clear();
        fakes.messages.answers = {c.answer};
        bool asked = false;
        // Passed to the import as its check on the sender. It records that it was called and that
        // exactly one message, the question, had been shown by then.
        const auto senderPresent = [&] {
            asked = true;
            EXPECT_EQ(fakes.messages.shown.size(), 1u) << "asked after the question";
            return c.senderStays;
        };

        EXPECT_EQ(ImportExchangeFile(doc, file, senderPresent), c.result);
        // Cancelling or a bad sheet number ends the import before the sender is checked. An
        // unreadable file is reported after that check, so it still counts as asked.
        EXPECT_EQ(asked, c.result != ExchangeImportResult::cancelled && c.result != ExchangeImportResult::noDataSheet);

        // Must stop the case on failure, because back() on an empty list is undefined.
        ASSERT_FALSE(fakes.messages.shown.empty());
        EXPECT_EQ(fakes.messages.shown.back(), std::string(c.lastMessage));
        // These two results show no error message, so the last message is still the question with
        // its OK and Cancel buttons.
        if (c.result != ExchangeImportResult::cancelled && c.result != ExchangeImportResult::senderGone) {
            EXPECT_EQ(fakes.messages.types.back(), MB_OK);
        }
        EXPECT_EQ(doc.m_astrRegionText, before);
        EXPECT_EQ(doc.m_anRegionSheet.size(), 12u);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.m_bCanUndo, 0) << "no snapshot replaced the previous undo state";
        // The case without a file must not have created one either.
        EXPECT_EQ(std::filesystem::exists(file), c.bytes.has_value()) << "the file stays";
    }
}

TEST_F(ExchangeImport, ReadsTheStringArrayAlone)
{
    std::vector<uint8_t> bytes = StringArrayBytes({"東京都"_cp932, "", "x"});
    bytes.push_back(0x7F); // not part of the array
    WriteBytes(bytes);
    // Filled beforehand to show that a successful read replaces the contents instead of appending
    // to them.
    std::vector<std::string> strings{"old"};
    ASSERT_TRUE(ReadExchangeStrings(file, strings));
    EXPECT_EQ(strings, (std::vector<std::string>{"東京都"_cp932, "", "x"}));

    // Removes the extra byte and the two bytes of "x", its length and its letter, so the count
    // still says three but the third string is missing.
    bytes.resize(bytes.size() - 3);
    WriteBytes(bytes);
    EXPECT_FALSE(ReadExchangeStrings(file, strings));
    // The three strings are those of the successful read above.
    EXPECT_EQ(strings.size(), 3u) << "a failed read leaves the output alone";
}

TEST_F(ExchangeImport, AMillionStringsKeepOnlyWhatTheSheetHolds)
{
    // The count 1,000,000, the string "a", then 999,999 empty strings: about 1 MB.
    std::vector<uint8_t> bytes = {0xFF, 0xFF, 0x40, 0x42, 0x0F, 0x00, 0x01, 'a'};
    // An empty string takes one byte, its length of 0, so 999,999 zero bytes make 999,999 strings.
    bytes.resize(bytes.size() + 999999, 0);
    WriteBytes(bytes);
    std::vector<std::string> strings;
    // The last argument limits how many strings are kept: four of the million, which spares memory
    // for texts the sheet could not hold.
    ASSERT_TRUE(ReadExchangeStrings(file, strings, 4));
    EXPECT_EQ(strings, (std::vector<std::string>{"a", "", "", ""}));

    doc.m_nCurSheet = 2;
    // The sheet has four slots, so the result must match the limited read above and leave the
    // document at 12 regions.
    ASSERT_EQ(ImportExchangeFile(doc, file), ExchangeImportResult::imported);
    EXPECT_EQ(TextsOfSheet(2), (std::vector<std::string>{"a", "", "", ""}));
    EXPECT_EQ(doc.GetTextRegionCount(), 12);
    EXPECT_TRUE(doc.IsConsistent());

    // The strings not kept are still read: a file short by one byte fails.
    bytes.pop_back();
    // The import deleted the file, so it is written anew, now with 999,999 strings behind a count
    // of 1,000,000.
    WriteBytes(bytes);
    EXPECT_FALSE(ReadExchangeStrings(file, strings, 4));
}
