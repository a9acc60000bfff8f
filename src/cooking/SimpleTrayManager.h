#pragma once

// The shelf timers of manual cooking: one count-down per shelf that runs
// while the executor cooks. A recipe that ends while timers still run goes
// on with its last step, endlessly, until the last timer has run out.
// Tray numbers are 0-based; a number past the trays does nothing.

#include "core/BaseManager.h"

#include <QList>

class SimpleTrayManager : public BaseManager
{
    Q_OBJECT
public:
    explicit SimpleTrayManager(QObject* parent = nullptr);
    ~SimpleTrayManager() override = default;

public slots:
    virtual void clear() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void startTimer(int tray) = 0;
    virtual void stopTimer(int tray) = 0;
    virtual void setTimer(int tray, int seconds) = 0;
    virtual bool isTrayTimerFinished(int tray) = 0;
    virtual void confirmFinishedTray(int tray) = 0;
    virtual void confirmAllFinishedTrays() = 0;
    virtual int getTimerTime(int tray) = 0;
    virtual int getNumOfRunningTimer() = 0;
    virtual int getNumOfFinishedTimer() = 0;
    virtual int getNextFinishTime() = 0;
    // The manager's own trays (SimpleTray); init() replaces them.
    virtual QList<QObject*> getTrayList() = 0;
    virtual bool isExtendingCooking() const = 0;
    virtual void setExtendCooking(bool extend) = 0;
    virtual void restartTray(int tray, int seconds) = 0;
    // Ends an extended cooking at once: the endless step on the board ends,
    // nothing starts it again, and each timer still running stops with
    // trayStopped().
    virtual void endExtendedCooking() = 0;

signals:
    void ticked();
    void trayStarted(int trayId);
    void trayFinished(int trayId);
    void trayStopped(int trayId);
    void trayFinishConfirmed(int trayid);
    void allTraysFinished();
    // getTrayList() holds other trays now; the old ones are deleted soon.
    void trayListChanged();
};
