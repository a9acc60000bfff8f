/*
 * Drives small state machines with hand-emitted signals and checks which state is active and in
 * what order the attached callbacks ran. Each test builds its own Fixture, adds transitions or
 * handlers to its states, starts the machine and then emits one signal at a time. The callbacks
 * append to a shared log or bump a local counter, which is compared at the end. Everything depends
 * on the event loop, so a test has to wait for the initial state before it emits, and let events
 * run before it looks at the result.
 */
#include "core/StateMachineUtil.h"

#include "StderrCapture.h"
#include "TestRegistry.h"

#include <QFinalState>
#include <QStateMachine>

#include <stdexcept>

using namespace StateMachineUtil;

// Stands in for the managers and controllers whose signals drive screens.
class Source : public QObject
{
    Q_OBJECT
signals:
    void next();
    void other();
};

// A machine with two states, A and B, and a log of what ran.
struct Fixture
{
    // The states are created with the machine as parent, which deletes them; the raw pointers a
    // and b own nothing. The callbacks capture this, so a Fixture must stay where it was built.
    QStateMachine machine;
    Source source;
    QStringList log;
    EntryExitState* a;
    EntryExitState* b;

    Fixture()
    {
        a = new EntryExitState([this] { log << "enter A"; }, [this] { log << "exit A"; }, &machine);
        // The machine takes the place of the exit callback here, so leaving B logs nothing.
        b = new EntryExitState([this] { log << "enter B"; }, &machine);
        machine.setInitialState(a);
    }

    // start() only schedules the entry into the initial state, hence the polling of the
    // configuration. Returns false if the state is not active within 5 seconds.
    bool startIn(QAbstractState* state)
    {
        machine.start();
        return QTest::qWaitFor([&] { return machine.configuration().contains(state); }, 5000);
    }

    // Signal transitions are processed from the event loop.
    void emitAndSettle(void (Source::*signal)())
    {
        (source.*signal)();
        QCoreApplication::processEvents();
        // Picks up events that were posted during the first pass.
        QCoreApplication::processEvents();
    }

    bool in(QAbstractState* state) const { return machine.configuration().contains(state); }
};

class TestStateMachineUtil : public QObject
{
    Q_OBJECT

private slots:
    void entryAndExitActions()
    {
        Fixture f;
        addTransition(f.a, &f.source, SIGNAL(next()), f.b);
        addTransition(f.b, &f.source, SIGNAL(next()), f.a);
        QVERIFY(f.startIn(f.a));
        f.emitAndSettle(&Source::next);
        QVERIFY(f.in(f.b));
        f.emitAndSettle(&Source::next);
        QVERIFY(f.in(f.a));
        // B has no exit action: nothing runs when it is left.
        QCOMPARE(f.log, (QStringList{"enter A", "exit A", "enter B", "enter A"}));
    }

    void guardDecides_data()
    {
        QTest::addColumn<bool>("firstGuard");
        QTest::addColumn<QString>("endsIn");
        QTest::newRow("guard true: first taken") << true << "B";
        QTest::newRow("guard false: the other one") << false << "final";
    }

    void guardDecides()
    {
        QFETCH(bool, firstGuard);
        QFETCH(QString, endsIn);
        Fixture f;
        // A final state at the top level stops the machine when entered, which is what the
        // isRunning() check below relies on.
        auto* final = new QFinalState(&f.machine);
        int guardCalls = 0;
        addTransition(f.a, &f.source, SIGNAL(next()), f.b, [&] { ++guardCalls; return firstGuard; });
        // Order matters: both transitions answer next(), and the machine takes the first one that
        // is enabled. This unguarded one therefore wins only when the guard above returns false.
        addTransition(f.a, &f.source, SIGNAL(next()), final);
        QVERIFY(f.startIn(f.a));
        f.emitAndSettle(&Source::other);
        QCOMPARE(guardCalls, 0); // another signal does not ask the guard
        f.emitAndSettle(&Source::next);
        QCOMPARE(guardCalls, 1);
        QCOMPARE(f.in(f.b), endsIn == "B");
        if (endsIn == "final")
            QVERIFY(!f.machine.isRunning());
    }

    void guardFalseAloneKeepsState()
    {
        Fixture f;
        addTransition(f.a, &f.source, SIGNAL(next()), f.b, [] { return false; });
        QVERIFY(f.startIn(f.a));
        f.emitAndSettle(&Source::next);
        QVERIFY(f.in(f.a));
        // A single "enter A" shows that A was not left and entered again, which the active state
        // alone would not reveal.
        QCOMPARE(f.log, QStringList{"enter A"});
    }

    void handlerRunsOnlyWhileStateActive()
    {
        Fixture f;
        int handled = 0;
        // The counter sits in the handler's callable. The other() sent while A is active is
        // dropped, not saved for B, so three emissions give a count of 2.
        addHandler(f.b, &f.source, SIGNAL(other()), [&] { ++handled; return true; });
        addTransition(f.a, &f.source, SIGNAL(next()), f.b);
        QVERIFY(f.startIn(f.a));
        f.emitAndSettle(&Source::other);
        QCOMPARE(handled, 0);
        f.emitAndSettle(&Source::next);
        f.emitAndSettle(&Source::other);
        f.emitAndSettle(&Source::other);
        QCOMPARE(handled, 2);
        // Targetless: B is neither left nor entered again.
        QVERIFY(f.in(f.b));
        QCOMPARE(f.log, (QStringList{"enter A", "exit A", "enter B"}));
    }

    void transitionActionRunsWhenTaken()
    {
        Fixture f;
        bool allow = false;
        // allow is captured by reference, so the same transition is refused on the first next()
        // and taken on the second. The refused try logs nothing; the taken one logs "action"
        // between "exit A" and "enter B".
        addTransitionAction(addTransition(f.a, &f.source, SIGNAL(next()), f.b, [&] { return allow; }),
                            [&] { f.log << "action"; });
        addTransitionAction(addHandler(f.b, &f.source, SIGNAL(other()), [] { return true; }),
                            [&] { f.log << "handled"; });
        QVERIFY(f.startIn(f.a));
        f.emitAndSettle(&Source::next);
        allow = true;
        f.emitAndSettle(&Source::next);
        f.emitAndSettle(&Source::other);
        QCOMPARE(f.log, (QStringList{"enter A", "exit A", "action", "enter B", "handled"}));
    }

    // A throwing guard or action is reported and does not stop the machine.
    void exceptionsStayInside()
    {
        // Declared before the fixture, so the capture is in place before the machine exists and
        // outlasts it.
        StderrCapture stderrText;
        Fixture f;
        // The return type must be spelled out: a body that only throws would be deduced as void,
        // which cannot serve as a guard.
        addTransition(f.a, &f.source, SIGNAL(next()), f.b, []() -> bool { throw std::runtime_error("bad guard"); });
        addTransition(f.a, &f.source, SIGNAL(other()), f.b);
        addTransitionAction(addHandler(f.b, &f.source, SIGNAL(other()), [] { return true; }),
                            [] { throw std::runtime_error("bad action"); });
        QVERIFY(f.startIn(f.a));
        f.emitAndSettle(&Source::next);
        // A guard that throws counts as false, so the transition is not taken.
        QVERIFY(f.in(f.a));
        f.emitAndSettle(&Source::other);
        QVERIFY(f.in(f.b));
        // The previous other() moved A to B without running B's handler, as one event takes one
        // transition here. This one reaches the handler, whose action throws.
        f.emitAndSettle(&Source::other);
        QVERIFY(f.machine.isRunning());
        // The whole text is compared, so each failure must be reported exactly once and in this
        // order.
        QCOMPARE(stderrText.text(), QByteArray("StateMachineUtil: guard failed: bad guard\n"
                                               "StateMachineUtil: transition action failed: bad action\n"));
    }
};

KAVREL_TEST_GUILESS_MAIN(TestStateMachineUtil)
#include "tst_statemachineutil.moc"
