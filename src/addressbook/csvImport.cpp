/*
 * Turns a CSV file into address records: the import command reads the bytes, splits them into
 * cp932 lines and wraps them in an import object whose methods select, sort and import rows while
 * the dialog runs. Lines stay whole in one buffer, and fields are cut from them as views each time
 * a cell, a sort key or an imported row needs them, so the buffer must not change while such views
 * are in use. Selected rows are positions in the row order, which in turn names lines, and a sort
 * rewrites both together. OnInitDialog has to come first, because it sets the column count and the
 * row order.
 */
#include "addressbook/csvImport.h"

#include <algorithm>

#include "addressbook/addressBookModel.h"
#include "addressbook/calendarDate.h"
#include "addressbook/rowSelection.h"
#include "document/penwickDoc.h"
#include "platform/archive.h"
#include "platform/cp932.h"
#include "platform/cp932Literal.h"
#include "platform/numbers.h"

namespace {

// clang-format off
const char* const kImportLabels[kIndexGroupCount] = {
    "あ行データをインポート"_cp932, "か行データをインポート"_cp932, "さ行データをインポート"_cp932, "た行データをインポート"_cp932,
    "な行データをインポート"_cp932, "は行データをインポート"_cp932, "ま行データをインポート"_cp932, "や行データをインポート"_cp932,
    "ら行データをインポート"_cp932, "わ行データをインポート"_cp932, "ABCデータをインポート"_cp932, "DEFデータをインポート"_cp932,
    "GHIデータをインポート"_cp932, "JKLデータをインポート"_cp932, "MNOデータをインポート"_cp932, "PQRデータをインポート"_cp932,
    "STUデータをインポート"_cp932, "VWXデータをインポート"_cp932, "YZデータをインポート"_cp932,
};
// clang-format on

constexpr auto& kFullWidthSpace = "　"_cp932;

// A CSV file larger than this is no address list.
constexpr uintmax_t kMaxCsvBytes = uintmax_t(256) << 20;

// Looks at one byte, which is enough for the start of a cp932 text: the lead byte of a two-byte
// character is above 0x7F, so kanji, kana and full-width letters all give false.
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

} // namespace

CCsvLines::CCsvLines(std::initializer_list<std::string_view> lines)
{
    for (std::string_view line : lines)
        Append(line);
}

std::string_view CCsvLines::operator[](size_t i) const
{
    size_t start = i == 0 ? 0 : m_ends[i - 1];
    return std::string_view(m_text).substr(start, m_ends[i] - start);
}

// The end offset is narrowed to 32 bits without a check here; ReadCsvLines keeps to that range by
// refusing large input beforehand.
void CCsvLines::Append(std::string_view line)
{
    m_text.append(line);
    m_ends.push_back(static_cast<uint32_t>(m_text.size()));
}

void CCsvLines::Reserve(size_t bytes, size_t lines)
{
    m_text.reserve(bytes);
    m_ends.reserve(lines);
}

std::optional<CCsvLines> ReadCsvLines(std::string_view bytes)
{
    // Counted before anything is kept, so a file of empty lines costs nothing to refuse.
    size_t count = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    // A last line without LF counts too, as in the loop below: "a\nb" has one LF and two lines.
    if (!bytes.empty() && bytes.back() != '\n')
        ++count;
    // The line ends are 32-bit offsets, and what cp932 lacks may double in size.
    if (count > kMaxCsvLines || bytes.size() > UINT32_MAX / 2)
        return std::nullopt;

    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    bool utf8 = bytes.substr(0, kBom.size()) == kBom;
    if (utf8)
        bytes.remove_prefix(kBom.size());
    else
        utf8 = cp932::IsUtf8JapaneseText(bytes);

    CCsvLines lines;
    lines.Reserve(bytes.size(), count);
    std::optional<cp932::CLossyUtf8Converter> converter;
    if (utf8)
        converter.emplace();
    std::string converted;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t lf = bytes.find('\n', start);
        size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        size_t stop = end;
        // A CR is dropped only in front of an LF, so one at the very end of the file stays in the
        // text. The test against start keeps an empty line from looking at the byte before it.
        if (lf != std::string_view::npos && stop > start && bytes[stop - 1] == '\r')
            --stop;
        std::string_view line = bytes.substr(start, stop - start);
        if (converter) {
            // LF and CR are single bytes in both forms, so the lines are the same either way.
            converted.clear();
            if (size_t replaced = converter->Append(line, converted)) {
                // The current line is not appended yet, so size() + 1 is its number counted from
                // 1.
                if (lines.m_nReplaced == 0)
                    lines.m_nFirstReplacedLine = lines.size() + 1;
                lines.m_nReplaced += replaced;
            }
            line = converted;
        }
        lines.Append(line);
        if (lf == std::string_view::npos)
            break;
        start = lf + 1;
    }
    return lines;
}

// P is the index of the separator that ended the previous field, and s the start of the next one.
// In a,"b,c",d the first comma (1) comes before the quote (2), giving a. From s = 2 the next comma
// (4) lies after the quote, so the field is the text up to the closing quote (6), b,c, and P
// becomes 7. No comma follows, so d is the last field. An empty line gives one empty field, and a
// trailing comma gives an empty last one. Byte searches work because no cp932 trail byte equals a
// quote or a comma.
bool CCsvFieldReader::Next(std::string_view& field)
{
    if (m_bDone)
        return false;
    using Pos = long long;
    const std::string_view L = m_line;
    const Pos n = static_cast<Pos>(L.size());
    constexpr Pos none = -1;
    auto find = [&](std::string_view x, Pos i) -> Pos {
        if (i > n)
            return none;
        size_t p = L.find(x, static_cast<size_t>(i));
        return p == std::string_view::npos ? none : static_cast<Pos>(p);
    };
    // Both ends are inclusive. The test must come before substr, which throws past the end: after
    // a closing quote that ends the line, s is n + 1.
    auto range = [&](Pos a, Pos b) { return b < a ? std::string_view() : L.substr(a, b - a + 1); };

    // Every search asks for the first match at or after a position that never moves back (P, s and
    // q1 only grow), so a match stays the answer until the position passes it and a missing one stays
    // missing: each search walks the line once in all, which keeps long lines linear.
    auto next = [&](Pos& at, std::string_view x, Pos i) {
        if (at == kNotSearched || (at != none && at < i))
            at = find(x, i);
        return at;
    };

    Pos& P = m_P;
    Pos s = m_bFirst ? 0 : P + 1;
    // The quote pair is kept until the position passes its opening quote; a pair that lies further
    // on still serves the later fields.
    if (!m_bSearched || (m_q1 != none && m_q1 < P)) {
        m_q1 = next(m_nQuote, "\"", P);
        m_q2 = none;
        if (m_q1 != none) {
            // A quote directly followed by a comma closes the field; failing that, the next quote
            // after the opening one does.
            m_q2 = next(m_nClosing, "\",", m_q1 + 1);
            if (m_q2 == none)
                m_q2 = next(m_nLastQuote, "\"", m_q1 + 1);
        }
        m_bSearched = true;
    }
    m_bFirst = false;
    Pos c = next(m_nComma, ",", s);
    if (c != none) {
        if (m_q1 != none && m_q2 != none && c > m_q1) {
            field = range(m_q1 + 1, m_q2 - 1);
            P = m_q2 + 1;
        } else {
            field = range(s, c - 1);
            P = c;
        }
        return true;
    }
    m_bDone = true;
    // A quoted last field is taken to end with its quote as the line's last character, hence n -
    // 2: for "a" with n = 3 the range is 1 to 1.
    field = m_q1 != none && m_q2 != none ? range(m_q1 + 1, n - 2) : range(s, n - 1);
    return true;
}

std::vector<std::string_view> SplitCsvRow(std::string_view line)
{
    std::vector<std::string_view> fields;
    CCsvFieldReader reader(line);
    for (std::string_view f; reader.Next(f);)
        fields.push_back(f);
    return fields;
}

// The value is static, so the direction carries over from one import to the next within a run of
// the program.
int& CCsvImport::SortDirection()
{
    static int descending = 0;
    return descending;
}

const char* CCsvImport::ImportLabel(int group)
{
    return group >= 0 && group < kIndexGroupCount ? kImportLabels[group] : "";
}

CCsvImport::CCsvImport(CPENWICKDoc& doc, CCsvLines lines) : m_doc(doc), m_astrLines(std::move(lines)) {}

// Splits the line from its start on every call, so the cost grows with the column. The view points
// into the line buffer.
std::string_view CCsvImport::CellText(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= m_nColumns)
        return {};
    CCsvFieldReader reader(m_astrLines[m_rows[row]]);
    std::string_view field;
    for (int c = 0; c <= column; ++c)
        if (!reader.Next(field))
            return {};
    return field;
}

// Normalizing is what lets the sort and the import use these numbers as indexes without checking
// them again.
void CCsvImport::SetSelectedRows(std::vector<int> rows)
{
    m_selRows = NormalizedSelection(std::move(rows), m_rows.size());
}

void CCsvImport::OnInitDialog()
{
    // One field past the limit is enough to know the line is cut.
    size_t fields = 1;
    // Only the first line decides the column count; later lines with more fields are cut to it and
    // shorter ones read as empty cells.
    if (!m_astrLines.empty()) {
        fields = 0;
        CCsvFieldReader reader(m_astrLines[0]);
        for (std::string_view f; fields <= kMaxCsvColumns && reader.Next(f);)
            ++fields;
    }
    m_bColumnsCut = fields > kMaxCsvColumns;
    m_nColumns = static_cast<int>(std::min<size_t>(fields, kMaxCsvColumns));
    m_strColumnDef.clear();
    for (int c = 1; c <= m_nColumns; ++c)
        m_strColumnDef += FormatInt(c) + "= ,";
    m_rows.resize(m_astrLines.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i] = static_cast<uint32_t>(i);
    m_selRows.clear();
    m_nGroup = 0;
}

void CCsvImport::OnCsvColumnClick(int column)
{
    m_nSortColumn = column;
    const bool descending = SortDirection() != 0;
    // The keys are taken before the sort and indexed by the old row positions, which are what the
    // comparison receives. They view the line buffer, which the sort does not touch.
    std::vector<std::string_view> keys(m_rows.size());
    for (size_t r = 0; r < keys.size(); ++r)
        keys[r] = CellText(static_cast<int>(r), column);
    SortRowsKeepingSelection(m_rows, m_selRows, [&](int a, int b) {
        // Swapping the operands, rather than negating the result, keeps a strict ordering, so
        // equal keys stay in their present order in both directions. The comparison is by bytes,
        // so "10" sorts before "9".
        if (descending)
            std::swap(a, b);
        return keys[a].compare(keys[b]) < 0;
    });
    SortDirection() = descending ? 0 : 1;
}

// Records already in the group count only when they are kept; a replacing import starts from zero.
bool CCsvImport::Overflows(const CAddressData& G) const
{
    const size_t kept = m_bAddToCurrent ? static_cast<size_t>(G.GetRecordCount()) : 0;
    return kept + m_selRows.size() > kMaxAddressRecords;
}

void CCsvImport::OnImportGroup()
{
    if (Overflows(m_doc.m_groups[m_nGroup])) {
        AfxMessageBox("データが多すぎるためインポートできません。\n"_cp932
                      "1つのグループに登録できるデータは1000000件までです。"_cp932,
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // With no rows selected there is no question, yet the call below still runs and empties the
    // group unless rows are being added.
    if (!m_selRows.empty() &&
        AfxMessageBox("データをインポートします。よろしいですか？"_cp932, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    ImportSelectedRows(m_nGroup, m_doc.m_groups[m_nGroup]);
    // Reached only after the import call; a refusal or a cancel leaves the button on the same
    // group. The last group is followed by the first.
    m_nGroup = (m_nGroup + 1) % kIndexGroupCount;
}

// Reads the number in front of the "=" before the code. In "1=N,2=P,10=A," the code A is at 11, so
// e is 9, the last digit; the walk back stops at the comma at 7, and characters 8 to 9 give 10.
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

// Checks the limit again before anything is removed, so a direct call that would overflow leaves
// the group as it was.
void CCsvImport::ImportSelectedRows(int g, CAddressData& G)
{
    if (Overflows(G))
        return;
    if (!m_bAddToCurrent)
        G.RemoveAll();
    if (m_selRows.empty())
        return;
    const std::string today = CCalendarDate::Today().ToText();

    // The numbers run on from the largest one (the prefix is the first record's).
    std::string prefix = RegistrationPrefix(g);
    long long next = 1;
    // Evaluated after the possible RemoveAll, so a replaced group starts at 1 with its default
    // prefix, while a group with records continues its own numbering.
    if (G.GetRecordCount() > 0) {
        int length = RegistrationPrefixLength(g);
        prefix = G.m_astrRegNo[0].substr(0, length);
        next = LargestRegistrationValue(length, G) + 1;
    }

    struct Code {
        const char* name;
        int column;
    };
    // clang-format off
    Code codes[] = {{"N", 0},  {"SN", 0}, {"FN", 0}, {"H", 0}, {"SH", 0}, {"FH", 0}, {"P", 0},  {"A", 0},
                    {"T", 0},  {"K", 0},  {"X", 0},  {"E", 0}, {"M", 0},  {"U", 0},  {"B", 0},  {"O", 0},
                    {"C", 0},  {"J", 0},  {"D", 0},  {"Y", 0}, {"L", 0},  {"R1", 0}, {"R2", 0}};
    // clang-format on
    enum { N, SN, FN, H, SH, FH, P, A, T, K, X, E, M, U, B, O, C, J, D, Y, L, R1, R2 };
    for (auto& c : codes)
        c.column = CodeColumn(c.name);

    std::vector<std::string_view> fields;
    for (int row : m_selRows) {
        // The row's fields within the list's columns, split once.
        fields.clear();
        CCsvFieldReader reader(m_astrLines[m_rows[row]]);
        for (std::string_view f; static_cast<int>(fields.size()) < m_nColumns && reader.Next(f);)
            fields.push_back(f);
        // A code without a column has column 0, and 0 - 1 becomes the largest size_t, so the one
        // range test covers both missing codes and short rows.
        auto cell = [&](int code) -> std::string {
            size_t c = static_cast<size_t>(codes[code].column - 1);
            return c < fields.size() ? std::string(fields[c]) : std::string();
        };
        // The record has to exist before its columns can be written; i is its index in each of
        // them.
        G.AppendEmptyRecord();
        int i = G.GetRecordCount() - 1;
        G.m_astrRegNo[i] = prefix + std::to_string(next++);

        const std::string sn = cell(SN);
        const std::string fn = cell(FN);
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
        const std::string sh = cell(SH);
        const std::string fh = cell(FH);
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
        const std::string birthday = cell(B);
        // Only the length is tested: a text of 10 bytes is kept as it is, and anything else
        // becomes today's date.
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
    // Taken before the file is read, so the snapshot exists even when the import then stops with a
    // message.
    m_doc.SaveUndoSnapshot();
    std::vector<uint8_t> bytes;
    std::error_code ec;
    auto size = std::filesystem::file_size(*path, ec);
    std::optional<CCsvLines> lines;
    // The size is checked first so that an oversized file is never loaded; each failure leaves
    // lines empty and ends in the same message.
    if (!ec && size <= kMaxCsvBytes && ReadFileBytes(*path, bytes))
        lines = ReadCsvLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    std::vector<uint8_t>().swap(bytes); // the lines hold their own copy
    if (!lines) {
        AfxMessageBox("エラーが発生しました。"_cp932, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (lines->empty()) {
        AfxMessageBox("インポートするデータが見つかりませんでした。"_cp932, MB_OK);
        return;
    }
    if (lines->m_nReplaced > 0)
        AfxMessageBox("ファイルに使用できない文字が "_cp932 + FormatInt(static_cast<int>(lines->m_nReplaced)) +
                          " 個あったため、〓 に置き換えました。\n最初の文字は "_cp932 +
                          FormatInt(static_cast<int>(lines->m_nFirstReplacedLine)) + " 行目にあります。"_cp932,
                      MB_OK | MB_ICONEXCLAMATION);
    CCsvImport import(m_doc, std::move(*lines));
    import.OnInitDialog();
    if (import.ColumnsCut())
        AfxMessageBox("列の数が多すぎるため、最初の "_cp932 + FormatInt(kMaxCsvColumns) + " 列だけを表示します。"_cp932,
                      MB_OK | MB_ICONEXCLAMATION);
    m_ui.RunCsvImportDialog(import);
    // Runs however the dialog ended, so the document is marked as modified even when no group was
    // imported.
    ClearSearchHits(m_doc);
    RefreshList();
    m_doc.SetModifiedFlag(true);
}
