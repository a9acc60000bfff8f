// The bootloader protocol as it goes over the line: the checksum, every
// frame of a run, and which replies count for which command.

#include "FlasherRig.h"
#include "PtyPair.h"
#include "TestRegistry.h"

#include "pellaton/Pellatonr.h"
#include "pellaton/etcCrc.h"

#include <serial.h>

#include <algorithm>

// Checks the protocol from two sides: pure functions fed from data tables, and a complete flashing
// run against a fake board whose received frames are compared byte for byte. The checksum rows
// also pin values that reappear in the expected frames. Qt Test runs each `_data` slot before its
// namesake, once per row, and column names must match the QFETCH names.
class TestProtocol : public QObject
{
    Q_OBJECT

private slots:
    void crc_data();
    void crc();
    void frames();
    void replyValidity_data();
    void replyValidity();
};

void TestProtocol::crc_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("crc");
    // With no input the result is the untouched start value, so no final inversion is applied.
    QTest::newRow("nothing") << QByteArray() << 0xFFFF;
    QTest::newRow("reset request") << QByteArray::fromHex("010600000001") << 0x0A48;
    QTest::newRow("enter request") << QByteArray::fromHex("01060011b001") << 0xCF6D;
    // The literal is split because `\x01` would otherwise take the following digits into the
    // escape.
    QTest::newRow("version text") << QByteArray("\x01" "01") << 0xD4F5;
    QTest::newRow("check string") << QByteArray("123456789") << 0x4B37;
    QTest::newRow("long image") << flashtest::imageOf(4000) << int(FakeBootloader::crc16(flashtest::imageOf(4000)));
}

void TestProtocol::crc()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, crc);
    QCOMPARE(int(etcCrc(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size())), crc);
}

void TestProtocol::frames()
{
    FlasherRig rig;
    QVERIFY(rig.startBoard());
    QVERIFY(rig.openStatus());
    const QByteArray image = flashtest::imageOf(64);
    const FlashResult result = rig.flash(rig.writeImage(image));
    QCOMPARE(result.exitStatus, 0);

    const QByteArray record = FakeBootloader::textFrame("0340" "00000000" + image.toHex());
    // 1 start byte, 4 characters of "0340" (0x40 is the 64 image bytes), 8 zeros, 128 hex digits,
    // 4 checksum digits and 1 end byte make 146.
    QCOMPARE(record.size(), 146);
    // Binary frames end with the checksum low byte first (0xCF6D goes out as 6d cf), text frames
    // with it as hex digits, high digit first, then 0x04.
    const QList<QByteArray> expected{
        QByteArray::fromHex("01060011b0016dcf"),
        QByteArray::fromHex("0130316434663504"),
        FakeBootloader::textFrame("02"),
        record,
        FakeBootloader::textFrame("040000000000000001"),
        FakeBootloader::textFrame("05"),
        QByteArray::fromHex("010600000001480a"),
    };
    // A request asked again on a slow machine is the same frame once more.
    QList<QByteArray> frames = rig.board()->frames();
    // Only adjacent duplicates collapse, so a frame repeated later or out of order still fails the
    // comparison.
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    QCOMPARE(frames, expected);
    QCOMPARE(rig.board()->faults(), QStringList());

    // One progress message of 1.0, in the multi-part encoding.
    QCOMPARE(result.status, QList<QByteArray>{QByteArray::fromHex("000200017000040000803f")});
}

void TestProtocol::replyValidity_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("valid");
    // A lone "0" could be read as code 0 and match, so the length must reject it.
    QTest::newRow("two bytes") << QByteArray("\x01" "0", 2) << 0 << false;
    QTest::newRow("erase, any first byte") << QByteArray("x02") << 2 << true;
    QTest::newRow("erase, other code") << QByteArray("\x01" "03" "ab") << 2 << false;
    QTest::newRow("no hexadecimal digits") << QByteArray("\x01zz") << 2 << false;
    // 0xF3 is 243; held in a signed byte it would become -13 and no longer match.
    QTest::newRow("code above 127") << QByteArray("\x01" "f3") << 0xF3 << true;
}

void TestProtocol::replyValidity()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, command);
    QFETCH(bool, valid);

    FlasherRig rig;
    PtyPair pty;
    QVERIFY(pty.start());
    serial::Serial port(pty.panelEnd().toStdString(), 115200);
    std::ostringstream out;
    const Pellatonr flasher(&port, "image.bin", nullptr, [](int) {}, out);
    QCOMPARE(flasher.verifyResponse(reply, command), valid);
}

KAVREL_TEST_GUILESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
