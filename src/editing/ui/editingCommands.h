#pragma once
// Registration of the template and item editing commands in the command table, one function per
// group of commands so that each group keeps its own file.
class CCommandTable;

void RegisterMouseEditingCommands(CCommandTable& table); // tool modes, selection, snapping, mouse
void RegisterLayoutCommands(CCommandTable& table);       // layout, ruled-line table, sheet order
void RegisterTextFileCommands(CCommandTable& table);     // find/replace, load texts, template files, copy/paste
void RegisterAttributeCommands(CCommandTable& table);    // text attributes, rotation
void RegisterItemDialogCommands(CCommandTable& table);   // background, frame, sheet, position and size dialogs

// All of the above.
void RegisterEditingCommands(CCommandTable& table);
