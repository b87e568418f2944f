// Printing 500 and 5,000 reserved records on a 24-up A4 template with 4 fields a label, the name in bold
// (a face without a bold of its own), to a PDF file (21 and 209 pages), past start-up: the pages are
// built once, each iteration is one print job.
// labels/s is the rate to watch; rss_growth_MB, the most resident memory grew during the first job, must
// not grow with the number of pages.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "canvas/imageCache.h"
#include "canvas/printing.h"
#include "canvas/textEngine.h"
#include "datamode/pageBuild.h"
#include "platform/cp932.h"
#include "platform/profile.h"
#include "platform/services.h"

namespace {

// Prints address labels to a PDF through QPrinter and reports the speed and the growth in memory.
// Prepare lays out the template, reserves the records and builds the data pages once; the timed
// loop then only creates a printer and calls PrintPages. The text engine and image cache are
// registered as services before Prepare, because the page build needs them as well as the
// printing, and are cleared at the end. Memory is sampled from the job's progress callback.
QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "printingGfxBench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

std::string Sjis(const char* utf8) { return cp932::FromUtf8(utf8).value_or(std::string()); }

// Takes the second number of statm, the resident pages, times the page size: 25,600 pages of 4,096
// bytes are 100 MB. If the file cannot be opened or parsed the result is 0, and the reported
// growth is then 0 too.
double ResidentMB()
{
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// 3 × 8 labels of 70 × 37.1 mm; postal code, two address lines and the name (bold) on each.
void Prepare(CPENWICKDoc& doc, int records)
{
    static CProfile memoryProfile;
    SetAppProfile(&memoryProfile);
    doc.OnNewDocument();
    CLabelSheetTemplate& t = doc.m_template;
    t.Reset();
    t.m_rcPaper = {0, 0, 2100, -2970};
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 3; ++col) {
            t.ForEachSheetArray([](auto& v) { v.emplace_back(); });
            // Row 7, column 2 gives {1400, -2597, 2100, -2968}, so the 24 labels fill the sheet
            // down to 2 units above its lower edge.
            t.m_arcSheet.back() = {col * 700, -row * 371, col * 700 + 700, -row * 371 - 371};
            t.m_aclrSheetBack.back() = RGB(255, 255, 255);
        }
    const char* keys[4] = {"郵便番号(R)", "住所1(R)", "住所2(R)", "氏名(R)"};
    // Positions on the first label, 700 wide and 371 high; the lowest field ends at -320.
    const RECT rects[4] = {{40, -30, 400, -80}, {40, -100, 660, -150}, {40, -160, 660, -210}, {40, -240, 660, -320}};
    LOGFONTA lf = doc.DefaultRegionFont();
    for (int k = 0; k < 4; ++k) {
        t.ForEachRegionArray([](auto& v) { v.emplace_back(); });
        t.m_arcRegion.back() = rects[k];
        t.m_astrRegionAttr.back() = Sjis(keys[k]);
        t.m_alfRegionFont.back() = lf;
        // Changes the copy stored in the template; lf itself stays regular.
        if (k == 3)
            t.m_alfRegionFont.back().lfWeight = FW_BOLD;
        t.m_aclrRegionBack.back() = RGB(255, 255, 255);
        t.m_abRegionNoBack.back() = 1;
        t.m_anRegionLayer.back() = 1;
    }
    t.m_bPrintSheetFrame = 1;
    t.m_bPrintLines = 1;
    for (int i = 0; i < records; ++i) {
        CAddressData& g = doc.m_groups[i % 19];
        g.AppendEmptyRecord();
        int n = g.GetRecordCount() - 1;
        g.m_astrName[n] = Sjis("山田 太郎") + std::to_string(i);
        g.m_astrHonorific[n] = Sjis("様");
        g.m_astrPostalCode[n] = "123-4567";
        g.m_astrAddress1[n] = Sjis(i % 2 ? "東京都港区芝公園" : "大阪府大阪市北区梅田");
        g.m_astrAddress2[n] = Sjis("一丁目2番3号 ") + std::to_string(i);
        g.m_anPrintReserved[n] = 1;
    }
    doc.m_bTemplateMode = 0;
    // Both calls come after the template and the reservations, which are their input.
    RebuildOnePage(doc);
    BuildDataPages(doc);
}

void BM_PrintToPdf(benchmark::State& state)
{
    App();
    Services().measurer = &CTextEngine::Shared();
    Services().images = &CImageCache::Shared();
    CPENWICKDoc doc;
    const int records = static_cast<int>(state.range(0));
    Prepare(doc, records);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("penwick-print-bench-" + std::to_string(::getpid()) + ".pdf");
    PrintJob job;
    // Pages count from 1 and the last is included. The count is taken after Prepare, as it depends
    // on the built pages.
    job.range = {1, PrintPageCount(doc)};
    // Measured once the pages exist, so the document's own memory is not counted as growth.
    const double before = ResidentMB();
    double peak = before;
    bool first = true;
    // Samples during the first job alone, since first is cleared after it. The peak is the highest
    // value seen at a callback; a rise and fall between two calls goes unnoticed.
    job.progress = [&](int, int) {
        if (first)
            peak = std::max(peak, ResidentMB());
        return true;
    };
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file.string()));
        printer.setPageSize(QPageSize(QPageSize::A4));
        // The outer labels touch the paper's edge, so a margin would shift or cut them.
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        if (PrintPages(printer, doc, job) != PrintStatus::printed)
            state.SkipWithError("the print job failed");
        first = false;
    }
    state.counters["pages"] = PrintPageCount(doc);
    // The value is per job; the flag multiplies it by the iterations and divides by the time. With
    // 500 records, 4 jobs in 2 seconds give 1,000 labels/s.
    state.counters["labels/s"] = benchmark::Counter(records, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["rss_growth_MB"] = peak - before;
    // Setting the variable to any value, even an empty one, keeps the PDF for inspection. The
    // error_code form of remove does not throw if the file is missing.
    if (!std::getenv("PENWICK_BENCH_KEEP_PDF")) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    Services().measurer = nullptr;
    Services().images = nullptr;
}
BENCHMARK(BM_PrintToPdf)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
