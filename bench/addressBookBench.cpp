// The address book with 10,000 records: the すべて fill, one search, CSV import of 10,000 lines, deleting
// records, a CSV file of nothing but line feeds, and saving and loading the .kxa file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "addressbook/addressBookModel.h"
#include "addressbook/addressFiles.h"
#include "addressbook/addressSearch.h"
#include "addressbook/csvImport.h"
#include "document/penwickDoc.h"
#include "platform/cp932.h"
#include "platform/profile.h"

namespace {

// Runs the address book's model, search and file code without a window, over documents that Fill
// loads with kRecords records spread across 19 groups. Each benchmark owns its document and fills
// it, where it needs records, before the timed loop. Those that go through CAddressBookModel give
// it a user interface whose dialogs return at once, so no command waits for input. Those that
// touch the disk take a path from BenchFile and delete it after their loop.
constexpr int kRecords = 10000;

// value() throws when the text has no CP932 form, so a bad literal stops the run instead of
// filling the records with empty strings.
std::string T(const char* utf8) { return cp932::FromUtf8(utf8).value(); }

// Answers each dialog as if it had been cancelled and offers no file. A benchmark that needs a
// command to get past a file choice derives from this and overrides ChooseFile alone.
struct NoDialogs : IAddressBookUi {
    bool RunRecordDialog(CAddressRecordForm&) override { return false; }
    bool RunHistoryDialog(CHistoryForm&) override { return false; }
    bool RunSearchDialog(CSearchConditions&) override { return false; }
    void RunCsvImportDialog(CCsvImport&) override {}
    std::optional<std::filesystem::path> ChooseFile(AddressFileKind) override { return std::nullopt; }
};

void Fill(CPENWICKDoc& doc)
{
    // Static, so the address passed to SetAppProfile stays valid after Fill returns.
    static CProfile memoryProfile;
    SetAppProfile(&memoryProfile);
    const std::string names[] = {T("山田太郎"), T("田中花子"), T("佐藤一郎"), T("鈴木次郎"), T("高橋三郎")};
    const std::string address1 = T("東京都千代田区千代田"), address2 = T("一丁目二番三号　ビル四階");
    for (int i = 0; i < kRecords; ++i) {
        // 10,000 is 19 × 526 + 6, so groups 0 to 5 get 527 records and groups 6 to 18 get 526.
        int g = i % 19;
        CAddressData& grp = doc.m_groups[g];
        grp.AppendEmptyRecord();
        // The fields are parallel arrays that share one index. The append comes first, so n is the
        // new last record and every assignment below hits an existing element.
        int n = grp.GetRecordCount() - 1;
        // Numbers start at 1 within each group. The history entry below is tied to its record by
        // this number, not by the index, so the number must be set first.
        grp.m_astrRegNo[n] = RegistrationPrefix(g) + std::to_string(n + 1);
        grp.m_astrName[n] = names[i % 5] + std::to_string(i);
        grp.m_astrKana[n] = T("ヤマダタロウ");
        grp.m_astrPostalCode[n] = "100-0001";
        grp.m_astrAddress1[n] = address1;
        grp.m_astrAddress2[n] = address2;
        grp.m_astrPhone1[n] = "03-1234-5678";
        grp.m_astrEmail1[n] = "person" + std::to_string(i) + "@example.jp";
        // Days run from 01 to 28, valid in any month. The zero is added while i % 28 is below 9: 8
        // gives "09", 9 gives "10".
        grp.m_astrBirthday[n] = "1960/04/" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1);
        grp.m_astrSex[n] = i % 2 ? T("男性") : T("女性");
        grp.m_astrRelation[n] = T("友人");
        grp.m_anPrintReserved[n] = i % 7 == 0;
        if (i % 3 == 0)
            grp.AppendHistory(grp.m_astrRegNo[n], T("送信-年賀状"), "2004/01/01", "");
    }
}

void BM_FillAllTab(benchmark::State& state)
{
    CPENWICKDoc doc;
    Fill(doc);
    NoDialogs ui;
    CAddressBookModel model(doc, ui);
    for (auto _ : state) {
        model.OnTabSelChange(kTabAll);
        benchmark::DoNotOptimize(model.Rows().size());
    }
}
BENCHMARK(BM_FillAllTab)->Unit(benchmark::kMillisecond);

void BM_Search(benchmark::State& state)
{
    CPENWICKDoc doc;
    Fill(doc);
    CSearchConditions c;
    // A fixed date keeps the conditions the same whatever day the benchmark runs.
    c.OnInitDialog({2024, 5, 20});
    c.m_astrKeyword[0] = T("山田 田中");
    c.m_anField[0] = 1;
    c.m_astrKeyword[1] = T("区一丁目");
    c.m_anField[1] = 4;
    // Fill gives this value to odd i only, so at most half of the records can match.
    c.m_strSex = T("男性");
    for (auto _ : state) {
        // Each group has its own hit list, while slot 19 is passed along with every one of the 19
        // groups.
        for (int g = 0; g < 19; ++g)
            SearchGroup(doc.m_groups[g], doc.m_anSearchHit[g], doc.m_anSearchHit[19], c);
        benchmark::DoNotOptimize(doc.m_anSearchHit[0].size());
    }
}
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

void BM_CsvImport(benchmark::State& state)
{
    CPENWICKDoc doc;
    Fill(doc);
    NoDialogs ui;
    CAddressBookModel model(doc, ui);
    model.OnTabSelChange(kTabAll);
    const std::string csv = model.CsvExportText();
    std::vector<int> all(kRecords);
    // Selects rows 1 to 10,000 of the parsed text; row 0 is left out.
    for (int i = 0; i < kRecords; ++i)
        all[i] = i + 1;
    for (auto _ : state) {
        // Parsing the text is inside the timed loop, so the result covers reading as well as
        // importing.
        CCsvImport imp(doc, *ReadCsvLines(csv));
        imp.OnInitDialog();
        // Pairs of number=code joined by commas. Assigned after OnInitDialog, so it replaces
        // whatever that call left in the member.
        imp.m_strColumnDef =
            "2=N,4=H,5=P,6=A,10=T,12=K,14=X,15=E,17=M,19=U,21=B,22=O,23=C,25=J,28=D,29=Y,30=L,45=R1,46=R2";
        imp.SetSelectedRows(all);
        imp.ImportSelectedRows(18, doc.m_groups[18]);
        benchmark::DoNotOptimize(doc.m_groups[18].GetRecordCount());
    }
}
BENCHMARK(BM_CsvImport)->Unit(benchmark::kMillisecond);

std::filesystem::path BenchFile(const char* extension = ".kxa")
{
    // The process id keeps two runs at the same time apart: process 4321 gets
    // penwick-bench-4321.kxa. Within one process the same extension gives the same path, so each
    // user must remove its file before the next one starts.
    return std::filesystem::temp_directory_path() / ("penwick-bench-" + std::to_string(getpid()) + extension);
}

// The delete command on one group of 10,000 records, with every record selected (step 1) or every
// second one (step 2). The undo snapshot and the list refresh are part of the command.
void BM_DeleteRecords(benchmark::State& state)
{
    const int step = static_cast<int>(state.range(0));
    CPENWICKDoc doc;
    Fill(doc);
    // All 10,000 records in the あ group.
    CAddressData all;
    for (int k = 0; k < 19; ++k)
        for (int i = 0; i < doc.m_groups[k].GetRecordCount(); ++i)
            all.CopyRecordFrom(doc.m_groups[k], i);
    for (int i = 0; i < all.GetRecordCount(); ++i) {
        // The copied numbers come from 19 separate series; this makes one series, A-1 to A-10000.
        // It precedes AppendHistory, which takes the new number as its key.
        all.m_astrRegNo[i] = "A-" + std::to_string(i + 1);
        if (i % 3 == 0)
            all.AppendHistory(all.m_astrRegNo[i], T("送信-年賀状"), "2004/01/01", "");
    }
    for (auto& group : doc.m_groups)
        group.RemoveAll();
    CAddressData& g = doc.m_groups[0];
    g = all;
    // A separate copy, because g refers to the document's own group, which the command shrinks.
    const CAddressData full = g;
    auto workDir = BenchFile(".work");
    std::filesystem::create_directories(workDir);
    doc.m_strWorkDir = workDir.string();
    NoDialogs ui;
    CAddressBookModel model(doc, ui);
    std::vector<int> rows;
    // Step 1 selects 10,000 rows; step 2 selects rows 0, 2, up to 9998, which is 5,000.
    for (int i = 0; i < kRecords; i += step)
        rows.push_back(i);
    for (auto _ : state) {
        // Restoring the records stays out of the measured time. The order counts: the records come
        // back first, then the tab lists them again, and only then can rows be selected by their
        // place in that list.
        state.PauseTiming();
        g = full;
        model.OnTabSelChange(0);
        model.SetSelectedRows(rows);
        state.ResumeTiming();
        model.OnRecordDelete();
        benchmark::DoNotOptimize(g.GetRecordCount());
    }
    std::filesystem::remove_all(workDir);
}
BENCHMARK(BM_DeleteRecords)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A CSV file of nothing but line feeds through the import command, up to the preview: 16 MB, and
// the most lines a file may have.
void BM_CsvLineFeeds(benchmark::State& state)
{
    const size_t bytes = static_cast<size_t>(state.range(0));
    struct OneFile : NoDialogs {
        std::filesystem::path path;
        std::optional<std::filesystem::path> ChooseFile(AddressFileKind) override { return path; }
    } ui;
    ui.path = BenchFile(".csv");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the import opens the file. Binary mode keeps each line feed a single byte.
    std::ofstream(ui.path, std::ios::binary) << std::string(bytes, '\n');
    CPENWICKDoc doc;
    auto workDir = BenchFile(".work");
    std::filesystem::create_directories(workDir);
    doc.m_strWorkDir = workDir.string();
    CAddressBookModel model(doc, ui);
    for (auto _ : state)
        model.OnCsvImport();
    std::filesystem::remove(ui.path);
    std::filesystem::remove_all(workDir);
}
BENCHMARK(BM_CsvLineFeeds)->Arg(16 << 20)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_KxaSave(benchmark::State& state)
{
    CPENWICKDoc doc;
    Fill(doc);
    auto path = BenchFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteAddressBookFile(path, doc.m_groups, nullptr));
    std::filesystem::remove(path);
}
BENCHMARK(BM_KxaSave)->Unit(benchmark::kMillisecond);

void BM_KxaLoad(benchmark::State& state)
{
    CPENWICKDoc doc;
    Fill(doc);
    auto path = BenchFile();
    WriteAddressBookFile(path, doc.m_groups, nullptr);
    for (auto _ : state) {
        // A new object for each pass, so every load starts from empty groups; creating and
        // destroying it counts in the time.
        AddressGroups groups;
        benchmark::DoNotOptimize(ReadAddressBookFile(path, groups, nullptr));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_KxaLoad)->Unit(benchmark::kMillisecond);

} // namespace
