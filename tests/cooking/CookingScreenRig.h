#pragma once

// The cooking page's controller over recording stand-ins, with its update
// and smoker-reminder timers fired by hand. Status changes the page shows
// are logged too ("state N", "box N"), beside the stand-ins' calls.

#include "CookingScreenFakes.h"
#include "ManualTimer.h"
#include "RecordingLink.h"

#include "cooking/CookingViewController.h"

#include <QCoreApplication>

struct CookingScreenRig
{
    CookingScreenRig()
    {
        QObject::connect(controller.getCookingStatus(), &CookingStatusValues::cookingStateChanged,
                         [this](int state) { log << QStringLiteral("state %1").arg(state); });
        QObject::connect(controller.getCookingStatus(), &CookingStatusValues::smokerBoxStateChanged,
                         [this](int box) { log << QStringLiteral("box %1").arg(box); });
        QObject::connect(&controller, &CookingViewController::cookingNotPossible,
                         [this] { log << QStringLiteral("cookingNotPossible"); });
        QObject::connect(&controller, &CookingViewController::editingToWarmstartCooking,
                         [this] { log << QStringLiteral("editingToWarmstartCooking"); });
        // The machine enters its first state from the event loop.
        QCoreApplication::processEvents();
    }

    // The active state without its parents (InScreen, Running).
    QString leaf() const
    {
        QStringList states = controller.activeStates();
        states.removeAll(QStringLiteral("InScreen"));
        states.removeAll(QStringLiteral("Running"));
        return states.join(QLatin1Char(','));
    }

    QStringList log;
    RecordingLink link;
    ErrorHandlerImplementation errors { &link, nullptr, new ManualTimer };
    FakeOven oven { &log };
    FakeCookingManager cooking { &log, errors };
    FakeIndividualCookingManager manager { &log, &oven };
    RecordingNotifications notifications { &log };
    ManualTimer* updateTimer = new ManualTimer;
    ManualTimer* reminder = new ManualTimer;
    CookingViewController controller { &oven, &manager, &cooking, &notifications, nullptr, updateTimer, reminder };
};
