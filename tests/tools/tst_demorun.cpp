// The desktop demo's start script, tools/demo/run, as it prepares the demo's
// folder: the sample cookbook and the translations. The script runs as it
// is, from a copy beside stand-in tools, over a build folder whose programs
// are stand-ins: the fake board says it listens and waits, the panel notes
// that it ran and ends at once (which ends the demo), the sample-cookbook
// tool writes a file that shows it ran.

#include "ChildProcess.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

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

    bool make() const
    {
        const QString source = qEnvironmentVariable("KAVREL_SOURCE_DIR") + QStringLiteral("/tools/demo/run");
        QFile script(source);
        return script.open(QIODevice::ReadOnly) && dir.write(QStringLiteral("tools/demo/run"), script.readAll())
            && standIn(QStringLiteral("tools/cleaningprofiles"), "mkdir -p \"$1\"\n")
            && standIn(QStringLiteral("build/src/app/Kavrel"), "echo \"$*\" >panel.ran\n")
            && standIn(QStringLiteral("build/tools/fakeboard/fakeboard"),
                       "while [ $# -gt 0 ]; do [ \"$1\" = --log ] && log=$2; shift; done\n"
                       "echo 'listening: stand-in' >>\"$log\"\n"
                       "exec sleep 20\n")
            && standIn(QStringLiteral("build/tools/samplecookbook/samplecookbook"),
                       "printf 'sample\\n' >\"$1\"\n");
    }

    // Runs the script without a terminal; its standard error, or "!" and
    // why when it did not end well.
    QString run() const
    {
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
            return QStringLiteral("! did not end");
        }
        const QString errors = QString::fromUtf8(demo.readAllStandardError());
        if (demo.exitStatus() != QProcess::NormalExit || demo.exitCode() != 0)
            return QStringLiteral("! exit %1: %2").arg(demo.exitCode()).arg(errors);
        return errors;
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

KAVREL_TEST_GUILESS_MAIN(TestDemoRun)
#include "tst_demorun.moc"
