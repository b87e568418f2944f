#pragma once
// One table of every command: its menu text, shortcut and toolbar glyph, and the handlers that the
// windows, the document and the application register for it. A command is offered along a route of
// targets (views, frame, document, application); the first target with a handler takes it.
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "platform/winTypes.h"

// The state an update handler gives a command.
struct CCmdUI {
    UINT m_nID = 0;
    bool m_bEnabled = true;
    bool m_bChecked = false;
    bool m_bCheckSet = false; // SetCheck was called: the command shows a check mark
    void Enable(bool on = true) { m_bEnabled = on; }
    void SetCheck(bool on = true)
    {
        m_bChecked = on;
        m_bCheckSet = true;
    }
};

struct CCommandInfo {
    UINT id = 0;
    QString text; // menu text with its &-mnemonic
    QString tip;  // tooltip and status prompt; the menu text without mnemonic when empty
    QKeySequence shortcut;
};

class CCommandTable {
public:
    static CCommandTable& Get();

    // Adds or replaces the texts of a command.
    void Register(const CCommandInfo& info);
    const CCommandInfo* Find(UINT id) const;
    // The menu text without its mnemonic or ellipsis: tooltips and status prompts.
    QString TipText(UINT id) const;

    // Registers what a target of type T does with the command; a second registration for the same
    // type replaces the first. Either function may be empty.
    template <class T>
    void AddHandler(UINT id, std::function<void(T&)> onCommand, std::function<void(T&, CCmdUI&)> onUpdate = {})
    {
        Handler h;
        h.match = [](QObject* o) -> bool { return dynamic_cast<T*>(o) != nullptr; };
        if (onCommand)
            h.run = [f = std::move(onCommand)](QObject* o) { f(*dynamic_cast<T*>(o)); };
        if (onUpdate)
            h.update = [f = std::move(onUpdate)](QObject* o, CCmdUI& ui) { f(*dynamic_cast<T*>(o), ui); };
        SetHandler(id, std::type_index(typeid(T)), std::move(h));
    }
    // Member-function form: AddHandler(id, &CMainFrame::OnDataMode, &CMainFrame::OnUpdateDataMode).
    template <class T> void AddHandler(UINT id, void (T::*onCommand)(), void (T::*onUpdate)(CCmdUI*) = nullptr)
    {
        std::function<void(T&)> run;
        if (onCommand)
            run = [onCommand](T& t) { (t.*onCommand)(); };
        std::function<void(T&, CCmdUI&)> update;
        if (onUpdate)
            update = [onUpdate](T& t, CCmdUI& ui) { (t.*onUpdate)(&ui); };
        AddHandler<T>(id, std::move(run), std::move(update));
    }
    void RemoveHandlers(UINT id);

    // A target that answers for its own set of commands: handles says whether it takes an id now.
    // It is offered every command at its place on the route, after the handlers registered by id.
    template <class T> void AddDispatcher(std::function<bool(T&, UINT)> handles, std::function<void(T&, UINT)> run,
                                          std::function<void(T&, UINT, CCmdUI&)> update = {})
    {
        Dispatcher d;
        d.handles = [f = std::move(handles)](QObject* o, UINT id) {
            T* t = dynamic_cast<T*>(o);
            return t && f(*t, id);
        };
        d.run = [f = std::move(run)](QObject* o, UINT id) { f(*dynamic_cast<T*>(o), id); };
        if (update)
            d.update = [f = std::move(update)](QObject* o, UINT id, CCmdUI& ui) { f(*dynamic_cast<T*>(o), id, ui); };
        std::type_index type(typeid(T));
        for (auto& [t, existing] : m_dispatchers)
            if (t == type) {
                existing = std::move(d);
                return;
            }
        m_dispatchers.emplace_back(type, std::move(d));
    }

    // Enabled and checked state along the route. The first target with an update handler decides;
    // a command that no target on the route handles is disabled.
    CCmdUI QueryState(UINT id, const std::vector<QObject*>& route) const;
    // Runs the command on the first target that handles it, unless its update handler disables it.
    // False when nothing ran.
    bool Execute(UINT id, const std::vector<QObject*>& route) const;

private:
    struct Handler {
        std::function<bool(QObject*)> match;
        std::function<void(QObject*)> run;
        std::function<void(QObject*, CCmdUI&)> update;
    };
    struct Dispatcher {
        std::function<bool(QObject*, UINT)> handles;
        std::function<void(QObject*, UINT)> run;
        std::function<void(QObject*, UINT, CCmdUI&)> update;
    };
    void SetHandler(UINT id, std::type_index type, Handler h);
    // The run function of the first target that takes the command, with the state it shows.
    std::function<void()> Resolve(UINT id, const std::vector<QObject*>& route, CCmdUI& ui) const;

    std::map<UINT, CCommandInfo> m_info;
    std::map<UINT, std::vector<std::pair<std::type_index, Handler>>> m_handlers;
    std::vector<std::pair<std::type_index, Dispatcher>> m_dispatchers;
};
