// The HACCP log of the real program in simulation mode against the fake
// board: one file per start, the start record after the boot's own records,
// a board assertion read at the start, the door and an error as the fake
// plays them, on the disk within moments and without a shutdown, and the
// shutdown request that writes the records out at once.

#include "FakeBoard.h"
#include "StateWait.h"
#include "KavrelProcess.h"
#include "TestRegistry.h"

#include <QRegularExpression>

class TestHaccpProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void ovenEventsEndToEnd();

private:
    // Until the panel has read the register at least twice since now.
    bool waitForPolls(int address);
    QStringList logLines(const KavrelProcess& kavrel, const QString& name);

    FakeBoard m_board;
};

void TestHaccpProgram::initTestCase()
{
    QVERIFY2(m_board.startAsProgramBoard({QStringLiteral("--verbose")}), qPrintable(m_board.errorString()));
}

void TestHaccpProgram::cleanupTestCase()
{
    QVERIFY(m_board.stop());
}

bool TestHaccpProgram::waitForPolls(int address)
{
    const int from = m_board.logText().size();
    static const QRegularExpression read(QStringLiteral("sim read (\\d+)\\+(\\d+)"));
    const auto polls = [&] {
        int n = 0;
        auto it = read.globalMatch(m_board.logText().mid(from));
        while (it.hasNext()) {
            const auto match = it.next();
            const int first = match.captured(1).toInt();
            n += first <= address && address < first + match.captured(2).toInt() ? 1 : 0;
        }
        return n;
    };
    return QTest::qWaitFor([&] { return polls() >= 2; }, 5000);
}

QStringList TestHaccpProgram::logLines(const KavrelProcess& kavrel, const QString& name)
{
    QFile file(QDir(kavrel.workPath()).filePath(QStringLiteral("log/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    // Every line ends in CR LF.
    if (!text.endsWith("\r\n") || text.count("\r\n") != text.count('\n'))
        return {QStringLiteral("bad line ends")};
    return QString::fromUtf8(text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void TestHaccpProgram::ovenEventsEndToEnd()
{
    QVERIFY(m_board.powerUp());
    // The panel reads the board's assertion report as it starts.
    QVERIFY(m_board.command(QStringLiteral("assert sibmain 120")));
    KavrelProcess kavrel;
    QVERIFY(kavrel.isValid());
    QVERIFY(kavrel.writeSettings(QStringLiteral("system"), "demoModeIp=" + m_board.host().toUtf8() + "\n"));
    // A file of an earlier start: this start writes the next one.
    QVERIFY(QDir(kavrel.workPath()).mkpath(QStringLiteral("log")));
    QFile earlier(QDir(kavrel.workPath()).filePath(QStringLiteral("log/00000007.log")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    QVERIFY(kavrel.start({QStringLiteral("-s")}));
    QTRY_VERIFY_WITH_TIMEOUT(BootTraffic(m_board.writes()).complete(), StateWaitMs);

    QVERIFY(m_board.command(QStringLiteral("set 166 0"))); // the door opens
    QVERIFY(waitForPolls(166));
    QVERIFY(m_board.command(QStringLiteral("set 166 2"))); // and closes
    QVERIFY(waitForPolls(166));
    QVERIFY(m_board.command(QStringLiteral("error 17.1.2.3")));
    QVERIFY(waitForPolls(166));
    // The records reach the file soon after their events, without waiting
    // for the logger's 30 s or a shutdown.
    QTRY_VERIFY_WITH_TIMEOUT(
        logLines(kavrel, QStringLiteral("00000008.log")).join('\n').contains(QStringLiteral("E17.1.2.3")), StateWaitMs);
    QVERIFY(m_board.command(QStringLiteral("set 137 1")));
    QStringList lines;
    QTRY_VERIFY_WITH_TIMEOUT((lines = logLines(kavrel, QStringLiteral("00000008.log"))).join('\n').contains(";402;0"),
                             StateWaitMs);
    QVERIFY(kavrel.isRunning());
    QCOMPARE(QDir(QDir(kavrel.workPath()).filePath(QStringLiteral("log"))).entryList({QStringLiteral("*.log")}, QDir::Files),
             QStringList({QStringLiteral("00000007.log"), QStringLiteral("00000008.log")}));

    // Kind, number, date, time, then the fields.
    static const QRegularExpression frame(
        QStringLiteral("^([!#&?*E]);(\\d+);(\\d{4}\\.[1-9]\\d?\\.[1-9]\\d?);(\\d\\d\\.\\d\\d\\.\\d\\d);(.*)$"));
    QList<int> numbers;
    QStringList records; // kind and fields
    for (const QString& line : qAsConst(lines)) {
        const auto match = frame.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        numbers << match.captured(2).toInt();
        records << match.captured(1) + QLatin1Char(';') + match.captured(5);
    }
    const int start = records.indexOf(QStringLiteral("!;404;0"));
    QVERIFY2(start >= 0, qPrintable(lines.join('\n')));
    // Records of the boot come first; none follows the start record at once.
    QVERIFY(!records.value(start + 1).startsWith(QLatin1Char('#')));

    const int door = records.indexOf(QStringLiteral("!;302;0"), start);
    QVERIFY2(door > start, qPrintable(lines.join('\n')));
    QCOMPARE(records.mid(door, 4).join(QLatin1Char(' ')).remove(QRegularExpression(QStringLiteral("#;-?\\d+;-?\\d+"))),
             QStringLiteral("!;302;0  !;303;0 "));
    const int n = numbers[door];
    QCOMPARE(numbers.mid(door, 4), QList<int>({n, n + 1, n + 3, n + 4}));

    const int error = records.indexOf(QStringLiteral("E;E17.1.2.3"), door);
    QVERIFY2(error > door, qPrintable(lines.join('\n')));
    QVERIFY(records.value(error + 1).startsWith(QLatin1String("#;")));
    const int assertion = records.indexOf(QStringLiteral("E;SIB assert: sibmain:120"), start);
    QVERIFY2(assertion > start, qPrintable(lines.join('\n')));
    QVERIFY(records.value(assertion + 1).startsWith(QLatin1String("#;")));
    const int shutdown = records.indexOf(QStringLiteral("!;402;0"), error);
    QVERIFY(shutdown > error);
    QVERIFY(records.value(shutdown + 1).startsWith(QLatin1String("#;")));
    // Numbers only grow.
    for (int i = 1; i < numbers.size(); ++i)
        QVERIFY(numbers[i] > numbers[i - 1]);
}

KAVREL_TEST_GUILESS_MAIN(TestHaccpProgram)
#include "tst_haccpprogram.moc"
