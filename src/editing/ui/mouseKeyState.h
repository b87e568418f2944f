#pragma once
// The keys held while a mouse message is handled: CTRL and SHIFT from the event's modifiers, HOME,
// UP, END and DOWN from what the application has seen pressed and not yet released (Qt's events do
// not carry them).
#include <Qt>

#include "editing/mouseEditing.h"

// Installs the application-wide watcher of the four keys; once, later calls do nothing.
void WatchMouseEditingKeys();
MouseKeys SampleMouseKeys(Qt::KeyboardModifiers modifiers);
// For tests and for a lost focus: a key held or released.
void SetMouseEditingKeyHeld(Qt::Key key, bool held);
