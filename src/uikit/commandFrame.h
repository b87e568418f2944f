#pragma once
// The window that routes commands: the application's main frame implements it. A window below the
// application finds it as its top-level window and runs commands through it without knowing the frame.
#include <QObject>
#include <vector>

#include "platform/winTypes.h"

class CCommandFrame {
public:
    virtual ~CCommandFrame() = default;
    // The targets a command is offered to, in order (CCommandTable::QueryState, Execute).
    virtual std::vector<QObject*> Route() const = 0;
    // Runs the command along the route; false when nothing ran.
    virtual bool OnCmdMsg(UINT id) = 0;
};
