// The data panel with about 50,000 data regions (260 pages of 24 sheets x 8 regions): refilling the
// list and painting it, and moving the selection to a far row, must not grow with the row count.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include "datamode/ui/labelDataEditView.h"
#include "document/penwickDoc.h"
#include "platform/profile.h"

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "dataPanelUiBench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: torn down among the exit-time statics, the application crashes in Qt's input devices.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

void Fill(CPENWICKDoc& doc)
{
    static CProfile memoryProfile;
    SetAppProfile(&memoryProfile);
    const int sheetsPerPage = 24, regionsPerSheet = 8, pages = 260;
    // 24 × 260 = 6,240 sheets, and with 8 regions on each, 49,920 regions.
    const int sheets = sheetsPerPage * pages;
    CLabelSheetTemplate& t = doc.m_template;
    t.Reset();
    for (int s = 0; s < sheetsPerPage; ++s)
        t.ForEachSheetArray([](auto& a) { a.emplace_back(); });
    for (int r = 0; r < regionsPerSheet; ++r)
        t.ForEachRegionArray([](auto& a) { a.emplace_back(); });
    doc.m_arcSheet.assign(sheets, RECT{0, 0, 500, -300});
    // Sheets are numbered from 1 here. Passing the current region count as the position appends
    // each block, so the regions end up in sheet order.
    for (int s = 1; s <= sheets; ++s)
        doc.InsertDefaultRegions(doc.GetTextRegionCount(), regionsPerSheet, s, "sample text of a label region");
    // Done after the loop, when the count is final, so that there is one rectangle for each
    // region.
    doc.m_arcRegion.assign(doc.GetTextRegionCount(), RECT{0, 0, 100, -100});
}

// The panel at its start-up size, on screen.
void Show(CLabelDataEditView& view)
{
    view.resize(420, 700);
    view.show();
    // Lets the queued show and layout events run now, before a measurement starts.
    App().processEvents();
}

void BM_DataPanelRefill(benchmark::State& state)
{
    App();
    CPENWICKDoc doc;
    Fill(doc);
    CLabelDataEditView view(&doc);
    Show(view);
    for (auto _ : state) {
        view.FillItemList();
        view.m_listItems->viewport()->repaint();
        // Work that the refill has only queued is carried out here, so it counts towards this
        // iteration.
        App().processEvents();
    }
    state.counters["rows"] = doc.GetTextRegionCount();
}
BENCHMARK(BM_DataPanelRefill)->Unit(benchmark::kMillisecond);

void BM_DataPanelSelectFarRow(benchmark::State& state)
{
    App();
    CPENWICKDoc doc;
    Fill(doc);
    CLabelDataEditView view(&doc);
    Show(view);
    int row = 0;
    for (auto _ : state) {
        // Alternates between two rows: 100 first, then 49,820, then 100 again. From the second
        // iteration on, each step is a jump of 49,720 rows, so the list has to scroll.
        row = row == 100 ? doc.GetTextRegionCount() - 100 : 100;
        // The selection is stored in the document before UpdateAllViews is called, because the
        // panel learns of the new row through that update.
        doc.m_nSelRegion = row;
        doc.UpdateAllViews(nullptr, 1);
        view.m_listItems->viewport()->repaint();
        App().processEvents();
    }
}
BENCHMARK(BM_DataPanelSelectFarRow)->Unit(benchmark::kMillisecond);

} // namespace
