/*
 * Takes one shelf's recipe from loading through running to finished and works out its time left
 * and progress. It holds three versions of the recipe: the original keeps its times, the running
 * one has them rewritten to what is left, and the compensated one gathers added time as the full
 * length for the progress. A load comes first, start sets the clock going, and update must then be
 * called repeatedly to notice the end. Whether m_destinationCtc is set decides if the tray ends by
 * the probe or by m_endTime.
 */
#include "cooking/Tray.h"

#include "cooking/CookingClock.h"

#include <algorithm>

Tray::Tray(int trayIndex)
    : Tray(trayIndex, CookingClock::system())
{
}

// A null clock falls back to the system clock, so m_clock can be used unchecked.
Tray::Tray(int trayIndex, const CookingClock* clock)
    : m_clock(clock ? clock : CookingClock::system())
    , m_trayIndex(trayIndex)
{
}

QDateTime Tray::now() const
{
    return m_clock->now();
}

void Tray::clear()
{
    m_state = Empty;
    m_originalRecipe = Recipe();
    m_runningRecipe = Recipe();
    m_compensatedRecipe = Recipe();
    m_duration = 0;
    m_endTime = QDateTime();
    m_currentStepIndex = 0;
    m_warmstartStepIndex = 0;
    m_stepRemainingTime = 0;
    m_stepStartTime = QDateTime();
    m_destinationCtc = NoDestinationCtc;
}

// The state is set last because clear leaves the tray Empty.
void Tray::block()
{
    clear();
    m_state = Blocked;
}

void Tray::stop()
{
    clear();
}

void Tray::takeRecipes(const Recipe& recipe)
{
    m_originalRecipe = recipe;
    m_runningRecipe = recipe;
    m_compensatedRecipe = recipe;
}

void Tray::load(const Recipe* recipe)
{
    // The step bookkeeping reads the current step: a recipe needs one.
    if (!recipe || recipe->getNumOfSteps() == 0 || (m_state != Empty && m_state != Invalid))
        return;
    takeRecipes(*recipe);
    m_state = Loading;
    // Setting the target is what makes isCtcBased true; a purely timed tray keeps the marker.
    if (!m_runningRecipe.isTimeBased(0))
        m_destinationCtc = m_runningRecipe.getNextCtcStep(0)->getCTC();
    m_duration = m_runningRecipe.getStepDurations(0);
    // No step start is set yet, so the elapsed time is 0 and the first step shows its full time.
    recalculateStepRemainingTime(0, 0);
}

// Relies on load for the checks: an empty tray given no usable recipe stays Empty rather than
// turning Invalid.
void Tray::loadInvalid(const Recipe* recipe)
{
    load(recipe);
    if (m_state == Loading)
        m_state = Invalid;
}

void Tray::loadToResume(const Recipe* recipe, const QDateTime& stepStartTime, int stepIndex, int elapsedSeconds)
{
    // The step to resume must exist in the recipe.
    if (!recipe || m_state != Empty || !recipe->getStep(stepIndex))
        return;
    takeRecipes(*recipe);
    m_state = Restarting;
    m_warmstartStepIndex = stepIndex;
    // The tray resumes in that step: its time left and the time the resumed
    // step gets on the board count from it, not from the first step.
    m_currentStepIndex = stepIndex;
    m_duration = m_runningRecipe.getStepDurations(stepIndex);
    if (m_runningRecipe.isTimeBased(stepIndex)) {
        // With 600 s to go and 200 elapsed the end is 400 s away. If more has elapsed than the
        // recipe had left, the end is put 1 s ahead and the next updates finish the tray.
        m_endTime = now().addSecs(m_duration < elapsedSeconds ? 1 : m_duration - elapsedSeconds);
    } else {
        m_destinationCtc = m_runningRecipe.getNextCtcStep(stepIndex)->getCTC();
    }
    const Step* step = m_runningRecipe.getStep(stepIndex).data();
    m_stepRemainingTime = step->isCtcBased() ? 0 : step->getTime() - elapsedSeconds;
    m_stepStartTime = stepStartTime;
}

// A core-temperature tray gets no end time, since the probe ends it. A timed tray started with
// resuming keeps the times it has, and a Restarting one already got them from loadToResume, so
// only its state changes.
void Tray::start(bool resuming)
{
    if (!m_runningRecipe.isValid())
        return;
    if (m_state == Loading) {
        m_state = Running;
        if (isCtcBased()) {
            m_stepStartTime = now();
        } else if (!resuming) {
            m_stepStartTime = now();
            m_endTime = m_stepStartTime.addSecs(m_duration);
        }
    } else if (m_state == Restarting) {
        m_state = Running;
    }
}

// Only the state changes; the step start and the end time stay as they were. The result tells
// whether the tray was running.
bool Tray::pause()
{
    if (m_state != Running)
        return false;
    m_state = Paused;
    return true;
}

void Tray::resume()
{
    if (m_state == Paused && m_runningRecipe.isValid())
        m_state = Running;
}

void Tray::finish()
{
    m_state = Finished;
}

// The end is tested against the time passed in, while the step's time left is taken from the
// tray's own clock.
void Tray::update(const QDateTime& now, int)
{
    if (m_state != Running)
        return;
    // A core-temperature tray finishes with the common recipe, not here.
    if (!isCtcBased() && now.secsTo(m_endTime) <= 0)
        m_state = Finished;
    recalculateStepRemainingTime(0, 0);
}

// The result goes negative once a step overruns: 300 s with 310 elapsed gives -10, which
// getRemainingTime takes off the later steps.
void Tray::recalculateStepRemainingTime(int, int extraSeconds)
{
    const Step* step = m_runningRecipe.getStep(m_currentStepIndex).data();
    if (!step || step->isCtcBased()) {
        m_stepRemainingTime = 0;
        return;
    }
    const qint64 elapsed = m_stepStartTime.isNull() ? 0 : m_stepStartTime.secsTo(now());
    m_stepRemainingTime = int(step->getTime() + extraSeconds - elapsed);
}

void Tray::addStepTime(int stepIndex, int seconds, int)
{
    if (stepIndex < 0 || stepIndex >= m_compensatedRecipe.getNumOfSteps())
        return;
    Step* running = m_runningRecipe.getStep(stepIndex).data();
    if (!running || running->isCtcBased())
        return;
    // This must come before the step start is reset, or the elapsed time is lost. For a 300 s step
    // with 100 s gone and 60 added, the running step becomes 260 s from now and the compensated
    // one 360 s. It reads the current step, so stepIndex has to be that one.
    recalculateStepRemainingTime(0, seconds);
    m_stepStartTime = now();
    // A step the clock has already run out ends at once: a time of 0 would
    // be an endless step on the board.
    m_stepRemainingTime = std::max(m_stepRemainingTime, 1);
    running->setTime(m_stepRemainingTime);
    Step* compensated = m_compensatedRecipe.getStep(stepIndex).data();
    compensated->setTime(compensated->getTime() + seconds);
    m_duration = m_runningRecipe.getStepDurations(stepIndex);
    m_endTime = m_stepStartTime.addSecs(m_duration);
}

void Tray::addRecipeTimePercent(float percent, const Tray& other)
{
    if (percent <= 0)
        return;
    const Recipe& otherOriginal = other.m_originalRecipe;
    // Steps are paired by index, and a pair counts only if both are timed. The share is taken from
    // the other tray's original times, so earlier additions there do not compound: 10 percent of
    // 600 s adds 60 s here.
    for (int i = 0; i < otherOriginal.getNumOfSteps(); ++i) {
        const Step* theirs = otherOriginal.getStep(i).data();
        Step* compensated = m_compensatedRecipe.getStep(i).data();
        Step* running = m_runningRecipe.getStep(i).data();
        if (!compensated || !running || !theirs->isTimeBased() || !compensated->isTimeBased())
            continue;
        const int add = int(float(theirs->getTime()) * percent / 100.0f);
        compensated->setTime(compensated->getTime() + add);
        running->setTime(running->getTime() + add);
    }
    const int newDuration = m_compensatedRecipe.getStepDurations(0);
    // The end moves by the growth of the total, so m_duration must still hold the old value here.
    // An end time that is not set stays unset.
    m_endTime = m_endTime.addSecs(newDuration - m_duration);
    m_duration = newDuration;
    if (const Step* first = m_compensatedRecipe.getStep(0).data())
        m_stepRemainingTime = first->getTime();
}

// Returns 0 when there is no further core step; the last target is then kept, so the tray still
// counts as core-temperature based.
int Tray::determineNextCTCTemp()
{
    const Step* step = m_runningRecipe.getNextCtcStep(m_currentStepIndex);
    if (!step)
        return 0;
    m_destinationCtc = step->getCTC();
    return m_destinationCtc;
}

// Looks at the current step alone, unlike isCtcBased, so a tray with a core target can still be in
// a timed step.
bool Tray::isCurrentStepCtcBased() const
{
    const Step* step = m_compensatedRecipe.getStep(m_currentStepIndex).data();
    return step && step->isCtcBased();
}

QString Tray::getRecipeId() const
{
    return m_runningRecipe.isValid() ? m_runningRecipe.getID() : QString();
}

QString Tray::getRecipeName() const
{
    return m_runningRecipe.isValid() ? m_runningRecipe.getTrimmedName() : QString();
}

void Tray::setRecipeName(const QString& name)
{
    if (!m_runningRecipe.isValid())
        return;
    m_originalRecipe.setName(name);
    m_runningRecipe.setName(name);
    m_compensatedRecipe.setName(name);
}

void Tray::resetStepStartTime()
{
    m_stepStartTime = now();
}

unsigned Tray::getRemainingTime() const
{
    if (m_state == Empty || m_state == Blocked || m_state == Finished)
        return 0;
    const Step* step = m_runningRecipe.getStep(m_currentStepIndex).data();
    // Time from the current step to the end, with that step's full time swapped for what is left
    // of it. Steps of 300 and 200 s with 100 s left in the first give 500 + 100 - 300 = 300.
    const qint64 remaining = qint64(m_runningRecipe.getStepDurations(m_currentStepIndex)) + m_stepRemainingTime
        - (step ? step->getTime() : 0);
    // A step that has overrun its time leaves nothing, not 136 years.
    return unsigned(std::max<qint64>(remaining, 0));
}

float Tray::getPercent() const
{
    const float total = float(m_compensatedRecipe.getStepDurations(0));
    float elapsed = 0;
    if (isCtcBased()) {
        const Step* step = m_compensatedRecipe.getStep(m_currentStepIndex).data();
        const float stepTime = step ? float(step->getTime()) : 0.0f;
        // The used part of the current step plus the steps before it. For steps of 300 and 600 s,
        // in the second with 450 s left, that is 150 + 300 of 900, or 0.5.
        elapsed = (stepTime - float(m_stepRemainingTime))
            + (total - float(m_compensatedRecipe.getStepDurations(m_currentStepIndex)));
    } else {
        if (total == 0)
            return 0;
        elapsed = total - float(getRemainingTime());
    }
    // Nothing of nothing is 0, something of nothing all of it.
    if (total == 0)
        return elapsed > 0 ? 1 : 0;
    return std::clamp(elapsed / total, 0.0f, 1.0f);
}
