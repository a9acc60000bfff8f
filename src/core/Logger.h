#pragma once

// Appends caller-formatted lines, each ending in CR LF, to one file, in one batch
// per sync interval (30 s), on sync() and on destruction, sparing the flash;
// each batch is on the disk when sync() returns, a new file in its folder too.

#include "core/LoggerInterface.h"

#include <memory>

class Timer;

class Logger : public LoggerInterface
{
    Q_OBJECT
public:
    explicit Logger(QString path, QObject* parent = nullptr);
    // Takes ownership of the timer that paces the syncs.
    Logger(QString path, Timer* syncTimer, QObject* parent = nullptr);
    ~Logger() override;

    void setSyncInterval(int seconds) override;
    void setLogFile(const QString& path) override;
    QString getLogFile() const override;
    void setVerbose(bool verbose) override;
    void log(const QString& text) override;
    void log(const std::string& text) override;
    void sync() override;

    // Everything logged so far is on the disk: nothing waits in memory and
    // the last write was synced.
    bool isSynced() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
