/*
 * Moves values between the document and the working copies that the item dialogs edit. A load
 * copies from the arrays of the mode shown, the operations change only that copy, and a store
 * takes an undo snapshot before it writes back, so a copy that is not stored leaves the document
 * as it was. In the document y points up and items below the origin have negative y, while the
 * fields hold positive distances, so signs flip on the way in and out. Typed coordinates and
 * bleeds are range-checked before they enter the copies.
 */
#include "editing/itemDialogs.h"

#include <algorithm>
#include <cstdio>

#include "datamode/fieldMerge.h"
#include "editing/templatePages.h"
#include "platform/cp932Literal.h"
#include "platform/numbers.h"
#include "platform/services.h"

namespace {

// The arrays of the mode shown: the template's in template mode, the document's in data mode. Both
// carry the same member names, so one generic body serves either.
template <class F> decltype(auto) WithMode(CPENWICKDoc& doc, F&& f)
{
    // Both calls sit in one conditional expression, so f has to give the same result type, or
    // void, for the template and for the stored part of the document.
    return doc.m_bTemplateMode ? f(doc.m_template) : f(static_cast<CPENWICKDocStored&>(doc));
}
template <class F> decltype(auto) WithMode(const CPENWICKDoc& doc, F&& f)
{
    return doc.m_bTemplateMode ? f(doc.m_template) : f(static_cast<const CPENWICKDocStored&>(doc));
}

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Tests one index against several parallel arrays, so a single call guards a body that reads them
// all. The sign is tested first because a negative index would turn into a huge size_t.
template <class... V> bool IndexIn(int i, const V&... arrays)
{
    return i >= 0 && ((static_cast<size_t>(i) < arrays.size()) && ...);
}

} // namespace

// The arrays of the background and the frame are tested together, so the load and store functions
// of both can index them after this one check.
int SelectedDialogRegion(const CPENWICKDoc& doc)
{
    const int i = doc.m_nSelRegion;
    return WithMode(doc, [i](const auto& s) {
        bool ok = IndexIn(i, s.m_arcRegion, s.m_aclrRegionBack, s.m_abRegionNoBack, s.m_astrRegionImage,
                          s.m_anRegionImageTransparency, s.m_aclrRegionImageKey, s.m_abRegionImageKey,
                          s.m_aRegionBorderSides, s.m_anRegionBorderWidth, s.m_aclrRegionBorder);
        return ok ? i : -1;
    });
}

// ---------------------------------------------------------------- region background

void CBGColorValues::UpdateKeyRGB()
{
    // A colour part is at most 255, so the text takes 17 characters and the terminator.
    char text[40];
    std::snprintf(text, sizeof text, "R:%3d G:%3d B:%3d", GetRValue(m_clrImageKey), GetGValue(m_clrImageKey),
                  GetBValue(m_clrImageKey));
    m_strKeyRGB = text;
}

// Writing m_clrImageKey directly, as LoadRegionBackground does, leaves the text as it was until
// UpdateKeyRGB runs.
void CBGColorValues::SetImageKey(COLORREF clr)
{
    m_clrImageKey = clr;
    UpdateKeyRGB();
}

bool LoadRegionBackground(const CPENWICKDoc& doc, CBGColorValues& v)
{
    const int i = SelectedDialogRegion(doc);
    if (i < 0)
        return false;
    WithMode(doc, [&](const auto& s) {
        v.m_clrBack = s.m_aclrRegionBack[i];
        v.m_bNoBack = s.m_abRegionNoBack[i];
        v.m_strImage = s.m_astrRegionImage[i];
        v.m_nTransparency = s.m_anRegionImageTransparency[i];
        v.m_clrImageKey = s.m_aclrRegionImageKey[i];
        v.m_bImageKey = s.m_abRegionImageKey[i];
    });
    return true;
}

void StoreRegionBackground(CPENWICKDoc& doc, const CBGColorValues& v)
{
    const int i = SelectedDialogRegion(doc);
    if (i < 0)
        return;
    // Stands before the first write and also before the optional resize below, so one snapshot
    // covers both changes.
    doc.SaveUndoSnapshot();
    WithMode(doc, [&](auto& s) {
        s.m_aclrRegionBack[i] = v.m_clrBack;
        s.m_abRegionNoBack[i] = v.m_bNoBack;
        s.m_astrRegionImage[i] = v.m_strImage;
        s.m_anRegionImageTransparency[i] = v.m_nTransparency;
        s.m_aclrRegionImageKey[i] = v.m_clrImageKey;
        s.m_abRegionImageKey[i] = v.m_bImageKey;
    });
    if (v.m_strImage.empty())
        return;
    // The values are already stored at this point; any answer but yes only keeps the region's
    // rectangle.
    if (AfxMessageBox("画像に合わせて文字列編集領域のサイズを調節しますか？"_cp932, MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    WithMode(doc, [&](auto& s) { s.m_arcRegion[i] = FitRectToImage(doc, s.m_arcRegion[i], v.m_strImage); });
}

// ---------------------------------------------------------------- region frame

bool LoadRegionFrame(const CPENWICKDoc& doc, CKeisennValues& v)
{
    const int i = SelectedDialogRegion(doc);
    if (i < 0)
        return false;
    WithMode(doc, [&](const auto& s) {
        const BORDERSIDES& b = s.m_aRegionBorderSides[i];
        v.m_bTop = b.top, v.m_bBottom = b.bottom, v.m_bLeft = b.left, v.m_bRight = b.right;
        v.m_nBorderWidth = s.m_anRegionBorderWidth[i];
        v.m_clrBorder = s.m_aclrRegionBorder[i];
    });
    return true;
}

// Looks the region up again from the document's selection, as StoreRegionBackground does, so the
// selection has to be the same as when the values were loaded.
void StoreRegionFrame(CPENWICKDoc& doc, const CKeisennValues& v)
{
    const int i = SelectedDialogRegion(doc);
    if (i < 0)
        return;
    doc.SaveUndoSnapshot();
    WithMode(doc, [&](auto& s) {
        s.m_aclrRegionBorder[i] = v.m_clrBorder;
        s.m_anRegionBorderWidth[i] = v.m_nBorderWidth;
        BORDERSIDES& b = s.m_aRegionBorderSides[i];
        b.top = v.m_bTop, b.bottom = v.m_bBottom, b.left = v.m_bLeft, b.right = v.m_bRight;
    });
}

// ---------------------------------------------------------------- sheet background

void CLabelSheetOptionModel::LoadFrom(const CPENWICKDoc& doc)
{
    WithMode(doc, [&](const auto& s) {
        m_aclrBack = s.m_aclrSheetBack;
        m_astrImage = s.m_astrSheetImage;
        m_anBleedX = s.m_anSheetBleedX;
        m_anBleedY = s.m_anSheetBleedY;
        m_abImageAspect = s.m_abSheetImageAspect;
        m_anTransparency = s.m_anSheetImageTransparency;
        m_nSheetCount = static_cast<int32_t>(s.m_arcSheet.size());
    });
    m_bAllSheets = doc.m_bAllSheets;
    // The dialog opens on the current sheet.
    if (doc.m_nCurSheet >= 2)
        m_nStartIndex = doc.m_nCurSheet - 1;
}

// Writes only the arrays, so Finish has to run before it to move the fields shown into them.
void CLabelSheetOptionModel::StoreTo(CPENWICKDoc& doc) const
{
    doc.SaveUndoSnapshot();
    WithMode(doc, [&](auto& s) {
        s.m_aclrSheetBack = m_aclrBack;
        s.m_astrSheetImage = m_astrImage;
        s.m_anSheetBleedX = m_anBleedX;
        s.m_anSheetBleedY = m_anBleedY;
        s.m_abSheetImageAspect = m_abImageAspect;
        s.m_anSheetImageTransparency = m_anTransparency;
    });
}

void CLabelSheetOptionModel::Start()
{
    if (!HasSheets())
        return;
    m_nSheetNo = 1;
    // The start index is 0-based and the sheet number 1-based: the document's current sheet 3 was
    // loaded as index 2 and becomes number 3 again here. An index of -1, or one past the last
    // sheet, leaves sheet 1.
    if (m_nStartIndex >= 0 && m_nStartIndex < m_nSheetCount)
        m_nSheetNo = m_nStartIndex + 1;
    LoadFields();
}

COLORREF CLabelSheetOptionModel::ShownColor() const
{
    const int i = m_nSheetNo - 1;
    return IndexIn(i, m_aclrBack) ? m_aclrBack[i] : 0xFFFFFF;
}

// The colour has no field of its own, so it goes into the array at once and does not wait for
// StoreFields.
void CLabelSheetOptionModel::SetShownColor(COLORREF clr)
{
    const int i = m_nSheetNo - 1;
    if (IndexIn(i, m_aclrBack))
        m_aclrBack[i] = clr;
}

// Checks the two fields shown, not the arrays; the limits themselves pass. Step, GoToSheet and
// Finish call it before StoreFields, which does not check.
bool CLabelSheetOptionModel::CheckBleeds() const
{
    if (Within(m_nBleedX, kMinBleed, kMaxBleed) && Within(m_nBleedY, kMinBleed, kMaxBleed))
        return true;
    AfxMessageBox("「シートの枠をはみ出す幅」を変更してください。"_cp932);
    return false;
}

void CLabelSheetOptionModel::StoreFields()
{
    const int i = m_nSheetNo - 1;
    // The index has to fit all five arrays before the first write, so a sheet is stored whole or
    // not at all.
    if (!IndexIn(i, m_astrImage, m_anBleedX, m_anBleedY, m_abImageAspect, m_anTransparency))
        return;
    m_astrImage[i] = m_strImage;
    m_anBleedY[i] = m_nBleedY;
    m_anBleedX[i] = m_nBleedX;
    m_abImageAspect[i] = m_bImageAspect;
    m_anTransparency[i] = m_nTransparency;
}

void CLabelSheetOptionModel::LoadFields()
{
    const int i = m_nSheetNo - 1;
    if (!IndexIn(i, m_astrImage, m_anBleedX, m_anBleedY, m_abImageAspect, m_anTransparency))
        return;
    m_strImage = m_astrImage[i];
    m_nBleedX = m_anBleedX[i];
    m_nBleedY = m_anBleedY[i];
    m_bImageAspect = m_abImageAspect[i];
    m_nTransparency = m_anTransparency[i];
}

bool CLabelSheetOptionModel::Step(int delta)
{
    if (!CheckBleeds())
        return false;
    // Comes before the test for the last sheet, so an edit is kept even when the arrow leads
    // nowhere.
    StoreFields();
    // Only the sign of delta counts, and 0 moves up by one.
    int next = m_nSheetNo + (delta < 0 ? -1 : 1);
    if (next < 1 || next > m_nSheetCount)
        return true; // stays at the end
    m_nSheetNo = next;
    LoadFields();
    return true;
}

bool CLabelSheetOptionModel::GoToSheet(int sheetNo)
{
    if (sheetNo < 1 || sheetNo > m_nSheetCount) {
        AfxMessageBox("ラベル番号の値が正しくありません。"_cp932);
        // The move goes on after the message: a typed 9 with 4 sheets leads to sheet 1.
        sheetNo = 1;
    }
    // Nothing is stored or checked here; the fields wait for the next Step, move to another sheet
    // or Finish.
    if (sheetNo == m_nSheetNo)
        return true;
    if (!CheckBleeds())
        return false;
    // The fields shown belong to the sheet they were loaded from, not to the number typed.
    StoreFields();
    m_nSheetNo = sheetNo;
    LoadFields();
    return true;
}

bool CLabelSheetOptionModel::Finish()
{
    if (!CheckBleeds())
        return false;
    StoreFields();
    return true;
}

// ---------------------------------------------------------------- position and size

std::vector<std::string> CRectListModel::RowTexts(int row) const
{
    // The row has to exist, as the index is not checked here. A first row with left 100, top -200,
    // right 400 and bottom -350 reads 1, 100, 200, 150, 300.
    const RECT& rc = m_arcItems[row];
    return {FormatInt(row + 1), FormatInt(rc.left), FormatInt(-rc.top), FormatInt(rc.top - rc.bottom),
            FormatInt(rc.right - rc.left)};
}

void CRectListModel::SelectRow(int row)
{
    if (!IndexIn(row, m_arcItems))
        return;
    const RECT& rc = m_arcItems[row];
    m_nX = rc.left;
    m_nY = -rc.top;
    m_nHeight = rc.top - rc.bottom;
    m_nWidth = rc.right - rc.left;
}

bool CRectListModel::Change(int row)
{
    if (!IndexIn(row, m_arcItems))
        return false;
    const CRectFieldBounds& b = m_bounds;
    // All four fields are tested before the write, so refused input leaves the row unchanged.
    if (!Within(m_nX, 0, b.xMax) || !Within(m_nY, 0, b.yMax) || !Within(m_nHeight, b.heightMin, b.heightMax) ||
        !Within(m_nWidth, b.widthMin, b.widthMax)) {
        ShowBadNumberMessage(MB_ICONEXCLAMATION);
        return false;
    }
    // Undoes the conversion of SelectRow: X 100, Y 200, height 150 and width 300 give right 400
    // and bottom -200 - 150 = -350.
    m_arcItems[row] = {m_nX, -m_nY, m_nX + m_nWidth, -m_nY - m_nHeight};
    return true;
}

void CTextRectDialogModel::LoadFrom(const CPENWICKDoc& doc)
{
    m_arcItems = WithMode(doc, [](const auto& s) { return s.m_arcRegion; });
    m_nSel = doc.m_nSelRegion;
}

// Replaces the whole array. No method of the model adds or removes rows, which keeps the
// rectangles in step with the other arrays indexed by region.
void CTextRectDialogModel::StoreTo(CPENWICKDoc& doc) const
{
    doc.SaveUndoSnapshot();
    WithMode(doc, [&](auto& s) { s.m_arcRegion = m_arcItems; });
}

void CLabelSheetDialogModel::LoadFrom(const CPENWICKDoc& doc)
{
    WithMode(doc, [&](const auto& s) {
        m_arcItems = s.m_arcSheet;
        m_nPaperHeight = s.m_rcPaper.top - s.m_rcPaper.bottom;
        m_nPaperWidth = s.m_rcPaper.right - s.m_rcPaper.left;
    });
    m_rcSpare = doc.m_bTemplateMode ? doc.m_template.m_rcSpare : doc.m_rcSpare;
    // The current sheet is 1-based with 0 for none, so 0 turns into -1, no row.
    m_nSel = doc.m_nCurSheet - 1;
}

// Both ends of the ranges pass. StoreTo does not repeat this check, so it has to be called first.
bool CLabelSheetDialogModel::CheckPaper() const
{
    if (Within(m_nPaperHeight, 300, 4200) && Within(m_nPaperWidth, 300, 2970))
        return true;
    AfxMessageBox("用紙サイズの設定をやりなおしてください"_cp932);
    return false;
}

void CLabelSheetDialogModel::StoreTo(CPENWICKDoc& doc) const
{
    doc.SaveUndoSnapshot();
    WithMode(doc, [&](auto& s) {
        s.m_arcSheet = m_arcItems;
        // Puts the paper's top left corner at the origin: a width of 2100 and a height of 2970
        // give right 2100 and bottom -2970. The centring formulas in layoutOps.cpp count on that
        // origin.
        s.m_rcPaper = {0, 0, m_nPaperWidth, -m_nPaperHeight};
    });
    (doc.m_bTemplateMode ? doc.m_template.m_rcSpare : doc.m_rcSpare) = m_rcSpare;
    if (!doc.m_bAllSheets)
        doc.m_nLayoutRows = doc.m_nLayoutCols = 1;
    doc.m_nSelRegionRect = doc.m_nSelRegion = -1;
    doc.m_nCurSheet = m_arcItems.empty() ? 0 : 1;
}

std::vector<std::string> CLabelKeisennDialogModel::RowTexts(int row) const
{
    // As with the rectangles, the caller has to pass an existing row.
    const POINT& s = m_aptStart[row];
    const POINT& e = m_aptEnd[row];
    return {FormatInt(row + 1), FormatInt(s.x), FormatInt(-s.y), FormatInt(e.x), FormatInt(-e.y)};
}

void CLabelKeisennDialogModel::SelectRow(int row)
{
    if (!IndexIn(row, m_aptStart, m_aptEnd, m_anWidth, m_aclrColor))
        return;
    m_nStartX = m_aptStart[row].x;
    m_nStartY = -m_aptStart[row].y;
    m_nEndX = m_aptEnd[row].x;
    m_nEndY = -m_aptEnd[row].y;
    m_nLineWidth = m_anWidth[row];
    m_clrLine = m_aclrColor[row];
}

bool CLabelKeisennDialogModel::Change(const std::vector<int>& rows)
{
    if (rows.empty()) {
        AfxMessageBox("変更するデータを選択してください。"_cp932, MB_ICONEXCLAMATION);
        return false;
    }
    // Checks the whole list before the first write, so one bad index leaves all lines unchanged.
    for (int r : rows)
        if (!IndexIn(r, m_aptStart, m_aptEnd, m_anWidth, m_aclrColor))
            return false;
    // The fields hold a single pair of points; writing it to several rows would put those lines on
    // top of each other, so their points are left alone.
    if (rows.size() > 1) {
        if (AfxMessageBox("複数の罫線が選択されています。罫線の色と太さのみ変更しますが、よろしいですか？"_cp932,
                          MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return false;
        for (int r : rows)
            m_anWidth[r] = m_nLineWidth, m_aclrColor[r] = m_clrLine;
        return true;
    }
    if (!Within(m_nStartX, 0, kMaxX) || !Within(m_nStartY, 0, kMaxY) || !Within(m_nEndX, 0, kMaxX) ||
        !Within(m_nEndY, 0, kMaxY)) {
        ShowBadNumberMessage(MB_ICONEXCLAMATION);
        return false;
    }
    const int r = rows.front();
    m_aptStart[r] = {m_nStartX, -m_nStartY};
    m_aptEnd[r] = {m_nEndX, -m_nEndY};
    m_anWidth[r] = m_nLineWidth;
    m_aclrColor[r] = m_clrLine;
    return true;
}

void CLabelKeisennDialogModel::LoadFrom(const CPENWICKDoc& doc)
{
    WithMode(doc, [&](const auto& s) {
        m_aptStart = s.m_aptLineStart;
        m_aptEnd = s.m_aptLineEnd;
        m_anWidth = s.m_anLineWidth;
        m_aclrColor = s.m_aclrLine;
    });
    // With several lines selected, the dialog opens on the last one in the list.
    m_nSel = doc.m_anSelLine.empty() ? -1 : doc.m_anSelLine.back();
}

// The four arrays hold one entry per line each and are replaced together, so that their entries
// keep matching.
void CLabelKeisennDialogModel::StoreTo(CPENWICKDoc& doc) const
{
    doc.SaveUndoSnapshot();
    WithMode(doc, [&](auto& s) {
        s.m_aptLineStart = m_aptStart;
        s.m_aptLineEnd = m_aptEnd;
        s.m_anLineWidth = m_anWidth;
        s.m_aclrLine = m_aclrColor;
    });
}
