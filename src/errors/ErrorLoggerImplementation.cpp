/*
 * Formats handler events as text lines and appends them to the log file from another thread. The
 * log slots all end in log, which wraps the write in a task that opens and closes the file itself.
 * init should run first, because it creates the folder.
 */
#include "errors/ErrorLoggerImplementation.h"

#include "core/AsyncTask.h"
#include "errors/ErrorHandler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

namespace {

// Qt's text date format, in English whatever the panel's language.
QString stamp()
{
    return QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd MMM d hh:mm:ss yyyy"));
}

} // namespace

ErrorLoggerImplementation::ErrorLoggerImplementation(ErrorHandler* handler, QObject* parent, QThread* thread)
    : ErrorLogger(parent)
    , m_filePath(QStringLiteral("%1/%2").arg(QStringLiteral("log"), QStringLiteral("errorLog.dat")))
    , m_thread(thread)
{
    // Without a handler nothing is logged automatically, but the slots can still be called
    // directly.
    if (!handler)
        return;
    connect(handler, &ErrorHandler::errorDetected, this, [this](const Error& error, bool) { logError(error); });
    connect(handler, &ErrorHandler::errorCleared, this, &ErrorLoggerImplementation::logClearedError);
    connect(handler, &ErrorHandler::assertInfoReceived, this, &ErrorLoggerImplementation::logAssertion);
}

void ErrorLoggerImplementation::init()
{
    QDir().mkpath(QFileInfo(m_filePath).path());
}

void ErrorLoggerImplementation::logError(Error error)
{
    log(error.toString());
}

void ErrorLoggerImplementation::logClearedError(Error error)
{
    log(QStringLiteral("Recovered ") + error.toString());
}

void ErrorLoggerImplementation::logAssertion(const QString& fileName, int lineNumber)
{
    log(QStringLiteral("Sib: %1:%2").arg(fileName).arg(lineNumber));
}

void ErrorLoggerImplementation::log(const QString& message)
{
    const QString path = m_filePath;
    // Path and message are captured by value, so the task does not need the logger to be alive
    // when it runs.
    auto* task = new AsyncTask([path, message] {
        QFile file(path);
        // No folder yet (or no room): the line is lost, the program goes on.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        QTextStream out(&file);
        out.setCodec("UTF-8");
        // The stamp is taken when the task runs, so a busy thread shows the time of writing, not
        // of the event.
        out << stamp() << ':' << message << '\n';
    });
    task->start(m_thread ? m_thread : getBackgroundThread());
}
