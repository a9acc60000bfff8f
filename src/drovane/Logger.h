#pragma once

// The update service's own message log: every qDebug/qInfo/qWarning/qCritical/
// qFatal of the process becomes one line "hh:mm:ss.zzz Type: text" in the log
// file, written whole even when several threads log at once. The log's folder
// is made when missing.

#include <QFile>
#include <QHash>
#include <QString>
#include <QtGlobal>

class Logger
{
public:
    static Logger& getInstance();
    static void setLogToFile(bool toFile);
    // Whether the log file is open; when not, why (for the one line the program ends with).
    static bool isFileOpened() { return fileIsOpened; }
    static QString openError() { return openErrorText; }
    static void drMessageOutput(QtMsgType type, const QMessageLogContext& context, const QString& text);

    // Set before the first getInstance(); a board path, looked up through the platform seam.
    static QString logFilePath;

    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

private:
    Logger();

    static QFile outFile;
    static QHash<int, bool> logging;
    static bool logToFile;
    static bool fileIsOpened;
    static QString openErrorText;
};
