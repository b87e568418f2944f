#pragma once
// CSV import: the file's lines split into fields, the column definition that maps file columns to
// record fields, and the import steps that append the selected rows to one index group after another.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/addressData.h"

class CPENWICKDoc;

// The lines of a text file: LF or CR LF ends a line, a last line without one counts.
std::vector<std::string> ReadCsvLines(std::string_view bytes);
// The fields of one line, with the import's own quote rules (no escapes, a quote anywhere before the
// next comma makes the field the text between the quotes).
std::vector<std::string> SplitCsvRow(std::string_view line);

class CCsvImport {
public:
    CCsvImport(CPENWICKDoc& doc, std::vector<std::string> lines);

    // The sort direction of the preview list, shared by its columns and flipped by every sort.
    static int& SortDirection();
    // "あ行データをインポート" ... "YZデータをインポート".
    static const char* ImportLabel(int group);

    BOOL m_bAddToCurrent = 0;
    std::string m_strColumnDef;
    int m_nSortColumn = 0;

    const std::vector<std::string>& Lines() const { return m_astrLines; }
    int ColumnCount() const { return m_nColumns; }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // Field of a row in a list column; empty beyond the row's fields.
    const std::string& CellText(int row, int column) const;
    const std::vector<int>& SelectedRows() const { return m_selRows; }
    void SetSelectedRows(std::vector<int> rows);
    // The group the import button names now, and its label.
    int CurrentGroup() const { return m_nGroup; }
    const char* CurrentLabel() const { return ImportLabel(m_nGroup); }

    // Columns from the first line, "1= ,2= ,..." as the definition, one row per line.
    void OnInitDialog();
    void OnCsvColumnClick(int column);
    // The import button: asks when rows are selected, imports into the group it names, moves on.
    void OnImportGroup();
    void ImportSelectedRows(int group, CAddressData& records);

    // The 1-based file column a code takes from the definition; 0 when the code is missing.
    int CodeColumn(std::string_view code) const;

private:
    CPENWICKDoc& m_doc;
    std::vector<std::string> m_astrLines;
    int m_nColumns = 1;
    std::vector<std::vector<std::string>> m_rows;
    std::vector<int> m_selRows;
    int m_nGroup = 0;
};
