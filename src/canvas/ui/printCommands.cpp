/*
 * Runs the print commands against one printer object shared for the whole session, so choices made
 * in one dialog carry over to later jobs. A command first brings that printer into line with the
 * document, then lets a replaceable dialog adjust it, and finally turns the printer's range and
 * copy count into a job for PrintPages. Preview goes through the same job function, with the paint
 * callback supplying the printer. The settings command prints nothing: it edits copies of document
 * values and writes them back on OK.
 */
#include "canvas/ui/printCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <algorithm>
#include <optional>
#include <utility>

#include "canvas/printing.h"
#include "canvas/ui/printSettingDialog.h"
#include "document/penwickDoc.h"
#include "platform/cp932.h"
#include "platform/profile.h"
#include "platform/services.h"
#include "uikit/documentName.h"

namespace {

QPrinter* g_printer = nullptr;
// The document paper (width, height) the shared printer was last set to.
std::optional<std::pair<long long, long long>> g_documentPaper;

// The texts arrive as UTF-8 and are converted to code page 932 for the message box; a failed
// conversion still shows a box, with empty text.
void ShowMessage(const char* utf8)
{
    AfxMessageBox(cp932::FromUtf8(utf8).value_or(std::string()), MB_OK | MB_ICONEXCLAMATION);
}

bool RunPrintDialog(QPrinter& printer, int maxPage, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, maxPage);
    dialog.setFromTo(1, maxPage);
    // The shared printer may still hold the range of an earlier job, so the choice goes back to
    // all pages on every opening.
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    return dialog.exec() == QDialog::Accepted;
}

bool RunSetupDialog(QPrinter& printer, QWidget* parent)
{
    // The printer, its paper and its orientation; nothing prints.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString::fromUtf8("プリンタの設定"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

void RunPreview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter*)>& paint)
{
    QPrintPreviewDialog dialog(&printer, parent);
    // Capturing paint by reference is sound because exec blocks until the window closes, so the
    // caller's function outlives every request.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter* p) { paint(p); });
    dialog.exec();
}

// Qt's print dialog proposes the document's name only while the printer has no file; once a job went
// to a file it proposes that file again, whatever document prints next. The next file is the current
// document's name in the folder of the last one.
void ProposeOutputFile(QPrinter& printer, const CPENWICKDoc& doc)
{
    const QString last = printer.outputFileName();
    if (last.isEmpty())
        return;
    // Only the last suffix is replaced: with a last file /out/a.pdf and a document name
    // plan.v2.dat, the proposal is /out/plan.v2.pdf.
    const QString name = QFileInfo(DocumentName(doc)).completeBaseName() + QStringLiteral(".pdf");
    printer.setOutputFileName(QFileInfo(last).dir().filePath(name));
}

PrintRange RangeOf(const QPrinter& printer, const CPENWICKDoc& doc)
{
    int last = PrintPageCount(doc);
    // Page numbers count only in page range mode. A missing end means the last page: from 3 with
    // no end in a 10-page document asks for 3 to 10, which is then clamped.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0)
        return ClampPrintRange(doc, printer.fromPage(), printer.toPage() > 0 ? printer.toPage() : last);
    return {1, last};
}

} // namespace

QPrinter& AppPrinter()
{
    // Created on first use, since a QPrinter needs the application object to exist.
    if (!g_printer) {
        g_printer = new QPrinter(QPrinter::HighResolution);
        // The printer goes with the application, before the print support it depends on.
        qAddPostRoutine([] {
            delete g_printer;
            g_printer = nullptr;
        });
    }
    return *g_printer;
}

CPrintDialogs& PrintDialogs()
{
    static CPrintDialogs dialogs{RunPrintDialog, RunSetupDialog, RunPreview,
                                 [](CPrintSettingDialog& d) { return d.exec(); }};
    return dialogs;
}

void StartJobOnPrinter(QPrinter& printer, const CPENWICKDoc& doc)
{
    const RECT& paper = doc.m_rcPaper;
    // Page units have y pointing up, so the height is top minus bottom: a paper of (0, 0, 2100,
    // -2970) gives 2100 by 2970.
    const std::pair<long long, long long> size{static_cast<long long>(paper.right) - paper.left,
                                               static_cast<long long>(paper.top) - paper.bottom};
    // The remembered size is empty before the first job, so that job never matches and takes the
    // document's paper. The size is remembered even when no printer paper is found for it; the
    // printer then keeps its current paper.
    if (size != g_documentPaper) {
        g_documentPaper = size;
        if (std::optional<PrintPaper> p = PaperForDocument(paper)) {
            printer.setPageOrientation(p->orientation);
            printer.setPageSize(p->size);
        }
    }
    printer.setDocName(DocumentName(doc));
    printer.setCreator(QStringLiteral("PENWICK"));
}

void PrintOnPrinter(QPrinter& printer, CPENWICKDoc& doc, BOOL* testPrint, QWidget* parent)
{
    PrintJob job;
    job.range = RangeOf(printer, doc);
    job.testPrint = testPrint;
    // A device that cannot make copies itself gets them as rounds of the range.
    job.copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    // Pages 3 to 5 in two copies give 6 steps when the rounds are made here, but 3 when the device
    // makes the copies itself.
    const int total = (job.range.to - job.range.from + 1) * job.copies;

    QProgressDialog progress(QString::fromUtf8("印刷中..."), QString::fromUtf8("キャンセル"), 0, total, parent);
    // For a modal progress dialog setValue also processes events, which is how a click on the
    // cancel button gets noticed during the job.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    job.progress = [&progress](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    };
    switch (PrintPages(printer, doc, job)) {
    case PrintStatus::notStarted: ShowMessage("印刷ジョブを開始できませんでした。"); break;
    case PrintStatus::failed: ShowMessage("印刷中にエラーが発生しました。"); break;
    case PrintStatus::printed:
    case PrintStatus::cancelled: break;
    }
}

void OnFilePrint(CPENWICKDoc& doc, BOOL& testPrint, QWidget* parent, bool direct)
{
    QPrinter& printer = AppPrinter();
    StartJobOnPrinter(printer, doc);
    if (direct) {
        // A range picked in an earlier print dialog would otherwise still limit this job.
        printer.setPrintRange(QPrinter::AllPages);
    } else {
        ProposeOutputFile(printer, doc);
        // An empty dialog slot counts as a cancelled dialog.
        if (!PrintDialogs().print || !PrintDialogs().print(printer, PrintPageCount(doc), parent)) {
            // The request belonged to this job.
            testPrint = 0;
            return;
        }
    }
    PrintOnPrinter(printer, doc, &testPrint, parent);
    // The canvas shows the last page printed; nothing is selected on it.
    doc.UpdateAllViews(nullptr, 1);
}

void OnTestPrint(CPENWICKDoc& doc, BOOL& testPrint, QWidget* parent)
{
    testPrint = 1;
    OnFilePrint(doc, testPrint, parent);
}

void OnFilePrintPreview(CPENWICKDoc& doc, QWidget* parent)
{
    if (!PrintDialogs().preview)
        return;
    StartJobOnPrinter(AppPrinter(), doc);
    // The preview's print button opens the print dialog.
    ProposeOutputFile(AppPrinter(), doc);
    // The null test print pointer keeps a pending calibration request out of the preview. The
    // callback can run several times, each time as a complete job with its own progress window.
    PrintDialogs().preview(AppPrinter(), parent, [&doc, parent](QPrinter* printer) {
        if (printer)
            PrintOnPrinter(*printer, doc, nullptr, parent);
    });
    doc.UpdateAllViews(nullptr, 1);
}

void OnFilePrintSetup(QWidget* parent)
{
    if (PrintDialogs().setup)
        PrintDialogs().setup(AppPrinter(), parent);
}

void OnPrintSettings(CPENWICKDoc& doc, CDocView* canvas, QWidget* parent)
{
    CPrintSettingDialog dialog(parent);
    dialog.m_nPosX = doc.m_nPosX;
    dialog.m_nPosY = doc.m_nPosY;
    dialog.m_bPrintFrame = doc.m_bPrintSheetFrame;
    dialog.m_bRoundCorner = doc.m_bRoundSheets;
    dialog.m_bPrintLines = doc.m_bPrintLines;
    dialog.m_nStartSheet = doc.m_nPrintStart;
    dialog.m_nSheetCount = doc.m_template.GetSheetCount();
    // Must follow the assignments above, because it copies the members into the controls; later
    // changes to them would not show.
    dialog.OnInitDialog();
    if (!PrintDialogs().settings || PrintDialogs().settings(dialog) != QDialog::Accepted)
        return;
    // Taken after OK but before the first write, so that cancelling leaves no undo step and the
    // snapshot precedes the new values.
    doc.SaveUndoSnapshot();
    doc.m_nPosX = dialog.m_nPosX;
    doc.m_nPosY = dialog.m_nPosY;
    doc.m_bPrintSheetFrame = dialog.m_bPrintFrame;
    doc.m_bRoundSheets = dialog.m_bRoundCorner;
    doc.m_bPrintLines = dialog.m_bPrintLines;
    doc.m_nPrintStart = dialog.m_nStartSheet;
    CProfile& profile = AppProfile();
    profile.WriteProfileInt(kProfileSection, "PosX", doc.m_nPosX);
    profile.WriteProfileInt(kProfileSection, "PosY", doc.m_nPosY);
    // Pages are not rebuilt: a new start position counts from the next page build.
    if (canvas)
        canvas->OnUpdate(canvas, 0);
    // The canvas is passed as the sender because it was already updated directly.
    doc.UpdateAllViews(canvas, 0);
    doc.SetModifiedFlag(true);
}
