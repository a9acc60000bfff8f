// Good runs of the flasher end to end: image sizes, a line that splits or
// leaves stray bytes, the status endpoint, and the log.

#include "FlasherRig.h"
#include "StderrCapture.h"
#include "TestRegistry.h"

namespace {

// The progress values a run of that size publishes.
QList<float> progressOf(int size)
{
    QList<float> values;
    for (int offset = 0; offset < size;) {
        offset += qMin(64, size - offset);
        values << float(offset) / float(size);
    }
    return values;
}

} // namespace

class TestFlash : public QObject
{
    Q_OBJECT

private slots:
    void goodFlash_data();
    void goodFlash();
    void statusEndpoint_data();
    void statusEndpoint();
    void logStartsEmpty();
    void logLinkNotFollowed();
};

void TestFlash::goodFlash_data()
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
    stray.strayAfterRecord = 1;
    stray.strayBytes = FakeBootloader::textFrame("04dead");
    QTest::newRow("stray bytes before the verify reply") << 100 << stray;
}

void TestFlash::goodFlash()
{
    QFETCH(int, size);
    QFETCH(FakeBootloader::Behaviour, behaviour);

    FlasherRig rig;
    QVERIFY(rig.startBoard(behaviour));
    QVERIFY(rig.openStatus());
    const QByteArray image = flashtest::imageOf(size);
    const QString path = rig.writeImage(image);
    const FlashResult result = rig.flash(path);

    QCOMPARE(result.exitStatus, 0);
    flashtest::compareLines(result.lines, flashtest::goodLines(path, rig.device(), rig.endpoint()));
    QCOMPARE(result.log, flashtest::logOf({"Sib update: " + path + " via " + rig.device() + '\n', "bootloader entered",
                                "bootloader v: 01.07", "flash erased", "programming finished", "crc match!"}));

    // Records of at most 64 bytes, one after the other from address 0.
    const QList<FakeBootloader::Record> records = rig.board()->records();
    quint32 next = 0;
    for (const FakeBootloader::Record& r : records) {
        QCOMPARE(r.address, next);
        QVERIFY(r.length >= 1 && r.length <= 64);
        next += quint32(r.length);
    }
    QCOMPARE(int(next), size);
    QCOMPARE(rig.board()->flash(size), image);

    QCOMPARE(result.progress(), progressOf(size));
    QCOMPARE(result.errors(), QStringList());

    const QStringList allEvents = rig.board()->events();
    const QStringList events = flashtest::withoutSilentRetries(allEvents);
    QCOMPARE(events.mid(0, 3), (QStringList{"enter", "version", "erase"}));
    QCOMPARE(events.mid(events.size() - 3), (QStringList{"verify", "start", "reset"}));
    QCOMPARE(events.size(), 6 + records.size());
    QCOMPARE(rig.board()->faults(), QStringList());

    // The long waits, in order: the status socket, the bootloader, the erase
    // (once per attempt), before the verification, the verification, before
    // the start, and the two of the start.
    QList<int> longWaits;
    for (int ms : result.sleeps) {
        if (ms >= 50)
            longWaits << ms;
    }
    const int erases = int(allEvents.count(QStringLiteral("erase")));
    QList<int> expectedWaits{500, 5000};
    for (int i = 0; i < erases; ++i)
        expectedWaits << 5000;
    expectedWaits << 5000 << 5000 << 5000 << 5000 << 5000;
    QCOMPARE(longWaits, expectedWaits);
}

void TestFlash::statusEndpoint_data()
{
    QTest::addColumn<bool>("subscriber");
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("nobody listening") << false << QString() << QString();
    QTest::newRow("no endpoint nanomsg knows") << false << "nowhere" << "no status notification";
}

void TestFlash::statusEndpoint()
{
    QFETCH(bool, subscriber);
    QFETCH(QString, endpoint);
    QFETCH(QString, firstLine);

    FlasherRig rig;
    QVERIFY(rig.startBoard());
    QVERIFY(rig.openStatus(subscriber));
    if (endpoint.isEmpty())
        endpoint = rig.endpoint();
    const QString path = rig.writeImage(flashtest::imageOf(100));
    const FlashResult result = rig.run({path, rig.device(), endpoint});

    QCOMPARE(result.exitStatus, 0);
    QStringList expected = flashtest::goodLines(path, rig.device(), endpoint);
    if (!firstLine.isEmpty())
        expected.prepend(firstLine);
    flashtest::compareLines(result.lines, expected);
    QCOMPARE(rig.board()->flash(100), flashtest::imageOf(100));
}

void TestFlash::logStartsEmpty()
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
    QCOMPARE(result.log, flashtest::logOf({"Sib update: " + missing + " via " + rig.device() + '\n'}));
}

void TestFlash::logLinkNotFollowed()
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

    StderrCapture errors;
    const FlashResult result = rig.flash(rig.writeImage(flashtest::imageOf(100)));

    // The update itself goes on without its log, and says so.
    QCOMPARE(result.exitStatus, 0);
    QVERIFY(errors.text().startsWith("pellaton: cannot write the log "));
    QVERIFY(QFileInfo(rig.logPath()).isSymLink());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("precious"));
}

KAVREL_TEST_GUILESS_MAIN(TestFlash)
#include "tst_flash.moc"
