#pragma once

// The shelf timers on the executor: they tick once a second while it cooks,
// pause with it, and keep the last step of a finished recipe going while a
// timer still runs. The end of such an extension is confirmed when the page
// goes, so that nothing holds the oven once the cook has left; one that
// ends before a late board shows its endless step ends that step once the
// board does. The extension goes on only in the run handed to it; any other
// run that starts ends it.

#include "cooking/CookingManager.h"
#include "cooking/SimpleTrayManager.h"

class Oven;
class SimpleTray;
class Timer;

class SimpleTrayManagerImplementation : public SimpleTrayManager
{
    Q_OBJECT
public:
    static constexpr int TickIntervalMs = 1000;
    // Trays before the board has told how many shelves the oven has.
    static constexpr int InitialTrays = 21;

    SimpleTrayManagerImplementation(Oven* oven, CookingManager* cookingManager, QObject* parent = nullptr);
    // Takes ownership of the tick timer (tests fire it by hand).
    SimpleTrayManagerImplementation(Oven* oven, CookingManager* cookingManager, QObject* parent, Timer* tickTimer);

    void init() override;

public slots:
    void clear() override;
    void start() override;
    void stop() override;
    void pause() override;
    void resume() override;
    void startTimer(int tray) override;
    void stopTimer(int tray) override;
    void setTimer(int tray, int seconds) override;
    bool isTrayTimerFinished(int tray) override;
    void confirmFinishedTray(int tray) override;
    void confirmAllFinishedTrays() override;
    int getTimerTime(int tray) override;
    int getNumOfRunningTimer() override;
    int getNumOfFinishedTimer() override;
    int getNextFinishTime() override;
    QList<QObject*> getTrayList() override;
    bool isExtendingCooking() const override;
    void setExtendCooking(bool extend) override;
    void restartTray(int tray, int seconds) override;
    void endExtendedCooking() override;

private:
    SimpleTray* trayAt(int tray) const;
    void tickAllTrays();
    // The next finish time of the timers running now (0 when none runs);
    // ticked() when it changed.
    void settleNextFinishTime();
    void handleCookingFinished();
    void handleFinishConfirmed();
    void handleResumeCooking(int pauseSeconds);
    void handleAllTraysFinished();
    // Sends the last step without algorithm as the running step: the board
    // ends the endless step.
    void endEndlessStep();
    // The board runs (or holds) the step it was sent last.
    bool showsEndlessStep() const;
    void sendOwedEnd();
    void makeTrays(int count);
    // A new run, or a cancelled one: no end of an extension is pending.
    void forgetEnd();
    // What is held for the end of a run that is no longer the executor's
    // current one is forgotten; an extension whose endless step ran in it
    // is over.
    void dropEndOfOtherRun();

    Oven* m_oven;
    CookingManager* m_cooking;
    Timer* m_tickTimer;
    int m_nextFinishTime = 0;
    bool m_extendCooking = false;
    // The extension is handed to the run that the executor starts next: the
    // cook went on with it, or the warm start takes it up again.
    bool m_handingOn = false;
    // The extension has ended on the board; its end waits for the cook.
    bool m_endWaits = false;
    // The page went while the extension ran: its end is confirmed as it comes.
    bool m_confirmEnd = false;
    // The extension's endless step has gone to the executor.
    bool m_endlessSent = false;
    // The extension ended before the board showed its endless step: the
    // step is ended as soon as the board shows it.
    bool m_endOwed = false;
    // That end has gone to the board; the finish it brings ends the
    // extension.
    bool m_endGoing = false;
    // The executor's run that the flags above belong to: the extension's
    // endless step, or the run whose finish waits (or begins the extension). Each acts only while
    // that run is the executor's current one.
    quint64 m_endRun = 0;
    QList<SimpleTray*> m_trays;
};
