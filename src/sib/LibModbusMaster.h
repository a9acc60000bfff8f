#pragma once

// Modbus master on the serial line to the control board (RTU), or over TCP,
// built on libmodbus; every transaction is bounded in time.

#include "sib/BlockingModbusMaster.h"

#include <chrono>

class ComPortConfig;
typedef struct _modbus modbus_t;

class LibModbusMaster : public BlockingModbusMaster
{
public:
    static constexpr int DefaultResponseTimeoutMs = 400;
    static constexpr int DefaultReconnectIntervalMs = 1000;

    LibModbusMaster(const ComPortConfig& config, int slaveId);
    LibModbusMaster(const char* host, int port, int slaveId);
    ~LibModbusMaster() override;

    LibModbusMaster(const LibModbusMaster&) = delete;
    LibModbusMaster& operator=(const LibModbusMaster&) = delete;

    void setResponseTimeout(int milliseconds);
    // Least time between two attempts to reopen a device that failed.
    void setReconnectInterval(int milliseconds) { m_reconnectInterval = std::chrono::milliseconds(milliseconds); }
    bool isConnected() const { return m_connected; }

    bool readRegisters(int address, int count, unsigned short* destination) override;
    bool writeRegisters(int address, int count, const unsigned short* source) override;

private:
    void setUp(int slaveId);
    bool ensureConnected();
    void transactionFailed(int error);

    modbus_t* m_context = nullptr;
    // False when the context could not be made or the slave id was refused:
    // then nothing can ever succeed.
    bool m_usable = false;
    bool m_connected = false;
    std::chrono::steady_clock::time_point m_lastAttempt;
    std::chrono::milliseconds m_reconnectInterval{DefaultReconnectIntervalMs};
};
