// The program plenvarium4 itself: its command line, and that it carries
// none of the oven-side links (Modbus, nanomsg, D-Bus, network) nor the
// quick start.

#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "editor/PlenvariumOptions.h"

#include <QDir>
#include <QProcess>

// Checks parseOptions() in-process with argument lists, then runs the built binary with bad
// arguments, then reads that binary with readelf and nm. The last two steps take its path from the
// environment variable PLENVARIUM_BIN. If that is unset, no process starts and waitForFinished()
// fails the test. Each _data() slot fills the table for the slot of the same name.
class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void refusedCommandLine_data();
    void refusedCommandLine();
    void linksNoOvenLink();
};

void TestProgram::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("standalone");
    QTest::addColumn<QString>("language");

    // The language stays "en" unless an option sets it, so the rows without -l expect "en" too.
    QTest::newRow("none") << QStringList() << false << "en";
    QTest::newRow("-s") << QStringList{"-s"} << true << "en";
    QTest::newRow("--standalone") << QStringList{"--standalone"} << true << "en";
    QTest::newRow("-l fr") << QStringList{"-l", "fr"} << false << "fr";
    QTest::newRow("--language de -s") << QStringList{"--language", "de", "-s"} << true << "de";
    QTest::newRow("-l=es") << QStringList{"-l=es"} << false << "es";
}

void TestProgram::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, standalone);
    QFETCH(QString, language);

    const PlenvariumOptions options = parseOptions(QStringList{QStringLiteral("plenvarium4")} + arguments);
    QCOMPARE(options.getIsStandalone(), standalone);
    QCOMPARE(options.getLanguageId(), language);
}

void TestProgram::refusedCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // The usual help options are refused like any unknown one.
    QTest::newRow("-h") << QStringList{"-h"} << "Unknown option 'h'.";
    QTest::newRow("--help") << QStringList{"--help"} << "Unknown option 'help'.";
    QTest::newRow("-x") << QStringList{"-x"} << "Unknown option 'x'.";
    QTest::newRow("-l without a value") << QStringList{"-l"} << "Missing value after '-l'.";
    // Only the start of the message is compared here, so the row does not fix which part of the
    // argument gets named.
    QTest::newRow("-rotation") << QStringList{"-rotation"} << "Unknown option";
}

void TestProgram::refusedCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    // Before the window: the settings folder is made after the command line.
    TestWorkDir dir;
    QProcess program;
    program.setWorkingDirectory(dir.path());
    program.start(qEnvironmentVariable("PLENVARIUM_BIN"), arguments);
    QVERIFY(program.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // Searches inside the output, as the program may print more around the message.
    QVERIFY2(QString::fromLocal8Bit(program.readAllStandardError()).contains(message), qPrintable(message));
    // The program runs inside the temporary folder, so a settings folder made too early would show
    // up there.
    QVERIFY(!QDir(dir.filePath(QStringLiteral("settings"))).exists());
}

void TestProgram::linksNoOvenLink()
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), qEnvironmentVariable("PLENVARIUM_BIN")});
    QVERIFY(readelf.waitForFinished(30000));
    QCOMPARE(readelf.exitCode(), 0);
    QStringList needed;
    for (const QString& line : QString::fromLocal8Bit(readelf.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // A line ending in "[libQt5Widgets.so.5]" yields "libQt5Widgets.so.5": the part after the
        // first "[", then the part before "]".
        if (line.contains(QLatin1String("(NEEDED)")))
            needed << line.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0);
    }
    // Shows that the parsing found something; with an empty list the checks below would pass
    // without testing anything.
    QVERIFY(needed.join(QLatin1Char(' ')).contains(QLatin1String("libQt5Widgets")));
    // Names are compared by prefix, so a version suffix does not matter. Only direct dependencies
    // are listed, not what those libraries load in turn.
    for (const char* library : {"libmodbus", "libnanomsg", "libQt5DBus", "libQt5Network"}) {
        for (const QString& name : qAsConst(needed))
            QVERIFY2(!name.startsWith(QLatin1String(library)), qPrintable(name));
    }

    // Nor the code of the board's transports, the quick start or the
    // network managers.
    QProcess nm;
    // -C restores readable C++ names for the searches below, and --defined-only leaves out symbols
    // the binary merely imports.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-C"), QStringLiteral("--defined-only"),
                                    qEnvironmentVariable("PLENVARIUM_BIN")});
    QVERIFY(nm.waitForFinished(60000));
    QCOMPARE(nm.exitCode(), 0);
    const QString symbols = QString::fromLocal8Bit(nm.readAllStandardOutput());
    // Needed for the same reason as the widgets check above: a stripped binary has no symbols and
    // would pass the loop below.
    QVERIFY(symbols.contains(QLatin1String("Plenvarium4::Plenvarium4")));
    for (const char* absent : {"LibModbusMaster::", "BlockingNanoModbus::", "SprindoManager::", "SprindoViewController::",
                               "WifiManager::", "NetworkManager::"})
        QVERIFY2(!symbols.contains(QLatin1String(absent)), absent);
}

KAVREL_TEST_MAIN(TestProgram)
#include "tst_program.moc"
