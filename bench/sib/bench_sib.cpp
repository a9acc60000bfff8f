// Runs the board link against the fake board for a fixed number of status
// cycles, over the simulator and the serial transport, and prints the CPU
// time this process spent per cycle. Beside the serial link it runs a bare
// libmodbus loop that reads the same two status halves over the same line at
// the same pace: the serial link's floor, and the ratio of the two.
// The processor time of every cycle is taken on its own and the median
// counts, so that a burst of load from elsewhere costs one cycle, not the
// figure; serial link and bare loop take turns for a number of rounds, and
// the median of the rounds' ratios is the result.
// On a busy machine, pin it and its helpers to one processor (taskset -c N):
// the figures then vary much less with the load elsewhere.
// Usage: bench_sib [cycles=50] [interval-ms=100] [rounds=5]

#include "FakeBoard.h"
#include "PtyPair.h"
#include "sib/BlockingNanoModbus.h"
#include "sib/ComPortConfig.h"
#include "sib/LibModbusMaster.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"
#include "sib/SibRegisterMap.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <modbus/modbus.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <sys/resource.h>
#include <iomanip>
#include <iostream>
#include <vector>

namespace {

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Times this process gave up the processor (waits and preemptions): each is
// a wake-up paid for, and unlike processor time the count does not grow with
// the load elsewhere.
long contextSwitches()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct Figures
{
    int cycles = 0;
    int errors = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    long switches = 0;
    // Process CPU time from the end of one cycle to the end of the next.
    std::vector<double> cycleUs;

    double switchesPerCycle() const { return cycles ? double(switches) / cycles : 0.0; }
    double meanUs() const { return cycles ? cpuSeconds * 1e6 / cycles : 0.0; }
    double medianUs() const { return median(cycleUs); }
};

// Called at the end of every cycle.
void cycleEnded(Figures& f, double& last)
{
    const double now = cpuSeconds();
    if (f.cycles > 0)
        f.cycleUs.push_back((now - last) * 1e6);
    last = now;
    ++f.cycles;
}

void print(const char* name, const Figures& f)
{
    std::cout << std::left << std::setw(15) << name << std::right << std::fixed << std::setprecision(0) << f.cycles
              << " cycles, " << f.errors << " errors, period " << std::setprecision(1)
              << (f.cycles ? f.wallSeconds * 1000.0 / f.cycles : 0.0) << " ms, cpu per cycle: median "
              << std::setprecision(0) << f.medianUs() << " us, mean " << f.meanUs() << " us; " << std::setprecision(1)
              << f.switchesPerCycle() << " context switches per cycle" << std::endl;
}

Figures runLink(std::unique_ptr<BlockingModbusMaster> master, int cycles, int intervalMs)
{
    SIBCommunication link(new SIBCommunicationImplementation(std::move(master)));
    link.setStatusRequestInterval(intervalMs);
    Figures f;
    double last = 0;
    QEventLoop loop;
    QObject::connect(&link, &SIBCommunicationInterface::internalErrorDetected, [&](int) { ++f.errors; });
    QObject::connect(&link, &SIBCommunicationInterface::ovenStatusReceived, [&](const SibAdapter::OvenStatus&) {
        // The last record of every cycle.
        cycleEnded(f, last);
        if (f.cycles == cycles)
            loop.quit();
    });
    QTimer::singleShot((intervalMs + 200) * cycles + 5000, &loop, &QEventLoop::quit);

    const long switchesBefore = contextSwitches();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    loop.exec();
    f.cpuSeconds = cpuSeconds() - cpuBefore;
    f.switches = contextSwitches() - switchesBefore;
    f.wallSeconds = double(wall.elapsed()) / 1000.0;
    return f;
}

// What the serial link's status cycle costs at least: libmodbus alone, the
// two reads of the cycle with the link's pause between them, one cycle per
// interval.
Figures runBare(const QString& device, int cycles, int intervalMs)
{
    namespace Map = SibRegisterMap;
    Figures f;
    modbus_t* context = modbus_new_rtu(device.toLocal8Bit().constData(), 115200, 'N', 8, 1);
    if (!context || modbus_set_slave(context, 1) == -1 || modbus_connect(context) == -1) {
        std::cerr << "bare libmodbus loop: cannot open " << device.toStdString() << std::endl;
        if (context)
            modbus_free(context);
        return f;
    }
    modbus_set_error_recovery(context, MODBUS_ERROR_RECOVERY_PROTOCOL);
    modbus_set_response_timeout(context, 0, LibModbusMaster::DefaultResponseTimeoutMs * 1000);
    const timespec pause{0, long(SIBCommunicationImplementation::DefaultPauseMs) * 1000000L};
    std::array<uint16_t, Map::StatusHalf> buffer{};
    double last = 0;

    const long switchesBefore = contextSwitches();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (int i = 0; i < cycles; ++i) {
        next.tv_nsec += long(intervalMs) * 1000000L;
        next.tv_sec += next.tv_nsec / 1000000000L;
        next.tv_nsec %= 1000000000L;
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        if (modbus_read_registers(context, Map::StatusFirst, Map::StatusHalf, buffer.data()) == -1)
            ++f.errors;
        nanosleep(&pause, nullptr);
        if (modbus_read_registers(context, Map::StatusSecond, Map::StatusHalf, buffer.data()) == -1)
            ++f.errors;
        cycleEnded(f, last);
    }
    f.cpuSeconds = cpuSeconds() - cpuBefore;
    f.switches = contextSwitches() - switchesBefore;
    f.wallSeconds = double(wall.elapsed()) / 1000.0;
    modbus_close(context);
    modbus_free(context);
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("KAVREL_BINARY_DIR"))
        qputenv("KAVREL_BINARY_DIR", KAVREL_BINARY_DIR);
    const QStringList args = app.arguments();
    const int cycles = std::max(2, args.size() > 1 ? args.at(1).toInt() : 50);
    const int intervalMs = args.size() > 2 ? args.at(2).toInt() : 100;
    const int rounds = std::max(1, args.size() > 3 ? args.at(3).toInt() : 5);

    PtyPair line;
    const bool serial = line.start();
    FakeBoard board;
    if (!board.start(serial ? QStringList{QStringLiteral("--serial"), line.boardEnd()} : QStringList{})) {
        std::cerr << "cannot start the fake board: " << board.errorString().toStdString() << std::endl;
        return 1;
    }
    std::cout << "status cycles: " << cycles << ", poll interval " << intervalMs << " ms, rounds " << rounds
              << std::endl;
    print("simulator", runLink(std::make_unique<BlockingNanoModbus>(board.simulatorEndpoint().toStdString(), 1),
                               cycles, intervalMs));
    if (!serial) {
        std::cout << "serial: skipped (socat did not start)" << std::endl;
        return 0;
    }
    std::vector<double> linkUs;
    std::vector<double> bareUs;
    std::vector<double> ratios;
    for (int round = 1; round <= rounds; ++round) {
        const ComPortConfig config(line.panelEnd().toLocal8Bit().constData(), 115200, 8, ComPortConfig::None, 1);
        const Figures link = runLink(std::make_unique<LibModbusMaster>(config, 1), cycles, intervalMs);
        const Figures bare = runBare(line.panelEnd(), cycles, intervalMs);
        print("serial", link);
        print("bare libmodbus", bare);
        if (link.cycles < 2 || bare.cycles < 2)
            return 1;
        linkUs.push_back(link.medianUs());
        bareUs.push_back(bare.medianUs());
        ratios.push_back(link.medianUs() / bare.medianUs());
        std::cout << "round " << round << ": serial/bare " << std::setprecision(2) << ratios.back() << std::endl;
    }
    std::cout << std::setprecision(0) << "serial status cycle " << median(linkUs) << " us cpu, bare libmodbus loop "
              << median(bareUs) << " us cpu (medians); serial/bare " << std::setprecision(2) << median(ratios)
              << " (goal <= 1.3)" << std::endl;
    return 0;
}
