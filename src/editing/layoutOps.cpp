/*
 * Aligns, centres, spaces, resizes, splits and deletes sheets, regions and lines, and tells which
 * of these commands the tool mode and selection allow. A command checks for itself that its items
 * exist, without calling the Can functions. It then takes the undo snapshot, which has to come
 * before the first write, changes the arrays in place and ends with Close, which updates the views
 * and marks the document modified. Since y points up, an item's bottom is smaller than its top,
 * and a height taken as bottom - top is negative.
 */
#include "editing/layoutOps.h"

#include <algorithm>
#include <type_traits>

#include "editing/selectionRules.h"
#include "platform/cp932Literal.h"
#include "platform/numbers.h"
#include "platform/services.h"

namespace layout {
namespace {

// Guards indexes kept in the document, where -1 stands for nothing selected and others may no
// longer exist.
template <class T> bool InRange(const std::vector<T>& a, int i) { return i >= 0 && i < static_cast<int>(a.size()); }

void Close(CPENWICKDoc& doc, CDocView* sender)
{
    doc.UpdateAllViews(sender, kHintContent);
    doc.SetModifiedFlag(true);
}

const RECT& Paper(const CPENWICKDoc& doc) { return doc.m_bTemplateMode ? doc.m_template.m_rcPaper : doc.m_rcPaper; }

// The rectangles of the listed indexes that exist in the array.
std::vector<RECT*> Pick(std::vector<RECT>& a, const std::vector<int32_t>& indexes)
{
    // The pointers lead into the array itself and hold only as long as it is not resized. The
    // order of the index list is kept, which SpaceEvenly relies on.
    std::vector<RECT*> out;
    for (int32_t i : indexes)
        if (InRange(a, i))
            out.push_back(&a[i]);
    return out;
}

// The listed rectangles, or the single selected one when the list is empty.
std::vector<RECT*> ListOrSingle(std::vector<RECT>& a, const std::vector<int32_t>& list, int single)
{
    // A list with entries wins even when none of them exists in the array. With an empty list and
    // a single index of -1 the result is empty, and CenterRects then does nothing.
    if (!list.empty())
        return Pick(a, list);
    return Pick(a, {single});
}

// Moves the items as one block: the offset comes from the outermost edges of them all, so the
// distances between them stay.
void CenterRects(CPENWICKDoc& doc, const std::vector<RECT*>& rects, bool horizontally, CDocView* sender)
{
    if (rects.empty())
        return;
    const RECT paper = Paper(doc);
    doc.SaveUndoSnapshot();
    if (horizontally) {
        int minL = rects[0]->left, maxR = rects[0]->right;
        for (RECT* r : rects)
            minL = std::min<int>(minL, r->left), maxR = std::max<int>(maxR, r->right);
        // Makes both margins equal, with the paper's left edge at 0. On a paper 2100 wide, a block
        // from 100 to 500 moves by (2100 - 500 - 100) / 2 = 750 to 850..1250, which leaves 850 on
        // either side.
        int d = (paper.right - paper.left - maxR - minL) / 2;
        for (RECT* r : rects)
            r->left += d, r->right += d;
    } else {
        int maxT = rects[0]->top, minB = rects[0]->bottom;
        for (RECT* r : rects)
            maxT = std::max<int>(maxT, r->top), minB = std::min<int>(minB, r->bottom);
        // With a paper 2970 high and a block from -100 down to -500 this is (-2970 + 500 + 100) /
        // 2 = -1185, a move down the page.
        int d = (paper.bottom - paper.top - minB - maxT) / 2;
        for (RECT* r : rects)
            r->top += d, r->bottom += d;
    }
    Close(doc, sender);
}

// The two arrays run in parallel: entry i of both makes up line i.
void LineArrays(CPENWICKDoc& doc, std::vector<POINT>*& start, std::vector<POINT>*& end)
{
    if (doc.m_bTemplateMode)
        start = &doc.m_template.m_aptLineStart, end = &doc.m_template.m_aptLineEnd;
    else
        start = &doc.m_aptLineStart, end = &doc.m_aptLineEnd;
}

// The selected line indexes that exist, each once, in selection order.
std::vector<int> SelectedLines(const CPENWICKDoc& doc, size_t count)
{
    // Repeats are dropped because a line listed twice would be moved or erased twice. Indexes 4,
    // 1, 4, 9 with a count of 6 give 4, 1.
    std::vector<int> out;
    for (int32_t i : doc.m_anSelLine)
        if (i >= 0 && static_cast<size_t>(i) < count && std::find(out.begin(), out.end(), i) == out.end())
            out.push_back(i);
    return out;
}

} // namespace

std::vector<RECT>* MultiSelectionArray(CPENWICKDoc& doc)
{
    // The rectangle selection holds bare indexes for either kind; a selected font is what marks
    // them as regions.
    bool regions = !doc.m_apSelFont.empty();
    if (doc.m_bTemplateMode)
        return regions ? &doc.m_template.m_arcRegion : &doc.m_template.m_arcSheet;
    return regions ? &doc.m_arcRegion : &doc.m_arcSheet;
}

// ---------------------------------------------------------------- enabling

bool CanAlignRegions(const CPENWICKDoc& doc) { return doc.m_nToolMode != 1 && doc.m_apSelRect.size() >= 2; }
// Tool mode 1 is where the selected rectangles count as sheets; CanAlignRegions takes the other
// modes. Two are needed because Align uses one of them as the reference.
bool CanAlignSheets(const CPENWICKDoc& doc) { return doc.m_nToolMode == 1 && doc.m_apSelRect.size() >= 2; }

// Template mode also asks for tool mode 3, data mode does not. A region without an image path has
// no proportions to take over.
bool CanFitRegionToImage(const CPENWICKDoc& doc)
{
    int i = doc.m_nSelRegion;
    if (doc.m_bTemplateMode)
        return doc.m_nToolMode == 3 && InRange(doc.m_template.m_astrRegionImage, i) &&
               !doc.m_template.m_astrRegionImage[i].empty();
    return InRange(doc.m_astrRegionImage, i) && !doc.m_astrRegionImage[i].empty();
}

bool CanFitSheetToImage(const CPENWICKDoc& doc)
{
    int i = doc.m_nSelSheet;
    return doc.m_nToolMode == 1 && InRange(doc.m_template.m_astrSheetImage, i) &&
           !doc.m_template.m_astrSheetImage[i].empty();
}

// One selected sheet is enough, since ListOrSingle falls back to it when the multiple selection is
// empty.
bool CanCenterSheets(const CPENWICKDoc& doc)
{
    return doc.m_nToolMode == 1 && (!doc.m_apSelRect.empty() || doc.m_nSelSheet != -1);
}

bool CanCenterRegions(const CPENWICKDoc& doc)
{
    return (doc.m_nToolMode == 3 || !doc.m_bTemplateMode) && (!doc.m_apSelRect.empty() || doc.m_nSelRegion != -1);
}

bool CanCenterLines(const CPENWICKDoc& doc)
{
    return (doc.m_nToolMode == 6 || !doc.m_bTemplateMode) && !doc.m_anSelLine.empty();
}

// The outer two items set the span, so there has to be at least a third one to place between them.
bool CanSpaceEvenly(const CPENWICKDoc& doc) { return doc.m_apSelRect.size() >= 3; }
bool CanSpaceLinesEvenly(const CPENWICKDoc& doc) { return doc.m_nToolMode == 6 && doc.m_anSelLine.size() >= 3; }
bool CanDivideSheet(const CPENWICKDoc& doc) { return doc.m_bTemplateMode && doc.m_nSelSheet != -1; }
bool CanDivideRegion(const CPENWICKDoc& doc) { return doc.m_bTemplateMode && doc.m_nSelRegion != -1; }

// Sheet 0 is the source of the lines, so a second sheet is needed as a target.
bool CanPlaceLinesOnAllSheets(const CPENWICKDoc& doc)
{
    return doc.m_bTemplateMode && doc.m_template.GetSheetCount() > 1 && doc.m_template.GetLineCount() > 0;
}

bool CanCopySheetSettings(const CPENWICKDoc& doc) { return doc.m_bTemplateMode && doc.m_template.GetSheetCount() > 1; }

bool CanDeleteItem(const CPENWICKDoc& doc)
{
    return doc.m_nSelRegion != -1 || doc.m_nSelSheet != -1 || !doc.m_anSelLine.empty();
}

// ---------------------------------------------------------------- align and same size

void Align(CPENWICKDoc& doc, AlignKind kind, CDocView* sender)
{
    std::vector<RECT>* a = MultiSelectionArray(doc);
    if (!a || doc.m_apSelRect.size() < 2 || !InRange(*a, doc.m_apSelRect.back()))
        return;
    // The item selected last is the reference and stays as it is. With the selection 3, 5, 2 the
    // items 3 and 5 are matched to item 2.
    const RECT ref = (*a)[doc.m_apSelRect.back()];
    std::vector<int32_t> others(doc.m_apSelRect.begin(), doc.m_apSelRect.end() - 1);
    doc.SaveUndoSnapshot();
    for (RECT* r : Pick(*a, others)) {
        int d = 0;
        switch (kind) {
        case AlignKind::left: d = ref.left - r->left; break;
        case AlignKind::center:
            // The centre is left plus half the width in whole numbers: a reference at 100..300 has
            // 200 and an item at 0..50 has 25, so d is 175 and the item lands at 175..225.
            d = (ref.left + (ref.right - ref.left) / 2) - (r->left + (r->right - r->left) / 2);
            break;
        case AlignKind::right: d = ref.right - r->right; break;
        case AlignKind::top: d = ref.top - r->top; break;
        case AlignKind::middle: d = (ref.top + (ref.bottom - ref.top) / 2) - (r->top + (r->bottom - r->top) / 2); break;
        case AlignKind::bottom: d = ref.bottom - r->bottom; break;
        // The size kinds move nothing, so d stays 0 for them.
        default: break;
        }
        switch (kind) {
        case AlignKind::left:
        case AlignKind::center:
        case AlignKind::right: r->left += d, r->right += d; break;
        case AlignKind::top:
        case AlignKind::middle:
        case AlignKind::bottom: r->top += d, r->bottom += d; break;
        // Resizing keeps left and top and moves only the right or bottom edge. For the height,
        // ref.bottom - ref.top is negative, which puts the new bottom below the top.
        case AlignKind::sameWidth: r->right = r->left + (ref.right - ref.left); break;
        case AlignKind::sameHeight: r->bottom = r->top + (ref.bottom - ref.top); break;
        case AlignKind::sameSize:
            r->right = r->left + (ref.right - ref.left);
            r->bottom = r->top + (ref.bottom - ref.top);
            break;
        }
    }
    ClearMultiSelection(doc);
    Close(doc, sender);
}

// ---------------------------------------------------------------- fit to image

void FitToImage(CPENWICKDoc& doc, bool keepHeight, CDocView* sender)
{
    RECT* rc = nullptr;
    const std::string* path = nullptr;
    int angle = 0;
    CLabelSheetTemplate& t = doc.m_template;
    int region = doc.m_nSelRegion, sheet = doc.m_nSelSheet;
    if (doc.m_bTemplateMode) {
        // A selected region goes before a sheet. If its index does not fit all three arrays, rc
        // stays null and the sheet is not tried instead.
        if (region != -1) {
            if (InRange(t.m_arcRegion, region) && InRange(t.m_astrRegionImage, region) &&
                InRange(t.m_anRegionImageAngle, region))
                rc = &t.m_arcRegion[region], path = &t.m_astrRegionImage[region],
                angle = t.m_anRegionImageAngle[region];
        } else if (InRange(t.m_arcSheet, sheet) && InRange(t.m_astrSheetImage, sheet) &&
                   InRange(t.m_anSheetImageAngle, sheet)) {
            rc = &t.m_arcSheet[sheet], path = &t.m_astrSheetImage[sheet], angle = t.m_anSheetImageAngle[sheet];
        }
    } else if (InRange(doc.m_arcRegion, region) && InRange(doc.m_astrRegionImage, region) &&
               InRange(doc.m_anRegionImageAngle, region)) {
        rc = &doc.m_arcRegion[region], path = &doc.m_astrRegionImage[region], angle = doc.m_anRegionImageAngle[region];
    }
    if (!rc)
        return;
    // An unreadable image would give a zero-wide or zero-high item: leave it as it is.
    int w = 0, h = 0;
    IImageInfo* images = Services().images;
    if (!images || path->empty() || !images->GetImageSize(*path, w, h) || w <= 0 || h <= 0)
        return;
    // A quarter turn swaps the sides: an image of 400 by 200 turned by 90 counts as 200 by 400.
    if (angle == 90 || angle == 270)
        std::swap(w, h);
    // Taken only after every reason to give up, so a refused fit leaves no snapshot behind.
    doc.SaveUndoSnapshot();
    if (keepHeight) {
        // Left and top stay fixed. An image of 400 by 200 in an item 300 high gives a width of 400
        // * 300 / 200 = 600. The double keeps the product from overflowing an int.
        double height = rc->top - rc->bottom;
        rc->right = rc->left + TruncToInt(w * height / h);
    } else {
        // The same image in an item 300 wide gives a height of 200 * 300 / 400 = 150, subtracted
        // because bottom lies below top.
        double width = rc->right - rc->left;
        rc->bottom = rc->top - TruncToInt(h * width / w);
    }
    Close(doc, sender);
}

// ---------------------------------------------------------------- centre on the paper

void CenterSheets(CPENWICKDoc& doc, bool horizontally, CDocView* sender)
{
    CenterRects(doc, ListOrSingle(doc.m_template.m_arcSheet, doc.m_apSelRect, doc.m_nSelSheet), horizontally, sender);
}

void CenterRegions(CPENWICKDoc& doc, bool horizontally, CDocView* sender)
{
    CenterRects(doc, ListOrSingle(ShownRegionRects(doc), doc.m_apSelRect, doc.m_nSelRegion), horizontally, sender);
}

void CenterLines(CPENWICKDoc& doc, bool horizontally, CDocView* sender)
{
    std::vector<POINT>*start, *end;
    LineArrays(doc, start, end);
    std::vector<int> lines = SelectedLines(doc, std::min(start->size(), end->size()));
    if (lines.empty())
        return;
    const RECT paper = Paper(doc);
    auto coord = [&](const POINT& p) { return horizontally ? p.x : p.y; };
    int lo = coord((*start)[lines[0]]), hi = lo;
    // Both end points count, because a line may run in either direction and its start need not
    // have the smaller coordinate.
    for (int i : lines)
        for (const POINT& p : {(*start)[i], (*end)[i]})
            lo = std::min<int>(lo, coord(p)), hi = std::max<int>(hi, coord(p));
    // The equal margins of CenterRects again; only the sum of lo and hi enters, so it does not
    // matter which of them is the upper edge.
    int d = horizontally ? (paper.right - paper.left - hi - lo) / 2 : (paper.bottom - paper.top - lo - hi) / 2;
    doc.SaveUndoSnapshot();
    // Both ends move by the same offset, so length and direction stay.
    for (int i : lines)
        for (POINT* p : {&(*start)[i], &(*end)[i]})
            (horizontally ? p->x : p->y) += d;
    Close(doc, sender);
}

// ---------------------------------------------------------------- equal spacing

void SpaceEvenly(CPENWICKDoc& doc, bool horizontally, CDocView* sender)
{
    std::vector<RECT>* a = MultiSelectionArray(doc);
    if (!a)
        return;
    // The order of selection, not the position, sets the sequence: the first and last items picked
    // give the span, and the others are placed between them in the order they were picked.
    std::vector<RECT*> items = Pick(*a, doc.m_apSelRect);
    int n = static_cast<int>(items.size());
    // Counted after Pick, since indexes that no longer exist have dropped out there.
    if (n < 3)
        return;
    doc.SaveUndoSnapshot();
    RECT& first = *items.front();
    RECT& last = *items.back();
    if (horizontally) {
        int sum = 0;
        for (RECT* r : items)
            sum += r->right - r->left;
        if (first.left < last.right) {
            // The span less all widths is shared among n - 1 gaps. Items 100 wide at 0, 150 and
            // 500 span 600, so the gap is (600 - 300) / 2 = 150 and the middle one goes to 250. A
            // negative gap makes the items overlap evenly.
            int gap = (last.right - first.left - sum) / (n - 1);
            // Includes the last item, so that all gaps are equal; the remainder of the division
            // can shift it by up to n - 2 units.
            for (int j = 1; j < n; ++j) {
                int width = items[j]->right - items[j]->left;
                items[j]->left = gap + items[j - 1]->right;
                items[j]->right = items[j]->left + width;
            }
        } else {
            // The first item picked lies on the right, so the last one is the fixed left end and
            // the loop walks back to the first. Each step needs the final right edge of the item
            // placed before it.
            int gap = (first.right - last.left - sum) / (n - 1);
            for (int j = n - 2; j >= 0; --j) {
                int width = items[j]->right - items[j]->left;
                items[j]->left = gap + items[j + 1]->right;
                items[j]->right = items[j]->left + width;
            }
        }
    } else {
        int sum = 0; // y up: the heights bottom - top are negative
        for (RECT* r : items)
            sum += r->bottom - r->top;
        if (last.top < first.top) {
            // Tops at 0, -150 and -500 with heights of -100 give (-600 - 0 + 300) / 2 = -150, so
            // the middle top goes to -100 - 150 = -250.
            int gap = (last.bottom - first.top - sum) / (n - 1);
            for (int j = 1; j < n; ++j) {
                int height = items[j]->bottom - items[j]->top;
                items[j]->top = gap + items[j - 1]->bottom;
                items[j]->bottom = items[j]->top + height;
            }
        } else {
            // The last item picked is the highest and stays; the others are stacked downwards from
            // it, ending with the first.
            int gap = (first.bottom - last.top - sum) / (n - 1);
            for (int j = n - 2; j >= 0; --j) {
                int height = items[j]->bottom - items[j]->top;
                items[j]->top = gap + items[j + 1]->bottom;
                items[j]->bottom = items[j]->top + height;
            }
        }
    }
    Close(doc, sender);
}

bool SpaceLinesEvenly(CPENWICKDoc& doc, CDocView* sender)
{
    CLabelSheetTemplate& t = doc.m_template;
    std::vector<int> lines = SelectedLines(doc, std::min(t.m_aptLineStart.size(), t.m_aptLineEnd.size()));
    int n = static_cast<int>(lines.size());
    // Too few lines is not reported as a failure: false is kept for the case where the message was
    // shown.
    if (n < 3)
        return true;
    // A slanted line clears both flags, and so does a mix of horizontal and vertical lines.
    bool horizontal = true, vertical = true;
    for (int i : lines) {
        horizontal = horizontal && t.m_aptLineStart[i].y == t.m_aptLineEnd[i].y;
        vertical = vertical && t.m_aptLineStart[i].x == t.m_aptLineEnd[i].x;
    }
    if (!horizontal && !vertical) {
        AfxMessageBox("平行な罫線のみを選択してください。"_cp932);
        return false;
    }
    doc.SaveUndoSnapshot();
    const POINT f0 = t.m_aptLineStart[lines.front()], f1 = t.m_aptLineEnd[lines.front()];
    const POINT g0 = t.m_aptLineStart[lines.back()];
    bool byX = !horizontal; // vertical lines are spaced across x
    // The fraction is kept and each position is counted from the first line, so rounding does not
    // add up along the row. Four lines with the outer ones at x 100 and 400 give a step of 100 and
    // put the middle ones at 200 and 300.
    double step = byX ? double(g0.x - f0.x) / (n - 1) : double(g0.y - f0.y) / (n - 1);
    for (int j = 1; j <= n - 2; ++j) {
        POINT& s = t.m_aptLineStart[lines[j]];
        POINT& e = t.m_aptLineEnd[lines[j]];
        if (byX)
            s.x = TruncToInt(j * step + f0.x), e.x = TruncToInt(j * step + f1.x);
        else
            s.y = TruncToInt(j * step + f0.y), e.y = TruncToInt(j * step + f1.y);
    }
    Close(doc, sender);
    return true;
}

// ---------------------------------------------------------------- split

void Divide(CPENWICKDoc& doc, bool sheet, const CDivideSettings& s, CDocView* sender)
{
    CLabelSheetTemplate& t = doc.m_template;
    int i = sheet ? doc.m_nSelSheet : doc.m_nSelRegion;
    std::vector<RECT>& rects = sheet ? t.m_arcSheet : t.m_arcRegion;
    if (!InRange(rects, i) || s.rows < 1 || s.cols < 1)
        return;
    // A template whose page could not be placed, or whose file could not be read back, is refused.
    const int64_t added = int64_t(s.rows) * s.cols - 1;
    // The count of added items is a 64-bit value, so a product too large for an int reaches this
    // check intact, before the int products below are formed.
    if (!CPENWICKDoc::CheckPlacedSize(t.GetSheetCount() + (sheet ? added : 0), t.GetRegionCount() + (sheet ? 0 : added),
                                      t.GetLineCount(), 1))
        return;
    // Has to be a copy: the first piece overwrites this entry, and growing the array may move its
    // elements.
    const RECT rc = rects[i];
    doc.SaveUndoSnapshot();
    int gx = s.gapX, gy = s.gapY;
    // A gap too wide for the item is dropped rather than leaving the pieces no width: 3 columns
    // with a gap of 40 need 120, so on a width of 100 the gap becomes 0.
    if (gx * s.cols > rc.right - rc.left)
        gx = 0;
    if (gy * s.rows > rc.top - rc.bottom)
        gy = 0;
    // Only the gaps between pieces are taken off. A width of 1000 in 3 columns with a gap of 20
    // gives (1000 - 40) / 3 = 320, with pieces starting at 0, 340 and 680 and the last ending at
    // 1000.
    int w = TruncToInt(double(rc.right - rc.left - (s.cols - 1) * gx) / s.cols);
    int h = TruncToInt(double(rc.top - rc.bottom - (s.rows - 1) * gy) / s.rows);
    // The original becomes the first piece, so a split into 2 rows and 3 columns asks for 5
    // copies.
    if (sheet)
        doc.DuplicateTemplateSheet(i, s.rows * s.cols - 1);
    else
        doc.DuplicateTemplateRegion(i, s.rows * s.cols - 1);
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.cols; ++c) {
            // Counts on the copies standing directly behind the original, row by row: with 3
            // columns, row 1 and column 2 is entry i + 5.
            RECT& piece = rects[i + r * s.cols + c];
            piece.left = rc.left + c * (w + gx);
            piece.top = rc.top - r * (h + gy);
            piece.right = piece.left + w;
            piece.bottom = piece.top - h;
        }
    ClearMultiSelection(doc);
    Close(doc, sender);
}

// ---------------------------------------------------------------- whole-template commands

void PlaceLinesOnAllSheets(CPENWICKDoc& doc, CDocView* sender)
{
    CLabelSheetTemplate& t = doc.m_template;
    if (t.GetSheetCount() < 1)
        return;
    doc.SaveUndoSnapshot();
    // Read once before the loop, so each sheet is given the same number of lines even if the line
    // arrays grow meanwhile.
    int n = t.GetLineCount();
    const RECT first = t.m_arcSheet[0];
    for (int s = 1; s < t.GetSheetCount(); ++s)
        doc.PlaceLinesOnSheet(first, t.m_arcSheet[s], n);
    Close(doc, sender);
}

void CopySheetSettingsToAll(CPENWICKDoc& doc, CDocView* sender)
{
    CLabelSheetTemplate& t = doc.m_template;
    if (t.GetSheetCount() < 1)
        return;
    doc.SaveUndoSnapshot();
    t.ForEachSheetArray([](auto& a) {
        using Elem = typename std::decay_t<decltype(a)>::value_type;
        // Rectangles are left out, so each sheet keeps its place and size while its other settings
        // become those of sheet 0. Starting at begin() + 1 needs an entry 0, which the sheet count
        // test above stands for.
        if constexpr (!std::is_same_v<Elem, RECT>)
            std::fill(a.begin() + 1, a.end(), a[0]);
    });
    ClearSelectionToFirstSheet(doc);
    Close(doc, sender);
}

void DeleteItem(CPENWICKDoc& doc, CDocView* sender)
{
    if (!doc.m_bTemplateMode)
        return;
    CLabelSheetTemplate& t = doc.m_template;
    // One kind is deleted per call: a selected sheet goes first, then lines, then a region.
    if (doc.m_nSelSheet != -1) {
        int i = doc.m_nSelSheet;
        if (t.GetSheetCount() <= 1) {
            AfxMessageBox("これ以上シート枠を削除することはできません。"_cp932);
            return;
        }
        if (!InRange(t.m_arcSheet, i))
            return;
        doc.SaveUndoSnapshot();
        // Erases the same index from each array of the sheets, so the entries of the remaining
        // sheets still belong together.
        t.ForEachSheetArray([i](auto& a) { a.erase(a.begin() + i); });
        // The sheets behind the deleted one have moved down by one number, so the current sheet
        // goes back to the first.
        doc.m_nCurSheet = 1;
    } else if (!doc.m_anSelLine.empty()) {
        std::vector<int> lines = SelectedLines(doc, t.GetLineCount());
        if (lines.empty())
            return;
        doc.SaveUndoSnapshot();
        // From the highest index down, so that each erase leaves the others in place.
        std::sort(lines.rbegin(), lines.rend());
        for (int i : lines)
            t.ForEachLineArray([i](auto& a) { a.erase(a.begin() + i); });
    } else if (doc.m_nSelRegion != -1) {
        int i = doc.m_nSelRegion;
        if (!InRange(t.m_arcRegion, i))
            return;
        doc.SaveUndoSnapshot();
        t.ForEachRegionArray([i](auto& a) { a.erase(a.begin() + i); });
    } else {
        return;
    }
    // The selected indexes may now name other items or none, so they are dropped before the views
    // update.
    doc.ResetSelection();
    Close(doc, sender);
}

} // namespace layout
