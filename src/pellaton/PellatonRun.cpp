#include "pellaton/PellatonRun.h"

#include "core/nncc/message.h"
#include "core/nncc/socket_types.h"
#include "pellaton/UpdaterException.h"

#include <serial.h>

#include <memory>
#include <string>

namespace {

constexpr int BootloaderAttempts = 11;
constexpr int VersionAttempts = 11;
constexpr int EraseAttempts = 11;
constexpr int BootloaderPause = 50;
constexpr int BoardWait = 5000;
constexpr int StatusPause = 500;
// A full record frame takes about 13 ms on the line; the driver normally takes
// it at once.
constexpr uint32_t WriteTimeout = 1000;

void writeLine(std::ostream& out, const std::string& line)
{
    out << line << '\n';
    out.flush();
}

std::string argument(int argc, const char* const argv[], int position, const char* fallback)
{
    return argc > position && argv[position] ? std::string(argv[position]) : std::string(fallback);
}

// Everything that touches the board; the port and the flasher end with it,
// so the log is closed and the port released before a failure is published.
void update(const std::string& firmwarePath, const std::string& device, nncc::socket* status,
            const Pellatonr::SleepFunction& sleep, std::ostream& out)
{
    // Reads return at once with what the driver holds. Writes get a bound of
    // their own: the serial library gives up a write whose time-out is zero
    // before it has written a byte.
    serial::Serial port(device, 115200, serial::Timeout(0, 0, 0, WriteTimeout, 0), serial::eightbits,
                        serial::parity_none, serial::stopbits_one, serial::flowcontrol_none);
    Pellatonr flasher(&port, firmwarePath, status, sleep, out);

    // An image that cannot be read must fail before the board's flash is
    // erased, not after.
    if (!flasher.readImage()) {
        writeLine(out, "update failed");
        throw UpdaterException("Progamming Flash Problem!");
    }

    bool entered = false;
    for (int attempt = 0; attempt < BootloaderAttempts && !entered; ++attempt) {
        entered = flasher.jumpToBootloader();
        if (!entered)
            sleep(BootloaderPause);
    }
    if (!entered)
        throw UpdaterException("Communication with SIB failed !");
    writeLine(out, "bootloader");
    flasher.log(QStringLiteral("bootloader entered"));

    QString version;
    for (int attempt = 0; attempt < VersionAttempts && version.isEmpty(); ++attempt)
        version = flasher.requestVersion();
    if (version.isEmpty())
        throw UpdaterException("Communication with SIB failed!");
    writeLine(out, "bootloader version: " + version.toStdString());
    flasher.log(QStringLiteral("bootloader v: ") + version);

    bool erased = false;
    for (int attempt = 0; attempt < EraseAttempts && !erased; ++attempt)
        erased = flasher.eraseFlash();
    if (!erased)
        throw UpdaterException("Erase Flash Problem!");
    writeLine(out, "flash erased");
    flasher.log(QStringLiteral("flash erased"));

    if (!flasher.programFlash()) {
        writeLine(out, "update failed");
        throw UpdaterException("Progamming Flash Problem!");
    }
    writeLine(out, "update finished");
    flasher.log(QStringLiteral("programming finished"));

    sleep(BoardWait);
    // A board whose flash does not match stays in its bootloader, where the
    // next attempt can reach it; starting firmware known to be corrupt could
    // leave it unreachable.
    if (!flasher.verifyCrc()) {
        writeLine(out, "crc mismatch");
        throw UpdaterException("Crc Mismatch!");
    }
    writeLine(out, "crc match!");
    flasher.log(QStringLiteral("crc match!"));
    sleep(BoardWait);
    flasher.jumpToApp();
}

void publishError(nncc::socket* status, const char* text, const Pellatonr::SleepFunction& sleep)
{
    if (!status)
        return;
    try {
        nncc::message message;
        message.add("e");
        message.add(text);
        status->send(message, 0);
        sleep(StatusPause);
    } catch (const std::exception&) {
        // The status socket itself failed; the exit status still tells.
    }
}

} // namespace

int runPellaton(int argc, const char* const argv[], const Pellatonr::SleepFunction& sleep, std::ostream& out)
{
    const std::string firmwarePath = argument(argc, argv, 1, "");
    const std::string device = argument(argc, argv, 2, "/dev/ttymxc0");
    const std::string endpoint = argument(argc, argv, 3, "tcp://127.0.0.1:58315");

    std::unique_ptr<nncc::socket> status;
    try {
        status = std::make_unique<nncc::publish_socket>();
        status->connect(endpoint);
        sleep(StatusPause);
    } catch (const std::exception&) {
        writeLine(out, "no status notification");
    }

    writeLine(out, firmwarePath + " " + device + " " + endpoint);

    int exitStatus = 0;
    try {
        update(firmwarePath, device, status.get(), sleep, out);
    } catch (const UpdaterException& e) {
        writeLine(out, std::string("Updater Exception: ") + e.what());
        publishError(status.get(), e.what(), sleep);
        exitStatus = 1;
    } catch (const std::exception& e) {
        writeLine(out, std::string("Exception ") + e.what());
        publishError(status.get(), e.what(), sleep);
        exitStatus = 1;
    }
    return exitStatus;
}
