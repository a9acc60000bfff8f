/*
 * Holds the trays, answers questions about their states and merges their recipes into one.
 * reserveTrays() has to come first: a new manager has no trays, so calls that change one tray by
 * index throw. Those calls go through checkedTray(), while the step and temperature updates walk
 * the list and pick trays by state. calculateCommonRecipe() returns a new recipe and writes its
 * second result into the caller's reference.
 */
#include "cooking/TrayManager.h"

#include "cooking/CookingClock.h"

#include <stdexcept>

namespace {

[[noreturn]] void outOfRange()
{
    throw std::invalid_argument("trayIndex out of range");
}

} // namespace

TrayManager::TrayManager()
    : TrayManager(CookingClock::system())
{
}

TrayManager::TrayManager(const CookingClock* clock)
    : m_clock(clock ? clock : CookingClock::system())
{
}

void TrayManager::reserveTrays(int n)
{
    m_count = n;
    // The old trays are destroyed here, so references taken from getTray() earlier are dead
    // afterwards.
    m_trays.clear();
    for (int i = 0; i < n; ++i)
        m_trays.append(Tray(i, m_clock));
}

int TrayManager::getNumOfTraysInState(Tray::State state) const
{
    int n = 0;
    for (const Tray& tray : m_trays)
        n += tray.getState() == state ? 1 : 0;
    return n;
}

bool TrayManager::isEmpty() const
{
    for (const Tray& tray : m_trays) {
        if (tray.getState() != Tray::Empty)
            return false;
    }
    return true;
}

bool TrayManager::isFull() const
{
    // With no trays reserved, this and isEmpty() both hold, since neither finds a tray to say
    // otherwise.
    return getNumOfTraysInState(Tray::Empty) == 0;
}

bool TrayManager::hasConflicts() const
{
    return getNumOfTraysInState(Tray::Invalid) > 0;
}

bool TrayManager::isTrayEmpty(int i) const
{
    return i >= 0 && i < m_count && i < m_trays.size() && m_trays.at(i).isEmpty();
}

const Tray& TrayManager::getTray(int i) const
{
    if (i < 0 || i >= m_trays.size())
        outOfRange();
    return m_trays.at(i);
}

Tray& TrayManager::getTray(int i)
{
    if (i < 0 || i >= m_trays.size())
        outOfRange();
    return m_trays[i];
}

Tray& TrayManager::checkedTray(int i)
{
    // m_count is the number reserveTrays() was asked for, and the list can also be changed through
    // getTrayList(), so getTray() checks the index again against the real size.
    if (i < 0 || i >= m_count)
        outOfRange();
    return getTray(i);
}

int TrayManager::getFirstLoadedTray() const
{
    for (int i = 0; i < m_trays.size(); ++i) {
        const Tray& tray = m_trays.at(i);
        if (!tray.isEmpty() && !tray.isInvalid())
            return i;
    }
    return -1;
}

QList<Tray> TrayManager::getNonEmptyTrays() const
{
    QList<Tray> trays;
    for (const Tray& tray : m_trays) {
        if (!tray.isEmpty())
            trays.append(tray);
    }
    return trays;
}

void TrayManager::clear()
{
    for (Tray& tray : m_trays)
        tray.clear();
}

void TrayManager::blockTray(int i)
{
    checkedTray(i).block();
}

void TrayManager::remove(int i)
{
    checkedTray(i).stop();
}

void TrayManager::addRecipe(const Recipe& recipe, int i)
{
    checkedTray(i).load(&recipe);
}

void TrayManager::addInvalidRecipe(const Recipe& recipe, int i)
{
    checkedTray(i).loadInvalid(&recipe);
}

void TrayManager::setAllCurrentStepIndex(int index)
{
    for (Tray& tray : m_trays) {
        if (tray.isRunning())
            tray.setCurrentStepIndex(index);
    }
}

void TrayManager::setNextStepTimes()
{
    for (Tray& tray : m_trays) {
        if (tray.isEmpty())
            continue;
        const Step* step = tray.getCompensatedRecipe().getStep(tray.getCurrentStepIndex()).data();
        // A negative time is raised to 0 before the cast: with a 32-bit unsigned, -1 would become
        // 4294967295. A missing step gives 0.
        tray.setStepRemainingTime(step ? unsigned(qMax(step->getTime(), 0)) : 0u);
        tray.resetStepStartTime();
    }
}

void TrayManager::setNextCTCTemp()
{
    for (Tray& tray : m_trays) {
        if (!tray.isEmpty())
            tray.determineNextCTCTemp();
    }
}

Recipe TrayManager::calculateCommonRecipe(Tray& reference) const
{
    const Recipe* multiStep = nullptr;
    const Recipe* coreTemperature = nullptr;
    const Tray* longest = nullptr;
    unsigned largest = 0;
    QString name;

    for (const Tray& tray : m_trays) {
        if (tray.isEmpty() || tray.isFinished() || tray.isInvalid())
            continue;
        const Recipe& recipe = tray.getRunningRecipe();
        // A later tray replaces an earlier one.
        if (recipe.getNumOfSteps() > 1) {
            reference = tray;
            multiStep = &recipe;
        }
        if (!recipe.isTimeBased(0)) {
            reference = tray;
            coreTemperature = &recipe;
            longest = &tray;
        } else {
            // The first of equally long trays wins.
            const unsigned remaining = tray.getRemainingTime();
            if (recipe.getNumOfSteps() >= 1 && remaining > largest) {
                reference = tray;
                largest = remaining;
                longest = &tray;
            }
            const QString shown = tray.getRecipeName();
            if (name.isEmpty() && shown.contains(QLatin1Char(']')))
                name = shown;
        }
    }

    // A recipe with several steps outranks one whose first step is not time based; only without
    // either are the trays merged into one timed step.
    if (multiStep)
        return Recipe(*multiStep);
    if (coreTemperature)
        return Recipe(*coreTemperature);
    Recipe common;
    // Only a timed tray can have set longest when this point is reached. With 300 and 600 left on
    // two trays, the result is one step, copied from the second tray's first step and set to 600.
    // With no time left on the trays, the recipe has no steps.
    if (longest) {
        common.setName(name);
        // A copy, so that setTime() leaves the tray's own step as it is.
        auto step = QSharedPointer<Step>::create(*longest->getRunningRecipe().getStep(0));
        step->setTime(int(largest));
        common.addStep(step);
    }
    return common;
}
