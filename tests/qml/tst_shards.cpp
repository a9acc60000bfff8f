// The shard variable KAVREL_TEST_SHARD as the test programs read it, each
// in a process of its own: which rows a shard takes, and that a variable
// that names no shard fails the program with a message instead of running
// none or all of its rows. The programs: this executable playing a test of
// six plain rows (TestShard) or of both editions' rows (EditionProgram) when
// KAVREL_SHARD_PROBE says so, and the simulated kitchen, whose shards share
// out its seeds.

#include "ChildProcess.h"
#include "EditionProgram.h"
#include "TestShard.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>

namespace {

constexpr const char* ProbeVariable = "KAVREL_SHARD_PROBE";

// A row that ran says so on standard output, after its edition if it has
// one.
void ran(const char* edition = nullptr)
{
    if (edition)
        std::printf("ran %s:%s\n", edition, QTest::currentDataTag());
    else
        std::printf("ran %s\n", QTest::currentDataTag());
    std::fflush(stdout);
}

// Six rows in two functions, taken with TestShard in init().
class RowsProbe : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (!m_shard.takesNextRow())
            QSKIP("a row of another shard");
    }
    void first_data() { rows({"a", "b", "c"}); }
    void first() { ran(); }
    void second_data() { rows({"d", "e", "f"}); }
    void second() { ran(); }

private:
    static void rows(const QStringList& tags)
    {
        QTest::addColumn<int>("unused");
        for (const QString& tag : tags)
            QTest::newRow(qPrintable(tag)) << 0;
    }

    TestShard m_shard;
};

// Three rows for each edition, as the tests of both editions take them:
// half of the runs for each.
class EditionsProbe : public QObject, protected EditionProgram
{
    Q_OBJECT

public:
    EditionsProbe() : EditionProgram("KAVREL_SHARD_PROBE_SCREENSHOTS", 0.5) {}

private slots:
    void initTestCase_data() { editionRows(); }
    void init()
    {
        QFETCH_GLOBAL(bool, compact);
        if (!isShardRow(compact))
            QSKIP("a row of another shard");
    }
    void rows_data()
    {
        QTest::addColumn<int>("unused");
        QTest::newRow("1") << 0;
        QTest::newRow("2") << 0;
        QTest::newRow("3") << 0;
    }
    void rows()
    {
        QFETCH_GLOBAL(bool, compact);
        ran(compact ? "Kiveta" : "Kavrel");
    }
};

} // namespace

class TestShards : public QObject
{
    Q_OBJECT

private slots:
    void rowsTaken_data();
    void rowsTaken();
    void kitchenSeeds_data();
    void kitchenSeeds();

private:
    // Runs the program in the folder with KAVREL_TEST_SHARD set to the value
    // (unset when null) and more variables; its exit status, or -1 when it
    // crashed or did not end, and its output.
    static int run(const QString& program, const QString& folder, const QString& shard,
                   const QProcessEnvironment& more, QString* output);
};

int TestShards::run(const QString& program, const QString& folder, const QString& shard,
                    const QProcessEnvironment& more, QString* output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("KAVREL_TEST_SHARD"));
    if (!shard.isNull())
        environment.insert(QStringLiteral("KAVREL_TEST_SHARD"), shard);
    environment.insert(more);
    ChildProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setWorkingDirectory(folder);
    child.start(program, QStringList());
    const bool ended = child.waitForFinished(30000);
    if (!ended) {
        child.kill();
        child.waitForFinished(5000);
    }
    *output = QString::fromUtf8(child.readAll());
    return ended && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

void TestShards::rowsTaken_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("shard");
    QTest::addColumn<QStringList>("taken"); // the rows that ran
    QTest::addColumn<QString>("error");     // in the output of a failed run; none when it passes

    const QStringList all{"a", "b", "c", "d", "e", "f"};
    const QStringList none;
    // The rows counted over the program, one function after the other.
    QTest::newRow("rows, unset") << "rows" << QString() << all << QString();
    QTest::newRow("rows, empty") << "rows" << "" << all << QString();
    QTest::newRow("rows, one shard") << "rows" << "0/1" << all << QString();
    QTest::newRow("rows, 0/3") << "rows" << "0/3" << QStringList{"a", "d"} << QString();
    QTest::newRow("rows, 2/3") << "rows" << "2/3" << QStringList{"c", "f"} << QString();
    QTest::newRow("rows, 3/4") << "rows" << "3/4" << QStringList{"d"} << QString();
    // More shards than rows: the last take none, and pass.
    QTest::newRow("rows, 6/8") << "rows" << "6/8" << none << QString();
    // A variable that names no shard: every row fails, none runs.
    const QString outside = QStringLiteral("KAVREL_TEST_SHARD \"%1\" names no shard: the shards of %2 are 0 to %3");
    const QString malformed = QStringLiteral("KAVREL_TEST_SHARD \"%1\" is no shard: \"k/n\" with 0 <= k < n");
    QTest::newRow("rows, past the count") << "rows" << "3/3" << none << outside.arg("3/3").arg(3).arg(2);
    QTest::newRow("rows, negative") << "rows" << "-1/3" << none << outside.arg("-1/3").arg(3).arg(2);
    QTest::newRow("rows, no count") << "rows" << "1" << none << malformed.arg("1");
    QTest::newRow("rows, count 0") << "rows" << "0/0" << none << malformed.arg("0/0");
    QTest::newRow("rows, words") << "rows" << "one/2" << none << malformed.arg("one/2");
    QTest::newRow("rows, three parts") << "rows" << "0/2/4" << none << malformed.arg("0/2/4");

    // The editions: Kavrel's rows first, then Kiveta's; of several runs half
    // (at least one) take each edition's.
    const QStringList kavrel{"Kavrel:1", "Kavrel:2", "Kavrel:3"};
    const QStringList kiveta{"Kiveta:1", "Kiveta:2", "Kiveta:3"};
    QTest::newRow("editions, unset") << "editions" << QString() << kavrel + kiveta << QString();
    QTest::newRow("editions, one shard") << "editions" << "0/1" << kavrel + kiveta << QString();
    QTest::newRow("editions, 0/2") << "editions" << "0/2" << kavrel << QString();
    QTest::newRow("editions, 1/2") << "editions" << "1/2" << kiveta << QString();
    QTest::newRow("editions, 0/3") << "editions" << "0/3" << kavrel << QString();
    QTest::newRow("editions, 1/3") << "editions" << "1/3" << QStringList{"Kiveta:1", "Kiveta:3"} << QString();
    QTest::newRow("editions, 2/3") << "editions" << "2/3" << QStringList{"Kiveta:2"} << QString();
    QTest::newRow("editions, past the count") << "editions" << "2/2" << none << outside.arg("2/2").arg(2).arg(1);
    QTest::newRow("editions, words") << "editions" << "x/2" << none << malformed.arg("x/2");
}

// The rows a run takes; with a variable that names no shard the run fails
// and says why.
void TestShards::rowsTaken()
{
    QFETCH(QString, probe);
    QFETCH(QString, shard);
    QFETCH(QStringList, taken);
    QFETCH(QString, error);
    QProcessEnvironment probing;
    probing.insert(QString::fromLatin1(ProbeVariable), probe);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QString output;
    const int status = run(QCoreApplication::applicationFilePath(), work.path(), shard, probing, &output);

    QStringList rows;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("ran ")))
            rows << line.mid(4);
    }
    QVERIFY2(rows == taken, qPrintable(QStringLiteral("ran %1 of:\n%2").arg(rows.join(' '), output)));
    if (error.isEmpty()) {
        QVERIFY2(status == 0, qPrintable(output));
    } else {
        QVERIFY2(status > 0, qPrintable(QStringLiteral("status %1:\n%2").arg(status).arg(output)));
        QVERIFY2(output.contains(QLatin1String("FAIL!")) && output.contains(error), qPrintable(output));
    }
}

void TestShards::kitchenSeeds_data()
{
    QTest::addColumn<QString>("shard");
    QTest::addColumn<int>("schedules"); // run; -1 when the test fails
    QTest::addColumn<QString>("error");

    QTest::newRow("the second of two") << "1/2" << 1 << QString();
    QTest::newRow("one shard") << "0/1" << 3 << QString();
    QTest::newRow("past the count")
        << "2/2" << -1 << "KAVREL_TEST_SHARD \"2/2\" names no shard: the shards of 2 are 0 to 1";
    QTest::newRow("malformed") << "2" << -1 << "KAVREL_TEST_SHARD \"2\" is no shard: \"k/n\" with 0 <= k < n";
}

// The simulated kitchen's shards share out its seeds (three here); a shard
// past the count fails the kitchen instead of running no schedule.
void TestShards::kitchenSeeds()
{
    QFETCH(QString, shard);
    QFETCH(int, schedules);
    QFETCH(QString, error);
    const QString kitchen = qEnvironmentVariable("KAVREL_KITCHEN_BIN");
    QVERIFY2(QFileInfo(kitchen).isExecutable(), "KAVREL_KITCHEN_BIN names no kitchen program");
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcessEnvironment seeds;
    seeds.insert(QStringLiteral("KAVREL_KITCHEN_RUNS"), QStringLiteral("3"));
    QString output;
    const int status = run(kitchen, work.path(), shard, seeds, &output);

    const QRegularExpressionMatch ran = QRegularExpression(QStringLiteral("(\\d+) schedules in")).match(output);
    if (schedules >= 0) {
        QVERIFY2(status == 0, qPrintable(output));
        QVERIFY2(ran.hasMatch(), qPrintable(output));
        QCOMPARE(ran.captured(1).toInt(), schedules);
    } else {
        QVERIFY2(status > 0, qPrintable(QStringLiteral("status %1:\n%2").arg(status).arg(output)));
        QVERIFY2(!ran.hasMatch(), qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("FAIL!")) && output.contains(error), qPrintable(output));
    }
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray probe = qgetenv(ProbeVariable);
    if (probe == "rows") {
        RowsProbe rows;
        return QTest::qExec(&rows, argc, argv);
    }
    if (probe == "editions") {
        EditionsProbe editions;
        return QTest::qExec(&editions, argc, argv);
    }
    TestShards test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shards.moc"
