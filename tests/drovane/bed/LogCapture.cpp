/*
 * Redirects Qt's log messages into one process-wide list, behind a mutex because messages can come
 * from several threads, until the destructor restores the previous handler.
 */
#include "LogCapture.h"

#include <QMutexLocker>

namespace {

QMutex captureMutex;
QStringList captured;

} // namespace

LogCapture::LogCapture()
{
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    // The list outlives this object, so without this the next capture would begin with these
    // lines.
    clear();
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Indexed by QtMsgType, where QtInfoMsg is 4, after QtFatalMsg at 3.
    static const char* const words[] = {"Debug", "Warning", "Critical", "Fatal", "Info"};
    const QString line = QString::fromLatin1(words[type]) + QStringLiteral(": ") + text;
    {
        QMutexLocker lock(&captureMutex);
        captured.append(line);
    }
    if (type == QtFatalMsg)
        abort();
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&captureMutex);
    return captured;
}

QStringList LogCapture::matching(const QString& text) const
{
    return lines().filter(text);
}

void LogCapture::clear()
{
    QMutexLocker lock(&captureMutex);
    captured.clear();
}
