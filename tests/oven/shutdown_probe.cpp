// A small program for the process test: the board link over the simulator
// transport plus the shutdown manager, as the application wires them.
// Arguments: simulator endpoint, acknowledgement interval in ms.
// Quits on the line "quit" on standard input.

#include "core/TimerImplementation.h"
#include "oven/ShutdownManagerImplementation.h"
#include "sib/BlockingNanoModbus.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::cerr << "usage: shutdown_probe <endpoint> <interval-ms>" << std::endl;
        return 2;
    }
    auto* link = new SIBCommunication(new SIBCommunicationImplementation(
                                          std::make_unique<BlockingNanoModbus>(args.at(1).toStdString(), 1, 500)),
                                      &app);
    auto* timer = new TimerImplementation;
    timer->setInterval(args.at(2).toInt());
    ShutdownManagerImplementation manager(link, timer);
    QObject::connect(&manager, &ShutdownManager::ovenShutdownRequested,
                     [] { std::cerr << "probe: shutdown requested" << std::endl; });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line) || line == "quit")
            app.quit();
    });
    const int rc = app.exec();
    delete link;
    return rc;
}
