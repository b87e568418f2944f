#include "editing/ui/editingCommands.h"

void RegisterTextFileCommands(CCommandTable&) {}
