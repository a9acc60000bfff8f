// Steps, their extras word, the default-step factory and the id generator.

#include "cookbook/Step.h"
#include "cookbook/StepFactory.h"
#include "cookbook/UUIDGenerator.h"
#include "cooking/CookingEnums.h"

#include "TestRegistry.h"

#include <QRegularExpression>

class TestStep : public QObject
{
    Q_OBJECT

private slots:
    void newStep()
    {
        Step step;
        // Bit 0 of the extras word is on in a new step, and setExtras(0) cannot turn it off. The
        // level tests below therefore mask it with ~1.
        QCOMPARE(step.getExtras(), 1);
        QVERIFY(!step.isValid());
        QVERIFY(step.isEndless());
        QVERIFY(!step.isMessageStep());
        QVERIFY(Step(CookingEnums::Combi).isValid());
    }

    void endCondition()
    {
        Step step;
        // The order matters here: a non-zero core target set after a time wipes the time, while
        // the reverse order keeps both values.
        step.setTime(600);
        step.setCTC(6500);
        QCOMPARE(step.getTime(), 0);
        QVERIFY(step.isCtcBased() && !step.isTimeBased());

        step.setTime(300); // a time after a target leaves both set
        QVERIFY(step.isCtcBased() && step.isTimeBased());

        // A target of 0 means no target and leaves the time alone, so code may write an unused
        // target after the time without losing it.
        Step other;
        other.setTime(600);
        other.setCTC(0);
        QCOMPARE(other.getTime(), 600);

        step.setEndless();
        QVERIFY(step.isEndless());
    }

    void extrasWord()
    {
        Step step;
        step.setExtras(0);
        QCOMPARE(step.getExtras(), 1);
        step.setExtras(0x2);
        QVERIFY(step.getExtrasDetails().isReducedPower());
        QCOMPARE(step.getExtras(), 3);

        // Bits without accessor travel unchanged, the top bit included.
        const int odd = int(0x80000000u | 0x00800004u | 0x4000u);
        step.setExtras(odd);
        QCOMPARE(step.getExtras(), odd | 1);
        // The details object must refer to the step's own word: the changes are made through it
        // and read back through the step.
        step.getExtrasDetails().setEco(true);
        step.getExtrasDetails().setHotSmoker(false);
        QCOMPARE(step.getExtras(), odd | 1 | 0x80);
    }

    void levels_data()
    {
        // Level 1 is the base bit 0x200, level 2 adds 0x10000 and level 3 adds 0x20000 as well.
        // Level 5 is cut to 3 and so gives 0x30200, while zero and negative levels remove all
        // three bits.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("readBack");
        QTest::newRow("5 is level 3") << 0 << 5 << 0x30200 << 3;
        QTest::newRow("2") << 0 << 2 << 0x10200 << 2;
        QTest::newRow("1") << 0 << 1 << 0x200 << 1;
        QTest::newRow("negative clears") << 0x30200 << -1 << 0 << 0;
        QTest::newRow("0 clears") << 0x30200 << 0 << 0 << 0;
    }

    void levels()
    {
        QFETCH(int, start);
        QFETCH(int, level);
        QFETCH(int, word);
        QFETCH(int, readBack);
        Step::Extras extras(start);
        extras.setCookAndHoldLevel(level);
        QCOMPARE(int(extras) & ~1, word);
        QCOMPARE(extras.getCookAndHoldLevel(), readBack);
        QCOMPARE(extras.isCookAndHold(), readBack > 0);
    }

    void levelReading()
    {
        // The bits are read as a chain: each level needs the one below it, and without the base
        // bit the level is 0 whatever else is set.
        QCOMPARE(Step::Extras(0x20000 | 0x200).getCookAndHoldLevel(), 1); // L3 without L2
        QCOMPARE(Step::Extras(0x20000).getCookAndHoldLevel(), 0);          // no base bit

        // Setting a level first drops stale bits of the same function: 0x80000 disappears, and
        // level 2 leaves the base bit 0x400 plus 0x40000.
        Step::Extras low(0x80000);
        low.setLowTemperatureLevel(2);
        QCOMPARE(int(low) & ~1, 0x40400);

        Step::Extras delta;
        delta.setDeltaTLevel(3);
        QCOMPARE(int(delta) & ~1, 0x300010);
        QCOMPARE(delta.getDeltaTLevel(), 3);
        // The functions use separate bits, so setting one level must not be read as another.
        QCOMPARE(delta.getLowTemperatureLevel(), 0);
    }

    void equalityAndCopy()
    {
        Step a(CookingEnums::Combi);
        a.setID(QStringLiteral("s1"));
        a.setTemperature(15000);
        a.setTime(600);
        a.setHumidificationSettings(3);
        a.setFanSpeed(4);
        // Reads back as 0x403, since setExtras turns bit 0 on.
        a.setExtras(0x402);
        a.setAddMoisture(2);
        a.setMessageID(QStringLiteral("m1"));
        a.setMessage(QStringLiteral("Turn the roast"));
        a.setMessageAction(7);

        Step b;
        a.copyTo(&b);
        QVERIFY(a == b);
        b.setExtras(0x403); // differs only in bit 0
        QVERIFY(a == b);
        b.setMessageAction(8);
        QVERIFY(a != b);

        // A cleared step must equal a new one, so clear() has to restore the starting values and
        // not simply zero everything: the extras word of a new step is 1.
        b.clear();
        QVERIFY(b == Step());
    }

    void factoryDefaults_data()
    {
        // Temperatures are in 1/100 °C and times in seconds, so steam is 100 °C for 25 minutes.
        // Convection appears with the flag on and off to show that only the fan speed moves, from
        // 4 to 3.
        QTest::addColumn<bool>("reducedFan");
        QTest::addColumn<int>("algo");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("fan");
        QTest::newRow("steam") << false << int(CookingEnums::Steam) << 10000 << 1500 << 4;
        QTest::newRow("combi") << false << int(CookingEnums::Combi) << 15000 << 4200 << 4;
        QTest::newRow("convection, reduced fan") << true << int(CookingEnums::Convection) << 17000 << 1800 << 3;
        QTest::newRow("convection") << false << int(CookingEnums::Convection) << 17000 << 1800 << 4;
        QTest::newRow("a la carte") << false << int(CookingEnums::ALaCarte) << 13000 << 300 << 4;
        QTest::newRow("banquet") << false << int(CookingEnums::Banquet) << 14000 << 1200 << 4;
        QTest::newRow("plate") << true << int(CookingEnums::Plate) << 13500 << 480 << 3;
        QTest::newRow("smoke") << false << int(CookingEnums::Smoke) << 4000 << 3600 << 4;
        QTest::newRow("smoke mode choice: no defaults") << false << int(CookingEnums::SmokeModeSelection) << 0 << 0 << 0;
    }

    void factoryDefaults()
    {
        QFETCH(bool, reducedFan);
        QFETCH(int, algo);
        QFETCH(int, temperature);
        QFETCH(int, time);
        QFETCH(int, fan);
        StepFactory factory(reducedFan);
        const QSharedPointer<Step> step = factory.createStep(algo);
        QCOMPARE(step->getAlgo(), algo);
        QCOMPARE(step->getTemperature(), temperature);
        QCOMPARE(step->getTime(), time);
        QCOMPARE(step->getCTC(), 0);
        QCOMPARE(step->getFanSpeed(), fan);
        QCOMPARE(step->getExtras(), 1);
        // The factory leaves the ID empty, so giving the step one is up to its caller.
        QVERIFY(step->getID().isEmpty());
    }

    void factoryStopSteps_data()
    {
        QTest::addColumn<int>("algo");
        // The rows mix values between the known algorithms with ones far outside, negative
        // included. All must end as the same stop step, with algorithm -1 and a core target equal
        // to its temperature, 20 °C.
        for (int algo : {0, 8, 9, 13, 15, 99, -5})
            QTest::newRow(qPrintable(QString::number(algo))) << algo;
    }

    void factoryStopSteps()
    {
        QFETCH(int, algo);
        // The flag is on because that is the telling case: a stop step that followed it would have
        // fan speed 3.
        const QSharedPointer<Step> step = StepFactory(true).createStep(algo);
        QCOMPARE(step->getAlgo(), -1);
        QCOMPARE(step->getTemperature(), 2000);
        QCOMPARE(step->getCTC(), 2000);
        QCOMPARE(step->getTime(), 0);
        QCOMPARE(step->getFanSpeed(), 4); // whatever the flag
    }

    // Contrasts with createStep(), which turns algorithm 8 into a stop step. Loading defaults into
    // an existing step with that algorithm must not overwrite what was set.
    void defaultsOfOtherAlgorithms()
    {
        // Only the extras are cleared; everything else stays.
        Step step(8);
        step.setTemperature(1234);
        step.setTime(77);
        step.setHumidificationSettings(5);
        step.setExtras(0x80);
        StepFactory(false).loadDefaultParameters(step);
        QCOMPARE(step.getTemperature(), 1234);
        QCOMPARE(step.getTime(), 77);
        QCOMPARE(step.getHumidificationSettings(), 5);
        QCOMPARE(step.getExtras(), 1);
    }

    void uuids()
    {
        // Lower-case hex digits in groups of 8, 4, 4, 4 and 12, without braces: 36 characters with
        // the hyphens. The anchors reject any extra text around them.
        static const QRegularExpression form(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
        const QString a = UUIDGenerator::create();
        const QString b = UUIDGenerator::create();
        QVERIFY2(form.match(a).hasMatch(), qPrintable(a));
        QVERIFY(form.match(b).hasMatch());
        QVERIFY(a != b);
    }
};

KAVREL_TEST_GUILESS_MAIN(TestStep)
#include "tst_step.moc"
