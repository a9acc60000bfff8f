/*
 * Carries register reads and writes to the simulator as nanomsg request and reply pairs. The
 * constructor checks the address and connects; if either fails there is no socket, and each later
 * transaction returns false. Reads and writes build their request from the same three leading
 * parts, pass it through transact(), which turns the exceptions it catches into false, and then
 * check the shape of the reply. They share the text of the last failure, which keeps repeated
 * errors from filling the log.
 */
#include "sib/BlockingNanoModbus.h"

#include "core/nncc/nncc.h"

#include <QHostAddress>

#include <nanomsg/nn.h>

#include <iostream>

namespace {

// Every 16-bit value travels as two bytes, low byte first, whatever the host.
nncc::message::part le16(int value)
{
    return {static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>((value >> 8) & 0xFF)};
}

// A read consists of just these three parts; a write adds a fourth with the data. Slave 1, address
// 258, count 2 travels as 01 00, 02 01, 02 00.
nncc::message request(int slaveId, int address, int count)
{
    nncc::message m;
    m.add(le16(slaveId));
    m.add(le16(address));
    m.add(le16(count));
    return m;
}

} // namespace

BlockingNanoModbus::BlockingNanoModbus(const std::string& address, int slaveId, int timeoutMs)
    : m_slaveId(slaveId)
{
    std::cout << address << std::endl;
    if (!isAcceptedAddress(address)) {
        std::cerr << "BlockingNanoModbus: refusing simulator address " << address
                  << " (the host must be an IP address)" << std::endl;
        return;
    }
    try {
        auto socket = std::make_unique<nncc::request_socket>();
        socket->set_option(NN_SOL_SOCKET, NN_SNDTIMEO, timeoutMs);
        socket->set_option(NN_SOL_SOCKET, NN_RCVTIMEO, timeoutMs);
        socket->connect(address);
        // Stored only once connected: an exception above leaves m_socket null, which isUsable()
        // and transact() take as no link.
        m_socket = std::move(socket);
    } catch (const std::exception& e) {
        std::cerr << "BlockingNanoModbus: cannot connect to " << address << ": " << e.what() << std::endl;
    }
}

BlockingNanoModbus::~BlockingNanoModbus() = default;

std::string BlockingNanoModbus::simulatorAddress(const QString& host, int port)
{
    QHostAddress ip;
    if (!ip.setAddress(host))
        return {};
    const QString literal = ip.protocol() == QAbstractSocket::IPv6Protocol ? "[" + host + "]" : host;
    return QStringLiteral("tcp://%1:%2").arg(literal).arg(port).toStdString();
}

bool BlockingNanoModbus::isAcceptedAddress(const std::string& address)
{
    static const std::string tcp = "tcp://";
    if (address.compare(0, tcp.size(), tcp) != 0)
        return address.compare(0, 6, "ipc://") == 0 || address.compare(0, 9, "inproc://") == 0;
    const std::size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon < tcp.size())
        return false;
    QString host = QString::fromStdString(address.substr(tcp.size(), colon - tcp.size()));
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.mid(1, host.size() - 2);
    // nanomsg takes "interface;host": accept neither form with names.
    return !host.contains(';') && !QHostAddress(host).isNull();
}

void BlockingNanoModbus::reportFailure(const std::string& what)
{
    // One line per kind of failure, not one per poll.
    if (what == m_lastFailure)
        return;
    // Successful transactions clear this text, so the same failure is reported anew after a
    // recovery.
    m_lastFailure = what;
    std::cerr << "BlockingNanoModbus: " << what << std::endl;
}

bool BlockingNanoModbus::transact(const nncc::message& req, nncc::message& reply)
{
    if (!m_socket)
        return false;
    try {
        m_socket->send(req, 0);
        if (!m_socket->receive(reply, true)) {
            reportFailure("empty reply");
            return false;
        }
        return true;
    } catch (const nncc::nnexcept& e) {
        reportFailure(std::string("transaction failed: ") + nn_strerror(e.get_errorcode()));
    } catch (const std::exception& e) {
        reportFailure(std::string("transaction failed: ") + e.what());
    }
    return false;
}

bool BlockingNanoModbus::readRegisters(int address, int count, unsigned short* destination)
{
    if (!destination || count < 0)
        return false;
    nncc::message reply;
    if (!transact(request(m_slaveId, address, count), reply))
        return false;
    // Further parts are ignored; the first must hold exactly the registers asked for.
    if (reply.empty() || reply.at(0).size() != 2u * static_cast<unsigned int>(count)) {
        reportFailure("malformed read reply");
        return false;
    }
    const nncc::message::part& data = reply.at(0);
    for (int i = 0; i < count; ++i)
        destination[i] = static_cast<unsigned short>(data[2 * i] | (data[2 * i + 1] << 8));
    m_lastFailure.clear();
    return true;
}

bool BlockingNanoModbus::writeRegisters(int address, int count, const unsigned short* source)
{
    // Never sent, or answered "not written", the registers stay as they
    // were; a request whose reply never came may have been acted on.
    m_writeRefused = true;
    if (!source || count < 0 || !m_socket)
        return false;
    nncc::message req = request(m_slaveId, address, count);
    nncc::message::part data(2u * static_cast<unsigned int>(count));
    for (int i = 0; i < count; ++i) {
        data[2 * i] = static_cast<unsigned char>(source[i] & 0xFF);
        data[2 * i + 1] = static_cast<unsigned char>(source[i] >> 8);
    }
    req.add(std::move(data));
    nncc::message reply;
    // Cleared before sending, so a timeout or a malformed reply leaves the outcome open instead of
    // claiming a refusal.
    m_writeRefused = false;
    if (!transact(req, reply))
        return false;
    if (reply.size() != 1 || reply.at(0).size() != 1) {
        reportFailure("malformed write reply");
        return false;
    }
    m_lastFailure.clear();
    // A single byte of 0 means not written; another value counts as success. The failure text is
    // cleared in both cases, since even a refusal is a complete transaction.
    m_writeRefused = reply.at(0)[0] == 0;
    return !m_writeRefused;
}
