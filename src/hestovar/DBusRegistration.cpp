/*
 * Exports the object first and asks for the name second, so a failed export ends the call before
 * the name is requested.
 */
#include "hestovar/DBusRegistration.h"

#include <QDBusError>
#include <QDebug>

void registerDBusObject(QDBusConnection connection, const QString& serviceName, const QString& path,
                        QObject* object)
{
    if (!connection.registerObject(path, object, QDBusConnection::ExportAdaptors)) {
        const QDBusError error = connection.lastError();
        qCritical() << "Failed to register object, path :" << path << " ErrorName :" << error.name()
                    << " ErrorMessage :" << error.message();
        return;
    }
    // A failure here does not undo the export: the object stays reachable at its path on this
    // connection.
    if (!connection.registerService(serviceName)) {
        const QDBusError error = connection.lastError();
        qCritical() << "Failed to register service:" << serviceName << " ErrorName :" << error.name()
                    << " ErrorMessage :" << error.message();
    }
}
