// The four objects on the bus: what a client sees of them, and who may call.

#include "BusClient.h"
#include "BusMonitor.h"
#include "PrivateSystemBus.h"
#include "ServiceRig.h"
#include "TestRegistry.h"
#include "hestovar/CallerCheck.h"

#include <QXmlStreamReader>

namespace {

// "<kind> <name>(<direction type name of each argument>)" for each member
// of the interface, in order.
QStringList membersOf(const QString& xml, const QString& interface)
{
    // Each argument is stored when its own start tag arrives, but the line for a member is put
    // together at the member's end tag, because only then are all its arguments known.
    QStringList members;
    QStringList arguments;
    QString member;
    // Set anew at each interface start tag and not reset at the end tag. That is enough because
    // introspection data holds methods and signals only within an interface element.
    bool inside = false;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const QStringRef name = reader.name();
        const bool isMember = name == QLatin1String("method") || name == QLatin1String("signal");
        if (token == QXmlStreamReader::StartElement) {
            // Absent attributes come back empty, and simplified() takes out the blanks they leave:
            // a signal argument without a direction becomes "b state", a return value without a
            // name "out u".
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == QLatin1String("interface"))
                inside = attributes.value(QLatin1String("name")) == interface;
            else if (inside && isMember)
                member = name + QLatin1Char(' ') + attributes.value(QLatin1String("name"));
            else if (inside && name == QLatin1String("arg"))
                arguments << QStringList{attributes.value(QLatin1String("direction")).toString(),
                                         attributes.value(QLatin1String("type")).toString(),
                                         attributes.value(QLatin1String("name")).toString()}
                                 .join(QLatin1Char(' '))
                                 .simplified();
        } else if (token == QXmlStreamReader::EndElement && inside && isMember) {
            // A method without arguments gives "method switchOnUSB()". The argument list has to be
            // emptied afterwards, or the next member would show these arguments as its own.
            members << member + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) + QLatin1Char(')');
            arguments.clear();
        }
    }
    // A parse error also ends the loop, with the members read so far. Returning the parser's
    // message instead makes the comparison in the test fail with the cause in view.
    if (reader.hasError())
        return {QStringLiteral("unreadable introspection data: ") + reader.errorString()};
    return members;
}

QStringList interfacesOf(const QString& xml)
{
    // Parse errors are not reported here. The test first compares membersOf() on the same text,
    // which fails on unreadable data.
    QStringList names;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("interface"))
            names << reader.attributes().value(QLatin1String("name")).toString();
    }
    return names;
}

// Sets the allowed caller for one test and puts it back.
class AllowedUid
{
public:
    // The old uid is read in the initialiser list, before the body sets the new one; the other way
    // round the destructor would restore the test's own value. The destructor also runs when a
    // failed QCOMPARE returns early, so a failure does not leak the setting into later tests.
    explicit AllowedUid(uint uid) : m_previous(CallerCheck::allowedUid()) { CallerCheck::setAllowedUid(uid); }
    ~AllowedUid() { CallerCheck::setAllowedUid(m_previous); }

private:
    uint m_previous;
};

} // namespace

// All tests share one private bus, while each test function builds its own ServiceRig on that
// bus's address and drops it on return.
class TestRegistration : public QObject
{
    Q_OBJECT

private slots:
    // When initTestCase fails, Qt Test runs none of the test functions, so a bus that did not
    // start gives one failure instead of a row of them.
    void initTestCase() { QVERIFY(m_bus.isValid()); }

    void showsEachInterfaceAndNothingElse_data()
    {
        // The member lists are compared in order, so they follow the order of the introspection
        // data. The letters are D-Bus type codes: b boolean, u unsigned 32-bit, y byte, s string.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QStringList>("members");
        QTest::newRow("power") << "/powermanager"
                               << "org.vastrel.hestovar.PowerManagerInterface"
                               << QStringList{"method switchOffUSB()", "method switchOnUSB()",
                                              "method getUsbPowerState(out b)"};
        QTest::newRow("sensor") << "/sensormanager"
                                << "org.vastrel.hestovar.SensorManagerInterface"
                                << QStringList{"method getCpuTemperature(out u)", "method getBoardTemperature(out u)",
                                               "signal cpuOverHeat(b state)"};
        QTest::newRow("backlight") << "/backlightmanager"
                                   << "org.vastrel.hestovar.BacklightInterface"
                                   << QStringList{"method getBacklight(out y)", "method setBacklight(in y value)"};
        QTest::newRow("cpu info") << "/cpuinfomanager"
                                  << "org.vastrel.hestovar.CpuInfoInterface"
                                  << QStringList{"method getCpuGrade(out s)"};
    }
    void showsEachInterfaceAndNothingElse()
    {
        QFETCH(QString, path);
        QFETCH(QString, interface);
        QFETCH(QStringList, members);
        // The service has to be on the bus before the introspection call below asks for its
        // object.
        ServiceRig rig(m_bus.address());
        const QString xml = BusClient::introspect(path);
        QCOMPARE(membersOf(xml, interface), members);
        // Beside the standard interfaces of every object, only its own.
        QStringList own = interfacesOf(xml).filter(QStringLiteral("org.vastrel"));
        // The filter drops the org.freedesktop interfaces. Comparing with a one-element list
        // catches both a second interface of the program and a name listed twice.
        QCOMPARE(own, QStringList{interface});
        // These two look through the raw text, so such a name would be found under any interface,
        // not just under the one checked above.
        QVERIFY2(!xml.contains(QLatin1String("Handler")), qPrintable(xml));
        QVERIFY2(!xml.contains(QLatin1String("org.vastrel.hestovar.QPowerManager")), qPrintable(xml));
    }

    void theOverheatHandlerIsNotReachable()
    {
        ServiceRig rig(m_bus.address());
        // UnknownMethod shows that the name is not exported at all, which differs from a call
        // turned down with AccessDenied. The checks after it show that USB power stayed on and the
        // timeline empty.
        const BusReply reply = BusClient::call(QStringLiteral("cpuOverHeatHandler"), {QStringLiteral("boolean:true")});
        QCOMPARE(reply.error, QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
        QVERIFY(rig.service().powerManager().getUsbPowerState());
        QCOMPARE(rig.timeline(), QStringList());
    }

    // Besides the bus policy, the service checks each caller's uid itself.
    void refusesCallersOtherThanTheAllowedOne_data()
    {
        // One row for each method listed in the introspection test; a new method on the bus needs
        // a row here too. setBacklight gets 7, a value other than the 100 expected in the
        // backlight file afterwards.
        QTest::addColumn<QString>("member");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("switchOffUSB") << "switchOffUSB" << QStringList();
        QTest::newRow("switchOnUSB") << "switchOnUSB" << QStringList();
        QTest::newRow("getUsbPowerState") << "getUsbPowerState" << QStringList();
        QTest::newRow("getCpuTemperature") << "getCpuTemperature" << QStringList();
        QTest::newRow("getBoardTemperature") << "getBoardTemperature" << QStringList();
        QTest::newRow("getBacklight") << "getBacklight" << QStringList();
        QTest::newRow("setBacklight") << "setBacklight" << QStringList{"byte:7"};
        QTest::newRow("getCpuGrade") << "getCpuGrade" << QStringList();
    }
    void refusesCallersOtherThanTheAllowedOne()
    {
        QFETCH(QString, member);
        QFETCH(QStringList, arguments);
        ServiceRig rig(m_bus.address());
        // USB power starts switched on, so it is switched off first by a direct call. A refused
        // switchOnUSB that took effect all the same would then show in the state checked below.
        rig.service().powerManager().switchOffUSB();
        rig.timeline();
        {
            // With uid 4242 allowed, the test's ordinary client becomes the stranger. The block
            // ends the override before the last call, which has to be served again.
            const AllowedUid someoneElse(4242);
            const BusReply reply = BusClient::call(member, arguments);
            QCOMPARE(reply.error, QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
            QCOMPARE(reply.value, QString());
        }
        // Nothing switched, nothing written.
        QCOMPARE(rig.timeline().mid(3), QStringList());
        QCOMPARE(rig.boardFile(ServiceRig::backlightFile), QByteArray("100\n"));
        QVERIFY(!rig.service().powerManager().getUsbPowerState());
        // The allowed caller is served.
        QCOMPARE(BusClient::call(member, arguments).error, QString());
    }

    // The shipped policy: only root may call; everyone receives the signal.
    void anUnprivilegedClientOnlyListens()
    {
        // Taking on another user's identity needs root. The check comes first, so nothing is set
        // up for a skipped test.
        if (!PrivateSystemBus::runsAsRoot())
            QSKIP("needs root to play an unprivileged client");
        ServiceRig rig(m_bus.address());
        // The listener is connected and synchronised before the sample is taken, since D-Bus does
        // not deliver a signal to clients that subscribe after it was sent.
        BusMonitor listener(BusClient::Caller::Nobody);
        QVERIFY(listener.sync(rig.connection()));

        const BusReply reply = BusClient::call(QStringLiteral("getUsbPowerState"), {}, BusClient::Caller::Nobody);
        QCOMPARE(reply.error, QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
        // The service's own uid check answers with the same error name. The message text is what
        // tells that the bus daemon turned the call down before it reached the service.
        QVERIFY2(reply.errorMessage.contains(QLatin1String("Rejected send message")), qPrintable(reply.errorMessage));
        const BusReply off = BusClient::call(QStringLiteral("switchOffUSB"), {}, BusClient::Caller::Nobody);
        QCOMPARE(off.error, QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
        QVERIFY(rig.service().powerManager().getUsbPowerState());

        rig.sample(QStringLiteral("80000"));
        // Synchronising again before the list is read gives the signal time to arrive.
        QVERIFY(listener.sync(rig.connection()));
        QCOMPARE(listener.overheatSignals(),
                 QStringList{"/sensormanager org.vastrel.hestovar.SensorManagerInterface.cpuOverHeat true"});
    }

private:
    // Created with the test object, hence before initTestCase, and it outlives the rigs, which are
    // locals of the test functions.
    PrivateSystemBus m_bus;
};

KAVREL_TEST_GUILESS_MAIN(TestRegistration)
#include "tst_registration.moc"
