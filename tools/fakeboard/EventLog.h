#pragma once

// The fake board's account of what it was asked and what it did: one
// time-stamped line per event, on standard error or in a file.

#include <QFile>
#include <QString>

#include <functional>

class EventLog
{
public:
    EventLog();

    // An empty path keeps standard error.
    bool open(const QString& path, QString* error);
    // Every event goes to the sink instead, without a time stamp (a test that
    // runs the oven in-process on a clock of its own keeps the lines).
    void setSink(std::function<void(const QString&)> sink) { m_sink = std::move(sink); }
    void setVerbose(bool verbose) { m_verbose = verbose; }
    bool isVerbose() const { return m_verbose; }

    void write(const QString& text);
    // Chatty events (the status polls): only with verbose on.
    void detail(const QString& text);

private:
    QFile m_file;
    bool m_verbose = false;
    std::function<void(const QString&)> m_sink;
};
