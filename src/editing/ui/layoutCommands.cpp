#include "editing/ui/editingCommands.h"

void RegisterLayoutCommands(CCommandTable&) {}
