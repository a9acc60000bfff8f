#pragma once

// The board as a Modbus RTU slave on a serial device (in tests one end of a
// pseudo-terminal pair): holding-register reads and writes, slave 1.

#include "FaultQueue.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <modbus/modbus.h>

class EventLog;
class FakeOven;
class QSocketNotifier;

class RtuSlave : public QObject
{
    Q_OBJECT

public:
    static constexpr int SlaveId = 1;

    RtuSlave(FakeOven& oven, FaultQueue& faults, EventLog& log, QObject* parent = nullptr);
    ~RtuSlave() override;

    // 115200 baud, 8 data bits, no parity, 1 stop bit, like the board.
    bool open(const QString& device, QString* error);

    // The response frame (with its CRC) to one request frame as libmodbus
    // received it; empty when no answer is due. Takes the next pending fault.
    QByteArray respond(const QByteArray& request, int* delayMs);

    static quint16 crc16(const QByteArray& bytes);

private:
    void receive();
    void sendFrame(const QByteArray& frame);
    void pauseReading(int milliseconds);

    FakeOven& m_oven;
    FaultQueue& m_faults;
    EventLog& m_log;
    modbus_t* m_context = nullptr;
    QSocketNotifier* m_notifier = nullptr;
};
