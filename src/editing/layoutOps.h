#pragma once
// The layout commands of the canvas: align and same size, fit to the background image, centre on
// the paper, equal spacing, split, ruled lines and settings copied to every sheet, delete.
//
// Every operation that changes something takes the undo snapshot first and ends with the closing
// sequence: UpdateAllViews(sender, 0) and the modified flag (the canvas repaints itself). The
// selection indexes are checked against the arrays; an index outside them is passed over.
#include <vector>

#include "document/penwickDoc.h"

class CDocView;

namespace layout {

enum class AlignKind { left, center, right, top, middle, bottom, sameWidth, sameHeight, sameSize };

// The rectangles the multi-selection addresses: template regions or sheets in template mode, data
// regions (or sheets) in data mode; regions when the font list is filled. Null when it addresses none.
std::vector<RECT>* MultiSelectionArray(CPENWICKDoc& doc);

// ---- enabling ----
bool CanAlignRegions(const CPENWICKDoc& doc); // tool mode not 1, two or more multi-selected
bool CanAlignSheets(const CPENWICKDoc& doc);  // tool mode 1, two or more multi-selected
bool CanFitRegionToImage(const CPENWICKDoc& doc);
bool CanFitSheetToImage(const CPENWICKDoc& doc);
bool CanCenterSheets(const CPENWICKDoc& doc);
bool CanCenterRegions(const CPENWICKDoc& doc);
bool CanCenterLines(const CPENWICKDoc& doc);
bool CanSpaceEvenly(const CPENWICKDoc& doc);
bool CanSpaceLinesEvenly(const CPENWICKDoc& doc);
bool CanDivideSheet(const CPENWICKDoc& doc);
bool CanDivideRegion(const CPENWICKDoc& doc);
bool CanPlaceLinesOnAllSheets(const CPENWICKDoc& doc);
bool CanCopySheetSettings(const CPENWICKDoc& doc); // also the sheet order
bool CanDeleteItem(const CPENWICKDoc& doc);

// ---- commands ----
// The last multi-selected rectangle is the reference; the others move or take its size. The
// multi-selection is emptied afterwards.
void Align(CPENWICKDoc& doc, AlignKind kind, CDocView* sender);
// The selected region (template or data by mode), else the selected template sheet, takes the
// aspect of its background image. An image that cannot be read leaves everything unchanged.
void FitToImage(CPENWICKDoc& doc, bool keepHeight, CDocView* sender);
void CenterSheets(CPENWICKDoc& doc, bool horizontally, CDocView* sender);
void CenterRegions(CPENWICKDoc& doc, bool horizontally, CDocView* sender);
void CenterLines(CPENWICKDoc& doc, bool horizontally, CDocView* sender);
// Equal gaps between the multi-selected items in selection order; nothing with fewer than three.
void SpaceEvenly(CPENWICKDoc& doc, bool horizontally, CDocView* sender);
// False after the message when the selected lines are not all horizontal or all vertical.
bool SpaceLinesEvenly(CPENWICKDoc& doc, CDocView* sender);

struct CDivideSettings {
    int rows = 1;
    int cols = 1;
    int gapX = 0;
    int gapY = 0;
};
// Splits the selected template sheet (or region) into rows x cols pieces in row order; the first
// piece stays selected.
void Divide(CPENWICKDoc& doc, bool sheet, const CDivideSettings& s, CDocView* sender);

void PlaceLinesOnAllSheets(CPENWICKDoc& doc, CDocView* sender);
void CopySheetSettingsToAll(CPENWICKDoc& doc, CDocView* sender);
// Template mode only: the selected sheet, else the selected lines, else the selected region.
void DeleteItem(CPENWICKDoc& doc, CDocView* sender);

} // namespace layout
