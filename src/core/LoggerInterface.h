#pragma once

// A buffered line logger as seen by its users: lines are formatted by the
// caller and reach the file in batches, on the sync interval or on demand.

#include <QObject>
#include <QString>

#include <string>

class LoggerInterface : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~LoggerInterface() override = default;

public slots:
    virtual void setSyncInterval(int seconds) = 0;
    virtual void setLogFile(const QString& path) = 0;
    virtual QString getLogFile() const = 0;
    virtual void setVerbose(bool verbose) = 0;
    virtual void log(const QString& text) = 0;
    virtual void log(const std::string& text) = 0;
    virtual void sync() = 0;
};
