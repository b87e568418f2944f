#pragma once
// The 16 x 15 toolbar pictures, drawn by the program itself.
#include <QIcon>

#include "platform/winTypes.h"

constexpr int kToolbarButtonWidth = 16;
constexpr int kToolbarButtonHeight = 15;

// An empty icon for a command without a picture.
QIcon ToolbarIcon(UINT id);
