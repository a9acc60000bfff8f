/*
 * Answers Modbus RTU requests on a serial line from the shared oven model and works queued faults
 * into the answers. open() prepares the libmodbus context and a notifier on its descriptor; each
 * wake-up runs receive(), which takes one frame from libmodbus, lets respond() build the whole
 * answer and gives it to sendFrame(). Answers are written raw to the descriptor, so a damaged
 * frame leaves exactly as it was made. The notifier doubles as the busy flag: while it is
 * disabled, no request is read.
 */
#include "RtuSlave.h"

#include "EventLog.h"
#include "FakeOven.h"

#include <QSocketNotifier>
#include <QTimer>
#include <QVector>

#include <cerrno>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

enum Function { ReadHoldingRegisters = 3, WriteSingleRegister = 6, WriteMultipleRegisters = 16 };
enum Exception { IllegalFunction = 1, IllegalDataAddress = 2, IllegalDataValue = 3, SlaveDeviceFailure = 4 };

// Reads one register value, high byte first. Both bytes must exist, so respond() checks the
// request's size before calling. The bytes 0x01 0x2c give 300; the casts to quint8 keep a char of
// 0x80 or more from being sign-extended.
quint16 word(const QByteArray& bytes, int at)
{
    return quint16((quint8(bytes.at(at)) << 8) | quint8(bytes.at(at + 1)));
}

void appendWord(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xff));
}

QByteArray withCrc(QByteArray frame)
{
    const quint16 crc = RtuSlave::crc16(frame);
    frame.append(char(crc & 0xff)); // the CRC goes low byte first
    frame.append(char(crc >> 8));
    return frame;
}

// Sets the top bit of the function code, which is how a master tells a refusal from a normal
// answer: a refused read (3) comes back as 0x83, followed by the code.
QByteArray exceptionFrame(int slave, int function, Exception code)
{
    QByteArray frame;
    frame.append(char(slave));
    frame.append(char(function | 0x80));
    frame.append(char(code));
    return withCrc(frame);
}

} // namespace

RtuSlave::RtuSlave(FakeOven& oven, FaultQueue& faults, EventLog& log, QObject* parent)
    : QObject(parent)
    , m_oven(oven)
    , m_faults(faults)
    , m_log(log)
{
}

RtuSlave::~RtuSlave()
{
    if (m_context) {
        modbus_close(m_context);
        modbus_free(m_context);
    }
}

// The Modbus CRC-16, bit by bit from the low end. An empty array gives the start value 0xffff; the
// ASCII digits 1 to 9 give 0x4b37.
quint16 RtuSlave::crc16(const QByteArray& bytes)
{
    quint16 crc = 0xffff;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xa001) : quint16(crc >> 1);
    }
    return crc;
}

bool RtuSlave::open(const QString& device, QString* error)
{
    m_context = modbus_new_rtu(device.toLocal8Bit().constData(), 115200, 'N', 8, 1);
    if (!m_context) {
        *error = QStringLiteral("cannot create a Modbus context for %1").arg(device);
        return false;
    }
    // With the slave set, libmodbus drops frames for other slaves but lets broadcasts to slave 0
    // through; respond() itself does not compare the number with SlaveId.
    modbus_set_slave(m_context, SlaveId);
    if (modbus_connect(m_context) < 0) {
        *error = QStringLiteral("cannot open %1: %2").arg(device, QString::fromLocal8Bit(modbus_strerror(errno)));
        return false;
    }
    // The event loop only calls in when bytes are waiting; never sit there
    // longer than a moment if they were not a request after all.
    modbus_set_indication_timeout(m_context, 0, 200000);
    m_notifier = new QSocketNotifier(modbus_get_socket(m_context), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &RtuSlave::receive);
    return true;
}

void RtuSlave::receive()
{
    uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
    // The length includes the two CRC bytes, which libmodbus has already checked, so respond()
    // counts them in its size checks but does not verify them.
    const int length = modbus_receive(m_context, query);
    if (length == 0)
        return; // addressed to another slave
    if (length < 0) {
        // Kept at once, because the logging below may change errno before it is looked at again.
        const int error = errno;
        if (error == ETIMEDOUT)
            return;
        m_log.write(QStringLiteral("rtu: bad request: %1").arg(QString::fromLocal8Bit(modbus_strerror(error))));
        // Drops what is left of the bad frame, so the next read does not start in its middle.
        // libmodbus numbers its own errors from MODBUS_ENOBASE up; a lower value is a system error
        // and leads to the pause.
        modbus_flush(m_context);
        // A device error (the other end gone) would wake us up again at once.
        if (error < MODBUS_ENOBASE)
            pauseReading(500);
        return;
    }
    int delayMs = 0;
    const QByteArray response = respond(QByteArray(reinterpret_cast<const char*>(query), length), &delayMs);
    if (response.isEmpty())
        return;
    if (delayMs <= 0) {
        sendFrame(response);
        return;
    }
    // Nothing more is read until the late answer has gone, like a board
    // busy elsewhere.
    m_notifier->setEnabled(false);
    // The response is captured by value because the local one is gone when the timer fires. With
    // this object as context, the shot is cancelled if the slave is destroyed first.
    QTimer::singleShot(delayMs, this, [this, response] {
        sendFrame(response);
        m_notifier->setEnabled(true);
    });
}

void RtuSlave::pauseReading(int milliseconds)
{
    m_notifier->setEnabled(false);
    QTimer::singleShot(milliseconds, this, [this] { m_notifier->setEnabled(true); });
}

// write() may take only part of the frame, so the loop goes on from the bytes already written. An
// interrupted call is repeated; another error is logged and the rest of the frame dropped.
void RtuSlave::sendFrame(const QByteArray& frame)
{
    const int fd = modbus_get_socket(m_context);
    int written = 0;
    while (written < frame.size()) {
        const ssize_t n = ::write(fd, frame.constData() + written, size_t(frame.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_log.write(QStringLiteral("rtu: reply not sent: %1").arg(QString::fromLocal8Bit(strerror(errno))));
            return;
        }
        written += int(n);
    }
}

// Checks the request's form, takes a fault, lets the oven act and damages the finished frame last.
// Malformed requests and unknown functions return before the queue is asked, so they use up no
// fault. Except for Fail, a fault spoils only the answer: a write whose reply is lost has still
// been carried out.
QByteArray RtuSlave::respond(const QByteArray& request, int* delayMs)
{
    *delayMs = 0;
    if (request.size() < 4)
        return QByteArray();
    const int slave = quint8(request.at(0));
    const int function = quint8(request.at(1));
    // A broadcast write is carried out like another, but gets no answer and takes no fault.
    const bool broadcast = slave == 0;

    QString what;
    int address = 0;
    QVector<quint16> values;
    bool isRead = false;
    switch (function) {
    case ReadHoldingRegisters:
        if (request.size() < 8)
            return exceptionFrame(slave, function, IllegalDataValue);
        isRead = true;
        address = word(request, 2);
        values.resize(word(request, 4));
        // At 125 registers the answer has 250 data bytes, so the byte count still fits in one byte
        // and the frame has 255 bytes in all.
        if (values.isEmpty() || values.size() > 125)
            return exceptionFrame(slave, function, IllegalDataValue);
        break;
    case WriteSingleRegister:
        if (request.size() < 8)
            return exceptionFrame(slave, function, IllegalDataValue);
        address = word(request, 2);
        values << word(request, 4);
        break;
    case WriteMultipleRegisters: {
        if (request.size() < 9)
            return exceptionFrame(slave, function, IllegalDataValue);
        address = word(request, 2);
        const int count = word(request, 4);
        const int bytes = quint8(request.at(6));
        // The count, the byte count and the real size must agree before the loop reads the values.
        // Two registers need a byte count of 4 and a request of at least 13 bytes: 7 before the
        // data, 4 of data and 2 of CRC.
        if (count < 1 || count > 123 || bytes != 2 * count || request.size() < 7 + bytes + 2)
            return exceptionFrame(slave, function, IllegalDataValue);
        for (int i = 0; i < count; ++i)
            values << word(request, 7 + 2 * i);
        break;
    }
    default:
        m_log.write(QStringLiteral("rtu: function %1 not offered").arg(function));
        return broadcast ? QByteArray() : exceptionFrame(slave, function, IllegalFunction);
    }
    what = QStringLiteral("%1 %2+%3").arg(isRead ? QStringLiteral("read") : QStringLiteral("write")).arg(address).arg(values.size());

    FaultQueue::Fault fault;
    const bool faulty = !broadcast && m_faults.takeNext(address, values.size(), &fault);
    if (faulty) {
        m_log.write(QStringLiteral("rtu: fault %1 on %2").arg(FaultQueue::name(fault.kind), what));
        if (fault.kind == FaultQueue::Kind::Fail)
            return exceptionFrame(slave, function, SlaveDeviceFailure);
    }

    QByteArray frame;
    frame.append(char(slave));
    frame.append(char(function));
    if (isRead) {
        if (!m_oven.read(address, values.size(), values.data())) {
            m_log.write(QStringLiteral("rtu: %1 refused: outside the register bank").arg(what));
            return exceptionFrame(slave, function, IllegalDataAddress);
        }
        m_log.detail(QStringLiteral("rtu ") + what);
        frame.append(char(2 * values.size()));
        for (quint16 v : values)
            appendWord(frame, v);
    } else {
        if (!m_oven.write(QStringLiteral("rtu"), address, values.size(), values.constData()))
            return broadcast ? QByteArray() : exceptionFrame(slave, function, IllegalDataAddress);
        // Both write responses echo the request's first four data bytes.
        frame.append(request.mid(2, 4));
    }
    if (broadcast)
        return QByteArray();
    frame = withCrc(frame);
    if (!faulty)
        return frame;

    // The serial line has no parts; each fault gets its nearest equivalent.
    switch (fault.kind) {
    case FaultQueue::Kind::Fail:
        break;
    case FaultQueue::Kind::Late:
        *delayMs = fault.delayMs;
        break;
    case FaultQueue::Kind::Short:
        frame.chop(1);
        break;
    case FaultQueue::Kind::Long:
    case FaultQueue::Kind::ExtraPart:
        frame.append('\0');
        break;
    case FaultQueue::Kind::NoParts:
        return QByteArray(); // no answer at all
    // The old CRC is cut off and a new one made, so the frame passes the checksum and only its
    // content is wrong. A read of two registers then announces 5 bytes but carries 4. In a write
    // answer the third byte is the high half of the address, so 0x0010 comes back as 0x0110.
    case FaultQueue::Kind::BadCount:
        frame.chop(2);
        frame[2] = char(quint8(frame.at(2)) + 1);
        frame = withCrc(frame);
        break;
    // Inverts the last CRC byte: the length stays right, but the checksum cannot match.
    case FaultQueue::Kind::Garbage:
        frame[frame.size() - 1] = char(~quint8(frame.at(frame.size() - 1)));
        break;
    }
    return frame;
}
