/*
 * Compares the uid the bus reports for a message's sender with one process-wide value, and answers
 * every mismatch with an error reply.
 */
#include "hestovar/CallerCheck.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusReply>

#include <atomic>

namespace {

std::atomic<uint> allowed{0};

} // namespace

void CallerCheck::setAllowedUid(uint uid)
{
    allowed = uid;
}

uint CallerCheck::allowedUid()
{
    return allowed;
}

bool CallerCheck::admit(const QDBusContext& context)
{
    if (!context.calledFromDBus())
        return true;
    const QDBusMessage& message = context.message();
    // Refusal is the default: without a bus interface, or when the uid lookup fails, control falls
    // through to the error reply.
    if (QDBusConnectionInterface* bus = context.connection().interface()) {
        const QDBusReply<uint> uid = bus->serviceUid(message.service());
        if (uid.isValid() && uid.value() == allowedUid())
            return true;
    }
    context.sendErrorReply(QDBusError::AccessDenied,
                           QStringLiteral("%1.%2 is for root only").arg(message.interface(), message.member()));
    return false;
}
