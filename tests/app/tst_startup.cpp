// Start-up of the real binary in an empty working folder: the folders it
// creates and the settings update it applies before anything else runs, and
// a camera link that cannot be opened.

#include "CameraLink.h"
#include "FakeBoard.h"

#include "core/nncc/nncc.h"

#include <QProcess>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void createsFoldersAndAppliesUpdate();
    void cameraLinkTaken();

private:
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

void TestStartup::createsFoldersAndAppliesUpdate()
{
    QTemporaryDir dir;
    QDir work(dir.path());
    QVERIFY(work.mkpath("upd/settings"));
    QVERIFY(work.mkpath("settings"));
    {
        // An existing group whose values the update overrides in part.
        QFile existing(work.filePath("settings/display"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("brightness=40\nAlarm=on\n");
    }
    {
        QFile update(work.filePath("upd/settings/display"));
        QVERIFY(update.open(QIODevice::WriteOnly));
        update.write("  brightness = 85 \nbroken line\ncontrast=a=b\nzoom=\n");
    }

    QProcess kavrel;
    kavrel.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert(QString::fromLatin1(cameralink::Variable), cameralink::endpoint(FakeBoard::loopbackHost()));
    env.insert(QString::fromLatin1(cameralink::CloudHostVariable), FakeBoard::loopbackHost());
    kavrel.setProcessEnvironment(env);
    kavrel.start(QString::fromLocal8Bit(qgetenv("KAVREL_BIN")), QStringList());
    QVERIFY(kavrel.waitForStarted(5000));

    QTRY_VERIFY_WITH_TIMEOUT(!work.exists("upd/settings"), 10000);
    QVERIFY(work.exists("log"));
    QCOMPARE(readFile(work.filePath("settings/display")), QByteArray("Alarm=on\nbrightness=85\ncontrast=a=b\nzoom=\n"));
    QCOMPARE(kavrel.state(), QProcess::Running);

    kavrel.kill();
    kavrel.waitForFinished(5000);
}

// Another program holds the camera link's address: the program says so and
// ends with status 1 instead of aborting.
void TestStartup::cameraLinkTaken()
{
    const QString address = cameralink::endpoint(FakeBoard::loopbackHost());
    nncc::pair_socket holder;
    holder.bind(address.toStdString());

    QTemporaryDir dir;
    QProcess kavrel;
    kavrel.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert(QString::fromLatin1(cameralink::Variable), address);
    env.insert(QString::fromLatin1(cameralink::CloudHostVariable), FakeBoard::loopbackHost());
    kavrel.setProcessEnvironment(env);
    kavrel.start(QString::fromLocal8Bit(qgetenv("KAVREL_BIN")), {QStringLiteral("-s")});
    QVERIFY(kavrel.waitForFinished(20000));
    QCOMPARE(kavrel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kavrel.exitCode(), 1);
    const QByteArray errors = kavrel.readAllStandardError();
    QVERIFY2(errors.contains("camera link: cannot bind " + address.toUtf8() + ": Address already in use"), errors.constData());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
