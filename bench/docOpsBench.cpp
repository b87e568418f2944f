// Undo snapshot of a large document, and the full placement of a label template.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "document/penwickDoc.h"
#include "platform/profile.h"

namespace {

// The profile is static since SetAppProfile receives its address; calling this again registers the
// same object.
CProfile& MemoryProfile()
{
    static CProfile profile;
    SetAppProfile(&profile);
    return profile;
}

// 500 reserved address records and 42 pages of 96 text regions.
void FillLargeDocument(CPENWICKDoc& doc)
{
    const int pages = 42, regionsPerPage = 96, records = 500;
    // 42 × 96 = 4,032 regions, all put on sheet 1. The two assign calls below use the same
    // product, so the arrays stay in step.
    doc.InsertDefaultRegions(0, pages * regionsPerPage, 1, "sample text of a label region");
    doc.m_arcRegion.assign(pages * regionsPerPage, RECT{0, 0, 100, -100});
    doc.m_anLayoutSheet.assign(pages * regionsPerPage, 1);
    for (int i = 0; i < records; ++i) {
        // 500 records over 19 groups give 27 in groups 0 to 5 and 26 in the others.
        auto& grp = doc.m_groups[i % 19];
        grp.AppendEmptyRecord();
        int n = grp.GetRecordCount() - 1;
        grp.m_astrRegNo[n] = "A-" + std::to_string(i);
        grp.m_astrName[n] = "name of the person";
        grp.m_astrAddress1[n] = "address line one, a longer text";
        grp.m_astrPostalCode[n] = "123-4567";
        grp.m_anPrintReserved[n] = 1;
    }
}

void BM_UndoSnapshot(benchmark::State& state)
{
    MemoryProfile();
    CPENWICKDoc doc;
    doc.OnNewDocument();
    FillLargeDocument(doc);
    // The process id keeps parallel runs apart in the temporary directory.
    std::string dir = (std::filesystem::temp_directory_path() / ("penwick-bench-" + std::to_string(getpid()))).string();
    doc.m_strWorkDir = dir; // ASCII, so the same in cp932
    for (auto _ : state) {
        doc.SaveUndoSnapshot();
        // A snapshot that fails would look very fast, so m_bCanUndo is checked after each one and
        // a failure is reported instead of a time.
        if (!doc.m_bCanUndo)
            state.SkipWithError("the snapshot could not be written");
    }
    // With an error code, a directory that is missing or cannot be removed does not end the run
    // with an exception.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);

// 24 sheets (4 columns by 6 rows) with 8 regions on the first.
void BM_PlaceTemplate(benchmark::State& state)
{
    MemoryProfile();
    CPENWICKDoc doc;
    doc.OnNewDocument();
    CLabelSheetTemplate& t = doc.m_template;
    t.ForEachSheetArray([](auto& a) { a.resize(24); });
    for (int i = 0; i < 24; ++i) {
        int col = i % 4, row = i / 4;
        // Sheets are 500 × 480 and touch each other. For i = 5, col and row are both 1, which
        // gives {500, -480, 1000, -960}.
        t.m_arcSheet[i] = {col * 500, -row * 480, col * 500 + 500, -row * 480 - 480};
    }
    t.ForEachRegionArray([](auto& a) { a.resize(8); });
    for (int r = 0; r < 8; ++r) {
        // Regions are 50 high with a gap of 5. The last one, r = 7, runs from -405 to -455 and
        // stays inside the first sheet.
        t.m_arcRegion[r] = {20, -20 - r * 55, 480, -70 - r * 55};
        t.m_astrRegionAttr[r] = "field (R)";
    }
    for (auto _ : state) {
        // The template is not changed between iterations, so each one places the same 24 sheets
        // and 8 regions again, over the result of the one before.
        doc.PlaceTemplate();
        benchmark::DoNotOptimize(doc.m_arcRegion.data());
    }
}
BENCHMARK(BM_PlaceTemplate)->Unit(benchmark::kMicrosecond);

} // namespace
