/*
 * Plays the gateway end of a nanomsg PAIR link. A socket notifier wakes the receiver, which
 * decodes each waiting message, logs it and lets a start or stop change the program state. That
 * state is three fields: a running flag, the status bits and the remaining seconds. Starts, stops
 * and clock steps change it and then send a fresh status record. Everything outgoing passes
 * through one non-blocking send, which fails until bind() has made a socket.
 */
#include "FakeGateway.h"

#include "EventLog.h"
#include "Multipart.h"

#include "core/nncc/message.h"

#include <QSocketNotifier>

#include <nanomsg/nn.h>
#include <nanomsg/pair.h>

#include <cstring>

namespace {

// Both directions share these identifiers: 1, 2 and 4 are acted on or logged when received, while
// 3, 5, 6 and 7 are sent from here.
enum Message : quint16 { Start = 1, Stop = 2, Status = 3, InteractionDone = 4, CreateError = 5, ClearError = 6, Version = 7 };

// Status bits of the record's byte 3.
constexpr quint8 Running = 0x01;
constexpr quint8 ForcedRunning = 0x02;
constexpr quint8 Finished = 0x10;

// The gateway's programs are its own business; these lengths are simply
// plausible: 20 minutes per cleaning level, express 15, water flush 5,
// forced rinse 10.
int programSeconds(qint32 program)
{
    // Levels 1 to 3 give 1200, 2400 and 3600 seconds. Negative and unknown numbers take the
    // default of 600, so every result fits the record's two time bytes.
    switch (program) {
    case 1:
    case 2:
    case 3:
        return program * 1200;
    case 6:
        return 900;
    case 7:
        return 300;
    default:
        return 600;
    }
}

// A part of unexpected length appears as ? and its size, so a start for program 6 followed by a
// 3-byte part reads "1 6 ?3".
QString describe(const nncc::message& message)
{
    QStringList words;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const nncc::message::part& part = message.at(i);
        if (i == 0 && part.size() == 2)
            words << QString::number(Multipart::toUInt16(part));
        else if (i > 0 && part.size() == 4)
            words << QString::number(message.get<qint32>(i));
        else
            words << QStringLiteral("?%1").arg(part.size());
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

FakeGateway::FakeGateway(EventLog& log, QObject* parent)
    : QObject(parent)
    , m_log(log)
{
}

FakeGateway::~FakeGateway()
{
    // The descriptor is still -1 if bind() was never called or got no socket.
    if (m_socket >= 0)
        nn_close(m_socket);
}

bool FakeGateway::bind(const QString& endpoint, QString* error)
{
    m_socket = nn_socket(AF_SP, NN_PAIR);
    if (m_socket < 0) {
        *error = QString::fromLocal8Bit(nn_strerror(nn_errno()));
        return false;
    }
    if (nn_bind(m_socket, endpoint.toUtf8().constData()) < 0) {
        *error = QStringLiteral("cannot bind %1: %2").arg(endpoint, QString::fromLocal8Bit(nn_strerror(nn_errno())));
        return false;
    }
    // The descriptor belongs to nanomsg and only signals that a message can be received; reading
    // goes through nn_recv, never through the descriptor itself.
    int fd = -1;
    size_t size = sizeof fd;
    if (nn_getsockopt(m_socket, NN_SOL_SOCKET, NN_RCVFD, &fd, &size) < 0) {
        *error = QString::fromLocal8Bit(nn_strerror(nn_errno()));
        return false;
    }
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FakeGateway::receivePending);
    return true;
}

void FakeGateway::receivePending()
{
    // Drains the queue on each wake-up, since several messages may be waiting; EAGAIN is the
    // normal way out.
    for (;;) {
        void* buffer = nullptr;
        const int length = nn_recv(m_socket, &buffer, NN_MSG, NN_DONTWAIT);
        if (length < 0) {
            if (nn_errno() != EAGAIN)
                m_log.write(QStringLiteral("gateway: receive failed: %1").arg(QString::fromLocal8Bit(nn_strerror(nn_errno()))));
            return;
        }
        // With NN_MSG nanomsg allocates the buffer and the receiver must free it. QByteArray takes
        // its own copy, so it can be released before decoding.
        const QByteArray bytes(static_cast<const char*>(buffer), length);
        nn_freemsg(buffer);
        nncc::message message;
        // handle() relies on this check: the first part exists and holds exactly the two bytes of
        // an identifier.
        if (!Multipart::decode(bytes, &message) || message.empty() || message.at(0).size() != 2) {
            m_received << QStringLiteral("malformed %1 bytes").arg(bytes.size());
            m_log.write(QStringLiteral("gateway: malformed message of %1 bytes").arg(bytes.size()));
            continue;
        }
        handle(message);
    }
}

void FakeGateway::handle(const nncc::message& message)
{
    const QString text = describe(message);
    m_received << text;
    m_log.write(QStringLiteral("gateway: received %1").arg(text));
    switch (Multipart::toUInt16(message.at(0))) {
    case Start: {
        // The count is tested first, so part 1 exists when its size is read. Parts 2 and 3 of the
        // long form are logged but not otherwise used.
        if ((message.size() != 2 && message.size() != 4) || message.at(1).size() != 4) {
            m_log.write(QStringLiteral("gateway: start request of an unknown shape, ignored"));
            return;
        }
        const qint32 program = message.get<qint32>(1);
        // The single negative number is a special program: the forced rinse.
        m_statusFlags = message.size() == 2 ? ForcedRunning : Running;
        // A start during a running program simply replaces it, time and flags included.
        m_remaining = programSeconds(program);
        m_running = true;
        report();
        return;
    }
    case Stop:
        // Also answered when nothing runs: the panel gets a record with no flags and no time.
        m_running = false;
        m_statusFlags = 0;
        m_remaining = 0;
        report();
        return;
    default:
        // 4 (the operator has refilled) and anything else: logged only.
        return;
    }
}

void FakeGateway::advance(int seconds)
{
    if (!m_running || seconds <= 0)
        return;
    // Clamped at zero: 300 seconds left and a step of 400 end the program, and the one record sent
    // then carries Finished and time 0. Later steps send nothing.
    m_remaining = qMax(0, m_remaining - seconds);
    if (m_remaining == 0) {
        m_running = false;
        m_statusFlags = Finished;
        m_log.write(QStringLiteral("gateway: program finished"));
    }
    report();
}

void FakeGateway::report()
{
    QByteArray record(RecordSize, '\0');
    record[3] = char(m_statusFlags);
    // High byte first: 3600 seconds is 0x0E10, so byte 8 is 14 and byte 9 is 16. A failed send is
    // only logged, and the countdown goes on regardless.
    record[8] = char((m_remaining >> 8) & 0xff);
    record[9] = char(m_remaining & 0xff);
    QString error;
    if (!sendRecord(record, &error))
        m_log.detail(QStringLiteral("gateway: status not sent: %1").arg(error));
}

bool FakeGateway::sendRecord(const QByteArray& record, QString* error)
{
    nncc::message message;
    message.add(quint16(Status));
    message.add(Multipart::toPart(record));
    return send(message, error);
}

bool FakeGateway::sendError(bool create, const std::array<qint32, 4>& codes, QString* error)
{
    nncc::message message;
    message.add(quint16(create ? CreateError : ClearError));
    for (qint32 code : codes)
        message.add(code);
    return send(message, error);
}

bool FakeGateway::sendVersion(const QByteArray& text, QString* error)
{
    nncc::message message;
    message.add(quint16(Version));
    message.add(Multipart::toPart(text));
    return send(message, error);
}

bool FakeGateway::send(const nncc::message& message, QString* error)
{
    if (m_socket < 0) {
        *error = QStringLiteral("the gateway is not played (start the fake with --gateway)");
        return false;
    }
    // Never wait for a panel that is not there.
    const QByteArray bytes = Multipart::encode(message);
    // Without a connected peer this fails at once with EAGAIN and the message is dropped, not kept
    // for later.
    if (nn_send(m_socket, bytes.constData(), size_t(bytes.size()), NN_DONTWAIT) < 0) {
        *error = QString::fromLocal8Bit(nn_strerror(nn_errno()));
        return false;
    }
    return true;
}
