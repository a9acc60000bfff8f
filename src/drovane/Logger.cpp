#include "drovane/Logger.h"

#include "core/platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTime>

#include <cstdio>
#include <cstdlib>

QString Logger::logFilePath = QStringLiteral("/opt/drovane/bin/drovane.log");
QFile Logger::outFile;
QHash<int, bool> Logger::logging = {
    {QtDebugMsg, true}, {QtInfoMsg, true}, {QtWarningMsg, true}, {QtCriticalMsg, true}, {QtFatalMsg, true}};
bool Logger::logToFile = true;
bool Logger::fileIsOpened = false;
QString Logger::openErrorText;

namespace {

// The main thread and both updaters' workers log at any time; one line is one write.
QMutex& writeMutex()
{
    static QMutex mutex;
    return mutex;
}

QString typeWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QStringLiteral("Debug");
    case QtInfoMsg: return QStringLiteral("Info");
    case QtWarningMsg: return QStringLiteral("Warning");
    case QtCriticalMsg: return QStringLiteral("Critical");
    case QtFatalMsg: return QStringLiteral("Fatal");
    }
    return QString();
}

} // namespace

Logger& Logger::getInstance()
{
    static Logger instance;
    return instance;
}

Logger::Logger()
{
    qInstallMessageHandler(&Logger::drMessageOutput);
    if (logToFile) {
        const QString path = Platform::path(logFilePath);
        // A fresh installation has no log folder yet; the program's caller
        // ends the process when the file still cannot be opened.
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder)) {
            openErrorText = QStringLiteral("cannot make the folder %1").arg(folder);
            return;
        }
        outFile.setFileName(path);
        fileIsOpened = outFile.open(QIODevice::WriteOnly | QIODevice::Append);
        if (!fileIsOpened)
            openErrorText = outFile.errorString();
    }
}

Logger::~Logger()
{
    if (logToFile) {
        QMutexLocker lock(&writeMutex());
        outFile.close();
        fileIsOpened = false;
    }
}

void Logger::setLogToFile(bool toFile)
{
    logToFile = toFile;
}

void Logger::drMessageOutput(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    const QString word = typeWord(type);
    // Formatted without QLocale: its lazy set-up is not safe across threads,
    // and a worker's first line could come out without its time.
    const QTime now = QTime::currentTime();
    const QString time =
        QString::asprintf("%02d:%02d:%02d.%03d", now.hour(), now.minute(), now.second(), now.msec());
    if (logging.value(type, false)) {
        QMutexLocker lock(&writeMutex());
        if (logToFile) {
            if (fileIsOpened) {
                // One pass: a "%1" inside the text stays as it is.
                const QByteArray line = QStringLiteral("%1 %2: %3\n").arg(time, word, text).toLocal8Bit();
                outFile.write(line);
                outFile.flush();
            }
        } else {
            std::fprintf(stderr, "%s %s: %s\n", time.toLocal8Bit().constData(), word.toLocal8Bit().constData(),
                         text.toLocal8Bit().constData());
            std::fflush(stderr);
        }
    }
    if (type == QtFatalMsg)
        std::abort();
}
