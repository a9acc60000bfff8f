#pragma once

// The error log "log/errorLog.dat": one line per event, appended on the
// background thread so the GUI thread never waits for the file.

#include "errors/ErrorLogger.h"

class ErrorHandler;
class QThread;

class ErrorLoggerImplementation : public ErrorLogger
{
    Q_OBJECT
public:
    // Lines go to the model's background thread unless a thread is given.
    explicit ErrorLoggerImplementation(ErrorHandler* handler, QObject* parent = nullptr, QThread* thread = nullptr);

    QString getFilePath() const { return m_filePath; }

    // Creates the folder of the log.
    void init() override;

public slots:
    void logError(Error error) override;
    void logClearedError(Error error) override;
    void logAssertion(const QString& fileName, int lineNumber) override;
    void log(const QString& message) override;

private:
    QString m_filePath;
    QThread* m_thread;
};
