#pragma once
// Who sets and clears the selection members of the document, and what the tool modes are.
//
// The single selection is m_nSelSheet (template sheet), m_nSelRegionRect (text region in the
// rectangle array of the mode shown) and m_nSelRegion (the same region in its attribute arrays, -1
// when it has none); the multi-selection is the four index lists m_apSelRect / m_apSelFont /
// m_apSelText / m_apSelCharExtra (regions fill all four alike, sheets only m_apSelRect); the selected
// ruled lines are m_anSelLine. Any operation that inserts, removes or reorders items clears the whole
// selection (CPENWICKDoc::ResetSelection); the split keeps the single selection on the first piece
// and empties only the four lists (ClearMultiSelection).
#include "document/penwickDoc.h"

// The tool modes of the item toolbar; kToolNone in data mode and after a new document.
enum ToolMode : int {
    kToolNone = -1,
    kToolAddSheet = 0,
    kToolSelectSheets = 1,
    kToolAddRegion = 2,
    kToolSelectRegions = 3,
    kToolAddLine = 4,
    kToolAddLineTable = 5,
    kToolSelectLines = 6,
    kToolDrawSheet = 7,
    kToolDrawRegion = 8,
};

// The update hints of UpdateAllViews: the content changed, or only the selection.
constexpr int kHintContent = 0;
constexpr int kHintSelection = 1;

// The four multi-selection lists emptied (align, same size, split).
void ClearMultiSelection(CPENWICKDoc& doc);
// m_nSelSheet, m_nSelRegion and m_nSelRegionRect := -1.
void ClearSingleSelection(CPENWICKDoc& doc);
// Single selection and the four lists cleared, m_nCurSheet := 1; the line selection stays
// (copy sheet settings, sheet order).
void ClearSelectionToFirstSheet(CPENWICKDoc& doc);

// A tool command: the mode set, the add-item mode on, the whole selection reset (also when the mode
// was already the current one).
void SetToolMode(CPENWICKDoc& doc, int mode);
// The check mark of a tool button.
bool IsToolModeChecked(const CPENWICKDoc& doc, int mode);

// The rectangle and attribute arrays of the text regions in the mode shown.
const std::vector<RECT>& ShownRegionRects(const CPENWICKDoc& doc);
std::vector<RECT>& ShownRegionRects(CPENWICKDoc& doc);
// The m_nSelRegion for region rectangle i: i when it has an attribute entry (the template's
// m_astrRegionAttr in template mode, m_astrRegionText in data mode), else -1.
int RegionAttributeIndex(const CPENWICKDoc& doc, int rectIndex);

// A click in tool mode 1: hit is the template sheet's index or -1.
void SelectSheetByClick(CPENWICKDoc& doc, int hit, bool ctrl);
// A click in tool mode 3 or a plain click in data mode: hit is the region's index or -1.
void SelectRegionByClick(CPENWICKDoc& doc, int hit, bool ctrl);
// A click in tool mode 6: a hit line joins the line selection; no hit empties it. The four lists stay.
void SelectLineByClick(CPENWICKDoc& doc, int hit);
// SHIFT+click in data mode: hitSheet is the document sheet's index over all pages or -1.
void SelectCurrentSheetByClick(CPENWICKDoc& doc, int hitSheet);
// HOME, UP, END or DOWN held + click in data mode: the hit line alone, or none.
void SelectDataLineByClick(CPENWICKDoc& doc, int hit);
// A completed tracker drag: the dragged item is deselected, the multi-selection stays.
void EndSheetDrag(CPENWICKDoc& doc);
void EndRegionDrag(CPENWICKDoc& doc);
