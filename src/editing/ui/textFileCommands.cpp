#include "canvas/ui/orvelView.h"
#include "editing/ui/editingCommands.h"
#include "editing/ui/textFileViewState.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"

void RegisterTextFileCommands(CCommandTable& table)
{
    // All four are always enabled; the commands themselves say when nothing can be done.
    auto always = [](COrvelView&, CCmdUI& ui) { ui.Enable(true); };
    table.AddHandler<COrvelView>(ID_FIND_REPLACE, OnShowFindReplace, always);
    table.AddHandler<COrvelView>(ID_IMPORT_TEXT, OnImportText, always);
    table.AddHandler<COrvelView>(ID_TEMPLATE_SAVE, OnTemplateSave, always);
    table.AddHandler<COrvelView>(ID_TEMPLATE_OPEN, OnTemplateOpen, always);
    // Copy and paste of a data region have no menu entry: the copy and paste keys of the canvas.
    InstallTextFileEventFilter();
}
