#pragma once

// Lets a cooking survive a power loss: keeps a small record of the running
// manual or quick-start cooking in "ws/" and, at the next boot, restarts it
// shifted by the outage, or announces that the food must be removed. Also
// remembers the cooking mode used last, for the first screen at boot.

#include "core/BaseManager.h"

class CookingClock;
class IndividualCookingManager;
class Oven;
class ParallelCookingManager;
class QThread;
class SimpleTrayManager;
class SprindoManager;
class Timer;

class WarmstartCooking : public BaseManager
{
    Q_OBJECT
public:
    enum Mode { Individual = 0, Sprindo = 1, SprindoAutomated = 2 };
    Q_ENUM(Mode)

    static constexpr int DefaultTickerIntervalMs = 5000;
    // Shorter ticker intervals would keep postponing the ticker file's write.
    static constexpr int MinimumTickerIntervalMs = 1000;
    static constexpr int DefaultBrownoutRecoverySeconds = 600;
    static constexpr int FoldingIntervalMs = 100;

    // What tests hand in instead of the real timers, clock and thread; a
    // null member gets the real one. The timers are adopted.
    struct Collaborators
    {
        Timer* ticker = nullptr;
        Timer* storeTimer = nullptr;
        Timer* tickTimer = nullptr;
        Timer* recipeTimer = nullptr;
        const CookingClock* clock = nullptr;
        // The background thread; the model's when null.
        QThread* backgroundThread = nullptr;
    };

    // None of the five is owned.
    WarmstartCooking(IndividualCookingManager* individual, SimpleTrayManager* trays, ParallelCookingManager* parallel,
                     SprindoManager* sprindo, Oven* oven, QObject* parent = nullptr);
    WarmstartCooking(IndividualCookingManager* individual, SimpleTrayManager* trays, ParallelCookingManager* parallel,
                     SprindoManager* sprindo, Oven* oven, const Collaborators& collaborators,
                     QObject* parent = nullptr);
    ~WarmstartCooking() override;

    void init() override;
    void reconfigure(SettingsInterface& settings) override;

    bool isDetected() const;
    bool isSprindo() const;
    // Only when isDetected().
    void resume();
    void clear(bool keepWhileTraysRun);
    void clearSprg();
    void clearTraySprg(int trayIndex);
    void setRecentlyUsedMode(WarmstartCooking::Mode mode);
    // 0 when nothing was recorded.
    int getRecentlyUsedMode() const;

    // For tests and the status line: the ticker interval and brownout time in use.
    int getTickerInterval() const;
    int getBrownoutRecoveryTime() const;

signals:
    // Seconds without power.
    void blackOutDurationExceeded(int blackOutDuration);

private:
    class Impl;
    Impl* d;
};
