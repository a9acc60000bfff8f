/*
 * Writes events unbuffered to standard error until open() names a file; a sink, once set, takes
 * precedence over both.
 */
#include "EventLog.h"

#include <QDateTime>

#include <cstdio>

EventLog::EventLog()
{
    m_file.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool EventLog::open(const QString& path, QString* error)
{
    if (path.isEmpty())
        return true;
    m_file.close();
    m_file.setFileName(path);
    // Appends, so earlier runs' lines stay in the file.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered)) {
        if (error)
            *error = QStringLiteral("cannot open log %1: %2").arg(path, m_file.errorString());
        // The old target is already closed, so a failed open goes back to standard error and later
        // events still have somewhere to go.
        m_file.setFileName(QString());
        m_file.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
        return false;
    }
    return true;
}

void EventLog::write(const QString& text)
{
    if (m_sink) {
        m_sink(text);
        return;
    }
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz"))
        + QLatin1Char(' ') + text + QLatin1Char('\n');
    m_file.write(line.toUtf8());
}

void EventLog::detail(const QString& text)
{
    if (m_verbose)
        write(text);
}
