// The fake board's errors and assertion report: one event at a time in the
// error registers, the next after the panel's confirmation, and the control
// commands that drive them.

#include "ControlChannel.h"
#include "EventLog.h"
#include "FakeOven.h"
#include "FaultQueue.h"
#include "TestRegistry.h"

#include <QTemporaryDir>

namespace {

// Five registers in a row: the status, then the codes M, S1, S2 and S3. The tests expect status 1
// for a recoverable error raised, 2 for one that is not, 3 for an error cleared, 4 for a report
// confirmed and 0 for no report.
constexpr int ErrorStatus = 169;
// Nineteen registers: sixteen words of file name with two characters each, the line number in word
// 16, and the PC in words 17 (high half) and 18 (low half).
constexpr int AssertionReport = 1433;

QVector<quint16> errorRegisters(const FakeOven& oven)
{
    QVector<quint16> words(5);
    oven.read(ErrorStatus, 5, words.data());
    return words;
}

// Plays the panel's part by writing the status register alone. The codes stay as they are, so with
// nothing waiting 3 21 1 0 0 becomes 4 21 1 0 0; otherwise the next report replaces all five
// words.
void confirm(FakeOven& oven)
{
    const quint16 confirmed = 4;
    oven.write(QStringLiteral("sim"), ErrorStatus, 1, &confirmed);
}

} // namespace

// Each test function builds its own FakeOven, so no error carries over from one to the next; only
// the log is shared, and initTestCase() has to open it first. Qt Test runs controlCommands() once
// for each row of controlCommands_data().
class TestFakeOvenErrors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportsWaitForConfirmation();
    void restartAndPowerUpForgetErrors();
    void acknowledgementIsCounted();
    void assertionReport();
    void controlCommands_data();
    void controlCommands();

private:
    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it, while the directory of the log file still
    // exists.
    EventLog m_log;
};

void TestFakeOvenErrors::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_log.open(m_dir.filePath(QStringLiteral("fake.log")), nullptr));
}

void TestFakeOvenErrors::reportsWaitForConfirmation()
{
    FakeOven oven(m_log);
    // The flag marks the error as recoverable, which shows as status 1 below; error 33 is raised
    // without it and shows as 2.
    QVERIFY(oven.raiseError({ 21, 1, 0, 0 }, true));
    QVERIFY(!oven.raiseError({ 21, 1, 0, 0 }, false)); // present already
    QVERIFY(oven.raiseError({ 33, 0, 0, 0 }, false));
    // The raise of 21 is still unconfirmed in the registers, so this clearing queues behind the
    // raise of 33. That makes two reports waiting, while only 33 is still active. Clearing 21
    // again is refused and adds no report.
    QVERIFY(oven.clearError({ 21, 1, 0, 0 }));
    QVERIFY(!oven.clearError({ 21, 1, 0, 0 }));
    QCOMPARE(errorRegisters(oven), (QVector<quint16> { 1, 21, 1, 0, 0 }));
    QCOMPARE(oven.pendingErrorReports(), 2);
    QCOMPARE(oven.activeErrors().size(), 1);

    // Reading again shows the same report: only a confirmation moves on.
    QCOMPARE(errorRegisters(oven), (QVector<quint16> { 1, 21, 1, 0, 0 }));
    confirm(oven);
    QCOMPARE(errorRegisters(oven), (QVector<quint16> { 2, 33, 0, 0, 0 }));
    confirm(oven);
    QCOMPARE(errorRegisters(oven), (QVector<quint16> { 3, 21, 1, 0, 0 }));
    confirm(oven);
    QCOMPARE(errorRegisters(oven), (QVector<quint16> { 4, 21, 1, 0, 0 }));
    QCOMPARE(oven.pendingErrorReports(), 0);

    // With nothing waiting, a new event goes up at once.
    QCOMPARE(oven.clearAllErrors(), 1);
    QCOMPARE(errorRegisters(oven), (QVector<quint16> { 3, 33, 0, 0, 0 }));
    QVERIFY(oven.activeErrors().isEmpty());
}

void TestFakeOvenErrors::restartAndPowerUpForgetErrors()
{
    FakeOven oven(m_log);
    // Two errors, so that one report stands in the registers and the other waits: the restart has
    // to empty both places and the list of active errors.
    oven.raiseError({ 21, 1, 0, 0 }, false);
    oven.raiseError({ 33, 0, 0, 0 }, false);
    const quint16 restart = 1;
    QVERIFY(oven.write(QStringLiteral("sim"), 0, 1, &restart));
    QCOMPARE(errorRegisters(oven), (QVector<quint16> { 0, 0, 0, 0, 0 }));
    QCOMPARE(oven.pendingErrorReports(), 0);
    QVERIFY(oven.activeErrors().isEmpty());

    // An error is raised afresh because the restart has already emptied everything; otherwise
    // powerUp() would have nothing to forget.
    oven.raiseError({ 21, 1, 0, 0 }, false);
    oven.powerUp();
    QCOMPARE(errorRegisters(oven), (QVector<quint16> { 0, 0, 0, 0, 0 }));
    QVERIFY(oven.activeErrors().isEmpty());
}

void TestFakeOvenErrors::acknowledgementIsCounted()
{
    FakeOven oven(m_log);
    oven.raiseError({ 21, 1, 0, 0 }, false);
    const quint16 one = 1;
    // Register 174 follows directly on the five error registers, 169 to 173. Writing 1 there is
    // counted as an acknowledgement, which is separate from confirming a report in 169.
    QVERIFY(oven.write(QStringLiteral("sim"), 174, 1, &one));
    QCOMPARE(oven.errorAcknowledgements(), 1);
    // The error stays present until it recovers.
    QCOMPARE(oven.activeErrors().size(), 1);
}

void TestFakeOvenErrors::assertionReport()
{
    FakeOven oven(m_log);
    QVERIFY(oven.setAssertion("heater.c", 412, 0x00012345));
    QVector<quint16> words(19);
    QVERIFY(oven.read(AssertionReport, 19, words.data()));
    // The first character goes into the low byte: 'h' is 0x68 and 'e' is 0x65, so the word is
    // 0x6568.
    QCOMPARE(words[0], quint16('h' | ('e' << 8)));
    // The eight characters of "heater.c" fill words 0 to 3, so word 4 is the first one of padding.
    QCOMPARE(words[4], quint16(0));
    QCOMPARE(words[16], quint16(412));
    QCOMPARE(words[17], quint16(0x0001));
    QCOMPARE(words[18], quint16(0x2345));

    // 32 characters fill all sixteen name words, leaving no room for a terminating zero: word 15
    // still holds two characters and the line number follows directly. One more character and the
    // call is refused.
    const QByteArray longest(32, 'x');
    QVERIFY(oven.setAssertion(longest, 7));
    QVERIFY(oven.read(AssertionReport, 19, words.data()));
    QCOMPARE(words[15], quint16('x' | ('x' << 8)));
    QCOMPARE(words[16], quint16(7));
    QVERIFY(!oven.setAssertion(longest + 'x', 7));
    QCOMPARE(oven.value(AssertionReport + 16), quint16(7));

    // Survives a restart of the board.
    const quint16 restart = 1;
    // The same write to register 0 that forgets the errors leaves the assertion report in place.
    oven.write(QStringLiteral("sim"), 0, 1, &restart);
    QCOMPARE(oven.value(AssertionReport + 16), quint16(7));
}

void TestFakeOvenErrors::controlCommands_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("lastAnswer");
    QTest::addColumn<QString>("registers"); // from 169: status and codes

    QTest::newRow("error") << QStringList { "error 21.1.0.0" } << "ok 0" << "2 21 1 0 0";
    QTest::newRow("recoverable error") << QStringList { "error 5.0.16.7 recoverable" } << "ok 0" << "1 5 0 16 7";
    // The number after "ok" is that of the reports waiting: 0 if the error went straight to the
    // registers, 1 here because the first is still unconfirmed.
    QTest::newRow("second error waits") << QStringList { "error 21.1.0.0", "error 33.0.0.0" } << "ok 1"
                                        << "2 21 1 0 0";
    QTest::newRow("hex codes") << QStringList { "error 0x63.1.0.0" } << "ok 0" << "2 99 1 0 0";
    QTest::newRow("twice") << QStringList { "error 21.1.0.0", "error 21.1.0.0" }
                           << "error error already present: 21.1.0.0" << "2 21 1 0 0";
    QTest::newRow("three codes") << QStringList { "error 21.1.0" } << "error usage: error M.S1.S2.S3 [recoverable]"
                                 << "0 0 0 0 0";
    // 65536 is one more than a 16-bit register can hold. The command is refused as a whole, so the
    // registers stay at zero.
    QTest::newRow("too large") << QStringList { "error 21.1.0.65536" }
                               << "error usage: error M.S1.S2.S3 [recoverable]" << "0 0 0 0 0";
    QTest::newRow("bad flag") << QStringList { "error 21.1.0.0 soon" }
                              << "error usage: error M.S1.S2.S3 [recoverable]" << "0 0 0 0 0";
    // "set 169 4" confirms the raise in the way confirm() does. Without it the clearing would wait
    // and the registers would still read 2 21 1 0 0, as in the "clear all" row.
    QTest::newRow("clear one") << QStringList { "error 21.1.0.0", "set 169 4", "clearerror 21.1.0.0" } << "ok"
                               << "3 21 1 0 0";
    QTest::newRow("clear absent") << QStringList { "clearerror 21.1.0.0" } << "error error not present: 21.1.0.0"
                                  << "0 0 0 0 0";
    // Here "ok 2" counts the errors cleared, not the reports waiting. The first raise was never
    // confirmed, so it stays in the registers.
    QTest::newRow("clear all") << QStringList { "error 21.1.0.0", "error 33.0.0.0", "clearerror" } << "ok 2"
                               << "2 21 1 0 0";
    // The 3 counts the answer lines that follow: two active errors and the line with the waiting
    // reports.
    QTest::newRow("list") << QStringList { "error 21.1.0.0", "error 33.0.0.0", "errors" }
                          << "ok 3|21.1.0.0|33.0.0.0|waiting 1" << "2 21 1 0 0";
    QTest::newRow("assert") << QStringList { "assert heater.c 412 0x10000" } << "ok" << "0 0 0 0 0";
    QTest::newRow("assert without line") << QStringList { "assert heater.c" } << "error usage: assert FILE LINE [PC]"
                                         << "0 0 0 0 0";
    QTest::newRow("assert long name") << QStringList { "assert " + QString(33, QLatin1Char('y')) + " 1" }
                                      << "error file name longer than 32 bytes" << "0 0 0 0 0";
}

void TestFakeOvenErrors::controlCommands()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, lastAnswer);
    QFETCH(QString, registers);

    FakeOven oven(m_log);
    FaultQueue faults;
    ControlChannel channel(oven, faults, m_log);
    QStringList answer;
    // The commands share one oven and build on each other; only the answer to the last one is
    // compared.
    for (const QString& command : commands)
        answer = channel.execute(command);
    QCOMPARE(answer.join(QLatin1Char('|')), lastAnswer);
    QStringList shown;
    for (quint16 v : errorRegisters(oven))
        shown << QString::number(v);
    QCOMPARE(shown.join(QLatin1Char(' ')), registers);
    // An assertion does not touch the error registers, so this row needs a look at the report
    // itself. The PC 0x10000 has the high word 1.
    if (commands.last().startsWith(QLatin1String("assert heater.c 412"))) {
        QCOMPARE(oven.value(AssertionReport + 16), quint16(412));
        QCOMPARE(oven.value(AssertionReport + 17), quint16(1));
    }
}

KAVREL_TEST_GUILESS_MAIN(TestFakeOvenErrors)
#include "tst_fakeovenerrors.moc"
