/*
 * Talks to the board's serial bootloader to replace the application firmware. Bootloader commands
 * pass from sendCommand through send, which adds checksum and end byte, to sendRaw, while the two
 * Modbus requests go to sendRaw directly. Replies are collected by receive and, for bootloader
 * commands, matched to the command by verifyResponse. A run enters the bootloader, erases,
 * programs, verifies and starts the application; the caller keeps that order, as the methods do
 * not check it. readImage fills the image and expected CRC that programming and verification
 * share.
 */
#include "pellaton/Pellatonr.h"

#include "core/nncc/message.h"
#include "core/nncc/socket.h"
#include "core/platform/Platform.h"
#include "pellaton/etcCrc.h"

#include <serial.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char StartByte = 0x01;
constexpr char EndByte = 0x04;

// Data bytes per record. With its 6 header bytes a full record is 70 bytes, so 140 hexadecimal
// characters, and 146 bytes on the line with start byte, four CRC digits and end byte.
constexpr int MaxRecordLength = 64;
constexpr int RecordAttempts = 5;
// The expected CRC is the little-endian word stored at this offset.
constexpr int CrcOffset = 0x2000;

// Ten pauses of 5 ms: a reply has about 50 ms to begin. Commands that take the board longer need
// their own wait before receive().
constexpr int ReadAttempts = 10;
constexpr int ReadPause = 5;
// Once a reply has begun, the line has to stay quiet as long as a reply may
// take to begin before the reply counts as ended without its end byte.
constexpr int QuietPauses = ReadAttempts;

constexpr int BoardWait = 5000;
constexpr int RecordWait = 5;

enum Command : unsigned char {
    VersionCommand = 0x01,
    EraseCommand = 0x02,
    RecordCommand = 0x03,
    VerifyCommand = 0x04,
    StartCommand = 0x05,
};

// A Modbus RTU request with its CRC appended, low byte first.
QByteArray modbusFrame(std::initializer_list<unsigned char> request)
{
    QByteArray frame;
    for (unsigned char byte : request)
        frame.append(static_cast<char>(byte));
    const uint16_t crc = etcCrc(reinterpret_cast<const unsigned char*>(frame.constData()), frame.size());
    frame.append(static_cast<char>(crc & 0xFF));
    frame.append(static_cast<char>(crc >> 8));
    return frame;
}

QString hexPairText(const QByteArray& reply, int position)
{
    // The characters are passed on as text, not decoded; mid() returns fewer than two when the
    // reply ends early.
    QByteArray pair = reply.mid(position, 2);
    const int zero = pair.indexOf('\0');
    if (zero >= 0)
        pair.truncate(zero);
    return QString::fromLatin1(pair);
}

// The log lives in the shared temporary folder: a link planted there in its
// name must not make the flasher truncate whatever it points to.
bool openWithoutFollowingLinks(QFile& file, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // With AutoCloseHandle the QFile owns the descriptor once open; only a failed open leaves it
    // to be closed here.
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

Pellatonr::Pellatonr(serial::Serial* port, const std::string& firmwarePath, nncc::socket* status,
                     SleepFunction sleep, std::ostream& out)
    : m_status(status)
    , m_port(port)
    , m_firmwareFile(QString::fromStdString(firmwarePath))
    , m_logFile(Platform::path(QStringLiteral("/tmp/sib.log")))
    , m_sleep(std::move(sleep))
    , m_out(out)
{
    // A missing log does not stop the update: log() drops its entries while the file is not open.
    if (!openWithoutFollowingLinks(m_logFile, m_logFile.fileName()))
        std::fprintf(stderr, "pellaton: cannot write the log %s: %s\n", qUtf8Printable(m_logFile.fileName()),
                     std::strerror(errno));

    const std::string portName = m_port->getPort();
    log(QStringLiteral("Sib update: %1 via %2\n")
            .arg(m_firmwareFile.fileName(), QString::fromStdString(portName)));
    writeLine("SIB Update " + firmwarePath + " via " + portName);
}

Pellatonr::~Pellatonr()
{
    if (m_logFile.isOpen()) {
        m_logFile.flush();
        m_logFile.close();
    }
}

void Pellatonr::realSleep(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    timespec request;
    request.tv_sec = milliseconds / 1000;
    request.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    timespec remaining;
    while (nanosleep(&request, &remaining) != 0) {
        if (errno != EINTR)
            return;
        // nanosleep stores the unslept time when a signal interrupts it, so continuing with that
        // keeps the total wait.
        request = remaining;
    }
}

void Pellatonr::log(const QString& text)
{
    if (!m_logFile.isOpen())
        return;
    m_logFile.write(text.toUtf8() + "\n\r");
    m_logFile.flush();
}

void Pellatonr::writeLine(const std::string& line)
{
    m_out << line << '\n';
    m_out.flush();
}

bool Pellatonr::readImage()
{
    // Only a successful read is remembered; after a failure the next call opens the file again.
    if (!m_imageRead) {
        if (!m_firmwareFile.open(QIODevice::ReadOnly))
            return false;
        QByteArray image = m_firmwareFile.readAll();
        // readAll() returns what it got even when reading failed, so the error state decides. It
        // is taken before close(), which can clear it.
        const bool readError = m_firmwareFile.error() != QFileDevice::NoError;
        m_firmwareFile.close();
        if (readError)
            return false;
        m_image = image;
        m_imageRead = true;
        // An image of 8192 bytes or fewer ends before the CRC word, so the expected value is that
        // of two erased bytes.
        if (m_image.size() <= CrcOffset) {
            m_expectedCrc = QStringLiteral("ffff");
        } else {
            const auto low = static_cast<unsigned char>(m_image.at(CrcOffset));
            // An image that ends inside the word leaves its high byte erased.
            const auto high =
                m_image.size() > CrcOffset + 1 ? static_cast<unsigned char>(m_image.at(CrcOffset + 1)) : 0xFFu;
            // Stored bytes 34 12 become "1234", high byte first, the digit order in which the
            // board reports its CRC.
            m_expectedCrc = QString::asprintf("%02x%02x", unsigned(high), unsigned(low));
        }
    }
    return !m_image.isEmpty();
}

bool Pellatonr::programFlash()
{
    if (!readImage())
        return false;

    const int size = m_image.size();
    int offset = 0;
    int tries = RecordAttempts;
    // An image of 150 bytes goes out as records of 64, 64 and 22 bytes at offsets 0, 64 and 128.
    while (offset < size) {
        const int length = qMin(size - offset, MaxRecordLength);
        QByteArray record;
        record.append(static_cast<char>(RecordCommand));
        record.append(static_cast<char>(length));
        const auto address = static_cast<uint32_t>(offset);
        // The address goes high byte first: offset 128 is sent as 00 00 00 80.
        record.append(static_cast<char>(address >> 24));
        record.append(static_cast<char>(address >> 16));
        record.append(static_cast<char>(address >> 8));
        record.append(static_cast<char>(address));
        record.append(m_image.constData() + offset, length);

        sendCommand(record);
        sleep(RecordWait);
        const QByteArray reply = receive(16);
        if (verifyResponse(reply, RecordCommand)) {
            // The offset moves only after a confirmed record, so a failed one is sent again to the
            // same address. The tries start afresh too: five failures in a row on one record end
            // the programming, not five over the whole image.
            offset += length;
            publishProgress(static_cast<float>(offset) / static_cast<float>(size));
            tries = RecordAttempts;
            continue;
        }
        writeLine("error programming flash");
        const QString entry = QStringLiteral("programm error %1 %2\n").arg(offset).arg(size);
        log(entry);
        if (--tries == 0) {
            log(entry);
            return false;
        }
    }
    return true;
}

bool Pellatonr::jumpToBootloader()
{
    sendRaw(modbusFrame({0x01, 0x06, 0x00, 0x11, 0xB0, 0x01}));
    sleep(BoardWait);
    const QByteArray reply = receive(16);
    // The running application answers the write as an ordinary register write;
    // the bootloader answers it in its own way or not at all.
    const bool applicationEcho = reply.size() >= 3 && reply.at(0) == 0x01 && reply.at(1) == 0x06
                                 && reply.at(2) == 0x00;
    // Silence also counts as entered, so only a later valid bootloader reply, such as the version,
    // confirms it.
    return !applicationEcho;
}

QString Pellatonr::requestVersion()
{
    sendCommand(QByteArray(1, static_cast<char>(VersionCommand)));
    const QByteArray reply = receive(64);
    if (!verifyResponse(reply, VersionCommand))
        return QString();
    // Characters 3 to 6 hold the version: "0205" there gives "02.05".
    return hexPairText(reply, 3) + QLatin1Char('.') + hexPairText(reply, 5);
}

bool Pellatonr::eraseFlash()
{
    sendCommand(QByteArray(1, static_cast<char>(EraseCommand)));
    // The erase gets its 5 seconds before reading starts, since receive() alone would give up
    // after about 50 ms.
    sleep(BoardWait);
    return verifyResponse(receive(16), EraseCommand);
}

// Needs an earlier readImage(), which sets the CRC to compare with.
bool Pellatonr::verifyCrc()
{
    sendCommand(QByteArray::fromHex("040000000000000001"));
    sleep(BoardWait);
    const QByteArray reply = receive(16);
    if (!verifyResponse(reply, VerifyCommand) || reply.size() < 8)
        return false;
    // Characters that are no hexadecimal digits leave fewer than two bytes: a
    // malformed reply, not a CRC.
    const QByteArray crcBytes = QByteArray::fromHex(reply.mid(3, 4));
    if (crcBytes.size() != 2)
        return false;
    // The reply carries the high byte first: "1234" gives 0x12 * 256 + 0x34 = 4660, equal to an
    // expected "1234".
    const unsigned boardCrc = static_cast<unsigned char>(crcBytes.at(0)) * 256u
                              + static_cast<unsigned char>(crcBytes.at(1));
    const unsigned expected = m_expectedCrc.toUInt(nullptr, 16);
    if (boardCrc == expected)
        return true;
    log(QStringLiteral("crc mismatch %1 %2\n").arg(boardCrc).arg(expected));
    return false;
}

void Pellatonr::jumpToApp()
{
    sleep(BoardWait);
    // The start command is a bootloader text frame, while the request after the wait is a Modbus
    // frame. Neither reply is read, so the caller learns nothing of a failure.
    sendCommand(QByteArray(1, static_cast<char>(StartCommand)));
    sleep(BoardWait);
    sendRaw(modbusFrame({0x01, 0x06, 0x00, 0x00, 0x00, 0x01}));
}

void Pellatonr::sendCommand(const QByteArray& commandBytes)
{
    send(StartByte + commandBytes.toHex());
}

void Pellatonr::send(const QByteArray& text)
{
    // The checksum covers the start byte and the hexadecimal text as sent, not the bytes they
    // encode. It follows high byte first as four digits, the reverse of modbusFrame's order.
    const uint16_t crc = etcCrc(reinterpret_cast<const unsigned char*>(text.constData()), text.size());
    QByteArray crcBytes;
    crcBytes.append(static_cast<char>(crc >> 8));
    crcBytes.append(static_cast<char>(crc & 0xFF));
    sendRaw(text + crcBytes.toHex() + EndByte);
}

void Pellatonr::sendRaw(const QByteArray& bytes)
{
    // Whatever waits in the input now belongs to no reply of this command: a
    // late or leftover answer must not be read as its reply.
    m_port->flushInput();
    const size_t written =
        m_port->write(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    m_port->flush();
    // A short write is only reported; callers have to judge by the reply.
    if (written < static_cast<size_t>(bytes.size()))
        writeLine("error sending data");
}

void Pellatonr::sleep(int milliseconds)
{
    // Calling an empty std::function would throw, so without one the waits are skipped.
    if (m_sleep)
        m_sleep(milliseconds);
}

QByteArray Pellatonr::receive(int maxBytes)
{
    if (maxBytes <= 0)
        return {};
    std::vector<uint8_t> buffer(static_cast<size_t>(maxBytes));
    QByteArray reply;
    const auto readAvailable = [&]() {
        // Asking only for the remaining room keeps the reply within maxBytes and the read within
        // the buffer.
        const size_t wanted = static_cast<size_t>(maxBytes - reply.size());
        const size_t count = m_port->read(buffer.data(), wanted);
        reply.append(reinterpret_cast<const char*>(buffer.data()), static_cast<int>(count));
        return count > 0;
    };

    int attempt = 0;
    while (!readAvailable()) {
        sleep(ReadPause);
        if (++attempt == ReadAttempts)
            return {};
    }
    // A reply may come in pieces: read on until its end byte, until it fills
    // the buffer or until the line stays quiet.
    int quiet = 0;
    // Hexadecimal digits never equal the end byte, so in a text frame it can only mark the end.
    while (!reply.contains(EndByte) && reply.size() < maxBytes) {
        if (readAvailable()) {
            quiet = 0;
            continue;
        }
        if (++quiet > QuietPauses)
            break;
        sleep(ReadPause);
    }
    return reply;
}

bool Pellatonr::verifyResponse(const QByteArray& reply, int command) const
{
    if (reply.size() < 3)
        return false;
    // Characters 1 and 2, after the start byte, repeat the command: "03" answers RecordCommand.
    // Without any hexadecimal digit the result is empty and has no first byte to compare.
    const QByteArray decoded = QByteArray::fromHex(reply.mid(1, 2));
    if (decoded.isEmpty())
        return false;
    return static_cast<unsigned char>(decoded.at(0)) == static_cast<unsigned char>(command);
}

void Pellatonr::publishProgress(float progress)
{
    if (!m_status)
        return;
    nncc::message message;
    message.add("p");
    // The fraction of bytes confirmed so far, 1.0 after the last record, follows its "p" tag.
    message.add(progress);
    m_status->send(message, 0);
}
