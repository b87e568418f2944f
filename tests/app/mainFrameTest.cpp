// The program as it starts, its window and the switch between template and data mode.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/aboutDlg.h"
#include "app/docFramework.h"
#include "app/splitterFrame.h"
#include "appFixture.h"
#include "canvas/ui/printCommands.h"
#include "platform/paths.h"
#include "support_qt/qtPrint.h"
#include "uikit/commandIds.h"
#include "uikit/userFileDialog.h"

namespace {

using MainFrameTest = AppFixture;

// Nothing is driven before these checks, so they pin the state the fixture hands to the other
// tests: data mode, one blank sheet, no text regions and no message shown. Several later tests
// lean on it, for example by expecting the blank template's name again after File > New.
TEST_F(MainFrameTest, StartsInDataModeWithANewBlankDocument)
{
    EXPECT_EQ(Frame().LeftPaneKind(), PaneKind::dataPanel);
    EXPECT_TRUE(Doc().HasView(ViewKind::dataPanel));
    EXPECT_EQ(Doc().m_bTemplateMode, 0);
    EXPECT_EQ(Doc().m_arcSheet.size(), 1u);
    EXPECT_EQ(Doc().GetTextRegionCount(), 0);
    EXPECT_EQ(Doc().m_strTemplateName, J("A4無地"));
    // The tool number follows the mode: -1 in data mode, 0 once template mode is entered.
    EXPECT_EQ(Doc().m_nToolMode, -1);
    EXPECT_TRUE(Doc().GetPathName().empty());
    EXPECT_EQ(Frame().windowTitle(), QString::fromUtf8("無題 - PENWICK"));

    // The work files live in the work directory, which the frame recorded at its start.
    EXPECT_EQ(Frame().m_pszStartDir, Cp932Path(WorkDir()).value());
    EXPECT_EQ(Doc().m_strWorkDir, Frame().m_pszStartDir);

    EXPECT_TRUE(State(ID_DATA_MODE).m_bChecked);
    EXPECT_FALSE(State(ID_TEMPLATE_MODE).m_bChecked);
    EXPECT_FALSE(State(ID_EDIT_UNDO).m_bEnabled);
    EXPECT_TRUE(State(ID_FILE_SAVE).m_bEnabled);
    EXPECT_TRUE(State(ID_APP_ABOUT).m_bEnabled);

    // isHidden() is asked rather than isVisible() because the frame has not been shown yet. A
    // child of an unshown window is never visible, so only the explicit hide tells the two modes
    // apart.
    EXPECT_TRUE(Frame().CanvasFrame()->ItemBar()->isHidden());
    EXPECT_EQ(Frame().PaneText(ID_SEPARATOR), QString::fromUtf8("レディ"));
    EXPECT_EQ(Frame().PaneText(ID_INDICATOR_CURSOR), QString::fromUtf8("カーソルの現在座標"));
    EXPECT_EQ(Frame().PaneText(ID_INDICATOR_SELECTION), QString::fromUtf8("選択されている領域"));
    EXPECT_EQ(Frame().PaneText(ID_INDICATOR_TEMPLATE), QString::fromUtf8("A4無地"));
    EXPECT_TRUE(fakes.messages.shown.empty());

    // The file dialogs fall back on the folder of the frame's document.
    ForgetUserFileFolders();
    QTemporaryDir docs;
    // No file a.kxd is created. Only the folder part of the document's path matters to the
    // fallback, and it must come back as the temporary folder.
    Doc().SetPathName(*Cp932Path(std::filesystem::path(docs.filePath(QStringLiteral("a.kxd")).toStdString())));
    EXPECT_EQ(UserFileFolder(UserFileKind::image), docs.path());
}

TEST_F(MainFrameTest, ACommandsPromptCoversTheIdleTextWhileItShows)
{
    // isVisible() is true only when the parents are shown too, so the frame has to be on screen
    // before the label can be judged.
    Frame().show();
    QLabel* idle = nullptr;
    for (QLabel* label : Frame().statusBar()->findChildren<QLabel*>())
        if (label->text() == QString::fromUtf8("レディ"))
            idle = label;
    // The label is found by its text alone. Stopping here keeps the lines below from using a null
    // pointer when no label carries it.
    ASSERT_TRUE(idle);
    EXPECT_TRUE(idle->isVisible());
    // A temporary message makes a QStatusBar hide its normal widgets, and clearing the message
    // brings them back. The idle label itself is not changed by the test.
    Frame().statusBar()->showMessage(CCommandTable::Get().TipText(ID_FILE_OPEN));
    EXPECT_FALSE(idle->isVisible());
    Frame().statusBar()->clearMessage();
    EXPECT_TRUE(idle->isVisible());
}

TEST_F(MainFrameTest, TheDataPanelShowsEveryColumnWithItsWholeHeader)
{
    MakeTemplate(1, 80); // more rows than the list shows: the scroll bar takes its room
    // The list is filled from the document's placed regions, so the command has to run after
    // MakeTemplate for the 80 rows to appear.
    Frame().OnCmdMsg(ID_DATA_MODE);
    Frame().show();
    auto* list = Frame().LeftPane()->findChild<QTableView*>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->model()->rowCount(), 80);
    QHeaderView* header = list->horizontalHeader();
    // The size hint is the room a header needs for its text. A narrower section would cut the
    // title short, and the streamed index tells which column failed.
    for (int c = 0; c < header->count(); ++c)
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << c;
    const int last = header->count() - 1;
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    // The viewport's width already leaves out the vertical scroll bar. If the last column's right
    // edge lies within it, the whole row of columns fits without scrolling sideways.
    EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last), list->viewport()->width());
}

TEST_F(MainFrameTest, TheAboutBoxIsWideEnoughForItsTitleBesideTheTitleBarsButtons)
{
    QString title, text;
    int width = 0, needed = 0;
    // The command blocks in the dialog's own event loop, so the checks are queued first and run
    // inside that loop. Results are copied to the outer variables because the dialog is only
    // looked at while it is open.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        // Without the dialog, width and needed both stay 0 and the width check would pass. The
        // empty title is what makes the test fail then.
        if (!dlg)
            return;
        title = dlg->windowTitle();
        for (QLabel* label : dlg->findChildren<QLabel*>())
            text += label->text();
        QFont bold = dlg->font();
        bold.setBold(true);
        // The window's icon and its three buttons, each about as wide as the bar is high.
        const int bar = dlg->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dlg);
        needed = QFontMetrics(bold).horizontalAdvance(title) + 4 * bar;
        width = dlg->width();
        // Closing the dialog ends its loop. Without this the command below would not return.
        dlg->accept();
    });
    Frame().OnCmdMsg(ID_APP_ABOUT);
    EXPECT_EQ(title, QString::fromUtf8("バージョン情報 PENWICK"));
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("PENWICK バージョン "))) << text.toStdString();
    EXPECT_GE(width, needed);
}

TEST_F(MainFrameTest, DataModeIsRefusedWithoutATemplateSheet)
{
    Frame().OnCmdMsg(ID_TEMPLATE_MODE);
    ASSERT_EQ(Frame().LeftPaneKind(), PaneKind::templatePanel);
    // The template now has no sheets at all, while the document's own sheets are counted just
    // after, so the refusal can be shown to leave them alone.
    MakeTemplate(0, 0);
    size_t sheets = Doc().m_arcSheet.size();

    Frame().OnCmdMsg(ID_DATA_MODE);

    // A fatal check, since the next line indexes the first message.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0], J("シートは必ず1つ以上設定してください。"));
    EXPECT_EQ(Frame().LeftPaneKind(), PaneKind::templatePanel);
    EXPECT_EQ(Doc().m_bTemplateMode, 1);
    EXPECT_EQ(Doc().m_arcSheet.size(), sheets);
}

TEST_F(MainFrameTest, TemplateModeTwiceKeepsThePanelAndResetsTheSelectionBothTimes)
{
    Frame().OnCmdMsg(ID_TEMPLATE_MODE);
    // The pointer is kept to compare after the second command. The same address means the panel
    // was left in place and not built anew.
    QWidget* panel = Frame().LeftPane();
    EXPECT_TRUE(Doc().HasView(ViewKind::templatePanel));
    EXPECT_FALSE(Doc().HasView(ViewKind::dataPanel));
    EXPECT_EQ(Doc().m_bTemplateMode, 1);
    EXPECT_EQ(Doc().m_nToolMode, 0);
    EXPECT_FALSE(Frame().CanvasFrame()->ItemBar()->isHidden());
    EXPECT_TRUE(State(ID_TEMPLATE_MODE).m_bChecked);
    // New, Open, Save, Save As and Print wait for data mode.
    for (UINT id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS})
        EXPECT_FALSE(State(id).m_bEnabled) << id;

    // Values the mode switch would not leave by itself, so the reset is visible: sheet 2 must
    // become -1, the rectangle list empty and the current sheet 3 go back to 1.
    Doc().m_nSelSheet = 2;
    Doc().m_apSelRect = {0, 1};
    Doc().m_nCurSheet = 3;
    Frame().OnCmdMsg(ID_TEMPLATE_MODE);
    EXPECT_EQ(Frame().LeftPane(), panel);
    EXPECT_EQ(Doc().m_nSelSheet, -1);
    EXPECT_TRUE(Doc().m_apSelRect.empty());
    EXPECT_EQ(Doc().m_nCurSheet, 1);
}

// Ten sheets with four regions each give 40 placed regions. The region arrays are flat, one sheet
// after another, so region r of sheet s, with r from 0 and s from 1, is at 4 * (s - 1) + r.
TEST_F(MainFrameTest, DataModePlacesTheTemplateOnEverySheet)
{
    Frame().OnCmdMsg(ID_TEMPLATE_MODE);
    MakeTemplate(10, 4);
    // The attribute text decides what fills a region: the first one receives the sheet's number,
    // the second the name of the chosen sender.
    Doc().m_template.m_astrRegionAttr[0] = J("シートNo.(A)");
    Doc().m_template.m_astrRegionAttr[1] = J("氏名(S)");
    CAddressData& senders = Doc().m_groups[kSenderGroup];
    // The new record is appended first, since the name is then written to the last element.
    // m_nSender 0 below picks the record by its index.
    senders.AppendEmptyRecord();
    senders.m_astrName.back() = "Hanako";
    Doc().m_nSender = 0;
    Doc().m_nToolMode = 3;
    Doc().m_nCurSheet = 3;
    // Each selection field gets a value other than its cleared one, so a field the command forgot
    // to reset would show up below.
    Doc().m_nSelSheet = 2, Doc().m_nSelRegion = Doc().m_nSelRegionRect = 1;
    Doc().m_apSelRect = Doc().m_apSelFont = Doc().m_apSelText = Doc().m_apSelCharExtra = {0, 1};
    Doc().m_anSelLine = {0};
    // Cleared last, after the edits above, so the modified flag expected at the end can only come
    // from the command.
    Doc().SetModifiedFlag(false);

    Frame().OnCmdMsg(ID_DATA_MODE);

    // The sender and automatic fields are filled on every sheet; the selection starts afresh.
    EXPECT_EQ(Doc().m_astrRegionText[0], "1");
    // Index 24 is region 0 of sheet 7, which holds that sheet's number. Index 37 on the next line
    // is region 1 of sheet 10, the last sheet, so the sender's name reached the end.
    EXPECT_EQ(Doc().m_astrRegionText[4 * 6], "7");
    EXPECT_EQ(Doc().m_astrRegionText[4 * 9 + 1], "Hanako");
    EXPECT_EQ(Doc().m_nCurSheet, 1);
    EXPECT_EQ(Doc().m_nSelSheet, -1);
    EXPECT_EQ(Doc().m_nSelRegion, -1);
    EXPECT_EQ(Doc().m_nSelRegionRect, -1);
    for (const auto* list : {&Doc().m_apSelRect, &Doc().m_apSelFont, &Doc().m_apSelText, &Doc().m_apSelCharExtra})
        EXPECT_TRUE(list->empty());
    EXPECT_TRUE(Doc().m_anSelLine.empty());

    EXPECT_EQ(Frame().LeftPaneKind(), PaneKind::dataPanel);
    EXPECT_TRUE(Doc().HasView(ViewKind::dataPanel));
    EXPECT_FALSE(Doc().HasView(ViewKind::templatePanel));
    EXPECT_EQ(Doc().m_arcSheet.size(), 10u);
    EXPECT_EQ(Doc().GetTextRegionCount(), 40);
    // The last of the 40 regions, index 39, belongs to sheet 10. Sheet numbers here count from 1.
    EXPECT_EQ(Doc().m_anRegionSheet[39], 10);
    EXPECT_EQ(Doc().m_bTemplateMode, 0);
    EXPECT_EQ(Doc().m_nToolMode, -1);
    EXPECT_EQ(Doc().m_bAddItemMode, 0);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Frame().CanvasFrame()->ItemBar()->isHidden());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(MainFrameTest, DataModeFromDataModeKeepsTheEditsForUndo)
{
    // A snapshot is taken directly first, to prove that one can be written in this environment.
    // The flag is then cleared, so that a later 1 must come from the command under test.
    Doc().SaveUndoSnapshot();
    ASSERT_TRUE(Doc().m_bCanUndo) << "no undo snapshot was written";
    Doc().m_bCanUndo = 0;

    // Entering data mode from template mode takes no snapshot.
    Frame().OnCmdMsg(ID_TEMPLATE_MODE);
    // Cleared again after template mode is entered, so only the return to data mode is measured.
    Doc().m_bCanUndo = 0;
    Frame().OnCmdMsg(ID_DATA_MODE);
    EXPECT_EQ(Doc().m_bCanUndo, 0);

    // Pressing it again in data mode rebuilds the page; the edit made before can be undone.
    Doc().m_strTemplateName = "edited";
    Frame().OnCmdMsg(ID_DATA_MODE);
    EXPECT_EQ(Doc().m_bCanUndo, 1);
    Frame().OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Doc().m_strTemplateName, "edited");

    // A page too large to place is refused before any snapshot; the reservations stay.
    CAddressData& group = Doc().m_groups[0];
    // One record with its reservation set. The final check expects exactly {1}, so both a cleared
    // flag and an added record would fail.
    group.AppendEmptyRecord();
    group.m_anPrintReserved.back() = 1;
    // All line arrays grow together to keep one length. kMaxPageItems lines in the template alone
    // are enough for the page to be refused.
    Doc().m_template.ForEachLineArray([](auto& a) { a.resize(kMaxPageItems); });
    Doc().m_bCanUndo = 0;
    fakes.messages.shown.clear();
    Frame().OnCmdMsg(ID_DATA_MODE);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].starts_with(J("ページのデータが大きすぎる")));
    EXPECT_EQ(Doc().m_bCanUndo, 0);
    EXPECT_EQ(group.m_anPrintReserved, std::vector<int32_t>{1});
}

// The file is saved with the name "kept" and File > New then replaces that name. When it shows
// again after the drop, it can only have come from the file.
TEST_F(MainFrameTest, NewAndDroppedFilesAskBeforeTheDocumentIsReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dropped.kxd"));
    Doc().m_strTemplateName = "kept";
    ASSERT_TRUE(app.Framework()->DoSave(path));

    // File > New on a changed document: the question, then a blank document in the panel.
    Doc().SetModifiedFlag(true);
    fakes.messages.answers = {IDNO};
    Frame().OnCmdMsg(ID_FILE_NEW);
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(Doc().m_strTemplateName, J("A4無地"));
    EXPECT_EQ(Frame().windowTitle(), QString::fromUtf8("無題 - PENWICK"));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The result tells whether the drop was taken: false in template mode, with the document
    // untouched, and true in data mode.
    auto drop = [&] { return Frame().OnDropFiles(&data); };
    // Not while the template is edited, as Open is not.
    Frame().OnCmdMsg(ID_TEMPLATE_MODE);
    EXPECT_FALSE(drop());
    EXPECT_EQ(Doc().m_strTemplateName, J("A4無地"));
    // Coming from template mode marks the document as modified, which is why the drop below has
    // one question to ask.
    Frame().OnCmdMsg(ID_DATA_MODE);

    fakes.messages.shown.clear();
    fakes.messages.answers = {IDNO};
    EXPECT_TRUE(drop());
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(Doc().m_strTemplateName, "kept");
    EXPECT_EQ(Frame().windowTitle(), QString::fromUtf8("dropped.kxd - PENWICK"));
}

// Three ways of opening the same damaged file must end alike: the save question, then the error,
// with name, path, title and unsaved changes all kept.
TEST_F(MainFrameTest, OpenRecentOrDroppedFilesThatDoNotOpenLeaveTheDocumentAsItWas)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.kxd"));
    ASSERT_TRUE(app.Framework()->DoSave(damaged));
    // Saved as a proper document first, which also puts it in the recent list, then cut to 10
    // bytes so that loading fails.
    std::filesystem::resize_file(damaged.toStdString(), 10);
    const QString open = dir.filePath(QStringLiteral("open.kxd"));
    Doc().m_strTemplateName = "open";
    ASSERT_TRUE(app.Framework()->DoSave(open));
    // Set after the save, so the value 9 exists only in memory. It would be lost if a failed open
    // replaced the document.
    Doc().m_nPrintStart = 9;
    Doc().SetModifiedFlag(true);
    app.Framework()->m_chooseOpenFile = [&] { return damaged; };
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(damaged)});
    // Held by reference, so the checks after the loop see the list as the commands left it. The
    // newest file comes first: open.kxd at 0, damaged.kxd at 1.
    const std::vector<std::string>& recent = app.Framework()->Recent().Files();
    ASSERT_GE(recent.size(), 2u);
    ASSERT_EQ(recent[1], damaged.toStdString()); // the second entry

    // The order matters. The recent-entry case opens index 1 and needs the damaged file to be
    // there still when it runs.
    struct Case {
        const char* how;
        std::function<void()> open;
    } cases[] = {
        {"Open", [&] { Frame().OnCmdMsg(ID_FILE_OPEN); }},
        {"recent entry", [&] { Frame().OnCmdMsg(ID_FILE_MRU_FILE1 + 1); }},
        {"dropped file", [&] { Frame().OnDropFiles(&data); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        fakes.messages.shown.clear();
        // The document stays modified after each failure, so each round meets the save question
        // again and needs its own answer.
        fakes.messages.answers = {IDNO}; // the changes are not saved first
        c.open();
        // Message 0 is the save question and message 1 the report of the damaged file.
        ASSERT_EQ(fakes.messages.shown.size(), 2u);
        EXPECT_NE(fakes.messages.shown[1].find(J("壊れています")), std::string::npos);
        EXPECT_EQ(Doc().m_strTemplateName, "open");
        EXPECT_EQ(Doc().m_nPrintStart, 9);
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(Doc().GetPathName(), open.toStdString());
        EXPECT_EQ(Frame().windowTitle(), QString::fromUtf8("open.kxd - PENWICK"));
    }
    // The recent entry that no longer opens has left the list.
    EXPECT_EQ(recent[0], open.toStdString());
    EXPECT_EQ(std::count(recent.begin(), recent.end(), damaged.toStdString()), 0);
}

TEST_F(MainFrameTest, TheCanvasTakesItsCommandsFromTheMenusAndThePageToolbar)
{
    // One step below the top. Zooming in gives 5, where the command goes grey, and the toolbar's
    // action brings the same document back to 4.
    Doc().m_nZoom = 4;
    EXPECT_TRUE(State(ID_VIEW_ZOOM_IN).m_bEnabled);
    Frame().OnCmdMsg(ID_VIEW_ZOOM_IN);
    EXPECT_EQ(Doc().m_nZoom, 5);
    EXPECT_FALSE(State(ID_VIEW_ZOOM_IN).m_bEnabled);
    CSplitterFrame* canvasFrame = Frame().CanvasFrame();
    canvasFrame->Action(ID_VIEW_ZOOM_OUT)->trigger();
    EXPECT_EQ(Doc().m_nZoom, 4);
    EXPECT_TRUE(State(ID_VIEW_EDIT_MODE).m_bChecked);
    EXPECT_TRUE(canvasFrame->Action(ID_VIEW_EDIT_MODE)->isChecked());
    // The reservation commands of the 編集 menu run on the canvas too (answered with Cancel here).
    fakes.messages.answers = {IDCANCEL};
    EXPECT_TRUE(Frame().OnCmdMsg(ID_CLEAR_RESERVATIONS));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0], J("すべての印刷予約データをクリアします。よろしいですか？"));

    // Three pages of two sheets, on page 2: the counter follows the canvas as it paints.
    MakeTemplate(2, 1);
    Frame().OnCmdMsg(ID_DATA_MODE);
    // The template gives two sheets, and four copies of the first make six, which is three pages
    // of two. All per-sheet arrays are extended together so their lengths stay equal.
    for (int i = 0; i < 4; ++i)
        Doc().ForEachSheetArray([](auto& a) { a.push_back(a.front()); });
    Doc().m_nCurPage = 2;
    Frame().resize(1000, 700);
    Frame().show();
    Doc().UpdateAllViews(nullptr, 0);
    // The counter is set while the canvas paints, and painting happens only for a shown window
    // whose events are processed. Without this call the text checked below could be an old one.
    QCoreApplication::processEvents();
    EXPECT_EQ(canvasFrame->PageBar()->PageText(), CPageToolBar::FormatPageText(2, 3));
    // On page 2 of 3 there is a next page, but not ten more to jump over.
    EXPECT_TRUE(State(ID_PAGE_NEXT).m_bEnabled);
    EXPECT_FALSE(State(ID_PAGE_FORWARD10).m_bEnabled);
    Frame().hide();
}

// The dialogs are only constructed, not run, because their texts are already in place by then. The
// button texts are collected so that a failure can list what was found.
TEST_F(MainFrameTest, ThePrintAndPreviewDialogsSpeakJapaneseFromStartUp)
{
    QPrintDialog print(&AppPrinter());
    EXPECT_EQ(print.windowTitle(), QString::fromUtf8("印刷"));
    QStringList buttons;
    for (const QAbstractButton* b : print.findChildren<QAbstractButton*>())
        buttons << b->text();
    EXPECT_TRUE(buttons.contains(QString::fromUtf8("すべて印刷"))) << buttons.join(' ').toStdString();
    QPrintPreviewDialog preview(&AppPrinter());
    EXPECT_EQ(preview.windowTitle(), QString::fromUtf8("印刷のプレビュー"));
}

// Built without the fixture, because each round needs an application of its own that has not
// started yet. One path does not exist, the other holds bytes that are no document, and both must
// end with a single message naming the file.
TEST(StartUp, ADocumentOnTheCommandLineThatCannotBeOpenedEndsStartUp)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.kxd"));
    {
        // The inner block closes the stream, so the bytes are on disk before start-up reads the
        // file.
        std::ofstream out(damaged.toStdString(), std::ios::binary);
        out << "not a document";
    }
    for (const QString& file : {QStringLiteral("/no/such/file.kxd"), damaged}) {
        SCOPED_TRACE(file.toStdString());
        // Declared before the application, so the fakes are in place when it reports the error and
        // are destroyed after it.
        ScopedFakes fakes;
        CPENWICKApp app;
        EXPECT_FALSE(app.InitInstance({file}, false)); // main then exits with 1
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_NE(fakes.messages.shown[0].find(file.toStdString()), std::string::npos);
    }
}

TEST(PageCounter, ShowsBothNumbersRightAlignedInFourPlaces)
{
    // The padding shrinks as the digits grow: 3 has four spaces before it and 12 has three. A
    // number of five digits is not cut and keeps two spaces before it.
    EXPECT_EQ(CPageToolBar::FormatPageText(3, 12), QString::fromUtf8("    3 /   12 ページ "));
    EXPECT_EQ(CPageToolBar::FormatPageText(1, 1), QString::fromUtf8("    1 /    1 ページ "));
    EXPECT_EQ(CPageToolBar::FormatPageText(12345, 12345), QString::fromUtf8("  12345 /  12345 ページ "));
    CPageToolBar bar;
    bar.DrawPageText(3, 12);
    EXPECT_EQ(bar.PageText(), CPageToolBar::FormatPageText(3, 12));
}

} // namespace
