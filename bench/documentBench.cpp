// Save and load of a large document: 10,000 address records and 42 pages of 96 text regions.
#include <benchmark/benchmark.h>

#include "document/penwickDoc.h"
#include "platform/profile.h"

namespace {

// Fills the document that both benchmarks use. 10000 / 19 + 1 is 527 records for each of the 19
// groups, so the total is 10,013, slightly over the round number.
void Fill(CPENWICKDoc& doc)
{
    static CProfile memoryProfile;
    SetAppProfile(&memoryProfile);
    doc.OnNewDocument();
    const int pages = 42, regionsPerPage = 96;
    doc.InsertDefaultRegions(0, pages * regionsPerPage, 1, "sample text of a label region");
    // Every region gets a rectangle and a layout sheet; both counts have to match the number just
    // inserted.
    doc.m_arcRegion.assign(pages * regionsPerPage, RECT{0, 0, 100, -100});
    doc.m_anLayoutSheet.assign(pages * regionsPerPage, 1);
    for (int g = 0; g < 19; ++g)
        for (int i = 0; i < 10000 / 19 + 1; ++i) {
            auto& grp = doc.m_groups[g];
            grp.AppendEmptyRecord();
            int n = grp.GetRecordCount() - 1;
            grp.m_astrRegNo[n] = "A-" + std::to_string(i);
            grp.m_astrName[n] = "name of the person";
            grp.m_astrAddress1[n] = "address line one, a longer text";
            grp.m_astrPostalCode[n] = "123-4567";
        }
}

void BM_SaveDocument(benchmark::State& state)
{
    CPENWICKDoc doc;
    Fill(doc);
    for (auto _ : state) {
        // A default-constructed archive collects the bytes written. It is new for each iteration,
        // so the output does not pile up.
        CArchive ar;
        doc.SerializeContent(ar);
        benchmark::DoNotOptimize(ar.Bytes().size());
    }
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_LoadDocument(benchmark::State& state)
{
    CPENWICKDoc doc;
    Fill(doc);
    // The bytes are produced once, outside the measured loop.
    CArchive out;
    doc.SerializeContent(out);
    for (auto _ : state) {
        // An archive built from bytes makes the same SerializeContent read instead of write. A new
        // one is needed each time so that reading starts at the first byte.
        CArchive in(out.Bytes());
        doc.SerializeContent(in);
    }
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond);

} // namespace
