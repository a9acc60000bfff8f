// The hardware service: prepares the board's audio and RS-485 line, then
// offers USB power, temperatures, backlight and processor grade on the
// system bus.

#include "hestovar/HestovarService.h"
#include "hestovar/StartCommands.h"

#include <QCoreApplication>
#include <QDBusConnection>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Not on the bus before the board is prepared.
    runStartCommands();
    HestovarService service;
    service.registerObjects(QDBusConnection::systemBus());
    return application.exec();
}
