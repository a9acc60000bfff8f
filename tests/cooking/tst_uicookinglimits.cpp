// The cooking limits as QML reads them: the fixed bounds, the board's
// availabilities, which QML takes up again on limitsChanged().

#include "ExecutorRig.h"
#include "TestRegistry.h"

#include "cooking/UiCookingLimits.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace {

// QML object through which the tests see the limits. Each property is a binding on the context
// property "limits", so it keeps its last value until a notify signal makes it evaluate again. The
// functions instead ask at the moment of the call.
const char* const kReader = R"(
import QtQuick 2.15
QtObject {
    property int minTemp: limits.minTemp
    property int maxTemp: limits.maxTemp
    property int ctcMinTemp: limits.ctcMinTemp
    property int ctcMaxTemp: limits.ctcMaxTemp
    property bool steam: limits.isSteamAvailable
    property bool combi: limits.isCombiAvailable
    property bool convection: limits.isConvectionAvailable
    property bool smoker: limits.isSmokerAvailable
    property bool retherm: limits.isRethermAvailable
    property bool nebrovar: limits.isNebrovarAvailable
    property bool tormelo: limits.isTormeloAvailable
    property bool vellicor: limits.isVellicorAvailable
    property bool additionalSteam: limits.isAdditionalSteamAvailable
    property bool cooking: limits.isCookingAvailable
    property bool ctc: limits.isCtcAvailable
    function maxFor(algo) { return limits.getMaxTemperature(algo) }
    function minFor(algo) { return limits.getMinTemperature(algo) }
    function setMaxTemp(value) { limits.maxTemp = value }
}
)";

// The names must match the reader's properties exactly. Their order is also the order in which
// unavailable() reports them, and the data rows rely on it.
QStringList availabilities()
{
    return { QStringLiteral("steam"),    QStringLiteral("combi"),    QStringLiteral("convection"),
             QStringLiteral("smoker"),   QStringLiteral("retherm"),  QStringLiteral("nebrovar"),
             QStringLiteral("tormelo"),  QStringLiteral("vellicor"), QStringLiteral("additionalSteam"),
             QStringLiteral("cooking"),  QStringLiteral("ctc") };
}

// The names of the availabilities that QML reads false.
QStringList unavailable(QObject* reader)
{
    QStringList names;
    for (const QString& name : availabilities()) {
        // A property the reader lacks yields an invalid QVariant, which also reads as false, so a
        // misspelt name shows up as unavailable.
        if (!reader->property(name.toLatin1().constData()).toBool())
            names << name;
    }
    return names;
}

// QML functions with untyped parameters take and return QVariant, hence the wrapping. If the call
// fails, the result stays invalid and comes back as 0.
int call(QObject* reader, const char* function, int algo)
{
    QVariant result;
    QMetaObject::invokeMethod(reader, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, algo));
    return result.toInt();
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so a board limit
// set in one row cannot reach the next.
class TestUiCookingLimits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fixedBoundsAndInvokables();
    void followsLimitsChanged_data();
    void followsLimitsChanged();

private:
    // Each member depends on those above it, and destruction in reverse order respects that.
    std::unique_ptr<ExecutorRig> m_rig;
    std::unique_ptr<UiCookingLimits> m_limits;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_reader;
};

void TestUiCookingLimits::init()
{
    m_rig = std::make_unique<ExecutorRig>();
    m_limits = std::make_unique<UiCookingLimits>(&m_rig->cooking);
    m_engine = std::make_unique<QQmlEngine>();
    // Has to be set before the reader is created, because its bindings look up "limits" while it
    // is being built.
    m_engine->rootContext()->setContextProperty(QStringLiteral("limits"), m_limits.get());
    QQmlComponent component(m_engine.get());
    component.setData(kReader, QUrl());
    m_reader.reset(component.create());
    // create() returns null if the QML does not compile; the message then carries the QML error.
    QVERIFY2(m_reader, qPrintable(component.errorString()));
}

// Takes the fixture down from the user to the used: the reader's bindings go before the engine,
// and the limits before the rig they point to.
void TestUiCookingLimits::cleanup()
{
    m_reader.reset();
    m_engine.reset();
    m_limits.reset();
    m_rig.reset();
}

void TestUiCookingLimits::fixedBoundsAndInvokables()
{
    QObject* reader = m_reader.get();
    QCOMPARE(reader->property("minTemp").toInt(), 3000);
    QCOMPARE(reader->property("maxTemp").toInt(), 25000);
    QCOMPARE(reader->property("ctcMinTemp").toInt(), 2000);
    QCOMPARE(reader->property("ctcMaxTemp").toInt(), 9900);
    QCOMPARE(unavailable(reader), QStringList());

    QVERIFY(m_rig->setBoardLimits(QStringLiteral("steam=3000-12000")));
    // Seen without limitsChanged(), as this is a call and not a binding. The board's 12000 applies
    // to this algorithm only: number 3 keeps 25000.
    QCOMPARE(call(reader, "maxFor", 1), 12000);
    QCOMPARE(call(reader, "minFor", 7), 4000);
    QCOMPARE(call(reader, "maxFor", 3), 25000);

    // A write from QML stores and announces once.
    QSignalSpy changed(m_limits.get(), &UiCookingLimits::maxTempChanged);
    QMetaObject::invokeMethod(reader, "setMaxTemp", Q_ARG(QVariant, 20000));
    QMetaObject::invokeMethod(reader, "setMaxTemp", Q_ARG(QVariant, 20000));
    QCOMPARE(changed.count(), 1);
    // The function writes to the limits object, not to the reader's own property, so the binding
    // survives and follows the change.
    QCOMPARE(reader->property("maxTemp").toInt(), 20000);
}

// The second column lists the expected names separated by spaces, in the order of
// availabilities().
void TestUiCookingLimits::followsLimitsChanged_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("unavailable");

    QTest::newRow("steam locked") << "steam=locked" << "steam";
    QTest::newRow("features locked") << "nebrovar=locked tormelo=locked vellicor=locked additionalsteam=locked"
                                     << "nebrovar tormelo vellicor additionalSteam";
    QTest::newRow("only the smoker left: cooking is still available")
        << "steam=locked combi=locked convection=locked retherm=locked" << "steam combi convection retherm";
    // Retherm is not locked here, yet cooking becomes unavailable: retherm alone does not count,
    // while the smoker alone did in the row before.
    QTest::newRow("nothing left to cook with")
        << "steam=locked combi=locked convection=locked smoker=locked" << "steam combi convection smoker cooking";
    QTest::newRow("no core probe") << "ctc=locked" << "ctc";
}

void TestUiCookingLimits::followsLimitsChanged()
{
    QFETCH(QString, board);
    QFETCH(QString, unavailable);

    QVERIFY(m_rig->setBoardLimits(board));
    // QML has not been told yet.
    QCOMPARE(::unavailable(m_reader.get()), QStringList());
    // One signal refreshes all the availability bindings, whichever limit changed.
    emit m_limits->limitsChanged();
    // The fetched column hides the helper function of the same name, so the call needs the leading
    // "::".
    QCOMPARE(::unavailable(m_reader.get()), unavailable.split(QLatin1Char(' ')));
}

KAVREL_TEST_MAIN(TestUiCookingLimits)
#include "tst_uicookinglimits.moc"
