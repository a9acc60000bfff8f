/*
 * Keeps at most one event current and drives its sound, the buzzer request and the timer that can
 * end it. notify() starts an alert, notifyTimed() adds a time limit, and stopNotification(),
 * called directly or by the timer, clears the event so that it can sound again. The other methods
 * just emit signals and leave the alert alone.
 */
#include "core/NotificationManager.h"

#include "core/OvenSound.h"
#include "core/TimerImplementation.h"

#include <climits>
#include <cstdio>

struct NotificationManager::Private
{
    NotificationManager* q;
    OvenSound* sound;
    Timer* timer;
    int currentEvent = None;
};

NotificationManager::NotificationManager(OvenSound* sound, QObject* parent)
    : NotificationManager(sound, new TimerImplementation, parent)
{
}

NotificationManager::NotificationManager(OvenSound* sound, Timer* timer, QObject* parent)
    : BaseManager(parent)
    , d(new Private{this, sound, timer})
{
    timer->setParent(this);
    timer->setSingleShot(true);
    // The end of a timed alert ends its event too, so the next one sounds.
    connect(timer, &Timer::timeout, this, [this] { stopNotification(); });
}

NotificationManager::~NotificationManager()
{
    delete d;
}

void NotificationManager::showMessage(const QString& text, int seconds)
{
    emit messageNotificationRequested(text, seconds);
}

void NotificationManager::notify(NotificationManager::Event event)
{
    // The range also refuses None, so an alert cannot be ended through notify().
    if (event < RecipeReady || event > CleaningDoorOpen) {
        std::fprintf(stderr, "NotificationManager: unhandled notification event %d ignored\n", int(event));
        return;
    }
    // A repeat returns before the timer is stopped, so a time limit already running for this event
    // stays in force.
    if (event == d->currentEvent)
        return;
    d->currentEvent = event;
    // A timer left from the alert this one replaces must not end it.
    d->timer->stop();
    switch (event) {
    case RecipeReady:
        d->sound->play(OvenSound::RecipeReady);
        emit signalTowerBuzzerRequested(true);
        break;
    case Notice:
        d->sound->play(OvenSound::Notice);
        break;
    case CookingDoorOpen:
        d->sound->play(OvenSound::CookingDoorOpen);
        break;
    case CleaningDoorOpen:
        d->sound->play(OvenSound::CleaningDoorOpen);
        break;
    case None:
        break;
    }
}

void NotificationManager::notifyTimed(NotificationManager::Event event, int seconds)
{
    if (event < RecipeReady || event > CleaningDoorOpen) {
        std::fprintf(stderr, "NotificationManager: unhandled notification event %d ignored\n", int(event));
        return;
    }
    // Must come before the timer is started, because notify() stops the timer when the event
    // changes and the new limit would be lost.
    notify(event);
    // Multiplied in 64 bits and then clamped: 3,000,000 s gives 3,000,000,000 ms, which is cut to
    // INT_MAX (2,147,483,647), and negative seconds become 0.
    d->timer->setInterval(int(qBound<qint64>(0, qint64(seconds) * 1000, INT_MAX)));
    d->timer->start();
}

void NotificationManager::stopNotification()
{
    d->timer->stop();
    if (d->currentEvent == None)
        return;
    // Cleared before the signal below, so a slot that calls notify() in response is not taken for
    // a repeat.
    d->currentEvent = None;
    d->sound->stop();
    emit signalTowerBuzzerRequested(false);
}

void NotificationManager::notifyCleaningProfileEvent(int level)
{
    emit cleaningProfileEvent(level);
}

void NotificationManager::notifyCleaningProfileInfo(const QString& name, const QString& time)
{
    emit cleaningProfileInfo(name, time);
}

void NotificationManager::startCleaning()
{
    emit startScheduledCleaning();
}
