/*
 * Copies one data region into a buffer and appends it again to the document's parallel per-region
 * arrays. CopyDataRegion reads the single selection and sets exactly one of the two clip flags;
 * PasteDataRegion takes its branch from those flags, so the pair must stay mutually exclusive. The
 * buffer holds values rather than an index, so a paste works after the source region has changed
 * or gone, and can be repeated. An attribute added to the document needs a line in both functions.
 */
#include "editing/regionClipboard.h"

namespace {

bool InRange(int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; }

// Every text-region array holds index i.
bool HasRegion(CPENWICKDoc& doc, int i)
{
    // Checks the rectangle array by hand and the others through the visitor, so one index can then
    // be used on all of them without a further range test.
    bool all = InRange(i, doc.m_arcRegion.size());
    doc.ForEachTextRegionArray([&](const auto& v) { all = all && InRange(i, v.size()); });
    return all;
}

} // namespace

// Asks only whether a rectangle is selected. Whether the index still fits the arrays is tested in
// CopyDataRegion, which can therefore still return false.
bool CanCopyDataRegion(const CPENWICKDoc& doc) { return doc.m_nSelRegionRect != -1; }

bool ClipHasContent(const CRegionClipboard& clip) { return clip.m_bClipHasRegion || clip.m_bClipHasRect; }

bool CopyDataRegion(CPENWICKDoc& doc, CRegionClipboard& clipboard, CDocView* sender)
{
    CRegionClip& c = clipboard.m_clip;
    // An attribute index that does not fit every array falls through to the final else: it is not
    // treated as a bare rectangle, and the earlier buffer content and the selection stay as they
    // were.
    if (doc.m_nSelRegion != -1 && HasRegion(doc, doc.m_nSelRegion)) {
        const size_t i = static_cast<size_t>(doc.m_nSelRegion);
        c.rect = doc.m_arcRegion[i];
        c.text = doc.m_astrRegionText[i];
        c.font = doc.m_alfRegionFont[i];
        c.textColor = doc.m_aclrRegionText[i];
        c.align = doc.m_anRegionAlign[i];
        c.outlineWidth = doc.m_anRegionOutlineWidth[i];
        c.outlineColor = doc.m_aclrRegionOutline[i];
        c.backColor = doc.m_aclrRegionBack[i];
        c.noBack = doc.m_abRegionNoBack[i];
        c.image = doc.m_astrRegionImage[i];
        c.spare1 = doc.m_anRegionSpare1[i];
        c.borderSides = doc.m_aRegionBorderSides[i];
        c.borderWidth = doc.m_anRegionBorderWidth[i];
        c.borderColor = doc.m_aclrRegionBorder[i];
        c.layer = doc.m_anRegionLayer[i];
        c.sheet = doc.m_anRegionSheet[i];
        c.spare2 = doc.m_anRegionSpare2[i];
        c.imageAngle = doc.m_anRegionImageAngle[i];
        c.charExtra = doc.m_anRegionCharExtra[i];
        c.spare3 = doc.m_anRegionSpare3[i];
        c.imageKey = doc.m_aclrRegionImageKey[i];
        c.hasImageKey = doc.m_abRegionImageKey[i];
        c.transparency = doc.m_anRegionImageTransparency[i];
        c.spareText = doc.m_astrRegionSpare[i];
        c.ellipse = doc.m_abRegionEllipse[i];
        c.attr = doc.m_astrRegionAttr[i];
        clipboard.m_bClipHasRegion = 1, clipboard.m_bClipHasRect = 0;
    } else if (doc.m_nSelRegion == -1 && InRange(doc.m_nSelRegionRect, doc.m_arcRegion.size())) {
        c.rect = doc.m_arcRegion[doc.m_nSelRegionRect];
        clipboard.m_bClipHasRect = 1, clipboard.m_bClipHasRegion = 0;
    } else {
        return false;
    }
    // Copying changes only the selection, hence no undo snapshot and no modified flag here.
    doc.m_nSelRegion = doc.m_nSelRegionRect = -1;
    doc.UpdateAllViews(sender, 0);
    return true;
}

bool PasteDataRegion(CPENWICKDoc& doc, const CRegionClipboard& clipboard, POINT at, CDocView* sender)
{
    if (!ClipHasContent(clipboard))
        return false;
    const CRegionClip& c = clipboard.m_clip;
    // Page y grows upwards, so bottom - top is negative and the new bottom lies below at.y. A
    // buffered {100, 500, 300, 400} pasted at (50, 900) becomes {50, 900, 250, 800}.
    RECT rc{at.x, at.y, at.x + (c.rect.right - c.rect.left), at.y + (c.rect.bottom - c.rect.top)};
    // Must precede the first push_back, and follows the empty test so that a refused paste stores
    // no snapshot.
    doc.SaveUndoSnapshot();
    // A bare rectangle gets no attribute entries. The attribute arrays grow together or not at
    // all, which keeps them equally long.
    if (!clipboard.m_bClipHasRect) {
        doc.m_astrRegionText.push_back(c.text);
        doc.m_alfRegionFont.push_back(c.font);
        doc.m_aclrRegionText.push_back(c.textColor);
        doc.m_anRegionAlign.push_back(c.align);
        doc.m_anRegionOutlineWidth.push_back(c.outlineWidth);
        doc.m_aclrRegionOutline.push_back(c.outlineColor);
        doc.m_aclrRegionBack.push_back(c.backColor);
        doc.m_abRegionNoBack.push_back(c.noBack);
        doc.m_astrRegionImage.push_back(c.image);
        doc.m_anRegionSpare1.push_back(c.spare1);
        doc.m_aRegionBorderSides.push_back(c.borderSides);
        doc.m_anRegionBorderWidth.push_back(c.borderWidth);
        doc.m_aclrRegionBorder.push_back(c.borderColor);
        doc.m_anRegionLayer.push_back(c.layer);
        doc.m_anRegionSheet.push_back(0); // tied to no sheet
        doc.m_anRegionSpare2.push_back(c.spare2);
        doc.m_anRegionImageAngle.push_back(c.imageAngle);
        doc.m_anRegionCharExtra.push_back(c.charExtra);
        doc.m_anRegionSpare3.push_back(c.spare3);
        doc.m_aclrRegionImageKey.push_back(c.imageKey);
        doc.m_abRegionImageKey.push_back(c.hasImageKey);
        doc.m_anRegionImageTransparency.push_back(c.transparency);
        doc.m_astrRegionSpare.push_back(c.spareText);
        doc.m_abRegionEllipse.push_back(c.ellipse);
        doc.m_astrRegionAttr.push_back(c.attr);
    }
    // The rectangle and its m_anLayoutSheet entry are appended in both cases, so these two grow in
    // step even when the attribute arrays do not.
    doc.m_arcRegion.push_back(rc);
    doc.m_anLayoutSheet.push_back(0);
    doc.ResetRegionSelection();
    doc.UpdateAllViews(sender, 0);
    doc.SetModifiedFlag(true);
    return true;
}
