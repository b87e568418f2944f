#include "canvas/ui/orvelView.h"
#include "editing/rotation.h"
#include "editing/ui/attrCanvas.h"
#include "editing/ui/editingCommands.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"

namespace {

using Command = void (*)(CAttrContext&);
using Update = CAttrState (*)(const CPENWICKDoc&);

} // namespace

void RegisterAttributeCommands(CCommandTable& table)
{
    // The table is captured by reference for this function alone, while the two stored handlers
    // copy their function pointers and so stay valid after it returns.
    auto add = [&table](UINT id, Command command, Update update) {
        table.AddHandler<COrvelView>(
            id, [command](COrvelView& v) { RunOnCanvas(v, command); },
            [update](COrvelView& v, CCmdUI& ui) {
                const CPENWICKDoc* doc = v.GetDocument();
                // Update functions take a document reference, so a view without a document gets
                // the default state instead of a call.
                CAttrState s = doc ? update(*doc) : CAttrState{};
                ui.Enable(s.enabled);
                // Plain commands such as the font dialog leave the check mark untouched; toggles
                // report themselves as checkable.
                if (s.checkable)
                    ui.SetCheck(s.checked);
            });
    };
    add(ID_TEXT_FONT, OnTextFont, OnUpdateRegionSelected);
    add(ID_TEXT_COLOR, OnTextColor, OnUpdateRegionSelected);
    add(ID_TEXT_SPACING, OnCharacterSpacing, OnUpdateRegionSelected);
    add(ID_TEXT_ITALIC, OnTextItalic, OnUpdateTextItalic);
    add(ID_TEXT_BOLD, OnTextBold, OnUpdateTextBold);
    add(ID_TEXT_STRIKEOUT, OnTextStrikeOut, OnUpdateTextStrikeOut);
    add(ID_TEXT_UNDERLINE, OnTextUnderline, OnUpdateTextUnderline);
    add(ID_TEXT_ALIGN_LEFT, OnTextAlignLeft, OnUpdateTextAlignLeft);
    add(ID_TEXT_ALIGN_CENTER, OnTextAlignCenter, OnUpdateTextAlignCenter);
    add(ID_TEXT_ALIGN_RIGHT, OnTextAlignRight, OnUpdateTextAlignRight);
    add(ID_TEXT_ROTATE_CW, OnRotateTextClockwise, OnUpdateRegionSelected);
    add(ID_TEXT_ROTATE_CCW, OnRotateTextCounterclockwise, OnUpdateRegionSelected);
    add(ID_TEXT_OUTLINE, OnTextOutline, OnUpdateRegionSelected);
    add(ID_REGION_ROTATE_CW, OnRotateRegionClockwise, OnUpdateRegionSelected);
    add(ID_REGION_ROTATE_CCW, OnRotateRegionCounterclockwise, OnUpdateRegionSelected);
    // Image rotation has its own update functions, because a selected region alone does not decide
    // whether there is an image to turn.
    add(ID_REGION_IMAGE_ROTATE_CW, OnRotateRegionImageClockwise, OnUpdateRotateRegionImage);
    add(ID_REGION_IMAGE_ROTATE_CCW, OnRotateRegionImageCounterclockwise, OnUpdateRotateRegionImage);
    add(ID_SHEET_IMAGE_ROTATE_CW, OnRotateSheetImageClockwise, OnUpdateRotateSheetImage);
    add(ID_SHEET_IMAGE_ROTATE_CCW, OnRotateSheetImageCounterclockwise, OnUpdateRotateSheetImage);
}
