#include "editing/ui/editingCommands.h"

void RegisterAttributeCommands(CCommandTable&) {}
