#pragma once
// The print commands of the canvas on Qt's print support: print through the print dialog, print without
// it, print preview, test print and the print settings; and the printer setup, whose choice every later
// job starts from.
#include <QPrinter>
#include <functional>

#include "platform/winTypes.h"

class CDocView;
class CPENWICKDoc;
class CPrintSettingDialog;
class QWidget;

// The printer of the session: print setup changes it, every job and the preview print on it.
QPrinter& AppPrinter();

// The standard dialogs the commands open; tests replace them.
struct CPrintDialogs {
    // The print dialog offering pages 1 .. maxPage; true on OK, with the choice (printer, file, range,
    // copies) on the printer.
    std::function<bool(QPrinter& printer, int maxPage, QWidget* parent)> print;
    // The printer setup; true on OK.
    std::function<bool(QPrinter& printer, QWidget* parent)> setup;
    // The preview window; paint draws the pages onto the printer it is given, as often as it asks.
    std::function<void(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter*)>& paint)> preview;
    // Runs the print settings; QDialog::Accepted on OK.
    std::function<int(CPrintSettingDialog& dialog)> settings;
};
CPrintDialogs& PrintDialogs();

// Print (ID_FILE_PRINT; direct: ID_FILE_PRINT_DIRECT, without the dialog). testPrint is the view's
// request for the calibration page; a cancelled dialog or a job that does not start drops it. The views
// are updated once the job has run: the document then shows the last page printed. After a job to a PDF
// file the dialog proposes the document's name in that file's folder.
void OnFilePrint(CPENWICKDoc& doc, BOOL& testPrint, QWidget* parent, bool direct = false);
// Test print (ID_TEST_PRINT): the calibration page in place of the first page of an ordinary print.
void OnTestPrint(CPENWICKDoc& doc, BOOL& testPrint, QWidget* parent);
// Print preview (ID_FILE_PRINT_PREVIEW): every page through the printer path.
void OnFilePrintPreview(CPENWICKDoc& doc, QWidget* parent);
// Printer setup (ID_FILE_PRINT_SETUP).
void OnFilePrintSetup(QWidget* parent);
// Print settings (ID_PRINT_SETTINGS). On OK: undo snapshot, the six values into the document, the
// offsets into the profile, the canvas repainted, the other views updated, the document modified.
void OnPrintSettings(CPENWICKDoc& doc, CDocView* canvas, QWidget* parent);

// What a job starts from on the shared printer: the document's paper (PaperForDocument) when that paper
// differs from the one it last took from a document, so a paper the user picked since then stays; and
// the document's name as the job's title (a PDF's title), PENWICK as its creator.
void StartJobOnPrinter(QPrinter& printer, const CPENWICKDoc& doc);

// Prints the pages the printer's range names (all pages when it names none) with the progress window;
// reports a job that cannot start with "印刷ジョブを開始できませんでした。".
void PrintOnPrinter(QPrinter& printer, CPENWICKDoc& doc, BOOL* testPrint, QWidget* parent);
