// The HACCP export blocks the screen while it runs. This measures it over a
// year of records (365 log files of 8,640 lines: one temperature record
// every 10 s around the clock) beside a plain copy of the same files into
// one file, in the same run, and prints both times and their ratio.

#include "core/Filesystem.h"
#include "records/HaccpManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Files = 365;
constexpr int LinesPerFile = 8640;

bool writeLogs()
{
    int number = 1;
    for (int f = 1; f <= Files; ++f) {
        QFile file(QStringLiteral("log/%1.log").arg(f, 8, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QByteArray text;
        text.reserve(LinesPerFile * 40);
        for (int i = 0; i < LinesPerFile; ++i, ++number)
            text += "#;" + QByteArray::number(number) + ";2019.3.7;08.05.09;18550;6420\r\n";
        if (file.write(text) != text.size())
            return false;
    }
    return true;
}

// Every log file read whole and appended to one file, then flushed to the
// disk as the export's file is before it moves: the least an export has to
// do.
bool plainCopy(const QString& target)
{
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QStringList names = QDir(QStringLiteral("log")).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile in(QStringLiteral("log/") + name);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = in.readAll();
        if (out.write(text) != text.size())
            return false;
    }
    return out.flush() && Filesystem::sync(out.handle()) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path()) || !QDir().mkpath(QStringLiteral("log"))
        || !QDir().mkpath(QStringLiteral("target"))) {
        std::fprintf(stderr, "bench_records: no working folder\n");
        return 1;
    }
    if (!writeLogs()) {
        std::fprintf(stderr, "bench_records: cannot write the log files\n");
        return 1;
    }

    HaccpManager haccp(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QElapsedTimer timer;
    timer.start();
    const QString exported = haccp.exportHACCP(QStringLiteral("target"), false);
    const qint64 exportMs = timer.elapsed();
    if (exported.isEmpty()) {
        std::fprintf(stderr, "bench_records: the export failed\n");
        return 1;
    }

    timer.restart();
    if (!plainCopy(QStringLiteral("target/copy.dat"))) {
        std::fprintf(stderr, "bench_records: the plain copy failed\n");
        return 1;
    }
    const qint64 copyMs = timer.elapsed();

    std::printf("HACCP export of %d files of %d lines (%lld bytes): %lld ms\n", Files, LinesPerFile,
                static_cast<long long>(QFile(exported).size()), static_cast<long long>(exportMs));
    std::printf("plain read-and-write copy of the same files: %lld ms\n", static_cast<long long>(copyMs));
    std::printf("ratio export / copy: %.2f\n", copyMs > 0 ? double(exportMs) / double(copyMs) : 0.0);
    return 0;
}
