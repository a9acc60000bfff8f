// Runs the board link against the fake board for a fixed number of status
// cycles, over the simulator and the serial transport, and prints the CPU
// time this process spent per cycle.
// Usage: bench_sib [cycles=50] [interval-ms=100]

#include "FakeBoard.h"
#include "PtyPair.h"
#include "sib/BlockingNanoModbus.h"
#include "sib/ComPortConfig.h"
#include "sib/LibModbusMaster.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <ctime>
#include <iostream>

namespace {

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void run(const char* name, std::unique_ptr<BlockingModbusMaster> master, int cycles, int intervalMs)
{
    SIBCommunication link(new SIBCommunicationImplementation(std::move(master)));
    link.setStatusRequestInterval(intervalMs);
    int seen = 0;
    int errors = 0;
    QEventLoop loop;
    QObject::connect(&link, &SIBCommunicationInterface::internalErrorDetected, [&](int) { ++errors; });
    QObject::connect(&link, &SIBCommunicationInterface::ovenStatusReceived, [&](const SibAdapter::OvenStatus&) {
        // The last record of every cycle.
        if (++seen == cycles)
            loop.quit();
    });
    QTimer::singleShot((intervalMs + 200) * cycles + 5000, &loop, &QEventLoop::quit);

    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    loop.exec();
    const double cpu = cpuSeconds() - cpuBefore;
    const double wallSeconds = double(wall.elapsed()) / 1000.0;

    std::cout << name << ": " << seen << " cycles, " << errors << " errors, wall " << wallSeconds << " s, cpu "
              << cpu * 1000.0 << " ms, cpu per cycle " << (seen ? cpu * 1e6 / seen : 0.0) << " us, period "
              << (seen ? wallSeconds * 1000.0 / seen : 0.0) << " ms" << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("KAVREL_BINARY_DIR"))
        qputenv("KAVREL_BINARY_DIR", KAVREL_BINARY_DIR);
    const QStringList args = app.arguments();
    const int cycles = args.size() > 1 ? args.at(1).toInt() : 50;
    const int intervalMs = args.size() > 2 ? args.at(2).toInt() : 100;

    PtyPair line;
    const bool serial = line.start();
    FakeBoard board;
    if (!board.start(serial ? QStringList{QStringLiteral("--serial"), line.boardEnd()} : QStringList{})) {
        std::cerr << "cannot start the fake board: " << board.errorString().toStdString() << std::endl;
        return 1;
    }
    std::cout << "status cycles: " << cycles << ", poll interval " << intervalMs << " ms" << std::endl;
    run("simulator", std::make_unique<BlockingNanoModbus>(board.simulatorEndpoint().toStdString(), 1), cycles,
        intervalMs);
    if (serial) {
        const ComPortConfig config(line.panelEnd().toLocal8Bit().constData(), 115200, 8, ComPortConfig::None, 1);
        run("serial", std::make_unique<LibModbusMaster>(config, 1), cycles, intervalMs);
    } else {
        std::cout << "serial: skipped (socat did not start)" << std::endl;
    }
    return 0;
}
