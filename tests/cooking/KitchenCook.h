#pragma once

// The cook of the simulated kitchen: goes from page to page and touches
// what a page offers, at random (KitchenDice), as a busy kitchen does:
// Start, Stop, a change of the running step, shelf timers and the end of
// an extension, a quick-start recipe and shelf, the door, a cleaning
// started or cancelled, leaving the page. The page decides what a touch
// does; the cook only tells the watch what it asked for.
//
// Manual cooking cooks at set-points of x.5 C, each used once in a
// kitchen, so that every record on the board tells whose it is.
//
// When the board behaves again the cook lets the runs go on, answers what
// the panel asks (the door, a cleaning's request), and then, as its last
// act, stops everything and starts a new manual cooking: that it starts
// within a bounded time is rule d.

#include "KitchenBoard.h"
#include "KitchenDice.h"
#include "KitchenPanel.h"
#include "KitchenWatch.h"
#include "RecipeText.h"

#include "cooking/CookingStepValues.h"

#include <QStringList>

#include <functional>

class KitchenCook
{
public:
    enum class Page { Main, Cooking, QuickStart, Automated, Cleaning };
    using Note = KitchenWatch::Note;

    KitchenCook(KitchenPanel& panel, KitchenBoard& board, KitchenDice& dice, KitchenWatch& watch, Note note,
                const qint64* now)
        : m_panel(panel), m_board(board), m_dice(dice), m_watch(watch), m_note(std::move(note)), m_now(now)
        , m_steamPoint(31 + dice.between(0, 60)), m_hotPoint(131 + dice.between(0, 100))
    {
    }

    Page page() const { return m_page; }

    // Before the kitchen opens: the recipe the cooking page will show.
    void chooseFirstRecipe() { loadRecipe(); }

    // ------------------------------------------------------------ at random

    void act()
    {
        switch (m_page) {
        case Page::Main:
            actOnMain();
            break;
        case Page::Cooking:
            actOnCookingPage();
            break;
        case Page::QuickStart:
            actOnQuickStart();
            break;
        case Page::Automated:
            actOnAutomated();
            break;
        case Page::Cleaning:
            actOnCleaningPage();
            break;
        }
    }

    // Every event: the door closes when the cook said it would; once the
    // board behaves, the cook answers what the panel asks of it.
    void tick(bool answering)
    {
        if (m_doorCloseAt >= 0 && *m_now >= m_doorCloseAt) {
            m_doorCloseAt = -1;
            if (m_board.picture().doorOpen)
                touch(QStringLiteral("closes the door"), [this] { m_board.setDoorOpen(false); });
        }
        if (answering && *m_now >= m_nextAnswer) {
            m_nextAnswer = *m_now + 2000;
            answer();
        }
    }

    // ------------------------------------------------------------ the last act (d)

    // Stops everything there is to stop; true once the oven is free: the
    // board neither cooks nor cleans, the panel holds nothing.
    bool freeTheOven()
    {
        if (m_board.picture().doorOpen) {
            touch(QStringLiteral("closes the door"), [this] { m_board.setDoorOpen(false); });
            return false;
        }
        if (m_page == Page::QuickStart || m_page == Page::Automated) {
            leave();
            return false;
        }
        // A finished cooking: the cook takes the food out (the door open for
        // a moment, then shut again before the next look).
        if (m_board.picture().cooking == BoardPicture::Finished) {
            touch(QStringLiteral("opens the door"), [this] {
                m_watch.cookOpensTheDoor();
                m_board.setDoorOpen(true);
            });
            m_doorCloseAt = *m_now + 500;
            return false;
        }
        // The cooking page offers Stop for a manual cooking, an extension, or
        // whatever the oven still cooks with no page of its own.
        if (m_panel.manual.isIndividualCooking() || m_panel.trays.isExtendingCooking()
            || (m_panel.cooking.isCooking() && m_board.picture().cookingRuns())) {
            if (m_page != Page::Cooking)
                go(Page::Cooking);
            else
                touch(QStringLiteral("taps Stop"), [this] { emit m_panel.page.stopButtonClicked(); }, StopsManual);
            return false;
        }
        if (m_panel.cleaning.isRunning() || m_panel.cleaning.getCleaningState() != CleaningManager::Idle) {
            if (m_page != Page::Cleaning) {
                go(Page::Cleaning);
                return false;
            }
            // Asked to close a door that is shut, the cook opens it; it is
            // shut again at the next look.
            if (m_panel.cleaning.isRunning() && m_panel.cleaning.getCleaningState() == CleaningManager::WaitingForUser
                && m_panel.cleaning.getNotificationState() == CleaningManager::CloseDoor) {
                touch(QStringLiteral("opens the door"), [this] { m_board.setDoorOpen(true); });
                return false;
            }
            answer();
            if (m_panel.cleaning.isRunning() && m_panel.cleaning.isStoppable())
                cancelCleaning();
            return false;
        }
        const BoardPicture board = m_board.picture();
        return board.cooking == BoardPicture::Idle && !board.cleaningActive() && !m_panel.use.isHeldBy(OvenUse::Cooking)
            && !m_panel.use.isHeldBy(OvenUse::Cleaning);
    }

    // The new cooking of the last act: on the cooking page, a recipe of one
    // step, Start, then on through the pre-step. Its set-point tells it on
    // the board.
    void startProbe()
    {
        if (m_page != Page::Cooking)
            go(Page::Cooking);
        Recipe recipe = RecipeText::recipe(QStringLiteral("convection %1 600").arg(nextPoint(false)),
                                           QStringLiteral("Last"));
        m_probePoint = recipe.getStep(0)->getTemperature();
        touch(QStringLiteral("loads the last recipe (%1)").arg(m_probePoint), [&] { m_panel.manual.setRecipe(&recipe); });
        touch(QStringLiteral("taps Start"), [this] { emit m_panel.page.startButtonClicked(); });
    }
    // Until the board runs it: on through a pre-step, or Start again after
    // a refusal.
    bool probeRuns()
    {
        const BoardPicture board = m_board.picture();
        if (board.cooking == BoardPicture::Cooks && board.setPoint == m_probePoint && board.stopType != 6
            && board.stopType != 8)
            return true;
        if (*m_now < m_nextProbeTouch)
            return false;
        m_nextProbeTouch = *m_now + 1000;
        const QStringList states = m_panel.page.activeStates();
        if (states.contains(QStringLiteral("Idle")))
            touch(QStringLiteral("taps Start"), [this] { emit m_panel.page.startButtonClicked(); });
        else if (states.contains(QStringLiteral("Preheat")) || states.contains(QStringLiteral("Cooldown"))
                 || states.contains(QStringLiteral("SafeCooldown")) || states.contains(QStringLiteral("LoadWait")))
            touch(QStringLiteral("taps Skip"), [this] {
                m_watch.cookSkipsThePrestep();
                emit m_panel.page.skipPreheatClicked();
            });
        return false;
    }
    void stopProbe()
    {
        touch(QStringLiteral("taps Stop"), [this] { emit m_panel.page.stopButtonClicked(); }, StopsManual);
    }

private:
    enum Ends { EndsNothing = 0, StopsManual = 1, LeavesQuickStart = 2, LeavesAutomated = 4, CancelsCleaning = 8 };

    // One touch of the cook: told to the watch before, with the runs it
    // ends, so that what the panel sends on it is judged after.
    void touch(const QString& what, const std::function<void()>& action, int ends = EndsNothing)
    {
        // What happened before the touch in the same step (a status the
        // panel took in) is judged before it: a run that ended there is not
        // the one the touch begins.
        m_watch.afterEvent();
        m_note(QStringLiteral("cook %1").arg(what));
        m_watch.cookActs(what);
        if (ends & StopsManual) {
            m_watch.cookEndsManual();
            m_watch.endRuns(KitchenWatch::Kind::Manual, QStringLiteral("the cook's Stop"));
            m_watch.endRuns(KitchenWatch::Kind::Extension, QStringLiteral("the cook's Stop"));
        }
        if (ends & LeavesQuickStart)
            m_watch.endRuns(KitchenWatch::Kind::QuickStart, QStringLiteral("the cook left the page"));
        if (ends & LeavesAutomated)
            m_watch.endRuns(KitchenWatch::Kind::Automated, QStringLiteral("the cook left the page"));
        if (ends & CancelsCleaning) {
            m_watch.cookCancelsCleaning();
            m_watch.endRuns(KitchenWatch::Kind::Cleaning, QStringLiteral("the cook's cancel"));
        }
        action();
        m_watch.cookDone();
        // A touch is an event of its own: judged before the next.
        m_watch.afterEvent();
    }

    int nextPoint(bool steam)
    {
        // x.5 C: the manual cooking's own set-points, never used twice, and
        // within the oven's limits (steam up to 130 C, the rest to 250 C) so
        // that the record carries them as they are.
        int& point = steam ? m_steamPoint : m_hotPoint;
        const int value = point * 100 + 50;
        point = steam ? (point >= 129 ? 31 : point + 1) : (point >= 249 ? 131 : point + 1);
        return value;
    }

    QString randomRecipe()
    {
        const int steps = 1 + m_dice.weighted(std::initializer_list<int> { 10, 7, 3 });
        QStringList parts;
        for (int i = 0; i < steps; ++i) {
            const int algo = m_dice.between(1, 3);
            const char* names[] = { "none", "steam", "combi", "convection" };
            int time = m_dice.chance(0.25) ? m_dice.between(1, 6) : m_dice.between(8, 40);
            parts << QStringLiteral("%1 %2 %3").arg(QLatin1String(names[algo])).arg(nextPoint(algo == 1)).arg(time);
        }
        return parts.join(QStringLiteral("; "));
    }

    void go(Page page)
    {
        if (m_page == page)
            return;
        if (m_page != Page::Main)
            leave();
        using Mode = SibAdapter::OperatingMode;
        switch (page) {
        case Page::Main:
            break;
        case Page::Cooking:
            touch(QStringLiteral("goes to the cooking page"), [this] {
                m_panel.oven.setOperatingMode(Mode::Cooking);
                emit m_panel.page.screenEntered();
                emit m_panel.trayView.screenEntered();
            });
            // The cook picks what to cook first: every manual recipe cooks at
            // the kitchen's own set-points.
            if (!m_panel.manual.isIndividualCooking() && !m_panel.cooking.isCooking())
                loadRecipe();
            break;
        case Page::QuickStart:
            touch(QStringLiteral("goes to quick start"), [this] {
                m_panel.oven.setOperatingMode(Mode::Cooking);
                emit m_panel.quick->screenEntered();
            });
            break;
        case Page::Automated:
            touch(QStringLiteral("goes to automated quick start"), [this] {
                m_panel.oven.setOperatingMode(Mode::Cooking);
                emit m_panel.automated->screenEntered();
            });
            break;
        case Page::Cleaning:
            touch(QStringLiteral("goes to the cleaning page"),
                  [this] { m_panel.oven.setOperatingMode(Mode::Cleaning); });
            break;
        }
        m_page = page;
    }

    void leave()
    {
        using Mode = SibAdapter::OperatingMode;
        switch (m_page) {
        case Page::Main:
            return;
        case Page::Cooking:
            touch(QStringLiteral("leaves the cooking page"), [this] {
                m_panel.oven.setOperatingMode(Mode::MainScreen);
                emit m_panel.trayView.screenExited();
                emit m_panel.page.screenExited();
            });
            break;
        case Page::QuickStart:
            touch(QStringLiteral("leaves quick start"), [this] {
                m_panel.oven.setOperatingMode(Mode::MainScreen);
                emit m_panel.quick->screenExited();
            }, LeavesQuickStart);
            break;
        case Page::Automated:
            touch(QStringLiteral("leaves automated quick start"), [this] {
                m_panel.oven.setOperatingMode(Mode::MainScreen);
                emit m_panel.automated->screenExited();
            }, LeavesAutomated);
            break;
        case Page::Cleaning:
            touch(QStringLiteral("leaves the cleaning page"),
                  [this] { m_panel.oven.setOperatingMode(Mode::MainScreen); });
            break;
        }
        m_page = Page::Main;
    }

    void door()
    {
        if (m_board.picture().doorOpen) {
            touch(QStringLiteral("closes the door"), [this] { m_board.setDoorOpen(false); });
            return;
        }
        touch(QStringLiteral("opens the door"), [this] {
            m_watch.cookOpensTheDoor();
            m_board.setDoorOpen(true);
        });
        m_doorCloseAt = *m_now + m_dice.between(500, 8000);
    }

    // ------------------------------------------------------------ pages

    void actOnMain()
    {
        //                          cooking quick automated cleaning door
        const int choice = m_dice.weighted(std::initializer_list<int> { 6, 3, 3, 3, 1 });
        switch (choice) {
        case 0:
            go(Page::Cooking);
            break;
        case 1:
            go(Page::QuickStart);
            break;
        case 2:
            go(Page::Automated);
            break;
        case 3:
            go(Page::Cleaning);
            break;
        default:
            door();
            break;
        }
    }

    // What the cook does depends on what the page shows: a run is started
    // and followed through, now and then disturbed.
    void actOnCookingPage()
    {
        CookingViewController& page = m_panel.page;
        const QStringList states = page.activeStates();
        const auto shows = [&states](const char* state) { return states.contains(QLatin1String(state)); };
        const bool prestep = shows("Preheat") || shows("Cooldown") || shows("SafeCooldown");
        const bool loading = shows("LoadWait");
        const bool cooking = shows("Cooking");
        const bool finished = shows("Finished");
        const bool idle = !prestep && !loading && !cooking && !finished;
        const bool runs = m_panel.manual.isIndividualCooking() || m_panel.cooking.isCooking();
        // A finished cooking the cook confirms or extends; a change of its
        // time or temperature would be a new cooking, which this cook does
        // not ask for that way.
        const bool change = runs && m_panel.cooking.getCookingState() != CookingManager::Finished;
        const int tray = m_dice.between(0, 2);
        //                          wait recipe start skip stop temp time timer untimer confirm door leave
        const int choice = m_dice.weighted(std::initializer_list<int> {
            idle ? 1 : 8, idle && !runs ? 3 : 0, idle ? 8 : 1, prestep ? 3 : loading ? 6 : 1, 1,
            change ? 2 : 0, change ? 2 : 0, idle || cooking ? 3 : 1, cooking ? 2 : 1, finished ? 6 : 1,
            loading ? 4 : 2, 1 });
        switch (choice) {
        case 0:
            break;
        case 1:
            loadRecipe();
            break;
        case 2:
            touch(QStringLiteral("taps Start"), [&] { emit page.startButtonClicked(); });
            break;
        case 3:
            touch(QStringLiteral("taps Skip"), [&] {
                m_watch.cookSkipsThePrestep();
                emit page.skipPreheatClicked();
            });
            break;
        case 4:
            touch(QStringLiteral("taps Stop"), [&] { emit page.stopButtonClicked(); }, StopsManual);
            break;
        case 5: {
            const CookingStepValues* values = m_panel.manual.getCurrentCookingStep();
            const int point = nextPoint(values && values->getAlgo() == 1);
            touch(QStringLiteral("changes the temperature to %1").arg(point), [&] { emit page.temperatureChanged(point); });
            break;
        }
        case 6: {
            const int seconds = m_dice.chance(0.3) ? m_dice.between(1, 5) : m_dice.between(10, 120);
            touch(QStringLiteral("changes the time to %1 s").arg(seconds), [&] { emit page.timeChanged(seconds); });
            break;
        }
        case 7: {
            const int seconds = m_dice.chance(0.3) ? m_dice.between(1, 8) : m_dice.between(10, 60);
            touch(QStringLiteral("sets shelf timer %1 to %2 s").arg(tray + 1).arg(seconds),
                  [&] { emit m_panel.trayView.trayTimerSetup(tray, seconds); });
            break;
        }
        case 8:
            touch(QStringLiteral("stops shelf timer %1").arg(tray + 1),
                  [&] { emit m_panel.trayView.trayTimerStopped(tray); });
            break;
        case 9:
            touch(QStringLiteral("confirms the end (go on)"), [&] { emit page.confirmFinishedClicked(); });
            break;
        case 10:
            door();
            break;
        default:
            leave();
            break;
        }
    }

    void loadRecipe()
    {
        Recipe recipe = RecipeText::recipe(randomRecipe(), QStringLiteral("Manual"));
        touch(QStringLiteral("loads a recipe: %1").arg(describe(recipe)), [&] { m_panel.manual.setRecipe(&recipe); });
    }

    static QString describe(const Recipe& recipe)
    {
        QStringList steps;
        for (const auto& step : recipe.getAllSteps())
            steps << QStringLiteral("%1/%2/%3").arg(step->getAlgo()).arg(step->getTemperature()).arg(step->getTime());
        return steps.join(QLatin1Char(' '));
    }

    void actOnQuickStart()
    {
        SprindoViewController* page = m_panel.quick;
        const QStringList states = page->activeStates();
        const auto shows = [&states](const char* state) { return states.contains(QLatin1String(state)); };
        static const char* groups[] = { "g-bread", "g-meat", "g-veg" };
        static const char* recipes[] = { "r-rolls", "r-bun", "r-bagel", "r-roast", "r-ham", "r-veg" };
        const int tray = m_dice.between(0, 5);
        const bool choosing = shows("GroupSelection") || shows("AddRecipeSelection");
        const bool picking = shows("RecipeSelection");
        const bool placing = shows("TraySelection");
        const bool cooking = shows("CookingPhase");
        const bool waiting = shows("AutoPreheat") || shows("PreheatForRecipe") || shows("CooldownForRecipe");
        //                          wait group recipe tray back add cancel canceled wake stopTray everything door leave
        const int choice = m_dice.weighted(std::initializer_list<int> {
            waiting || cooking ? 8 : 2, choosing ? 6 : 1, picking ? 6 : 1, placing ? 6 : 1, 1, cooking ? 2 : 1, 1,
            waiting ? 1 : 0, shows("SleepMode") ? 4 : 0, cooking ? 1 : 0, 1, placing || cooking ? 3 : 1, 1 });
        switch (choice) {
        case 0:
            break;
        case 1: {
            const QString group = QString::fromLatin1(groups[m_dice.between(0, 2)]);
            touch(QStringLiteral("picks group %1").arg(group), [&] { emit page->groupSelected(group); });
            break;
        }
        case 2: {
            const QString recipe = QString::fromLatin1(recipes[m_dice.between(0, 5)]);
            touch(QStringLiteral("picks recipe %1").arg(recipe), [&] { emit page->recipeSelected(recipe); });
            break;
        }
        case 3:
            touch(QStringLiteral("touches shelf %1").arg(tray + 1), [&] { emit page->traySelected(tray); });
            break;
        case 4:
            touch(QStringLiteral("taps Back"), [&] { emit page->back(); });
            break;
        case 5:
            touch(QStringLiteral("taps Add"), [&] { emit page->addClicked(); });
            break;
        case 6:
            touch(QStringLiteral("taps Cancel"), [&] { emit page->cancelCooking(); });
            break;
        case 7:
            touch(QStringLiteral("cancels the preheat"), [&] { emit page->autoPreheatCanceled(); });
            break;
        case 8:
            touch(QStringLiteral("wakes the page"), [&] { emit page->wakeUpClicked(); });
            break;
        case 9:
            touch(QStringLiteral("stops shelf %1").arg(tray + 1), [&] { emit page->trayCanceled(tray); });
            break;
        case 10:
            touch(QStringLiteral("cancels everything"), [&] {
                m_watch.endRuns(KitchenWatch::Kind::QuickStart, QStringLiteral("the cook cancelled everything"));
                m_watch.cookEndsManual();
                emit page->cancelEverything();
            });
            break;
        case 11:
            door();
            break;
        default:
            leave();
            break;
        }
    }

    void actOnAutomated()
    {
        SprindoAutomatedViewController* page = m_panel.automated;
        const QStringList states = page->activeStates();
        const auto shows = [&states](const char* state) { return states.contains(QLatin1String(state)); };
        static const char* recipes[] = { "r-rolls", "r-bun", "r-bagel", "r-roast", "r-ham", "r-veg" };
        const int tray = m_dice.between(0, 5);
        const bool loading = shows("Loading") || shows("LoadingDoorOpen");
        const bool cooking = shows("CookingRunning") || shows("CookingDoorOpen");
        const bool ready = shows("Ready");
        //                          wait load stopTray remove confirm canceled wake everything door leave
        const int choice = m_dice.weighted(std::initializer_list<int> {
            6, loading ? 8 : 2, cooking ? 1 : 0, cooking ? 1 : 0, 1, shows("AutoPreheat") ? 1 : 0,
            shows("SleepMode") ? 4 : 0, 1, ready || loading || cooking ? 5 : 2, 1 });
        switch (choice) {
        case 0:
            break;
        case 1: {
            const QString recipe = QString::fromLatin1(recipes[m_dice.between(0, 5)]);
            touch(QStringLiteral("is seen loading %1 on shelf %2").arg(recipe).arg(tray + 1), [&] {
                m_panel.sprindo.selectRecipe(recipe);
                m_panel.sprindo.selectTray(tray);
            });
            break;
        }
        case 2:
            touch(QStringLiteral("stops shelf %1").arg(tray + 1), [&] { emit page->trayCanceled(tray); });
            break;
        case 3:
            touch(QStringLiteral("is seen taking shelf %1 out").arg(tray + 1),
                  [&] { m_panel.sprindo.requestCancelWhileCooking(tray); });
            break;
        case 4:
            touch(QStringLiteral("confirms the removal"), [&] { emit page->removeTrayConfirmed(); });
            break;
        case 5:
            touch(QStringLiteral("cancels the preheat"), [&] { emit page->autoPreheatCanceled(); });
            break;
        case 6:
            touch(QStringLiteral("wakes the page"), [&] { emit page->wakeUpClicked(); });
            break;
        case 7:
            touch(QStringLiteral("cancels everything"), [&] {
                m_watch.endRuns(KitchenWatch::Kind::Automated, QStringLiteral("the cook cancelled everything"));
                m_watch.cookEndsManual();
                emit page->cancelEverything();
            });
            break;
        case 8:
            door();
            break;
        default:
            leave();
            break;
        }
    }

    void actOnCleaningPage()
    {
        CleaningManagerImplementation& cleaning = m_panel.cleaning;
        const bool idle = !cleaning.isRunning() && cleaning.getCleaningState() == CleaningManager::Idle;
        //                          wait start cancel answer door leave
        const int choice = m_dice.weighted(std::initializer_list<int> {
            idle ? 1 : 8, idle ? 8 : 0, cleaning.isStoppable() && !idle ? 1 : 0, idle ? 0 : 3, 2, idle ? 2 : 1 });
        switch (choice) {
        case 0:
            break;
        case 1: {
            static const int types[] = { 4, 12, 15 };
            const int type = types[m_dice.between(0, 2)];
            touch(QStringLiteral("starts cleaning program %1").arg(type), [&] {
                if (cleaning.isRunning() || cleaning.getCleaningState() != CleaningManager::Idle)
                    return;
                // The page's program and its Start.
                m_watch.cleaningStartAsked();
                cleaning.loadProfile(CleaningProfile::Type(type), CleaningProfile::NoOptions);
                cleaning.startCleaning();
            });
            break;
        }
        case 2:
            cancelCleaning();
            break;
        case 3:
            answer();
            break;
        case 4:
            door();
            break;
        default:
            leave();
            break;
        }
    }

    void cancelCleaning()
    {
        if (!m_panel.cleaning.isRunning() || !m_panel.cleaning.isStoppable())
            return;
        touch(QStringLiteral("cancels the cleaning"), [this] { m_panel.cleaning.cancelCleaning(); }, CancelsCleaning);
    }

    // What the panel asks of the cook: a cleaning's request confirmed, its
    // end confirmed, an error acknowledged.
    void answer()
    {
        CleaningManagerImplementation& cleaning = m_panel.cleaning;
        // A request to add something, or a refill: the cook does it and
        // confirms. The door's requests the cook answers with the door.
        const int notification = cleaning.getNotificationState();
        const bool waits = cleaning.getCleaningState() == CleaningManager::WaitingForUser
            && notification == CleaningManager::None;
        if (cleaning.isRunning()
            && ((notification >= CleaningManager::AddDetergent && notification <= CleaningManager::NeedsCareAgent)
                || waits))
            touch(QStringLiteral("confirms the cleaning's request (%1)").arg(notification), [&] {
                if (notification == CleaningManager::AddDetergent || notification == CleaningManager::AddDetergentFlask
                    || notification == CleaningManager::NeedsDetergent)
                    m_watch.cookAddsDetergent();
                cleaning.userInteractionDone();
            });
        else if (cleaning.getCleaningState() == CleaningManager::Finished)
            touch(QStringLiteral("confirms the end of the cleaning"), [&] { cleaning.stopCleaning(); });

        if (m_panel.errors.hasUnacknowledgedErrors())
            touch(QStringLiteral("acknowledges the errors"), [this] { m_panel.errors.acknowledge(); });
    }

    KitchenPanel& m_panel;
    KitchenBoard& m_board;
    KitchenDice& m_dice;
    KitchenWatch& m_watch;
    Note m_note;
    const qint64* m_now;
    Page m_page = Page::Main;
    qint64 m_doorCloseAt = -1;
    qint64 m_nextAnswer = 0;
    qint64 m_nextProbeTouch = 0;
    int m_steamPoint;
    int m_hotPoint;
    int m_probePoint = 0;
};
