#include "core/Logger.h"

#include "core/Filesystem.h"
#include "core/TimerImplementation.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

struct Logger::Impl
{
    QString logFile;
    QStringList buffer;
    // The end of a batch that a short write (a full disk) left out, to be
    // written before the next lines.
    QByteArray unwritten;
    Timer* syncTimer = nullptr;
    bool verbose = false;
    // The disk did not confirm the last batch.
    bool syncFailed = false;
};

namespace {
constexpr int defaultSyncIntervalMs = 30000;
}

Logger::Logger(QString path, QObject* parent)
    : Logger(std::move(path), new TimerImplementation, parent)
{
}

Logger::Logger(QString path, Timer* syncTimer, QObject* parent)
    : LoggerInterface(parent)
    , d(std::make_unique<Impl>())
{
    d->logFile = std::move(path);
    d->syncTimer = syncTimer ? syncTimer : new TimerImplementation;
    d->syncTimer->setParent(this);
    d->syncTimer->setSingleShot(false);
    d->syncTimer->setInterval(defaultSyncIntervalMs);
    connect(d->syncTimer, &Timer::timeout, this, &Logger::sync);
    d->syncTimer->start();
}

Logger::~Logger()
{
    d->syncTimer->stop();
    // Lines logged since the last sync would otherwise be lost on exit.
    sync();
    const int lost = d->buffer.size() + d->unwritten.count("\r\n");
    if (lost > 0)
        std::fprintf(stderr, "Logger: %d lines not written to %s\n", lost, qUtf8Printable(d->logFile));
}

void Logger::setSyncInterval(int seconds)
{
    d->syncTimer->setInterval(seconds * 1000);
}

void Logger::setLogFile(const QString& path)
{
    d->logFile = path;
}

QString Logger::getLogFile() const
{
    return d->logFile;
}

void Logger::setVerbose(bool verbose)
{
    d->verbose = verbose;
}

void Logger::log(const QString& text)
{
    if (d->verbose) {
        const QByteArray line = text.toUtf8() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fflush(stdout);
    }
    d->buffer.append(text);
}

void Logger::log(const std::string& text)
{
    log(QString::fromStdString(text));
}

void Logger::sync()
{
    if (d->buffer.isEmpty() && d->unwritten.isEmpty())
        return;
    QFile file(d->logFile);
    const bool created = !QFileInfo::exists(d->logFile);
    // Unbuffered, so that write() tells how much reached the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return; // the lines stay buffered for the next sync

    QByteArray batch = d->unwritten;
    for (const QString& line : qAsConst(d->buffer)) {
        batch += line.toUtf8();
        batch += "\r\n";
    }
    d->buffer.clear();
    // What did not reach the file (a full disk) is kept, exactly from where
    // the write stopped, for the next try: nothing is written twice.
    const qint64 written = file.write(batch);
    d->unwritten = written > 0 ? batch.mid(int(written)) : batch;
    // On the disk, not only in the cache: a power cut after the sync loses
    // nothing of the batch.
    if (written > 0)
        d->syncFailed = Filesystem::sync(file.handle()) != 0;
    file.close();
    // A new file's name reaches the disk with its folder: without that a
    // power cut can take the whole file, the first batch of a start in it.
    if (created && !Filesystem::syncParentFolder(d->logFile))
        d->syncFailed = true;
}

bool Logger::isSynced() const
{
    return d->buffer.isEmpty() && d->unwritten.isEmpty() && !d->syncFailed;
}
