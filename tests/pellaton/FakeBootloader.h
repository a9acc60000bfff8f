#pragma once

// The control board's serial bootloader on the board end of a pty pair, for
// the flasher's tests: it tells the raw Modbus writes of the running
// application from the bootloader's hexadecimal text frames, checks every
// checksum, keeps a flash image and answers as the bootloader would. It can
// also misbehave in the ways a board on a noisy line does.
//
// It answers within the flasher's own waits, whatever the machine's load:
// each wait takes in what the flasher sent before it, answers, and returns
// once the answer can be read on the panel's end. The flasher announces each
// frame, as it empties its input before sending; the board's end of the pty
// runs in packet mode and so learns of that at once.

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <mutex>

class FakeBootloader
{
public:
    struct Behaviour
    {
        // Enter frames answered as the running application would (an echo of
        // the write) before the board goes to its bootloader.
        int echoEnterFrames = 0;
        // Answers nothing at all, as a board that is not there.
        bool silent = false;
        // Version requests answered with a reply for another command.
        int badVersionReplies = 0;
        bool ignoreErase = false;
        // The record of this index (0 for the first) is refused this often.
        int failRecord = -1;
        int failRecordTimes = 0;
        // Every reply leaves in two pieces: the second is held back until
        // the flasher next waits (see serve()).
        bool splitReplies = false;
        // After the acknowledgement of this record, these bytes are held
        // back until the flasher next waits for a second or more.
        int strayAfterRecord = -1;
        QByteArray strayBytes;
        // The verify reply reports a CRC other than the flash's.
        bool wrongCrc = false;
    };

    struct Record
    {
        quint32 address = 0;
        int length = 0;
    };

    explicit FakeBootloader(Behaviour behaviour);
    ~FakeBootloader();

    FakeBootloader(const FakeBootloader&) = delete;
    FakeBootloader& operator=(const FakeBootloader&) = delete;

    // Opens the pty pair.
    bool start();
    // Takes in what the flasher sent after its last wait, then closes the line.
    void stop();
    // The panel's end, for the flasher.
    QString device() const { return m_device; }

    // Called from each of the flasher's waits: writes what was held back for
    // it, takes in and answers what the flasher sent, and returns once all
    // of that can be read on the panel's end.
    void serve(int milliseconds);

    // What happened, in order: "enter", "echo", "version", "erase",
    // "record <address> <length>", "refuse <address>", "verify", "start",
    // "reset", "ignored" (a text frame outside the bootloader).
    QStringList events() const;
    // Every complete frame received, as it came.
    QList<QByteArray> frames() const;
    // Accepted records in order.
    QList<Record> records() const;
    // Frames that broke the protocol (bad checksum, bad length, stray bytes).
    QStringList faults() const;
    // The first size bytes of the flash.
    QByteArray flash(int size) const;

    // Replies as the bootloader frames them: start byte, hexadecimal text,
    // CRC text, end byte.
    static QByteArray textFrame(const QByteArray& hexText);
    // CRC-16/MODBUS, bit by bit: an account of its own beside the flasher's.
    static quint16 crc16(const QByteArray& bytes);

private:
    // Reads what the board's end holds now; false when it holds nothing.
    bool takeIn();
    // Until every announced frame has come in whole, at most kLineWaitMs.
    void takeInAnnounced();
    // Until the bytes written so far can be read on the panel's end.
    void waitUntilReadable(int bytes);
    void parse();
    void handleModbus(const QByteArray& frame);
    void handleText(const QByteArray& frame);
    void reply(const QByteArray& hexText);
    void writeNow(const QByteArray& bytes);
    void event(const QString& text);
    void fault(const QString& text);

    QString m_device;
    Behaviour m_behaviour;
    int m_fd = -1;      // the board's end (the pty master, in packet mode)
    int m_panel = -1;   // the panel's end, kept open to see what it can read
    bool m_frameDue = false;
    int m_written = 0;  // by the current wait

    QByteArray m_input;
    bool m_inBootloader = false;
    int m_echoesLeft = 0;
    int m_badVersionsLeft = 0;
    int m_refusalsLeft = 0;
    int m_acceptedRecords = 0;

    QByteArray m_heldForAnyWait;
    QByteArray m_heldForLongWait;

    mutable std::mutex m_mutex;
    QStringList m_events;
    QList<QByteArray> m_frames;
    QList<Record> m_records;
    QStringList m_faults;
    QByteArray m_flash;
};

Q_DECLARE_METATYPE(FakeBootloader::Behaviour)
