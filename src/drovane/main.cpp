// The firmware-update service: logs to its own file, builds the controller
// and its D-Bus adaptor, and serves the system bus until it is killed.

#include "FirmwareInterfaceAdaptor.h"
#include "drovane/Logger.h"
#include "drovane/QDrovane.h"

#include <QCoreApplication>
#include <QDBusConnection>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Logger::getInstance();
    Logger::setLogToFile(true);

    QDrovane drovane;
    new FirmwareInterfaceAdaptor(&drovane);

    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.registerObject(QStringLiteral("/instance"), &drovane, QDBusConnection::ExportAdaptors))
        bus.registerService(QStringLiteral("org.vastrel.drovane"));
    return app.exec();
}
