// Idle cost of the main program: runs `Kavrel -s` against the fake board,
// waits for its boot to complete, then measures the CPU time it uses and its
// memory over the given number of seconds. For comparison it measures the
// framework's floor in the same window: a bare QQuickView showing the same
// root QML file (bench_app_floor), alone and with the board's status poll.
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
#include <QVector>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>
#include <unistd.h>

namespace {

// The CPU time is cumulative since the process started, so a load figure needs the difference of
// two samples. Leave ok false unless both /proc files could be read.
struct Sample
{
    bool ok = false;
    double cpuSeconds = 0; // user + system
    qint64 rssKb = 0;
    qint64 peakKb = 0;
};

// Reads one process from /proc. An early return leaves ok false, and the fields not reached yet
// stay 0.
Sample sample(qint64 pid)
{
    Sample s;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return s;
    // The command name may itself contain ')' so the last one is searched for; + 2 also skips the
    // space after it. The first field left is then the process state, field 3 of the line, which
    // puts utime (field 14) at index 11 and stime (field 15) at index 12.
    const QByteArray line = stat.readAll();
    // Fields after the command name, which may hold spaces, in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return s;
    // The kernel counts these times in clock ticks. With 100 ticks per second, 250 user and 50
    // system ticks give 3.0 s, and the smallest step that can be seen is 10 ms.
    const double tick = double(sysconf(_SC_CLK_TCK));
    s.cpuSeconds = (fields[11].toDouble() + fields[12].toDouble()) / tick; // utime, stime
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return s;
    for (const QByteArray& l : status.readAll().split('\n')) {
        // simplified() turns the tabs and runs of spaces into single spaces, so a line such as
        // "VmRSS:   5120 kB" splits into name, number and unit. VmHWM is the highest resident size
        // since the process started, so the peak includes the start-up and not just the window.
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

// An entry without ok and with an empty error belongs to a program that was stopped because
// another one failed first.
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

// ready is polled by measure() until it first returns true and is not asked again after that.
struct Program
{
    QString name;
    QString path;
    QStringList arguments;
    // Whether it is idle now.
    std::function<bool()> ready;
};

// Starts the programs together, waits until each says it is idle (or the
// time-out passes), then samples them all over the same window, so that load
// from elsewhere falls on all of them alike.
QVector<Result> measure(const QVector<Program>& programs, const QProcessEnvironment& env, const QString& workDir,
                        int seconds)
{
    // Holds a unique_ptr and so cannot be copied, which is why these entries live in a
    // std::vector. The index is the same as in programs and results.
    struct Running
    {
        std::unique_ptr<QProcess> process;
        qint64 pid = 0;
        bool idle = false;
        Sample before;
    };
    QVector<Result> results(programs.size());
    std::vector<Running> running(static_cast<std::size_t>(programs.size()));
    // One clock for all programs, started before the first launch: the start time of a later
    // program also contains the launching of those before it.
    QElapsedTimer wall;
    wall.start();
    // Called on each way out after a launch, so no program outlives the measurement. kill() does
    // not wait, hence the wait of up to 5 s for each process.
    const auto stopAll = [&running] {
        for (Running& r : running) {
            if (r.process) {
                r.process->kill();
                r.process->waitForFinished(5000);
            }
        }
    };
    for (int i = 0; i < programs.size(); ++i) {
        const Program& program = programs.at(i);
        Running& r = running[std::size_t(i)];
        results[i].name = program.name;
        r.process = std::make_unique<QProcess>();
        r.process->setProcessEnvironment(env);
        r.process->setWorkingDirectory(workDir);
        // Output goes to files and not to pipes: this thread sleeps through the window and reads
        // nothing, so a program that writes a lot could block on a full pipe.
        r.process->setStandardOutputFile(QDir(workDir).filePath(program.name + QStringLiteral(".out")));
        r.process->setStandardErrorFile(QDir(workDir).filePath(program.name + QStringLiteral(".err")));
        r.process->start(program.path, program.arguments);
        if (!r.process->waitForStarted(5000)) {
            results[i].error = QStringLiteral("cannot start ") + program.path;
            stopAll();
            return results;
        }
        r.pid = r.process->processId();
    }
    for (;;) {
        bool all = true;
        for (int i = 0; i < programs.size(); ++i) {
            Running& r = running[std::size_t(i)];
            // Idle is latched here. The start figures are taken at the first poll that finds the
            // program ready, so they can be late by about the 100 ms pause of this loop.
            if (!r.idle && programs.at(i).ready()) {
                r.idle = true;
                results[i].startSeconds = double(wall.elapsed()) / 1000.0;
                results[i].startCpu = sample(r.pid).cpuSeconds;
            }
            all = all && r.idle;
            // The 60 s limit runs from the common start and applies to programs that are not idle
            // yet. One failure gives up the whole measurement, since the programs are to be
            // compared under the same load.
            if (r.process->state() != QProcess::Running || (!r.idle && wall.elapsed() > 60000)) {
                results[i].error = QStringLiteral("not idle in time (see %1.err)").arg(programs.at(i).name);
                stopAll();
                return results;
            }
        }
        if (all)
            break;
        QThread::msleep(100);
    }
    // Sampled only after the last program has become idle, so a program that was ready early does
    // not bring its waiting time into the window.
    for (Running& r : running)
        r.before = sample(r.pid);
    QElapsedTimer window;
    window.start();
    QThread::sleep(static_cast<unsigned long>(seconds));
    for (int i = 0; i < programs.size(); ++i) {
        const Sample& before = running[std::size_t(i)].before;
        const Sample after = sample(running[std::size_t(i)].pid);
        Result& r = results[i];
        // Read anew for each program, because the samples are taken one after another; each CPU
        // time is then divided by its own window.
        r.window = double(window.elapsed()) / 1000.0;
        if (!before.ok || !after.ok) {
            r.error = QStringLiteral("the process ended during the measurement");
            continue;
        }
        r.idleCpu = after.cpuSeconds - before.cpuSeconds;
        r.peakKb = after.peakKb;
        r.rssKb = after.rssKb;
        r.ok = true;
    }
    stopAll();
    return results;
}

// The boot report, the lamp and then an operating mode: the first screen is chosen.
bool bootComplete(FakeBoard& board)
{
    // The list of writes is searched from its start at each call. The three addresses must appear
    // in this order, but other writes may lie between them: 243, 5, 93, 17 is complete, while 93,
    // 243, 17 is not, as no 93 follows the 243. The return at the third match keeps step from
    // indexing past the array.
    const QVector<FakeBoard::Write> writes = board.writes();
    int step = 0;
    const int order[] = {243, 93, 17};
    for (const FakeBoard::Write& w : writes) {
        if (w.address == order[step] && ++step == 3)
            return true;
    }
    return false;
}

// Writes a shell script that does nothing and reports success. A newly written file has no execute
// permission, so it is added for owner and group.
bool writeStandIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\nexit 0\n") < 0)
        return false;
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup);
}

// The percentage is CPU time over window: 0.9 s in a 60 s window prints as 900.0 ms and 1.500 %.
// Memory comes in KiB from /proc and is shown in MiB.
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
    // toInt() gives 0 for text that is not a number, so "abc" ends in the usage message just like
    // 0 or a negative value.
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 60;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: bench_app_idle [seconds=60]\n");
        return 2;
    }
    // Set before the system environment is copied below, so the measured programs inherit it as
    // well.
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
    // A copy for the started programs; the environment of this process stays as it is. Offscreen
    // platform and software rendering let them run without a display or a graphics card, and all
    // three get the same settings so that their figures compare.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("KAVREL_PLATFORM_ROOT"), dir.filePath(QStringLiteral("root")));
    env.insert(QStringLiteral("KAVREL_PLATFORM_BIN"), dir.filePath(QStringLiteral("bin")));

    // Must be running before measure() starts the programs: the boot is recognised from the writes
    // it records, and the floor program with --poll connects to this port when no endpoint is
    // given.
    FakeBoard board;
    if (!board.start({QStringLiteral("--port"), QStringLiteral("2345")})) {
        std::fprintf(stderr, "fake board: %s\n", qPrintable(board.errorString()));
        return 1;
    }
    std::printf("idle window %d s, the three programs at once; the floor programs count as idle %d s after their "
                "start\n",
                seconds, 3);
    // Shows the heading before the long wait, also when the output goes to a file or a pipe and is
    // buffered.
    std::fflush(stdout);

    // Both floor programs share this clock, which starts just before measure() launches anything.
    // The 3000 ms here and the 3 printed above must be changed together.
    QElapsedTimer floorStart;
    floorStart.start();
    auto settled = [&floorStart] { return floorStart.elapsed() >= 3000; };
    // The order of this list fixes the indexes 0, 1 and 2 used for the results further down.
    const QVector<Result> results = measure(
        {{QStringLiteral("Kavrel -s"), QStringLiteral(KAVREL_BIN), {QStringLiteral("-s")},
          [&board] { return bootComplete(board); }},
         {QStringLiteral("floor"), QStringLiteral(FLOOR_BIN), {}, settled},
         {QStringLiteral("floor + status poll"), QStringLiteral(FLOOR_BIN), {QStringLiteral("--poll")}, settled}},
        env, work.path(), seconds);
    for (const Result& r : results)
        print(r);
    board.stop();
    const Result& kavrel = results.at(0);
    const Result& floor = results.at(1);
    const Result& floorPoll = results.at(2);

    if (!kavrel.ok || !floor.ok || !floorPoll.ok)
        return 1;
    const double kavrelPct = 100.0 * kavrel.idleCpu / kavrel.window;
    // CPU time comes in whole ticks and may be 0 in a short window; the test avoids dividing by
    // it. Example: 0.90 s against 0.75 s gives 1.20.
    const double ratio = floorPoll.idleCpu > 0 ? kavrel.idleCpu / floorPoll.idleCpu : 0.0;
    std::printf("Kavrel / (floor + status poll) = %.2f (goal <= 1.3); Kavrel idle = %.3f %% of one core (goal < 2 %%)\n",
                ratio, kavrelPct);
    // The goals only affect the text. The exit code tells whether all three measurements
    // succeeded, so a missed goal still returns 0.
    std::printf("goals %s\n", ratio <= 1.3 && kavrelPct < 2.0 ? "met" : "NOT met");
    return 0;
}
