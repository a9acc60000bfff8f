#pragma once

// Register transport to the control-board simulator: each register access is
// one multi-part request and one reply over a nanomsg request socket.

#include "sib/BlockingModbusMaster.h"

#include <QString>

#include <memory>
#include <string>

namespace nncc {
class message;
class request_socket;
}

class BlockingNanoModbus : public BlockingModbusMaster
{
public:
    static constexpr int DefaultTimeoutMs = 1000;
    static constexpr int SimulatorPort = 2345;

    // timeoutMs bounds both the send and the wait for the reply. A tcp
    // address whose host is not an IP address literal is refused: the
    // transport then fails every transaction.
    BlockingNanoModbus(const std::string& address, int slaveId, int timeoutMs = DefaultTimeoutMs);
    ~BlockingNanoModbus() override;

    BlockingNanoModbus(const BlockingNanoModbus&) = delete;
    BlockingNanoModbus& operator=(const BlockingNanoModbus&) = delete;

    // "tcp://" + host + ":" + port, or an empty text when host is not an IP
    // address literal.
    static std::string simulatorAddress(const QString& host, int port = SimulatorPort);
    static bool isAcceptedAddress(const std::string& address);

    bool isUsable() const { return static_cast<bool>(m_socket); }

    bool readRegisters(int address, int count, unsigned short* destination) override;
    bool writeRegisters(int address, int count, const unsigned short* source) override;
    bool isLastFailedWriteRefused() const override { return m_writeRefused; }

private:
    bool transact(const nncc::message& request, nncc::message& reply);
    void reportFailure(const std::string& what);

    std::unique_ptr<nncc::request_socket> m_socket;
    int m_slaveId;
    std::string m_lastFailure;
    bool m_writeRefused = false;
};
