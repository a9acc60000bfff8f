// Both quick-start pages entered while a manual cooking holds the oven, over
// the real executor, manual cooking and multi-shelf cooking with a recording
// board link: asked before the page is entered, the controller names the
// cooking's screen to show instead and says why; a page entered all the same
// sends nothing, entering or leaving, says why and asks to lead back to that
// cooking. What quick start itself left running, or a manual cooking that
// has ended, keeps no page out.

#include "AutomatedScreenRig.h"
#include "RecipeText.h"
#include "TestRegistry.h"

#include "cooking/IndividualCookingManagerImplementation.h"
#include "core/Q9ScreenSwitcher.h"

#include <QSignalSpy>

namespace {

const QString busyNotice = QStringLiteral("A cooking is running. Stop it before you use quick start.");

} // namespace

class TestQuickStartBusy : public QObject
{
    Q_OBJECT

private slots:
    void enteredWhileAnotherCooks_data();
    void enteredWhileAnotherCooks();

private:
    template <class Rig, class Controller>
    void run(Rig& rig, Controller* controller);
};

void TestQuickStartBusy::enteredWhileAnotherCooks_data()
{
    QTest::addColumn<bool>("automated");
    QTest::addColumn<QString>("manual");   // the manual run's recipe; none when empty
    QTest::addColumn<QString>("start");    // "cook", "preheat"
    QTest::addColumn<QString>("script");   // played before the page is entered and left
    QTest::addColumn<bool>("running");     // the executor still has a run on entry
    QTest::addColumn<QString>("refused");  // "", "cooking" or "retherm": the page it leads back to

    // The chamber stands at 190 C.
    for (bool automated : { false, true }) {
        const QByteArray page = automated ? "automated: " : "quick start: ";
        QTest::newRow(page + "a manual cooking") << automated << "combi 19000 3600" << "cook" << "" << true << "cooking";
        QTest::newRow(page + "a manual cooking in its pre-step")
            << automated << "combi 19000 3600" << "preheat" << "" << true << "cooking";
        QTest::newRow(page + "a manual cooking at its end, not confirmed")
            << automated << "combi 19000 3600" << "cook" << "board 10" << true << "cooking";
        QTest::newRow(page + "a manual retherm") << automated << "alacarte 13000 600" << "cook" << "" << true
                                                << "retherm";
        QTest::newRow(page + "a manual cooking stopped") << automated << "combi 19000 3600" << "cook"
                                                         << "stopManual; board 0" << false << "";
        // The page's own holding step: asked to stop when the page was left,
        // the board has not said so yet.
        QTest::newRow(page + "its own holding step, stopping") << automated << "" << "" << "enter; board 5; exit" << true
                                                               << "";
        QTest::newRow(page + "its own holding step, after a manual cooking")
            << automated << "combi 19000 3600" << "cook" << "stopManual; board 0; enter; board 5; exit" << true << "";
    }
}

template <class Rig, class Controller>
void TestQuickStartBusy::run(Rig& rig, Controller* controller)
{
    QFETCH(QString, manual);
    QFETCH(QString, start);
    QFETCH(QString, script);
    QFETCH(bool, running);
    QFETCH(QString, refused);

    IndividualCookingManagerImplementation individual(rig.cookbook, rig.cooking, rig.oven, nullptr);
    rig.setChamber(19000);
    Recipe recipe = RecipeText::recipe(manual, QStringLiteral("Roast"));
    if (!manual.isEmpty()) {
        individual.setRecipe(&recipe);
        if (start == QLatin1String("preheat"))
            individual.startPreheatCooldown();
        else
            individual.startCooking();
        rig.board(5);
    }
    for (const QString& event : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString word = event.trimmed();
        if (word == QLatin1String("stopManual"))
            individual.stopCooking();
        else if (word.startsWith(QLatin1String("board ")))
            rig.board(word.section(QLatin1Char(' '), 1).toInt());
        else
            QVERIFY2(rig.play(word), qPrintable(word));
    }
    const bool wasCooking = rig.cooking.isCooking() || rig.cooking.isInPrestep();
    QCOMPARE(wasCooking, running);

    QSignalSpy busy(controller, &Controller::anotherCookingRunning);
    QSignalSpy notices(&rig.notifications, &NotificationManager::messageNotificationRequested);
    rig.takeTraffic();
    rig.log.clear();

    // Asked before the page is entered: the screen to show instead, and
    // the notice, with nothing for the board or the shelves.
    const int expectedInstead = refused.isEmpty() ? -1
        : refused == QLatin1String("retherm") ? int(Q9ScreenSwitcher::Retherm) : int(Q9ScreenSwitcher::Cooking);
    QCOMPARE(controller->cookingScreenInstead(), expectedInstead);
    QCOMPARE(notices.count(), refused.isEmpty() ? 0 : 1);
    if (!refused.isEmpty())
        QCOMPARE(notices.takeFirst().first().toString(), busyNotice);
    QCOMPARE(busy.count(), 0);
    QCOMPARE(rig.takeTraffic(), QStringList());
    QCOMPARE(rig.log, QStringList());
    QCOMPARE(rig.leaf(), QStringLiteral("OutOfScreen"));

    QVERIFY(rig.play(QStringLiteral("enter")));
    const QString entered = rig.leaf();
    const QStringList enteredLog = rig.log;
    QVERIFY(rig.play(QStringLiteral("exit")));

    if (refused.isEmpty()) {
        QCOMPARE(busy.count(), 0);
        QVERIFY2(entered != QLatin1String("AnotherCooking"), qPrintable(enteredLog.join(QLatin1Char(' '))));
        // The holding step reached the board.
        QVERIFY2(enteredLog.join(QLatin1Char(' ')).contains(QRegularExpression(QStringLiteral("startHoldingPreparation|hold "))),
                 qPrintable(enteredLog.join(QLatin1Char(' '))));
        return;
    }
    QCOMPARE(entered, QStringLiteral("AnotherCooking"));
    QCOMPARE(busy.count(), 1);
    QCOMPARE(busy.first().first().toBool(), refused == QLatin1String("retherm"));
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(), busyNotice);
    // Nothing for the board or the shelves, entering or leaving; the manual
    // cooking goes on.
    QCOMPARE(rig.takeTraffic(), QStringList());
    QCOMPARE(rig.log, QStringList());
    QVERIFY(individual.isIndividualCooking());
    QVERIFY(rig.cooking.isCooking() || rig.cooking.isInPrestep());
    QCOMPARE(rig.leaf(), QStringLiteral("OutOfScreen"));
}

void TestQuickStartBusy::enteredWhileAnotherCooks()
{
    QFETCH(bool, automated);
    if (automated) {
        AutomatedScreenRig rig;
        run(rig, rig.controller);
    } else {
        SprindoScreenRig rig;
        run(rig, rig.controller);
    }
}

KAVREL_TEST_GUILESS_MAIN(TestQuickStartBusy)
#include "tst_quickstartbusy.moc"
