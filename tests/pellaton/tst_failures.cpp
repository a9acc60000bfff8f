// Every way a flasher run fails (and the retries that save one): exit
// status, standard output, the published error, the log and what reached the
// board.

#include "FlasherRig.h"
#include "TestRegistry.h"

namespace {

// Expected texts name the run's own paths through these placeholders.
QString expand(QString text, const FlasherRig& rig, const QString& image, const QString& device)
{
    // The text comes in by value, so the table's strings stay as they are. The replacements run
    // one after another over the same text, so a path that itself held "%dev" or "%ep" would be
    // rewritten by a later call. The device is a parameter because one row runs with a path other
    // than rig.device().
    return text.replace(QLatin1String("%fw"), image)
        .replace(QLatin1String("%dev"), device)
        .replace(QLatin1String("%ep"), rig.endpoint());
}

} // namespace

// A table-driven test: QtTest pairs failures() with the slot that has the same name plus "_data",
// and calls it once for each row. Every row builds its own rig, so rows do not depend on their
// order.
class TestFailures : public QObject
{
    Q_OBJECT

private slots:
    void failures_data();
    void failures();
};

// Rows put together the shared beginning of a run and whatever follows it. Values must come in the
// order of the addColumn() calls, with matching types. Since + binds tighter than <<, a sum of
// lists fills one column.
void TestFailures::failures_data()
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
    // Fits just the rows that get past the erase; those that stop earlier spell out their lines.
    const QStringList untilErase{start, update, "bootloader", "bootloader version: 01.07", "flash erased"};
    const QStringList logUntilErase{opened, "bootloader entered", "bootloader v: 01.07", "flash erased"};
    const QStringList boardUntilErase{"enter", "version", "erase"};
    // 100 bytes go out as 64 at address 0, then the remaining 100 - 64 = 36 at address 64.
    const QStringList records{"record 0 64", "record 64 36"};

    // Eleven echoes use up the attempts, so neither "bootloader" nor an "enter" event is expected.
    // This error has a space before its "!", unlike the one for a failed version request, and
    // tells the two apart.
    FakeBootloader::Behaviour echoing;
    echoing.echoEnterFrames = 11;
    QTest::newRow("application echoes the enter frame 11 times")
        << echoing << "" << true << 1
        << QStringList{start, update, "Updater Exception: Communication with SIB failed !"}
        << QStringList{"Communication with SIB failed !"} << QStringList{opened} << flashtest::repeated("echo", 11);

    FakeBootloader::Behaviour echoingTwice;
    echoingTwice.echoEnterFrames = 2;
    QTest::newRow("application echoes twice, then lets go")
        << echoingTwice << "" << true << 0 << untilErase + QStringList{"update finished", "crc match!"}
        << QStringList() << logUntilErase + QStringList{"programming finished", "crc match!"}
        << QStringList{"echo", "echo"} + boardUntilErase + records + QStringList{"verify", "start", "reset"};

    FakeBootloader::Behaviour badVersion;
    badVersion.badVersionReplies = 11;
    QTest::newRow("11 invalid version replies")
        << badVersion << "" << true << 1
        << QStringList{start, update, "bootloader", "Updater Exception: Communication with SIB failed!"}
        << QStringList{"Communication with SIB failed!"} << QStringList{opened, "bootloader entered"}
        << QStringList{"enter"} + flashtest::repeated("version", 11);

    // Silence does not hold up the enter step: the run still reports "bootloader" and gives up
    // after 11 version requests, just as with invalid replies.
    FakeBootloader::Behaviour silent;
    silent.silent = true;
    QTest::newRow("silent board")
        << silent << "" << true << 1
        << QStringList{start, update, "bootloader", "Updater Exception: Communication with SIB failed!"}
        << QStringList{"Communication with SIB failed!"} << QStringList{opened, "bootloader entered"}
        << QStringList{"enter"} + flashtest::repeated("version", 11);

    FakeBootloader::Behaviour noErase;
    noErase.ignoreErase = true;
    QTest::newRow("erase never acknowledged")
        << noErase << "" << true << 1
        << QStringList{start, update, "bootloader", "bootloader version: 01.07",
                       "Updater Exception: Erase Flash Problem!"}
        << QStringList{"Erase Flash Problem!"}
        << QStringList{opened, "bootloader entered", "bootloader v: 01.07"}
        << QStringList{"enter", "version"} + flashtest::repeated("erase", 11);

    // The record is counted from zero, so 1 is the one at address 64. Four refusals still leave a
    // fifth attempt, which succeeds; the next row shows that a fifth refusal ends the run.
    FakeBootloader::Behaviour refusedFour;
    refusedFour.failRecord = 1;
    refusedFour.failRecordTimes = 4;
    QTest::newRow("record refused 4 times, then taken")
        << refusedFour << "" << true << 0
        << untilErase + flashtest::repeated("error programming flash", 4) + QStringList{"update finished", "crc match!"}
        << QStringList()
        << logUntilErase + flashtest::repeated("programm error 64 100\n", 4) + QStringList{"programming finished", "crc match!"}
        << boardUntilErase + QStringList{"record 0 64"} + flashtest::repeated("refuse 64", 4)
               + QStringList{"record 64 36", "verify", "start", "reset"};

    // The log is expected to hold one error entry more than there are refusals: six against five.
    // Without a complete image there is no "verify" event either.
    FakeBootloader::Behaviour refusedFive;
    refusedFive.failRecord = 1;
    refusedFive.failRecordTimes = 5;
    QTest::newRow("record refused 5 times")
        << refusedFive << "" << true << 1
        << untilErase + flashtest::repeated("error programming flash", 5)
               + QStringList{"update failed", "Updater Exception: Progamming Flash Problem!"}
        << QStringList{"Progamming Flash Problem!"} << logUntilErase + flashtest::repeated("programm error 64 100\n", 6)
        << boardUntilErase + QStringList{"record 0 64"} + flashtest::repeated("refuse 64", 5);

    // The board stays in its bootloader: no start, no reset.
    FakeBootloader::Behaviour wrongCrc;
    // Programming itself succeeds here, so "update finished" still comes before the mismatch.
    wrongCrc.wrongCrc = true;
    QTest::newRow("wrong crc")
        << wrongCrc << "" << true << 1
        << untilErase + QStringList{"update finished", "crc mismatch", "Updater Exception: Crc Mismatch!"}
        << QStringList{"Crc Mismatch!"}
        << logUntilErase + QStringList{"programming finished", "crc mismatch 42405 65535\n"}
        << boardUntilErase + records + QStringList{"verify"};

    // Nothing reaches the board when there is nothing to program.
    const QStringList noImageLines{start, update, "update failed", "Updater Exception: Progamming Flash Problem!"};
    QTest::newRow("image missing") << FakeBootloader::Behaviour{} << "missing" << true << 1 << noImageLines
                                   << QStringList{"Progamming Flash Problem!"} << QStringList{opened}
                                   << QStringList();
    QTest::newRow("image empty") << FakeBootloader::Behaviour{} << "empty" << true << 1 << noImageLines
                                 << QStringList{"Progamming Flash Problem!"} << QStringList{opened}
                                 << QStringList();

    // The image is good, so the device alone stops the run, before the "SIB Update" line and
    // before anything is logged. The "*" leaves open what follows the system's error text.
    QTest::newRow("serial device missing")
        << FakeBootloader::Behaviour{} << "" << false << 1
        << QStringList{start, "Exception IO Exception (2): No such file or directory*"}
        << QStringList{"IO Exception (2): No such file or directory*"} << QStringList() << QStringList();
}

void TestFailures::failures()
{
    // QFETCH looks the column up by name and type, so each variable must repeat its addColumn()
    // call exactly.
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
        path = rig.writeImage(flashtest::imageOf(100));
    // A path under the rig's root that nothing creates, so opening it fails with "No such file or
    // directory".
    const QString device = deviceThere ? rig.device() : rig.rootPath(QStringLiteral("no-such-tty"));

    const FlashResult result = rig.run({path, device, rig.endpoint()});

    QCOMPARE(result.exitStatus, exitStatus);
    QStringList expectedLines;
    for (const QString& line : qAsConst(lines))
        expectedLines << expand(line, rig, path, device);
    flashtest::compareLines(result.lines, expectedLines);
    flashtest::compareLines(result.errors(), errors);
    QStringList expectedLog;
    for (const QString& entry : qAsConst(log))
        expectedLog << expand(entry, rig, path, device);
    // The log is compared exactly, so a "*" in the log column would be taken literally.
    QCOMPARE(result.log, flashtest::logOf(expectedLog));
    QCOMPARE(flashtest::withoutSilentRetries(rig.board()->events(), events), events);
    // Checked even for runs that are meant to fail: a failing run must not cause faults at the
    // board.
    QCOMPARE(rig.board()->faults(), QStringList());
}

KAVREL_TEST_GUILESS_MAIN(TestFailures)
#include "tst_failures.moc"
