#include "editing/attrCommands.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "editing/rotation.h"
#include "platform/cp932Literal.h"
#include "platform/numbers.h"
#include "platform/services.h"

namespace {

// A point is 1/72 inch, so 25.4 mm / 72, given here in tenths of a millimetre.
constexpr double kTenthMmPerPoint = 3.5277777778;

// Orientation is in tenths of a degree. Only exactly 900 and 2700 count as turned; 0 and 1800 both
// keep the text size on the vertical axis.
bool IsTurned(const LOGFONTA& lf) { return lf.lfOrientation == 900 || lf.lfOrientation == 2700; }

template <class T> bool Holds(const std::vector<T>* a, int i) { return a && i >= 0 && i < static_cast<int>(a->size()); }

// The selected region's index with its arrays, or -1 with nothing selected.
int Selected(CPENWICKDoc& doc, CRegionArrays& a)
{
    // The arrays are filled in even when the result is -1, so callers must test the index before
    // they use them.
    a = RegionArraysShown(doc);
    return SelectedTextRegion(doc);
}

LOGFONTA* SelectedFont(CPENWICKDoc& doc)
{
    CRegionArrays a;
    int i = Selected(doc, a);
    // Points into the document's own vector, so it holds only until that vector is resized or
    // replaced.
    return i < 0 ? nullptr : &(*a.font)[i];
}

const LOGFONTA* SelectedFont(const CPENWICKDoc& doc) { return SelectedFont(const_cast<CPENWICKDoc&>(doc)); }

// The dialog commands look at the selection before anything else.
int DialogTarget(CAttrContext& ctx, CRegionArrays& a)
{
    int i = Selected(ctx.doc, a);
    // With no dialogs supplied the answer is -1, so a dialog command then ends without a snapshot
    // or a repaint.
    return ctx.dialogs ? i : -1;
}

// The toggles and alignments take the snapshot first, even when nothing is selected.
template <class F> void ChangeSelected(CAttrContext& ctx, F&& change)
{
    ctx.doc.SaveUndoSnapshot();
    CRegionArrays a;
    int i = Selected(ctx.doc, a);
    if (i < 0)
        return;
    // Reached only with a valid index, so the change can subscript the arrays directly. With
    // nothing selected the closing sequence is skipped too.
    change(a, i);
    RunAttributeSequence(ctx);
}

void ToggleByte(BYTE& b) { b = b == 0 ? 1 : 0; }

void SetAlign(CAttrContext& ctx, int align)
{
    ChangeSelected(ctx, [align](CRegionArrays& a, int i) { (*a.align)[i] = align; });
}

CAttrState Checked(const CPENWICKDoc& doc, bool (*test)(const LOGFONTA&))
{
    const LOGFONTA* lf = SelectedFont(doc);
    // Enabled follows the selection, and the null check keeps the test from running without a
    // font.
    return {lf != nullptr, true, lf && test(*lf)};
}

CAttrState AlignChecked(const CPENWICKDoc& doc, int align)
{
    // The cast is only there to share the lookup; nothing is written through these pointers.
    CRegionArrays a = RegionArraysShown(const_cast<CPENWICKDoc&>(doc));
    int i = SelectedTextRegion(doc);
    return {i >= 0, true, i >= 0 && (*a.align)[i] == align};
}

void RotateText(CAttrContext& ctx, bool clockwise)
{
    CRegionArrays a;
    int i = Selected(ctx.doc, a);
    if (i < 0)
        return;
    // Taken after the selection check, so unlike ChangeSelected a rotation with nothing selected
    // leaves no undo step.
    ctx.doc.SaveUndoSnapshot();
    LOGFONTA& lf = (*a.font)[i];
    // Both angles get the same value, computed from the old orientation; the old escapement is not
    // looked at.
    lf.lfEscapement = lf.lfOrientation = TurnTextOrientation(lf.lfOrientation, clockwise);
    RunAttributeSequence(ctx);
}

} // namespace

CRegionArrays RegionArraysShown(CPENWICKDoc& doc)
{
    auto of = [](auto& o) {
        return CRegionArrays{&o.m_arcRegion,         &o.m_alfRegionFont,        &o.m_aclrRegionText,
                             &o.m_anRegionAlign,     &o.m_anRegionOutlineWidth, &o.m_aclrRegionOutline,
                             &o.m_anRegionCharExtra, &o.m_astrRegionImage,      &o.m_anRegionImageAngle};
    };
    return doc.m_bTemplateMode ? of(doc.m_template) : of(doc);
}

int SelectedTextRegion(const CPENWICKDoc& doc)
{
    int i = doc.m_nSelRegion;
    CRegionArrays a = RegionArraysShown(const_cast<CPENWICKDoc&>(doc));
    bool all = Holds(a.rc, i) && Holds(a.font, i) && Holds(a.textColor, i) && Holds(a.align, i) &&
               Holds(a.outlineWidth, i) && Holds(a.outlineColor, i) && Holds(a.charExtra, i) && Holds(a.image, i) &&
               Holds(a.imageAngle, i);
    return all ? i : -1;
}

void RunAttributeSequence(CAttrContext& ctx)
{
    if (ctx.repaintPaper)
        ctx.repaintPaper();
    ctx.doc.UpdateAllViews(ctx.sender, 0);
    ctx.doc.SetModifiedFlag(true);
}

void FitRegionToPointSize(RECT& rc, const LOGFONTA& lf, int nPointSize)
{
    // Integer division drops the tenths: 105 gives 10 points.
    int pt = nPointSize / 10;
    double size = pt * kTenthMmPerPoint;
    if (IsTurned(lf))
        rc.right = TruncToInt(rc.left + size);
    else
        rc.bottom = TruncToInt(rc.top - size);
}

int RegionPointSize(const RECT& rc, const LOGFONTA& lf)
{
    int cross = IsTurned(lf) ? rc.right - rc.left : rc.top - rc.bottom;
    // The way back from FitRegionToPointSize: a cross size of 42 is 11.9 points, rounds to 12 and
    // gives 120. An empty or inverted region still gives 10.
    return 10 * std::max(1L, std::lround(cross / kTenthMmPerPoint));
}

void OnTextFont(CAttrContext& ctx)
{
    CRegionArrays a;
    int i = DialogTarget(ctx, a);
    if (i < 0)
        return;
    const LOGFONTA& font = (*a.font)[i];
    std::optional<CFontChoice> choice = ctx.dialogs->ChooseFont(font, RegionPointSize((*a.rc)[i], font));
    if (!choice)
        return;
    ctx.doc.SaveUndoSnapshot();
    LOGFONTA& lf = (*a.font)[i];
    lf.lfWeight = choice->lf.lfWeight;
    lf.lfItalic = choice->lf.lfItalic;
    lf.lfCharSet = choice->lf.lfCharSet;
    std::memcpy(lf.lfFaceName, choice->lf.lfFaceName, sizeof lf.lfFaceName);
    if (AfxMessageBox("文字列編集領域を選択されたフォントサイズに合わせますか？"_cp932, MB_YESNO | MB_ICONQUESTION) ==
        IDYES)
        FitRegionToPointSize((*a.rc)[i], lf, choice->nPointSize);
    RunAttributeSequence(ctx);
}

void OnTextColor(CAttrContext& ctx)
{
    CRegionArrays a;
    int i = DialogTarget(ctx, a);
    if (i < 0)
        return;
    if (std::optional<COLORREF> clr = ctx.dialogs->ChooseColor((*a.textColor)[i])) {
        ctx.doc.SaveUndoSnapshot();
        (*a.textColor)[i] = *clr;
    }
    RunAttributeSequence(ctx); // also after a cancel
}

void OnCharacterSpacing(CAttrContext& ctx)
{
    CRegionArrays a;
    int i = DialogTarget(ctx, a);
    if (i < 0)
        return;
    ctx.doc.SaveUndoSnapshot(); // before the dialog opens
    // The dialog edits a copy, so a cancel leaves the stored spacing as it was.
    int n = (*a.charExtra)[i];
    if (ctx.dialogs->EditCharExtra(n))
        (*a.charExtra)[i] = n;
    RunAttributeSequence(ctx); // also after a cancel
}

void OnTextOutline(CAttrContext& ctx)
{
    CRegionArrays a;
    int i = DialogTarget(ctx, a);
    if (i < 0)
        return;
    int width = (*a.outlineWidth)[i];
    COLORREF clr = (*a.outlineColor)[i];
    // Width and colour are local copies. A cancel leaves here before the snapshot, so there is no
    // undo step, no repaint and no modified mark.
    if (!ctx.dialogs->EditOutline(width, clr))
        return;
    ctx.doc.SaveUndoSnapshot();
    (*a.outlineWidth)[i] = width;
    (*a.outlineColor)[i] = clr;
    RunAttributeSequence(ctx);
}

void OnTextItalic(CAttrContext& ctx)
{
    ChangeSelected(ctx, [](CRegionArrays& a, int i) { ToggleByte((*a.font)[i].lfItalic); });
}

void OnTextUnderline(CAttrContext& ctx)
{
    ChangeSelected(ctx, [](CRegionArrays& a, int i) { ToggleByte((*a.font)[i].lfUnderline); });
}

void OnTextStrikeOut(CAttrContext& ctx)
{
    ChangeSelected(ctx, [](CRegionArrays& a, int i) { ToggleByte((*a.font)[i].lfStrikeOut); });
}

void OnTextBold(CAttrContext& ctx)
{
    ChangeSelected(ctx, [](CRegionArrays& a, int i) {
        LONG& w = (*a.font)[i].lfWeight;
        // Any weight other than 400 goes to 400, so 300 and 700 both become normal.
        // OnUpdateTextBold shows a check only at exactly 700.
        w = w == 400 ? 700 : 400;
    });
}

void OnTextAlignLeft(CAttrContext& ctx) { SetAlign(ctx, 0); }
void OnTextAlignCenter(CAttrContext& ctx) { SetAlign(ctx, 1); }
void OnTextAlignRight(CAttrContext& ctx) { SetAlign(ctx, 2); }
void OnRotateTextClockwise(CAttrContext& ctx) { RotateText(ctx, true); }
void OnRotateTextCounterclockwise(CAttrContext& ctx) { RotateText(ctx, false); }

CAttrState OnUpdateRegionSelected(const CPENWICKDoc& doc) { return {SelectedTextRegion(doc) >= 0}; }

CAttrState OnUpdateTextItalic(const CPENWICKDoc& doc)
{
    return Checked(doc, [](const LOGFONTA& lf) { return lf.lfItalic != 0; });
}

CAttrState OnUpdateTextUnderline(const CPENWICKDoc& doc)
{
    return Checked(doc, [](const LOGFONTA& lf) { return lf.lfUnderline != 0; });
}

CAttrState OnUpdateTextStrikeOut(const CPENWICKDoc& doc)
{
    return Checked(doc, [](const LOGFONTA& lf) { return lf.lfStrikeOut != 0; });
}

CAttrState OnUpdateTextBold(const CPENWICKDoc& doc)
{
    return Checked(doc, [](const LOGFONTA& lf) { return lf.lfWeight == 700; });
}

CAttrState OnUpdateTextAlignLeft(const CPENWICKDoc& doc) { return AlignChecked(doc, 0); }
CAttrState OnUpdateTextAlignCenter(const CPENWICKDoc& doc) { return AlignChecked(doc, 1); }
CAttrState OnUpdateTextAlignRight(const CPENWICKDoc& doc) { return AlignChecked(doc, 2); }
