#pragma once

// Builds screen state machines on QStateMachine: states with entry and exit
// actions, signal transitions with guards, targetless handlers, transition actions.

#include <QSignalTransition>
#include <QState>

#include <functional>

class QAbstractState;
class QAbstractTransition;

namespace StateMachineUtil {

// A state running an action after entering and after leaving it.
class EntryExitState : public QState
{
    Q_OBJECT
public:
    EntryExitState(std::function<void()> entry, std::function<void()> exit, QState* parent = nullptr);
    EntryExitState(std::function<void()> entry, QState* parent = nullptr);

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private:
    std::function<void()> m_entry;
    std::function<void()> m_exit;
};

// A signal transition taken only when its guard says so. The guard runs only
// when the awaited signal arrives while the source state is active.
class CheckedSignalTransition : public QSignalTransition
{
    Q_OBJECT
public:
    CheckedSignalTransition(QObject* sender, const char* signal, std::function<bool()> guard);

protected:
    bool eventTest(QEvent* event) override;

private:
    std::function<bool()> m_guard;
};

// Signals are given in Qt's string form, as SIGNAL(...) writes them.
// From `from` to `target` on the signal; with a guard only when it returns true.
QSignalTransition* addTransition(QState* from, QObject* sender, const char* signal,
                                 QAbstractState* target, std::function<bool()> guard = {});

// A targetless transition: while the state is active, each emission runs the
// handler, and the transition counts as taken when it returns true.
QSignalTransition* addHandler(QState* state, QObject* sender, const char* signal,
                              std::function<bool()> handler = {});

// Runs the action each time the transition is taken.
QAbstractTransition* addTransitionAction(QAbstractTransition* transition, std::function<void()> action);

} // namespace StateMachineUtil
