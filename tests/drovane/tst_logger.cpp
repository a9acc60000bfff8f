// The service's log and its program: lines of several threads stay whole,
// the program serves the bus whatever its start-up found, makes its log
// folder, and ends with status 1 when it cannot.

#include "DrovaneBed.h"
#include "PrivateBus.h"
#include "TestRegistry.h"
#include "drovane/Logger.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace {

QStringList logLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class LoggerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void programServesWhateverItsStartFound_data();
    void programServesWhateverItsStartFound();
    void missingLogFolderIsMade();
    void logFolderThatCannotBeMadeEndsTheProgram();
    void threadsNeverInterleave();

private:
    QProcess* startProgram(DrovaneBed& bed);
    std::unique_ptr<PrivateBus> m_bus;
};

void LoggerTest::initTestCase()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->error()));
}

// Starts the program without waiting, so callers wait for its start or its end themselves. They
// also take ownership in a unique_ptr; deleting the process there removes it from its parent, so
// it isn't deleted twice.
QProcess* LoggerTest::startProgram(DrovaneBed& bed)
{
    auto* program = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KAVREL_PLATFORM_ROOT"), bed.root());
    environment.insert(QStringLiteral("KAVREL_PLATFORM_BIN"), bed.binDir());
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_bus->address());
    program->setProcessEnvironment(environment);
    program->start(QStringLiteral(DROVANE_PROGRAM), QStringList());
    return program;
}

void LoggerTest::programServesWhateverItsStartFound_data()
{
    QTest::addColumn<QString>("cmdline");
    QTest::addColumn<QString>("critical");
    // An empty second column means that no critical line at all may appear; otherwise exactly one
    // must, ending in the given text.
    QTest::newRow("started") << "root=/dev/mmcblk0p5" << "";
    QTest::newRow("no boot device") << "root=/dev/sda1" << "Failed to start firmware update manager. Undef boot dev.";
}

void LoggerTest::programServesWhateverItsStartFound()
{
    QFETCH(QString, cmdline);
    QFETCH(QString, critical);
    DrovaneBed::Options options;
    options.images = false;
    options.cmdline = cmdline;
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDir().mkpath(bed.root() + QStringLiteral("/opt/drovane/bin"));
    const QString logFile = bed.root() + QStringLiteral("/opt/drovane/bin/drovane.log");
    std::unique_ptr<QProcess> program(startProgram(bed));
    QVERIFY(program->waitForStarted());

    // Qt keeps connections by name within the process, so the row's tag goes into the name to give
    // each row a connection of its own.
    QDBusConnection client = QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("logger-client-") + QString::fromLatin1(QTest::currentDataTag()));
    const auto call = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.vastrel.drovane"), QStringLiteral("/instance"),
                                                              QStringLiteral("org.vastrel.drovane.FirmwareInterface"), method);
        message.setArguments(arguments);
        return client.call(message, QDBus::Block, 5000);
    };
    // Until the service has registered, the call yields an error reply whose first argument isn't
    // "1.5", so the comparison is repeated. This doubles as the wait for the program to be ready.
    QTRY_COMPARE_WITH_TIMEOUT(call(QStringLiteral("getSwVersion"), {}).arguments().value(0).toString(), QStringLiteral("1.5"), 20000);
    // Besides the refusal, this call produces the Info line that is looked for in the log below.
    QCOMPARE(call(QStringLiteral("forceUpdate"), {QStringLiteral("/no/such/update.tar")}).arguments().value(0).toBool(), false);
    QCOMPARE(program->state(), QProcess::Running);
    // The program is ended before its log is read, so the lines checked are the complete set.
    program->terminate();
    program->waitForFinished(5000);
    QDBusConnection::disconnectFromBus(client.name());

    const QStringList lines = logLines(logFile);
    // Every line must open with a time in milliseconds and a level, as in "12:34:56.789 Info: ". A
    // message broken over two lines would fail here, because its second half has no such start.
    const QRegularExpression shape(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d (Debug|Info|Warning|Critical|Fatal): "));
    for (const QString& line : lines)
        QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
    QVERIFY2(!lines.filter(QStringLiteral(" Info: Can't find update file \"/no/such/update.tar\"")).isEmpty(), qPrintable(lines.join('\n')));
    const QStringList criticals = lines.filter(QStringLiteral(" Critical: "));
    if (critical.isEmpty())
        QVERIFY2(criticals.isEmpty(), qPrintable(criticals.join('\n')));
    else
        QVERIFY2(criticals.size() == 1 && criticals.at(0).endsWith(critical), qPrintable(criticals.join('\n')));
}

void LoggerTest::missingLogFolderIsMade()
{
    DrovaneBed::Options options;
    options.images = false;
    // No boot device: the controller logs its failed start at once.
    options.cmdline = QStringLiteral("root=/dev/sda1");
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    // Makes sure the bed didn't create the folder itself, or the test would prove nothing.
    QVERIFY(!QFile::exists(bed.root() + QStringLiteral("/opt")));
    const QString logFile = bed.root() + QStringLiteral("/opt/drovane/bin/drovane.log");
    std::unique_ptr<QProcess> program(startProgram(bed));
    QVERIFY(program->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!logLines(logFile).filter(QStringLiteral("Undef boot dev.")).isEmpty(), 20000);
    QCOMPARE(program->state(), QProcess::Running);
    program->terminate();
    QVERIFY(program->waitForFinished(5000));
    QCOMPARE(program->readAllStandardError(), QByteArray());
}

void LoggerTest::logFolderThatCannotBeMadeEndsTheProgram()
{
    DrovaneBed::Options options;
    options.images = false;
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    // A file where the folder "opt" belongs.
    QFile blocker(bed.root() + QStringLiteral("/opt"));
    // Opening for writing creates the file. No folder can be made beneath a regular file, whatever
    // rights the test runs with, so the failure is certain even for root.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    std::unique_ptr<QProcess> program(startProgram(bed));
    QVERIFY(program->waitForFinished(20000));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 1);
    const QByteArray error = program->readAllStandardError();
    // One newline means one line of explanation, and the next check wants the path of the log in
    // it.
    QCOMPARE(error.count('\n'), 1);
    QVERIFY2(error.contains(QFile::encodeName(bed.root() + QStringLiteral("/opt/drovane/bin/drovane.log"))), error.constData());
    QCOMPARE(program->readAllStandardOutput(), QByteArray());
}

void LoggerTest::threadsNeverInterleave()
{
    QTemporaryDir dir;
    // The path is set before the logger is fetched and file output is turned on, so the lines go
    // to the temporary folder from the first one.
    Logger::logFilePath = dir.filePath(QStringLiteral("drovane.log"));
    Logger::getInstance();
    Logger::setLogToFile(true);

    constexpr int perThread = 300;
    QList<QThread*> threads;
    for (int t = 0; t < 3; ++t) {
        threads << QThread::create([t] {
            for (int i = 0; i < perThread; ++i)
                qInfo().noquote() << QStringLiteral("T%1-%2 %3").arg(t).arg(i).arg(QString(40 + (i * 37) % 900, QLatin1Char('x')));
        });
        threads.last()->start();
    }
    // Logged while the threads may still be writing. The %1 and %2 must come out unchanged, which
    // they would not if the logger filled its own values into the finished text with arg().
    qDebug() << "A debug line with %1 and %2 in it";
    for (QThread* thread : threads) {
        // Deleting a QThread that still runs is fatal, so each is waited for; after the loop all
        // lines have been logged.
        thread->wait();
        delete thread;
    }
    const QStringList lines = logLines(Logger::logFilePath);
    // Three threads with 300 lines each and the one debug line make 901; a lost or split line
    // changes the count.
    QCOMPARE(lines.size(), 3 * perThread + 1);
    const QRegularExpression shape(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d Info: T(\\d)-(\\d+) (x+)$"));
    int counted = 0;
    for (const QString& line : lines) {
        if (line.contains(QLatin1String(" Debug: "))) {
            QVERIFY2(line.endsWith(QStringLiteral("Debug: A debug line with %1 and %2 in it")), qPrintable(line));
            continue;
        }
        const QRegularExpressionMatch match = shape.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        // The expected length is worked out again from the number in the line, so a line with
        // letters missing or borrowed from another one is found even when its shape is right.
        QCOMPARE(match.captured(3).size(), 40 + (match.captured(2).toInt() * 37) % 900);
        ++counted;
    }
    QCOMPARE(counted, 3 * perThread);
}

KAVREL_TEST_GUILESS_MAIN(LoggerTest)
#include "tst_logger.moc"
