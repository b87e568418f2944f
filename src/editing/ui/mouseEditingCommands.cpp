#include "editing/ui/editingCommands.h"

void RegisterMouseEditingCommands(CCommandTable&) {}
