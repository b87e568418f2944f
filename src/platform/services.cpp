/*
 * Holds the one shared set of services and supplies fallbacks for message boxes and the clock.
 */
#include "platform/services.h"

#include <ctime>

CServices& Services()
{
    static CServices services;
    return services;
}

int AfxMessageBox(const std::string& cp932Text, UINT type)
{
    if (auto* m = Services().messages)
        return m->MessageBox(cp932Text, type);
    // The mask drops the icon bits: MB_YESNO | MB_ICONQUESTION is 0x24, which leaves 0x4 and
    // answers IDYES.
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    default: return IDOK;
    }
}

LocalDateTime CurrentTime()
{
    if (auto* c = Services().clock)
        return c->Now();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}
