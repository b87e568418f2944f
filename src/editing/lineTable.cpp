/*
 * Builds a ruled table in the template from two corners of a rectangle. Lines go straight into the
 * template's four parallel line arrays, while sheets and regions go through the document's add
 * methods. One undo snapshot precedes the additions, so the table forms a single undo step, and
 * one view update and the modified flag close it.
 */
#include "editing/lineTable.h"

#include <algorithm>

#include "editing/selectionRules.h"
#include "platform/numbers.h"

void GenerateLineTable(CPENWICKDoc& doc, const CLineTableSettings& s, POINT corner1, POINT corner2, CDocView* sender)
{
    // Leaving before the snapshot means a refused call adds no undo step. The divisions by the
    // counts below rely on this check too.
    if (s.m_nRows < 1 || s.m_nCols < 1)
        return;
    const int l = std::min(corner1.x, corner2.x), r = std::max(corner1.x, corner2.x);
    // Page y grows upwards, so the top is the larger y.
    const int t = std::max(corner1.y, corner2.y), b = std::min(corner1.y, corner2.y);
    CLabelSheetTemplate& tp = doc.m_template;
    auto addLine = [&](int x1, int y1, int x2, int y2) {
        tp.m_aptLineStart.push_back({x1, y1});
        tp.m_aptLineEnd.push_back({x2, y2});
        tp.m_anLineWidth.push_back(s.m_nLineWidth);
        tp.m_aclrLine.push_back(s.m_clrLine);
    };

    doc.SaveUndoSnapshot();
    if (s.m_bTop)
        addLine(l, t, r, t);
    if (s.m_bBottom)
        addLine(l, b, r, b);
    if (s.m_bLeft)
        addLine(l, t, l, b);
    if (s.m_bRight)
        addLine(r, t, r, b);

    // Each position is truncated by itself, never as a multiple of a truncated step.
    const double h = double(t - b) / s.m_nRows;
    // With t = 100, b = 0 and 3 rows, h is 33.33 and rowY(2) is 33; a step cut to 33 would give 34
    // and the error would grow downwards.
    auto rowY = [&](int i) { return TruncToInt(t - i * h); };
    if (!s.m_bNoLines)
        for (int i = 1; i < s.m_nRows; ++i)
            addLine(l, rowY(i), r, rowY(i));
    if (s.m_bSheetPerRow && !s.m_bSheetPerColumn)
        for (int i = 0; i < s.m_nRows; ++i)
            doc.AddTemplateSheet(l, rowY(i), r, rowY(i + 1));

    const double w = double(r - l) / s.m_nCols;
    auto colX = [&](int j) { return TruncToInt(l + j * w); };
    if (!s.m_bNoLines)
        for (int j = 1; j < s.m_nCols; ++j)
            addLine(colX(j), t, colX(j), b);
    if (s.m_bSheetPerColumn && !s.m_bSheetPerRow)
        for (int j = 0; j < s.m_nCols; ++j)
            doc.AddTemplateSheet(colX(j), t, colX(j + 1), b);

    // With both flags set the two single-flag loops above are skipped, so a cell gets one sheet,
    // row by row from the top.
    if (s.m_bSheetPerRow && s.m_bSheetPerColumn)
        for (int i = 0; i < s.m_nRows; ++i)
            for (int j = 0; j < s.m_nCols; ++j)
                doc.AddTemplateSheet(colX(j), rowY(i), colX(j + 1), rowY(i + 1));

    if (s.m_bRegionPerCell) {
        double gT = s.m_nGapTop, gB = s.m_nGapBottom, gL = s.m_nGapLeft, gR = s.m_nGapRight;
        // Gaps are dropped in pairs when they would leave no room: a row height of 10 with gaps 6
        // and 5 loses both, while left and right are judged separately.
        if (h - gT - gB <= 0)
            gT = gB = 0;
        if (w - gL - gR <= 0)
            gL = gR = 0;
        for (int i = 0; i < s.m_nRows; ++i)
            for (int j = 0; j < s.m_nCols; ++j)
                doc.AddTemplateRegion(TruncToInt(l + j * w + gL), TruncToInt(t - i * h - gT),
                                      TruncToInt(l + (j + 1) * w - gR), TruncToInt(t - (i + 1) * h + gB));
    }
    doc.UpdateAllViews(sender, kHintContent);
    doc.SetModifiedFlag(true);
}
