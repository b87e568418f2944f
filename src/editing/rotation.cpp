/*
 * Turns a text region, its background image or a sheet's background image by ninety degrees, and
 * tells whether an image command has an image to work on. The command handlers just choose a
 * direction and pass it to a helper, which takes the undo snapshot before changing a value and
 * ends with RunAttributeSequence. The geometry and angle steps are plain functions that work on
 * their arguments and know nothing of the document.
 */
#include "editing/rotation.h"

namespace {

// The selection is tested before the snapshot, so without a selected region no undo step is taken
// and the sequence does not run.
void TurnSelectedRegion(CAttrContext& ctx, bool clockwise)
{
    int i = SelectedTextRegion(ctx.doc);
    if (i < 0)
        return;
    ctx.doc.SaveUndoSnapshot();
    CRegionArrays a = RegionArraysShown(ctx.doc);
    TurnRegion((*a.rc)[i], (*a.font)[i], clockwise);
    // The background image turns with the region whatever the text direction was.
    int& angle = (*a.imageAngle)[i];
    angle = TurnImageAngle(angle, clockwise);
    RunAttributeSequence(ctx);
}

void TurnRegionImage(CAttrContext& ctx, bool clockwise)
{
    ctx.doc.SaveUndoSnapshot();
    int i = SelectedTextRegion(ctx.doc);
    if (i < 0)
        return;
    int& angle = (*RegionArraysShown(ctx.doc).imageAngle)[i];
    angle = TurnImageAngle(angle, clockwise);
    RunAttributeSequence(ctx);
}

// The sheet whose image the sheet commands turn (element 0 in single-sheet mode), or -1.
int ChosenSheet(const CPENWICKDoc& doc, const std::vector<int32_t>& angles)
{
    // m_nCurSheet counts from 1, so current sheet 3 gives index 2 and 0 gives no sheet;
    // m_nSelSheet is already an index.
    int s = doc.m_bTemplateMode ? doc.m_nSelSheet : (doc.m_nCurSheet > 0 ? doc.m_nCurSheet - 1 : -1);
    if (s < 0)
        return -1;
    // Single-sheet mode still needs a selection to get this far; just the element that is turned
    // becomes 0.
    if (!doc.m_bAllSheets)
        s = 0;
    return s < static_cast<int>(angles.size()) ? s : -1;
}

void TurnSheetImage(CAttrContext& ctx, bool clockwise)
{
    ctx.doc.SaveUndoSnapshot();
    std::vector<int32_t>& angles =
        ctx.doc.m_bTemplateMode ? ctx.doc.m_template.m_anSheetImageAngle : ctx.doc.m_anSheetImageAngle;
    int s = ChosenSheet(ctx.doc, angles);
    if (s >= 0)
        angles[s] = TurnImageAngle(angles[s], clockwise);
    RunAttributeSequence(ctx); // also with no sheet chosen
}

} // namespace

// Works in tenths of a degree and expects 0, 900, 1800 or 2700, since the wrap happens on the
// exact end value.
int TurnTextOrientation(int orientation, bool clockwise)
{
    if (clockwise)
        return orientation == 2700 ? 0 : orientation + 900;
    return orientation == 0 ? 2700 : orientation - 900;
}

int TurnImageAngle(int angle, bool clockwise)
{
    if (clockwise)
        return angle == 270 ? 0 : angle + 90;
    return angle == 0 ? 270 : angle - 90;
}

bool TurnRegion(RECT& rc, LOGFONTA& lf, bool clockwise)
{
    const LONG l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    // Page y grows upwards, so the height is top minus bottom. After the turn h is the new width
    // and w the new height.
    const LONG w = r - l, h = t - b;
    RECT n;
    int o;
    switch (lf.lfOrientation) {
    case 0:
        o = clockwise ? 900 : 2700;
        // Example: {100, 500, 300, 400} has w 200 and h 100. Clockwise it becomes {0, 500, 100,
        // 300}: the anchor (100, 500) was the top-left corner and is now the top-right one, which
        // is where case 900 looks for it, so the opposite turn restores the rectangle.
        n = clockwise ? RECT{l - h, t, l, t - w} : RECT{l, t + w, l + h, t};
        break;
    case 900:
        o = clockwise ? 1800 : 0;
        n = clockwise ? RECT{r - h, t + w, r, t} : RECT{r, t, r + h, t - w};
        break;
    case 1800:
        o = clockwise ? 2700 : 900;
        n = clockwise ? RECT{r, b + w, r + h, b} : RECT{r - h, b, r, b - w};
        break;
    case 2700:
        o = clockwise ? 0 : 1800;
        n = clockwise ? RECT{l, b, l + h, b - w} : RECT{l - h, b + w, l, b};
        break;
    default: return false;
    }
    rc = n;
    // GDI expects escapement and orientation to agree in its compatible graphics mode, so both get
    // the new direction.
    lf.lfEscapement = lf.lfOrientation = o;
    return true;
}

void OnRotateRegionClockwise(CAttrContext& ctx) { TurnSelectedRegion(ctx, true); }
void OnRotateRegionCounterclockwise(CAttrContext& ctx) { TurnSelectedRegion(ctx, false); }
void OnRotateRegionImageClockwise(CAttrContext& ctx) { TurnRegionImage(ctx, true); }
void OnRotateRegionImageCounterclockwise(CAttrContext& ctx) { TurnRegionImage(ctx, false); }
void OnRotateSheetImageClockwise(CAttrContext& ctx) { TurnSheetImage(ctx, true); }
void OnRotateSheetImageCounterclockwise(CAttrContext& ctx) { TurnSheetImage(ctx, false); }

CAttrState OnUpdateRotateRegionImage(const CPENWICKDoc& doc)
{
    int i = SelectedTextRegion(doc);
    // The const_cast is there to call RegionArraysShown; the arrays are just read here. The index
    // test must come first, as i may be -1.
    return {i >= 0 && !(*RegionArraysShown(const_cast<CPENWICKDoc&>(doc)).image)[i].empty()};
}

CAttrState OnUpdateRotateSheetImage(const CPENWICKDoc& doc)
{
    // The selected sheet's own image decides, also in single-sheet mode.
    const std::vector<std::string>& images =
        doc.m_bTemplateMode ? doc.m_template.m_astrSheetImage : doc.m_astrSheetImage;
    int s = doc.m_bTemplateMode ? doc.m_nSelSheet : doc.m_nCurSheet - 1;
    bool on = s >= 0 && s < static_cast<int>(images.size()) && !images[s].empty();
    return {on};
}
