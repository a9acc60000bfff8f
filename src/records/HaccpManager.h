#pragma once

// The oven's food-safety (HACCP) record: every oven, cooking, cleaning and
// error event becomes one line of the log file of this start, the chamber and
// core temperatures follow every data interval while food cooks, and all log
// files can be exported as one file.

#include "core/BaseManager.h"

#include <QDateTime>
#include <QString>

#include <functional>

class BaseScreenSwitcher;
class CleaningManager;
class CookingManager;
class ErrorHandler;
class IndividualCookingManager;
class Oven;
class ParallelCookingManager;
class ShutdownManager;
class SprindoManager;
class Timer;

class HaccpManager : public BaseManager
{
    Q_OBJECT
public:
    class Impl;

    // The quick-start manager and the screen switcher are taken and not used.
    // The data timer and the sync timer (both owned) and the clock of the
    // records' date and time may be given by tests; by default real timers
    // and the local time. The USB folder is the USB stick's, where exports
    // with clearing go: a clearing cut there is finished at a later start;
    // without one, the record of a cut clearing is set aside, logs kept.
    HaccpManager(Oven* oven, IndividualCookingManager* individualCookingManager, SprindoManager* sprindoManager,
                 ParallelCookingManager* parallelCookingManager, CookingManager* cookingManager,
                 BaseScreenSwitcher* screenSwitcher, CleaningManager* cleaningManager, ErrorHandler* errorHandler,
                 ShutdownManager* shutdownManager, QObject* parent, Timer* dataTimer = nullptr,
                 std::function<QDateTime()> clock = {}, Timer* syncTimer = nullptr,
                 const QString& usbFolder = QString());
    ~HaccpManager() override;

    // Writes every record of every log file, renumbered, under a header into
    // one new file in the folder and returns its path; empty when no file
    // reached the folder. With clear, the exported log files are removed and
    // the recorder goes on in log file number 1. Blocks the caller until done.
    QString exportHACCP(QString const& folder, bool clear);

    // Puts every record handed over so far on the disk, after those still
    // on their way to the logger; then calls done on this manager's thread
    // with whether they are all there.
    void syncHandedOver(std::function<void(bool synced)> done);

    Impl* getImpl() const { return d; }

public slots:
    void init() override;
    void reconfigure(SettingsInterface& settings) override;

signals:
    void log(QString event, QString logdata);

private:
    Impl* d;
};
