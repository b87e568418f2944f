#pragma once
// CSV import: the file's lines split into fields, the column definition that maps file columns to
// record fields, and the import steps that append the selected rows to one index group after another.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/addressData.h"

class CPENWICKDoc;

// A file of more lines is no address list.
inline constexpr size_t kMaxCsvLines = 1000000;
// The preview shows no more columns than a spreadsheet has.
inline constexpr int kMaxCsvColumns = 16384;

// The lines of a CSV file in cp932, held back to back in one buffer.
class CCsvLines {
public:
    CCsvLines() = default;
    CCsvLines(std::initializer_list<std::string_view> lines);

    size_t size() const { return m_ends.size(); }
    bool empty() const { return m_ends.empty(); }
    std::string_view operator[](size_t i) const;
    void Append(std::string_view line);
    void Reserve(size_t bytes, size_t lines);

    // Characters cp932 lacks, each read as 〓, and the line (from 1) that held the first; 0 when none.
    size_t m_nReplaced = 0;
    size_t m_nFirstReplacedLine = 0;

private:
    std::string m_text;
    std::vector<uint32_t> m_ends;
};

// The lines of a text file: LF or CR LF ends a line, a last line without one counts. A file that begins
// with the UTF-8 byte-order mark loses the mark and is converted to cp932, and so is one that is plainly
// UTF-8 Japanese text (cp932::IsUtf8JapaneseText); any other file is taken byte for byte. Nothing for a
// file of more than kMaxCsvLines lines or of 2 GB and more.
std::optional<CCsvLines> ReadCsvLines(std::string_view bytes);

// The fields of one line, one after the other, with the import's own quote rules (no escapes, a quote
// anywhere before the next comma makes the field the text between the quotes).
class CCsvFieldReader {
public:
    explicit CCsvFieldReader(std::string_view line) : m_line(line) {}
    // The next field; false after the last.
    bool Next(std::string_view& field);

private:
    std::string_view m_line;
    long long m_P = 0;
    bool m_bFirst = true;
    bool m_bDone = false;
    bool m_bSearched = false;
    long long m_q1 = -1, m_q2 = -1;
    // Where each search last matched (-1 nowhere further).
    static constexpr long long kNotSearched = -2;
    long long m_nQuote = kNotSearched, m_nClosing = kNotSearched, m_nLastQuote = kNotSearched;
    long long m_nComma = kNotSearched;
};

// All the fields of one line.
std::vector<std::string_view> SplitCsvRow(std::string_view line);

class CCsvImport {
public:
    CCsvImport(CPENWICKDoc& doc, CCsvLines lines);

    // The sort direction of the preview list, shared by its columns and flipped by every sort.
    static int& SortDirection();
    // "あ行データをインポート" ... "YZデータをインポート".
    static const char* ImportLabel(int group);

    BOOL m_bAddToCurrent = 0;
    std::string m_strColumnDef;
    int m_nSortColumn = 0;

    const CCsvLines& Lines() const { return m_astrLines; }
    int ColumnCount() const { return m_nColumns; }
    // True when the first line has more than kMaxCsvColumns fields and the list takes only that many.
    bool ColumnsCut() const { return m_bColumnsCut; }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // Field of a row in a list column; empty beyond the row's fields and the list's columns.
    std::string_view CellText(int row, int column) const;
    const std::vector<int>& SelectedRows() const { return m_selRows; }
    void SetSelectedRows(std::vector<int> rows);
    // The group the import button names now, and its label.
    int CurrentGroup() const { return m_nGroup; }
    const char* CurrentLabel() const { return ImportLabel(m_nGroup); }

    // Columns from the first line (at most kMaxCsvColumns), "1= ,2= ,..." as the definition, one row per line.
    void OnInitDialog();
    void OnCsvColumnClick(int column);
    // The import button: asks when rows are selected, imports into the group it names, moves on.
    void OnImportGroup();
    // Nothing when the selected rows would take the group past kMaxAddressRecords, which a file can hold.
    void ImportSelectedRows(int group, CAddressData& records);

    // The 1-based file column a code takes from the definition; 0 when the code is missing.
    int CodeColumn(std::string_view code) const;

private:
    bool Overflows(const CAddressData& records) const;

    CPENWICKDoc& m_doc;
    CCsvLines m_astrLines;
    int m_nColumns = 1;
    bool m_bColumnsCut = false;
    // The line each list row shows; a row's fields are split from its line when they are needed.
    std::vector<uint32_t> m_rows;
    std::vector<int> m_selRows;
    int m_nGroup = 0;
};
