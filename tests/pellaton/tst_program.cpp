// The flasher program itself, started as the supervisor starts it.

#include "TestRegistry.h"
#include "TestWorkDir.h"

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void withoutArguments();
};

// No image, the default device (not on this machine) and the default status
// endpoint: the run ends at the serial port with the library's text.
void TestProgram::withoutArguments()
{
    TestWorkDir root(false);
    QProcess flasher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KAVREL_PLATFORM_ROOT"), root.path());
    flasher.setProcessEnvironment(environment);
    flasher.start(qEnvironmentVariable("KAVREL_BINARY_DIR") + QStringLiteral("/src/pellaton/pellaton"), QStringList());
    QVERIFY(flasher.waitForFinished(10000));
    QCOMPARE(flasher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(flasher.exitCode(), 1);

    const QList<QByteArray> lines = flasher.readAllStandardOutput().split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QByteArray(" /dev/ttymxc0 tcp://127.0.0.1:58315"));
    QVERIFY2(lines.at(1).startsWith("Exception IO Exception (2): No such file or directory"), lines.at(1));
    QCOMPARE(lines.at(2), QByteArray());
    QVERIFY(!root.exists(QStringLiteral("tmp/sib.log")));
}

KAVREL_TEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
