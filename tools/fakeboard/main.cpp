// The fake control board: plays the oven's control board for end-to-end
// tests and the desktop demo, over the simulator link, the demo door and,
// when given a serial device, Modbus RTU.

#include "ControlChannel.h"
#include "DoorEndpoint.h"
#include "EventLog.h"
#include "FakeGateway.h"
#include "FakeOven.h"
#include "FaultQueue.h"
#include "RtuSlave.h"
#include "SimulatorEndpoint.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <arpa/inet.h>
#include <csignal>
#include <memory>

namespace {

// Reports a start-up error both in the log and through the control channel, so a program driving
// the fake hears of it as well. The return value is the exit code that main() passes on.
int fail(EventLog& log, const QString& text)
{
    log.write(QStringLiteral("error: ") + text);
    ControlChannel::say(QStringLiteral("error ") + text);
    return 2;
}

// Text that is not a number fails, and so does 0, which would let the system choose a port the
// panel does not know. The port is written even when the result is false, so callers must look at
// the result first.
bool parsePort(const QString& text, int* port)
{
    bool ok = false;
    *port = text.toInt(&ok);
    return ok && *port > 0 && *port < 65536;
}

bool isAddressLiteral(const QString& host)
{
    unsigned char buffer[16];
    const QByteArray h = host.toLatin1();
    return inet_pton(AF_INET, h.constData(), buffer) == 1 || inet_pton(AF_INET6, h.constData(), buffer) == 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fakeboard"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fake oven control board for tests and the desktop demo."));
    parser.addHelpOption();
    const QCommandLineOption portOption({ QStringLiteral("p"), QStringLiteral("port") },
        QStringLiteral("Simulator port (register requests)."), QStringLiteral("port"), QStringLiteral("2345"));
    const QCommandLineOption doorOption(QStringLiteral("door-port"),
        QStringLiteral("Demo door port (digital inputs)."), QStringLiteral("port"), QStringLiteral("2346"));
    const QCommandLineOption hostOption(QStringLiteral("host"),
        QStringLiteral("IP address to listen on; 0.0.0.0 for a panel on another machine."), QStringLiteral("address"),
        QStringLiteral("127.0.0.1"));
    const QCommandLineOption serialOption({ QStringLiteral("s"), QStringLiteral("serial") },
        QStringLiteral("Serial device to serve as Modbus RTU slave 1 as well."), QStringLiteral("device"));
    const QCommandLineOption logOption({ QStringLiteral("l"), QStringLiteral("log") },
        QStringLiteral("Log file (default: standard error)."), QStringLiteral("file"));
    const QCommandLineOption verboseOption({ QStringLiteral("v"), QStringLiteral("verbose") },
        QStringLiteral("Log every register read too (the panel polls ten times a second)."));
    const QCommandLineOption noControlOption(QStringLiteral("no-control"),
        QStringLiteral("Read no commands from standard input (for running in the background)."));
    const QCommandLineOption manualClockOption(QStringLiteral("manual-clock"),
        QStringLiteral("Move the board's simulated time only with the control command advance."));
    const QCommandLineOption timeScaleOption(QStringLiteral("time-scale"),
        QStringLiteral("Run the board's clock N times faster than real time."), QStringLiteral("N"),
        QStringLiteral("1"));
    const QCommandLineOption gatewayOption(QStringLiteral("gateway"),
        QStringLiteral("Play the compact oven's cleaning gateway on tcp://127.0.0.1:5454 as well."));
    const QCommandLineOption gatewayAddressOption(QStringLiteral("gateway-address"),
        QStringLiteral("Play the cleaning gateway on this endpoint instead (implies --gateway)."),
        QStringLiteral("endpoint"));
    parser.addOptions({ portOption, doorOption, hostOption, serialOption, logOption, verboseOption, noControlOption,
        manualClockOption, timeScaleOption, gatewayOption, gatewayAddressOption });
    // Ends the program itself for --help or an unknown option, so nothing below runs in those
    // cases.
    parser.process(app);

    // Comes before the other checks because fail() writes to it. The objects below keep using it,
    // and being declared first it is destroyed after them.
    EventLog log;
    QString error;
    if (!log.open(parser.value(logOption), &error))
        return fail(log, error);
    log.setVerbose(parser.isSet(verboseOption));

    int port = 0;
    int doorPort = 0;
    if (!parsePort(parser.value(portOption), &port) || !parsePort(parser.value(doorOption), &doorPort))
        return fail(log, QStringLiteral("ports must be numbers from 1 to 65535"));
    const QString host = parser.value(hostOption);
    if (!isAddressLiteral(host))
        return fail(log, QStringLiteral("the host must be an IP address: ") + host);
    const QString endpointHost = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;

    bool scaleOk = false;
    const int timeScale = parser.value(timeScaleOption).toInt(&scaleOk);
    // At 60 a simulated minute passes each second, at the limit of 3600 an hour. Zero and negative
    // values are refused, so the clock can neither stop nor run backwards through this option.
    if (!scaleOk || timeScale < 1 || timeScale > 3600)
        return fail(log, QStringLiteral("the time scale must be a number from 1 to 3600"));

    // One oven and one fault queue serve both the simulator link and the serial line: a value
    // written over one can be read over the other, and a queued fault goes to whichever asks for
    // it first. They are declared before the endpoints that hold references to them, and so
    // outlive them.
    FakeOven oven(log);
    oven.setTimeScale(timeScale);
    FaultQueue faults;

    SimulatorEndpoint simulator(oven, faults, log);
    const QString simulatorEndpoint = QStringLiteral("tcp://%1:%2").arg(endpointHost).arg(port);
    if (!simulator.bind(simulatorEndpoint, &error))
        return fail(log, error);
    DoorEndpoint door(oven, log);
    const QString doorEndpoint = QStringLiteral("tcp://%1:%2").arg(endpointHost).arg(doorPort);
    if (!door.bind(doorEndpoint, &error))
        return fail(log, error);

    // Stays null without --serial, which the start-up message below relies on.
    std::unique_ptr<RtuSlave> rtu;
    if (parser.isSet(serialOption)) {
        rtu = std::make_unique<RtuSlave>(oven, faults, log);
        if (!rtu->open(parser.value(serialOption), &error))
            return fail(log, error);
    }

    // Off unless asked for: its port is fixed, and only Kiveta talks to it.
    std::unique_ptr<FakeGateway> gateway;
    QString gatewayEndpoint;
    // An explicit address is enough to switch the gateway on, and it wins over the default
    // endpoint when both options are given.
    if (parser.isSet(gatewayOption) || parser.isSet(gatewayAddressOption)) {
        gatewayEndpoint = parser.isSet(gatewayAddressOption) ? parser.value(gatewayAddressOption)
                                                             : QStringLiteral("tcp://127.0.0.1:5454");
        gateway = std::make_unique<FakeGateway>(log);
        if (!gateway->bind(gatewayEndpoint, &error))
            return fail(log, error);
        // The gateway advances by the seconds the oven reports, so both stay on the same simulated
        // time, whether the timer or a control command moves it.
        oven.setClockListener([&gateway](int seconds) { gateway->advance(seconds); });
    }

    ControlChannel control(oven, faults, log);
    // Passes null when no gateway was asked for.
    control.setGateway(gateway.get());
    // Queued, because quit() has no effect before exec() is running: a request made earlier waits
    // for the event loop instead of being lost. It also lets the code that raised the signal
    // finish first.
    QObject::connect(&control, &ControlChannel::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!parser.isSet(noControlOption))
        control.listen();

    // Simulated time follows real time (scaled), in small steps, unless tests
    // move it themselves.
    QTimer clock;
    // With --manual-clock the timer is never started, so simulated time stands still between
    // advance commands.
    if (!parser.isSet(manualClockOption)) {
        clock.setInterval(100);
        QObject::connect(&clock, &QTimer::timeout, &app, [&oven] { oven.tick(); });
        clock.start();
    }

    // A panel that went away mid-reply must not take the fake with it.
    std::signal(SIGPIPE, SIG_IGN);

    log.write(QStringLiteral("listening: simulator %1, door %2%3%4")
                  .arg(simulatorEndpoint, doorEndpoint,
                      rtu ? QStringLiteral(", Modbus RTU on ") + parser.value(serialOption) : QString(),
                      gateway ? QStringLiteral(", cleaning gateway on ") + gatewayEndpoint : QString()));
    // Said only after every requested endpoint is bound and the serial device is open, so whoever
    // waits for this line can connect straight away. It names the simulator port first, then the
    // door port.
    ControlChannel::say(QStringLiteral("ready %1 %2").arg(port).arg(doorPort));
    return app.exec();
}
