#pragma once

// The private part of the HACCP recorder: the log file of this start, the
// record frame and number, one handler per source signal, the data timer of
// the temperature records and the hand-over of every line to the logger on
// a thread of its own. Everything here runs on the GUI thread; the logger is
// reached only through the queued signals.

#include "records/HaccpManager.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class Error;
class Logger;
class QThread;
class Recipe;
class SafeFile;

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
         Timer* dataTimer, std::function<QDateTime()> clock, Timer* syncTimer = nullptr,
         const QString& usbFolder = QString());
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
    void syncHandedOver(std::function<void(bool synced)> done);

    // Removes a log file or the record of a clearing; tests stop the program
    // at a chosen removal.
    using Remover = std::function<bool(const QString& path)>;
    void setRemover(Remover remover) { m_remove = std::move(remover); }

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
    // Every END and CANCEL belongs to a run whose START is on record and
    // has not ended yet; a manager that tells the end of a run it never
    // started, or tells an end twice, writes nothing.
    void logCleaningStarted();
    void logCleaningFinished();
    void logCleaningCanceled();
    void logIndividualStarted();
    void logIndividualTakenUp();
    void logIndividualFinished();
    // The manual cooking runs under a job whose start is on record: not
    // without one, nor under the one a resume made for itself.
    bool hasRecordedJob() const;
    void logIndividualCanceled();
    void logIndividualChanged();
    void logTrayRecipeStarted(const QString& recipeId, int selectedTrayBitField);
    void logTrayRecipeFinished(const QString& recipeId, int selectedTrayBitField);
    void logTrayCanceled(int trayIndex);
    // The shelves' cooking stopped or interrupted as a whole.
    void logShelvesCanceled();
    void logStepIndexChanged(int newIndex);

    // Shelves taken up after a power loss are being started again: from
    // the warm start setting the manager's flag until the manager announces
    // the resume done. The flag alone may stay set while new shelves start.
    bool resumingShelves() const;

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
    // Writes the export beside its name and leaves it open, on the disk
    // but not yet under its name; the log files it took in exported.
    bool writeExport(SafeFile& file, const QString& path, QStringList* exported) const;
    QString exportHeader() const;

    // Before an export with clearing takes its name, which logs it took is
    // recorded, so a cut while they are removed is finished later: no record
    // goes into two exports, none is lost.
    bool recordClearing(const QString& target, const QStringList& exported);
    // Removes the exported logs, then the record of the clearing.
    void clearExported(const QString& target, const QStringList& exported);
    // Finishes a clearing that a cut left (at the start, and before each
    // export): the logs go when their export is in its folder; they stay
    // when the folder holds no export; with the folder away (a stick not
    // plugged in) the record waits, unless an export with clearing is about
    // to take these logs again. A record not as an export writes it is set
    // aside and removes nothing.
    void finishClearing(bool clearingFollows);
    // Reads a record of a clearing as an export writes it (an export's name
    // directly in the USB folder, bare names of regular log files): its
    // export, the listed logs still there and their count; else the reason
    // it is not such a record.
    const char* readClearing(const QByteArray& text, QString* target, QStringList* left, int* listed) const;
    void setClearingAside(const char* reason);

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
    // A cooking resumed after a power loss is taken back to the step it
    // stood in; that step's change was recorded before the cut.
    bool m_resumedStepPending = false;
    // A manual cooking resumed after a power loss waits for the job the
    // warm start hands it.
    bool m_handOverPending = false;
    // The job the restart of a resumed manual cooking made: no cooking of
    // the records. A run still under it was handed no job.
    QByteArray m_restartJob;
    // The shelves of this start's warm start have been taken up.
    bool m_shelvesTakenUp = false;
    // The runs whose START is on record (in this log or, for a run taken up
    // after a power loss, in the one before) and not yet ended: the starts
    // of manual cooking, the shelves of each tray recipe by its id (a
    // recipe started without shelves stays listed with none), and the
    // cleaning.
    int m_openManual = 0;
    QHash<QString, quint32> m_openShelves;
    bool m_cleaningOpen = false;
    std::function<QDateTime()> m_clock;
    QString m_logFile;
    QThread* m_loggerThread = nullptr;
    Remover m_remove;
    // The USB stick's folder: the only place an export with clearing writes.
    QString m_usbFolder;
};
