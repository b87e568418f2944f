#include "editing/ui/editingCommands.h"

void RegisterItemDialogCommands(CCommandTable&) {}
