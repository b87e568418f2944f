/*
 * Ties the item toolbar's command ids to tool modes, giving each table row one handler that sets
 * the mode and one that reports the button's state. The mode lives in the document and not in the
 * buttons, so the check marks follow it whoever changes it.
 */
#include "canvas/ui/orvelView.h"
#include "editing/selectionRules.h"
#include "editing/ui/editingCommands.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"

namespace {

struct ToolCommand {
    UINT id;
    int mode;
};

// The item toolbar, button by button.
constexpr ToolCommand kTools[] = {
    {ID_TOOL_ADD_SHEET, kToolAddSheet},         {ID_TOOL_DRAW_SHEET, kToolDrawSheet},
    {ID_TOOL_SELECT_SHEETS, kToolSelectSheets}, {ID_TOOL_ADD_REGION, kToolAddRegion},
    {ID_TOOL_DRAW_REGION, kToolDrawRegion},     {ID_TOOL_SELECT_REGIONS, kToolSelectRegions},
    {ID_TOOL_ADD_LINE, kToolAddLine},           {ID_TOOL_ADD_LINE_TABLE, kToolAddLineTable},
    {ID_TOOL_SELECT_LINES, kToolSelectLines},
};

} // namespace

void RegisterMouseEditingCommands(CCommandTable& table)
{
    for (const ToolCommand& t : kTools) {
        // The handlers run long after this loop, so each captures its own copy of the mode.
        const int mode = t.mode;
        table.AddHandler<COrvelView>(
            t.id,
            [mode](COrvelView& v) {
                if (CPENWICKDoc* doc = v.GetDocument()) {
                    SetToolMode(*doc, mode);
                    v.viewport()->update();
                }
            },
            // Never disabled: the item toolbar is hidden in data mode.
            [mode](COrvelView& v, CCmdUI& ui) {
                const CPENWICKDoc* doc = v.GetDocument();
                ui.Enable(true);
                // Without a document the button stays enabled but unchecked.
                ui.SetCheck(doc && IsToolModeChecked(*doc, mode));
            });
    }
}
