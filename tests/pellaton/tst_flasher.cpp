// The flasher end to end: its frames on the line, good runs of several image
// sizes, every way a run fails, its status stream and its log.

#include "FlasherRig.h"
#include "StderrCapture.h"

#include "pellaton/Pellatonr.h"
#include "pellaton/etcCrc.h"

#include <serial.h>

#include <QtTest>

// Lets QtTest store a Behaviour in a table column. The macro specialises a Qt template, so it has
// to stand at global scope, outside the unnamed namespace, and before addColumn() or QFETCH uses
// the type.
Q_DECLARE_METATYPE(FakeBootloader::Behaviour)

namespace {

// Gives repeatable bytes that differ from block to block. i * 131 + 7 alone would repeat every 256
// bytes; the xor with i >> 8 changes each block. Byte 0 is 0x07, while byte 256 comes from 0x8307
// ^ 1 = 0x8306 and is 0x06, so data written to the wrong block shows up in a comparison.
QByteArray imageOf(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 131 + 7) ^ (i >> 8));
    return image;
}

// Every entry ends in "\n\r", in that order. An entry that brings its own "\n", such as the "Sib
// update" one, therefore ends in "\n\n\r".
QByteArray logOf(const QStringList& entries)
{
    QByteArray log;
    for (const QString& entry : entries)
        log += entry.toUtf8() + "\n\r";
    return log;
}

QStringList repeated(const QString& text, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

// The progress values a run of that size publishes.
QList<float> progressOf(int size)
{
    // For 100 bytes the offsets are 64 and 100, which gives 0.64 and 1.0. The last step is cut to
    // what is left, so the list ends at exactly 1; a size of 0 gives an empty list.
    QList<float> values;
    for (int offset = 0; offset < size;) {
        offset += qMin(64, size - offset);
        values << float(offset) / float(size);
    }
    return values;
}

// The lines and log of a good run, given the lines between the bootloader
// version and the end.
QStringList goodLines(const QString& image, const QString& device, const QString& endpoint,
                      const QStringList& programming = {})
{
    return QStringList{image + ' ' + device + ' ' + endpoint, "SIB Update " + image + " via " + device,
                       "bootloader", "bootloader version: 01.07", "flash erased"}
           + programming + QStringList{"update finished", "crc match!"};
}

// Expected texts name the run's own paths through these placeholders; a
// trailing "*" accepts any rest of the line.
QString expand(QString text, const FlasherRig& rig, const QString& image)
{
    // Fills in the rig's real device. A test that runs with another device has to swap it
    // afterwards, as failures() does for its lines.
    return text.replace(QLatin1String("%fw"), image)
        .replace(QLatin1String("%dev"), rig.device())
        .replace(QLatin1String("%ep"), rig.endpoint());
}

// The "*" counts just at the end of the expected text; elsewhere it is an ordinary character. An
// expected "*" alone accepts any line.
bool matches(const QString& actual, const QString& expected)
{
    if (expected.endsWith(QLatin1Char('*')))
        return actual.startsWith(expected.chopped(1));
    return actual == expected;
}

// QVERIFY2 returns from this helper and not from its caller: a mismatch marks the test as failed,
// but the checks after the call still run.
void compareLines(const QStringList& actual, const QStringList& expected)
{
    // Unequal sizes keep the loop from starting, so at(i) stays within both lists.
    bool same = actual.size() == expected.size();
    for (int i = 0; same && i < actual.size(); ++i)
        same = matches(actual.at(i), expected.at(i));
    // arg() with two strings fills both markers in one pass, so a "%2" inside the captured output
    // is not taken for a marker.
    QVERIFY2(same, qPrintable(QStringLiteral("got:\n  %1\nexpected:\n  %2")
                                  .arg(actual.join(QLatin1String("\n  ")), expected.join(QLatin1String("\n  ")))));
}

} // namespace

// Checks the flasher at three levels: the checksum alone, the validity check on single replies,
// and whole runs against the fake board. Whole runs share a pattern: start the board, open the
// status endpoint, write an image, run, then compare the result with what the board recorded. Each
// such test makes its own rig, so the slots do not depend on their order.
class TestFlasher : public QObject
{
    Q_OBJECT

private slots:
    void crc_data();
    void crc();
    void frames();
    void goodFlash_data();
    void goodFlash();
    void failures_data();
    void failures();
    void statusEndpoint_data();
    void statusEndpoint();
    void logStartsEmpty();
    void logLinkNotFollowed();
    void replyValidity_data();
    void replyValidity();
};

// Fixed values pin the checksum down, including its start value: no bytes give 0xFFFF. The
// "123456789" row is the usual check string, for which CRC-16/MODBUS gives 0x4B37. The last row
// compares a long input with the fake board's own crc16().
void TestFlasher::crc_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("crc");
    QTest::newRow("nothing") << QByteArray() << 0xFFFF;
    QTest::newRow("reset request") << QByteArray::fromHex("010600000001") << 0x0A48;
    QTest::newRow("enter request") << QByteArray::fromHex("01060011b001") << 0xCF6D;
    // The literal is split because a hexadecimal escape takes in every hex digit after it;
    // "\x0101" would be one escape and not three bytes.
    QTest::newRow("version text") << QByteArray("\x01" "01") << 0xD4F5;
    QTest::newRow("check string") << QByteArray("123456789") << 0x4B37;
    QTest::newRow("long image") << imageOf(4000) << int(FakeBootloader::crc16(imageOf(4000)));
}

void TestFlasher::crc()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, crc);
    // Both sides are int because QCOMPARE wants equal types and the column holds an int.
    QCOMPARE(int(etcCrc(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size())), crc);
}

// Pins the whole conversation of a good run byte for byte. A 64-byte image fits one record, so
// there are exactly seven frames, and their order counts.
void TestFlasher::frames()
{
    FlasherRig rig;
    QVERIFY(rig.startBoard());
    QVERIFY(rig.openStatus());
    const QByteArray image = imageOf(64);
    const FlashResult result = rig.flash(rig.writeImage(image));
    QCOMPARE(result.exitStatus, 0);

    // The text holds 4 characters, 8 for the address 0 and 128 for the 64 bytes in hex, 140 in
    // all. The frame adds a leading byte, four CRC digits and a closing byte, which makes 146.
    const QByteArray record = FakeBootloader::textFrame("0340" "00000000" + image.toHex());
    QCOMPARE(record.size(), 146);
    // Two framings are in use. The enter and reset requests are binary, with the CRC's low byte
    // first: 0xCF6D goes out as 6d cf, and 0x0A48 as 48 0a. The version request is text: 01, then
    // "01", then the CRC 0xD4F5 as the characters "d4f5", then 04.
    const QList<QByteArray> expected{
        QByteArray::fromHex("01060011b0016dcf"),
        QByteArray::fromHex("0130316434663504"),
        FakeBootloader::textFrame("02"),
        record,
        FakeBootloader::textFrame("040000000000000001"),
        FakeBootloader::textFrame("05"),
        QByteArray::fromHex("010600000001480a"),
    };
    QCOMPARE(rig.board()->frames(), expected);
    QCOMPARE(rig.board()->faults(), QStringList());

    // One progress message of 1.0, in the multi-part encoding.
    QCOMPARE(result.status, QList<QByteArray>{QByteArray::fromHex("000200017000040000803f")});
}

// The sizes lie around the 64-byte record: exactly one, one and a part (64 + 36), 128 full ones,
// and 128 full ones plus a last record of 2 bytes.
void TestFlasher::goodFlash_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<FakeBootloader::Behaviour>("behaviour");

    QTest::newRow("64 bytes") << 64 << FakeBootloader::Behaviour{};
    QTest::newRow("100 bytes") << 100 << FakeBootloader::Behaviour{};
    QTest::newRow("8192 bytes") << 8192 << FakeBootloader::Behaviour{};
    QTest::newRow("8194 bytes") << 8194 << FakeBootloader::Behaviour{};

    FakeBootloader::Behaviour split;
    split.splitReplies = true;
    QTest::newRow("replies in two pieces") << 100 << split;

    // A late answer with another CRC waits in the input when the flasher
    // asks for the CRC; read as the reply, it would fail a good flash.
    FakeBootloader::Behaviour stray;
    // The stray bytes form a complete text frame that starts with "04", as the verify request
    // does, so its form alone does not give it away as stale.
    stray.strayAfterRecord = 1;
    stray.strayBytes = FakeBootloader::textFrame("04dead");
    QTest::newRow("stray bytes before the verify reply") << 100 << stray;
}

// Looks at one good run from both ends: what the flasher printed, logged and published, and what
// the board received and now holds in its flash.
void TestFlasher::goodFlash()
{
    QFETCH(int, size);
    QFETCH(FakeBootloader::Behaviour, behaviour);

    FlasherRig rig;
    QVERIFY(rig.startBoard(behaviour));
    QVERIFY(rig.openStatus());
    const QByteArray image = imageOf(size);
    const QString path = rig.writeImage(image);
    const FlashResult result = rig.flash(path);

    QCOMPARE(result.exitStatus, 0);
    compareLines(result.lines, goodLines(path, rig.device(), rig.endpoint()));
    QCOMPARE(result.log, logOf({"Sib update: " + path + " via " + rig.device() + '\n', "bootloader entered",
                                "bootloader v: 01.07", "flash erased", "programming finished", "crc match!"}));

    // Records of at most 64 bytes, one after the other from address 0.
    const QList<FakeBootloader::Record> records = rig.board()->records();
    quint32 next = 0;
    for (const FakeBootloader::Record& r : records) {
        // Comparing each address with the running total rules out gaps, overlaps and records out
        // of order. For 100 bytes, next goes from 0 to 64 to 100 and must end at the image size.
        QCOMPARE(r.address, next);
        QVERIFY(r.length >= 1 && r.length <= 64);
        next += quint32(r.length);
    }
    QCOMPARE(int(next), size);
    QCOMPARE(rig.board()->flash(size), image);

    QCOMPARE(result.progress(), progressOf(size));
    QCOMPARE(result.errors(), QStringList());

    const QStringList events = rig.board()->events();
    QCOMPARE(events.mid(0, 3), (QStringList{"enter", "version", "erase"}));
    QCOMPARE(events.mid(events.size() - 3), (QStringList{"verify", "start", "reset"}));
    // The six events besides the records are the three at the start and the three at the end, so
    // 100 bytes give 8. Any retry would raise the count.
    QCOMPARE(events.size(), 6 + records.size());
    QCOMPARE(rig.board()->faults(), QStringList());

    // The long waits, in order: the status socket, the bootloader, the erase,
    // before the verification, the verification, before the start, and the
    // two of the start.
    QList<int> longWaits;
    for (int ms : result.sleeps) {
        // Waits below 50 ms are skipped, so the check does not depend on how many short pauses a
        // run makes.
        if (ms >= 50)
            longWaits << ms;
    }
    QCOMPARE(longWaits, (QList<int>{500, 5000, 5000, 5000, 5000, 5000, 5000, 5000}));
}

// Each row names the fault and everything a run must then show: exit status, output, errors, log
// and board events. The shared lists cover a run up to the erase, and rows add to them or, when
// they stop sooner, write out their own.
void TestFlasher::failures_data()
{
    QTest::addColumn<FakeBootloader::Behaviour>("behaviour");
    // "" for a good image of 100 bytes, "missing" or "empty".
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("deviceThere");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("log");
    // What reached the board, in the fake's words.
    QTest::addColumn<QStringList>("events");

    const QString start = QStringLiteral("%fw %dev %ep");
    const QString update = QStringLiteral("SIB Update %fw via %dev");
    const QString opened = QStringLiteral("Sib update: %fw via %dev\n");
    const QStringList untilErase{start, update, "bootloader", "bootloader version: 01.07", "flash erased"};
    const QStringList logUntilErase{opened, "bootloader entered", "bootloader v: 01.07", "flash erased"};
    const QStringList boardUntilErase{"enter", "version", "erase"};
    const QStringList records{"record 0 64", "record 64 36"};

    FakeBootloader::Behaviour echoing;
    echoing.echoEnterFrames = 11;
    QTest::newRow("application echoes the enter frame 11 times")
        << echoing << "" << true << 1
        << QStringList{start, update, "Updater Exception: Communication with SIB failed !"}
        << QStringList{"Communication with SIB failed !"} << QStringList{opened} << repeated("echo", 11);

    // Two echoes are within the allowed attempts: the run carries on as a good one, with both
    // echoes ahead of "enter" on the board.
    FakeBootloader::Behaviour echoingTwice;
    echoingTwice.echoEnterFrames = 2;
    QTest::newRow("application echoes twice, then lets go")
        << echoingTwice << "" << true << 0 << untilErase + QStringList{"update finished", "crc match!"}
        << QStringList() << logUntilErase + QStringList{"programming finished", "crc match!"}
        << QStringList{"echo", "echo"} + boardUntilErase + records + QStringList{"verify", "start", "reset"};

    // The enter step has succeeded, so "bootloader" is printed and logged before the version
    // replies use up the attempts. The error text differs from that of the enter step by the
    // missing space before "!".
    FakeBootloader::Behaviour badVersion;
    badVersion.badVersionReplies = 11;
    QTest::newRow("11 invalid version replies")
        << badVersion << "" << true << 1
        << QStringList{start, update, "bootloader", "Updater Exception: Communication with SIB failed!"}
        << QStringList{"Communication with SIB failed!"} << QStringList{opened, "bootloader entered"}
        << QStringList{"enter"} + repeated("version", 11);

    FakeBootloader::Behaviour silent;
    silent.silent = true;
    QTest::newRow("silent board")
        << silent << "" << true << 1
        << QStringList{start, update, "bootloader", "Updater Exception: Communication with SIB failed!"}
        << QStringList{"Communication with SIB failed!"} << QStringList{opened, "bootloader entered"}
        << QStringList{"enter"} + repeated("version", 11);

    // Stops between the version and "flash erased", so the shared lists would hold one entry too
    // many. The erase is sent 11 times before the run gives up.
    FakeBootloader::Behaviour noErase;
    noErase.ignoreErase = true;
    QTest::newRow("erase never acknowledged")
        << noErase << "" << true << 1
        << QStringList{start, update, "bootloader", "bootloader version: 01.07",
                       "Updater Exception: Erase Flash Problem!"}
        << QStringList{"Erase Flash Problem!"}
        << QStringList{opened, "bootloader entered", "bootloader v: 01.07"}
        << QStringList{"enter", "version"} + repeated("erase", 11);

    // In "programm error 64 100", 64 is where the refused record starts, and 100 is both its end
    // and the image size. Refused attempts appear on the board as "refuse 64"; the accepted one
    // appears as "record 64 36".
    FakeBootloader::Behaviour refusedFour;
    refusedFour.failRecord = 1;
    refusedFour.failRecordTimes = 4;
    QTest::newRow("record refused 4 times, then taken")
        << refusedFour << "" << true << 0
        << untilErase + repeated("error programming flash", 4) + QStringList{"update finished", "crc match!"}
        << QStringList()
        << logUntilErase + repeated("programm error 64 100\n", 4) + QStringList{"programming finished", "crc match!"}
        << boardUntilErase + QStringList{"record 0 64"} + repeated("refuse 64", 4)
               + QStringList{"record 64 36", "verify", "start", "reset"};

    // The fifth refusal ends the run: standard output shows five errors and the log is expected to
    // hold six. The run stops before verification, so the events end with the last refusal.
    FakeBootloader::Behaviour refusedFive;
    refusedFive.failRecord = 1;
    refusedFive.failRecordTimes = 5;
    QTest::newRow("record refused 5 times")
        << refusedFive << "" << true << 1
        << untilErase + repeated("error programming flash", 5)
               + QStringList{"update failed", "Updater Exception: Progamming Flash Problem!"}
        << QStringList{"Progamming Flash Problem!"} << logUntilErase + repeated("programm error 64 100\n", 6)
        << boardUntilErase + QStringList{"record 0 64"} + repeated("refuse 64", 5);

    // The board stays in its bootloader: no start, no reset.
    FakeBootloader::Behaviour wrongCrc;
    wrongCrc.wrongCrc = true;
    QTest::newRow("wrong crc")
        << wrongCrc << "" << true << 1
        << untilErase + QStringList{"update finished", "crc mismatch", "Updater Exception: Crc Mismatch!"}
        << QStringList{"Crc Mismatch!"}
        << logUntilErase + QStringList{"programming finished", "crc mismatch 42405 65535\n"}
        << boardUntilErase + records + QStringList{"verify"};

    // Nothing reaches the board when there is nothing to program.
    const QStringList noImageLines{start, update, "update failed", "Updater Exception: Progamming Flash Problem!"};
    // A missing image and an empty one must look the same from outside, hence the shared lines.
    // The log has been opened by then and holds its first entry.
    QTest::newRow("image missing") << FakeBootloader::Behaviour{} << "missing" << true << 1 << noImageLines
                                   << QStringList{"Progamming Flash Problem!"} << QStringList{opened}
                                   << QStringList();
    QTest::newRow("image empty") << FakeBootloader::Behaviour{} << "empty" << true << 1 << noImageLines
                                 << QStringList{"Progamming Flash Problem!"} << QStringList{opened}
                                 << QStringList();

    QTest::newRow("serial device missing")
        << FakeBootloader::Behaviour{} << "" << false << 1
        << QStringList{start, "Exception IO Exception (2): No such file or directory*"}
        << QStringList{"IO Exception (2): No such file or directory*"} << QStringList() << QStringList();
}

// Turns the row's image and device columns into real paths, runs the flasher once and checks each
// output against the expanded texts.
void TestFlasher::failures()
{
    QFETCH(FakeBootloader::Behaviour, behaviour);
    QFETCH(QString, image);
    QFETCH(bool, deviceThere);
    QFETCH(int, exitStatus);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, log);
    QFETCH(QStringList, events);

    FlasherRig rig;
    QVERIFY(rig.startBoard(behaviour));
    QVERIFY(rig.openStatus());
    QString path;
    if (image == QLatin1String("missing"))
        path = rig.rootPath(QStringLiteral("no-such-image.bin"));
    else if (image == QLatin1String("empty"))
        path = rig.writeImage(QByteArray());
    else
        path = rig.writeImage(imageOf(100));
    const QString device = deviceThere ? rig.device() : rig.rootPath(QStringLiteral("no-such-tty"));

    const FlashResult result = rig.run({path, device, rig.endpoint()});

    QCOMPARE(result.exitStatus, exitStatus);
    QStringList expectedLines;
    // expand() has put in the rig's device, so the second replace() swaps in the one the run was
    // given. The log needs no swap, since the row with a missing device expects an empty log.
    for (const QString& line : qAsConst(lines))
        expectedLines << expand(line, rig, path).replace(rig.device(), device);
    compareLines(result.lines, expectedLines);
    compareLines(result.errors(), errors);
    QStringList expectedLog;
    for (const QString& entry : qAsConst(log))
        expectedLog << expand(entry, rig, path);
    QCOMPARE(result.log, logOf(expectedLog));
    // An exact, ordered comparison: a single extra request to the board fails the row.
    QCOMPARE(rig.board()->events(), events);
    QCOMPARE(rig.board()->faults(), QStringList());
}

// Trouble with the status endpoint must not stop an update. An empty endpoint stands for the rig's
// own, which is known just once the rig exists; "nowhere" is passed on as it is and must bring up
// the extra first line.
void TestFlasher::statusEndpoint_data()
{
    QTest::addColumn<bool>("subscriber");
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("nobody listening") << false << QString() << QString();
    QTest::newRow("no endpoint nanomsg knows") << false << "nowhere" << "no status notification";
}

void TestFlasher::statusEndpoint()
{
    QFETCH(bool, subscriber);
    QFETCH(QString, endpoint);
    QFETCH(QString, firstLine);

    FlasherRig rig;
    QVERIFY(rig.startBoard());
    QVERIFY(rig.openStatus(subscriber));
    if (endpoint.isEmpty())
        endpoint = rig.endpoint();
    const QString path = rig.writeImage(imageOf(100));
    const FlashResult result = rig.run({path, rig.device(), endpoint});

    QCOMPARE(result.exitStatus, 0);
    QStringList expected = goodLines(path, rig.device(), endpoint);
    if (!firstLine.isEmpty())
        expected.prepend(firstLine);
    compareLines(result.lines, expected);
    QCOMPARE(rig.board()->flash(100), imageOf(100));
}

// An older log must be emptied, not written over from its start or appended to. The missing image
// keeps the new log to one short entry, so leftovers from the 5000 old bytes would show.
void TestFlasher::logStartsEmpty()
{
    FlasherRig rig;
    QVERIFY(rig.startBoard());
    QVERIFY(rig.openStatus());
    QFile log(rig.logPath());
    QVERIFY(log.open(QIODevice::WriteOnly));
    QVERIFY(log.write(QByteArray(5000, 'x')) == 5000);
    log.close();

    const QString missing = rig.rootPath(QStringLiteral("no-such-image"));
    const FlashResult result = rig.run({missing, rig.device(), rig.endpoint()});
    QCOMPARE(result.exitStatus, 1);
    QCOMPARE(result.log, logOf({"Sib update: " + missing + " via " + rig.device() + '\n'}));
}

// Puts a symbolic link where the log belongs and checks that the run leaves both the link and its
// target alone while the update still succeeds.
void TestFlasher::logLinkNotFollowed()
{
    FlasherRig rig;
    QVERIFY(rig.startBoard());
    QVERIFY(rig.openStatus());
    const QString victim = rig.rootPath(QStringLiteral("victim"));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("precious");
    file.close();
    QVERIFY(QFile::link(victim, rig.logPath()));

    // Has to exist before the run, because the message about the log is written during it.
    StderrCapture errors;
    const FlashResult result = rig.flash(rig.writeImage(imageOf(100)));

    // The update itself goes on without its log, and says so.
    QCOMPARE(result.exitStatus, 0);
    QVERIFY(errors.text().startsWith("pellaton: cannot write the log "));
    QVERIFY(QFileInfo(rig.logPath()).isSymLink());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("precious"));
}

// A reply is a first byte, whatever its value, and then the command code as two hex digits. Two
// bytes are therefore too short, "x02" is valid for command 2, and "zz" is no code at all.
void TestFlasher::replyValidity_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("valid");
    QTest::newRow("two bytes") << QByteArray("\x01" "0", 2) << 0 << false;
    QTest::newRow("erase, any first byte") << QByteArray("x02") << 2 << true;
    QTest::newRow("erase, other code") << QByteArray("\x01" "03" "ab") << 2 << false;
    QTest::newRow("no hexadecimal digits") << QByteArray("\x01zz") << 2 << false;
    // 0xF3 is 243. Held in a signed char it would become -13 and no longer equal the command, so
    // this row guards the sign handling.
    QTest::newRow("code above 127") << QByteArray("\x01" "f3") << 0xF3 << true;
}

void TestFlasher::replyValidity()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, command);
    QFETCH(bool, valid);

    FlasherRig rig;
    // Declared before the port and the flasher, so it is destroyed after both. It also has to be
    // started first, because the Serial constructor opens the device it is given.
    PtyPair pty;
    QVERIFY(pty.start());
    serial::Serial port(pty.panelEnd().toStdString(), 115200);
    std::ostringstream out;
    const Pellatonr flasher(&port, "image.bin", nullptr, [](int) {}, out);
    QCOMPARE(flasher.verifyResponse(reply, command), valid);
}

// Supplies a main() without a GUI. The .moc include after it is needed because a Q_OBJECT class
// defined in a .cpp file has its generated code compiled into that same file.
QTEST_GUILESS_MAIN(TestFlasher)
#include "tst_flasher.moc"
