/*
 * Starts the fake board as a child process and speaks a line protocol with it over its standard
 * input and output. Both public ways to start end in startOnceAt(), which launches the fake, reads
 * its first line and pings it. After that the register, write log, fault and lag methods build a
 * text line and pass it to command(), which reads the reply through readLine(). Replies carry no
 * mark of their request, so each must be read to its end before the next command goes out.
 * Failures leave their reason in m_error.
 */
#include "FakeBoard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcessEnvironment>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A ceiling for a sanitizer build on a loaded machine, where a fake that
// starts (and a test program beside it) may get a fifth of a core; a healthy
// fake answers in milliseconds.
const int kAnswerTimeoutMs = 20000;

// Gives the word that injectFault() sends for each fault. The switch has no default, so a compiler
// can warn when a new enumerator is left out.
const char* faultName(FakeBoard::Fault fault)
{
    switch (fault) {
    case FakeBoard::Fault::Fail: return "fail";
    case FakeBoard::Fault::Short: return "short";
    case FakeBoard::Fault::Long: return "long";
    case FakeBoard::Fault::NoParts: return "noparts";
    case FakeBoard::Fault::ExtraPart: return "extrapart";
    case FakeBoard::Fault::BadCount: return "badcount";
    case FakeBoard::Fault::Garbage: return "garbage";
    case FakeBoard::Fault::Late: return "late";
    }
    return "";
}

QString valueList(const QVector<quint16>& values)
{
    QStringList words;
    for (quint16 v : values)
        words << QString::number(v);
    return words.join(QLatin1Char(' '));
}

} // namespace

FakeBoard::~FakeBoard()
{
    stop();
}

// An explicit path in the environment comes first, then the build folder, then a search upwards
// from the test. If none of these applies, the bare relative path is returned and startOnceAt()
// reports it when the launch fails.
QString FakeBoard::executable()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.contains(QStringLiteral("KAVREL_FAKEBOARD")))
        return env.value(QStringLiteral("KAVREL_FAKEBOARD"));
    const QString relative = QStringLiteral("tools/fakeboard/fakeboard");
    if (env.contains(QStringLiteral("KAVREL_BINARY_DIR")))
        return env.value(QStringLiteral("KAVREL_BINARY_DIR")) + QLatin1Char('/') + relative;
    // Run by hand: the test lives somewhere below the build folder.
    QDir dir(QCoreApplication::applicationDirPath());
    // The test's own folder is tried first; cdUp() fails at the root and ends the search.
    do {
        if (QFileInfo::exists(dir.filePath(relative)))
            return dir.filePath(relative);
    } while (dir.cdUp());
    return relative;
}

QVector<int> FakeBoard::freePorts(int count)
{
    // All sockets stay open until every port is known, so no port comes twice.
    QVector<int> sockets;
    QVector<int> ports;
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            break;
        sockets << fd;
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, which getsockname() then reads back into the
        // same address.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0
            || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) < 0)
            break;
        ports << ntohs(address.sin_port);
    }
    // Closed on every path, also after a break, since the fake can only bind the ports once they
    // are released here.
    for (int fd : sockets)
        ::close(fd);
    // All or nothing: a partial list becomes an empty one, so callers need only test for empty.
    return ports.size() == count ? ports : QVector<int>();
}

QString FakeBoard::simulatorEndpoint() const
{
    return QStringLiteral("tcp://%1:%2").arg(m_host).arg(m_simulatorPort);
}

QString FakeBoard::doorEndpoint() const
{
    return QStringLiteral("tcp://%1:%2").arg(m_host).arg(m_doorPort);
}

bool FakeBoard::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

bool FakeBoard::start(const QStringList& extraArguments)
{
    // A fake from an earlier start is ended first, as one QProcess can run only one child at a
    // time.
    stop();
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the fake's log");
        return false;
    }
    // Another process may take a port between our look and the fake's bind.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Only a port clash is worth another attempt, and startOnce() picks new ports each time.
        // Any other failure would just repeat, so it ends the loop at once.
        bool portClash = false;
        if (startOnce(extraArguments, &portClash))
            return true;
        if (!portClash)
            return false;
    }
    return false;
}

QString FakeBoard::loopbackHost(quint32 attempt)
{
    // Process ids are unique on the machine at any one time, and each gives
    // an address of its own (the whole of 127/8 is this machine's); the
    // second byte keeps clear of 127.0.0.1.
    const quint32 pid = quint32(QCoreApplication::applicationPid());
    const quint32 n = (pid + attempt * 0x10000u) & 0xFFFFFFu;
    return QStringLiteral("127.%1.%2.%3").arg(1 + (n >> 16) % 254).arg((n >> 8) & 0xFF).arg(n & 0xFF);
}

bool FakeBoard::startAsProgramBoard(const QStringList& extraArguments, QString* gateway)
{
    stop();
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the fake's log");
        return false;
    }
    // The two ports are fixed here, so after a clash the address has to change instead.
    for (quint32 attempt = 0; attempt < 8; ++attempt) {
        const QString host = loopbackHost(attempt);
        // Copied afresh for each attempt, so that a gateway address from a failed one does not
        // stay in the list.
        QStringList arguments = extraArguments;
        if (gateway) {
            const QVector<int> ports = freePorts(1);
            if (ports.isEmpty()) {
                m_error = QStringLiteral("no free local ports");
                return false;
            }
            *gateway = QStringLiteral("tcp://%1:%2").arg(host).arg(ports.first());
            arguments << QStringLiteral("--gateway-address") << *gateway;
        }
        bool portClash = false;
        if (startOnceAt(host, 2345, 2346, arguments, &portClash))
            return true;
        if (!portClash)
            return false;
    }
    return false;
}

bool FakeBoard::startOnce(const QStringList& extraArguments, bool* portClash)
{
    const QVector<int> ports = freePorts(2);
    if (ports.isEmpty()) {
        m_error = QStringLiteral("no free local ports");
        return false;
    }
    return startOnceAt(QStringLiteral("127.0.0.1"), ports[0], ports[1], extraArguments, portClash);
}

bool FakeBoard::startOnceAt(const QString& host, int simulatorPort, int doorPort, const QStringList& extraArguments,
                            bool* portClash)
{
    // Set before the launch, so host() and the endpoints describe the latest attempt even when it
    // fails.
    m_host = host;
    m_simulatorPort = simulatorPort;
    m_doorPort = doorPort;

    QStringList arguments { QStringLiteral("--host"), m_host, QStringLiteral("--port"), QString::number(m_simulatorPort),
        QStringLiteral("--door-port"), QString::number(m_doorPort),
        QStringLiteral("--log"), m_dir.filePath(QStringLiteral("fakeboard.log")) };
    arguments << extraArguments;
    // Sanitizer reports of the fake belong in the test's output.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(executable(), arguments);
    if (!m_process.waitForStarted(kAnswerTimeoutMs)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(executable(), m_process.errorString());
        return false;
    }
    QString line;
    // The first line decides the start: "ready" means the fake is up, and anything else is taken
    // as its reason for giving up.
    if (!readLine(&line, kAnswerTimeoutMs)) {
        m_error = QStringLiteral("the fake did not say it was ready: ") + logText();
        stop();
        return false;
    }
    if (!line.startsWith(QLatin1String("ready"))) {
        m_error = line;
        *portClash = line.contains(QLatin1String("in use"));
        // The process must have ended before a retry can start it again on the same QProcess.
        m_process.waitForFinished(kAnswerTimeoutMs);
        return false;
    }
    // Set only after "ready", so stop() does not count a fake that never came up as one that died.
    m_started = true;
    // Proves that the control channel answers too, before a test relies on it.
    if (!command(QStringLiteral("ping"))) {
        stop();
        return false;
    }
    return true;
}

bool FakeBoard::stop()
{
    if (m_process.state() == QProcess::NotRunning) {
        // Remembered and then cleared, so a fake that died is reported by one stop() only; the
        // next call finds nothing to stop and returns true.
        const bool started = m_started;
        m_started = false;
        // Nothing to stop is fine; a fake that died on its own is not.
        return !started || (m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0);
    }
    m_started = false;
    m_process.write("quit\n");
    // The fake also sees the end of its input after "quit", once the pending bytes are written.
    m_process.closeWriteChannel();
    // A fake that hangs is killed, so no process is left behind, but the result is still false.
    if (!m_process.waitForFinished(kAnswerTimeoutMs)) {
        m_process.kill();
        m_process.waitForFinished(kAnswerTimeoutMs);
        m_error = QStringLiteral("the fake did not quit");
        return false;
    }
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

bool FakeBoard::readLine(QString* line, int timeoutMs)
{
    // One deadline covers the whole wait, so output arriving in pieces cannot extend it.
    const QDeadlineTimer deadline(timeoutMs);
    // Buffered lines are looked for before the state, so a last line written just before the fake
    // ended is still returned.
    while (!m_process.canReadLine()) {
        if (m_process.state() != QProcess::Running || deadline.hasExpired())
            return false;
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    *line = QString::fromUtf8(m_process.readLine()).trimmed();
    return true;
}

bool FakeBoard::command(const QString& line, QStringList* answer)
{
    if (!isRunning()) {
        m_error = QStringLiteral("the fake is not running");
        return false;
    }
    m_process.write(line.toUtf8() + '\n');
    QString first;
    if (!readLine(&first, kAnswerTimeoutMs)) {
        m_error = QStringLiteral("no answer to \"%1\"").arg(line);
        return false;
    }
    // The whole refusal line is kept as the error text, so tests can show the fake's own words.
    if (!first.startsWith(QLatin1String("ok"))) {
        m_error = first;
        return false;
    }
    // Cuts off "ok": the reply "ok 12 34" gives the single line "12 34", and a bare "ok" gives one
    // empty line.
    QStringList lines { first.mid(2).trimmed() };
    // Listings announce their length: "ok N", then N lines.
    const QString verb = line.section(QLatin1Char(' '), 0, 0);
    if (verb == QLatin1String("log") || verb == QLatin1String("help")
        || line.simplified() == QLatin1String("gateway received")) {
        // The count is replaced by the lines it announces: "ok 2" and two more lines give a list
        // of two, "ok 0" an empty list.
        const int count = lines.first().toInt();
        lines.clear();
        // Read even when the caller wants no answer; lines left in the pipe would be taken for the
        // reply to the next command.
        for (int i = 0; i < count; ++i) {
            QString next;
            if (!readLine(&next, kAnswerTimeoutMs)) {
                m_error = QStringLiteral("listing of \"%1\" cut short").arg(line);
                return false;
            }
            lines << next;
        }
    }
    if (answer)
        *answer = lines;
    return true;
}

bool FakeBoard::setRegister(int address, quint16 value)
{
    return setRegisters(address, { value });
}

bool FakeBoard::setRegisters(int address, const QVector<quint16>& values)
{
    // Address 100 with the values 5 and 6 is sent as "set 100 5 6".
    return command(QStringLiteral("set %1 %2").arg(address).arg(valueList(values)));
}

QVector<quint16> FakeBoard::registers(int address, int count)
{
    QStringList answer;
    if (!command(QStringLiteral("get %1 %2").arg(address).arg(count), &answer))
        return {};
    QVector<quint16> values;
    for (const QString& word : answer.value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        values << quint16(word.toUInt());
    // A reply with too few or too many values counts as a failure, so callers never get a list of
    // another length than they asked for.
    if (values.size() != count) {
        m_error = QStringLiteral("get %1 %2 answered %3 values").arg(address).arg(count).arg(values.size());
        return {};
    }
    return values;
}

int FakeBoard::registerValue(int address)
{
    const QVector<quint16> values = registers(address, 1);
    // Register values run from 0 to 65535, so -1 cannot be mistaken for one.
    return values.isEmpty() ? -1 : values.first();
}

QVector<FakeBoard::Write> FakeBoard::writes()
{
    QStringList answer;
    if (!command(QStringLiteral("log"), &answer))
        return {};
    QVector<Write> result;
    for (const QString& line : answer) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A line holds time, source, address and at least one value. "1250 sim 100 7 8" is a write
        // of 7 to register 100 and 8 to 101. One shorter line discards the whole result, so a test
        // does not judge half a log.
        if (fields.size() < 4) {
            m_error = QStringLiteral("unreadable log line: ") + line;
            return {};
        }
        Write w;
        w.msecs = fields[0].toLongLong();
        w.source = fields[1];
        w.address = fields[2].toInt();
        for (int i = 3; i < fields.size(); ++i)
            w.values << quint16(fields[i].toUInt());
        result << w;
    }
    return result;
}

QVector<FakeBoard::Write> FakeBoard::writesTo(int address)
{
    QVector<Write> result;
    for (const Write& w : writes()) {
        // The end is exclusive: a write of two values at 100 covers 100 and 101, but not 102. The
        // log is fetched anew at each call.
        if (address >= w.address && address < w.address + w.values.size())
            result << w;
    }
    return result;
}

bool FakeBoard::clearWrites()
{
    return command(QStringLiteral("clearlog"));
}

bool FakeBoard::injectFault(Fault fault, int count, int delayMs, int address)
{
    // Two late replies of 500 ms for register 100 become "fault late 2 500 @100"; a negative
    // address leaves out the last word, so the fault is not tied to a register.
    QString line = QStringLiteral("fault %1 %2 %3").arg(QLatin1String(faultName(fault))).arg(count).arg(delayMs);
    if (address >= 0)
        line += QStringLiteral(" @%1").arg(address);
    return command(line);
}

bool FakeBoard::clearFaults()
{
    return command(QStringLiteral("nofaults"));
}

bool FakeBoard::powerUp()
{
    return command(QStringLiteral("powerup"));
}

bool FakeBoard::setWriteLag(int milliseconds)
{
    return command(QStringLiteral("lag %1").arg(milliseconds));
}

bool FakeBoard::setStepLag(int milliseconds, int count)
{
    // A count of 0 or less is left out of the command: 300 ms with count 2 gives "lag steps 300
    // 2", without a count "lag steps 300".
    return command(count > 0 ? QStringLiteral("lag steps %1 %2").arg(milliseconds).arg(count)
                             : QStringLiteral("lag steps %1").arg(milliseconds));
}

QString FakeBoard::logText() const
{
    // Read from disk at each call, so the log is still there after the fake has ended, as long as
    // this object lives. A file that cannot be opened gives an empty text.
    QFile file(m_dir.filePath(QStringLiteral("fakeboard.log")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
