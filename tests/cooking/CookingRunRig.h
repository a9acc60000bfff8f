#pragma once

// A manual cooking as the cooking page runs it, over the real managers (see
// ManualCookingRig: the executor, the oven and manual cooking over a
// recording board link), with the shelf timers and the page's two
// controllers built as the program builds them. The timers fire by hand;
// the notifications only note what they are asked. The page has been
// entered and the oven is configured; the test plays the board.

#include "ManualCookingRig.h"
#include "ManualTimer.h"

#include "cooking/CookingViewController.h"
#include "cooking/SimpleTrayManagerImplementation.h"
#include "cooking/TrayViewController.h"
#include "core/NotificationManager.h"

#include <QCoreApplication>

// The sounds are the edge here: what was asked of them is noted.
class NotedNotifications : public NotificationManager
{
public:
    explicit NotedNotifications(QStringList* log) : NotificationManager(nullptr, nullptr), m_log(log) {}

    void notify(NotificationManager::Event event) override { *m_log << QStringLiteral("notify %1").arg(int(event)); }
    void stopNotification() override { *m_log << QStringLiteral("stopNotification"); }

private:
    QStringList* m_log;
};

struct CookingRunRig : ManualCookingRig
{
    static constexpr int Shelves = 3;

    CookingRunRig()
    {
        config.tunables.setNumOfTrays(Shelves);
        trays.init();
        // The machine enters its first state from the event loop; the old
        // trays go there too.
        QCoreApplication::processEvents();
        config.announce();
        oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
        emit page.screenEntered();
        emit trayView.screenEntered();
        link.calls.clear();
        link.steps.clear();
    }

    // The page's own steps from the start button to the running first step
    // (no pre-step is needed: the oven offers none).
    void start()
    {
        emit page.startButtonClicked();
        emit page.skipPreheatClicked();
    }

    // The oven offers a preheat: the chamber is cold.
    void offerPreheat()
    {
        config.tunables.setValueByIndex(158, 0x0001);
        config.tunables.setValueByIndex(159, 500);
        config.announce();
    }

    // The panel goes to another screen: the model sets the screen's
    // operating mode, then the page goes away.
    void leavePage(SibAdapter::OperatingMode::Mode mode)
    {
        oven.setOperatingMode(mode);
        emit trayView.screenExited();
        emit page.screenExited();
    }

    // The board's records since the last look, as "process/stop/step/time":
    // words 0, 1, the step number (low byte of word 4) and the time.
    QStringList takeBoardRecords()
    {
        QStringList records;
        for (const SibAdapter::CookingProcess& record : link.steps) {
            const unsigned time = (unsigned(record.word(5)) << 16) | record.word(6);
            records << QStringLiteral("%1/%2/%3/%4")
                           .arg(record.word(0))
                           .arg(record.word(1))
                           .arg(record.word(4) & 0xff)
                           .arg(time);
        }
        link.steps.clear();
        return records;
    }

    QStringList notes;
    NotedNotifications notifications { &notes };
    ManualTimer* trayTick = new ManualTimer;
    SimpleTrayManagerImplementation trays { &oven, &cooking, nullptr, trayTick };
    ManualTimer* updateTimer = new ManualTimer;
    ManualTimer* reminder = new ManualTimer;
    CookingViewController page { &oven, &manager, &cooking, &notifications, nullptr, updateTimer, reminder };
    TrayViewController trayView { &trays, &cooking };
};
