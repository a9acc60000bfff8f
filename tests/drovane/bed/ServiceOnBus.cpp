/*
 * Exports the controller on one bus connection and calls it through a second, both in this
 * process. Calls, blocking or not, share the message built by request(), and the destructor
 * withdraws name and object before it lets go of the connections.
 */
#include "ServiceOnBus.h"

#include "FirmwareInterfaceAdaptor.h"
#include "drovane/QDrovane.h"

#include <atomic>

namespace {

const QString serviceName = QStringLiteral("org.vastrel.drovane");
const QString instancePath = QStringLiteral("/instance");
const QString interfaceName = QStringLiteral("org.vastrel.drovane.FirmwareInterface");

} // namespace

ServiceOnBus::ServiceOnBus(QDrovane& drovane, const QString& busAddress)
{
    // Each pair of connections under names of its own.
    static std::atomic<int> count{0};
    // connectToBus() returns the existing connection when a name is already in use, so the first
    // object takes serviceOnBus1 and clientOnBus1, the next serviceOnBus2 and clientOnBus2.
    const QString suffix = QString::number(++count);
    new FirmwareInterfaceAdaptor(&drovane);
    m_service = QDBusConnection::connectToBus(busAddress, QStringLiteral("serviceOnBus") + suffix);
    m_client = QDBusConnection::connectToBus(busAddress, QStringLiteral("clientOnBus") + suffix);
    // Stops at the first failure. The object is registered before the service name, so a client
    // that sees the name also finds the object.
    m_valid = m_service.isConnected() && m_client.isConnected()
              && m_service.registerObject(instancePath, &drovane, QDBusConnection::ExportAdaptors)
              && m_service.registerService(serviceName);
}

ServiceOnBus::~ServiceOnBus()
{
    if (m_service.isConnected()) {
        m_service.unregisterService(serviceName);
        m_service.unregisterObject(instancePath);
    }
    // Drops Qt's entry for the name; the connection closes once the member's reference is gone
    // too.
    QDBusConnection::disconnectFromBus(m_service.name());
    QDBusConnection::disconnectFromBus(m_client.name());
}

QDBusMessage ServiceOnBus::request(const QString& method, const QVariantList& arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(serviceName, instancePath, interfaceName, method);
    message.setArguments(arguments);
    return message;
}

QDBusMessage ServiceOnBus::call(const QString& method, const QVariantList& arguments, int timeoutMs)
{
    return m_client.call(request(method, arguments), QDBus::BlockWithGui, timeoutMs);
}

QDBusPendingCall ServiceOnBus::asyncCall(const QString& method, const QVariantList& arguments, int timeoutMs)
{
    return m_client.asyncCall(request(method, arguments), timeoutMs);
}
