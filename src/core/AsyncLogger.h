#pragma once

// A Logger living on another thread (normally the background thread), fed
// through queued signals, so the caller's thread never touches the file.

#include "core/LoggerInterface.h"

class Logger;
class QThread;

class AsyncLogger : public LoggerInterface
{
    Q_OBJECT
public:
    AsyncLogger(QString path, QThread* thread, QObject* parent = nullptr);
    // The inner logger is deleted on its own thread, after the lines queued
    // before; it writes them out as it goes.
    ~AsyncLogger() override;

    void setSyncInterval(int seconds) override;
    void setLogFile(const QString& path) override;
    QString getLogFile() const override;
    void setVerbose(bool verbose) override;
    void log(const QString& text) override;
    void log(const std::string& text) override;
    void sync() override;

signals:
    void doSetSyncInterval(int seconds);
    void doSetLogFile(const QString& path);
    void doSetVerbose(bool verbose);
    void doLog(const QString& text);
    void doSync();

private:
    Logger* m_logger;
    QString m_logFile;
};
