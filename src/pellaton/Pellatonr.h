#pragma once

// Writes the control board's application firmware through the board's serial
// bootloader: the bootloader's commands, their replies and waits, the
// programming record by record, the run's log and its progress messages.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <iostream>
#include <string>

namespace nncc {
class socket;
}
namespace serial {
class Serial;
}

class Pellatonr
{
public:
    // Every wait of a run goes through one of these, so tests can shorten them.
    using SleepFunction = std::function<void(int milliseconds)>;

    // The port and the status socket stay the caller's; status may be null
    // when no status socket could be made.
    Pellatonr(serial::Serial* port, const std::string& firmwarePath, nncc::socket* status,
              SleepFunction sleep = &Pellatonr::realSleep, std::ostream& out = std::cout);
    ~Pellatonr();

    Pellatonr(const Pellatonr&) = delete;
    Pellatonr& operator=(const Pellatonr&) = delete;

    // Waits the given time on the calling thread, resuming after signals.
    static void realSleep(int milliseconds);

    void log(const QString& text);

    // Reads the whole image and its expected CRC into memory. False when the
    // file cannot be read or is empty: nothing would be there to program.
    bool readImage();
    // Programs the image (read first when not done yet) record by record.
    bool programFlash();

    bool jumpToBootloader();
    // Null when the reply was not valid.
    QString requestVersion();
    bool eraseFlash();
    bool verifyCrc();
    void jumpToApp();

    void sendRaw(const QByteArray& bytes);
    // text: the start byte and the command's hexadecimal text.
    void send(const QByteArray& text);
    void sleep(int milliseconds);
    QByteArray receive(int maxBytes);
    bool verifyResponse(const QByteArray& reply, int command) const;

    // The expected CRC as four lower-case hexadecimal digits; empty until the
    // image was read.
    QString expectedCrc() const { return m_expectedCrc; }

private:
    void writeLine(const std::string& line);
    void sendCommand(const QByteArray& commandBytes);
    void publishProgress(float progress);

    nncc::socket* m_status;
    serial::Serial* m_port;
    QFile m_firmwareFile;
    QString m_expectedCrc;
    QFile m_logFile;

    QByteArray m_image;
    bool m_imageRead = false;
    SleepFunction m_sleep;
    std::ostream& m_out;
};
