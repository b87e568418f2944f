#include "addressbook/csvImport.h"

#include <algorithm>

#include "addressbook/addressBookModel.h"
#include "addressbook/calendarDate.h"
#include "addressbook/rowSelection.h"
#include "document/penwickDoc.h"
#include "platform/archive.h"
#include "platform/numbers.h"

namespace {

const char* const kImportLabels[kIndexGroupCount] = {
    "あ行データをインポート", "か行データをインポート", "さ行データをインポート", "た行データをインポート",
    "な行データをインポート", "は行データをインポート", "ま行データをインポート", "や行データをインポート",
    "ら行データをインポート", "わ行データをインポート", "ABCデータをインポート", "DEFデータをインポート",
    "GHIデータをインポート", "JKLデータをインポート", "MNOデータをインポート", "PQRデータをインポート",
    "STUデータをインポート", "VWXデータをインポート", "YZデータをインポート",
};

const std::string kEmpty;
const char kFullWidthSpace[] = "　";

// A CSV file larger than this is no address list.
constexpr uintmax_t kMaxCsvBytes = uintmax_t(256) << 20;

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

} // namespace

std::vector<std::string> ReadCsvLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t lf = bytes.find('\n', start);
        size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        size_t stop = end;
        if (lf != std::string_view::npos && stop > start && bytes[stop - 1] == '\r')
            --stop;
        lines.emplace_back(bytes.substr(start, stop - start));
        if (lf == std::string_view::npos)
            break;
        start = lf + 1;
    }
    return lines;
}

std::vector<std::string> SplitCsvRow(std::string_view L)
{
    using Pos = long long;
    const Pos n = static_cast<Pos>(L.size());
    constexpr Pos none = -1;
    auto find = [&](std::string_view x, Pos i) -> Pos {
        if (i > n)
            return none;
        size_t p = L.find(x, static_cast<size_t>(i));
        return p == std::string_view::npos ? none : static_cast<Pos>(p);
    };
    auto range = [&](Pos a, Pos b) { return b < a ? std::string() : std::string(L.substr(a, b - a + 1)); };

    std::vector<std::string> fields;
    Pos P = 0;
    bool first = true;
    // The quote search runs from P for every field; its answer stays valid while it lies at or after P
    // (P only grows), which keeps long lines linear.
    Pos q1 = none, q2 = none;
    bool searched = false;
    for (;;) {
        Pos s = first ? 0 : P + 1;
        if (!searched || (q1 != none && q1 < P)) {
            q1 = find("\"", P);
            q2 = none;
            if (q1 != none) {
                q2 = find("\",", q1 + 1);
                if (q2 == none)
                    q2 = find("\"", q1 + 1);
            }
            searched = true;
        }
        Pos c = find(",", s);
        if (c != none) {
            if (q1 != none && q2 != none && c > q1) {
                fields.push_back(range(q1 + 1, q2 - 1));
                P = q2 + 1;
            } else {
                fields.push_back(range(s, c - 1));
                P = c;
            }
            first = false;
            continue;
        }
        if (q1 != none && q2 != none)
            fields.push_back(range(q1 + 1, n - 2));
        else
            fields.push_back(range(s, n - 1));
        return fields;
    }
}

int& CCsvImport::SortDirection()
{
    static int descending = 0;
    return descending;
}

const char* CCsvImport::ImportLabel(int group)
{
    return group >= 0 && group < kIndexGroupCount ? kImportLabels[group] : "";
}

CCsvImport::CCsvImport(CPENWICKDoc& doc, std::vector<std::string> lines) : m_doc(doc), m_astrLines(std::move(lines)) {}

const std::string& CCsvImport::CellText(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= static_cast<int>(m_rows[row].size()))
        return kEmpty;
    return m_rows[row][column];
}

void CCsvImport::SetSelectedRows(std::vector<int> rows)
{
    m_selRows = NormalizedSelection(std::move(rows), m_rows.size());
}

void CCsvImport::OnInitDialog()
{
    m_nColumns = m_astrLines.empty() ? 1 : static_cast<int>(SplitCsvRow(m_astrLines[0]).size());
    m_strColumnDef.clear();
    for (int c = 1; c <= m_nColumns; ++c)
        m_strColumnDef += FormatInt(c) + "= ,";
    m_rows.clear();
    m_rows.reserve(m_astrLines.size());
    for (const auto& line : m_astrLines) {
        auto fields = SplitCsvRow(line);
        if (static_cast<int>(fields.size()) > m_nColumns)
            fields.resize(m_nColumns);
        m_rows.push_back(std::move(fields));
    }
    m_selRows.clear();
    m_nGroup = 0;
}

void CCsvImport::OnCsvColumnClick(int column)
{
    m_nSortColumn = column;
    const bool descending = SortDirection() != 0;
    SortRowsKeepingSelection(m_rows, m_selRows, [&](int a, int b) {
        if (descending)
            std::swap(a, b);
        return CellText(a, column).compare(CellText(b, column)) < 0;
    });
    SortDirection() = descending ? 0 : 1;
}

void CCsvImport::OnImportGroup()
{
    if (!m_selRows.empty() &&
        AfxMessageBox("データをインポートします。よろしいですか？", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    ImportSelectedRows(m_nGroup, m_doc.m_groups[m_nGroup]);
    m_nGroup = (m_nGroup + 1) % kIndexGroupCount;
}

int CCsvImport::CodeColumn(std::string_view code) const
{
    // The first occurrence anywhere counts, so N is found inside an earlier SN.
    size_t p = m_strColumnDef.find(code);
    if (code.empty() || p == std::string::npos)
        return 0;
    long long e = static_cast<long long>(p) - 2;
    if (e < 0)
        return 0;
    long long j = e;
    while (j >= 0 && m_strColumnDef[j] != ',')
        --j;
    int number = CrtAtoi(std::string_view(m_strColumnDef).substr(j + 1, e - j));
    return number < 1 ? 0 : number;
}

void CCsvImport::ImportSelectedRows(int g, CAddressData& G)
{
    if (!m_bAddToCurrent)
        G.RemoveAll();
    if (m_selRows.empty())
        return;
    const std::string today = CCalendarDate::Today().ToText();

    // The numbers run on from the largest one (the prefix is the first record's).
    std::string prefix = RegistrationPrefix(g);
    long long next = 1;
    if (G.GetRecordCount() > 0) {
        int length = RegistrationPrefixLength(g);
        prefix = G.m_astrRegNo[0].substr(0, length);
        next = LargestRegistrationValue(length, G) + 1;
    }

    struct Code {
        const char* name;
        int column;
    };
    Code codes[] = {{"N", 0},  {"SN", 0}, {"FN", 0}, {"H", 0}, {"SH", 0}, {"FH", 0}, {"P", 0},  {"A", 0},
                    {"T", 0},  {"K", 0},  {"X", 0},  {"E", 0}, {"M", 0},  {"U", 0},  {"B", 0},  {"O", 0},
                    {"C", 0},  {"J", 0},  {"D", 0},  {"Y", 0}, {"L", 0},  {"R1", 0}, {"R2", 0}};
    enum { N, SN, FN, H, SH, FH, P, A, T, K, X, E, M, U, B, O, C, J, D, Y, L, R1, R2 };
    for (auto& c : codes)
        c.column = CodeColumn(c.name);

    for (int row : m_selRows) {
        auto cell = [&](int code) -> const std::string& { return CellText(row, codes[code].column - 1); };
        G.AppendEmptyRecord();
        int i = G.GetRecordCount() - 1;
        G.m_astrRegNo[i] = prefix + std::to_string(next++);

        const std::string& sn = cell(SN);
        const std::string& fn = cell(FN);
        bool western = false;
        if (sn.empty() && fn.empty()) {
            G.m_astrName[i] = cell(N);
        } else {
            // A name written in letters reads given name first.
            if (!sn.empty())
                western = IsAsciiLetter(sn[0]);
            if (!fn.empty())
                western = IsAsciiLetter(fn[0]);
            G.m_astrName[i] = western ? fn + " " + sn : sn + kFullWidthSpace + fn;
        }
        const std::string& sh = cell(SH);
        const std::string& fh = cell(FH);
        if (sh.empty() && fh.empty())
            G.m_astrKana[i] = cell(H);
        else
            G.m_astrKana[i] = western ? fh + kFullWidthSpace + sh : sh + kFullWidthSpace + fh;

        G.m_astrPostalCode[i] = cell(P);
        G.m_astrAddress1[i] = cell(A);
        G.m_astrPhone1[i] = cell(T);
        G.m_astrMobile1[i] = cell(K);
        G.m_astrFax[i] = cell(X);
        G.m_astrEmail1[i] = cell(E);
        G.m_astrMobileMail1[i] = cell(M);
        G.m_astrUrl[i] = cell(U);
        const std::string& birthday = cell(B);
        G.m_astrBirthday[i] = codes[B].column && birthday.size() == 10 ? birthday : today;
        G.m_astrAge[i] = codes[O].column ? cell(O) : std::string("0");
        G.m_astrCompany[i] = cell(C);
        G.m_astrCompanyAddress1[i] = cell(J);
        G.m_astrDepartment[i] = cell(D);
        G.m_astrPosition[i] = cell(Y);
        G.m_astrCompanyPhone1[i] = cell(L);
        G.m_astrNote1[i] = cell(R1);
        G.m_astrNote2[i] = cell(R2);
    }
}

// ---- the window's import command ----

void CAddressBookModel::OnCsvImport()
{
    auto path = m_ui.ChooseFile(AddressFileKind::CsvImport);
    if (!path)
        return;
    m_doc.SaveUndoSnapshot();
    std::vector<uint8_t> bytes;
    std::error_code ec;
    auto size = std::filesystem::file_size(*path, ec);
    if (ec || size > kMaxCsvBytes || !ReadFileBytes(*path, bytes)) {
        AfxMessageBox("エラーが発生しました。", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    auto lines = ReadCsvLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (lines.empty()) {
        AfxMessageBox("インポートするデータが見つかりませんでした。", MB_OK);
        return;
    }
    CCsvImport import(m_doc, std::move(lines));
    import.OnInitDialog();
    m_ui.RunCsvImportDialog(import);
    ClearSearchHits(m_doc);
    RefreshList();
    m_doc.SetModifiedFlag(true);
}
