// Backlight and processor grade, read and written anew on every call.

#include "BusClient.h"
#include "PrivateSystemBus.h"
#include "ServiceRig.h"
#include "TestRegistry.h"
#include "hestovar/CpuGrade.h"

// Each test builds a rig for one row, puts chosen text into a kernel file and compares it with
// what the service makes of it, or sets a level and reads the file back. The table tests for
// brightness and grade call the managers inside this process. The two bus tests hand the private
// bus's address to the rig and go through BusClient, so they also pin the D-Bus type of an answer.
// The bus is shared by the whole class, so a rig with an address must not outlive its test.
class TestBacklightGrade : public QObject
{
    Q_OBJECT

private slots:
    // When initTestCase fails, Qt Test runs none of the class's test functions, so a bus that did
    // not start shows as one failure.
    void initTestCase() { QVERIFY(m_bus.isValid()); }

    void readsTheBrightness_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("level");
        QTest::newRow("level") << QByteArray("100\n") << 100;
        QTest::newRow("highest") << QByteArray("255\n") << 255;
        // Raw kernel levels, only their low byte goes out.
        QTest::newRow("above a byte") << QByteArray("300\n") << 44;
        // Text that does not parse counts as 0, the same answer as for a missing file.
        QTest::newRow("not a number") << QByteArray("abc\n") << 0;
        QTest::newRow("missing") << QByteArray() << 0;
    }
    void readsTheBrightness()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, level);
        ServiceRig rig;
        rig.setBoardFile(ServiceRig::backlightFile, content);
        // 300 is 0x12c and its low byte 0x2c arrives as 44. The cast gives both sides the type
        // int, which QCOMPARE needs.
        QCOMPARE(int(rig.service().backlightManager().getBacklight()), level);
    }

    void setsTheBrightness_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("written");
        // The file gets the bare decimal digits, without the line end that the read rows carry.
        QTest::newRow("off") << 0 << QByteArray("0");
        QTest::newRow("highest") << 255 << QByteArray("255");
        QTest::newRow("middle") << 7 << QByteArray("7");
    }
    void setsTheBrightness()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, written);
        ServiceRig rig;
        rig.service().backlightManager().setBacklight(uchar(level));
        QCOMPARE(rig.boardFile(ServiceRig::backlightFile), written);
    }

    void namesTheGrade_data()
    {
        QTest::addColumn<QByteArray>("fuse");
        QTest::addColumn<QString>("grade");
        QTest::newRow("0") << QByteArray("0x00000000\n") << QStringLiteral("Commercial");
        QTest::newRow("4") << QByteArray("0x4\n") << QStringLiteral("ExtCommercial");
        // The text is hexadecimal even without its prefix: "80" means 0x80. Taken as decimal it
        // would be 0x50, which is no known grade.
        QTest::newRow("0x80") << QByteArray("80\n") << QStringLiteral("Industrial");
        QTest::newRow("0xd0") << QByteArray("0xd0\n") << QStringLiteral("Automotive");
        // The whole word counts, not a bit field of it.
        QTest::newRow("0xd1") << QByteArray("0xd1\n") << QStringLiteral("Undefined");
        QTest::newRow("0x40") << QByteArray("0x40\n") << QStringLiteral("Undefined");
        // The low byte is 0xd0, so a comparison of that byte alone would wrongly answer
        // "Automotive".
        QTest::newRow("0x1d0") << QByteArray("0x1d0\n") << QStringLiteral("Undefined");
        // Unparsable text is taken as 0, and 0 is the value of "Commercial".
        QTest::newRow("not hexadecimal") << QByteArray("fuse\n") << QStringLiteral("Commercial");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("Commercial");
    }
    void namesTheGrade()
    {
        QFETCH(QByteArray, fuse);
        QFETCH(QString, grade);
        ServiceRig rig;
        rig.setBoardFile(ServiceRig::fuseFile, fuse);
        QCOMPARE(rig.service().cpuInfoManager().getCpuGrade(), grade);
        // The anchors matter: without them "Commercial" would also match "ExtCommercial".
        // "Undefined" matches nothing, so the list is empty and all four predicates below must be
        // false.
        const QStringList holding = QStringList{QStringLiteral("Commercial"), QStringLiteral("ExtCommercial"),
                                                QStringLiteral("Industrial"), QStringLiteral("Automotive")}
                                        .filter(QRegularExpression(QLatin1Char('^') + grade + QLatin1Char('$')));
        // These functions take no argument and must reach the same grade as the manager, so they
        // are called while the rig with its fuse text is alive.
        QCOMPARE(isCommercial(), holding.contains(QStringLiteral("Commercial")));
        QCOMPARE(isExtCommercial(), holding.contains(QStringLiteral("ExtCommercial")));
        QCOMPARE(isIndustrial(), holding.contains(QStringLiteral("Industrial")));
        QCOMPARE(isAutomotive(), holding.contains(QStringLiteral("Automotive")));
    }

    // A client always gets an answer of the interface's type.
    void answersOnTheBusWithoutKernelFiles_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("value");
        // The expected text holds the D-Bus type as well as the value, so an answer of 0 with
        // another integer type would fail.
        QTest::newRow("getBacklight") << QStringLiteral("getBacklight") << QStringLiteral("byte 0");
        QTest::newRow("getCpuGrade") << QStringLiteral("getCpuGrade") << QStringLiteral("string \"Commercial\"");
        QTest::newRow("getCpuTemperature") << QStringLiteral("getCpuTemperature") << QStringLiteral("uint32 0");
        QTest::newRow("getBoardTemperature") << QStringLiteral("getBoardTemperature") << QStringLiteral("uint32 0");
        QTest::newRow("getUsbPowerState") << QStringLiteral("getUsbPowerState") << QStringLiteral("boolean true");
    }
    void answersOnTheBusWithoutKernelFiles()
    {
        QFETCH(QString, member);
        QFETCH(QString, value);
        ServiceRig rig(m_bus.address());
        for (const QString& file : {ServiceRig::backlightFile, ServiceRig::fuseFile, ServiceRig::thermalFile,
                                    ServiceRig::hwmonFile})
            rig.setBoardFile(file, QByteArray());
        // One tick makes the service try the files, so the zero temperatures are the outcome of a
        // failed reading and not just the values from before the first sample.
        rig.timer().fire();
        const BusReply reply = BusClient::call(member);
        // Compared first, so a failed call shows its error text and not only an empty value.
        QCOMPARE(reply.errorMessage, QString());
        QCOMPARE(reply.value, value);
    }

    void setsTheBrightnessOverTheBus()
    {
        ServiceRig rig(m_bus.address());
        const BusReply set = BusClient::call(QStringLiteral("setBacklight"), {QStringLiteral("byte:255")});
        QCOMPARE(set.errorMessage, QString());
        // The method returns nothing, so a successful reply has an empty value.
        QCOMPARE(set.value, QString());
        QCOMPARE(rig.boardFile(ServiceRig::backlightFile), QByteArray("255"));
        rig.setBoardFile(ServiceRig::backlightFile, "300\n");
        QCOMPARE(BusClient::call(QStringLiteral("getBacklight")).value, QStringLiteral("byte 44"));
    }

private:
    PrivateSystemBus m_bus;
};

KAVREL_TEST_GUILESS_MAIN(TestBacklightGrade)
#include "tst_backlightgrade.moc"
