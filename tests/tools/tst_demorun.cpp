// The desktop demo's start script, tools/demo/run, as it prepares the demo's
// folder (the sample cookbook and the translations) and as it ends. The
// script runs as it is, from a copy beside stand-in tools, over a build
// folder whose programs are stand-ins: the fake board says it listens and
// waits, the panel notes that it ran and ends at once (which ends the demo),
// the sample-cookbook tool writes a file that shows it ran. A case of how the
// demo ends gives the panel or the board an end of its own.

#include "ChildProcess.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace {

const QByteArray ours = "ours\n";
const QByteArray sample = "sample\n";

// The script's copy and its stand-ins below one temporary folder; the build
// folder is "build", the demo's folder "build/demo".
struct DemoRig
{
    TestWorkDir dir{false};

    bool standIn(const QString& path, const QByteArray& script) const
    {
        return dir.write(path, "#!/bin/sh\n" + script)
            && QFile::setPermissions(dir.filePath(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // panelEnd: what the panel's stand-in does once it has noted its start
    // (nothing: it ends at once, with status 0); boardEnd: what the board's
    // does once it has said it listens. Both run in the demo's folder.
    bool make(const QByteArray& panelEnd = QByteArray(), const QByteArray& boardEnd = "exec sleep 20\n") const
    {
        const QString source = qEnvironmentVariable("KAVREL_SOURCE_DIR") + QStringLiteral("/tools/demo/run");
        QFile script(source);
        return script.open(QIODevice::ReadOnly) && dir.write(QStringLiteral("tools/demo/run"), script.readAll())
            && standIn(QStringLiteral("tools/cleaningprofiles"), "mkdir -p \"$1\"\n")
            && standIn(QStringLiteral("build/src/app/Kavrel"), "echo \"$*\" >panel.ran\n" + panelEnd)
            && standIn(QStringLiteral("build/tools/fakeboard/fakeboard"),
                       "while [ $# -gt 0 ]; do [ \"$1\" = --log ] && log=$2; shift; done\n"
                       "echo 'listening: stand-in' >>\"$log\"\n"
                       + boardEnd)
            && standIn(QStringLiteral("build/tools/samplecookbook/samplecookbook"),
                       "printf 'sample\\n' >\"$1\"\n");
    }

    // Runs the script without a terminal; its standard error, or "!" and
    // why when it did not end well.
    QString run() const
    {
        int status = 0;
        const QString errors = run(status);
        if (status != 0)
            return QStringLiteral("! exit %1: %2").arg(status).arg(errors);
        return errors;
    }

    // Runs the script without a terminal; its standard error, and its exit
    // status in `status` (-1 when it did not end by itself).
    QString run(int& status) const
    {
        status = -1;
        ChildProcess demo;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"KAVREL_PLATFORM_ROOT", "KAVREL_PLATFORM_BIN", "KAVREL_DEMO_PROGRAM",
                                 "KAVREL_DEMO_TIME_SCALE"})
            environment.remove(QString::fromLatin1(name));
        demo.setProcessEnvironment(environment);
        demo.start(QStringLiteral("bash"),
                   {dir.filePath(QStringLiteral("tools/demo/run")), dir.filePath(QStringLiteral("build"))});
        demo.closeWriteChannel();
        if (!demo.waitForFinished(10000)) {
            demo.kill();
            demo.waitForFinished(5000);
            return QStringLiteral("! did not end within 10 s: ") + QString::fromUtf8(demo.readAllStandardError());
        }
        if (demo.exitStatus() == QProcess::NormalExit)
            status = demo.exitCode();
        return QString::fromUtf8(demo.readAllStandardError());
    }

    QString demo(const QString& path) const { return QStringLiteral("build/demo/") + path; }
};

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestDemoRun : public QObject
{
    Q_OBJECT

private slots:
    void preparesTheFolder_data();
    void preparesTheFolder();
    void endsWithTheStatusOfWhatEnded_data();
    void endsWithTheStatusOfWhatEnded();
};

void TestDemoRun::preparesTheFolder_data()
{
    QTest::addColumn<QStringList>("cookbooks"); // in the demo's folder before it starts
    QTest::addColumn<bool>("sampleWritten");
    QTest::addColumn<QStringList>("built");     // in the build's languages/
    QTest::addColumn<QStringList>("before");    // in the demo's languages/ from an earlier start
    QTest::addColumn<QString>("said");          // on standard error
    QTest::addColumn<QStringList>("offered");   // in the demo's languages/ afterwards

    const QStringList none;
    const QStringList built{"q9_deu.qm", "q9_kor.qm"};
    const QString missing = QStringLiteral("demo: no translations in BUILD/languages; ");
    const QString english = missing + "the panel shows English and its Language page offers none\n";
    const QString earlier = missing + "the Language page offers those copied at an earlier start\n";
    // The sample comes into a folder without a cookbook, and never beside
    // one, wherever that lies; the translations as built, and a line when
    // there are none.
    QTest::newRow("first start, nothing built") << none << true << none << none << english << none;
    QTest::newRow("a cookbook in use only") << QStringList{"cookbook/Bakery.db"} << false << built << none << ""
                                            << built;
    QTest::newRow("a cookbook stored only, translations from before")
        << QStringList{"cookbooks/Bakery.db"} << false << none << QStringList{"q9_deu.qm"} << earlier
        << QStringList{"q9_deu.qm"};
    QTest::newRow("a cookbook in use and stored") << QStringList{"cookbook/cookbook.db", "cookbooks/cookbook.db"}
                                                  << false << built << QStringList{"q9_deu.qm"} << "" << built;
}

// What a start of the demo puts into its folder, and what it says; it goes
// on to start the panel in every case.
void TestDemoRun::preparesTheFolder()
{
    QFETCH(QStringList, cookbooks);
    QFETCH(bool, sampleWritten);
    QFETCH(QStringList, built);
    QFETCH(QStringList, before);
    QFETCH(QString, said);
    QFETCH(QStringList, offered);
    DemoRig rig;
    QVERIFY2(rig.make(), "the demo script (below KAVREL_SOURCE_DIR) and its stand-ins could not be laid out");
    for (const QString& path : cookbooks)
        QVERIFY(rig.dir.write(rig.demo(path), ours));
    for (const QString& name : built)
        QVERIFY(rig.dir.write(QStringLiteral("build/languages/") + name, "built " + name.toUtf8()));
    for (const QString& name : before)
        QVERIFY(rig.dir.write(rig.demo(QStringLiteral("languages/")) + name, "before"));

    QCOMPARE(rig.run(), said.replace(QLatin1String("BUILD"), rig.dir.filePath(QStringLiteral("build"))));

    QVERIFY(rig.dir.exists(rig.demo(QStringLiteral("panel.ran"))));
    for (const QString& path : cookbooks)
        QCOMPARE(rig.dir.read(rig.demo(path)), ours);
    QCOMPARE(rig.dir.read(rig.demo(QStringLiteral("cookbooks/cookbook.db"))) == sample, sampleWritten);
    QCOMPARE(filesIn(rig.dir.filePath(rig.demo(QStringLiteral("languages")))), offered);
    for (const QString& name : built)
        QCOMPARE(rig.dir.read(rig.demo(QStringLiteral("languages/")) + name), "built " + name.toUtf8());
}

void TestDemoRun::endsWithTheStatusOfWhatEnded_data()
{
    QTest::addColumn<QByteArray>("panelEnd");
    QTest::addColumn<QByteArray>("boardEnd");
    QTest::addColumn<int>("status"); // of the script
    QTest::addColumn<QString>("said"); // on standard error

    const QByteArray running = "exec sleep 20\n";
    // The board ends only once the panel has started: "quit" typed at it.
    const QByteArray afterThePanel = "while [ ! -e panel.ran ]; do sleep 0.05; done\n";
    QTest::newRow("the panel closed") << QByteArray("exit 0\n") << running << 0 << "";
    QTest::newRow("quit on the board") << running << afterThePanel + "exit 0\n" << 0 << "";
    QTest::newRow("the panel refuses an option")
        << QByteArray("exit 1\n") << running << 1
        << "demo: the panel (Kavrel) failed with exit status 1; see WORK/kavrel.log\n";
    QTest::newRow("the panel aborts at start")
        << QByteArray("kill -ABRT $$\n") << running << 134
        << "demo: the panel (Kavrel) failed with exit status 134 (SIGABRT); see WORK/kavrel.log\n";
    QTest::newRow("the board fails under the panel")
        << running << afterThePanel + "exit 3\n" << 3
        << "demo: the fake control board failed with exit status 3; see WORK/fakeboard.log\n";
}

// The demo ends when the panel or the board ends, with that one's exit
// status, and names the one that failed.
void TestDemoRun::endsWithTheStatusOfWhatEnded()
{
    QFETCH(QByteArray, panelEnd);
    QFETCH(QByteArray, boardEnd);
    QFETCH(int, status);
    QFETCH(QString, said);
    DemoRig rig;
    QVERIFY2(rig.make(panelEnd, boardEnd),
             "the demo script (below KAVREL_SOURCE_DIR) and its stand-ins could not be laid out");
    // Translations built, so that the script says nothing else.
    QVERIFY(rig.dir.write(QStringLiteral("build/languages/q9_deu.qm"), "built"));

    int ended = 0;
    const QString errors = rig.run(ended);
    // The script's own lines: bash adds one of its own when a signal ends a
    // program.
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .filter(QRegularExpression(QStringLiteral("^(demo: |! )")));
    const QStringList wanted = said.replace(QLatin1String("WORK"), rig.dir.filePath(QStringLiteral("build/demo")))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines == wanted, qPrintable(QStringLiteral("the script said:\n%1\nits lines should have been:\n%2")
                                             .arg(errors, wanted.join(QLatin1Char('\n')))));
    QCOMPARE(ended, status);
    QVERIFY(rig.dir.exists(rig.demo(QStringLiteral("panel.ran"))));
}

KAVREL_TEST_GUILESS_MAIN(TestDemoRun)
#include "tst_demorun.moc"
