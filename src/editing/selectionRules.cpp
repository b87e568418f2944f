/*
 * Applies clicks and tool commands to the selection members that the document holds. The click
 * functions receive an index already found by hit testing, with a negative value for a miss, and
 * do not update the views themselves, so repainting is left to the caller. Each one also clears
 * the kinds of selection that must not coexist with the new one. Region indices enter the four
 * multi-selection lists together, which keeps those lists parallel.
 */
#include "editing/selectionRules.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<int32_t>& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); }

} // namespace

void ClearMultiSelection(CPENWICKDoc& doc)
{
    doc.m_apSelRect.clear();
    doc.m_apSelFont.clear();
    doc.m_apSelText.clear();
    doc.m_apSelCharExtra.clear();
}

void ClearSingleSelection(CPENWICKDoc& doc)
{
    doc.m_nSelSheet = -1;
    doc.m_nSelRegion = -1;
    doc.m_nSelRegionRect = -1;
}

void ClearSelectionToFirstSheet(CPENWICKDoc& doc)
{
    ClearSingleSelection(doc);
    ClearMultiSelection(doc);
    doc.m_nCurSheet = 1;
}

void SetToolMode(CPENWICKDoc& doc, int mode)
{
    doc.m_nToolMode = mode;
    doc.m_bAddItemMode = 1;
    doc.ResetSelection();
}

bool IsToolModeChecked(const CPENWICKDoc& doc, int mode) { return doc.m_nToolMode == mode; }

const std::vector<RECT>& ShownRegionRects(const CPENWICKDoc& doc)
{
    return doc.m_bTemplateMode ? doc.m_template.m_arcRegion : doc.m_arcRegion;
}

std::vector<RECT>& ShownRegionRects(CPENWICKDoc& doc)
{
    return doc.m_bTemplateMode ? doc.m_template.m_arcRegion : doc.m_arcRegion;
}

// Rectangles can outnumber attribute entries. With 5 rectangles and 3 entries, index 2 gives 2 and
// index 4 gives -1.
int RegionAttributeIndex(const CPENWICKDoc& doc, int rectIndex)
{
    size_t count = doc.m_bTemplateMode ? doc.m_template.m_astrRegionAttr.size() : doc.m_astrRegionText.size();
    return rectIndex >= 0 && static_cast<size_t>(rectIndex) < count ? rectIndex : -1;
}

// A miss empties the lists even with ctrl held, but leaves m_nCurSheet alone. Ctrl only adds: a
// second ctrl+click on a listed sheet does not remove it.
void SelectSheetByClick(CPENWICKDoc& doc, int hit, bool ctrl)
{
    doc.m_nSelRegion = -1;
    doc.m_nSelRegionRect = -1;
    doc.m_anSelLine.clear();
    if (hit < 0) {
        doc.m_nSelSheet = -1;
        ClearMultiSelection(doc);
        return;
    }
    doc.m_nSelSheet = hit;
    doc.m_nCurSheet = hit + 1;
    if (!ctrl)
        ClearMultiSelection(doc);
    else if (!Contains(doc.m_apSelRect, hit))
        doc.m_apSelRect.push_back(hit);
}

void SelectRegionByClick(CPENWICKDoc& doc, int hit, bool ctrl)
{
    doc.m_nSelSheet = -1;
    doc.m_anSelLine.clear();
    if (hit < 0) {
        doc.m_nSelRegionRect = -1;
        doc.m_nSelRegion = -1;
        ClearMultiSelection(doc);
        return;
    }
    doc.m_nSelRegionRect = hit;
    doc.m_nSelRegion = RegionAttributeIndex(doc, hit);
    if (!ctrl) {
        // The clicked region stays selected through the single-selection members; only the lists
        // are emptied.
        ClearMultiSelection(doc);
    } else if (!Contains(doc.m_apSelRect, hit)) {
        // The duplicate test looks at m_apSelRect alone, so all four lists must receive the index
        // here or they drift apart.
        doc.m_apSelRect.push_back(hit);
        doc.m_apSelFont.push_back(hit);
        doc.m_apSelText.push_back(hit);
        doc.m_apSelCharExtra.push_back(hit);
    }
}

// Lines accumulate without ctrl: clicks on 4, 7 and 4 again leave {4, 7}.
void SelectLineByClick(CPENWICKDoc& doc, int hit)
{
    ClearSingleSelection(doc);
    if (hit < 0)
        doc.m_anSelLine.clear();
    else if (!Contains(doc.m_anSelLine, hit))
        doc.m_anSelLine.push_back(hit);
}

// A miss keeps the current sheet, so m_nCurSheet never drops to 0 here.
void SelectCurrentSheetByClick(CPENWICKDoc& doc, int hitSheet)
{
    doc.m_nSelRegion = -1;
    doc.m_nSelRegionRect = -1;
    doc.m_anSelLine.clear();
    if (hitSheet >= 0)
        doc.m_nCurSheet = hitSheet + 1;
}

// Unlike SelectLineByClick, the list is emptied first and so holds one line at most.
void SelectDataLineByClick(CPENWICKDoc& doc, int hit)
{
    ClearSingleSelection(doc);
    doc.m_anSelLine.clear();
    if (hit >= 0)
        doc.m_anSelLine.push_back(hit);
}

void EndSheetDrag(CPENWICKDoc& doc) { doc.m_nSelSheet = -1; }

// Both indices go together, since CopyDataRegion looks at m_nSelRegion before the rectangle index.
void EndRegionDrag(CPENWICKDoc& doc)
{
    doc.m_nSelRegionRect = -1;
    doc.m_nSelRegion = -1;
}
