/*
 * Takes text commands from standard input, carries them out on the simulated oven, the fault queue
 * or the gateway, and prints the answers. Nothing is read until listen() has set up the notifier;
 * from then on readInput() gathers bytes in m_pending, cuts them into lines and hands each
 * non-blank line to execute(). That method checks the arguments before it touches the simulated
 * state and returns its answer as lines without printing them, so it can also be called directly.
 * Lines beginning with "gateway" go on to executeGateway(), which needs setGateway() to have been
 * called before.
 */
#include "ControlChannel.h"

#include "EventLog.h"
#include "FakeGateway.h"
#include "FakeOven.h"
#include "FaultQueue.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// A week of simulated time per command is more than any cooking needs.
constexpr int MaxAdvanceSeconds = 7 * 24 * 3600;
// Ten minutes, as the longest late reply.
constexpr int MaxLagMs = 600000;

// One entry per printed line, not per command: continuation lines are entries of their own,
// because "help" announces the array's size as its line count. Nothing ties the table to
// execute(), so a changed command needs its text changed here too.
const char* const kHelp[] = {
    "ping                          answers ok pong",
    "get ADDRESS [COUNT]           register values",
    "set ADDRESS VALUE...          set registers on the board's side (not logged as a write; only the cooking follows the door)",
    "log                           the panel's writes: MSECS SOURCE ADDRESS VALUE...",
    "clearlog                      forget the writes so far",
    "fault KIND [COUNT] [MSECS] [@REG]  damage the next COUNT register replies (with @REG: to requests covering REG); KIND: fail short long noparts extrapart badcount garbage late",
    "nofaults                      drop pending faults",
    "faults                        number of pending faults",
    "error M.S1.S2.S3 [recoverable] the board detects an error and reports it (after the reports before it)",
    "clearerror [M.S1.S2.S3]       the error recovers (without codes: every present error)",
    "errors                        present errors, then the number of reports still waiting",
    "assert FILE LINE [PC]         a failed firmware assertion in the assertion report (LINE 0 takes it back)",
    "advance SECONDS               run the board's clock that many simulated seconds at once",
    "lag [MS]                      the panel's writes take effect MS real milliseconds late, in order (answered and logged at once;",
    "                              advance does not hurry them; powerup drops those waiting; 0: at once); ends a lag of",
    "                              steps; without MS: the lag",
    "lag steps [MS [COUNT]]        the next COUNT records that start a cooking step (a pre-step too) or a cleaning",
    "                              step (without COUNT: every one) take effect MS late, while stops and every other",
    "                              write keep the lag of all writes; in order with them; without MS: the lag of steps",
    "                              and how many are left, or off",
    "cooking                       the running cooking step: state, remaining time, step, set-points, temperatures,",
    "                              and the fan and humidity words of its record (level x 20)",
    "cleaning                      the cleaning process: state and remaining seconds",
    "cleaning ignore|obey          ignore: the board takes the cleaning records but carries none of them out (powerup",
    "                              keeps it); obey: it runs them again",
    "powerup                       back to the power-on image; clears the write log and the faults, drops lagging writes (the lag stays)",
    "gateway                       the cleaning gateway's program: running (0/1) and remaining seconds",
    "gateway record HEX            the gateway sends a status record of 13 bytes (26 hex digits)",
    "gateway error M.S1.S2.S3      the gateway raises an error (message 5); clearerror clears it (message 6)",
    "gateway version [TEXT]        the gateway sends its software version (message 7)",
    "gateway received              what the panel sent the gateway: ID VALUE...",
    "quit                          end the fake",
};

// Accepts decimal and 0x-hex; a negative value stands for its 16-bit two's
// complement (signed tunables).
bool parseValue(const QString& text, quint16* value)
{
    // Base 0 lets the prefix choose the base: "0x1F" gives 31, and as in C a leading zero means
    // octal, so "010" gives 8.
    bool ok = false;
    const int v = text.toInt(&ok, 0);
    // The range joins the signed and the unsigned 16-bit ranges. The cast then wraps negatives, so
    // -1 and 65535 both store 65535, and -32768 stores 32768.
    if (!ok || v < -32768 || v > 65535)
        return false;
    *value = quint16(v);
    return true;
}

// Both bounds are inclusive. On failure *value stays as it was, so a default set by the caller
// survives when an optional word is left out or refused.
bool parseNumber(const QString& text, int low, int high, int* value)
{
    bool ok = false;
    const int v = text.toInt(&ok, 0);
    if (!ok || v < low || v > high)
        return false;
    *value = v;
    return true;
}

// "M.S1.S2.S3", each a 16-bit register value.
bool parseCodes(const QString& text, FakeOven::ErrorCodes* codes)
{
    // Empty parts are kept, so "1..2.3" still splits into four and is refused below at its empty
    // part, while "1.2.3" already fails the count.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        int v = 0;
        // A bad part leaves the earlier codes already filled in, so callers may use *codes only
        // after a true result.
        if (!parseNumber(parts[i], 0, 0xFFFF, &v))
            return false;
        (*codes)[size_t(i)] = quint16(v);
    }
    return true;
}

// Wraps the text as a one-line answer, so that a failed check in a command can return it directly.
QStringList error(const QString& text)
{
    return { QStringLiteral("error ") + text };
}

} // namespace

// The three references are kept, not owned, so the oven, queue and log must outlive this object.
ControlChannel::ControlChannel(FakeOven& oven, FaultQueue& faults, EventLog& log, QObject* parent)
    : QObject(parent)
    , m_oven(oven)
    , m_faults(faults)
    , m_log(log)
{
}

void ControlChannel::listen()
{
    // The notifier is a child of this object and goes with it. It fires only while the thread's
    // event loop runs.
    m_notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ControlChannel::readInput);
}

void ControlChannel::say(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // Standard output into a pipe is block-buffered, so without the flush a test waiting for its
    // answer would hang.
    std::fflush(stdout);
}

void ControlChannel::readInput()
{
    char buffer[4096];
    // Reads the descriptor itself: stdio would pull bytes into a buffer of its own, where the
    // notifier can't see them. One call takes at most 4096 bytes; if more are waiting, the
    // notifier fires again.
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // Neither of these means the input has ended, so the next activation simply tries again.
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (n <= 0) {
        // At the end of input the descriptor stays readable, and an enabled notifier would fire
        // without pause. A last line without a newline is not executed.
        m_notifier->setEnabled(false);
        m_log.write(QStringLiteral("control: end of input"));
        emit quitRequested();
        return;
    }
    m_pending.append(buffer, int(n));
    int end = 0;
    // One read may hold several commands or only part of one. With "ping\nget 1" pending, ping is
    // answered and "get 1" waits for its newline.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        // Decoding waits for the whole line, so a UTF-8 character split between two reads stays
        // intact. Trimming also drops the carriage return of a CRLF line.
        const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
        m_pending.remove(0, end + 1);
        // A blank line gets no answer at all; the "empty command" error is met only by direct
        // callers of execute().
        if (line.isEmpty())
            continue;
        for (const QString& answer : execute(line))
            say(answer);
    }
    // A line without end that grows without bound is nobody's command.
    if (m_pending.size() > 65536)
        m_pending.clear();
}

QStringList ControlChannel::execute(const QString& line)
{
    // Only spaces separate words, and runs of them count as one. Words are matched with their
    // case, so "PING" is unknown.
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return error(QStringLiteral("empty command"));
    const QString& command = words.first();

    if (command == QLatin1String("ping"))
        return { QStringLiteral("ok pong") };

    if (command == QLatin1String("get")) {
        int address = 0;
        int count = 1;
        // Address and count are each checked alone here. Whether the range they form together fits
        // is left to read(), whose refusal gives the second error.
        if (words.size() < 2 || words.size() > 3 || !parseNumber(words[1], 0, FakeOven::RegisterCount - 1, &address)
            || (words.size() == 3 && !parseNumber(words[2], 1, FakeOven::RegisterCount, &count)))
            return error(QStringLiteral("usage: get ADDRESS [COUNT]"));
        // Sized before the call, because read() gets only a bare pointer and the count.
        QVector<quint16> values(count);
        if (!m_oven.read(address, count, values.data()))
            return error(QStringLiteral("outside the register bank"));
        QStringList out { QStringLiteral("ok") };
        for (quint16 v : values)
            out << QString::number(v);
        return { out.join(QLatin1Char(' ')) };
    }

    if (command == QLatin1String("set")) {
        int address = 0;
        QVector<quint16> values;
        if (words.size() < 3 || !parseNumber(words[1], 0, FakeOven::RegisterCount - 1, &address))
            return error(QStringLiteral("usage: set ADDRESS VALUE..."));
        // All values are parsed before any is set, so one bad word leaves the registers untouched.
        // "set 10 1 -1" passes 1 and 65535 for address 10.
        for (int i = 2; i < words.size(); ++i) {
            quint16 v = 0;
            if (!parseValue(words[i], &v))
                return error(QStringLiteral("not a 16-bit value: ") + words[i]);
            values << v;
        }
        if (!m_oven.set(address, values))
            return error(QStringLiteral("outside the register bank"));
        m_log.write(QStringLiteral("control: ") + line);
        return { QStringLiteral("ok") };
    }

    if (command == QLatin1String("log")) {
        // The count is the number of records, one line each: time, source, address, then the
        // values written.
        QStringList out { QStringLiteral("ok %1").arg(m_oven.writes().size()) };
        for (const FakeOven::Write& w : m_oven.writes()) {
            QStringList fields { QString::number(w.msecs), w.source, QString::number(w.address) };
            for (quint16 v : w.values)
                fields << QString::number(v);
            out << fields.join(QLatin1Char(' '));
        }
        return out;
    }

    if (command == QLatin1String("clearlog")) {
        m_oven.clearWrites();
        return { QStringLiteral("ok") };
    }

    if (command == QLatin1String("fault")) {
        FaultQueue::Kind kind;
        int count = 1;
        int delayMs = 1000;
        // -1 stands for a fault without a register; -2 is used below for a register that could not
        // be parsed.
        int address = -1;
        // The register a fault is meant for comes last, after an "@".
        QStringList args = words;
        // Taking the "@" word off first leaves the others at fixed places: "fault late 2 500 @39"
        // becomes kind late, count 2 and delay 500, with address 39.
        if (args.size() > 2 && args.last().startsWith(QLatin1Char('@'))) {
            if (!parseNumber(args.takeLast().mid(1), 0, 65535, &address))
                address = -2;
        }
        // A bad register joins the other argument errors here, so they share one usage text. COUNT
        // may be 1 to 1000 and MSECS 0 to 600000.
        if (address == -2 || args.size() < 2 || args.size() > 4 || !FaultQueue::parseKind(args[1], &kind)
            || (args.size() >= 3 && !parseNumber(args[2], 1, 1000, &count))
            || (args.size() == 4 && !parseNumber(args[3], 0, 600000, &delayMs)))
            return error(QStringLiteral("usage: fault ") + FaultQueue::names().join(QLatin1Char('|'))
                         + QStringLiteral(" [COUNT] [MSECS] [@REG]"));
        // MSECS is checked for every kind but passed on only for a late reply; the other kinds get
        // 0.
        m_faults.add(kind, count, kind == FaultQueue::Kind::Late ? delayMs : 0, address);
        m_log.write(QStringLiteral("control: ") + line);
        // The answer gives the whole queue's size after adding, not just the number added.
        return { QStringLiteral("ok %1").arg(m_faults.size()) };
    }

    if (command == QLatin1String("nofaults")) {
        m_faults.clear();
        return { QStringLiteral("ok") };
    }

    if (command == QLatin1String("faults"))
        return { QStringLiteral("ok %1").arg(m_faults.size()) };

    if (command == QLatin1String("error")) {
        FakeOven::ErrorCodes codes {};
        if (words.size() < 2 || words.size() > 3 || !parseCodes(words[1], &codes)
            || (words.size() == 3 && words[2] != QLatin1String("recoverable")))
            return error(QStringLiteral("usage: error M.S1.S2.S3 [recoverable]"));
        // After the check above a third word can only be "recoverable", so its presence serves as
        // the flag.
        if (!m_oven.raiseError(codes, words.size() == 3))
            return error(QStringLiteral("error already present: ") + words[1]);
        return { QStringLiteral("ok %1").arg(m_oven.pendingErrorReports()) };
    }

    if (command == QLatin1String("clearerror")) {
        // Without codes the command is not an error even if nothing is present; the answer carries
        // the number clearAllErrors() returns.
        if (words.size() == 1)
            return { QStringLiteral("ok %1").arg(m_oven.clearAllErrors()) };
        FakeOven::ErrorCodes codes {};
        if (words.size() != 2 || !parseCodes(words[1], &codes))
            return error(QStringLiteral("usage: clearerror [M.S1.S2.S3]"));
        if (!m_oven.clearError(codes))
            return error(QStringLiteral("error not present: ") + words[1]);
        return { QStringLiteral("ok") };
    }

    if (command == QLatin1String("errors")) {
        // The extra one counts the closing "waiting" line, keeping the rule that "ok N" is
        // followed by N lines. Two present errors therefore give "ok 3".
        QStringList out { QStringLiteral("ok %1").arg(m_oven.activeErrors().size() + 1) };
        for (const FakeOven::ErrorCodes& c : m_oven.activeErrors())
            out << QStringLiteral("%1.%2.%3.%4").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]);
        out << QStringLiteral("waiting %1").arg(m_oven.pendingErrorReports());
        return out;
    }

    if (command == QLatin1String("assert")) {
        int line = 0;
        int pc = 0;
        // The file name is a single word, so it can't contain spaces. PC stops at 0x7FFFFFFF
        // because it is parsed as a signed int, and it is 0 when left out.
        if (words.size() < 3 || words.size() > 4 || !parseNumber(words[2], 0, 0xFFFF, &line)
            || (words.size() == 4 && !parseNumber(words[3], 0, 0x7FFFFFFF, &pc)))
            return error(QStringLiteral("usage: assert FILE LINE [PC]"));
        if (!m_oven.setAssertion(words[1].toLatin1(), quint16(line), quint32(pc)))
            return error(QStringLiteral("file name longer than 32 bytes"));
        return { QStringLiteral("ok") };
    }

    if (command == QLatin1String("advance")) {
        int seconds = 0;
        if (words.size() != 2 || !parseNumber(words[1], 0, MaxAdvanceSeconds, &seconds))
            return error(QStringLiteral("usage: advance SECONDS (0 to %1)").arg(MaxAdvanceSeconds));
        // The answer is returned only after this call comes back. The limit checked above is
        // 604800 seconds.
        m_oven.advance(seconds);
        return { QStringLiteral("ok") };
    }

    // Must stand before the plain "lag", which would refuse "steps" as a number. value(1) yields
    // an empty string for a lone "lag", where words[1] would be out of range.
    if (command == QLatin1String("lag") && words.value(1) == QLatin1String("steps")) {
        int lag = 0;
        int count = 0;
        if (words.size() > 4 || (words.size() >= 3 && !parseNumber(words[2], 0, MaxLagMs, &lag))
            || (words.size() == 4 && !parseNumber(words[3], 1, 0x7FFFFFFF, &count)))
            return error(QStringLiteral("usage: lag steps [MS [COUNT]] (MS 0 to %1, COUNT from 1)").arg(MaxLagMs));
        // Only a given MS changes the setting; the bare form just reports it. Without COUNT the 0
        // from above is passed, meaning every step, which is why it can't be typed as a count.
        if (words.size() >= 3) {
            m_oven.setStepLag(lag, count);
            m_log.write(QStringLiteral("control: ") + line);
        }
        // A negative lag means that steps have none of their own. That differs from 0, which is a
        // setting and is reported as one.
        if (m_oven.stepLag() < 0)
            return { QStringLiteral("ok off") };
        const int left = m_oven.stepLagsLeft();
        return { QStringLiteral("ok %1 %2")
                     .arg(m_oven.stepLag())
                     .arg(left > 0 ? QString::number(left) : QStringLiteral("all")) };
    }

    if (command == QLatin1String("lag")) {
        int lag = 0;
        if (words.size() > 2 || (words.size() == 2 && !parseNumber(words[1], 0, MaxLagMs, &lag)))
            return error(QStringLiteral("usage: lag [MS] (0 to %1)").arg(MaxLagMs));
        // Asking leaves no trace in the event log, setting does. Either way the answer is read
        // back from the oven.
        if (words.size() == 2) {
            m_oven.setWriteLag(lag);
            m_log.write(QStringLiteral("control: ") + line);
        }
        return { QStringLiteral("ok %1").arg(m_oven.writeLag()) };
    }

    if (command == QLatin1String("cooking"))
        return { QStringLiteral("ok ") + m_oven.cookingSummary() };

    if (command == QLatin1String("cleaning")) {
        if (words.size() == 2 && (words[1] == QLatin1String("ignore") || words[1] == QLatin1String("obey"))) {
            m_oven.cleaning().setIgnoringRecords(words[1] == QLatin1String("ignore"));
            m_log.write(QStringLiteral("control: ") + line);
            return { QStringLiteral("ok") };
        }
        if (words.size() != 1)
            return error(QStringLiteral("usage: cleaning [ignore|obey]"));
        // The state goes out as its number, the same value as in the state register.
        return { QStringLiteral("ok %1 %2").arg(m_oven.cleaning().state()).arg(m_oven.cleaning().remainingTime()) };
    }

    if (command == QLatin1String("powerup")) {
        m_oven.powerUp();
        // The fault queue is an object apart from the oven, so it has to be emptied here.
        m_faults.clear();
        m_log.write(QStringLiteral("control: power-on image restored"));
        return { QStringLiteral("ok") };
    }

    // The raw line goes along with the words, since a version text may hold spaces that splitting
    // loses.
    if (command == QLatin1String("gateway"))
        return executeGateway(line, words);

    if (command == QLatin1String("help")) {
        QStringList out { QStringLiteral("ok %1").arg(int(sizeof kHelp / sizeof kHelp[0])) };
        for (const char* text : kHelp)
            out << QLatin1String(text);
        return out;
    }

    if (command == QLatin1String("quit")) {
        // A directly connected receiver runs before the "ok" is returned and printed, so it must
        // not delete this object.
        emit quitRequested();
        return { QStringLiteral("ok") };
    }

    return error(QStringLiteral("unknown command: ") + command + QStringLiteral(" (try help)"));
}

QStringList ControlChannel::executeGateway(const QString& line, const QStringList& words)
{
    if (!m_gateway)
        return error(QStringLiteral("the gateway is not played (start the fake with --gateway)"));
    // Empty for a bare "gateway", which asks for the status. The send calls below put their reason
    // for a refusal into failure.
    const QString sub = words.value(1);
    QString failure;
    if (sub.isEmpty())
        return { QStringLiteral("ok %1 %2").arg(m_gateway->isRunning() ? 1 : 0).arg(m_gateway->remainingTime()) };

    if (sub == QLatin1String("received")) {
        QStringList out { QStringLiteral("ok %1").arg(m_gateway->received().size()) };
        return out << m_gateway->received();
    }

    if (sub == QLatin1String("record")) {
        const QByteArray hex = words.value(2).toLatin1();
        const QByteArray record = QByteArray::fromHex(hex);
        // fromHex() skips characters that are not hex digits, so the length alone proves nothing.
        // Encoding the bytes again and comparing catches them, and toLower() lets capital digits
        // pass.
        if (words.size() != 3 || hex.size() != 2 * FakeGateway::RecordSize || record.toHex() != hex.toLower())
            return error(QStringLiteral("usage: gateway record HEX (13 bytes, 26 hex digits)"));
        if (!m_gateway->sendRecord(record, &failure))
            return error(QStringLiteral("not sent: ") + failure);
        m_log.write(QStringLiteral("control: ") + line);
        return { QStringLiteral("ok") };
    }

    // Both commands take the same codes and differ only in the flag given to sendError().
    if (sub == QLatin1String("error") || sub == QLatin1String("clearerror")) {
        const QStringList parts = words.value(2).split(QLatin1Char('.'));
        std::array<qint32, 4> codes {};
        bool ok = words.size() == 3 && parts.size() == 4;
        // The loop ends at the first bad part, and with a wrong number of parts it never starts,
        // so parts[i] stays in range. Unlike parseCodes() this takes signed 32-bit decimals and no
        // 0x form.
        for (int i = 0; ok && i < 4; ++i)
            codes[size_t(i)] = parts[i].toInt(&ok);
        if (!ok)
            return error(QStringLiteral("usage: gateway %1 M.S1.S2.S3").arg(sub));
        if (!m_gateway->sendError(sub == QLatin1String("error"), codes, &failure))
            return error(QStringLiteral("not sent: ") + failure);
        m_log.write(QStringLiteral("control: ") + line);
        return { QStringLiteral("ok") };
    }

    if (sub == QLatin1String("version")) {
        // Everything after the word, spaces included; nothing is an empty version.
        const int at = line.indexOf(QLatin1String("version")) + 7;
        // Cut from the raw line so that inner spaces survive: "gateway version 1.2  b" sends "1.2
        // b" with both spaces. The 7 is the length of "version".
        const QString text = line.mid(at).trimmed();
        if (!m_gateway->sendVersion(text.toUtf8(), &failure))
            return error(QStringLiteral("not sent: ") + failure);
        m_log.write(QStringLiteral("control: ") + line);
        return { QStringLiteral("ok") };
    }

    return error(QStringLiteral("usage: gateway [record HEX | error M.S1.S2.S3 | clearerror M.S1.S2.S3 | version [TEXT] | received]"));
}
