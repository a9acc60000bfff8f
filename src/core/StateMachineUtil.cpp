/*
 * Runs the caller's functions at set points of a Qt state machine: on entering or leaving a state,
 * as a guard, and when a transition is taken. They all go through runGuarded(), which catches what
 * they throw, prints it and returns a fallback value. addTransition() and addHandler() hand the
 * new transition to its source state, which then owns it.
 */
#include "core/StateMachineUtil.h"

#include <QAbstractTransition>

#include <cstdio>
#include <exception>

namespace StateMachineUtil {

namespace {

// Actions and guards run inside the state machine's event handling; an
// exception there must not unwind through Qt. It is reported and counts as
// "not taken" for a guard.
template <typename Result, typename Function>
Result runGuarded(const char* what, const Function& function, Result onFailure)
{
    try {
        return function();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "StateMachineUtil: %s failed: %s\n", what, e.what());
    } catch (...) {
        std::fprintf(stderr, "StateMachineUtil: %s failed: unknown exception\n", what);
    }
    return onFailure;
}

void runAction(const char* what, const std::function<void()>& action)
{
    // An empty function is skipped, as calling it would throw. The lambda returns a bool only
    // because runGuarded() has to return something; the result is not used.
    if (action)
        runGuarded(what, [&action] { action(); return true; }, false);
}

} // namespace

EntryExitState::EntryExitState(std::function<void()> entry, std::function<void()> exit, QState* parent)
    : QState(parent)
    , m_entry(std::move(entry))
    , m_exit(std::move(exit))
{
}

EntryExitState::EntryExitState(std::function<void()> entry, QState* parent)
    : EntryExitState(std::move(entry), {}, parent)
{
}

void EntryExitState::onEntry(QEvent* event)
{
    QState::onEntry(event);
    runAction("entry action", m_entry);
}

void EntryExitState::onExit(QEvent* event)
{
    QState::onExit(event);
    runAction("exit action", m_exit);
}

CheckedSignalTransition::CheckedSignalTransition(QObject* sender, const char* signal, std::function<bool()> guard)
    : QSignalTransition(sender, signal)
    , m_guard(std::move(guard))
{
}

bool CheckedSignalTransition::eventTest(QEvent* event)
{
    // The base test checks sender and signal first, so other events never reach the guard.
    if (!QSignalTransition::eventTest(event))
        return false;
    if (!m_guard)
        return true; // no guard: a plain signal transition
    return runGuarded("guard", m_guard, false);
}

QSignalTransition* addTransition(QState* from, QObject* sender, const char* signal,
                                 QAbstractState* target, std::function<bool()> guard)
{
    QSignalTransition* transition = guard
        ? new CheckedSignalTransition(sender, signal, std::move(guard))
        : new QSignalTransition(sender, signal);
    transition->setTargetState(target);
    from->addTransition(transition);
    return transition;
}

// The handler takes the guard's place, so it runs while the machine is still choosing a
// transition. When it returns false or throws, the transition is not taken and an action added
// with addTransitionAction() does not run.
QSignalTransition* addHandler(QState* state, QObject* sender, const char* signal, std::function<bool()> handler)
{
    QSignalTransition* transition = handler
        ? new CheckedSignalTransition(sender, signal, std::move(handler))
        : new QSignalTransition(sender, signal);
    // The state is neither left nor entered again, so its entry and exit actions do not run on a
    // handled signal.
    transition->setTransitionType(QAbstractTransition::InternalTransition);
    state->addTransition(transition);
    return transition;
}

QAbstractTransition* addTransitionAction(QAbstractTransition* transition, std::function<void()> action)
{
    // triggered() comes after the exit actions of the states being left and before the entry
    // actions of those being entered. The connection ends with the transition.
    QObject::connect(transition, &QAbstractTransition::triggered, transition,
                     [action = std::move(action)] { runAction("transition action", action); });
    return transition;
}

} // namespace StateMachineUtil
