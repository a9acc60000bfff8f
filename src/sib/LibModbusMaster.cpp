#include "sib/LibModbusMaster.h"

#include "sib/ComPortConfig.h"

#include <modbus/modbus.h>

#include <algorithm>
#include <cerrno>

namespace {

enum Function : uint8_t { ReadHoldingRegisters = 3, WriteMultipleRegisters = 16 };
constexpr uint8_t ExceptionFlag = 0x80;

uint8_t high(int value)
{
    return static_cast<uint8_t>((value >> 8) & 0xff);
}

uint8_t low(int value)
{
    return static_cast<uint8_t>(value & 0xff);
}

// The board answered, but refused the request: the line is still in step.
bool isRefusal(int error)
{
    return error > MODBUS_ENOBASE && error <= EMBXGTAR;
}

// Whether a reply frame (with its CRC) answers this request: same slave and
// function, and the size a reply to it has. A read reply carries only its
// byte count; a write reply echoes the address and the count.
bool fits(const uint8_t* request, const uint8_t* reply, int length)
{
    if (length < 5 || reply[0] != request[0] || reply[1] != request[1])
        return false;
    const int count = (request[4] << 8) | request[5];
    if (request[1] == ReadHoldingRegisters)
        return reply[2] == 2 * count && length == 5 + 2 * count;
    return length == 8 && std::equal(request + 2, request + 6, reply + 2);
}

} // namespace

LibModbusMaster::LibModbusMaster(const ComPortConfig& config, int slaveId)
{
    // An unknown parity gives the character 0, which libmodbus refuses: the
    // master then exists and fails every transaction.
    m_context = modbus_new_rtu(config.getPortName(), config.getBaudRate(), config.getParityChar(),
                               config.getDataBits(), config.getStopBits());
    m_rtu = true;
    setUp(slaveId);
}

LibModbusMaster::LibModbusMaster(const char* host, int port, int slaveId)
{
    m_context = host ? modbus_new_tcp(host, port) : nullptr;
    setUp(slaveId);
}

void LibModbusMaster::setUp(int slaveId)
{
    if (!m_context)
        return;
    m_slave = slaveId;
    m_usable = modbus_set_slave(m_context, slaveId) == 0;
    // Protocol recovery only: with link recovery libmodbus 3.1 retries a
    // failed send forever when the device is gone. Reopening is ours, bounded.
    modbus_set_error_recovery(m_context, MODBUS_ERROR_RECOVERY_PROTOCOL);
    setResponseTimeout(DefaultResponseTimeoutMs);
    if (!m_usable)
        return;
    m_lastAttempt = std::chrono::steady_clock::now();
    m_connected = modbus_connect(m_context) == 0 || modbus_connect(m_context) == 0;
}

LibModbusMaster::~LibModbusMaster()
{
    if (!m_context)
        return;
    if (m_connected)
        modbus_close(m_context);
    modbus_free(m_context);
}

void LibModbusMaster::setResponseTimeout(int milliseconds)
{
    // libmodbus takes at most 999999 microseconds beside the seconds.
    if (!m_context || milliseconds <= 0)
        return;
    m_responseTimeout = std::chrono::milliseconds(milliseconds);
    modbus_set_response_timeout(m_context, static_cast<uint32_t>(milliseconds / 1000),
                                static_cast<uint32_t>(milliseconds % 1000) * 1000u);
}

bool LibModbusMaster::ensureConnected()
{
    if (!m_usable)
        return false;
    if (m_connected)
        return true;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastAttempt < m_reconnectInterval)
        return false;
    m_lastAttempt = now;
    m_connected = modbus_connect(m_context) == 0;
    return m_connected;
}

void LibModbusMaster::transactionFailed(int error)
{
    // A reply may still be on its way (or half read): the line is out of step
    // until the board has answered a probe.
    if (!isRefusal(error))
        m_inStep = false;
    // A silent or confused board keeps the line open; a device that went
    // away (unplugged adapter, closed pty) is closed and reopened later.
    switch (error) {
    case EBADF:
    case EIO:
    case ENXIO:
    case ENODEV:
    case EPIPE:
    case ECONNRESET:
    case ENOTCONN:
        modbus_close(m_context);
        m_connected = false;
        break;
    default:
        break;
    }
}

// One request on the serial line and the reply that answers it. RTU replies
// carry no transaction id: the line is flushed before the request, and a
// frame that does not fit it (left from an earlier request) is passed over
// while the response time-out lasts. Returns the reply's length, or -1 with
// errno set when no fitting reply came or the board refused.
int LibModbusMaster::exchange(const uint8_t* request, int length, uint8_t* reply)
{
    modbus_flush(m_context);
    if (modbus_send_raw_request(m_context, request, length) == -1)
        return -1;
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + m_responseTimeout;
    for (;;) {
        const auto left = duration_cast<microseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) {
            errno = ETIMEDOUT;
            return -1;
        }
        modbus_set_response_timeout(m_context, static_cast<uint32_t>(left / 1000000),
                                    static_cast<uint32_t>(left % 1000000));
        const int received = modbus_receive_confirmation(m_context, reply);
        if (received == -1)
            return -1;
        if (received >= 5 && reply[0] == request[0] && reply[1] == (request[1] | ExceptionFlag)) {
            errno = MODBUS_ENOBASE + reply[2];
            return -1;
        }
        if (fits(request, reply, received))
            return received;
    }
}

bool LibModbusMaster::inStep()
{
    if (m_inStep)
        return true;
    const uint8_t probe[] = {low(m_slave), ReadHoldingRegisters, high(ProbeAddress), low(ProbeAddress), 0, 1};
    uint8_t reply[MODBUS_RTU_MAX_ADU_LENGTH];
    if (exchange(probe, sizeof probe, reply) == -1 && !isRefusal(errno)) {
        transactionFailed(errno);
        return false;
    }
    m_inStep = true;
    return true;
}

bool LibModbusMaster::readRegisters(int address, int count, unsigned short* destination)
{
    if (!destination || !ensureConnected())
        return false;
    if (!m_rtu) {
        if (modbus_read_registers(m_context, address, count, destination) == -1) {
            transactionFailed(errno);
            return false;
        }
        return true;
    }
    if (count < 1 || count > MODBUS_MAX_READ_REGISTERS || !inStep())
        return false;
    const uint8_t request[] = {low(m_slave), ReadHoldingRegisters, high(address), low(address), high(count),
                               low(count)};
    uint8_t reply[MODBUS_RTU_MAX_ADU_LENGTH];
    if (exchange(request, sizeof request, reply) == -1) {
        transactionFailed(errno);
        return false;
    }
    for (int i = 0; i < count; ++i)
        destination[i] = static_cast<unsigned short>((reply[3 + 2 * i] << 8) | reply[4 + 2 * i]);
    return true;
}

bool LibModbusMaster::writeRegisters(int address, int count, const unsigned short* source)
{
    // Until the request is out, a failure leaves the board's registers as
    // they were; after, only the board's refusal does.
    m_writeRefused = true;
    if (!source || !ensureConnected())
        return false;
    if (!m_rtu) {
        if (modbus_write_registers(m_context, address, count, source) == -1) {
            m_writeRefused = isRefusal(errno);
            transactionFailed(errno);
            return false;
        }
        return true;
    }
    if (count < 1 || count > MODBUS_MAX_WRITE_REGISTERS || !inStep())
        return false;
    uint8_t request[7 + 2 * MODBUS_MAX_WRITE_REGISTERS] = {low(m_slave), WriteMultipleRegisters, high(address),
                                                          low(address), high(count), low(count),
                                                          static_cast<uint8_t>(2 * count)};
    for (int i = 0; i < count; ++i) {
        request[7 + 2 * i] = high(source[i]);
        request[8 + 2 * i] = low(source[i]);
    }
    uint8_t reply[MODBUS_RTU_MAX_ADU_LENGTH];
    if (exchange(request, 7 + 2 * count, reply) == -1) {
        m_writeRefused = isRefusal(errno);
        transactionFailed(errno);
        return false;
    }
    return true;
}
