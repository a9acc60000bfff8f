// The command line: the parser's table, and the real binary's reaction to a
// command line it must reject.

#include "app/Q9Options.h"

#include "TestRegistry.h"

#include <QProcess>

// Checks the parser in two ways. parse() and badSizeKeepsDefault() call parseQ9Options() in this
// process and read the options it returns, while rejectedByBinary() runs the executable named by
// KAVREL_BIN, as a rejection shows in its exit status and standard error. Qt Test runs a slot once
// per row of the slot with the same name plus _data, so the two must be renamed together.
class TestOptions : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void rejectedByBinary_data();
    void rejectedByBinary();
    void badSizeKeepsDefault();
};

void TestOptions::parse_data()
{
    // QFETCH and QTEST find these columns by name and type, and the rows must give their values in
    // this order.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("simulation");
    QTest::addColumn<bool>("rotation");
    QTest::addColumn<bool>("flip");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("defaults") << QStringList{} << "/dev/ttyUSB0" << false << false << false << 480 << 800;
    // Here -h is the height, not help. The size is expected as given, 800 by 480: -r does not swap
    // it.
    QTest::newRow("landscape") << QStringList{"-w", "800", "-h", "480", "-r"}
                               << "/dev/ttyUSB0" << false << true << false << 800 << 480;
    QTest::newRow("long width with equals") << QStringList{"--width=600"}
                                            << "/dev/ttyUSB0" << false << false << false << 600 << 800;
    QTest::newRow("device and simulation") << QStringList{"--device", "/dev/ttyS3", "-s", "-f"}
                                           << "/dev/ttyS3" << true << false << true << 480 << 800;
    QTest::newRow("short device") << QStringList{"-d", "/dev/ttymxc1", "--simulation", "--flip", "--rotation"}
                                  << "/dev/ttymxc1" << true << true << true << 480 << 800;
}

void TestOptions::parse()
{
    QFETCH(QStringList, args);
    args.prepend(QStringLiteral("Kavrel"));
    const Q9Options options = parseQ9Options(args);
    QTEST(QString::fromUtf8(options.getComPortConfig().getPortName()), "device");
    QTEST(options.getSibSimulation(), "simulation");
    QTEST(options.getRotation(), "rotation");
    QTEST(options.getFlip(), "flip");
    QTEST(options.getWidth(), "width");
    QTEST(options.getHeight(), "height");
    // No row touches the parity, so it has no column.
    QCOMPARE(options.getComPortConfig().getParityChar(), 'N');
}

void TestOptions::rejectedByBinary_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("undefined letter") << QStringList{"-x"} << "Unknown option 'x'.";
    // The text stops before the option's name, so the row does not depend on which part of
    // -rotation is reported.
    QTest::newRow("bare -rotation") << QStringList{"-rotation"} << "Unknown option";
    QTest::newRow("missing height value") << QStringList{"-h"} << "Missing value after '-h'.";
    QTest::newRow("help is not an option") << QStringList{"--help"} << "Unknown option 'help'.";
}

// The real binary must stop with status 1 before building anything: it is
// run in an empty folder, which must stay empty but for "log".
void TestOptions::rejectedByBinary()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Declared after the folder and so destroyed first: a binary still running is killed before
    // its working folder is removed.
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QString::fromLocal8Bit(qgetenv("KAVREL_BIN")), args);
    QVERIFY(process.waitForFinished(10000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(process.readAllStandardError().contains(message.toUtf8()), qPrintable(message));
    QVERIFY(!QFileInfo::exists(dir.filePath("settings")));
}

void TestOptions::badSizeKeepsDefault()
{
    // Neither a word nor zero is taken as a size, yet parsing goes on: the result is 480 by 800.
    const Q9Options options = parseQ9Options(QStringList{"Kavrel", "-w", "wide", "--height=0"});
    QCOMPARE(options.getWidth(), 480);
    QCOMPARE(options.getHeight(), 800);
}

KAVREL_TEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
