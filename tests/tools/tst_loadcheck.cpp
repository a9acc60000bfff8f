// The load check, tools/loadcheck, as it counts a round: every chosen test
// has a result in each round, a passed one or a failure, and a round that
// did not run what it should (its ctest killed, its build beside failed)
// does not pass. The script runs as it is, from a copy in a source folder of
// its own, over a CTest folder of a few shell tests written by hand; one
// round each, on one core the test may use, with a build beside where a row
// asks for one.

#include "ChildProcess.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QFile>
#include <QRegularExpression>

#include <sched.h>

namespace {

// A source folder "source" with the script's copy (and, for a build beside,
// a CMakeLists.txt), a CTest folder "build" and the logs' folder "out".
struct LoadRig
{
    TestWorkDir dir{false};

    bool make(const QByteArray& tests, const QByteArray& project = QByteArray()) const
    {
        QFile script(qEnvironmentVariable("KAVREL_SOURCE_DIR") + QStringLiteral("/tools/loadcheck"));
        return script.open(QIODevice::ReadOnly) && dir.write(QStringLiteral("source/tools/loadcheck"), script.readAll())
            && dir.write(QStringLiteral("build/CTestTestfile.cmake"), tests)
            && (project.isEmpty() || dir.write(QStringLiteral("source/CMakeLists.txt"), project));
    }

    // Runs the script with the arguments; false when it did not end within
    // 30 s (a round here takes a second or two).
    bool run(const QStringList& arguments)
    {
        ChildProcess check;
        check.setWorkingDirectory(dir.path());
        check.start(QStringLiteral("bash"), QStringList{dir.filePath(QStringLiteral("source/tools/loadcheck"))}
                                                + arguments);
        check.closeWriteChannel();
        if (!check.waitForFinished(30000)) {
            check.kill();
            check.waitForFinished(5000);
            return false;
        }
        status = check.exitStatus() == QProcess::NormalExit ? check.exitCode() : -1;
        output = QString::fromUtf8(check.readAllStandardOutput());
        errors = QString::fromUtf8(check.readAllStandardError());
        return true;
    }

    int status = -1;
    QString output;
    QString errors;
};

// The first core this process may run on, as taskset takes it.
QString ownCore()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
        for (int core = 0; core < CPU_SETSIZE; ++core) {
            if (CPU_ISSET(core, &set))
                return QString::number(core);
        }
    }
    return QStringLiteral("0");
}

} // namespace

class TestLoadCheck : public QObject
{
    Q_OBJECT

private slots:
    void countsEveryChosenTest_data();
    void countsEveryChosenTest();
    void usage_data();
    void usage();
};

void TestLoadCheck::countsEveryChosenTest_data()
{
    QTest::addColumn<QByteArray>("tests");   // CTestTestfile.cmake
    QTest::addColumn<QString>("chosen");     // -R; the default choice when empty
    QTest::addColumn<int>("jobs");           // tests at a time
    QTest::addColumn<QByteArray>("project"); // the build beside; none when empty
    QTest::addColumn<int>("status");         // of the script
    QTest::addColumn<QString>("said");       // the round's line after its load, a pattern
    QTest::addColumn<QStringList>("counts"); // per test: passed, failed, timed out

    const QByteArray passes = "add_test(alpha /bin/sh -c \"exit 0\")\n"
                              "add_test(beta /bin/sh -c \"exit 0\")\n";
    // beta kills ctest (its parent) as it starts.
    const QByteArray killsCtest = "add_test(beta /bin/sh -c \"kill -KILL $PPID\")\n";
    const QString killed = QRegularExpression::escape(QStringLiteral("; ctest killed by SIGKILL"));
    const QString both = QStringLiteral("^(alpha|beta)$");

    QTest::newRow("both pass") << passes << both << 2 << QByteArray() << 0 << "; all passed"
                               << QStringList{"alpha 1 0 0", "beta 1 0 0"};
    // By default the tests labelled "program": beta is not one.
    QTest::newRow("the default choice")
        << QByteArray("add_test(alpha /bin/sh -c \"exit 0\")\n"
                      "set_tests_properties(alpha PROPERTIES LABELS program)\n"
                      "add_test(beta /bin/sh -c \"exit 1\")\n")
        << QString() << 2 << QByteArray() << 0 << "; all passed" << QStringList{"alpha 1 0 0"};
    QTest::newRow("one fails, one runs out of time")
        << QByteArray("add_test(alpha /bin/sh -c \"exit 1\")\n"
                      "add_test(beta /bin/sh -c \"exec sleep 20\")\n"
                      "set_tests_properties(beta PROPERTIES TIMEOUT 1)\n")
        << both << 2 << QByteArray() << 1 << QRegularExpression::escape("; not passed: alpha (failed), beta (timeout)")
        << QStringList{"alpha 0 1 0", "beta 0 0 1"};
    // ctest dies with alpha running: neither has a result.
    QTest::newRow("ctest killed beside a test")
        << QByteArray("add_test(alpha /bin/sh -c \"exec sleep 20\")\n" + killsCtest) << both << 2 << QByteArray() << 1
        << QRegularExpression::escape("; not passed: alpha (not reported), beta (not reported)") + killed
        << QStringList{"alpha 0 1 0", "beta 0 1 0"};
    QTest::newRow("ctest killed after a pass")
        << QByteArray("add_test(alpha /bin/sh -c \"exit 0\")\n" + killsCtest
                      + "set_tests_properties(beta PROPERTIES DEPENDS alpha)\n")
        << both << 1 << QByteArray() << 1 << QRegularExpression::escape("; not passed: beta (not reported)") + killed
        << QStringList{"alpha 1 0 0", "beta 0 1 0"};

    // The build beside: one that goes on until the round ends, and one that
    // fails at once, so the tests run without its load.
    const QByteArray project = "cmake_minimum_required(VERSION 3.16)\nproject(beside NONE)\n";
    QTest::newRow("a build beside throughout")
        << passes << both << 2 << QByteArray(project + "add_custom_target(slow ALL COMMAND sleep 20)\n") << 0
        << QRegularExpression::escape(", the build still compiling at the end; all passed")
        << QStringList{"alpha 1 0 0", "beta 1 0 0"};
    QTest::newRow("a build beside that fails")
        << passes << both << 2 << QByteArray(project + "message(FATAL_ERROR \"no build here\")\n") << 1
        << "; the build beside failed \\(status 1: .*; see build1\\.log\\)"
        << QStringList{"alpha 1 0 0", "beta 1 0 0"};
}

// One round: its line says what did not pass and why, the table counts every
// chosen test, and the script's status is 0 only when the round passed.
void TestLoadCheck::countsEveryChosenTest()
{
    QFETCH(QByteArray, tests);
    QFETCH(QString, chosen);
    QFETCH(int, jobs);
    QFETCH(QByteArray, project);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(QStringList, counts);
    LoadRig rig;
    QVERIFY2(rig.make(tests, project), "the script (below KAVREL_SOURCE_DIR) and its folders could not be laid out");

    const QString core = ownCore();
    QStringList arguments{"-n", "1", "-j", QString::number(jobs), "-c", core,
                          "-o", rig.dir.filePath(QStringLiteral("out"))};
    if (!chosen.isEmpty())
        arguments << QStringLiteral("-R") << chosen;
    if (!project.isEmpty())
        arguments << QStringLiteral("-b") << core;
    QVERIFY2(rig.run(arguments << rig.dir.filePath(QStringLiteral("build"))), "loadcheck did not end within 30 s");

    const QRegularExpression roundLine(QStringLiteral("^round 1: \\d+ s, load .* at the start, [^,;]* at the end(.*)$"),
                                       QRegularExpression::MultilineOption);
    const QRegularExpressionMatch round = roundLine.match(rig.output);
    QVERIFY2(round.hasMatch(), qPrintable(QStringLiteral("no round line in:\n%1\n%2").arg(rig.output, rig.errors)));
    QVERIFY2(QRegularExpression(QStringLiteral("^%1$").arg(said)).match(round.captured(1)).hasMatch(),
             qPrintable(QStringLiteral("the round said \"%1\", not \"%2\"").arg(round.captured(1), said)));

    // "alpha   1   0   0   0.01": the name and the three counts.
    QStringList table;
    const QRegularExpression row(QStringLiteral("^(alpha|beta) +(\\d+) +(\\d+) +(\\d+) +\\S+$"),
                                 QRegularExpression::MultilineOption);
    for (auto found = row.globalMatch(rig.output); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        table << QStringList{match.captured(1), match.captured(2), match.captured(3), match.captured(4)}.join(' ');
    }
    QCOMPARE(table, counts);
    QCOMPARE(rig.status, status);
    // The summary kept beside the logs says the same.
    QVERIFY(rig.output.endsWith(QString::fromUtf8(rig.dir.read(QStringLiteral("out/summary.txt")))));
}

void TestLoadCheck::usage_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("onOutput"); // the usage on standard output, else on standard error

    QTest::newRow("asked for") << "-h" << 0 << true;
    QTest::newRow("an unknown option") << "-x" << 2 << false;
    QTest::newRow("two build folders") << "build" << 2 << false;
}

// The usage when asked for is an answer, not an error.
void TestLoadCheck::usage()
{
    QFETCH(QString, option);
    QFETCH(int, status);
    QFETCH(bool, onOutput);
    LoadRig rig;
    QVERIFY(rig.make("add_test(alpha /bin/sh -c \"exit 0\")\n"));
    QVERIFY2(rig.run({option, QStringLiteral("build")}), "loadcheck did not end within 30 s");
    QCOMPARE(rig.status, status);
    const QString shown = onOutput ? rig.output : rig.errors;
    QVERIFY2(shown.contains(QLatin1String("usage: tools/loadcheck [options] [build folder]\n")), qPrintable(shown));
    QVERIFY2(shown.contains(QLatin1String("\nExit status 0 when every test passed in every round.")), qPrintable(shown));
    QCOMPARE((onOutput ? rig.errors : rig.output), QString());
}

KAVREL_TEST_GUILESS_MAIN(TestLoadCheck)
#include "tst_loadcheck.moc"
