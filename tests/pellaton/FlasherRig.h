#pragma once

// One flasher run against the fake bootloader on a pty pair, with a
// subscriber bound at the status endpoint and the board's temporary folder
// under a test root. The board answers within each of the flasher's waits,
// however busy the machine; the long waits are cut to 100 ms of real time
// (for the status socket to connect), the short ones take none.

#include "FakeBootloader.h"
#include "TestWorkDir.h"

#include "core/nncc/nncc.h"
#include "core/platform/Platform.h"
#include "pellaton/PellatonRun.h"

#include <nanomsg/nn.h>

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <QTcpServer>
#include <QTest>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

struct FlashResult
{
    int exitStatus = -1;
    QStringList lines;
    QByteArray log;
    // Every status message as it came over the wire.
    QList<QByteArray> status;
    QList<int> sleeps;

    QList<float> progress() const
    {
        QList<float> values;
        for (const QByteArray& raw : status) {
            nncc::message m;
            m.decode(reinterpret_cast<const unsigned char*>(raw.constData()), unsigned(raw.size()));
            if (m.size() == 2 && m.get_string(0) == "p")
                values << m.get<float>(1);
        }
        return values;
    }

    QStringList errors() const
    {
        QStringList texts;
        for (const QByteArray& raw : status) {
            nncc::message m;
            m.decode(reinterpret_cast<const unsigned char*>(raw.constData()), unsigned(raw.size()));
            if (m.size() == 2 && m.get_string(0) == "e")
                texts << QString::fromStdString(m.get_string(1));
        }
        return texts;
    }
};

class FlasherRig
{
public:
    FlasherRig()
        : m_root(false)
    {
        QDir(m_root.path()).mkpath(QStringLiteral("tmp"));
        Platform::setRoot(m_root.path());
    }

    ~FlasherRig()
    {
        if (m_board)
            m_board->stop();
        Platform::reset();
    }

    QString logPath() const { return m_root.filePath(QStringLiteral("tmp/sib.log")); }
    QString rootPath(const QString& name) const { return m_root.filePath(name); }
    QString device() const { return m_board ? m_board->device() : QString(); }
    QString endpoint() const { return m_endpoint; }
    FakeBootloader* board() const { return m_board.get(); }

    bool startBoard(const FakeBootloader::Behaviour& behaviour = {})
    {
        m_board = std::make_unique<FakeBootloader>(behaviour);
        return m_board->start();
    }

    // An endpoint on a port that was free a moment ago; bound by a subscriber
    // when asked.
    bool openStatus(bool bindSubscriber = true)
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return false;
        m_endpoint = QStringLiteral("tcp://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        if (!bindSubscriber)
            return true;
        m_subscriber = std::make_unique<nncc::subscribe_socket>();
        m_subscriber->set_option(NN_SOL_SOCKET, NN_RCVTIMEO, 50);
        m_subscriber->subscribe(std::string());
        m_subscriber->bind(m_endpoint.toStdString());
        return true;
    }

    QString writeImage(const QByteArray& content, const QString& name = QStringLiteral("image.bin"))
    {
        QFile file(m_root.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return file.fileName();
    }

    // Runs the flasher with these arguments, then stops the board, so that its
    // records can be read without a race.
    FlashResult run(const QStringList& arguments)
    {
        FlashResult result;
        std::vector<std::string> texts{"pellaton"};
        for (const QString& a : arguments)
            texts.push_back(a.toStdString());
        std::vector<const char*> argv;
        for (const std::string& t : texts)
            argv.push_back(t.c_str());
        argv.push_back(nullptr);

        std::ostringstream out;
        FakeBootloader* board = m_board.get();
        const auto sleep = [&result, board](int ms) {
            result.sleeps << ms;
            if (board)
                board->serve(ms);
            if (ms >= 500)
                Pellatonr::realSleep(100);
        };
        result.exitStatus = runPellaton(int(texts.size()), argv.data(), sleep, out);

        const QString text = QString::fromStdString(out.str());
        result.lines = text.split(QLatin1Char('\n'));
        if (!result.lines.isEmpty() && result.lines.last().isEmpty())
            result.lines.removeLast();
        QFile log(logPath());
        if (log.open(QIODevice::ReadOnly))
            result.log = log.readAll();
        if (m_subscriber)
            result.status = drainStatus();
        if (m_board)
            m_board->stop();
        return result;
    }

    // The usual three arguments for an image on the fake's line.
    FlashResult flash(const QString& image) { return run({image, device(), endpoint()}); }

private:
    QList<QByteArray> drainStatus()
    {
        QList<QByteArray> messages;
        for (;;) {
            try {
                const nncc::socket::zero_memory z = m_subscriber->receive_zero(true);
                if (!z.valid())
                    break;
                messages << QByteArray(z.buffer(), int(z.length()));
            } catch (const nncc::nnexcept&) {
                break; // nothing more within the time-out
            }
        }
        return messages;
    }

    TestWorkDir m_root;
    std::unique_ptr<FakeBootloader> m_board;
    std::unique_ptr<nncc::subscribe_socket> m_subscriber;
    QString m_endpoint;
};

// What the tests expect of a run.
namespace flashtest {

inline QByteArray imageOf(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 131 + 7) ^ (i >> 8));
    return image;
}

// The log as written: every entry followed by line feed and carriage return.
inline QByteArray logOf(const QStringList& entries)
{
    QByteArray log;
    for (const QString& entry : entries)
        log += entry.toUtf8() + "\n\r";
    return log;
}

inline QStringList repeated(const QString& text, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

// The standard output of a good run.
inline QStringList goodLines(const QString& image, const QString& device, const QString& endpoint)
{
    return QStringList{image + ' ' + device + ' ' + endpoint,
                       "SIB Update " + image + " via " + device,
                       "bootloader",
                       "bootloader version: 01.07",
                       "flash erased",
                       "update finished",
                       "crc match!"};
}

// The board's events with the repeats a slow machine can cause taken out:
// the flasher asks again, without a word, for a reply that came too late.
// Events the expectation itself repeats keep their count.
inline QStringList withoutSilentRetries(const QStringList& events, const QStringList& expected = {})
{
    QStringList counted;
    for (int i = 1; i < expected.size(); ++i) {
        if (expected.at(i) == expected.at(i - 1))
            counted << expected.at(i);
    }
    const QStringList silent{"enter", "version", "erase"};
    QStringList result;
    for (const QString& e : events) {
        if (!result.isEmpty() && result.last() == e && silent.contains(e) && !counted.contains(e))
            continue;
        result << e;
    }
    return result;
}

// A trailing "*" in an expected line accepts any rest of the line.
inline void compareLines(const QStringList& actual, const QStringList& expected)
{
    bool same = actual.size() == expected.size();
    for (int i = 0; same && i < actual.size(); ++i) {
        const QString& e = expected.at(i);
        same = e.endsWith(QLatin1Char('*')) ? actual.at(i).startsWith(e.chopped(1)) : actual.at(i) == e;
    }
    QVERIFY2(same, qPrintable(QStringLiteral("got:\n  %1\nexpected:\n  %2")
                                  .arg(actual.join(QLatin1String("\n  ")), expected.join(QLatin1String("\n  ")))));
}

} // namespace flashtest
