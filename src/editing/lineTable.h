#pragma once
// A ruled-line table generated from a dragged rectangle: frame lines on the chosen sides, evenly
// spaced inner lines, and optionally sheets per row, column or cell and one text region per cell.
#include "document/penwickDoc.h"

class CDocView;

struct CLineTableSettings {
    BOOL m_bTop = 1, m_bBottom = 1, m_bLeft = 1, m_bRight = 1;
    int m_nRows = 1;
    int m_nCols = 1;
    COLORREF m_clrLine = 0;
    int m_nLineWidth = 1;
    BOOL m_bNoLines = 0; // only the frame lines
    BOOL m_bSheetPerRow = 0;
    BOOL m_bSheetPerColumn = 0; // with the row flag: one sheet per cell
    BOOL m_bRegionPerCell = 0;
    int m_nGapTop = 0, m_nGapBottom = 0, m_nGapLeft = 0, m_nGapRight = 0;
};

// Adds the table to the template (undo snapshot first, then the views and the modified flag). The
// two corners may be given in either order. Nothing happens with fewer than one row or column.
void GenerateLineTable(CPENWICKDoc& doc, const CLineTableSettings& s, POINT corner1, POINT corner2, CDocView* sender);
