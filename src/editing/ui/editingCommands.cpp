/*
 * Fills the caller's command table by running the five group registrations in turn.
 */
#include "editing/ui/editingCommands.h"

void RegisterEditingCommands(CCommandTable& table)
{
    RegisterMouseEditingCommands(table);
    RegisterLayoutCommands(table);
    RegisterTextFileCommands(table);
    RegisterAttributeCommands(table);
    RegisterItemDialogCommands(table);
}
