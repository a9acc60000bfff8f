/*
 * Answers register reads and writes that arrive as multi-part messages, using the oven and fault
 * queue it is given. A request goes from the reply socket's signal to answer(), which decodes and
 * checks it, takes a fault, lets the oven act and encodes the reply; damage() spoils that reply if
 * a fault is due. Even a request that cannot be understood gets a reply, since the socket takes
 * one for each request. answer() does not touch the socket, so it also works without bind().
 */
#include "SimulatorEndpoint.h"

#include "EventLog.h"
#include "FakeOven.h"
#include "Multipart.h"

#include <vector>

namespace {

using Part = nncc::message::part;

nncc::message fromParts(const std::vector<Part>& parts)
{
    nncc::message message;
    for (const Part& part : parts)
        message.add(part);
    return message;
}

// The reply as a faulty board would send it.
QByteArray damage(const nncc::message& reply, FaultQueue::Fault fault, int* delayMs)
{
    // Edits a copy of the parts. Faults in the parts are encoded at the end, while those in the
    // encoding itself return their own bytes. Fail changes nothing here, because answer() has
    // already made the reply a refusal.
    std::vector<Part> parts(reply.begin(), reply.end());
    switch (fault.kind) {
    case FaultQueue::Kind::Fail:
        break;
    case FaultQueue::Kind::Late:
        *delayMs = fault.delayMs;
        break;
    case FaultQueue::Kind::Short:
        // Nothing to shorten in an empty part: a lone byte is short of even
        // the part count.
        if (parts.empty() || parts.front().empty())
            return QByteArray(1, '\0');
        parts.front().pop_back();
        break;
    // A refused read has no part to lengthen, so it gets an empty one first and ends up with a
    // single zero byte.
    case FaultQueue::Kind::Long:
        if (parts.empty())
            parts.emplace_back();
        parts.front().push_back(0);
        break;
    case FaultQueue::Kind::NoParts:
        parts.clear();
        break;
    case FaultQueue::Kind::ExtraPart:
        parts.push_back(Part { 0 });
        break;
    // The encoding starts with the number of parts, high byte first. Only that number is raised: a
    // reply of one part announces 00 02, and the receiver looks for a second part that is not
    // there.
    case FaultQueue::Kind::BadCount: {
        QByteArray bytes = Multipart::encode(fromParts(parts));
        const int announced = int(parts.size()) + 1;
        bytes[0] = char(announced >> 8);
        bytes[1] = char(announced & 0xff);
        return bytes;
    }
    // The length is passed along because the literal begins with a zero byte, which would
    // otherwise end it at once.
    case FaultQueue::Kind::Garbage:
        // Five parts announced, then a length field cut off after one byte.
        return QByteArray("\x00\x05\xff", 3);
    }
    return Multipart::encode(fromParts(parts));
}

} // namespace

SimulatorEndpoint::SimulatorEndpoint(FakeOven& oven, FaultQueue& faults, EventLog& log, QObject* parent)
    : QObject(parent)
    , m_oven(oven)
    , m_faults(faults)
    , m_log(log)
{
    // Connected before bind() can be called, so no request arrives unheard. Each one leads to
    // exactly one reply() call, with the delay left to the socket.
    connect(&m_socket, &ReplySocket::requestReceived, this, [this](const QByteArray& request) {
        int delayMs = 0;
        const QByteArray reply = answer(request, &delayMs);
        m_socket.reply(reply, delayMs);
    });
    connect(&m_socket, &ReplySocket::failed, this, [this](const QString& text) { m_log.write(QStringLiteral("sim: ") + text); });
}

bool SimulatorEndpoint::bind(const QString& endpoint, QString* error)
{
    return m_socket.bind(endpoint, error);
}

QByteArray SimulatorEndpoint::answer(const QByteArray& request, int* delayMs)
{
    *delayMs = 0;
    const nncc::message failure;

    nncc::message in;
    if (!Multipart::decode(request, &in)) {
        m_log.write(QStringLiteral("sim: undecodable request of %1 bytes").arg(request.size()));
        return Multipart::encode(failure);
    }
    // No function code is sent; the number of parts decides. Slave, address and count make a read,
    // and a fourth part with the data makes a write.
    const bool isRead = in.size() == 3;
    const bool isWrite = in.size() == 4;
    if (!isRead && !isWrite) {
        m_log.write(QStringLiteral("sim: malformed request with %1 parts").arg(in.size()));
        return Multipart::encode(failure);
    }
    for (int i = 0; i < 3; ++i) {
        if (in.at(i).size() != 2) {
            m_log.write(QStringLiteral("sim: malformed request, part %1 has %2 bytes").arg(i).arg(in.at(i).size()));
            return Multipart::encode(failure);
        }
    }
    const int slave = Multipart::toUInt16(in.at(0));
    const int address = Multipart::toUInt16(in.at(1));
    const int count = Multipart::toUInt16(in.at(2));
    const QString what = QStringLiteral("%1 %2+%3").arg(isRead ? QStringLiteral("read") : QStringLiteral("write")).arg(address).arg(count);

    FaultQueue::Fault fault;
    // Taken before the slave number and the register range are checked, so a well-formed request
    // that is refused for either reason uses up a fault too.
    const bool faulty = m_faults.takeNext(address, count, &fault);
    if (faulty)
        m_log.write(QStringLiteral("sim: fault %1 on %2").arg(FaultQueue::name(fault.kind), what));
    const bool refused = faulty && fault.kind == FaultQueue::Kind::Fail;

    // A request for another slave fails: a Modbus slave would stay silent,
    // but a reply socket must answer.
    if (slave != SlaveId && !refused)
        m_log.write(QStringLiteral("sim: %1 for slave %2 refused").arg(what).arg(slave));
    const bool accepted = !refused && slave == SlaveId;

    nncc::message reply;
    if (isRead) {
        // A failed read has no way to say so but a reply that does not fit.
        if (accepted) {
            Part data(std::size_t(2 * count));
            QVector<quint16> values(count);
            if (m_oven.read(address, count, values.data())) {
                // Register data goes low byte first here, unlike on the RTU line: 300 (0x012c) is
                // sent as 2c 01.
                for (int i = 0; i < count; ++i) {
                    data[std::size_t(2 * i)] = quint8(values[i] & 0xff);
                    data[std::size_t(2 * i + 1)] = quint8(values[i] >> 8);
                }
                reply.add(std::move(data));
                m_log.detail(QStringLiteral("sim ") + what);
            } else {
                m_log.write(QStringLiteral("sim: %1 refused: outside the register bank").arg(what));
            }
        }
    } else {
        bool ok = false;
        const Part& data = in.at(3);
        // The data must match the count before the loop below indexes it: two registers need
        // exactly 4 bytes. On a mismatch the oven is not called and the reply is 0.
        if (accepted && data.size() != std::size_t(2 * count)) {
            m_log.write(QStringLiteral("sim: %1 refused: %2 data bytes").arg(what).arg(data.size()));
        } else if (accepted) {
            QVector<quint16> values(count);
            for (int i = 0; i < count; ++i)
                values[i] = quint16(data[std::size_t(2 * i)] | (data[std::size_t(2 * i + 1)] << 8));
            ok = m_oven.write(QStringLiteral("sim"), address, count, values.constData());
        }
        reply.add(quint8(ok ? 1 : 0));
    }
    // The oven has acted by now, so a damaged write reply can belong to a write that took effect;
    // only Fail stops the write itself.
    return faulty ? damage(reply, fault, delayMs) : Multipart::encode(reply);
}
