#pragma once

// The controller's interface exported on a bus as the service does it, under
// the service's name, and a client connection to it; both connections end
// with this object, which must go before the controller.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QString>
#include <QVariantList>

class QDrovane;

class ServiceOnBus
{
public:
    ServiceOnBus(QDrovane& drovane, const QString& busAddress);
    ~ServiceOnBus();
    ServiceOnBus(const ServiceOnBus&) = delete;
    ServiceOnBus& operator=(const ServiceOnBus&) = delete;

    bool isValid() const { return m_valid; }
    // Waits with the event loop running, since the service answers from this thread.
    QDBusMessage call(const QString& method, const QVariantList& arguments = {}, int timeoutMs = 20000);
    QDBusPendingCall asyncCall(const QString& method, const QVariantList& arguments = {}, int timeoutMs = 20000);

private:
    QDBusMessage request(const QString& method, const QVariantList& arguments) const;

    QDBusConnection m_service{QString()};
    QDBusConnection m_client{QString()};
    bool m_valid = false;
};
