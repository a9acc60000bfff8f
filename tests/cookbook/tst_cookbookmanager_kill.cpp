// A program that saves its cookbook in a loop and is killed with SIGKILL at a
// random moment always leaves a cookbook file that SQLite finds intact and
// that the program loads whole at its next start.

#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <sys/types.h>

class TestCookbookManagerKill : public QObject
{
    Q_OBJECT
private slots:
    void killWhileSaving();

private:
    // Reads lines until one starts with the prefix; its remainder, or a null
    // text when the child ended or went quiet first.
    static QString waitForLine(QProcess& child, const QByteArray& prefix);
    static QString sqlite(const QString& file, const QString& sql);
};

QString TestCookbookManagerKill::waitForLine(QProcess& child, const QByteArray& prefix)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith(prefix))
                return QString::fromUtf8(line.mid(prefix.size()));
        }
        if (child.state() == QProcess::NotRunning || !child.waitForReadyRead(10000))
            break;
    }
    return QString();
}

QString TestCookbookManagerKill::sqlite(const QString& file, const QString& sql)
{
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {file, sql});
    if (!tool.waitForFinished(10000))
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

void TestCookbookManagerKill::killWhileSaving()
{
    TestWorkDir dir(false);
    const QString file = dir.filePath("cookbook/cookbook.db");
    QRandomGenerator random(QRandomGenerator::global()->generate());
    int kills = 0;
    int midWrite = 0;
    QElapsedTimer total;
    total.start();

    // Stops after about a second, with a few rounds at least.
    while (kills < 4 || (total.elapsed() < 1000 && kills < 40)) {
        QProcess child;
        child.start(QStringLiteral(COOKBOOK_SAVE_CHILD), {dir.path()});
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));

        const QString loaded = waitForLine(child, "ready ");
        QVERIFY2(!loaded.isNull(), child.readAllStandardError().constData());
        // The first start finds nothing; every later one the whole cookbook.
        QCOMPARE(loaded, QString(kills == 0 ? "0" : "60"));
        QVERIFY2(!waitForLine(child, "saved ").isNull(), child.readAllStandardError().constData());

        // The moment of the kill is the variable of the test, not a wait for
        // something to happen: anywhere within the next saves.
        QThread::usleep(random.bounded(40000));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        ++kills;

        if (QFileInfo::exists(file + ".tmp") || QFileInfo::exists(file + ".tmp.tmp"))
            ++midWrite;
        // Checked first: the tool would create a missing file.
        QVERIFY(QFileInfo(file).isFile());
        QCOMPARE(sqlite(file, "PRAGMA integrity_check"), QStringLiteral("ok"));
        QCOMPARE(sqlite(file, "select count(*) from Recipe"), QStringLiteral("60"));
    }
    qInfo("%d kills, %d of them while a save was being written, %lld ms", kills, midWrite, total.elapsed());
}

KAVREL_TEST_GUILESS_MAIN(TestCookbookManagerKill)
#include "tst_cookbookmanager_kill.moc"
