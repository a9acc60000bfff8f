#pragma once

// Modbus master on the serial line to the control board (RTU), or over TCP,
// built on libmodbus; every transaction is bounded in time.

#include "sib/BlockingModbusMaster.h"

#include <chrono>
#include <cstdint>

class ComPortConfig;
typedef struct _modbus modbus_t;

class LibModbusMaster : public BlockingModbusMaster
{
public:
    static constexpr int DefaultResponseTimeoutMs = 400;
    static constexpr int DefaultReconnectIntervalMs = 1000;
    // After a failed exchange on the serial line this one register is read
    // (one register: a shape no other transaction has) before anything else.
    static constexpr int ProbeAddress = 120;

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
    bool isLastFailedWriteRefused() const override { return m_writeRefused; }

private:
    void setUp(int slaveId);
    bool ensureConnected();
    void transactionFailed(int error);
    bool inStep();
    int exchange(const uint8_t* request, int length, uint8_t* reply);

    modbus_t* m_context = nullptr;
    bool m_rtu = false;
    int m_slave = 0;
    // False when the context could not be made or the slave id was refused:
    // then nothing can ever succeed.
    bool m_usable = false;
    bool m_connected = false;
    // False while a reply the board may still send is owed on the serial line.
    bool m_inStep = true;
    bool m_writeRefused = false;
    std::chrono::milliseconds m_responseTimeout{DefaultResponseTimeoutMs};
    std::chrono::steady_clock::time_point m_lastAttempt;
    std::chrono::milliseconds m_reconnectInterval{DefaultReconnectIntervalMs};
};
