#pragma once

// The private part of the HACCP recorder: the log file of this start, the
// record frame and number, one handler per source signal, the data timer of
// the temperature records and the hand-over of every line to the logger on
// a thread of its own. Everything here runs on the GUI thread; the logger is
// reached only through the queued signals.

#include "records/HaccpManager.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class Error;
class Logger;
class QThread;
class Recipe;

class HaccpManager::Impl : public QObject
{
    Q_OBJECT
public:
    // Bounds of the data interval in seconds (the setting's own range).
    static constexpr int MinDataInterval = 10;
    static constexpr int MaxDataInterval = 240;
    static constexpr int DefaultDataInterval = 10;
    // The longest a record waits for the disk: the first record of a batch
    // starts the sync timer, everything handed over until it fires goes out
    // with one write.
    static constexpr int SyncDelayMs = 1000;

    Impl(HaccpManager* owner, Oven* oven, IndividualCookingManager* individualCookingManager,
         ParallelCookingManager* parallelCookingManager, CookingManager* cookingManager,
         CleaningManager* cleaningManager, ErrorHandler* errorHandler, ShutdownManager* shutdownManager,
         Timer* dataTimer, std::function<QDateTime()> clock, Timer* syncTimer = nullptr);
    ~Impl() override;

    // The next log file in the folder: one above the highest number that a
    // "*.log" name (any case) starts with, at least eight digits.
    static QString getLogFileName(const QString& folder = QStringLiteral("log"));
    // "<number>;<yyyy.M.d>;<HH.mm.ss>"; every call takes the next number.
    QString getIdentifierAndTimestamp();

    void setDataInterval(int seconds);
    int getDataInterval() const { return m_dataInterval; }
    int getRunningPrograms() const { return m_runningPrograms; }
    int getRecordNumber() const { return m_recordNumber; }
    QString getLogFile() const { return m_logFile; }
    bool isDataTimerActive() const;

    // Moves the logger to a thread of its own and writes the start record.
    void start();
    QString exportHACCP(const QString& folder, bool clear);

    void logOvenStarted();
    void logDataSet();
    void logCookingCancel();

signals:
    void doLogSync();
    void doLogSetLogFile(QString newLogFile);
    void doLog(QString log);

private:
    void connectSources(IndividualCookingManager* individual, ParallelCookingManager* parallel,
                        CookingManager* cooking, CleaningManager* cleaning, ErrorHandler* errors,
                        ShutdownManager* shutdown);

    // Record handlers, one per source signal.
    void logOvenEvent(int code);
    void logShutdown();
    void logError(const Error& error);
    void logAssert(const QString& name, int line);
    void logCleaningStarted();
    void logCleaningFinished();
    void logCleaningCanceled();
    void logIndividualStarted();
    void logIndividualFinished();
    void logIndividualCanceled();
    void logIndividualChanged();
    void logTrayRecipeStarted(const QString& recipeId, int selectedTrayBitField);
    void logTrayRecipeFinished(const QString& recipeId, int selectedTrayBitField);
    void logTrayCanceled(int trayIndex);
    void logStepIndexChanged(int newIndex);

    // One record: kind, frame, fields, joined with ";". The fields go in as
    // they are.
    QString record(const QString& kind, const QStringList& fields);
    // Hands the line to the logger and, with an event, emits the copy.
    void write(const QString& line, const QString& event = QString(), const QString& copy = QString());

    void startDataTimer();
    void addRunning(int count);
    void removeRunning(int count);
    void reset();

    // Blocks until the logger has written what it holds.
    void flushLogger();
    QString nextExportName(const QString& folder, const QString& stamp) const;
    bool writeExport(const QString& path, QStringList* exported) const;
    QString exportHeader() const;

    const Recipe* trayRecipe(const QString& recipeId) const;

    int m_dataInterval = DefaultDataInterval;
    HaccpManager* m_owner;
    Oven* m_oven;
    IndividualCookingManager* m_individual;
    ParallelCookingManager* m_parallel;
    CookingManager* m_cooking;
    CleaningManager* m_cleaning;
    QPointer<Logger> m_logger;
    Timer* m_dataTimer;
    Timer* m_syncTimer;
    int m_runningPrograms = 0;
    int m_recordNumber = 1;
    std::function<QDateTime()> m_clock;
    QString m_logFile;
    QThread* m_loggerThread = nullptr;
};
