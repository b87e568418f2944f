/*
 * Lets the user put the template's sheets in a new order by clicking them in a preview, then
 * applies that order to the template. Clicks are matched against sheet rectangles scaled into the
 * preview frame and collected as a list of old indices. ApplySheetOrder checks that list,
 * rearranges the per-sheet arrays and may move the text regions along with sheet No.1.
 */
#include "editing/sheetOrder.h"

#include <algorithm>

#include "editing/selectionRules.h"
#include "platform/cp932Literal.h"
#include "platform/numbers.h"
#include "platform/services.h"

RECT MapToPreview(const RECT& rc, const RECT& frame, const RECT& paper)
{
    double fw = frame.right - frame.left, fh = frame.bottom - frame.top;
    bool large = paper.right - paper.left > 2100 || paper.top - paper.bottom > 2970;
    double sx = large ? fw / 2970 : fw / 2100;
    double sy = large ? fh / 4200 : fh / 2970;
    // Page y grows upwards and preview y downwards, hence the subtraction. With a frame {0, 0,
    // 210, 297} on the smaller scale, {100, -200, 1100, -700} maps to {10, 20, 110, 70}.
    return {TruncToInt(frame.left + rc.left * sx), TruncToInt(frame.top - rc.top * sy),
            TruncToInt(frame.left + rc.right * sx), TruncToInt(frame.top - rc.bottom * sy)};
}

bool CSheetOrder::Click(POINT pt, const RECT& frame)
{
    for (int i = 0; i < static_cast<int>(m_arcSheet.size()); ++i) {
        // Skipping ordered sheets lets a second click at the same point reach a sheet that
        // overlaps the first.
        if (std::find(m_anOrder.begin(), m_anOrder.end(), i) != m_anOrder.end())
            continue;
        RECT m = MapToPreview(m_arcSheet[i], frame, m_rcPaper);
        if (pt.x >= m.left && pt.x < m.right && pt.y >= m.top && pt.y < m.bottom) {
            m_anOrder.push_back(i);
            return true;
        }
    }
    return false;
}

std::string CSheetOrder::RemainingText() const { return "残りシート数："_cp932 + FormatInt(Remaining()); }

bool CSheetOrder::CheckComplete() const
{
    // Comparing sizes is enough because Click adds an index at most once.
    if (m_anOrder.size() == m_arcSheet.size())
        return true;
    AfxMessageBox("シートオーダーが終了していません。\r\nすべてのシートを選択してください。"_cp932);
    return false;
}

bool ApplySheetOrder(CPENWICKDoc& doc, const std::vector<int>& order, CDocView* sender)
{
    CLabelSheetTemplate& t = doc.m_template;
    const int n = t.GetSheetCount();
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, a valid order reads 0, 1, 2 and so on: {2, 0, 1} passes, {0, 0, 1} fails at k = 1.
    for (int k = 0; k < static_cast<int>(sorted.size()); ++k)
        if (sorted[k] != k)
            return false;
    if (static_cast<int>(order.size()) != n || n == 0)
        return false;

    // A copy, because the loop below overwrites element 0.
    const RECT old0 = t.m_arcSheet[0];
    doc.SaveUndoSnapshot();
    t.ForEachSheetArray([&](auto& a) {
        // Reading from a copy keeps values that were already overwritten available; with order {2,
        // 0, 1}, new element 0 is old element 2.
        auto old = a;
        for (int k = 0; k < n; ++k)
            a[k] = old[order[k]];
    });
    const RECT new0 = t.m_arcSheet[0];
    bool moved =
        old0.left != new0.left || old0.top != new0.top || old0.right != new0.right || old0.bottom != new0.bottom;
    if (moved && t.GetRegionCount() > 0 &&
        AfxMessageBox("新しいシートNo.1のシートに文字列編集領域を移動させますか？"_cp932, MB_YESNO | MB_ICONQUESTION) ==
            IDYES)
        doc.RescaleTemplateRegions(old0, new0);

    // The old selection indices may now mean other sheets.
    ClearSelectionToFirstSheet(doc);
    doc.UpdateAllViews(sender, kHintContent);
    doc.SetModifiedFlag(true);
    return true;
}
