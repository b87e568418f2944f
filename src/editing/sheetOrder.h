#pragma once
// The sheet order: the user clicks the template's sheets in a small preview of the paper in the
// order wanted, and every per-sheet array of the template is then rearranged in that order.
#include <string>
#include <vector>

#include "document/penwickDoc.h"

class CDocView;

// A rectangle of the paper (0.1 mm, y up) in preview pixels: F is the preview frame; the scale is
// the A4 one, or the A3 one for paper wider than 2100 or taller than 2970.
RECT MapToPreview(const RECT& rc, const RECT& frame, const RECT& paper);

// The clicks so far.
class CSheetOrder {
public:
    CSheetOrder(std::vector<RECT> sheets, const RECT& paper) : m_arcSheet(std::move(sheets)), m_rcPaper(paper) {}

    // The first sheet (by index) under the preview point that is not yet ordered is appended;
    // false when there is none.
    bool Click(POINT pt, const RECT& frame);
    void Reset() { m_anOrder.clear(); }
    int Remaining() const { return static_cast<int>(m_arcSheet.size() - m_anOrder.size()); }
    // "残りシート数：%d"
    std::string RemainingText() const;
    // True when every sheet is ordered; otherwise the message is shown.
    bool CheckComplete() const;

    std::vector<RECT> m_arcSheet;
    RECT m_rcPaper;
    std::vector<int> m_anOrder;
};

// New sheet k := old sheet order[k] in every per-sheet array of the template; then, when sheet
// No.1 changed and there are text regions, the question whether they move onto the new No.1.
// False (nothing changed) unless order holds every sheet index once.
bool ApplySheetOrder(CPENWICKDoc& doc, const std::vector<int>& order, CDocView* sender);
