/*
 * Tidies row selections and guards commands that need exactly one selected row.
 */
#include "addressbook/rowSelection.h"

#include "platform/services.h"

std::vector<int> NormalizedSelection(std::vector<int> rows, size_t count)
{
    // The sign is tested before the cast, which would turn -1 into a huge number.
    std::erase_if(rows, [&](int r) { return r < 0 || static_cast<size_t>(r) >= count; });
    // Sorting comes first because unique drops only neighbouring repeats: 4, 1, 4 becomes 1, 4.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool RequireOneSelected(const std::vector<int>& rows, const char* noneMessage, const char* manyMessage)
{
    if (rows.size() == 1)
        return true;
    AfxMessageBox(rows.empty() ? noneMessage : manyMessage, MB_OK);
    return false;
}
