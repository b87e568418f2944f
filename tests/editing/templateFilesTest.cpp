/*
 * Tests saving and opening template files on a document of three sheets with two regions each.
 * Saving writes the serialized template and then takes the template name from the path. Opening
 * replaces the template, rebuilds the placed pages, resets print start and selection, and can be
 * undone. Most failure cases set recognisable values first and then check that template, name and
 * modified flag came through unchanged.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "editing/templateFiles.h"
#include "platform/cp932Literal.h"
#include "textFileFixture.h"

namespace {

// Each test gets a new document and temporary folder from TextFileDoc, which deletes the folder
// afterwards. Path gives a name inside that folder in CP932, the encoding used for the path
// strings here.
struct TemplateFiles : testing::Test, TextFileDoc {
    std::string Path(const std::string& name) { return *Cp932Path(dir / name); }
};

TEST(TemplateTitleFromPath, DropsTheFolderAndAFourByteExtension)
{
    // The last four bytes go only if they begin with a dot. "x.ab" and "longer.ab" have shorter
    // extensions and stay whole, and "あい" is exactly four bytes in CP932 but has no dot. In "表"
    // and "ソ" the second byte equals a backslash, so a bytewise search for the last separator
    // would cut inside a character.
    struct Case {
        std::string path, title;
    } cases[] = {{"/a/b/tag.kxt", "tag"},
                 {"/a/x.ab", "x.ab"},
                 {"/a/longer.ab", "longer.ab"},
                 {"/a/名前です.kxt"_cp932, "名前です"_cp932},
                 {"/a/あい"_cp932, "あい"_cp932},
                 {"bare.kxt", "bare"},
                 {"C:\\表\\ソ.kxt"_cp932, "ソ"_cp932}};
    for (const Case& c : cases)
        EXPECT_EQ(TemplateTitleFromPath(c.path), c.title) << c.path;
}

TEST_F(TemplateFiles, SaveWritesTheTemplateStreamAndNamesIt)
{
    ASSERT_TRUE(SaveTemplateFile(doc, Path("tag.kxt")));
    EXPECT_EQ(doc.m_strTemplateName, "tag");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(dir / "tag.kxt", bytes));
    // The file must equal the plain output of Serialize, with nothing before or after it.
    CArchive ar;
    doc.m_template.Serialize(ar);
    EXPECT_EQ(bytes, ar.Bytes());

    // The folder does not exist, so opening fails with ENOENT and its system text is appended to
    // the message. The name still reads "tag" because a failed save must not rename the template.
    EXPECT_FALSE(SaveTemplateFile(doc, Path("missing/x.kxt")));
    EXPECT_EQ(fakes.messages.shown,
              std::vector<std::string>{std::string("ファイルオープン失敗\n"_cp932) + std::strerror(ENOENT)});
    EXPECT_EQ(doc.m_strTemplateName, "tag");
}

TEST_F(TemplateFiles, OpenReplacesTheTemplateAndRebuildsThePagesUndoably)
{
    // A template of two sheets with one region each, saved from a second document.
    CPENWICKDoc other;
    // Two sheets with one region differ from the fixture's three with two, so the counts below
    // tell which template is in use.
    MakePlacedDocument(other, 2, 1);
    other.m_template.m_astrRegionAttr[0] = "other";
    other.m_strWorkDir = doc.m_strWorkDir;
    ASSERT_TRUE(SaveTemplateFile(other, Path("two.kxt")));

    // Print start and selections get values that the open has to reset.
    doc.m_nPrintStart = 3;
    doc.m_nSelRegion = doc.m_nSelRegionRect = 1;
    doc.m_apSelRect = doc.m_apSelFont = doc.m_apSelText = doc.m_apSelCharExtra = {1};
    doc.SetModifiedFlag(false);
    ASSERT_TRUE(OpenTemplateFile(doc, Path("two.kxt"), nullptr));
    EXPECT_EQ(doc.m_template.GetSheetCount(), 2);
    EXPECT_EQ(doc.m_strTemplateName, "two");
    EXPECT_EQ(doc.m_nPrintStart, 1);
    EXPECT_EQ(doc.m_arcSheet.size(), 2u);
    EXPECT_EQ(doc.GetTextRegionCount(), 2);
    // The template has a single region, which is placed once per sheet; index 1 is its copy on the
    // second sheet.
    EXPECT_EQ(doc.m_astrRegionAttr[1], "other");
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_TRUE(doc.m_apSelRect.empty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.IsConsistent());

    // Undo brings back the pages as well as the template: 3 sheets * 2 regions = 6.
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_template.GetSheetCount(), 3);
    EXPECT_EQ(doc.GetTextRegionCount(), 6);
}

TEST_F(TemplateFiles, TemplateTooLargeToBuildIsRefusedAndChangesNothing)
{
    // 3,000 sheets of 1,000 regions: about 350 KB that would make three million regions.
    CLabelSheetTemplate huge;
    huge.m_rcPaper = {0, 0, 2100, -2970};
    // The file itself is well formed, so the refusal must come from the size that would be built,
    // 3000 * 1000 regions against a limit of 200000, and not from a read error.
    huge.ForEachSheetArray([](auto& a) { a.resize(3000); });
    huge.ForEachRegionArray([](auto& a) { a.resize(1000); });
    CArchive ar;
    huge.Serialize(ar);
    ASSERT_TRUE(WriteFileAtomic(dir / "huge.kxt", ar.Bytes()));

    // Set to values that a partly completed open would overwrite.
    doc.m_nPrintStart = 3;
    doc.m_strTemplateName = "name";
    doc.SetModifiedFlag(false);
    const auto texts = doc.m_astrRegionText;
    EXPECT_FALSE(OpenTemplateFile(doc, Path("huge.kxt"), nullptr));
    EXPECT_EQ(fakes.messages.shown,
              std::vector<std::string>{"ページのデータが大きすぎるため処理できません。\n"_cp932
                                       "シート、文字列編集領域、罫線は合わせて200000個までです。"_cp932});
    EXPECT_EQ(doc.m_template.GetSheetCount(), 3);
    EXPECT_EQ(doc.m_astrRegionText, texts);
    EXPECT_EQ(doc.m_strTemplateName, "name");
    EXPECT_EQ(doc.m_nPrintStart, 3);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(TemplateFiles, MissingShortOrDamagedFileChangesNothingButTheUndoState)
{
    ASSERT_TRUE(SaveTemplateFile(doc, Path("whole.kxt")));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(dir / "whole.kxt", bytes));
    // Half a file starts out readable and ends too early, which shows that a partly read template
    // does not reach the document.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(WriteFileAtomic(dir / "short.kxt", bytes));
    bytes.assign(40, 0xFF); // counts far beyond the file
    ASSERT_TRUE(WriteFileAtomic(dir / "damaged.kxt", bytes));

    // Changed after whole.kxt was saved, so even a partial load of the shortened copy would
    // replace "kept".
    doc.m_template.m_astrRegionAttr[0] = "kept";
    doc.m_strTemplateName = "name";
    doc.SetModifiedFlag(false);
    for (const char* name : {"none.kxt", "short.kxt", "damaged.kxt"}) {
        fakes.messages.shown.clear();
        EXPECT_FALSE(OpenTemplateFile(doc, Path(name), nullptr)) << name;
        EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"ファイルオープン失敗"_cp932}) << name;
        EXPECT_EQ(doc.m_template.GetSheetCount(), 3);
        EXPECT_EQ(doc.m_template.m_astrRegionAttr[0], "kept");
        EXPECT_EQ(doc.m_strTemplateName, "name");
        EXPECT_FALSE(doc.IsModified());
        // Undo is available even after a failed open, while the modified flag stays clear.
        EXPECT_TRUE(doc.m_bCanUndo);
    }
}

TEST_F(TemplateFiles, FinishingTheOpenFollowsTheViewsAndTurnsOnAddItemMode)
{
    // Both flags start opposite to the expected result, so the call has to change each of them.
    doc.m_bTemplateMode = 1;
    doc.m_bAddItemMode = 0;
    FinishTemplateOpen(doc);
    EXPECT_EQ(doc.m_bTemplateMode, 0); // no template panel among the views
    EXPECT_EQ(doc.m_bAddItemMode, 1);
}

} // namespace
