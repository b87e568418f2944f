#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/penwickDoc.h"
#include "platform/cp932Literal.h"
#include "platform/paths.h"
#include "support/fakes.h"

namespace {

namespace fs = std::filesystem;

struct CountingView : CDocView {
    ViewKind GetViewKind() const override { return ViewKind::other; }
    void OnUpdate(CDocView*, int hint) override { hints.push_back(hint); }
    std::vector<int> hints;
};

std::vector<uint8_t> Stream(CPENWICKDoc& doc)
{
    CArchive ar;
    doc.SerializeContent(ar);
    return ar.Bytes();
}

// A document whose work files go to a folder of this test's own.
struct Undo : testing::Test {
    void SetUp() override
    {
        dir = WorkDir() / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        doc.OnNewDocument();
        doc.m_strWorkDir = *Cp932Path(dir);
        doc.AddView(&view);
    }
    // One editing step: snapshot first, then the change.
    void Change(const std::string& text)
    {
        doc.SaveUndoSnapshot();
        doc.InsertDefaultRegions(doc.GetTextRegionCount(), 1, 1, text);
    }
    ScopedFakes fakes;
    CPENWICKDoc doc;
    CountingView view;
    fs::path dir;
};

} // namespace

TEST_F(Undo, ChangeUndoRedoUndoFollowsTheFlagTable)
{
    auto before = Stream(doc);
    Change("one"); // also creates the missing work folder
    EXPECT_TRUE(fs::exists(dir / "KXUZETmpFile.dat"));
    EXPECT_EQ(doc.m_bCanUndo, 1);
    EXPECT_EQ(doc.m_bCanRedo, 0);
    auto after = Stream(doc);

    doc.m_nSelRegion = 0;
    doc.m_apSelRect = {0};
    doc.SetModifiedFlag(false); // as after a save
    doc.OnEditUndo();
    EXPECT_EQ(Stream(doc), before);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_bCanUndo, 0);
    EXPECT_EQ(doc.m_bCanRedo, 1);
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_TRUE(doc.m_apSelRect.empty());
    EXPECT_EQ(view.hints, std::vector<int>{0});

    doc.OnEditRedo();
    EXPECT_EQ(Stream(doc), after);
    EXPECT_EQ(doc.m_bCanUndo, 1);
    EXPECT_EQ(doc.m_bCanRedo, 0);

    doc.OnEditUndo();
    EXPECT_EQ(Stream(doc), before);
    EXPECT_EQ(doc.m_bCanRedo, 1);
    EXPECT_TRUE(doc.IsConsistent());
    EXPECT_EQ(doc.m_anRegionSpare1.size(), doc.m_astrRegionText.size());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(Undo, TwoChangesKeepOnlyTheStateBeforeTheSecond)
{
    Change("one");
    auto middle = Stream(doc);
    doc.OnEditUndo();
    doc.OnEditRedo();
    Change("two"); // a new change after undo drops the redo state
    EXPECT_EQ(doc.m_bCanRedo, 0);
    doc.OnEditUndo();
    EXPECT_EQ(Stream(doc), middle);
    ASSERT_EQ(doc.GetTextRegionCount(), 1);
    EXPECT_EQ(doc.m_astrRegionText[0], "one");
}

TEST_F(Undo, AShorterSnapshotReplacesALongerOneWhole)
{
    for (int i = 0; i < 50; ++i)
        doc.InsertDefaultRegions(0, 1, 1, "a longer text of a region");
    doc.SaveUndoSnapshot();
    auto longSize = fs::file_size(dir / "KXUZETmpFile.dat");
    doc.OnNewDocument();
    doc.m_strWorkDir = *Cp932Path(dir);
    auto small = Stream(doc);
    Change("x");
    EXPECT_LT(fs::file_size(dir / "KXUZETmpFile.dat"), longSize);
    // Bytes of an older, longer content after the stream (as a file written without truncation keeps
    // them) are never read.
    std::ofstream(dir / "KXUZETmpFile.dat", std::ios::binary | std::ios::app) << std::string("\xFF\xFF\x01junk", 7);
    doc.OnEditUndo();
    EXPECT_EQ(Stream(doc), small);
}

TEST_F(Undo, UnwritableWorkFolderMakesUndoQuietlyUnavailable)
{
    // A plain file where the folder should be: nothing can be created under it.
    std::ofstream(WorkDir() / "blocker") << "x";
    doc.m_strWorkDir = *Cp932Path(WorkDir() / "blocker" / "work");
    doc.InsertDefaultRegions(0, 1, 1, "kept");
    auto state = Stream(doc);
    doc.SaveUndoSnapshot();
    EXPECT_EQ(doc.m_bCanUndo, 0);
    doc.OnEditUndo();
    doc.OnEditRedo();
    EXPECT_EQ(Stream(doc), state);
    EXPECT_EQ(doc.m_bCanUndo, 0);
    EXPECT_EQ(doc.m_bCanRedo, 0);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(Undo, DamagedSnapshotLeavesTheDocumentWhole)
{
    Change("one");
    doc.m_nSelRegion = 0;
    auto state = Stream(doc);
    // Cut the snapshot short, and in another run make its region families disagree.
    auto bytes = Stream(doc);
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    CPENWICKDoc other;
    other.OnNewDocument();
    other.InsertDefaultRegions(0, 2, 1);
    other.m_alfRegionFont.pop_back();
    for (const auto& damaged : {cut, Stream(other)}) {
        ASSERT_TRUE(WriteFileAtomic(dir / "KXUZETmpFile.dat", damaged));
        doc.m_bCanUndo = 1;
        doc.OnEditUndo();
        EXPECT_EQ(Stream(doc), state);
        EXPECT_EQ(doc.m_nSelRegion, 0);
        EXPECT_EQ(doc.m_bCanUndo, 0);
    }
    // The redo file holds the current state, so redo changes nothing either.
    doc.OnEditRedo();
    EXPECT_EQ(Stream(doc), state);
}

TEST_F(Undo, NewAndOpenForgetTheWorkFiles)
{
    Change("one");
    doc.OnEditUndo();
    ASSERT_EQ(doc.m_bCanRedo, 1);
    doc.OnNewDocument();
    EXPECT_EQ(doc.m_bCanUndo, 0);
    EXPECT_EQ(doc.m_bCanRedo, 0);

    doc.OnEditRedo(); // the redo file is still there, but belongs to the other document
    EXPECT_EQ(doc.GetTextRegionCount(), 0);

    Change("two");
    std::string error;
    fs::path file = dir / "saved.kxd";
    ASSERT_TRUE(doc.WriteDocumentFile(file, error)) << error;
    ASSERT_EQ(doc.m_bCanUndo, 1);
    ASSERT_TRUE(doc.ReadDocumentFile(file, error)) << error;
    EXPECT_EQ(doc.m_bCanUndo, 0);
    EXPECT_EQ(doc.m_bCanRedo, 0);
    auto opened = Stream(doc);
    doc.OnEditUndo();
    EXPECT_EQ(Stream(doc), opened);
}

TEST_F(Undo, WorkFilesDefaultToTheProgramsWorkFolder)
{
    doc.m_strWorkDir.clear();
    doc.SaveUndoSnapshot();
    EXPECT_TRUE(fs::exists(WorkDir() / "KXUZETmpFile.dat"));
    doc.SaveAutoReplaceRules();
    EXPECT_TRUE(fs::exists(WorkDir() / "KXUARDFile.dat"));
}

TEST_F(Undo, RulesRoundTripAndEmptyOrDamagedFilesChangeNothing)
{
    CAutoReplaceData& rules = doc.m_autoReplace;
    rules.m_abEnabled = {1, 0};
    rules.m_astrAttr = {"氏名(R)"_cp932, "x"};
    rules.m_astrSearch = {"様"_cp932, ""}, rules.m_astrMin = {"", ""}, rules.m_astrMax = {"", ""};
    rules.m_astrReplace = {"そのまま"_cp932, "y"}, rules.m_astrNotFound = {"", ""};
    rules.m_aclrText = {0x0000FF, 0}, rules.m_abKeepText = {0, 1}, rules.m_aclrBack = {0, 0};
    rules.m_abKeepBack = {1, 1}, rules.m_astrImage = {"", "img.png"};
    CArchive saved;
    rules.Serialize(saved);

    // Nothing saved yet: loading leaves the table alone, and a 0-byte file does too.
    doc.LoadAutoReplaceRules();
    EXPECT_EQ(rules.GetRuleCount(), 2);
    fs::create_directories(dir);
    std::ofstream(dir / "KXUARDFile.dat").close();
    doc.LoadAutoReplaceRules();
    EXPECT_EQ(rules.GetRuleCount(), 2);

    doc.SaveAutoReplaceRules();
    rules.RemoveAll();
    doc.LoadAutoReplaceRules();
    CArchive loaded;
    rules.Serialize(loaded);
    EXPECT_EQ(loaded.Bytes(), saved.Bytes());

    // Stale bytes after the stream are not read.
    std::vector<uint8_t> stale = saved.Bytes();
    stale.insert(stale.end(), {0x05, 0x00, 0xFF, 0xFF});
    ASSERT_TRUE(WriteFileAtomic(dir / "KXUARDFile.dat", stale));
    rules.RemoveAll();
    doc.LoadAutoReplaceRules();
    CArchive withStale;
    rules.Serialize(withStale);
    EXPECT_EQ(withStale.Bytes(), saved.Bytes());

    // A file cut inside its columns keeps the whole previous table.
    std::vector<uint8_t> cut(saved.Bytes().begin(), saved.Bytes().end() - 6);
    ASSERT_TRUE(WriteFileAtomic(dir / "KXUARDFile.dat", cut));
    doc.LoadAutoReplaceRules();
    CArchive kept;
    rules.Serialize(kept);
    EXPECT_EQ(kept.Bytes(), saved.Bytes());
    EXPECT_TRUE(fakes.messages.shown.empty());
}
