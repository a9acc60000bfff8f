// The journal of an interrupted clearing (log/.exportclearing) at the start
// of the real program against the fake board. One the program wrote is
// finished: the logs its export holds go, once the stick is there. Anything
// else in its place (a FIFO, a link, a path that is no export on the stick,
// a NUL in a name, logs that are no log files, a huge file, text) removes
// nothing: the cookbook, other files and every log stay, the journal is set
// aside where it is never read again, and the program starts and records.

#include "CookbookFixture.h"
#include "FakeBoard.h"
#include "HostileFiles.h"
#include "KavrelProcess.h"
#include "TestRegistry.h"
#include "TestShard.h"

#include <sys/stat.h>

class TestHaccpJournal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void hostileJournal_data();
    void hostileJournal();
    void interruptedClearingFinished_data();
    void interruptedClearingFinished();

private:
    // A boot of the sanitized program on a busy machine can take longer
    // than ten seconds.
    static constexpr int BootMs = 30000;
    static const QString Journal;
    static const QString SetAside;
    static const QString Stick;
    static const QString Export;

    static QByteArray readFile(const QString& path);
    static bool writeFile(const QString& path, const QByteArray& content);
    // What lies at the path, without following a link: its kind, and the
    // content of a regular file.
    static QString describe(const QString& path);

    QString path(const QString& name) const { return m_kavrel->workPath() + QLatin1Char('/') + name; }
    // "{work}" and "{stick}" in the text become the absolute folders.
    QByteArray fill(QByteArray text) const
    {
        return text.replace("{work}", m_kavrel->workPath().toUtf8()).replace("{stick}", path(Stick).toUtf8());
    }
    // The files a journal could take: the cookbook in use, the settings of
    // the access codes, a file and the draft of another, two logs, a FIFO
    // and a link among the logs, an export on the stick and a file named as
    // an export beside the stick's folder.
    bool prepareFolder();
    // Every file of prepareFolder() but the logs, as it is now.
    QStringList others() const;
    QStringList logs() const;
    // Starts the program and waits until it recorded its start; the log
    // file it chose, or empty when it did not start.
    QString startAndRecord();
    // The numbered logs that hold a start record.
    QStringList startRecords() const;

    TestShard m_shard;
    FakeBoard m_board;
    std::unique_ptr<KavrelProcess> m_kavrel;
};

const QString TestHaccpJournal::Journal = QStringLiteral("log/.exportclearing");
const QString TestHaccpJournal::SetAside = QStringLiteral("log/.exportclearing.rejected");
const QString TestHaccpJournal::Stick = QStringLiteral("root/media/usbstorage/sda1");
const QString TestHaccpJournal::Export = QStringLiteral("20190307-080509.HACCPEXPORT.dat");

QByteArray TestHaccpJournal::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestHaccpJournal::writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QString TestHaccpJournal::describe(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("other");
    if (st.st_size > (1 << 20))
        return QStringLiteral("%1 bytes").arg(st.st_size);
    return QString::fromUtf8(readFile(path));
}

void TestHaccpJournal::initTestCase()
{
    QVERIFY2(m_board.startAsProgramBoard(), qPrintable(m_board.errorString()));
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th case (TestShard).
void TestHaccpJournal::init()
{
    if (!m_shard.takesNextRow())
        QSKIP("a case of another shard");
    QVERIFY2(m_board.powerUp(), qPrintable(m_board.errorString()));
    m_kavrel = std::make_unique<KavrelProcess>();
    QVERIFY(m_kavrel->isValid());
    QVERIFY(prepareFolder());
}

void TestHaccpJournal::cleanupTestCase()
{
    m_kavrel.reset();
    QVERIFY(m_board.stop());
}

bool TestHaccpJournal::prepareFolder()
{
    return m_kavrel->writeSettings(QStringLiteral("system"), "demoModeIp=" + m_board.host().toUtf8() + "\n")
        && m_kavrel->writeSettings(QStringLiteral("cookbook"), "cookbook=cookbook.db\n")
        && m_kavrel->writeSettings(QStringLiteral("password"), "sprindo=\n")
        && CookbookFixture::writeBook(path(QStringLiteral("cookbook/cookbook.db")), QStringLiteral("Journal roast"))
        && writeFile(path(QStringLiteral("victim/notes")), "notes\n")
        && writeFile(path(QStringLiteral("victim/report.tmp")), "report draft\n")
        && writeFile(path(QStringLiteral("log/00000001.log")), "!;1;2019.3.7;08.05.09;302;0\r\n")
        && writeFile(path(QStringLiteral("log/00000002.log")), "!;1;2019.3.7;08.05.20;303;0\r\n")
        && HostileFiles::makeFifo(path(QStringLiteral("log/fifo.log")))
        && HostileFiles::makeLink(path(QStringLiteral("log/link.log")), path(QStringLiteral("victim/notes")))
        && writeFile(path(Stick + QLatin1Char('/') + Export), "R8I9ZURIV;;;;;0.1\n!;1;2019.3.7;08.05.09;302;0\n")
        && writeFile(path(QStringLiteral("root/media/usbstorage/") + Export), "R8I9ZURIV;;;;;0.1\n");
}

QStringList TestHaccpJournal::others() const
{
    QStringList state {QStringLiteral("cookbook: ")
                       + CookbookFixture::recipesOf(path(QStringLiteral("cookbook/cookbook.db")))};
    for (const QString& name : {QStringLiteral("victim/notes"), QStringLiteral("victim/report.tmp"),
                                Stick + QLatin1Char('/') + Export, QStringLiteral("root/media/usbstorage/") + Export})
        state << name + QStringLiteral(": ") + describe(path(name));
    return state;
}

QStringList TestHaccpJournal::logs() const
{
    QStringList state;
    for (const QString& name : {QStringLiteral("00000001.log"), QStringLiteral("00000002.log"),
                                QStringLiteral("fifo.log"), QStringLiteral("link.log")})
        state << name + QStringLiteral(": ") + describe(path(QStringLiteral("log/") + name));
    return state;
}

QStringList TestHaccpJournal::startRecords() const
{
    // The numbered logs only: a FIFO among the logs is never read.
    QStringList names;
    for (int n = 1; n <= 4; ++n) {
        const QString name = QStringLiteral("0000000%1.log").arg(n);
        if (readFile(path(QStringLiteral("log/") + name)).contains(";404;0\r\n"))
            names << name;
    }
    return names;
}

QString TestHaccpJournal::startAndRecord()
{
    const QStringList before = startRecords();
    if (!m_kavrel->start({QStringLiteral("-s")}))
        return QString();
    QStringList now;
    if (!QTest::qWaitFor([&] { return (now = startRecords()) != before || !m_kavrel->isRunning(); }, BootMs))
        return QString();
    for (const QString& name : qAsConst(now)) {
        if (!before.contains(name))
            return m_kavrel->isRunning() ? name : QString();
    }
    return QString();
}

void TestHaccpJournal::hostileJournal_data()
{
    QTest::addColumn<QString>("kind"); // text, fifo, link (to a file of the text), sparse
    QTest::addColumn<QByteArray>("text");

    // The export on the stick, as the program names it.
    const QByteArray onStick = R"({"export": "{stick}/20190307-080509.HACCPEXPORT.dat", )";
    const QByteArray bothLogs = R"("logs": ["00000001.log", "00000002.log"]})";
    QTest::newRow("a FIFO") << "fifo" << QByteArray();
    QTest::newRow("a link to a journal") << "link" << onStick + bothLogs;
    QTest::newRow("a NUL in the export")
        << "text" << QByteArray(R"({"export": "cookbook/cookbook.db\u0000", "logs": []})");
    QTest::newRow("a NUL after a log's name")
        << "text" << QByteArray(R"({"export": "log/00000002.log\u0000", "logs": []})");
    QTest::newRow("an existing file that is no export")
        << "text" << R"({"export": "settings/password", )" + bothLogs;
    QTest::newRow("an export outside the stick's folder")
        << "text" << R"({"export": "{work}/root/media/usbstorage/20190307-080509.HACCPEXPORT.dat", )" + bothLogs;
    QTest::newRow("out of the stick's folder with ..")
        << "text" << R"({"export": "{stick}/../20190307-080509.HACCPEXPORT.dat", )" + bothLogs;
    QTest::newRow("no file, beside a draft, with ..")
        << "text" << QByteArray(R"({"export": "{stick}/../../../../victim/report", "logs": []})");
    QTest::newRow("a log that is a FIFO") << "text" << onStick + R"("logs": ["00000001.log", "fifo.log"]})";
    QTest::newRow("a log that is a link") << "text" << onStick + R"("logs": ["00000001.log", "link.log"]})";
    QTest::newRow("3 GB") << "sparse" << QByteArray();
    QTest::newRow("text") << "text" << QByteArray("this is no journal\n");
}

void TestHaccpJournal::hostileJournal()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, text);

    if (kind == QLatin1String("fifo")) {
        QVERIFY(HostileFiles::makeFifo(path(Journal)));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(writeFile(path(QStringLiteral("journal")), fill(text)));
        QVERIFY(HostileFiles::makeLink(path(Journal), path(QStringLiteral("journal"))));
    } else if (kind == QLatin1String("sparse")) {
        QVERIFY(HostileFiles::makeSparse(path(Journal), qint64(3) << 30));
    } else {
        QVERIFY(writeFile(path(Journal), fill(text)));
    }
    // One set aside at an earlier start: only the latest is kept.
    QVERIFY(writeFile(path(SetAside), "an earlier journal\n"));
    const QString journal = describe(path(Journal));
    const QStringList others = this->others();
    const QStringList logs = this->logs();

    const QString recorded = startAndRecord();
    QVERIFY2(!recorded.isEmpty(), m_kavrel->standardError().right(2000).constData());
    QCOMPARE(this->others(), others);
    QCOMPARE(this->logs(), logs);
    QCOMPARE(recorded, QStringLiteral("00000003.log"));
    QCOMPARE(describe(path(Journal)), QStringLiteral("missing"));
    QCOMPARE(describe(path(SetAside)), journal);
    QVERIFY2(m_kavrel->standardError().contains("HACCP: " + Journal.toUtf8()),
             m_kavrel->standardError().right(2000).constData());
}

void TestHaccpJournal::interruptedClearingFinished_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("stickAway");   // at the first start; back for a second
    QTest::addColumn<bool>("logsRemoved"); // once the stick is there

    // As the program writes it, before it removes the logs.
    const QByteArray written = "{\n    \"export\": \"{stick}/%1\",\n    \"logs\": [\n        \"00000001.log\",\n"
                               "        \"00000002.log\"\n    ]\n}\n";
    QTest::newRow("its export on the stick")
        << QByteArray(written).replace("%1", Export.toUtf8()) << false << true;
    QTest::newRow("a second export of its second")
        << QByteArray(written).replace("%1", "20190307-080509-2.HACCPEXPORT.dat") << false << true;
    QTest::newRow("its export never took its name")
        << QByteArray(written).replace("%1", "20190307-080510.HACCPEXPORT.dat") << false << false;
    QTest::newRow("the stick away, then back") << QByteArray(written).replace("%1", Export.toUtf8()) << true << true;
}

void TestHaccpJournal::interruptedClearingFinished()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, stickAway);
    QFETCH(bool, logsRemoved);

    if (text.contains("-2.HACCPEXPORT"))
        QVERIFY(writeFile(path(Stick + QStringLiteral("/20190307-080509-2.HACCPEXPORT.dat")), "R8I9ZURIV;;;;;0.1\n"));
    QVERIFY(writeFile(path(Journal), fill(text)));
    const QStringList others = this->others();
    const QStringList logs = this->logs();
    const QString away = path(QStringLiteral("away"));

    if (stickAway) {
        QVERIFY(QDir().rename(path(Stick), away));
        // Nothing is decided without the stick.
        QCOMPARE(startAndRecord(), QStringLiteral("00000003.log"));
        QCOMPARE(this->logs(), logs);
        QCOMPARE(readFile(path(Journal)), fill(text));
        m_kavrel->stop();
        QVERIFY(QDir().rename(away, path(Stick)));
        QVERIFY2(m_board.powerUp(), qPrintable(m_board.errorString()));
    }
    const QString recorded = startAndRecord();
    QVERIFY2(!recorded.isEmpty(), m_kavrel->standardError().right(2000).constData());
    QCOMPARE(recorded, QStringLiteral("0000000%1.log").arg(stickAway ? 4 : logsRemoved ? 1 : 3));

    QCOMPARE(this->others(), others);
    QStringList expected = logs;
    if (logsRemoved) {
        // Log file 1 is this start's when the clearing left the folder empty.
        expected[0] = stickAway ? QStringLiteral("00000001.log: missing")
                                : QStringLiteral("00000001.log: ") + describe(path(QStringLiteral("log/00000001.log")));
        expected[1] = QStringLiteral("00000002.log: missing");
        QVERIFY(!readFile(path(QStringLiteral("log/00000001.log"))).contains(";302;"));
    }
    QCOMPARE(this->logs(), expected);
    QCOMPARE(describe(path(Journal)), QStringLiteral("missing"));
    QCOMPARE(describe(path(SetAside)), QStringLiteral("missing"));
    QVERIFY2(!m_kavrel->standardError().contains("HACCP:"), m_kavrel->standardError().right(2000).constData());
}

KAVREL_TEST_GUILESS_MAIN(TestHaccpJournal)
#include "tst_haccpjournal.moc"
