// The address-book window with 10,000 records: choosing the tab すべて (refill and paint), selecting
// every row, and sorting by name must stay quick at that size. The CSV preview of a line of 999,999
// commas, shown and painted at its first and last columns.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "addressbook/csvImport.h"
#include "addressbook/ui/addressBookWindow.h"
#include "addressbook/ui/csvListDialog.h"
#include "addressbook/ui/groupTabBar.h"
#include "document/penwickDoc.h"
#include "platform/cp932.h"
#include "platform/profile.h"

namespace {

// Drives the real address-book window and the CSV preview through Qt, by default on the offscreen
// platform. Window builds a document of 10,000 records and shows the dialog on it; the benchmarks
// then trigger the window's own signals and commands and force a paint after each, so both the
// logic and the drawing are timed. App must run before any widget is created, and later calls
// return the same application.
QApplication& App()
{
    // QApplication keeps references to argc and argv for its whole life, so they must be static.
    static int argc = 1;
    static char name[] = "addressBookUiBench";
    static char* argv[] = {name, nullptr};
    // Qt reads this variable while the application is constructed, so it is set before that; a
    // value from the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: torn down among the exit-time statics, the application crashes in Qt's input devices.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

void Fill(CPENWICKDoc& doc, int records)
{
    static CProfile memoryProfile;
    SetAppProfile(&memoryProfile);
    const std::string name = cp932::FromUtf8("山田 太郎").value();
    const std::string address = cp932::FromUtf8("東京都千代田区千代田").value();
    for (int i = 0; i < records; ++i) {
        int g = i % kIndexGroupCount;
        CAddressData& group = doc.m_groups[g];
        group.AppendEmptyRecord();
        int n = group.GetRecordCount() - 1;
        group.m_astrRegNo[n] = RegistrationPrefix(g) + std::to_string(n + 1);
        // Names repeat every 997 records (record 0 and record 997 share one), so the sort also
        // meets equal keys.
        group.m_astrName[n] = name + std::to_string(i % 997);
        group.m_astrPostalCode[n] = "100-0001";
        group.m_astrAddress1[n] = address;
        group.m_astrBirthday[n] = "1970/05/20";
        group.m_anPrintReserved[n] = i % 7 == 0;
    }
}

struct Window {
    // Declared before w: members are destroyed in reverse order, so the dialog goes before the
    // document it was built on.
    CPENWICKDoc doc;
    std::unique_ptr<CAddressDataDialog> w;
    Window()
    {
        App();
        Fill(doc, 10000);
        w = std::make_unique<CAddressDataDialog>(doc);
        // Clears a maximized or full-screen state first, so that the fixed size below decides how
        // much is painted.
        w->setWindowState(Qt::WindowNoState);
        w->resize(1280, 900);
        w->show();
        App().processEvents();
    }
    void ShowTab(int tab)
    {
        // Emitting the tab bar's signal takes the path of a real tab change. repaint() then paints
        // at once, where update() would only queue the work beyond the measured step.
        emit w->m_wndGroupTab->SelChange(tab);
        w->m_wndRecordList->viewport()->repaint();
    }
};

void BM_AddressBookAllTab(benchmark::State& state)
{
    Window win;
    for (auto _ : state) {
        win.ShowTab(kTabAll);
        win.ShowTab(0);
    }
}
BENCHMARK(BM_AddressBookAllTab)->Unit(benchmark::kMillisecond);

void BM_AddressBookSelectAll(benchmark::State& state)
{
    Window win;
    win.ShowTab(kTabAll);
    for (auto _ : state) {
        win.w->OnCommand(abui::ID_RECORD_SELECT_ALL);
        win.w->m_wndRecordList->viewport()->repaint();
    }
}
BENCHMARK(BM_AddressBookSelectAll)->Unit(benchmark::kMillisecond);

void BM_AddressBookSortByName(benchmark::State& state)
{
    Window win;
    win.ShowTab(kTabAll);
    for (auto _ : state) {
        // Every sort flips the model's direction flag, so successive passes alternate between
        // ascending and descending.
        emit win.w->m_wndRecordList->horizontalHeader()->sectionClicked(1);
        win.w->m_wndRecordList->viewport()->repaint();
    }
}
BENCHMARK(BM_AddressBookSortByName)->Unit(benchmark::kMillisecond);

void BM_CsvPreviewOfAWideLine(benchmark::State& state)
{
    App();
    CPENWICKDoc doc;
    // 999,999 separators make 1,000,000 empty fields.
    const std::string line(999999, ',');
    for (auto _ : state) {
        CCsvImport import(doc, {line});
        import.OnInitDialog();
        CCSVListDialog dlg(import);
        dlg.show();
        dlg.m_wndRowList->viewport()->repaint();
        QScrollBar* bar = dlg.m_wndRowList->horizontalScrollBar();
        // Jumps to the last columns, so the second repaint draws the far end of the row.
        bar->setValue(bar->maximum());
        dlg.m_wndRowList->viewport()->repaint();
    }
}
BENCHMARK(BM_CsvPreviewOfAWideLine)->Unit(benchmark::kMillisecond);

} // namespace
