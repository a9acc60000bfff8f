/*
 * Plays the board's side of a pty, driven entirely by calls to serve() from the flasher's waits,
 * with no thread of its own. Each call releases held-back bytes, reads what the flasher sent, and
 * passes it through parse() to the Modbus or text handler, whose answers go out through
 * writeNow(). The handlers share one state, m_inBootloader, which decides whether text commands
 * are obeyed or ignored. Events, frames, records, faults and the flash image are kept under a
 * mutex for the test to read. start() must succeed before serve() does anything, and stop() takes
 * in the last frame before closing.
 */
#include "FakeBootloader.h"

#include <QFile>

#include <QElapsedTimer>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Also the slave address that opens a Modbus frame, so the first byte can't tell the two kinds
// apart; parse() looks at the second.
constexpr char StartByte = 0x01;
constexpr char EndByte = 0x04;
constexpr int FlashSize = 64 * 1024;
constexpr int CrcOffset = 0x2000;
// Waits of the flasher from this long on are the ones around the board's
// slow commands, not those of reading a reply.
constexpr int LongWait = 500;
// A reply code no command has: the bootloader's refusal of a record.
const QByteArray RefusalText = "15";
// The kernel moves bytes between the ends of a pty on a worker of its own;
// this long for that on a machine busy with other work. A wait ends as soon
// as the bytes are there.
constexpr int kLineWaitMs = 10000;

QByteArray enterFrame()
{
    // Slave 1, function 6, register 0x0011, value 0xB001. The checksum is left out, since
    // handleModbus() compares the request after cutting it off.
    return QByteArray::fromHex("01060011b001");
}

QByteArray resetFrame()
{
    return QByteArray::fromHex("010600000001");
}

bool isHexText(const QByteArray& text)
{
    // Capital digits are refused, so a frame written with "B0" counts as malformed. An empty text
    // passes; handleText() rules that out by its length check.
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

FakeBootloader::FakeBootloader(Behaviour behaviour)
    : m_behaviour(std::move(behaviour))
    , m_flash(FlashSize, char(0xFF))
{
    // The counters run down while m_behaviour keeps the configured numbers.
    m_echoesLeft = m_behaviour.echoEnterFrames;
    m_badVersionsLeft = m_behaviour.badVersionReplies;
    m_refusalsLeft = m_behaviour.failRecordTimes;
}

FakeBootloader::~FakeBootloader()
{
    stop();
}

bool FakeBootloader::start()
{
    // A raw line passes every byte unchanged. In the default mode the terminal would take the end
    // byte 0x04 as end-of-file and echo input back.
    termios raw {};
    ::cfmakeraw(&raw);
    if (::openpty(&m_fd, &m_panel, nullptr, &raw, nullptr) != 0)
        return false;
    const int packetMode = 1;
    // Without O_NONBLOCK the loops that drain the line would hang in read() once it is empty.
    // Close-on-exec keeps a child process from holding the line open.
    if (::ioctl(m_fd, TIOCPKT, &packetMode) != 0
        || ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK) != 0
        || ::fcntl(m_fd, F_SETFD, FD_CLOEXEC) != 0 || ::fcntl(m_panel, F_SETFD, FD_CLOEXEC) != 0) {
        stop();
        return false;
    }
    m_device = QString::fromLocal8Bit(::ttyname(m_panel));
    return !m_device.isEmpty();
}

void FakeBootloader::serve(int milliseconds)
{
    if (m_fd < 0)
        return;
    // Nothing of ours is on its way now: the last wait saw it all arrive.
    int readable = 0;
    ::ioctl(m_panel, FIONREAD, &readable);
    // Counts just this call's bytes. Added to what was already unread, it gives the total to wait
    // for: with nothing unread and a 12-byte version reply, 12 bytes.
    m_written = 0;
    // Held bytes are moved out before new frames are handled, since an answer given below may hold
    // back bytes again, and those belong to the next wait.
    QByteArray bytes;
    bytes.swap(m_heldForAnyWait);
    if (milliseconds >= LongWait) {
        bytes += m_heldForLongWait;
        m_heldForLongWait.clear();
    }
    // Goes before the reading, so the rest of an older reply can't land behind the answer to a
    // newer frame.
    if (!bytes.isEmpty())
        writeNow(bytes);
    takeInAnnounced();
    waitUntilReadable(readable + m_written);
}

void FakeBootloader::stop()
{
    if (m_fd >= 0) {
        // The flasher's last frame follows its last wait.
        takeInAnnounced();
        ::close(m_fd);
        // Marks the end as closed, so a second stop(), such as the destructor's, does nothing and
        // a later serve() returns at once.
        m_fd = -1;
    }
    if (m_panel >= 0) {
        ::close(m_panel);
        m_panel = -1;
    }
}

bool FakeBootloader::takeIn()
{
    // In packet mode every read starts with a byte of its own: data, or the
    // news that the panel emptied its input, which it does before each frame.
    char buffer[512];
    const ssize_t count = ::read(m_fd, buffer, sizeof buffer);
    if (count <= 0)
        return false;
    // TIOCPKT_DATA is zero, so it is compared by value, while the other kinds are flag bits. The
    // leading byte isn't part of the stream: a read of 9 bytes brings 8.
    if (buffer[0] == TIOCPKT_DATA) {
        m_input.append(buffer + 1, int(count - 1));
        parse();
    } else if (buffer[0] & TIOCPKT_FLUSHREAD) {
        // Stays set until parse() has removed a whole frame, which tells takeInAnnounced() to go
        // on waiting.
        m_frameDue = true;
    }
    return true;
}

void FakeBootloader::takeInAnnounced()
{
    QElapsedTimer clock;
    clock.start();
    while (takeIn()) {
    }
    // An empty line doesn't prove that nothing is coming, as the notice can overtake the data.
    // Each poll gets only the time that is left: after 4000 ms, 6000.
    while (m_frameDue && clock.elapsed() < kLineWaitMs) {
        pollfd fd{m_fd, POLLIN, 0};
        if (::poll(&fd, 1, int(qMax<qint64>(1, kLineWaitMs - clock.elapsed()))) > 0) {
            while (takeIn()) {
            }
        }
    }
    if (m_frameDue)
        fault(QStringLiteral("an announced frame never came"));
    // Given up after the fault, or every later wait would spend the full time on the same lost
    // frame.
    m_frameDue = false;
}

void FakeBootloader::waitUntilReadable(int bytes)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        int readable = 0;
        if (::ioctl(m_panel, FIONREAD, &readable) != 0 || readable >= bytes)
            return;
        // Ends as a recorded fault instead of hanging the test run.
        if (clock.elapsed() >= kLineWaitMs) {
            fault(QStringLiteral("the answer did not reach the panel"));
            return;
        }
        // The kernel's own worker moves the bytes; no event tells of it.
        const timespec pause{0, 1000000};
        ::nanosleep(&pause, nullptr);
    }
}

QStringList FakeBootloader::events() const
{
    // A copy made under the lock, which later events don't alter. The other readers below do the
    // same.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

QList<QByteArray> FakeBootloader::frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

QList<FakeBootloader::Record> FakeBootloader::records() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records;
}

QStringList FakeBootloader::faults() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_faults;
}

QByteArray FakeBootloader::flash(int size) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_flash.left(size);
}

quint16 FakeBootloader::crc16(const QByteArray& bytes)
{
    // Starts from all ones and shifts right with the reflected polynomial, so "123456789" gives
    // 0x4B37 and an empty input 0xFFFF.
    quint16 crc = 0xFFFF;
    for (char byte : bytes) {
        // The cast prevents sign extension: a byte such as 0xFF in a signed char would otherwise
        // flip the upper half of the CRC too.
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

QByteArray FakeBootloader::textFrame(const QByteArray& hexText)
{
    // The checksum covers the start byte and the digits as characters, not the bytes they stand
    // for. It is padded to four digits, 0x2f giving "002f", because readers cut it by position.
    // The reply "02" thus takes 1 + 2 + 4 + 1 = 8 bytes.
    const QByteArray text = StartByte + hexText;
    const quint16 crc = crc16(text);
    return text + QByteArray::number(crc, 16).rightJustified(4, '0') + EndByte;
}

void FakeBootloader::parse()
{
    while (!m_input.isEmpty()) {
        // Dropped one at a time, each with its own fault, until a start byte lets the parser fall
        // into step again.
        if (m_input.at(0) != StartByte) {
            fault(QStringLiteral("stray byte %1").arg(quint8(m_input.at(0)), 2, 16, QLatin1Char('0')));
            m_input.remove(0, 1);
            continue;
        }
        if (m_input.size() < 2)
            return;
        // Function 6 right after the slave address: a Modbus write, binary and
        // of fixed length. A text frame has a hexadecimal digit there.
        if (m_input.at(1) == 0x06) {
            if (m_input.size() < 8)
                return;
            // Cut by length, since binary data may itself contain 0x04. Hexadecimal text can't, so
            // text frames are cut at the end byte.
            const QByteArray frame = m_input.left(8);
            m_input.remove(0, 8);
            m_frameDue = false;
            handleModbus(frame);
            continue;
        }
        const int end = m_input.indexOf(EndByte);
        if (end < 0)
            return;
        const QByteArray frame = m_input.left(end + 1);
        m_input.remove(0, end + 1);
        m_frameDue = false;
        handleText(frame);
    }
}

void FakeBootloader::handleModbus(const QByteArray& frame)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames << frame;
    }
    const QByteArray request = frame.left(6);
    const quint16 crc = crc16(request);
    // Modbus sends the low byte of its CRC first; text frames write the high digits first.
    if (quint8(frame.at(6)) != (crc & 0xFF) || quint8(frame.at(7)) != (crc >> 8)) {
        fault(QStringLiteral("modbus crc ") + QString::fromLatin1(frame.toHex()));
        return;
    }
    if (request == enterFrame()) {
        if (m_inBootloader) {
            event(QStringLiteral("enter again"));
            return;
        }
        // The board stays in its application while echoes remain: with two configured, the third
        // enter frame is the one that switches. That switch itself gets no reply.
        if (m_echoesLeft > 0) {
            --m_echoesLeft;
            event(QStringLiteral("echo"));
            if (!m_behaviour.silent)
                writeNow(frame);
            return;
        }
        m_inBootloader = true;
        event(QStringLiteral("enter"));
        return;
    }
    if (request == resetFrame()) {
        m_inBootloader = false;
        event(QStringLiteral("reset"));
        return;
    }
    fault(QStringLiteral("modbus request ") + QString::fromLatin1(request.toHex()));
}

void FakeBootloader::handleText(const QByteArray& frame)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames << frame;
    }
    // Start byte, at least one command byte as two digits, four CRC digits, end byte.
    const QByteArray body = frame.mid(1, frame.size() - 6);
    // For the shortest frame, 8 bytes, the body is bytes 1 and 2 and the CRC digits are bytes 3 to
    // 6.
    const QByteArray crcText = frame.mid(frame.size() - 5, 4);
    if (frame.size() < 8 || body.size() % 2 != 0 || !isHexText(body) || !isHexText(crcText)) {
        fault(QStringLiteral("malformed frame ") + QString::fromLatin1(frame.toHex()));
        return;
    }
    if (crcText.toUInt(nullptr, 16) != crc16(frame.left(frame.size() - 5))) {
        fault(QStringLiteral("frame crc ") + QString::fromLatin1(frame));
        return;
    }
    // Comes after the checksum, so a damaged frame is a fault even when the board would have
    // ignored it.
    if (!m_inBootloader) {
        event(QStringLiteral("ignored"));
        return;
    }
    const QByteArray command = QByteArray::fromHex(body);
    switch (quint8(command.at(0))) {
    case 0x01:
        event(QStringLiteral("version"));
        if (m_badVersionsLeft > 0) {
            --m_badVersionsLeft;
            // A well-formed frame with a correct CRC, but for a command other than 01, so the
            // flasher has to look at its content.
            reply("09");
        } else {
            reply("010107");
        }
        return;
    case 0x02:
        event(QStringLiteral("erase"));
        if (m_behaviour.ignoreErase)
            return;
        {
            // Released before replying: a failed write calls fault(), which takes the same
            // non-recursive mutex and would deadlock.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_flash.fill(char(0xFF));
        }
        reply("02");
        return;
    case 0x03: {
        const int length = command.size() > 1 ? quint8(command.at(1)) : -1;
        // One command byte, one length byte, four address bytes, then the data. A full record of
        // 64 is 70 bytes, or 146 characters once framed.
        if (command.size() < 6 || length < 1 || length > 64 || command.size() != 6 + length) {
            fault(QStringLiteral("bad record ") + QString::fromLatin1(body));
            return;
        }
        // High byte first: 00 00 20 00 is 0x2000.
        const quint32 address = quint32(quint8(command.at(2))) << 24 | quint32(quint8(command.at(3))) << 16
                                | quint32(quint8(command.at(4))) << 8 | quint32(quint8(command.at(5)));
        // The index counts accepted records, and a refusal doesn't advance it. With failRecord 3
        // and two refusals, the same record is turned down twice and taken the third time.
        if (m_acceptedRecords == m_behaviour.failRecord && m_refusalsLeft > 0) {
            --m_refusalsLeft;
            event(QStringLiteral("refuse %1").arg(address));
            reply(RefusalText);
            return;
        }
        if (address + quint32(length) > quint32(FlashSize)) {
            fault(QStringLiteral("record beyond the flash at %1").arg(address));
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The length was checked against the data, so equal amounts are swapped and the image
            // keeps its size.
            m_flash.replace(int(address), length, command.mid(6));
            m_records << Record{address, length};
        }
        event(QStringLiteral("record %1 %2").arg(address).arg(length));
        if (m_acceptedRecords == m_behaviour.strayAfterRecord)
            m_heldForLongWait = m_behaviour.strayBytes;
        reply("03");
        // Raised last, because both comparisons above use the zero-based index of the current
        // record.
        ++m_acceptedRecords;
        return;
    }
    case 0x04: {
        event(QStringLiteral("verify"));
        if (command != QByteArray::fromHex("040000000000000001")) {
            fault(QStringLiteral("bad verify ") + QString::fromLatin1(body));
            return;
        }
        quint16 crc;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Reads the CRC stored in the image, low byte first, and computes nothing: bytes 34 12
            // give 0x1234 and the reply "041234". Erased flash gives ffff.
            crc = quint16(quint8(m_flash.at(CrcOffset + 1)) << 8 | quint8(m_flash.at(CrcOffset)));
        }
        // An XOR with a non-zero constant can't leave the value as it was, so the mismatch is
        // certain for any image.
        if (m_behaviour.wrongCrc)
            crc ^= 0x5A5A;
        reply("04" + QByteArray::number(crc, 16).rightJustified(4, '0'));
        return;
    }
    case 0x05:
        event(QStringLiteral("start"));
        // Text frames after this are ignored until the board is told to enter again. No reply is
        // sent.
        m_inBootloader = false;
        return;
    default:
        fault(QStringLiteral("unknown command ") + QString::fromLatin1(body));
    }
}

void FakeBootloader::reply(const QByteArray& hexText)
{
    // Only the answer is suppressed. The handlers have already recorded the event and changed
    // their state.
    if (m_behaviour.silent)
        return;
    const QByteArray frame = textFrame(hexText);
    if (!m_behaviour.splitReplies) {
        writeNow(frame);
        return;
    }
    // The second piece follows only once the flasher waits: after it has
    // read the first, or while it waits before reading.
    const int half = frame.size() / 2;
    // A second piece still held from an earlier reply goes first, which keeps the byte order when
    // two frames are answered in one wait. The 12-byte version reply splits into 6 and 6.
    writeNow(m_heldForAnyWait + frame.left(half));
    m_heldForAnyWait = frame.mid(half);
}

void FakeBootloader::writeNow(const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count > 0) {
            done += count;
            // Partial writes are added as they happen, so waitUntilReadable() expects just what
            // really went out.
            m_written += int(count);
        } else if (count < 0 && errno != EAGAIN && errno != EINTR) {
            fault(QStringLiteral("write failed"));
            return;
        } else {
            // The line is full or the call was interrupted: waits briefly for room, then tries the
            // remainder again.
            pollfd fd{m_fd, POLLOUT, 0};
            ::poll(&fd, 1, 5);
        }
    }
}

void FakeBootloader::event(const QString& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events << text;
}

void FakeBootloader::fault(const QString& text)
{
    // Merely records the text; the exchange goes on, and it is for the test to look at faults()
    // afterwards.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults << text;
}
