/*
 * Runs the print commands and the print settings dialog without a window on screen. The commands
 * reach their dialogs through the replaceable functions in PrintDialogs(); ScopedDialogs swaps in
 * functions that answer at once and note what they were offered. Jobs go to PDF files, whose page
 * texts, sizes and document details are then read back. The application's printer and profile
 * outlive a single command, so a file, folder or paper chosen by one print can affect the next,
 * and several tests depend on the order of their prints.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "app/docFramework.h"
#include "app/penwickApp.h"
#include "canvas/pdfFixture.h"
#include "canvas/ui/orvelView.h"
#include "canvas/ui/printCommands.h"
#include "canvas/ui/printSettingDialog.h"
#include "editing/ui/intEdit.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"

using namespace fixture;

namespace {

// Records the updates it gets.
class RecordingView : public CDocView {
public:
    // Registers itself with the document and removes itself when destroyed, so the document has to
    // be declared before the view.
    explicit RecordingView(CPENWICKDoc& doc) : m_doc(doc) { doc.AddView(this); }
    ~RecordingView() override { m_doc.RemoveView(this); }
    ViewKind GetViewKind() const override { return ViewKind::other; }
    void OnUpdate(CDocView* sender, int hint) override { updates.emplace_back(sender, hint); }
    std::vector<std::pair<CDocView*, int>> updates;

private:
    CPENWICKDoc& m_doc;
};

// Replaces the standard dialogs for a test and puts them back after it.
class ScopedDialogs {
public:
    // Keeps a copy of all dialog functions. The destructor restores them even when a failed ASSERT
    // leaves the test early, which matters because the installed functions point to this object.
    ScopedDialogs() : m_saved(PrintDialogs()) {}
    ~ScopedDialogs() { PrintDialogs() = m_saved; }

    // The print dialog: OK with a PDF file (empty: the file it proposes) and the range (0, 0 = all pages),
    // the paper as shown unless one is picked; or cancel.
    void PrintTo(const QString& file, int from = 0, int to = 0, std::optional<QPageSize> pick = std::nullopt)
    {
        PrintDialogs().print = [this, file, from, to, pick](QPrinter& printer, int maxPage, QWidget*) {
            ++printDialogs;
            // The page count, paper and file name are noted before anything below changes the
            // printer, so they show what the command had prepared for the dialog.
            offered = maxPage;
            shownPaper.push_back(printer.pageLayout().pageSize().id());
            proposedFiles.push_back(printer.outputFileName().toStdString());
            printer.setOutputFormat(QPrinter::PdfFormat);
            if (!file.isEmpty())
                printer.setOutputFileName(file);
            if (pick)
                printer.setPageSize(*pick);
            // A start of 0 selects all pages, and the 0 to 0 passed next then sets no limit.
            printer.setPrintRange(from ? QPrinter::PageRange : QPrinter::AllPages);
            printer.setFromTo(from, to);
            return true;
        };
    }
    void CancelPrint()
    {
        PrintDialogs().print = [this](QPrinter&, int, QWidget*) {
            ++printDialogs;
            return false;
        };
    }
    // The settings dialog: edits the shown dialog, then presses OK (Accepted when it closed) or Cancel.
    void Settings(std::function<void(CPrintSettingDialog&)> edit, bool ok = true)
    {
        // The edit function is copied into the installed one, but variables it captured by
        // reference must still exist when the command runs.
        PrintDialogs().settings = [edit, ok](CPrintSettingDialog& d) {
            edit(d);
            if (!ok)
                return int(QDialog::Rejected);
            // accept() can refuse the entries and leave the dialog open. The result then stays at
            // Rejected, so the caller sees no OK.
            d.accept();
            return d.result();
        };
    }

    // Counts confirmed and cancelled print dialogs together and is not reset when another answer
    // is installed.
    int printDialogs = 0;
    int offered = 0;
    std::vector<QPageSize::PageSizeId> shownPaper;
    std::vector<std::string> proposedFiles;

private:
    CPrintDialogs m_saved;
};

std::string Utf8Shown(const FakeMessages& m, size_t i)
{
    // The messages arrive in code page 932 and are compared as UTF-8. A missing message gives an
    // empty text, so the comparison fails instead of reading past the list.
    return i < m.shown.size() ? QString::fromStdString(cp932::ToUtf8(m.shown[i])).toStdString() : std::string();
}

// Prints through the print command to a PDF (range 0, 0: all pages); the texts of the pages printed.
QStringList PrintThroughCommand(CPENWICKDoc& doc, ScopedDialogs& dialogs, BOOL& testPrint, int from = 0, int to = 0)
{
    Pdf pdf("command");
    // Replaces any earlier answer for the print dialog, including a cancel.
    dialogs.PrintTo(pdf.File(), from, to);
    OnFilePrint(doc, testPrint, nullptr);
    // Read while the Pdf object still exists, since it is local to this function.
    return pdf.PageTexts();
}

// The dialog as OnPrintSettings would show it.
struct ShownDialog {
    explicit ShownDialog(int sheets, BOOL frames = TRUE, BOOL round = TRUE)
    {
        // The members are filled before OnInitDialog, which carries them into the controls. 15 and
        // -20 differ from the offsets the tests enter, so a refused OK can be recognised by the
        // old value.
        dlg.m_nPosX = 15;
        dlg.m_nPosY = -20;
        dlg.m_bPrintFrame = frames;
        dlg.m_bRoundCorner = round;
        dlg.m_nStartSheet = 2;
        dlg.m_nSheetCount = sheets;
        dlg.OnInitDialog();
    }
    CPrintSettingDialog dlg;
};

} // namespace

TEST(PrintSettingDialog, RoundedCornersOnlyWithFrames)
{
    ShownDialog shown(4, FALSE, FALSE);
    CPrintSettingDialog& d = shown.dlg;
    // Frames start off, so the initial setup must disable the corner box without any click.
    EXPECT_FALSE(d.RoundCheck()->isEnabled()); // at the start too
    d.FrameCheck()->click();
    EXPECT_TRUE(d.RoundCheck()->isEnabled());
    d.RoundCheck()->click();
    EXPECT_TRUE(d.RoundCheck()->isChecked());
    d.FrameCheck()->click();
    // Switching the frames off clears the corner box as well as disabling it, and the member
    // follows.
    EXPECT_FALSE(d.RoundCheck()->isChecked());
    EXPECT_FALSE(d.RoundCheck()->isEnabled());
    EXPECT_FALSE(d.m_bRoundCorner);
    d.FrameCheck()->click();
    EXPECT_TRUE(d.RoundCheck()->isEnabled());
    // The earlier tick is not remembered when the frames come back.
    EXPECT_FALSE(d.RoundCheck()->isChecked());
}

TEST(PrintSettingDialog, OkChecksEveryEntry)
{
    struct Case {
        const char *posX, *posY, *start;
        const char* message; // nullptr: the dialog closes
    } cases[] = {
        {"1000", "-1000", "4", nullptr},
        {"1001", "0", "1", "-1000 から 1000 までの整数を入力してください。"},
        {"0", "-1001", "1", "-1000 から 1000 までの整数を入力してください。"},
        {"abc", "0", "1", "整数を入力してください。"},
        {"0", "0", "x", "整数を入力してください。"},
        {"0", "0", "0", "印刷開始シート位置の数値が正しくありません。"},
        {"0", "0", "5", "印刷開始シート位置の数値が正しくありません。"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the message count below belongs to that case alone.
        ScopedFakes fakes;
        ShownDialog shown(4);
        CPrintSettingDialog& d = shown.dlg;
        d.PosXEdit()->SetText(c.posX);
        d.PosYEdit()->SetText(c.posY);
        d.StartSheetEdit()->SetText(c.start);
        d.accept();
        SCOPED_TRACE(std::string(c.posX) + " " + c.posY + " " + c.start);
        if (!c.message) {
            // Both limits are themselves allowed: 1000, -1000 and the last of the 4 sheets pass,
            // while 1001, -1001, and starts of 0 and 5 do not.
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_TRUE(fakes.messages.shown.empty());
            EXPECT_EQ(d.m_nPosX, 1000);
            EXPECT_EQ(d.m_nPosY, -1000);
            EXPECT_EQ(d.m_nStartSheet, 4);
        } else {
            EXPECT_NE(d.result(), QDialog::Accepted);
            ASSERT_EQ(fakes.messages.shown.size(), 1u);
            EXPECT_EQ(Utf8Shown(fakes.messages, 0), c.message);
            // The entries are taken together or not at all. With offsets of 0 and a start of 5 the
            // offsets are valid, yet the member keeps its 15.
            EXPECT_EQ(d.m_nPosX, 15); // nothing taken
        }
    }
}

TEST(PrintSettingDialog, WithoutSheetsTheOffsetsCanStillBeConfirmed)
{
    ScopedFakes fakes;
    ShownDialog shown(0);
    CPrintSettingDialog& d = shown.dlg;
    // The dialog was given a start of 2, but with no sheets it shows 1. That value passes on OK,
    // so a document without sheets does not block a change of the offsets.
    EXPECT_EQ(d.StartSheetEdit()->Text(), "1");
    d.PosXEdit()->SetText("30");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(d.m_nPosX, 30);
    EXPECT_EQ(d.m_nStartSheet, 1);
}

TEST(PrintCommands, SettingsOkCopiesBackWritesTheOffsetsAndTakesTheSnapshot)
{
    ScopedFakes fakes;
    ThreePages d;
    d.doc.m_strWorkDir = Cp932Path(WorkDir()).value();
    d.doc.m_nPrintStart = 2;
    d.doc.m_bPrintSheetFrame = TRUE;
    d.doc.m_bRoundSheets = TRUE;
    RecordingView canvas(d.doc), panel(d.doc);
    ScopedDialogs dialogs;

    // Cancel comes first, while nothing has changed yet, so the checks after it can show that it
    // leaves no undo step, modified flag or update behind.
    dialogs.Settings([](CPrintSettingDialog&) {}, false);
    d.doc.SetModifiedFlag(false);
    OnPrintSettings(d.doc, &canvas, nullptr);
    EXPECT_FALSE(d.doc.IsModified());
    EXPECT_FALSE(d.doc.m_bCanUndo);
    EXPECT_TRUE(panel.updates.empty());

    dialogs.Settings([](CPrintSettingDialog& dlg) {
        // The dialog is offered 2 sheets, so the document's stored start of 2 is still a valid
        // entry and is shown unchanged.
        EXPECT_EQ(dlg.m_nSheetCount, 2);
        EXPECT_EQ(dlg.StartSheetEdit()->Text(), "2");
        dlg.PosXEdit()->SetText("15");
        dlg.PosYEdit()->SetText("-20");
        dlg.StartSheetEdit()->SetText("1");
        dlg.FrameCheck()->click(); // off, and the rounded corners with it
        dlg.LinesCheck()->click();
    });
    OnPrintSettings(d.doc, &canvas, nullptr);
    EXPECT_EQ(d.doc.m_nPosX, 15);
    EXPECT_EQ(d.doc.m_nPosY, -20);
    EXPECT_EQ(d.doc.m_nPrintStart, 1);
    EXPECT_FALSE(d.doc.m_bPrintSheetFrame);
    EXPECT_FALSE(d.doc.m_bRoundSheets);
    EXPECT_FALSE(d.doc.m_bPrintLines);
    // The offsets go to the profile as well as into the document.
    EXPECT_EQ(AppProfile().GetProfileInt(kProfileSection, "PosX", 0), 15);
    EXPECT_EQ(AppProfile().GetProfileInt(kProfileSection, "PosY", 0), -20);
    EXPECT_TRUE(d.doc.m_bCanUndo);
    EXPECT_TRUE(d.doc.IsModified());
    EXPECT_EQ(canvas.updates.size(), 1u); // repainted
    ASSERT_EQ(panel.updates.size(), 1u);
    // The canvas is named as the sender of the update, and it still gets one itself.
    EXPECT_EQ(panel.updates[0].first, &canvas);
    EXPECT_EQ(d.doc.GetPageCount(), 3); // no rebuild
}

TEST(PrintCommands, PrintRunsTheChosenRangeAndTheViewsShowTheLastPage)
{
    ScopedFakes fakes;
    ThreePages d;
    RecordingView panel(d.doc);
    ScopedDialogs dialogs;
    BOOL testPrint = FALSE;
    QStringList pages = PrintThroughCommand(d.doc, dialogs, testPrint, 2, 3);
    EXPECT_EQ(dialogs.offered, 3);
    // Pages 2 to 3 of 3 make two PDF pages, the first being the document's second.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("P2S1"));
    // The document moves to the last page printed, and the panel hears of it in a single update
    // with hint 1.
    EXPECT_EQ(d.doc.m_nCurPage, 3);
    ASSERT_EQ(panel.updates.size(), 1u);
    EXPECT_EQ(panel.updates[0].second, 1);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST(PrintCommands, CancelledTestPrintLeavesTheNextPrintOrdinary)
{
    ScopedFakes fakes;
    ThreePages d;
    ScopedDialogs dialogs;
    BOOL testPrint = FALSE;
    dialogs.CancelPrint();
    // The flag belongs to the caller and outlives the command. If a cancel left it set, the next
    // ordinary print would run as a test print.
    OnTestPrint(d.doc, testPrint, nullptr);
    EXPECT_FALSE(testPrint);
    EXPECT_EQ(d.doc.m_nCurPage, 1);

    QStringList pages = PrintThroughCommand(d.doc, dialogs, testPrint);
    // All three pages from the first one on show that the print was an ordinary one.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("P1S1"));
}

TEST(PrintCommands, JobThatCannotStartIsReportedAndDropsTheTestPrint)
{
    ScopedFakes fakes;
    ThreePages d;
    ScopedDialogs dialogs;
    // The folder does not exist, so the PDF cannot be opened and the job fails at its start, after
    // the dialog was confirmed.
    dialogs.PrintTo(QStringLiteral("/nonexistent-penwick-folder/out.pdf"));
    BOOL testPrint = FALSE;
    OnTestPrint(d.doc, testPrint, nullptr);
    EXPECT_FALSE(testPrint);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(Utf8Shown(fakes.messages, 0), "印刷ジョブを開始できませんでした。");

    // The next real print keeps its first page.
    QStringList pages = PrintThroughCommand(d.doc, dialogs, testPrint, 1, 1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("P1S1"));
}

TEST(PrintCommands, PreviewDrawsThroughThePrinterPath)
{
    ScopedFakes fakes;
    ThreePages d;
    ScopedDialogs dialogs;
    Pdf pdf("preview");
    int paints = 0;
    // The command hands over its drawing routine as a callback. Calling it with a PDF printer
    // makes the preview's pages readable like those of a print.
    PrintDialogs().preview = [&](QPrinter&, QWidget*, const std::function<void(QPrinter*)>& paint) {
        auto printer = pdf.Printer();
        paint(printer.get());
        ++paints;
    };
    OnFilePrintPreview(d.doc, nullptr);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(pdf.PageTexts().size(), 3);
}

TEST(PrintCommands, TheProposedPdfFollowsTheDocumentEachTimeTheDialogOpens)
{
    ScopedFakes fakes;
    ScopedDialogs dialogs;
    QTemporaryDir dir;
    BOOL testPrint = FALSE;
    ThreePages saved;
    // This print sets the folder: the application's printer keeps it, and the later proposals
    // combine it with the name of the document at hand.
    dialogs.PrintTo(dir.filePath(QString::fromUtf8("無題.pdf")));
    OnFilePrint(saved.doc, testPrint, nullptr);

    // Saved as label.kxd, then a new document; OK takes the file proposed.
    dialogs.PrintTo(QString());
    // Only the name is taken from this path. The proposal stays in the folder of the last print,
    // as label.pdf.
    saved.doc.SetPathName(J("/年賀状/label.kxd"));
    OnFilePrint(saved.doc, testPrint, nullptr);
    ThreePages fresh;
    // A document without a path is proposed as 無題.pdf, not under the name of the one printed
    // before.
    OnFilePrint(fresh.doc, testPrint, nullptr);
    // The preview's print button opens the same dialog.
    std::string previewed;
    PrintDialogs().preview = [&](QPrinter& printer, QWidget*, const std::function<void(QPrinter*)>&) {
        // Reads the proposed name and leaves the callback alone, so this preview draws no page.
        previewed = printer.outputFileName().toStdString();
    };
    fresh.doc.SetPathName(J("/年賀状/はがき.v2.kxd"));
    OnFilePrintPreview(fresh.doc, nullptr);

    const std::string folder = dir.path().toStdString() + "/";
    // Three prints ran. The first proposal was made before this test had chosen a folder, so only
    // the later two have a known path.
    ASSERT_EQ(dialogs.proposedFiles.size(), 3u);
    EXPECT_EQ(dialogs.proposedFiles[1], folder + "label.pdf");
    EXPECT_EQ(dialogs.proposedFiles[2], folder + "無題.pdf");
    // Just the last extension is replaced, so the dot inside the name stays.
    EXPECT_EQ(previewed, folder + "はがき.v2.pdf");
    // The answer left the output name alone, so the proposed file itself must have been written.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("label.pdf"))).size() > 0);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

namespace {

// A document of the given paper with one sheet a page and the given number of pages.
struct PaperDoc : PageDoc {
    // Sizes are in tenths of a millimetre, so 1000 × 1480 is 100 × 148 mm. With a single template
    // sheet, each data sheet becomes a page of its own.
    PaperDoc(int w, int h, int pages) : PageDoc(w, h, false)
    {
        TemplateSheet({100, -100, 500, -500});
        for (int i = 0; i < pages; ++i)
            DataSheet({100, -100, 500, -500});
    }
};

void ExpectPages(const Pdf& pdf, size_t pages, QSizeF mm)
{
    std::vector<QSizeF> sizes = pdf.PageSizes();
    // On a wrong count this ends the helper alone, and the calling test goes on.
    ASSERT_EQ(sizes.size(), pages);
    for (const QSizeF& pt : sizes) {
        // PDF sizes are in points, 72 to the inch. Rounding to a whole point can shift a side by
        // up to about 0.18 mm, which the tolerance of 0.2 allows.
        EXPECT_NEAR(pt.width() * 25.4 / 72, mm.width(), 0.2);
        EXPECT_NEAR(pt.height() * 25.4 / 72, mm.height(), 0.2);
    }
}

} // namespace

TEST(PrintCommands, PrintDirectPrintAndPreviewStartOnTheDocumentsPaperWithItsName)
{
    ScopedFakes fakes;
    ScopedDialogs dialogs;
    BOOL testPrint = FALSE;
    {
        PaperDoc d(1000, 1480, 2);
        d.doc.SetPathName(J("/年賀状/はがき.kxd"));
        Pdf pdf("postcard");
        dialogs.PrintTo(pdf.File());
        OnFilePrint(d.doc, testPrint, nullptr);
        ASSERT_EQ(dialogs.shownPaper.size(), 1u);
        // The paper was already set from the document when the dialog opened, before any choice
        // was made in it.
        EXPECT_EQ(dialogs.shownPaper[0], QPageSize::Postcard);
        ExpectPages(pdf, 2, {100, 148});
        EXPECT_EQ(pdf.Info("Title"), QString::fromUtf8("はがき.kxd"));
        EXPECT_EQ(pdf.Info("Creator"), "PENWICK");
    }
    {
        PaperDoc d(2000, 1480, 1);
        Pdf pdf("direct");
        // The direct print must use this name. The dialog answer from the block above is still
        // installed and would send the job to the postcard file if it were called.
        AppPrinter().setOutputFileName(pdf.File());
        OnFilePrint(d.doc, testPrint, nullptr, true);
        // The paper is wider than it is high and must come out that way, not turned upright.
        ExpectPages(pdf, 1, {200, 148});
        EXPECT_EQ(pdf.Info("Title"), QString::fromUtf8("無題"));
    }
    PaperDoc d(1230, 770, 3);
    Pdf pdf("preview");
    PrintDialogs().preview = [&](QPrinter& printer, QWidget*, const std::function<void(QPrinter*)>& paint) {
        // Paints with the printer the command prepared, so the page size read back is the one set
        // for the preview.
        printer.setOutputFileName(pdf.File());
        paint(&printer);
    };
    OnFilePrintPreview(d.doc, nullptr);
    ExpectPages(pdf, 3, {123, 77});
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST(PrintCommands, PaperPickedInTheDialogStaysAndALargerDocumentPaperStillPrints)
{
    // No other test prints an A3 document: the pick below must not reach them.
    ScopedFakes fakes;
    ScopedDialogs dialogs;
    BOOL testPrint = FALSE;
    PaperDoc a3(2970, 4200, 1);
    {
        Pdf pdf("picked");
        dialogs.PrintTo(pdf.File(), 0, 0, QPageSize(QPageSize::A4));
        OnFilePrint(a3.doc, testPrint, nullptr);
        // The picked A4 paper wins over the document's A3.
        ExpectPages(pdf, 1, {210, 297});
    }
    Pdf again("again");
    dialogs.PrintTo(again.File());
    // No paper is picked this time, so whatever the dialog shows comes from the earlier choice.
    OnFilePrint(a3.doc, testPrint, nullptr);
    PaperDoc postcard(1000, 1480, 1);
    OnFilePrint(postcard.doc, testPrint, nullptr);
    // The A3 document first shows its own paper, then the A4 picked for it. The postcard document
    // shows its own size, so the pick does not carry over to it.
    EXPECT_EQ(dialogs.shownPaper,
              (std::vector<QPageSize::PageSizeId>{QPageSize::A3, QPageSize::A4, QPageSize::Postcard}));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST(PrintCommands, CanvasTakesThePrintCommandsAndOnlyPrintStopsInTemplateMode)
{
    // The commands must be in the table before the queries and calls below can find them.
    RegisterAllCommands();
    ScopedFakes fakes;
    ThreePages d;
    CRecentFileList recent;
    CDocFramework framework(&d.doc, &recent);
    COrvelView view(&d.doc);
    // The view comes before the framework in the route, the order in which the targets are listed
    // for a command.
    const std::vector<QObject*> route{&view, &framework};
    ScopedDialogs dialogs;
    dialogs.CancelPrint();

    d.doc.m_bTemplateMode = TRUE;
    CCommandTable& table = CCommandTable::Get();
    EXPECT_FALSE(table.QueryState(ID_FILE_PRINT, route).m_bEnabled);
    // A disabled command reports false and opens no dialog: the count of 1 below comes from the
    // test print alone.
    EXPECT_FALSE(table.Execute(ID_FILE_PRINT, route));
    EXPECT_TRUE(table.QueryState(ID_TEST_PRINT, route).m_bEnabled);
    EXPECT_TRUE(table.Execute(ID_TEST_PRINT, route));
    EXPECT_EQ(dialogs.printDialogs, 1);

    d.doc.m_bTemplateMode = FALSE;
    EXPECT_TRUE(table.Execute(ID_FILE_PRINT, route));
    EXPECT_EQ(dialogs.printDialogs, 2);
    bool settingsShown = false;
    // Answers with Cancel, so the test learns that the dialog was reached without changing the
    // document's settings.
    dialogs.Settings([&](CPrintSettingDialog&) { settingsShown = true; }, false);
    EXPECT_TRUE(table.Execute(ID_PRINT_SETTINGS, route));
    EXPECT_TRUE(settingsShown);
    EXPECT_TRUE(table.QueryState(ID_FILE_PRINT_PREVIEW, route).m_bEnabled);
}
