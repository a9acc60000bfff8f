// The events the cloud module publishes on its PUB link, as the agent's SUB
// socket receives them: one table over every source signal with the fields
// each message carries and leaves out, the mode change of every screen, and
// the gate of the request link: nothing before the agent's first request or
// after it fell silent, PowerOn only at the first activation.

#include "CloudRig.h"
#include "TestRegistry.h"
#include "TraySetup.h"

#include "errors/Error.h"
#include "oven/TemperatureValues.h"

#include <QMetaEnum>

namespace {

// One source event by words (see plays()).
bool play(CloudRig& rig, const QString& event)
{
    // Empty parts are dropped, so a run of blanks counts as one. value() gives an empty string
    // past the end of the list, so a missing argument becomes "" and, through toInt(), 0.
    const QStringList w = event.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Events that take arguments are matched by this first word, fixed phrases such as "clean
    // start" by the whole text; a phrase with a second blank in it would match nothing.
    const QString what = w.value(0);
    // The rest goes back together with single blanks, so names and shelf texts may hold blanks:
    // "run Bread [1,3]" gives the name "Bread [1,3]".
    const QString arg = w.mid(1).join(QLatin1Char(' '));
    if (what == QLatin1String("haccp"))
        emit rig.haccp.log(w.value(1), w.mid(2).join(QLatin1Char(' ')));
    else if (what == QLatin1String("door"))
        rig.setDoorOpen(arg == QLatin1String("open"));
    else if (what == QLatin1String("error+") || what == QLatin1String("board+")) {
        const QStringList c = arg.split(QLatin1Char('.'));
        const Error error(c.value(0).toInt(), c.value(1).toInt(), c.value(2).toInt(), c.value(3).toInt());
        emit rig.errors.errorDetected(error, what == QLatin1String("board+"));
    } else if (what == QLatin1String("error-")) {
        const QStringList c = arg.split(QLatin1Char('.'));
        emit rig.errors.errorCleared(Error(c.value(0).toInt(), c.value(1).toInt(), c.value(2).toInt(), c.value(3).toInt()));
    } else if (what == QLatin1String("shutdown"))
        rig.shutdown.request();
    else if (what == QLatin1String("profile"))
        rig.cleaning.loadProfile(CleaningProfile::Type(w.value(1).toInt()), CleaningProfile::Options(w.value(2).toInt()));
    else if (event == QLatin1String("clean start"))
        emit rig.cleaning.cleaningStarted();
    else if (event == QLatin1String("clean end"))
        emit rig.cleaning.cleaningFinished();
    else if (event == QLatin1String("clean cancel"))
        emit rig.cleaning.cleaningCanceled();
    else if (what == QLatin1String("run")) {
        // Each "run" cooks the same two steps, and only the name comes from the event. This puts a
        // recipe into the executor, from which later events of the row take their recipeName.
        Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60; combi 12000 60"), arg);
        rig.cooking.startCooking(&recipe);
    } else if (what == QLatin1String("jump"))
        rig.cooking.jumpToStep(arg.toInt());
    else if (event == QLatin1String("manual start"))
        emit rig.individual.cookingStarted();
    else if (event == QLatin1String("manual end"))
        emit rig.individual.cookingFinished();
    else if (event == QLatin1String("manual confirm"))
        emit rig.individual.cookingFinishedConfirmed();
    else if (event == QLatin1String("manual cancel"))
        emit rig.individual.cookingCanceled();
    else if (event == QLatin1String("manual change"))
        emit rig.individual.cookingRecipeChanged(true);
    else if (event == QLatin1String("prestep start"))
        emit rig.cooking.prestepStarted();
    else if (event == QLatin1String("prestep end"))
        emit rig.cooking.prestepFinished();
    else if (event == QLatin1String("shelves start"))
        emit rig.parallel.cookingStarted();
    else if (event == QLatin1String("shelves end"))
        emit rig.parallel.cookingFinished();
    else if (event == QLatin1String("shelves confirm"))
        emit rig.parallel.cookingFinishedConfirmed();
    else if (event == QLatin1String("shelves stop"))
        emit rig.parallel.cookingStopped();
    else if (what == QLatin1String("trays"))
        return TraySetup::apply(*rig.parallel.getTrayManager(), arg);
    else if (what == QLatin1String("tray-cancel"))
        emit rig.parallel.trayCanceled(arg.toInt());
    else if (what == QLatin1String("tray-finished"))
        emit rig.parallel.trayFinished(arg.toInt());
    else if (what == QLatin1String("loaded"))
        emit rig.sprindo.trayLoaded(w.value(1).toInt(), w.mid(2).join(QLatin1Char(' ')));
    else if (what == QLatin1String("incompatible"))
        emit rig.sprindo.trayRecipeIncompatible(w.value(1).toInt(), w.value(2));
    else if (what == QLatin1String("unloaded"))
        emit rig.sprindo.trayUnloaded(arg.toInt());
    else if (event == QLatin1String("ready"))
        emit rig.sprindo.readyForCooking();
    else if (event == QLatin1String("not ready"))
        emit rig.sprindo.noLongerReadyForCooking();
    else if (event == QLatin1String("cookbook updated"))
        emit rig.cookbooks.cookbookUpdated();
    else if (event == QLatin1String("confirmed"))
        emit rig.module->messageConfirmed();
    else if (what == QLatin1String("temperatures")) {
        // Values are in hundredths of a degree: 12345 is published as 123.45 and -50 as -0.5.
        // Setting them is not enough, as the message goes out when the timer fires; the result of
        // fire() is passed on, so a false one fails the row.
        rig.oven.getTemperatureValues()->setChamber(w.value(1).toInt());
        rig.oven.getTemperatureValues()->setCtc(w.value(2).toInt());
        return rig.temperatureTimer->fire();
    } else
        return false;
    // Reached by the branches that have no result of their own. A word that is not known returned
    // false above, so a typing error in a row fails it instead of playing nothing.
    return true;
}

// The events published, without the HACCP records that the recorder adds
// to door, error, cooking and cleaning events (unless asked for).
QStringList published(CloudRig& rig, bool withHaccp)
{
    // Reading also takes the events: a second call returns only what was published since the
    // first.
    QStringList events = rig.events();
    // Removing the records keeps the order of the remaining events, so comparisons still check the
    // order of publishing.
    if (!withHaccp)
        events.erase(std::remove_if(events.begin(), events.end(),
                                    [](const QString& e) { return e.startsWith(QLatin1String("haccpLogEvent")); }),
                     events.end());
    return events;
}

} // namespace

// Qt Test runs events() and modeChange() once for each row that the _data slot of the same name
// adds. Each run builds its own CloudRig, so no row sees the agent state or the recipe of another.
class TestCloudEvents : public QObject
{
    Q_OBJECT
private slots:
    void events_data();
    void events();
    void modeChange_data();
    void modeChange();
    void onlyWhileTheAgentKeepsInTouch();
};

// A row's events are played in order on one rig, and the whole list published is compared, so an
// event too many fails like a missing one. The texts name only fields that are set, which is how a
// row checks that a field is left out.
void TestCloudEvents::events_data()
{
    QTest::addColumn<QStringList>("plays");
    QTest::addColumn<QStringList>("expected");

    // The row's name matters: events() keeps the HACCP records only for rows whose name starts
    // with "HACCP". Renamed, this row would compare against an empty list.
    QTest::newRow("HACCP record") << QStringList{"haccp cookingTemp #;12;2024.3.5;14.00.00;185;64"}
        << QStringList{"haccpLogEvent { event: \"cookingTemp\" logData: \"#;12;2024.3.5;14.00.00;185;64\" }"};
    QTest::newRow("door") << QStringList{"door open", "door closed"}
        << QStringList{"ovenEvent { event: DoorOpened }", "ovenEvent { event: DoorClosed }"};
    QTest::newRow("error raised by the program") << QStringList{"error+ 40.99.1.0"}
        << QStringList{"errorEvent { mainCode: 40 subCode1: 99 subCode2: 1 subCode3: 0 isRecoverable: false status: Occured }"};
    QTest::newRow("recoverable board error") << QStringList{"board+ 3.1.2.0"}
        << QStringList{"errorEvent { mainCode: 3 subCode1: 1 subCode2: 2 subCode3: 0 isRecoverable: true status: Occured }"};
    QTest::newRow("error cleared") << QStringList{"error- 3.1.2.0"}
        << QStringList{"errorEvent { mainCode: 3 subCode1: 1 subCode2: 2 subCode3: 0 isRecoverable: false status: Resolved }"};
    QTest::newRow("power off") << QStringList{"shutdown"} << QStringList{"ovenEvent { event: PowerOff }"};

    // The second number holds the option bits: 1 is disinfection, 3 is disinfection and drying.
    // With 0 both fields are left out, but as soon as one option is set both are sent, the other
    // as false.
    QTest::newRow("cleaning without options") << QStringList{"profile 5 0", "clean start"}
        << QStringList{"cleaningEvent { event: Started level: 2 mode: 1 }"};
    QTest::newRow("cleaning with disinfection") << QStringList{"profile 14 1", "clean end"}
        << QStringList{"cleaningEvent { event: Finished level: 3 mode: 3 desinfection: true drying: false }"};
    QTest::newRow("cleaning with both") << QStringList{"profile 3 3", "clean cancel"}
        << QStringList{"cleaningEvent { event: Canceled level: 4 mode: 0 desinfection: true drying: true }"};

    // No recipe has been run here, so recipeName is left out altogether. An empty shelf that
    // finishes, further down, sends the field with an empty text instead.
    QTest::newRow("manual cooking without a name") << QStringList{"manual start", "manual end", "manual confirm", "manual cancel"}
        << QStringList{"cookingEvent { event: Started }", "cookingEvent { event: Finished }",
                       "cookingEvent { event: Confirmed }", "cookingEvent { event: Canceled }"};
    QTest::newRow("manual cooking, stored name") << QStringList{"run Bread [1,3]", "manual start"}
        << QStringList{"cookingEvent { event: Started recipeName: \"Bread [1,3]\" }"};
    // Neither the start of the recipe nor the jump publishes a cooking event; the one message
    // comes from the change signal, and it alone carries stepIndex.
    QTest::newRow("step changed") << QStringList{"run Bread", "jump 1", "manual change"}
        << QStringList{"cookingEvent { event: StepChanged recipeName: \"Bread\" stepIndex: 1 }"};
    QTest::newRow("preheat") << QStringList{"run Bread", "prestep start", "prestep end"}
        << QStringList{"cookingEvent { event: Preheat recipeName: \"Bread\" }",
                       "cookingEvent { event: PreheatFinished recipeName: \"Bread\" }"};
    // The signal for stopped shelves is published as Canceled, the same event that a canceled
    // manual cooking gives.
    QTest::newRow("shelves") << QStringList{"run Bread", "shelves start", "shelves end", "shelves confirm", "shelves stop"}
        << QStringList{"cookingEvent { event: Started recipeName: \"Bread\" }",
                       "cookingEvent { event: Finished recipeName: \"Bread\" }",
                       "cookingEvent { event: Confirmed recipeName: \"Bread\" }",
                       "cookingEvent { event: Canceled recipeName: \"Bread\" }"};
    QTest::newRow("shelf canceled") << QStringList{"tray-cancel 2"}
        << QStringList{"userEvent { action: TrayCanceled trayIndex: 2 }"};
    // Shelves are separated by ";;" and counted from 0, so index 1 is the running one. Its name
    // "Bread [2]" is published as "Bread", while manual cooking and a loaded shelf keep the
    // bracketed part.
    QTest::newRow("shelf finished") << QStringList{"trays empty;; running|name=Bread [2]|steam 10000 600", "tray-finished 1"}
        << QStringList{"cookingEvent { event: TrayFinished recipeName: \"Bread\" trayIndex: 1 }"};
    QTest::newRow("empty shelf finished") << QStringList{"trays empty;; empty", "tray-finished 0"}
        << QStringList{"cookingEvent { event: TrayFinished recipeName: \"\" trayIndex: 0 }"};
    QTest::newRow("shelf loaded") << QStringList{"loaded 3 Rolls [3]"}
        << QStringList{"userEvent { action: TrayLoaded trayIndex: 3 recipeName: \"Rolls [3]\" }"};
    // This signal carries a recipe's id, not its name: "r-rolls" is looked up in the cookbook,
    // where events() has put it as "Rolls". The shelf is still reported as loaded. An id that is
    // not found, as in the next row, publishes nothing.
    QTest::newRow("incompatible recipe of the cookbook") << QStringList{"incompatible 2 r-rolls"}
        << QStringList{"userEvent { action: TrayLoaded trayIndex: 2 recipeName: \"Rolls\" }"};
    QTest::newRow("incompatible recipe of no cookbook") << QStringList{"incompatible 2 r-gone"} << QStringList();
    QTest::newRow("shelf unloaded") << QStringList{"unloaded 4"}
        << QStringList{"userEvent { action: TrayUnloaded trayIndex: 4 }"};
    QTest::newRow("ready and sleeping") << QStringList{"ready", "not ready"}
        << QStringList{"cookingEvent { event: ReadyForLoading }", "cookingEvent { event: SleepMode }"};
    QTest::newRow("cookbook updated") << QStringList{"cookbook updated"} << QStringList{"simpleEvent: CookbookUpdated"};
    QTest::newRow("message confirmed") << QStringList{"confirmed"} << QStringList{"userEvent { action: MessageConfirmed }"};
    QTest::newRow("temperatures") << QStringList{"temperatures 12345 -50"}
        << QStringList{"temperatureEvent { chamber: 123.45 ctc: -0.5 }"};
}

void TestCloudEvents::events()
{
    QFETCH(QStringList, plays);
    QFETCH(QStringList, expected);

    // The recipe and the screen are set before the agent is active, while nothing is published
    // yet. The rows expect neither a mode change nor PowerOn, so both must be over before the
    // first event is played.
    CloudRig rig;
    rig.addRecipe(QStringLiteral("r-rolls"), QStringLiteral("Rolls"), QStringLiteral("convection 18000 600"));
    rig.enter(Q9ScreenSwitcher::Cooking);
    QVERIFY(rig.activate());
    for (const QString& event : qAsConst(plays))
        QVERIFY2(play(rig, event), qPrintable(event));
    const bool haccpRow = QString(QTest::currentDataTag()).startsWith(QLatin1String("HACCP"));
    QStringList events = published(rig, haccpRow);
    // Only the cooking events of the rows: the executor's own start is
    // not published.
    QCOMPARE(events, expected);
}

// Rows are made from the enum itself, so a screen added to it is tested without a change here, and
// its name becomes the row's name.
void TestCloudEvents::modeChange_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("expected");

    const QMetaEnum screens = QMetaEnum::fromType<Q9ScreenSwitcher::Screens>();
    for (int i = 0; i < screens.keyCount(); ++i) {
        // The enumerator's value, not its index i, is what enter() needs; the two need not be
        // equal.
        const int screen = screens.value(i);
        // From the service screen: screens that set no mode keep ServiceMode.
        QString mode = QStringLiteral("ServiceMode");
        // Results 3 and 4 are both expected as Unknown. Any result without a case of its own
        // leaves ServiceMode, the mode the test starts from.
        switch (cloudtest::modeOfScreen(screen)) {
        case 0: mode = QStringLiteral("CookingMode"); break;
        case 1: mode = QStringLiteral("CleaningMode"); break;
        case 3:
        case 4: mode = QStringLiteral("Unknown"); break;
        default: break;
        }
        // The cooking type depends on the screen alone, not on the mode. A screen of mode 1 that
        // is none of the three below gives "modeChangeEvent { mode: CleaningMode cookingType:
        // NoCooking }".
        QString type = QStringLiteral("NoCooking");
        if (screen == Q9ScreenSwitcher::Cooking)
            type = QStringLiteral("IndividualCooking");
        else if (screen == Q9ScreenSwitcher::Sprindo)
            type = QStringLiteral("SprindoCooking");
        else if (screen == Q9ScreenSwitcher::SprindoAutomated)
            type = QStringLiteral("AutomatedCooking");
        QTest::newRow(screens.key(i)) << screen
            << QStringLiteral("modeChangeEvent { mode: %1 cookingType: %2 }").arg(mode, type);
    }
}

void TestCloudEvents::modeChange()
{
    QFETCH(int, screen);
    QFETCH(QString, expected);

    CloudRig rig;
    rig.enter(Q9ScreenSwitcher::Service);
    QVERIFY(rig.activate());
    if (screen == Q9ScreenSwitcher::Service)
        rig.enter(Q9ScreenSwitcher::Cookbook); // a change is needed; the mode stays service
    // Takes what the preparation published, such as the detour over the cookbook screen, so that
    // only the change under test is left to compare.
    rig.events();
    rig.enter(screen);
    QCOMPARE(published(rig, false), QStringList{expected});
}

void TestCloudEvents::onlyWhileTheAgentKeepsInTouch()
{
    CloudRig rig;
    rig.oven.getTemperatureValues()->setChamber(2000);
    rig.oven.getTemperatureValues()->setCtc(1000);

    // Before the first request: nothing, and no temperature timer.
    QVERIFY(!rig.temperatureTimer->isActive());
    // These two events are dropped, not kept for later: after the Ping below, only PowerOn
    // arrives.
    emit rig.oven.doorOpened();
    emit rig.cookbooks.cookbookUpdated();
    QCOMPARE(rig.events(), QStringList());

    // The first request: PowerOn at once, temperatures every tick.
    QVERIFY(rig.joinSubscriber());
    // The subscriber has to join first, as a PUB socket does not keep messages for those who come
    // later, and PowerOn is sent only once.
    QCOMPARE(rig.ask(QStringLiteral("simpleRequest: Ping")), QStringLiteral("ok: true"));
    QVERIFY(rig.temperatureTimer->isActive());
    // Only the interval is checked; the tick itself is fired by hand, so the test does not wait
    // five seconds.
    QCOMPARE(rig.temperatureTimer->interval(), 5000);
    QCOMPARE(rig.events(), QStringList{"ovenEvent { event: PowerOn }"});
    QVERIFY(rig.temperatureTimer->fire());
    QCOMPARE(rig.events(), QStringList{"temperatureEvent { chamber: 20 ctc: 10 }"});

    // 61 s of silence: lost, the timer stops, events are dropped.
    rig.polled.now = rig.polled.now.addSecs(61);
    // The rig's clock moves only when it is set, and the silence is noticed during a poll, so the
    // poll has to follow the change of the clock.
    rig.polled.poll();
    // Reading the log empties it as well, which is why the later check finds "reactivated" alone.
    // The first activation leaves no entry.
    QCOMPARE(rig.takeLog(), QStringList{"lost"});
    QVERIFY(!rig.temperatureTimer->isActive());
    emit rig.oven.doorOpened();
    emit rig.errors.errorDetected(Error(3, 1, 0, 0), true);
    emit rig.parallel.cookingStarted();
    // Asked for with the HACCP records, to show that those the door, the error and the cooking
    // would add are held back too.
    QCOMPARE(published(rig, true), QStringList());

    // The next request: back, without a second PowerOn.
    QCOMPARE(rig.ask(QStringLiteral("simpleRequest: GetOperationMode")).left(4), QStringLiteral("mode"));
    QCOMPARE(rig.takeLog(), QStringList{"reactivated"});
    QVERIFY(rig.temperatureTimer->isActive());
    emit rig.oven.doorOpened();
    // Only the door opened after the return is told; what happened during the silence is not sent
    // afterwards.
    QCOMPARE(published(rig, false), QStringList{"ovenEvent { event: DoorOpened }"});
}

KAVREL_TEST_GUILESS_MAIN(TestCloudEvents)
#include "tst_cloudevents.moc"
