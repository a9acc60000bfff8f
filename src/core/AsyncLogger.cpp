/*
 * Forwards each logging call as a queued signal to a Logger living on the given thread, so callers
 * don't wait for its work and calls run there in the order they were emitted.
 */
#include "core/AsyncLogger.h"

#include "core/Logger.h"

#include <QThread>

AsyncLogger::AsyncLogger(QString path, QThread* thread, QObject* parent)
    : LoggerInterface(parent)
    , m_logger(new Logger(path))
    , m_logFile(std::move(path))
{
    // Needs a Logger without a parent, since Qt refuses to move an object that has one.
    m_logger->moveToThread(thread);
    connect(this, &AsyncLogger::doSetSyncInterval, m_logger, &Logger::setSyncInterval, Qt::QueuedConnection);
    connect(this, &AsyncLogger::doSetLogFile, m_logger, &Logger::setLogFile, Qt::QueuedConnection);
    connect(this, &AsyncLogger::doSetVerbose, m_logger, &Logger::setVerbose, Qt::QueuedConnection);
    // The cast picks the QString overload of log().
    connect(this, &AsyncLogger::doLog, m_logger,
            static_cast<void (Logger::*)(const QString&)>(&Logger::log), Qt::QueuedConnection);
    connect(this, &AsyncLogger::doSync, m_logger, &Logger::sync, Qt::QueuedConnection);
}

AsyncLogger::~AsyncLogger()
{
    // Deletion happens in the Logger's own thread, after the calls already queued.
    m_logger->deleteLater();
}

void AsyncLogger::setSyncInterval(int seconds) { emit doSetSyncInterval(seconds); }

void AsyncLogger::setLogFile(const QString& path)
{
    // Kept here so getLogFile() can answer without asking the other thread; it may run ahead of
    // the Logger's switch.
    m_logFile = path;
    emit doSetLogFile(path);
}

QString AsyncLogger::getLogFile() const { return m_logFile; }
void AsyncLogger::setVerbose(bool verbose) { emit doSetVerbose(verbose); }
void AsyncLogger::log(const QString& text) { emit doLog(text); }
void AsyncLogger::log(const std::string& text) { emit doLog(QString::fromStdString(text)); }
void AsyncLogger::sync() { emit doSync(); }
