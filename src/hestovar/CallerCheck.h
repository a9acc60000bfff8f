#pragma once

// Who may call the hardware service over D-Bus: the bus policy already lets
// only root through, and every method checks the caller's uid once more, so
// a looser policy on some system does not open USB power to everyone.

#include <QtGlobal>

class QDBusContext;

class CallerCheck
{
public:
    // The uid whose calls are served; root unless a test says otherwise.
    static void setAllowedUid(uint uid);
    static uint allowedUid();

    // True for calls from inside the process and from the allowed uid. Any
    // other caller has been answered with AccessDenied: do nothing more.
    static bool admit(const QDBusContext& context);
};
