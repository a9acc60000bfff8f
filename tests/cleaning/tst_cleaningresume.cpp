// A power loss in the middle of a cleaning: the real program, killed while
// a cleaning runs on the fake board and started again, shows the cleaning
// screen (cleaning mode) and 3 s later sends the step of the last restore
// point; started without "ws/cln" it stops whatever the board still runs.

#include "FakeBoard.h"
#include "StateWait.h"
#include "KavrelProcess.h"
#include "ProfileFiles.h"
#include "TestRegistry.h"

using namespace ProfileFiles;

namespace {

constexpr int OperatingMode = 17;
constexpr int StepRecord = 39;

QList<ProfileStep> program()
{
    QList<ProfileStep> steps;
    for (int i = 0; i < 4; ++i) {
        ProfileStep s;
        s.duration = 100 * (i + 1);
        s.restorePoint = i == 0 || i == 2;
        steps << s;
    }
    return steps;
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVector<quint16> words(const QByteArray& stepBytes)
{
    const SibAdapter::CleaningProcess r = record(stepBytes);
    return QVector<quint16>(r.data(), r.data() + r.size());
}

} // namespace

class TestCleaningResume : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedMidRunResumes();

private:
    QVector<FakeBoard::Write> stepWrites() { return board.writesTo(StepRecord); }
    // From the cleaning mode to the first step: the resume waits 3000 ms,
    // counted from a moment a little before the mode reached the board.
    qint64 resumeDelay(const FakeBoard::Write& mode) { return stepWrites().first().msecs - mode.msecs; }
    // The writes so far, for a failure's message.
    QString traffic()
    {
        QStringList lines;
        for (const FakeBoard::Write& w : board.writes())
            lines << QStringLiteral("%1 ms: %2 = %3").arg(w.msecs).arg(w.address).arg(w.values.value(0));
        return lines.join(QLatin1Char('\n'));
    }

    FakeBoard board;
};

void TestCleaningResume::initTestCase()
{
    // Where the program looks for its board, on a loopback address of this
    // test's own.
    QVERIFY2(board.startAsProgramBoard(), qPrintable(board.errorString()));
}

void TestCleaningResume::cleanupTestCase()
{
    QVERIFY(board.stop());
}

void TestCleaningResume::killedMidRunResumes()
{
    KavrelProcess kavrel;
    QVERIFY(kavrel.isValid());
    QVERIFY(kavrel.writeSettings(QStringLiteral("system"), "demoModeIp=" + board.host().toUtf8() + "\n"));
    const QDir work(kavrel.workPath());
    QVERIFY(work.mkpath(QStringLiteral("cleaningProfiles")));
    const QByteArray file = ProfileFiles::program(program(), 30);
    QVERIFY(write(QStringLiteral("e2l11011.mld"), file, work.filePath(QStringLiteral("cleaningProfiles"))));
    QVERIFY(write(QStringLiteral("fe1011.cln"), ProfileFiles::program({ProfileStep()}, 60),
                  work.filePath(QStringLiteral("cleaningProfiles"))));
    // A cleaning was under way when the panel lost power before this test.
    QVERIFY(write(QStringLiteral("cln"), "4\n0\n0\n{job-1}\n", work.filePath(QStringLiteral("ws"))));

    QVERIFY(kavrel.start({QStringLiteral("-s")}));
    // The cleaning screen: cleaning mode; then, 3 s on, step 0 again.
    QTRY_VERIFY_WITH_TIMEOUT(!stepWrites().isEmpty(), BootWaitMs);
    QVector<FakeBoard::Write> modes = board.writesTo(OperatingMode);
    QVERIFY(!modes.isEmpty());
    QCOMPARE(modes.last().values, QVector<quint16>({1}));
    QCOMPARE(stepWrites().first().values, words(file.mid(2, 100)));
    QVERIFY2(resumeDelay(modes.last()) >= 2500, qPrintable(traffic()));

    // Steps 0 and 1 done; step 2 is the next restore point.
    QVERIFY(board.command(QStringLiteral("advance 100")));
    QTRY_COMPARE_WITH_TIMEOUT(stepWrites().size(), 2, StateWaitMs);
    QVERIFY(board.command(QStringLiteral("advance 200")));
    QTRY_COMPARE_WITH_TIMEOUT(stepWrites().size(), 3, StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(read(work.filePath(QStringLiteral("ws/cln"))), QByteArray("4\n0\n2\n{job-1}\n"), StateWaitMs);

    // Power gone in the middle of step 2, and back.
    kavrel.stop();
    QVERIFY(board.clearWrites());
    QVERIFY(kavrel.start({QStringLiteral("-s")}));
    QTRY_VERIFY_WITH_TIMEOUT(!stepWrites().isEmpty(), BootWaitMs);
    modes = board.writesTo(OperatingMode);
    QCOMPARE(modes.last().values, QVector<quint16>({1}));
    QCOMPARE(stepWrites().size(), 1);
    QCOMPARE(stepWrites().first().values, words(file.mid(2 + 200, 100)));
    QVERIFY2(resumeDelay(modes.last()) >= 2500, qPrintable(traffic()));

    // Without "ws/cln" the boot sends the stop record.
    kavrel.stop();
    QVERIFY(QFile::remove(work.filePath(QStringLiteral("ws/cln"))));
    QVERIFY(board.clearWrites());
    QVERIFY(kavrel.start({QStringLiteral("-s")}));
    QTRY_VERIFY_WITH_TIMEOUT(!stepWrites().isEmpty(), BootWaitMs);
    QCOMPARE(stepWrites().first().values.value(0), quint16(2));
    QCOMPARE(stepWrites().first().values.value(40), quint16(3000));
    QTRY_COMPARE_WITH_TIMEOUT(board.registerValue(142), 0, StateWaitMs);
    // The main screen's mode, not cleaning.
    QTRY_VERIFY_WITH_TIMEOUT(!board.writesTo(OperatingMode).isEmpty(), StateWaitMs);
    QCOMPARE(board.writesTo(OperatingMode).last().values, QVector<quint16>({3}));
}

KAVREL_TEST_GUILESS_MAIN(TestCleaningResume)
#include "tst_cleaningresume.moc"
