// The board's request to power off against the real program on a slow disk:
// the panel tells the board it is ready only once the shutdown record is on
// the disk, as a power cut at that moment must not take it.

#include "FakeBoard.h"
#include "KavrelProcess.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// A boot of the sanitized program on a busy machine can take longer than
// ten seconds.
constexpr int BootMs = 30000;
// Every sync of the log takes this long.
constexpr int DiskMs = 2000;

// What the slowed disk reports: the size of the file each sync of it had
// put on the disk when it returned, in order.
QVector<qint64> syncedSizes(const QString& report, const QString& file)
{
    QFile in(report);
    QVector<qint64> sizes;
    if (!in.open(QIODevice::ReadOnly))
        return sizes;
    const QList<QByteArray> lines = in.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 4 && fields[0] != "sync" && QString::fromLocal8Bit(fields[1]) == file
            && fields[3] == "0")
            sizes << fields[2].toLongLong();
    }
    return sizes;
}

} // namespace

class TestShutdownRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void readyOnlyWhenShutdownRecordOnDisk();

private:
    FakeBoard m_board;
};

void TestShutdownRecords::initTestCase()
{
    QVERIFY2(m_board.startAsProgramBoard(), qPrintable(m_board.errorString()));
}

void TestShutdownRecords::cleanupTestCase()
{
    QVERIFY(m_board.stop());
}

void TestShutdownRecords::readyOnlyWhenShutdownRecordOnDisk()
{
    const QString shim = qEnvironmentVariable("KAVREL_SYNC_DELAY_LIB");
    QVERIFY2(QFileInfo(shim).isFile(), qPrintable(shim));
    QVERIFY(m_board.powerUp());
    KavrelProcess kavrel;
    QVERIFY(kavrel.isValid());
    QVERIFY(kavrel.writeSettings(QStringLiteral("system"), "demoModeIp=" + m_board.host().toUtf8() + "\n"));
    const QDir work(QFileInfo(kavrel.workPath()).canonicalFilePath());
    QVERIFY(work.mkpath(QStringLiteral("log")));
    const QString report = work.filePath(QStringLiteral("syncs"));
    kavrel.setEnvironment(QStringLiteral("LD_PRELOAD"), shim);
    // The sanitizers' runtime would refuse to come after a preloaded library.
    kavrel.setEnvironment(QStringLiteral("ASAN_OPTIONS"),
                          qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    kavrel.setEnvironment(QStringLiteral("KAVREL_SYNC_DELAY_MS"), QString::number(DiskMs));
    kavrel.setEnvironment(QStringLiteral("KAVREL_SYNC_DELAY_PATH"), work.filePath(QStringLiteral("log/")));
    kavrel.setEnvironment(QStringLiteral("KAVREL_SYNC_DELAY_LOG"), report);
    QVERIFY(kavrel.start({QStringLiteral("-s")}));
    QTRY_VERIFY_WITH_TIMEOUT(BootTraffic(m_board.writes()).complete(), BootMs);
    // The recorder has started: its start record is on the slow disk.
    const QString log = work.filePath(QStringLiteral("log/00000001.log"));
    QTRY_VERIFY_WITH_TIMEOUT(!syncedSizes(report, log).isEmpty(), BootMs);

    QVERIFY(m_board.clearWrites());
    QVERIFY(m_board.command(QStringLiteral("set 137 1")));
    QVector<FakeBoard::Write> ready;
    QTRY_VERIFY_WITH_TIMEOUT(!(ready = m_board.writesTo(137)).isEmpty(), 5 * DiskMs);
    // Read at once: what the disk had when the board heard the panel.
    const QVector<qint64> synced = syncedSizes(report, log);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray records = file.readAll();

    QCOMPARE(ready.first().values, QVector<quint16>{2});
    const int shutdown = records.indexOf(";402;0\r\n");
    QVERIFY2(shutdown > 0, records.constData());
    const qint64 end = shutdown + qstrlen(";402;0\r\n");
    const qint64 onDisk = synced.isEmpty() ? 0 : *std::max_element(synced.begin(), synced.end());
    QVERIFY2(onDisk >= end, qPrintable(QStringLiteral("the shutdown record ends at byte %1, the disk has %2 bytes")
                                           .arg(end)
                                           .arg(onDisk)));
    QVERIFY(kavrel.standardOutput().contains("system shutdown\n"));
    QVERIFY(!kavrel.standardError().contains("ShutdownManager"));
}

KAVREL_TEST_GUILESS_MAIN(TestShutdownRecords)
#include "tst_shutdownrecords.moc"
