/*
 * Stores command texts and handlers by id and finds which target on a route takes a command.
 * QueryState and Execute both go through Resolve, so what a menu shows and what can run follow the
 * same rules. Route order decides first; within one target, handlers registered by id come before
 * dispatchers.
 */
#include "uikit/commandTable.h"

CCommandTable& CCommandTable::Get()
{
    static CCommandTable table;
    return table;
}

void CCommandTable::Register(const CCommandInfo& info) { m_info[info.id] = info; }

const CCommandInfo* CCommandTable::Find(UINT id) const
{
    auto it = m_info.find(id);
    return it == m_info.end() ? nullptr : &it->second;
}

QString CCommandTable::TipText(UINT id) const
{
    const CCommandInfo* info = Find(id);
    if (!info)
        return {};
    if (!info->tip.isEmpty())
        return info->tip;
    QString s = info->text;
    // "開く(&O)..." reads as "開く".
    int amp = s.indexOf(QLatin1String("(&"));
    // In "開く(&O)..." amp is 2 and ')' stands at 5, so four characters go; the size check keeps amp
    // + 3 inside the string.
    if (amp >= 0 && amp + 3 < s.size() && s[amp + 3] == QLatin1Char(')'))
        s.remove(amp, 4);
    s.remove(QLatin1Char('&'));
    if (s.endsWith(QLatin1String("...")))
        s.chop(3);
    return s;
}

void CCommandTable::SetHandler(UINT id, std::type_index type, Handler h)
{
    auto& list = m_handlers[id];
    for (auto& [t, existing] : list)
        if (t == type) {
            // Replacing in place keeps the type's position, which matters when one target matches
            // several registered types.
            existing = std::move(h);
            return;
        }
    list.emplace_back(type, std::move(h));
}

void CCommandTable::RemoveHandlers(UINT id) { m_handlers.erase(id); }

// The run and update functions are sought separately, so the state may come from a later target
// than the one that runs.
std::function<void()> CCommandTable::Resolve(UINT id, const std::vector<QObject*>& route, CCmdUI& ui) const
{
    ui = CCmdUI();
    ui.m_nID = id;
    auto it = m_handlers.find(id);
    // An empty list stands in for an id without handlers, so that the dispatchers are still asked.
    const std::vector<std::pair<std::type_index, Handler>> none;
    const auto& handlers = it == m_handlers.end() ? none : it->second;
    std::function<void()> run;
    bool updated = false;
    for (QObject* target : route) {
        if (!target)
            continue;
        for (const auto& [type, h] : handlers) {
            if (!h.match(target))
                continue;
            if (h.run && !run)
                run = [f = h.run, target] { f(target); };
            if (h.update && !updated) {
                h.update(target, ui);
                updated = true;
            }
        }
        for (const auto& [type, d] : m_dispatchers) {
            if (!d.handles(target, id))
                continue;
            if (d.run && !run)
                run = [f = d.run, target, id] { f(target, id); };
            if (d.update && !updated) {
                d.update(target, id, ui);
                updated = true;
            }
        }
    }
    // An update handler alone cannot make a command that nothing would run look available.
    if (!run)
        ui.m_bEnabled = false;
    return run;
}

CCmdUI CCommandTable::QueryState(UINT id, const std::vector<QObject*>& route) const
{
    CCmdUI ui;
    Resolve(id, route, ui);
    return ui;
}

bool CCommandTable::Execute(UINT id, const std::vector<QObject*>& route) const
{
    CCmdUI ui;
    // A copy: a handler may register commands while it runs.
    std::function<void()> run = Resolve(id, route, ui);
    // The state is worked out afresh here, so a disabled command is refused however it was
    // invoked.
    if (!run || !ui.m_bEnabled)
        return false;
    run();
    return true;
}
