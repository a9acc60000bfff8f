// The OPC UA module on a PAIR connection bound to 127.0.0.1, with the peer's
// socket connected: version data for any request but the step data's, the
// running step's data (algorithm, special, totals), the remaining times every
// second while any of the three managers cooks, and the two events it pushes.

#include "CookingScreenFakes.h"
#include "ExecutorRig.h"
#include "FakeCookbookManager.h"
#include "LinkPeer.h"
#include "RecipeText.h"
#include "TestRegistry.h"

#include "brannovale.pb.h"
#include "Connectivity/ConnectivityOPCUA.h"
#include "cooking/IndividualCookingManagerImplementation.h"
#include "cooking/ParallelCookingManagerImplementation.h"
#include "opcua.pb.h"

namespace {

// Puts the module between a fake executor, two real cooking managers and a peer socket. Tests set
// up the fake or emit manager signals, then read the module's messages as text through ask() and
// pushed(). The members are built in the order they are declared, before the constructor body
// runs, so whatever a manager receives by pointer or reference has to stand above it.
struct OpcuaRig : ExecutorRig
{
    OpcuaRig()
    {
        // The same address serves the module's side, which binds, and the peer, which connects at
        // the end.
        const std::string address = linktest::loopbackEndpoint();
        connection->bind(address);
        connection->setNonBlockingSend(true);
        polled.manager.addConnection(connection);
        // The fake takes the executor's place, so tests can set its recipe, step index and
        // remaining times directly. The other two managers are real and take part through their
        // signals.
        module = new ConnectivityOPCUA(&oven, &errors, &fake, &parallel, &individual, &cookbooks, connection,
                                       &polled.manager);
        polled.manager.addModule(module);
        // Ticks come from fire() alone, so the tests need no real seconds and know exactly how
        // many messages to expect.
        timer = new ManualTimer;
        module->setTimeEventTimer(timer);
        linktest::limitWaits(peer);
        peer.connect(address);
    }

    // Sends the request until an answer comes (the first may be lost while
    // the peer connects); the answer in text form.
    QString ask(const QByteArray& request)
    {
        QByteArray answer;
        (void)QTest::qWaitFor([&] {
            // Sending inside the wait repeats the request on every round until an answer arrives,
            // for at most five seconds. Several copies may therefore be under way when the first
            // answer comes, which is why the loop after it reads until nothing more arrives.
            linktest::send(peer, request);
            polled.poll();
            answer = linktest::receive(peer, 50);
            return !answer.isEmpty();
        }, 5000);
        // The requests sent again meanwhile are answered too: drop those.
        do
            polled.poll();
        while (!linktest::receive(peer, 200).isEmpty());
        opcua::OPCUAResponse response;
        // No reply and a reply that can't be parsed give the same text, which differs from any
        // expected answer and so fails the comparison.
        if (answer.isEmpty() || !response.ParseFromArray(answer.constData(), answer.size()))
            return QStringLiteral("no answer");
        // The short form puts the message on one line with its field names, which is what the
        // expected texts in the tables are written in.
        return QString::fromStdString(response.ShortDebugString());
    }
    QString askStep()
    {
        opcua::OPCUARequest request;
        request.set_requesttype(opcua::OPCUARequest::GetCurrentRecipeStepData);
        return ask(QByteArray::fromStdString(request.SerializeAsString()));
    }
    // What the module pushed since, in text form: the messages expected are
    // waited for as long as the loopback takes, anything more a short while.
    QStringList pushed(int expected = 0)
    {
        // Each missing expected message gets the long wait, and once the number is reached one
        // short wait looks for extras. With expected = 2 and two messages sent, the third receive
        // runs into its 200 limit and ends the loop. Nothing is polled here, so a test that wants
        // incoming bytes handled has to poll first.
        QStringList texts;
        for (QByteArray bytes;
             !(bytes = linktest::receive(peer, texts.size() < expected ? 10000 : 200)).isEmpty();) {
            opcua::OPCUAMessage message;
            // Unreadable bytes still take a place in the list, so they show up as a wrong entry
            // and aren't skipped.
            texts << (message.ParseFromArray(bytes.constData(), bytes.size())
                          ? QString::fromStdString(message.ShortDebugString())
                          : QStringLiteral("bad message"));
        }
        return texts;
    }

    QStringList log;
    // Takes the address of log, which therefore stands above it.
    FakeCookingManager fake { &log, errors };
    FakeCookbookManager cookbooks;
    IndividualCookingManagerImplementation individual { cookbooks, cooking, oven, nullptr };
    // A timer of its own for the parallel manager, declared before it because its constructor
    // takes the pointer. It isn't the one the module ticks with.
    ManualTimer* trayTimer = new ManualTimer;
    ParallelCookingManagerImplementation parallel { &cooking, &cookbooks, &oven, &errors, nullptr, trayTimer, &clock };
    linktest::PolledManager polled;
    Connection* connection = new Connection(std::make_unique<nncc::pair_socket>());
    // Set in the constructor body, after the connection has been bound and handed to the manager.
    ConnectivityOPCUA* module = nullptr;
    ManualTimer* timer = nullptr;
    nncc::pair_socket peer;
};

} // namespace

// Two groups of tests: answers to requests (version and step data), and messages the module sends
// unasked (remaining times and events). The second group makes one request first to be sure that
// the link is up.
class TestOpcua : public QObject
{
    Q_OBJECT
private slots:
    void versionData_data();
    void versionData();
    void stepData_data();
    void stepData();
    void timeEvents_data();
    void timeEvents();
    void pushedEvents();
};

void TestOpcua::versionData_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("electric");
    QTest::addColumn<QString>("answer");

    // 08 01 is field 1 with the value 1. Addition binds tighter than the stream operator, so the
    // expected text is joined before it goes into the row.
    QTest::newRow("asked") << QByteArray::fromHex("0801") << 1 << true
                           << "versionData { ovenModel: \"" + SibAdapter::OvenConfig::getOvenModelString(SibAdapter::OvenConfig::OvenModel(1)) + "\" isElectric: true }";
    // The value 9 isn't a request type the schema knows, yet version data comes back. The oven
    // model is out of range here too and gives the fallback name.
    QTest::newRow("unknown request type") << QByteArray::fromHex("0809") << 9 << false
                                          << "versionData { ovenModel: \"unkown\" isElectric: false }";
    // 10 01 is field 2, so the request type is absent altogether. This also counts as a question
    // for version data.
    QTest::newRow("only an unknown field") << QByteArray::fromHex("1001") << 0 << false
                                           << "versionData { ovenModel: \"" + SibAdapter::OvenConfig::getOvenModelString(SibAdapter::OvenConfig::OvenModel(0)) + "\" isElectric: false }";
}

void TestOpcua::versionData()
{
    QFETCH(QByteArray, request);
    QFETCH(int, model);
    QFETCH(bool, electric);
    QFETCH(QString, answer);

    OpcuaRig rig;
    // The configuration is changed after the module was built, so the answer shows that it is read
    // when the request comes and not kept from the start.
    rig.config.config.setOvenModel(SibAdapter::OvenConfig::OvenModel(model));
    rig.config.config.setElectric(electric);
    QCOMPARE(rig.ask(request), answer);
    // Bytes that do not parse get nothing.
    linktest::send(rig.peer, QByteArray::fromHex("ffff"));
    // Several rounds of polling give the module the chance to read the broken bytes. Without them
    // the empty list below would prove nothing, as pushed() doesn't poll.
    for (int i = 0; i < 5; ++i)
        rig.polled.poll();
    QCOMPARE(rig.pushed(), QStringList());
}

void TestOpcua::stepData_data()
{
    QTest::addColumn<QString>("recipe"); // RecipeText steps; "" for none
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("extras");
    QTest::addColumn<QString>("answer");

    // The three times add up to 600 + 300 + 150 = 1050, the program total expected in the first
    // row.
    const QString timed = QStringLiteral("steam 10000 600; combi 18000 300; convection 16000 150");
    QTest::newRow("three timed steps") << timed << 0 << 0
        << "CookingAlgo: Steam cookingSpecial: None temperature: 10000 ctcTemperature: 0 timeProgramTotal: 1050 timeStepTotal: 600";
    // A step that ends by core temperature has no time of its own, so no total can be given for
    // the program and it is 0. The running step, index 2, still reports its 150.
    QTest::newRow("core probe step in the program") << "steam 10000 600; combi 18000 ctc 6500; convection 16000 150" << 2 << 0
        << "CookingAlgo: Convection cookingSpecial: None temperature: 16000 ctcTemperature: 0 timeProgramTotal: 0 timeStepTotal: 150";
    // On the probe step itself the step total is 0 as well, and ctcTemperature carries the target
    // 6500.
    QTest::newRow("on the core probe step") << "steam 10000 600; combi 18000 ctc 6500" << 1 << 0
        << "CookingAlgo: Combi cookingSpecial: None temperature: 18000 ctcTemperature: 6500 timeProgramTotal: 0 timeStepTotal: 0";
    // One endless step is enough to make the program total 0, even while an earlier step with a
    // time is running.
    QTest::newRow("endless step") << "steam 10000 600; steam 10000 endless" << 0 << 0
        << "CookingAlgo: Steam cookingSpecial: None temperature: 10000 ctcTemperature: 0 timeProgramTotal: 0 timeStepTotal: 600";
    QTest::newRow("banquet is retherm") << "banquet 12000 60" << 0 << 0
        << "CookingAlgo: Retherm cookingSpecial: None temperature: 12000 ctcTemperature: 0 timeProgramTotal: 60 timeStepTotal: 60";
    QTest::newRow("smoke") << "smoke 9000 60" << 0 << 0
        << "CookingAlgo: Smoker cookingSpecial: None temperature: 9000 ctcTemperature: 0 timeProgramTotal: 60 timeStepTotal: 60";
    // A negative number in the extras column is an algorithm, set by its positive value: -11 calls
    // setAlgo(11). It yields NoAlgo, but the temperature and both totals are still filled in.
    QTest::newRow("hot smoke steam is no algorithm") << "none 9000 60" << 0 << -11
        << "CookingAlgo: NoAlgo cookingSpecial: None temperature: 9000 ctcTemperature: 0 timeProgramTotal: 60 timeStepTotal: 60";
    // One special is reported per step, so these rows set two flags at once to pin down which
    // wins. 0x200 alone is PerfectHold, as shown further down; together with 0x10 the answer is
    // DeltaT.
    QTest::newRow("delta-T before cook and hold") << "combi 8000 60" << 0 << (0x10 | 0x200)
        << "CookingAlgo: Combi cookingSpecial: DeltaT temperature: 8000 ctcTemperature: 0 timeProgramTotal: 60 timeStepTotal: 60";
    QTest::newRow("low temperature before hot smoker") << "combi 8000 60" << 0 << (0x400 | 0x400000)
        << "CookingAlgo: Combi cookingSpecial: LowTemp temperature: 8000 ctcTemperature: 0 timeProgramTotal: 60 timeStepTotal: 60";
    // 0x400000 loses to 0x400 in the row above but wins over 0x200 here, so it ranks between the
    // two.
    QTest::newRow("hot smoker before cook and hold") << "combi 8000 60" << 0 << (0x400000 | 0x200)
        << "CookingAlgo: Combi cookingSpecial: HotSmoke temperature: 8000 ctcTemperature: 0 timeProgramTotal: 60 timeStepTotal: 60";
    // The humidity value would give Humidification if the flag weren't set, as the next row shows.
    // Flags are looked at before the step's other settings.
    QTest::newRow("cook and hold") << "combi 8000 60 humidity 2" << 0 << 0x200
        << "CookingAlgo: Combi cookingSpecial: PerfectHold temperature: 8000 ctcTemperature: 0 timeProgramTotal: 60 timeStepTotal: 60";
    QTest::newRow("humidification before moisture") << "convection 18000 60 humidity 2 moisture 1" << 0 << 0
        << "CookingAlgo: Convection cookingSpecial: Humidification temperature: 18000 ctcTemperature: 0 timeProgramTotal: 60 timeStepTotal: 60";
    // With both moisture and a message present Baking is reported. Taken with the rows around it,
    // the order is humidity, then moisture, then message.
    QTest::newRow("moisture is baking") << "convection 18000 60 moisture 1 message Check" << 0 << 0
        << "CookingAlgo: Convection cookingSpecial: Baking temperature: 18000 ctcTemperature: 0 timeProgramTotal: 60 timeStepTotal: 60";
    QTest::newRow("message step") << "steam 10000 60 message Turn the meat" << 0 << 0
        << "CookingAlgo: Steam cookingSpecial: InfoStep temperature: 10000 ctcTemperature: 0 timeProgramTotal: 60 timeStepTotal: 60";
    QTest::newRow("no recipe") << "" << 0 << 0
        << "CookingAlgo: NoAlgo cookingSpecial: None temperature: 0 ctcTemperature: 0 timeProgramTotal: 0 timeStepTotal: 0";
    // The three steps have the indexes 0 to 2, so 3 finds no step and gives the same answer as
    // having no recipe.
    QTest::newRow("past the last step") << timed << 3 << 0
        << "CookingAlgo: NoAlgo cookingSpecial: None temperature: 0 ctcTemperature: 0 timeProgramTotal: 0 timeStepTotal: 0";
}

void TestOpcua::stepData()
{
    QFETCH(QString, recipe);
    QFETCH(int, index);
    QFETCH(int, extras);
    QFETCH(QString, answer);

    OpcuaRig rig;
    rig.fake.recipe = RecipeText::recipe(recipe);
    rig.fake.index = index;
    // There is no step for an empty recipe or an index past the end, and nothing is changed then.
    // Recipe and index have to be set before this call. An extras value of 0 leaves the step as
    // the recipe text made it.
    if (Step* step = rig.fake.getCurrentStep()) {
        if (extras < 0)
            step->setAlgo(-extras);
        else if (extras > 0)
            step->setExtras(extras);
    }
    QCOMPARE(rig.askStep(), "currentRecipeStepData { " + answer + " }");
}

// Three managers with three ways to stop each. For the shelves "canceled" stands for the signal
// cookingStopped, as that manager is stopped and not cancelled.
void TestOpcua::timeEvents_data()
{
    QTest::addColumn<QString>("manager");
    QTest::addColumn<QString>("stop");

    QTest::newRow("executor, finished") << "executor" << "finished";
    QTest::newRow("executor, confirmed") << "executor" << "confirmed";
    QTest::newRow("executor, canceled") << "executor" << "canceled";
    QTest::newRow("manual, finished") << "manual" << "finished";
    QTest::newRow("manual, confirmed") << "manual" << "confirmed";
    QTest::newRow("manual, canceled") << "manual" << "canceled";
    QTest::newRow("shelves, finished") << "shelves" << "finished";
    QTest::newRow("shelves, confirmed") << "shelves" << "confirmed";
    QTest::newRow("shelves, stopped") << "shelves" << "canceled";
}

void TestOpcua::timeEvents()
{
    QFETCH(QString, manager);
    QFETCH(QString, stop);

    OpcuaRig rig;
    // An answered request proves that the peer is connected. Without it the first ticks might be
    // sent before the link is up and be lost.
    QVERIFY(rig.ask(QByteArray::fromHex("0801")).startsWith(QLatin1String("versionData")));
    QCOMPARE(rig.timer->interval(), 1000);
    QVERIFY(!rig.timer->isActive());
    // Both times are set on the fake, and all nine rows expect the same numbers. The figures thus
    // come from the executor, even where another manager gives the start signal.
    rig.fake.stepRemaining = 42;
    rig.fake.recipeRemaining = 1042;

    if (manager == QLatin1String("executor"))
        emit rig.fake.cookingStarted();
    else if (manager == QLatin1String("manual"))
        emit rig.individual.cookingStarted();
    else
        emit rig.parallel.cookingStarted();
    QVERIFY(rig.timer->isActive());
    QVERIFY(rig.timer->fire());
    QVERIFY(rig.timer->fire());
    const QString tick = QStringLiteral("timeEvent { timeProgramRemaining: 1042 timeStepRemaining: 42 }");
    QCOMPARE(rig.pushed(2), QStringList({tick, tick}));
    // A second start restarts the period.
    const int starts = rig.timer->startCount();
    // This second start comes from the parallel manager in all rows, while the timer is still
    // active. The count must go up by one, so the timer is started again and not left running.
    emit rig.parallel.cookingStarted();
    QCOMPARE(rig.timer->startCount(), starts + 1);

    const bool executor = manager == QLatin1String("executor");
    const bool manual = manager == QLatin1String("manual");
    // emit expands to nothing, so these are ordinary conditional expressions over void calls. In
    // the executor and manual rows the parallel manager has signalled a start too, yet one stop
    // from the row's own manager ends the ticking: starts and stops aren't counted against each
    // other.
    if (stop == QLatin1String("finished"))
        executor ? emit rig.fake.cookingFinished() : manual ? emit rig.individual.cookingFinished() : emit rig.parallel.cookingFinished();
    else if (stop == QLatin1String("confirmed"))
        executor ? emit rig.fake.cookingFinishConfirmed()
                 : manual ? emit rig.individual.cookingFinishedConfirmed() : emit rig.parallel.cookingFinishedConfirmed();
    else
        executor ? emit rig.fake.cookingCanceled() : manual ? emit rig.individual.cookingCanceled() : emit rig.parallel.cookingStopped();
    QVERIFY(!rig.timer->isActive());
    // A stopped timer refuses to fire, and the empty list after it shows that stopping sends no
    // message of its own.
    QVERIFY(!rig.timer->fire());
    QCOMPARE(rig.pushed(), QStringList());
}

void TestOpcua::pushedEvents()
{
    OpcuaRig rig;
    QVERIFY(rig.ask(QByteArray::fromHex("0801")).startsWith(QLatin1String("versionData")));
    // The signal carries no error, so the event is sent with all four codes at 0, which is how "no
    // errors" looks to the peer.
    emit rig.errors.allErrorsCleared();
    // The new index 3 isn't part of the message. The peer learns that the step changed and has to
    // ask for the step data.
    emit rig.fake.cookingStepIndexChanged(3);
    QCOMPARE(rig.pushed(2), QStringList({
        "tavelGripMessage { errorEvent { mainCode: 0 subCode1: 0 subCode2: 0 subCode3: 0 } }",
        "tavelGripMessage { cookingEvent { event: StepChanged } }"}));
    // Through the error handler: the last error cleared.
    rig.errors.createError(3, 1, 0, 0);
    // Clearing the one error that was created leaves none, so the handler itself sends the signal
    // emitted by hand above. Exactly one message is expected for both calls, so creating the error
    // pushes nothing.
    rig.errors.clearError(3, 1, 0, 0);
    QCOMPARE(rig.pushed(1), QStringList({"tavelGripMessage { errorEvent { mainCode: 0 subCode1: 0 subCode2: 0 subCode3: 0 } }"}));
}

// The test class with its Q_OBJECT macro lives in this .cpp, so the generated moc code has to be
// included after it.
KAVREL_TEST_GUILESS_MAIN(TestOpcua)
#include "tst_opcua.moc"
