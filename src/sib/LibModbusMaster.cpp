#include "sib/LibModbusMaster.h"

#include "sib/ComPortConfig.h"

#include <modbus/modbus.h>

#include <cerrno>

LibModbusMaster::LibModbusMaster(const ComPortConfig& config, int slaveId)
{
    // An unknown parity gives the character 0, which libmodbus refuses: the
    // master then exists and fails every transaction.
    m_context = modbus_new_rtu(config.getPortName(), config.getBaudRate(), config.getParityChar(),
                               config.getDataBits(), config.getStopBits());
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
    if (m_context && milliseconds >= 0)
        modbus_set_response_timeout(m_context, 0, static_cast<uint32_t>(milliseconds) * 1000u);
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
    case ETIMEDOUT: {
        // RTU replies carry no address: a reply that comes after the time-out
        // would be taken as the answer to the next request. Give it one more
        // time-out to arrive, drop it, and start the next request on a quiet line.
        uint8_t stale[MODBUS_RTU_MAX_ADU_LENGTH];
        modbus_receive_confirmation(m_context, stale);
        modbus_flush(m_context);
        break;
    }
    default:
        break;
    }
}

bool LibModbusMaster::readRegisters(int address, int count, unsigned short* destination)
{
    if (!destination || !ensureConnected())
        return false;
    if (modbus_read_registers(m_context, address, count, destination) == -1) {
        transactionFailed(errno);
        return false;
    }
    return true;
}

bool LibModbusMaster::writeRegisters(int address, int count, const unsigned short* source)
{
    if (!source || !ensureConnected())
        return false;
    if (modbus_write_registers(m_context, address, count, source) == -1) {
        transactionFailed(errno);
        return false;
    }
    return true;
}
