// The firmware-update service: logs to its own file (ending with status 1
// when it cannot), builds the controller and its D-Bus adaptor, and serves
// the system bus until it is killed.

#include "FirmwareInterfaceAdaptor.h"
#include "core/platform/Platform.h"
#include "drovane/Logger.h"
#include "drovane/QDrovane.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Logger::getInstance();
    if (!Logger::isFileOpened()) {
        // Nothing can be logged: one line where the caller sees it, then stop.
        std::fprintf(stderr, "drovane: cannot open the log file %s: %s\n",
                     qPrintable(Platform::path(Logger::logFilePath)), qPrintable(Logger::openError()));
        return 1;
    }
    Logger::setLogToFile(true);

    QDrovane drovane;
    new FirmwareInterfaceAdaptor(&drovane);

    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.registerObject(QStringLiteral("/instance"), &drovane, QDBusConnection::ExportAdaptors))
        bus.registerService(QStringLiteral("org.vastrel.drovane"));
    return app.exec();
}
