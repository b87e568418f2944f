// Find and replace, load texts, template files and data-region copy on the canvas, through the
// command table and the keys, with the dialogs scripted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/penwickApp.h"
#include "canvas/ui/orvelView.h"
#include "datamode/placedDocFixture.h"
#include "editing/ui/findReplaceDialog.h"
#include "editing/ui/loadTextsDialog.h"
#include "editing/ui/textFileViewState.h"
#include "platform/paths.h"
#include "support/fakes.h"
#include "uiTestSupport.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"
#include "uikit/userFileDialog.h"

namespace {

// A canvas in data mode over a placed document of six text regions. Their texts run in pairs, such
// as 1-1 in region 1, 2-0 in region 2, 2-1 in region 3 and 3-0 in region 4, and the tests rely on
// these values.
struct TextFileCanvas : testing::Test {
    void SetUp() override
    {
        RegisterAllCommands();
        MakePlacedDocument(doc, 3, 2);
        std::filesystem::create_directories(dir);
        doc.m_strWorkDir = *Cp932Path(dir);
        view.resize(600, 800);
        view.show();
        // TextFileDialogs hands out one shared set of functions. The tests replace them with
        // lambdas that refer to their own local variables, so the set must be put back before
        // another test could call them.
        saved = TextFileDialogs();
    }
    void TearDown() override
    {
        TextFileDialogs() = saved;
        std::filesystem::remove_all(dir);
    }
    bool Run(UINT id) { return CCommandTable::Get().Execute(id, {&view}); }
    void Key(QKeySequence::StandardKey key)
    {
        // Takes the first key combination the platform binds to the standard key, so the tests do
        // not depend on a fixed shortcut.
        QKeyCombination combo = QKeySequence(key)[0];
        QKeyEvent press(QEvent::KeyPress, combo.key(), combo.keyboardModifiers());
        QApplication::sendEvent(&view, &press);
    }
    // The press alone is enough for the view to note the point, which RButtonPoint returns later.
    void RightClick(POINT page)
    {
        QPoint at = view.Mapping().LPtoDP(page);
        QMouseEvent press(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &press);
    }
    ScopedFakes fakes;
    std::filesystem::path dir = WorkDir() / "textfileui";
    CPENWICKDoc doc;
    COrvelView view{&doc};
    CTextFileDialogs saved;
};

TEST_F(TextFileCanvas, FindDialogPostsItsActionsToTheCanvas)
{
    ASSERT_TRUE(Run(ID_FIND_REPLACE));
    CFindReplaceTextDialog& dlg = CTextFileViewState::For(view).FindDialog();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.m_pView, &view);
    TypeText(dlg.FindEdit(), "2-");
    TypeText(dlg.ReplaceEdit(), "二");
    dlg.Button(CFindReplaceTextDialog::IDC_FIND_NEXT)->click();
    EXPECT_EQ(doc.m_nSelRegion, -1); // posted: nothing happens before the event loop runs
    QApplication::processEvents();
    // Region 2 is the first whose text, 2-0, contains the search text.
    EXPECT_EQ(doc.m_nSelRegion, 2);

    dlg.Button(CFindReplaceTextDialog::IDC_REPLACE)->click();
    QApplication::processEvents();
    EXPECT_EQ(doc.m_astrRegionText[2], J("二0"));
    // Replacing also moves on to the next match, region 3 with 2-1.
    EXPECT_EQ(doc.m_nSelRegion, 3);

    dlg.Button(1)->click(); // 閉じる
    QApplication::processEvents();
    EXPECT_FALSE(dlg.isVisible());
    // Closing sets the search position back to -1, meaning no current region.
    EXPECT_EQ(CTextFileViewState::For(view).m_find.m_nCurrent, -1);

    // Shown again, the search starts at the first region; replace all hides and reports.
    ASSERT_TRUE(Run(ID_FIND_REPLACE));
    dlg.Button(CFindReplaceTextDialog::IDC_REPLACE_ALL)->click();
    QApplication::processEvents();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(doc.m_astrRegionText[3], J("二1"));
    // One item is reported, since region 2 was changed earlier and only region 3 still held the
    // search text.
    EXPECT_EQ(fakes.messages.shown.back(), J("1個のアイテムを置換しました。"));

    // Text cp932 cannot hold is refused, never searched.
    ASSERT_TRUE(Run(ID_FIND_REPLACE));
    // The same dialog is reused and keeps its fields, so the old search text has to be cleared
    // before typing.
    Retype(dlg.FindEdit(), QString::fromUtf8("한"));
    dlg.Button(CFindReplaceTextDialog::IDC_FIND_NEXT)->click();
    QApplication::processEvents();
    // The two messages are the report of the replacement and this refusal.
    EXPECT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(doc.m_nSelRegion, -1);
}

TEST_F(TextFileCanvas, LoadTextsEditsTheSelectedRegionsWithMarkers)
{
    fakes.messages.shown.clear();
    // The command counts as handled even when it only asks for a selection.
    EXPECT_TRUE(Run(ID_IMPORT_TEXT));
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("文字列編集領域を選択してください。")});

    // The order of the selection matters: the first line of the dialog belongs to region 4 and the
    // second to region 1, both when the texts are shown and when they are stored.
    doc.m_apSelRect = doc.m_apSelFont = doc.m_apSelText = doc.m_apSelCharExtra = {4, 1};
    QString initial;
    std::vector<int> spaces;
    QRect marker;
    // Runs in place of the modal loop and plays the user. What the checks need is copied out here,
    // because the dialog belongs to the command and may be gone once Run returns.
    TextFileDialogs().runModal = [&](QDialog& d) {
        auto& dlg = static_cast<CImportTextDialog&>(d);
        initial = dlg.Edit()->toPlainText();
        dlg.Edit()->setPlainText(QString::fromUtf8("한\nbb"));
        dlg.accept(); // refused: the dialog stays for the user to mend the text
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(fakes.messages.shown.size(), 2u);
        dlg.Edit()->setPlainText(QString::fromUtf8("あ\nbb"));
        spaces = dlg.m_anSpaces;
        marker = dlg.MarkerRect(0);
        dlg.accept();
        return dlg.result();
    };
    EXPECT_TRUE(Run(ID_IMPORT_TEXT));
    EXPECT_EQ(initial, QStringLiteral("3-0\n1-1"));
    ASSERT_EQ(spaces.size(), 2u);
    EXPECT_GT(spaces[0], 0);
    EXPECT_GT(marker.width(), 0);
    EXPECT_EQ(doc.m_astrRegionText[4], J("あ"));
    EXPECT_EQ(doc.m_astrRegionText[1], "bb");
    EXPECT_TRUE(doc.m_bCanUndo);
}

TEST_F(TextFileCanvas, TemplateSaveAndOpenThroughTheChoosers)
{
    const QString file = QString::fromStdString((dir / "tag.kxt").string());
    TextFileDialogs().chooseSavePath = [&](QWidget*, const QString&) { return std::optional<QString>(file); };
    EXPECT_TRUE(Run(ID_TEMPLATE_SAVE));
    // The template is named after the chosen file, without folder or extension.
    EXPECT_EQ(doc.m_strTemplateName, "tag");
    EXPECT_TRUE(view.PaneText(ID_INDICATOR_TEMPLATE).contains(QStringLiteral("tag")));

    // Both values are altered after saving, so that finding the old ones again proves the file was
    // really loaded.
    doc.m_template.m_astrRegionAttr[0] = "changed";
    doc.m_nPrintStart = 2;
    TextFileDialogs().chooseOpenPath = [&](QWidget*, const QString&) { return std::optional<QString>(file); };
    EXPECT_TRUE(Run(ID_TEMPLATE_OPEN));
    EXPECT_EQ(doc.m_template.m_astrRegionAttr[0], "free");
    EXPECT_EQ(doc.m_nPrintStart, 1);
    EXPECT_EQ(doc.m_bAddItemMode, 1);

    // Cancelled: only add-item mode is touched.
    doc.m_bAddItemMode = 0;
    doc.SetModifiedFlag(false);
    TextFileDialogs().chooseOpenPath = [](QWidget*, const QString&) { return std::optional<QString>(); };
    EXPECT_TRUE(Run(ID_TEMPLATE_OPEN));
    EXPECT_EQ(doc.m_bAddItemMode, 1);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(TextFileCanvas, TemplateDialogsOpenInTheFolderLastUsedForTemplatesNotTheWorkDirectory)
{
    ForgetUserFileFolders();
    QString saveDir, openDir;
    TextFileDialogs().chooseSavePath = [&](QWidget*, const QString& d) {
        // The comma notes the folder offered and then returns an empty path, which stands for a
        // cancelled dialog, so no file is written or read.
        return saveDir = d, std::optional<QString>();
    };
    TextFileDialogs().chooseOpenPath = [&](QWidget*, const QString& d) {
        return openDir = d, std::optional<QString>();
    };
    EXPECT_TRUE(Run(ID_TEMPLATE_SAVE));
    EXPECT_TRUE(Run(ID_TEMPLATE_OPEN));
    EXPECT_EQ(saveDir, QDir::homePath());
    EXPECT_EQ(openDir, QDir::homePath());

    QTemporaryDir templates;
    const QString folder = templates.path();
    RememberUserFile(UserFileKind::sheetTemplate, folder + QStringLiteral("/tag.kxt"));
    // An image is remembered last, in another folder. If the kinds shared one memory, the template
    // dialogs would open in the home folder again.
    RememberUserFile(UserFileKind::image, QDir::homePath() + QStringLiteral("/a.png"));
    EXPECT_TRUE(Run(ID_TEMPLATE_SAVE));
    EXPECT_TRUE(Run(ID_TEMPLATE_OPEN));
    EXPECT_EQ(saveDir, folder);
    EXPECT_EQ(openDir, folder);
    // The temporary folder is deleted when the test ends, so it must not stay remembered for later
    // tests.
    ForgetUserFileFolders();
}

TEST_F(TextFileCanvas, CopyAndPasteKeysOfDataModeAtTheLastRightClick)
{
    doc.m_nSelRegion = doc.m_nSelRegionRect = 1;
    Key(QKeySequence::Copy);
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_TRUE(CTextFileViewState::For(view).m_clipboard.m_bClipHasRegion);
    EXPECT_FALSE(OnUpdatePasteDataRegion(view)); // no right click on the paper yet
    Key(QKeySequence::Paste);
    // Still the six regions of the fixture: the key is ignored while there is no place to paste
    // at.
    EXPECT_EQ(doc.GetTextRegionCount(), 6);

    RightClick({5000, -500}); // beside the paper
    EXPECT_FALSE(OnUpdatePasteDataRegion(view));
    RightClick({1000, -1500});
    ASSERT_TRUE(OnUpdatePasteDataRegion(view));
    Key(QKeySequence::Paste);
    ASSERT_EQ(doc.GetTextRegionCount(), 7);
    // The click went through whole pixels, so the point the view noted may differ a little from
    // 1000, -1500. The new region's corner is compared with the noted point.
    const POINT at = view.RButtonPoint();
    EXPECT_EQ(doc.m_arcRegion[6].left, at.x);
    EXPECT_EQ(doc.m_arcRegion[6].top, at.y);
    EXPECT_EQ(doc.m_astrRegionText[6], "1-1");

    doc.m_bTemplateMode = 1; // the keys belong to data mode only
    doc.m_nSelRegion = doc.m_nSelRegionRect = 0;
    Key(QKeySequence::Copy);
    // A copy in data mode would have cleared the selection, as it did above, so the 0 shows that
    // the key was not acted on.
    EXPECT_EQ(doc.m_nSelRegion, 0);
}

} // namespace
