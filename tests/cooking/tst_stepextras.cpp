// The extras on offer per algorithm, the extras dialog's exclusion rules,
// and the shown step values: what each change announces and how a step
// goes in and comes back out.

#include "MakeStep.h"
#include "SignalLog.h"
#include "TestRegistry.h"

#include "cooking/AvailableExtras.h"
#include "cooking/CookingStepValues.h"
#include "cooking/SetExtras.h"

namespace {

using Extras = Step::Extras;

// The properties of an object that read true, sorted.
QStringList trueProperties(const QObject& object)
{
    // Works through the meta-object, so a property added to the class under test is picked up
    // without a change here. An int property counts as true when it is not 0.
    QStringList names;
    const QMetaObject* meta = object.metaObject();
    // Starting at propertyOffset() leaves out what the class inherits, such as QObject's
    // objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.read(&object).toBool())
            names << QString::fromLatin1(property.name());
    }
    // Sorted like the result of words(), so the order in which the class declares its properties
    // does not matter to the comparison.
    names.sort();
    return names;
}

QStringList words(const QString& text)
{
    // Skipping empty parts makes "" an empty list, not a list with one empty string. Rows that
    // expect nothing depend on this.
    QStringList list = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    list.sort();
    return list;
}

// Every value of the dialog, the hot smoker included: "name=value ...".
QString dialogState(const SetExtras& extras)
{
    // Gives the whole state as one sorted line, so a single comparison also catches a value that
    // changed when it should not have.
    QStringList values;
    const QMetaObject* meta = extras.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The two-argument arg() fills both places in one pass, so a percent sign in a value could
        // not be taken for a placeholder.
        values << QStringLiteral("%1=%2").arg(QLatin1String(property.name()), property.read(&extras).toString());
    }
    // The hot smoker is read through its getter and spelled the way QVariant spells a bool, so
    // that it looks like the other entries.
    values << QStringLiteral("hotSmoker=%1").arg(extras.getHotSmoker() ? QStringLiteral("true") : QStringLiteral("false"));
    values.sort();
    return values.join(QLatin1Char(' '));
}

// "name=value": the property setter, or setHotSmoker.
void setDialogValue(SetExtras& extras, const QString& assignment)
{
    // "deltaT=2" splits into the name "deltaT" and the value "2".
    const QString name = assignment.section(QLatin1Char('='), 0, 0);
    const QString value = assignment.section(QLatin1Char('='), 1);
    // setProperty() gets the value as text and converts it to the type of the property. It returns
    // false for an undeclared name or a failed conversion, so a misspelled row fails in the
    // QVERIFY. That QVERIFY returns only from this helper: the test is marked as failed, but its
    // caller runs on.
    if (name == QLatin1String("hotSmoker"))
        extras.setHotSmoker(value == QLatin1String("true"));
    else
        QVERIFY(extras.setProperty(name.toLatin1().constData(), value));
}

} // namespace

// Qt Test runs the private slots, and a slot with a _data partner runs once per row of that
// partner. The tests build fresh objects for each run and share no state, so rows can be added or
// reordered freely. The slots cover three things in turn: which extras are offered, how the
// dialog's values exclude each other, and how step values load from and write to a Step.
class TestStepExtras : public QObject
{
    Q_OBJECT

private slots:
    void availableBeforeARowIsSelected();
    void availableByAlgo_data();
    void availableByAlgo();
    void exclusionRules_data();
    void exclusionRules();
    void loadDialogFromStep_data();
    void loadDialogFromStep();
    void newStepValues();
    void stepValueSignals_data();
    void stepValueSignals();
    void loadingAnnouncesOnlyChanges();
    void stepRoundTrip_data();
    void stepRoundTrip();
    void writingBack_data();
    void writingBack();
    void dialogValuesReachTheStepValues();
};

void TestStepExtras::availableBeforeARowIsSelected()
{
    AvailableExtras available;
    // The first row of availableByAlgo starts from this state, so a change of the defaults also
    // changes the signals expected there.
    QCOMPARE(trueProperties(available), words("cookAndHold deltaT ecoCooking programLock"));
}

void TestStepExtras::availableByAlgo_data()
{
    QTest::addColumn<int>("before"); // -1: a new object
    QTest::addColumn<int>("algo");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("announced");

    const QString common = QStringLiteral("greaseSeparation phasedFan programLock reducedPower");
    // From the defaults, cook-and-hold and delta-T go off and four others come on. Eco and the
    // program lock are offered before and after, so they are not announced.
    QTest::newRow("new, then convection")
        << -1 << 3 << "tormelo ecoCooking " + common
        << "cookAndHoldChanged(false) deltaTChanged(false) greaseSeparationChanged(true) phasedFanChanged(true) "
           "reducedPowerChanged(true) tormeloChanged(true)";
    // The two algorithms differ in one extra only, so one signal goes off and one comes on.
    QTest::newRow("convection, then combi") << 3 << 2 << "nebrovar ecoCooking " + common
                                            << "nebrovarChanged(true) tormeloChanged(false)";
    QTest::newRow("convection, then smoke: nothing")
        << 3 << 7 << ""
        << "ecoCookingChanged(false) greaseSeparationChanged(false) phasedFanChanged(false) programLockChanged(false) "
           "reducedPowerChanged(false) tormeloChanged(false)";
    // Both algorithms offer the same set, so the change of algorithm must stay silent.
    QTest::newRow("steam, then retherm: the same row") << 1 << 4 << common << "";
    // Smoke (7) offers nothing, so here everything in the new set has to be announced.
    QTest::newRow("retherm 6") << 7 << 6 << common
                               << "greaseSeparationChanged(true) phasedFanChanged(true) programLockChanged(true) "
                                  "reducedPowerChanged(true)";
    QTest::newRow("hot-smoke convection offers nothing") << 3 << 13 << ""
        << "ecoCookingChanged(false) greaseSeparationChanged(false) phasedFanChanged(false) programLockChanged(false) "
           "reducedPowerChanged(false) tormeloChanged(false)";
    QTest::newRow("message step offers nothing") << 2 << 9 << ""
        << "ecoCookingChanged(false) greaseSeparationChanged(false) nebrovarChanged(false) phasedFanChanged(false) "
           "programLockChanged(false) reducedPowerChanged(false)";
}

void TestStepExtras::availableByAlgo()
{
    QFETCH(int, before);
    QFETCH(int, algo);
    QFETCH(QString, offered);
    QFETCH(QString, announced);

    AvailableExtras available;
    // A "before" of -1 leaves the object as constructed, which tests the step from the defaults.
    if (before >= 0)
        available.setAvailableExtrasForAlgo(before);
    // Attached only after the starting algorithm is set; otherwise the signals of the setup would
    // be counted with those under test.
    SignalLog log(&available);
    available.setAvailableExtrasForAlgo(algo);
    QCOMPARE(trueProperties(available), words(offered));
    QCOMPARE(log.take(), words(announced));
}

void TestStepExtras::exclusionRules_data()
{
    // The assignments in "before" run from left to right through the same setters, so they exclude
    // each other too. Their order decides which state the change starts from.
    QTest::addColumn<QString>("before");    // assignments made first
    QTest::addColumn<QString>("change");    // the one assignment under test
    QTest::addColumn<QString>("cleared");   // values that the change set back
    QTest::addColumn<QString>("announced"); // signals of the change

    QTest::newRow("cook-and-hold clears the baking feature")
        << "tormelo=3" << "cookAndHold=2" << "tormelo=0" << "cookAndHoldChanged(2) tormeloChanged(0)";
    QTest::newRow("the baking feature clears cook-and-hold")
        << "cookAndHold=2" << "tormelo=1" << "cookAndHold=0" << "cookAndHoldChanged(0) tormeloChanged(1)";
    // The rule works one way only: eco clears delta-T, but setting delta-T afterwards leaves eco
    // on, as the next row shows. Cook-and-hold and eco behave the same way.
    QTest::newRow("eco clears delta-T") << "deltaT=2" << "ecoCooking=true" << "deltaT=0"
                                        << "deltaTChanged(0) ecoCookingChanged(true)";
    QTest::newRow("delta-T keeps eco") << "ecoCooking=true" << "deltaT=2" << "" << "deltaTChanged(2)";
    QTest::newRow("cook-and-hold keeps eco") << "ecoCooking=true" << "cookAndHold=1" << "" << "cookAndHoldChanged(1)";
    QTest::newRow("eco clears cook-and-hold")
        << "cookAndHold=1 tormelo=0" << "ecoCooking=true" << "cookAndHold=0"
        << "cookAndHoldChanged(0) ecoCookingChanged(true)";
    // Eco has to come before delta-T in the setup. The other way round, eco would set delta-T back
    // to 0 and the row would start without it.
    QTest::newRow("low temperature clears delta-T, cook-and-hold and eco")
        << "ecoCooking=true deltaT=1" << "lowTemperature=2" << "deltaT=0 ecoCooking=false"
        << "deltaTChanged(0) ecoCookingChanged(false) lowTemperatureChanged(2)";
    QTest::newRow("delta-T clears cook-and-hold and low temperature")
        << "cookAndHold=3" << "deltaT=1" << "cookAndHold=0" << "cookAndHoldChanged(0) deltaTChanged(1)";
    QTest::newRow("delta-T clears low temperature") << "lowTemperature=1" << "deltaT=3" << "lowTemperature=0"
                                                    << "deltaTChanged(3) lowTemperatureChanged(0)";
    // Cook-and-hold and low temperature are not in the setup because they cannot stand beside
    // delta-T, which clears both. Eco again comes before delta-T so that both are on when the
    // message step is set.
    QTest::newRow("message step clears every other extra")
        << "tormelo=2 vellicor=1 nebrovar=3 ecoCooking=true deltaT=1 greaseSeparation=true programLock=true "
           "reducedPower=true hotSmoker=true"
        << "messageStep=true"
        << "tormelo=0 vellicor=0 nebrovar=0 deltaT=0 ecoCooking=false greaseSeparation=false programLock=false "
           "reducedPower=false hotSmoker=false"
        << "deltaTChanged(0) ecoCookingChanged(false) greaseSeparationChanged(false) hotSmokerChanged(false) "
           "messageStepChanged(true) nebrovarChanged(0) programLockChanged(false) reducedPowerChanged(false) "
           "tormeloChanged(0) vellcorChanged(0)";
    // The program lock can be switched on while the message step is on without ending it. Only
    // switching the message step on clears other values.
    QTest::newRow("message step off clears nothing")
        << "messageStep=true programLock=true" << "messageStep=false" << "" << "messageStepChanged(false)";
    // Setting the value it already has must not send a signal, so bindings in both directions come
    // to rest.
    QTest::newRow("an unchanged value announces nothing") << "deltaT=2" << "deltaT=2" << "" << "";
    QTest::newRow("independent extras clear nothing")
        << "deltaT=2 cookAndHold=0 tormelo=1" << "greaseSeparation=true" << "" << "greaseSeparationChanged(true)";
}

void TestStepExtras::exclusionRules()
{
    QFETCH(QString, before);
    QFETCH(QString, change);
    QFETCH(QString, cleared);
    QFETCH(QString, announced);

    SetExtras extras;
    for (const QString& assignment : before.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        setDialogValue(extras, assignment);

    // What the state would be if the change cleared nothing ...
    SetExtras expected;
    for (const QString& assignment : before.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        setDialogValue(expected, assignment);
    const QString name = change.section(QLatin1Char('='), 0, 0);
    QString expectedState = dialogState(expected);
    // For the change "cookAndHold=2" this turns "cookAndHold=0" into "cookAndHold=2" within the
    // line. The entry keeps its place, because the names differ and so the value plays no part in
    // the sorting.
    expectedState.replace(QRegularExpression(QStringLiteral("\\b%1=\\w+").arg(name)), change);
    // ... and with what it cleared.
    for (const QString& value : cleared.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        expectedState.replace(QRegularExpression(QStringLiteral("\\b%1=\\w+").arg(value.section(QLatin1Char('='), 0, 0))),
                              value);

    // Attached after the setup, so that only the signals of the one change are logged.
    SignalLog log(&extras);
    setDialogValue(extras, change);
    // Compares every value, so clearing something the row does not list fails as well.
    QCOMPARE(dialogState(extras), expectedState);
    QCOMPARE(log.take(), words(announced));
}

void TestStepExtras::loadDialogFromStep_data()
{
    QTest::addColumn<int>("algo");
    QTest::addColumn<int>("humidification");
    QTest::addColumn<int>("addMoisture");
    QTest::addColumn<int>("extras");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected"); // the values that are not 0 or false

    // The same step field fills different values: humidification goes to nebrovar for combi, but
    // to vellicor for convection in the next row, where addMoisture gives tormelo.
    QTest::newRow("combi humidity level 3") << 2 << 3 << 0 << 0 << "" << "nebrovar=3";
    QTest::newRow("convection crisping and baking levels") << 3 << 2 << 1 << 0 << "" << "tormelo=1 vellicor=2";
    // The moisture setting 2 would give tormelo=2. The cook-and-hold level is applied after it and
    // sets it back to 0, so the order of loading decides the result.
    QTest::newRow("a stored cook-and-hold level clears the baking level")
        << 3 << 0 << 2 << int(Extras::CookAndHold) << "" << "cookAndHold=1";
    // Levels add up from flags: DeltaT alone is level 1, and together with DeltaTL2 it is level 2.
    QTest::newRow("flags and the delta-T level")
        << 1 << 0 << 0 << int(Extras::DeltaT | Extras::DeltaTL2 | Extras::GreaseSeparation | Extras::ProgramLock | Extras::ReducedPower)
        << "" << "deltaT=2 greaseSeparation=true programLock=true reducedPower=true";
    // Loading goes through the exclusion rules. Eco survives because it is applied last; in the
    // opposite order both values would remain.
    QTest::newRow("eco loaded after delta-T clears it") << 2 << 0 << 0 << int(Extras::DeltaT | Extras::Eco) << ""
                                                        << "ecoCooking=true";
    QTest::newRow("low temperature level 3 with hot smoker")
        << 2 << 0 << 0 << int(Extras::LowTemperature | Extras::LowTemperatureL2 | Extras::LowTemperatureL3 | Extras::HotSmoker)
        << "" << "hotSmoker=true lowTemperature=3";
    // The message text makes this a message step, which clears vellicor, tormelo and eco. The
    // program lock stays only because it is loaded afterwards, so moving it ahead of the message
    // would lose it.
    QTest::newRow("a message step clears what was loaded before it, not the lock loaded after")
        << 3 << 2 << 2 << int(Extras::Eco | Extras::ProgramLock) << "Turn the food"
        << "messageStep=true programLock=true";
}

void TestStepExtras::loadDialogFromStep()
{
    QFETCH(int, algo);
    QFETCH(int, humidification);
    QFETCH(int, addMoisture);
    QFETCH(int, extras);
    QFETCH(QString, message);
    QFETCH(QString, expected);

    Step step = makeStep(algo, 16000, 600, 0, 4, humidification, addMoisture, extras);
    // Most rows pass an empty message, which must not turn the step into a message step.
    step.setMessage(message);
    SetExtras dialog;
    dialog.loadFromExtraFlags(step);

    QStringList set;
    for (const QString& value : dialogState(dialog).split(QLatin1Char(' '))) {
        // The "=" is part of the suffix, so a value such as 10 would not be dropped as a 0. The
        // list stays sorted because dialogState() is.
        if (!value.endsWith(QLatin1String("=0")) && !value.endsWith(QLatin1String("=false")))
            set << value;
    }
    QCOMPARE(set, words(expected));
}

void TestStepExtras::newStepValues()
{
    // Pins the state before any step is loaded. The position and algorithm start at -1, and the
    // extra flags of a new object are 1, not 0.
    CookingStepValues values;
    QCOMPARE(values.getAlgo(), -1);
    QCOMPARE(values.getFanSpeed(), 4);
    QCOMPARE(values.getPosition(), -1);
    QVERIFY(!values.getIsCtc());
    QVERIFY(!values.isExtraAlgoSelected());
    QCOMPARE(values.getExtraFlags(), 1);
}

void TestStepExtras::stepValueSignals_data()
{
    // "setter" is a key for the lambda in the test, not a method name. A new key needs its own
    // branch there, since anything unknown ends up in setNextStepAvailable().
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("propertyAfter");

    // isCtcChanged() comes with a new time even though isCtc was false before and stays false.
    // Listeners may be called without a change of the value.
    QTest::newRow("time") << "time" << 600 << "isCtcChanged() timeChanged(600)" << "isCtc" << false;
    QTest::newRow("core target") << "ctc" << 6500 << "ctcChanged(6500) isCtcChanged()" << "isCtc" << true;
    QTest::newRow("delta-T") << "deltaT" << 2 << "extraAlgoSelectedChanged() extraDeltaTChanged(2)"
                             << "isExtraAlgoSelected" << true;
    QTest::newRow("cook-and-hold") << "cookAndHold" << 1 << "extraAlgoSelectedChanged() extraCookAndHoldChanged(1)"
                                   << "isExtraAlgoSelected" << true;
    QTest::newRow("low temperature") << "lowTemperature" << 3
                                     << "extraAlgoSelectedChanged() extraLowTemperatureChanged(3)"
                                     << "isExtraAlgoSelected" << true;
    // No signal goes out, so whoever needs this value has to read it again.
    QTest::newRow("next step available: stored silently") << "nextStepAvailable" << 1 << "" << "nextStepAvailable"
                                                           << true;
}

void TestStepExtras::stepValueSignals()
{
    QFETCH(QString, setter);
    QFETCH(int, value);
    QFETCH(QString, announced);
    QFETCH(QString, property);
    QFETCH(bool, propertyAfter);

    CookingStepValues values;
    SignalLog log(&values);
    // Called twice with the same value: the first call must announce the change, the second
    // nothing.
    const auto set = [&] {
        if (setter == QLatin1String("time"))
            values.setTime(value);
        else if (setter == QLatin1String("ctc"))
            values.setCtc(value);
        else if (setter == QLatin1String("deltaT"))
            values.setExtraDeltaT(value);
        else if (setter == QLatin1String("cookAndHold"))
            values.setExtraCookAndHold(value);
        else if (setter == QLatin1String("lowTemperature"))
            values.setExtraLowTemperature(value);
        else
            values.setNextStepAvailable(value != 0);
    };
    set();
    QCOMPARE(log.take(), words(announced));
    QCOMPARE(values.property(property.toLatin1().constData()).toBool(), propertyAfter);
    set();
    QCOMPARE(log.take(), QStringList());
}

void TestStepExtras::loadingAnnouncesOnlyChanges()
{
    CookingStepValues values;
    const Step first = makeStep(3, 18000, 600, 0, 4, 2, 1, int(Extras::Eco));
    values.loadFromStep(first);

    // The first load happens before the log is attached, so the second load of the same step is
    // measured alone.
    SignalLog log(&values);
    values.loadFromStep(first);
    QCOMPARE(log.take(), QStringList());

    // Only the temperature and the hot-smoker flag differ from the first step. The flag also moves
    // the shown algorithm from 3 to 13, which makes three signals; eco is passed again and stays
    // silent.
    Step second = first;
    second.setTemperature(16000);
    second.setExtras(int(Extras::Eco | Extras::HotSmoker));
    values.loadFromStep(second);
    QCOMPARE(log.take(), words("algoChanged(13) extraHotSmokerChanged(true) temperatureChanged(16000)"));
}

void TestStepExtras::stepRoundTrip_data()
{
    // "algo" is what the step stores and "shownAlgo" what the values report. With the hot-smoker
    // flag, 1, 2 and 3 are shown as 11, 12 and 13.
    QTest::addColumn<int>("algo");
    QTest::addColumn<int>("ctc");
    QTest::addColumn<int>("extras");
    QTest::addColumn<int>("shownAlgo");

    QTest::newRow("steam") << 1 << 0 << 0 << 1;
    QTest::newRow("hot-smoke steam") << 1 << 0 << int(Extras::HotSmoker) << 11;
    QTest::newRow("hot-smoke combi with a core target") << 2 << 6500 << int(Extras::HotSmoker | Extras::Eco) << 12;
    QTest::newRow("hot-smoke convection") << 3 << 0 << int(Extras::HotSmoker | Extras::GreaseSeparation) << 13;
    // Delta-T level 3, cook-and-hold level 2, low temperature and eco could not stand together in
    // the dialog. The step values apply no such exclusion, and a stored combination has to come
    // back unchanged.
    QTest::newRow("every level and flag")
        << 3 << 0
        << int(Extras::DeltaT | Extras::DeltaTL2 | Extras::DeltaTL3 | Extras::CookAndHold | Extras::CookAndHoldL2
               | Extras::LowTemperature | Extras::Eco | Extras::GreaseSeparation | Extras::ProgramLock
               | Extras::ReducedPower)
        << 3;
    QTest::newRow("smoke") << 7 << 0 << 0 << 7;
}

void TestStepExtras::stepRoundTrip()
{
    QFETCH(int, algo);
    QFETCH(int, ctc);
    QFETCH(int, extras);
    QFETCH(int, shownAlgo);

    const Step original = makeStep(algo, 17500, 840, ctc, 3, 2, 1, extras);
    CookingStepValues values;
    values.loadFromStep(original);
    QCOMPARE(values.getAlgo(), shownAlgo);
    QCOMPARE(values.getExtraHotSmoker(), Step::Extras(extras).isHotSmoker());

    Step written;
    // Set before updateStep() to show that an existing step keeps its message, which the step
    // values do not write.
    written.setMessage(QStringLiteral("kept"));
    values.updateStep(written);
    // The shown algorithm is split again on the way out: 12 becomes algorithm 2 plus the
    // hot-smoker flag.
    QCOMPARE(written.getAlgo(), algo);
    QCOMPARE(written.getTemperature(), 17500);
    QCOMPARE(written.getCTC(), ctc);
    // Time and extras are compared with what the original step reports, not with the numbers
    // handed to makeStep().
    QCOMPARE(written.getTime(), original.getTime());
    QCOMPARE(written.getFanSpeed(), 3);
    QCOMPARE(written.getHumidificationSettings(), 2);
    QCOMPARE(written.getAddMoisture(), 1);
    QCOMPARE(written.getExtras(), original.getExtras());
    QCOMPARE(written.getMessage(), QStringLiteral("kept"));
    QCOMPARE(values.getExtraFlags(), original.getExtras());
}

void TestStepExtras::writingBack_data()
{
    // On writing, the shown algorithm decides about the flag for these algorithms, and the
    // separate hot-smoker value is ignored. The rows set the two against each other to prove it.
    QTest::addColumn<int>("shownAlgo");
    QTest::addColumn<bool>("hotSmokerValue");
    QTest::addColumn<int>("algo");
    QTest::addColumn<bool>("hotSmokerFlag");

    QTest::newRow("hot-smoke combi gives combi with the flag") << 12 << false << 2 << true;
    QTest::newRow("combi with the value's own flag gives no flag") << 2 << true << 2 << false;
    QTest::newRow("hot-smoke steam") << 11 << false << 1 << true;
}

void TestStepExtras::writingBack()
{
    QFETCH(int, shownAlgo);
    QFETCH(bool, hotSmokerValue);
    QFETCH(int, algo);
    QFETCH(bool, hotSmokerFlag);

    CookingStepValues values;
    values.setAlgo(static_cast<CookingEnums::Algo>(shownAlgo));
    // The climate level is what ends up as the step's humidification setting.
    values.setExtraClimateLevel(2);
    values.setExtraHotSmoker(hotSmokerValue);
    // The time is set after the core target and must not wipe it out.
    values.setCtc(6000);
    values.setTime(300);

    const QSharedPointer<Step> step = values.createStep();
    QCOMPARE(step->getAlgo(), algo);
    QCOMPARE(step->getHumidificationSettings(), 2);
    QCOMPARE(step->getExtrasDetails().isHotSmoker(), hotSmokerFlag);
    // Both the target and the time reach the step.
    QCOMPARE(step->getCTC(), 6000);
    QCOMPARE(step->getTime(), 300);
}

void TestStepExtras::dialogValuesReachTheStepValues()
{
    // These values can all be set together: low temperature clears only delta-T, cook-and-hold and
    // eco, and none of those is used here.
    SetExtras dialog;
    dialog.setTormelo(2);
    dialog.setVellicor(3);
    dialog.setNebrovar(1);
    dialog.setGreaseSeparation(true);
    dialog.setProgramLock(true);
    dialog.setReducedPower(true);
    dialog.setLowTemperature(2);
    dialog.setHotSmoker(true);

    CookingStepValues values;
    values.setExtras(dialog);
    QCOMPARE(values.getExtraTormelo(), 2);
    QCOMPARE(values.getExtraLowTemperature(), 2);
    QVERIFY(values.getExtraGreaseSeparation());
    QVERIFY(values.getExtraProgramLock());
    QVERIFY(values.getExtraRedPower());
    // Crisping, humidity and the hot smoker stay out.
    QCOMPARE(values.getExtraClimateLevel(), 0);
    QVERIFY(!values.getExtraHotSmoker());

    // A hot-smoker step of another algorithm shows as it is, with the flag.
    const Step retherm = makeStep(4, 13000, 600, 0, 4, 0, 0, int(Extras::HotSmoker));
    // Loads into the object already filled from the dialog. Algorithm 4 gets no hot-smoke number
    // of its own, unlike 1 to 3, so the flag is the only sign of the hot smoker.
    values.loadFromStep(retherm);
    QCOMPARE(values.getAlgo(), 4);
    QVERIFY(values.getExtraHotSmoker());
}

KAVREL_TEST_GUILESS_MAIN(TestStepExtras)
#include "tst_stepextras.moc"
