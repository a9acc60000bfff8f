// Idle cost of the main program: runs `Kavrel -s` against the fake board,
// waits for its boot to complete, then measures the CPU time it uses and its
// memory over the given number of seconds. For comparison it measures the
// framework's floor the same way: a bare QQuickView showing the same root
// QML file (bench_app_floor), alone and with the board's status poll.
// Usage: bench_app_idle [seconds=60]
// Needs the simulator port 2345 free (the program's port is fixed).

#include "FakeBoard.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

struct Sample
{
    bool ok = false;
    double cpuSeconds = 0; // user + system
    qint64 rssKb = 0;
    qint64 peakKb = 0;
};

Sample sample(qint64 pid)
{
    Sample s;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return s;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which may hold spaces, in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return s;
    const double tick = double(sysconf(_SC_CLK_TCK));
    s.cpuSeconds = (fields[11].toDouble() + fields[12].toDouble()) / tick; // utime, stime
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return s;
    for (const QByteArray& l : status.readAll().split('\n')) {
        const QList<QByteArray> words = l.simplified().split(' ');
        if (words.size() < 2)
            continue;
        if (words[0] == "VmRSS:")
            s.rssKb = words[1].toLongLong();
        else if (words[0] == "VmHWM:")
            s.peakKb = words[1].toLongLong();
    }
    s.ok = true;
    return s;
}

struct Result
{
    QString name;
    bool ok = false;
    QString error;
    double startSeconds = 0; // wall time until idle
    double startCpu = 0;     // CPU until idle
    double idleCpu = 0;      // CPU over the window
    double window = 0;
    qint64 peakKb = 0;
    qint64 rssKb = 0;
};

// Starts the program, waits until ready() says it is idle (or the timeout
// passes), then samples it over the window.
Result measure(const QString& name, const QString& program, const QStringList& arguments,
               const QProcessEnvironment& env, const QString& workDir, int seconds,
               const std::function<bool()>& ready)
{
    Result r;
    r.name = name;
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workDir);
    process.setStandardOutputFile(QDir(workDir).filePath(name + QStringLiteral(".out")));
    process.setStandardErrorFile(QDir(workDir).filePath(name + QStringLiteral(".err")));
    QElapsedTimer wall;
    wall.start();
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) {
        r.error = QStringLiteral("cannot start ") + program;
        return r;
    }
    const qint64 pid = process.processId();
    while (!ready()) {
        if (process.state() != QProcess::Running || wall.elapsed() > 60000) {
            r.error = QStringLiteral("not idle in time (see %1.err)").arg(name);
            process.kill();
            process.waitForFinished(5000);
            return r;
        }
        QThread::msleep(100);
    }
    r.startSeconds = double(wall.elapsed()) / 1000.0;
    const Sample before = sample(pid);
    QElapsedTimer window;
    window.start();
    QThread::sleep(static_cast<unsigned long>(seconds));
    const Sample after = sample(pid);
    r.window = double(window.elapsed()) / 1000.0;
    process.kill();
    process.waitForFinished(5000);
    if (!before.ok || !after.ok) {
        r.error = QStringLiteral("the process ended during the measurement");
        return r;
    }
    r.startCpu = before.cpuSeconds;
    r.idleCpu = after.cpuSeconds - before.cpuSeconds;
    r.peakKb = after.peakKb;
    r.rssKb = after.rssKb;
    r.ok = true;
    return r;
}

// The boot report, the lamp and then an operating mode: the first screen is chosen.
bool bootComplete(FakeBoard& board)
{
    const QVector<FakeBoard::Write> writes = board.writes();
    int step = 0;
    const int order[] = {243, 93, 17};
    for (const FakeBoard::Write& w : writes) {
        if (w.address == order[step] && ++step == 3)
            return true;
    }
    return false;
}

bool writeStandIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\nexit 0\n") < 0)
        return false;
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup);
}

void print(const Result& r)
{
    if (!r.ok) {
        std::printf("%-22s failed: %s\n", qPrintable(r.name), qPrintable(r.error));
        return;
    }
    std::printf("%-22s idle cpu %8.1f ms in %5.1f s = %6.3f %% of one core | start %5.2f s, %6.0f ms cpu | "
                "peak rss %6.1f MiB, rss %6.1f MiB",
                qPrintable(r.name), r.idleCpu * 1000.0, r.window, 100.0 * r.idleCpu / r.window, r.startSeconds,
                r.startCpu * 1000.0, double(r.peakKb) / 1024.0, double(r.rssKb) / 1024.0);
    std::printf("\n");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 60;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: bench_app_idle [seconds=60]\n");
        return 2;
    }
    qputenv("KAVREL_FAKEBOARD", KAVREL_FAKEBOARD_BIN);

    QTemporaryDir work;
    QDir dir(work.path());
    // Board paths under a temporary root, external commands as silent stand-ins.
    if (!work.isValid() || !dir.mkpath(QStringLiteral("root")) || !dir.mkpath(QStringLiteral("bin"))) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    for (const char* command : {"aplay", "amixer", "mountpoint", "gst-launch-0.10", "killall", "date", "hwclock"}) {
        if (!writeStandIn(dir.filePath(QStringLiteral("bin/") + QLatin1String(command)))) {
            std::fprintf(stderr, "cannot write the stand-in commands\n");
            return 1;
        }
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("KAVREL_PLATFORM_ROOT"), dir.filePath(QStringLiteral("root")));
    env.insert(QStringLiteral("KAVREL_PLATFORM_BIN"), dir.filePath(QStringLiteral("bin")));

    FakeBoard board;
    if (!board.start({QStringLiteral("--port"), QStringLiteral("2345")})) {
        std::fprintf(stderr, "fake board: %s\n", qPrintable(board.errorString()));
        return 1;
    }
    std::printf("idle window %d s; the floor programs are measured after %d s of start-up\n", seconds, 3);
    std::fflush(stdout);

    QElapsedTimer floorStart;
    auto settled = [&floorStart] { return floorStart.elapsed() >= 3000; };

    const Result kavrel = measure(QStringLiteral("Kavrel -s"), QStringLiteral(KAVREL_BIN), {QStringLiteral("-s")},
                                  env, work.path(), seconds, [&board] { return bootComplete(board); });
    print(kavrel);
    std::fflush(stdout);
    floorStart.start();
    const Result floor = measure(QStringLiteral("floor"), QStringLiteral(FLOOR_BIN), {}, env, work.path(),
                                 seconds, settled);
    print(floor);
    std::fflush(stdout);
    floorStart.start();
    const Result floorPoll = measure(QStringLiteral("floor + status poll"), QStringLiteral(FLOOR_BIN),
                                     {QStringLiteral("--poll")}, env, work.path(), seconds, settled);
    print(floorPoll);
    board.stop();

    if (!kavrel.ok || !floor.ok || !floorPoll.ok)
        return 1;
    const double kavrelPct = 100.0 * kavrel.idleCpu / kavrel.window;
    const double ratio = floorPoll.idleCpu > 0 ? kavrel.idleCpu / floorPoll.idleCpu : 0.0;
    std::printf("Kavrel / (floor + status poll) = %.2f (goal <= 2); Kavrel idle = %.3f %% of one core (goal < 2 %%)\n",
                ratio, kavrelPct);
    std::printf("goals %s\n", ratio <= 2.0 && kavrelPct < 2.0 ? "met" : "NOT met");
    return 0;
}
