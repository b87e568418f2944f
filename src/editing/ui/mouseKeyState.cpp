/*
 * Keeps track of four held keys so that a mouse event can be combined with them. An
 * application-wide event filter records presses and releases in one shared static, and sampling
 * joins that state with the modifiers of the event.
 */
#include "editing/ui/mouseKeyState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace {

struct HeldKeys {
    bool home = false, up = false, end = false, down = false;
};

HeldKeys& Held()
{
    static HeldKeys keys;
    return keys;
}

class CKeyWatcher : public QObject {
public:
    using QObject::QObject;
    // One key press can pass here several times as Qt offers it to parent widgets; setting a flag
    // again changes nothing.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(event);
            // Auto-repeat can send releases while the key is still down, so repeats are skipped.
            if (!ke->isAutoRepeat())
                SetMouseEditingKeyHeld(static_cast<Qt::Key>(ke->key()), event->type() == QEvent::KeyPress);
            break;
        }
        case QEvent::ApplicationDeactivate: Held() = {}; break; // releases elsewhere are not seen
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void WatchMouseEditingKeys()
{
    static CKeyWatcher* watcher = nullptr;
    // Before the application object exists nothing is installed and the pointer stays null, so a
    // later call can still install it.
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new CKeyWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

void SetMouseEditingKeyHeld(Qt::Key key, bool held)
{
    HeldKeys& k = Held();
    switch (key) {
    case Qt::Key_Home: k.home = held; break;
    case Qt::Key_Up: k.up = held; break;
    case Qt::Key_End: k.end = held; break;
    case Qt::Key_Down: k.down = held; break;
    default: break;
    }
}

MouseKeys SampleMouseKeys(Qt::KeyboardModifiers modifiers)
{
    const HeldKeys& k = Held();
    MouseKeys keys;
    keys.ctrl = modifiers.testFlag(Qt::ControlModifier);
    keys.shift = modifiers.testFlag(Qt::ShiftModifier);
    keys.home = k.home, keys.up = k.up, keys.end = k.end, keys.down = k.down;
    return keys;
}
