// New, open, save, the save question, the title and the recent files.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/docFramework.h"
#include "app/recentFileList.h"
#include "document/penwickDoc.h"
#include "platform/profile.h"
#include "support/fakes.h"
#include "support_qt/qtPrint.h"

namespace {

// Runs a CDocFramework over a real CPENWICKDoc, a recent list of four and files in a temporary
// directory, with message boxes replaced by fakes. Each test changes the document, calls the
// framework, then compares the document, the title, the recorded messages and the files on disk.
// SetUp must run first: it hooks up the save-name callback and starts from a new, untitled
// document. Tests steer the answers through saveAnswer and the fakes' answer list.
class DocFrameworkTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The callback reads saveAnswer when it is called, so a test can set the name after SetUp.
        // An empty string stands for a cancelled choice. DoSave with an explicit path succeeds
        // while saveAnswer is still empty.
        framework.m_chooseSaveFile = [this](const QString&) { return saveAnswer; };
        framework.NewDocument();
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    std::filesystem::path Fs(const char* name) const { return std::filesystem::path(Path(name).toStdString()); }

    ScopedFakes fakes;
    QTemporaryDir dir;
    CPENWICKDoc doc;
    CRecentFileList recent{4};
    // Holds pointers to doc and recent, so it is declared after both: members are built in this
    // order and destroyed in reverse.
    CDocFramework framework{&doc, &recent};
    QString saveAnswer;
};

TEST_F(DocFrameworkTest, SavedDocumentOpensAgainWithItsNameInTheTitle)
{
    EXPECT_EQ(framework.Title(), QString::fromUtf8("無題 - PENWICK"));
    doc.m_strTemplateName = J("宛名12面");
    doc.m_nPrintStart = 7;
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(framework.DoSave(Path("宛名.kxd")));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(framework.Title(), QString::fromUtf8("宛名.kxd - PENWICK"));
    EXPECT_EQ(doc.GetPathName(), J(Path("宛名.kxd").toUtf8().constData()));

    // Puts the default template name back, so the values checked after opening can only have come
    // from the file.
    framework.NewDocument();
    EXPECT_EQ(doc.m_strTemplateName, J("A4無地"));
    ASSERT_TRUE(framework.OpenDocumentFile(Path("宛名.kxd")));
    EXPECT_EQ(doc.m_strTemplateName, J("宛名12面"));
    EXPECT_EQ(doc.m_nPrintStart, 7);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(DocFrameworkTest, AFileThatDoesNotOpenIsReportedAndLeavesTheDocumentAsItWas)
{
    // A document file that ends early, a foreign file and a file that is not there.
    doc.m_strTemplateName = "saved";
    ASSERT_TRUE(framework.DoSave(Path("whole.kxd")));
    std::filesystem::copy_file(Fs("whole.kxd"), Fs("short.kxd"));
    std::filesystem::resize_file(Fs("short.kxd"), std::filesystem::file_size(Fs("whole.kxd")) / 2);
    std::ofstream(Fs("foreign.kxd"), std::ios::binary) << "<html>not a document</html>";

    // The open document: its own name, content, modified flag and undo state.
    doc.m_strTemplateName = "open";
    doc.m_groups[0].AppendEmptyRecord();
    // The snapshot is taken while the print start is still 1; it becomes 5 just afterwards. Undo
    // at the end must therefore give 1, which would fail if an attempted open had replaced or
    // cleared the snapshot.
    doc.SaveUndoSnapshot();
    ASSERT_EQ(doc.m_bCanUndo, 1);
    doc.m_nPrintStart = 5;
    doc.SetModifiedFlag(true);
    const std::string path = doc.GetPathName();
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"short.kxd", "%1 はこのプログラムのファイルではないか、壊れています。"},
        {"foreign.kxd", "%1 はこのプログラムのファイルではないか、壊れています。"},
        {"missing.kxd", "ファイル %1 を開けませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.messages.shown.clear();
        EXPECT_FALSE(framework.OpenDocumentFile(Path(c.name)));
        // Comparing the whole list also proves that each failure shows exactly one message, with
        // the full path in it.
        EXPECT_EQ(fakes.messages.shown,
                  std::vector<std::string>{J(QString::fromUtf8(c.message).arg(Path(c.name)).toUtf8().constData())});
        // The truncated file was saved with the name "saved", so a partly applied load would show
        // here.
        EXPECT_EQ(doc.m_strTemplateName, "open");
        EXPECT_EQ(doc.m_groups[0].GetRecordCount(), 1);
        EXPECT_EQ(doc.m_nPrintStart, 5);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.m_bCanUndo, 1);
        EXPECT_EQ(doc.GetPathName(), path);
        EXPECT_EQ(framework.Title(), QString::fromUtf8("whole.kxd - PENWICK"));
    }
    doc.OnEditUndo(); // the snapshot taken before the attempts is still the one undo restores
    EXPECT_EQ(doc.m_nPrintStart, 1);
    EXPECT_EQ(doc.m_strTemplateName, "open");
}

TEST_F(DocFrameworkTest, TheSaveQuestionSavesDiscardsOrCancels)
{
    struct Case {
        int answer;
        bool proceeds;
        bool saved;
    };
    for (Case c : {Case{IDCANCEL, false, false}, Case{IDNO, true, false}, Case{IDYES, true, true}}) {
        SCOPED_TRACE(c.answer);
        // Removes the file of an earlier round, so its existence afterwards depends on this answer
        // alone.
        std::filesystem::remove(Fs("asked.kxd"));
        // The document is untitled, so answering IDYES has to get a file name from the callback.
        saveAnswer = Path("asked.kxd");
        doc.SetModifiedFlag(true);
        fakes.messages.shown.clear();
        fakes.messages.answers = {c.answer};
        EXPECT_EQ(framework.SaveModified(), c.proceeds);
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0], J("無題 への変更を保存しますか?"));
        EXPECT_EQ(std::filesystem::exists(Fs("asked.kxd")), c.saved);
        // Makes the document untitled and unmodified again. The next round needs that for its
        // expected question, and the check after the loop needs an unchanged document.
        framework.NewDocument();
    }
    // An unchanged document is not asked about.
    fakes.messages.shown.clear();
    EXPECT_TRUE(framework.SaveModified());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(DocFrameworkTest, AFailedSaveKeepsTheDocumentAsItWas)
{
    doc.SetModifiedFlag(true);
    // A folder that is not there, and a name the document could not store.
    for (const char* name : {"no-such-folder/a.kxd", "😀.kxd"}) {
        SCOPED_TRACE(name);
        fakes.messages.shown.clear();
        EXPECT_FALSE(framework.DoSave(Path(name)));
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        // Picks the missing-folder case by its first letter. For the other name only the number of
        // messages is checked, not the wording.
        if (name[0] == 'n') { // a failed write gives the system's reason on a second line
            // The reason is built with strerror because its text depends on the system and locale.
            QString message = QString::fromUtf8("ファイル %1 に保存できませんでした。\n%2")
                                  .arg(Path(name), QString::fromLocal8Bit(std::strerror(ENOENT)));
            EXPECT_EQ(fakes.messages.shown[0], J(message.toUtf8().constData()));
        }
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(doc.GetPathName().empty());
        EXPECT_TRUE(recent.Files().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(Fs("😀.kxd")));
    // Cancelling the name asks nothing further and saves nothing.
    fakes.messages.shown.clear();
    // The failed saves left the document without a path, so DoFileSave has to ask for a name and
    // gets the empty, cancelled one.
    saveAnswer.clear();
    EXPECT_FALSE(framework.DoFileSave());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(DocFrameworkTest, TheRecentListKeepsFourNewestFirstInTheProfile)
{
    // After the first five saves the list is 5, 4, 3, 2, as 1 has dropped off the end. Saving 3
    // again moves it to the front without a duplicate: 3, 5, 4, 2.
    for (const char* name : {"1.kxd", "2.kxd", "3.kxd", "4.kxd", "5.kxd", "3.kxd"})
        ASSERT_TRUE(framework.DoSave(Path(name)));
    ASSERT_EQ(recent.Files().size(), 4u);
    std::vector<std::string> expected;
    for (const char* name : {"3.kxd", "5.kxd", "4.kxd", "2.kxd"})
        expected.push_back(J(Path(name).toUtf8().constData()));
    EXPECT_EQ(recent.Files(), expected);
    EXPECT_EQ(AppProfile().GetProfileString("Recent File List", "File1"), expected[0]);

    // A separate list object starts without these entries, so a match proves that the saves wrote
    // the order to the profile.
    CRecentFileList again(4);
    again.ReadList();
    EXPECT_EQ(again.Files(), expected);
}

} // namespace
