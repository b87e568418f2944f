/*
 * Plans and draws the text of one region, in two steps. PlanRegionText sizes the font from the
 * rectangle, measures, folds if allowed and finds the anchors; DrawRegionText then paints that
 * plan, and needs the font as the plan left it.
 */
#include "canvas/regionText.h"

#include "canvas/textEngine.h"
#include "platform/cp932.h"

std::pair<std::string, std::string> FoldText(const std::string& text)
{
    size_t half = text.size() / 2;
    size_t i = 0;
    while (i < half)
        i = cp932::NextChar(text, i);
    return {text.substr(0, i), text.substr(i)};
}

namespace {
bool IsTurned(const LOGFONTA& font) { return font.lfOrientation == 900 || font.lfOrientation == 2700; }
} // namespace

RegionTextPlan PlanRegionText(CTextEngine& engine, const RECT& rc, LOGFONTA& font, int charExtra,
                              const std::string& text, int align, bool allowFold)
{
    RegionTextPlan plan;
    const LONG l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    bool turned = IsTurned(font);
    // Must be set before measuring, since the engine takes the em from lfHeight.
    font.lfHeight = turned ? r - l : t - b;
    plan.extent = engine.GetTextExtent(font, charExtra, text).cx;
    const int length = turned ? t - b : r - l;
    // Ten full-width characters in a region 1000 by 200 measure 2000, so the height drops to 100
    // and each line of five measures 500; centred, o is 250.
    if (allowFold && !text.empty() && length < plan.extent) {
        font.lfHeight /= 2;
        plan.folded = true;
        std::tie(plan.line1, plan.line2) = FoldText(text);
        plan.extent = std::max(engine.GetTextExtent(font, charExtra, plan.line1).cx,
                               engine.GetTextExtent(font, charExtra, plan.line2).cx);
    } else {
        plan.line1 = text; // one copy of a long text, not one before its fold as well
    }
    // When the text is longer than the region, o goes negative and the text overhangs: at both
    // ends if centred, at the start if aligned to the end.
    int o = 0;
    if (align == 1)
        o = (length - plan.extent) / 2;
    else if (align == 2)
        o = length - plan.extent;
    // 900 writes down the page from the right edge, 1800 leftwards from the bottom, 2700 upwards
    // from the left edge. The second anchor lies half the cross size further across.
    switch (font.lfOrientation) {
    case 900:
        plan.anchor1 = {r, t - o};
        plan.anchor2 = {r - (r - l) / 2, t - o};
        break;
    case 1800:
        plan.anchor1 = {r - o, b};
        plan.anchor2 = {r - o, b - (b - t) / 2};
        break;
    case 2700:
        plan.anchor1 = {l, b + o};
        plan.anchor2 = {l + (r - l) / 2, b + o};
        break;
    default:
        plan.anchor1 = {l + o, t};
        plan.anchor2 = {l + o, t + (b - t) / 2};
        break;
    }
    return plan;
}

void DrawRegionText(QPainter& painter, CTextEngine& engine, const RegionTextPlan& plan, const LOGFONTA& font,
                    int charExtra, const RegionTextColours& colours)
{
    if (plan.line1.empty() && plan.line2.empty())
        return;
    if (colours.outlineWidth > 0) {
        std::vector<int> offsets =
            OutlineOffsets(colours.outlineWidth, colours.everyOutlineOffset || font.lfHeight < 300);
        engine.DrawLineAtOffsets(painter, font, charExtra, plan.line1, plan.anchor1, colours.outline, offsets);
        if (plan.folded)
            engine.DrawLineAtOffsets(painter, font, charExtra, plan.line2, plan.anchor2, colours.outline, offsets);
    }
    engine.DrawLine(painter, font, charExtra, plan.line1, plan.anchor1, colours.text);
    if (plan.folded)
        engine.DrawLine(painter, font, charExtra, plan.line2, plan.anchor2, colours.text);
}
