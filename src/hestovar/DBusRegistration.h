#pragma once

// Puts one object of the service on a bus connection and asks for the
// service's name; failures are logged as critical messages.

#include <QDBusConnection>
#include <QString>

class QObject;

// Only the object's adaptors are exported, never its own slots.
void registerDBusObject(QDBusConnection connection, const QString& serviceName, const QString& path,
                        QObject* object);
