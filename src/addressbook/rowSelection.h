#pragma once
// Row selections of the address book's lists: ascending, each row once, and kept with their rows
// when a list is sorted.
#include <algorithm>
#include <cstddef>
#include <vector>

// The rows within [0, count), ascending, each once.
std::vector<int> NormalizedSelection(std::vector<int> rows, size_t count);
// True when exactly one row is selected; otherwise shows the message for none or for several.
bool RequireOneSelected(const std::vector<int>& rows, const char* noneMessage, const char* manyMessage);

// Stable sort by less(a, b) on row indexes; the selected rows stay selected.
template <class Row, class Less>
void SortRowsKeepingSelection(std::vector<Row>& rows, std::vector<int>& selected, Less less)
{
    std::vector<char> isSelected(rows.size(), 0);
    for (int r : selected)
        isSelected[r] = 1;
    std::vector<int> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), less);
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    selected.clear();
    for (int i : order) {
        if (isSelected[i])
            selected.push_back(static_cast<int>(sorted.size()));
        sorted.push_back(std::move(rows[i]));
    }
    rows = std::move(sorted);
}
