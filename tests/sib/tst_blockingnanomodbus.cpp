// The simulator transport against a scripted reply socket: request shapes,
// good replies, and every malformed or late reply failing without a throw
// and without holding the thread beyond the time-out.

#include "core/nncc/nncc.h"
#include "sib/BlockingNanoModbus.h"
#include "sib/ComPortConfig.h"

#include "TestRegistry.h"

#include <QElapsedTimer>

#include <nanomsg/nn.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using Bytes = std::vector<unsigned char>;

// What the scripted board does with one request: the raw bytes to send
// (none: no answer at all) after a delay.
struct Action
{
    // Gets the request, so that an answer can depend on the register count asked for. Left empty,
    // it means no answer.
    std::function<Bytes(const nncc::message&)> reply;
    int delayMs = 0;
};

// Returns the raw wire bytes rather than a message, so that a test can damage them before they are
// sent.
Bytes encode(const nncc::message& m)
{
    Bytes b(m.encoded_size());
    m.encode(b.data(), static_cast<unsigned>(b.size()));
    return b;
}

// The outer braces list the parts and the inner ones the bytes of a part: {{1}, {1}} is two parts
// of one byte, {{1, 0}} one part of two, and {{}} a single empty part.
nncc::message parts(std::initializer_list<Bytes> list)
{
    nncc::message m;
    for (const Bytes& p : list)
        m.add(p);
    return m;
}

// Register values 0x1000 + i for the count asked for, plus extra bytes.
Action registers(int extraBytes = 0, int delayMs = 0)
{
    return {[extraBytes](const nncc::message& req) {
                // The third part of a request carries the count, low byte first: 120 arrives as
                // 0x78, 0x00.
                const int count = req.at(2)[0] | (req.at(2)[1] << 8);
                Bytes data;
                for (int i = 0; i < count; ++i) {
                    // Low byte first here too, so register 1, value 0x1001, becomes 0x01, 0x10.
                    data.push_back(static_cast<unsigned char>((0x1000 + i) & 0xFF));
                    data.push_back(static_cast<unsigned char>((0x1000 + i) >> 8));
                }
                // A negative extraBytes cuts bytes off the end. For four registers, -1 leaves 7
                // bytes and +1 makes 9, where 8 are right. The count asked for must supply at
                // least as many bytes as are cut.
                if (extraBytes < 0)
                    data.resize(data.size() - static_cast<std::size_t>(-extraBytes));
                for (int i = 0; i < extraBytes; ++i)
                    data.push_back(0xEE);
                return encode(parts({data}));
            },
            delayMs};
}

// Answers any request with the same bytes. The lambda holds a copy, so the argument may be a
// temporary.
Action fixed(const Bytes& raw)
{
    return {[raw](const nncc::message&) { return raw; }, 0};
}

// Answers requests on its own thread, using up one scripted action per request in order. Once the
// constructor is done only that thread touches the socket; the script and the recorded requests
// are shared with the test under m_mutex.
class ScriptedBoard
{
public:
    explicit ScriptedBoard(const std::string& address)
    {
        // Without this limit receive() would block for good when no request comes, and the
        // destructor could never join the thread.
        m_socket.set_option(NN_SOL_SOCKET, NN_RCVTIMEO, 50);
        m_socket.bind(address);
        // Started in the body, when the socket is bound and all members exist. run() uses members
        // declared after m_thread, which would not yet be constructed in an initializer.
        m_thread = std::thread([this] { run(); });
    }
    // Joins before any member is destroyed. This can take as long as the receive time-out, or the
    // rest of a delayed reply.
    ~ScriptedBoard()
    {
        m_stop = true;
        m_thread.join();
    }
    // Call this before the request is made: a request that finds no action is recorded but gets no
    // answer. Further calls add to the end of the queue.
    void script(std::initializer_list<Action> actions)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Action& a : actions)
            m_actions.push_back(a);
    }
    // Returns a copy taken under the lock. A request is recorded before it is answered, so once
    // the master has its reply the request is in here.
    std::vector<nncc::message> requests()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    void run()
    {
        while (!m_stop) {
            nncc::message req;
            try {
                if (!m_socket.receive(req, true))
                    continue;
            } catch (const nncc::nnexcept&) {
                continue; // receive time-out: look at the stop flag
            }
            Action action;
            {
                // Held only while the queue and the record are touched, not during the delay or
                // the send, so script() and requests() do not wait for a slow reply.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(req);
                if (m_actions.empty())
                    continue;
                action = m_actions.front();
                m_actions.pop_front();
            }
            if (action.delayMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(action.delayMs));
            const Bytes raw = action.reply ? action.reply(req) : Bytes();
            // An empty result sends nothing at all, which leaves the master to run into its
            // time-out.
            if (!raw.empty())
                m_socket.send(reinterpret_cast<const char*>(raw.data()), static_cast<unsigned>(raw.size()), 0);
        }
    }

    nncc::reply_socket m_socket;
    std::thread m_thread;
    // Atomic because the destructor sets it while run() reads it without the mutex.
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::deque<Action> m_actions;
    std::vector<nncc::message> m_requests;
};

// Yields -1 for a part that is not exactly two bytes long. No real value is negative, so a wrong
// length fails the comparison.
int le16(const nncc::message::part& p)
{
    return p.size() == 2 ? (p[0] | (p[1] << 8)) : -1;
}

// Long enough that a loaded machine running sanitised builds still answers in
// time; the late-reply cases wait a little longer than this.
constexpr int TimeoutMs = 400;

} // namespace

class TestBlockingNanoModbus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readRequestAndGoodReply();
    void writeRequestShape();
    void readReplies_data();
    void readReplies();
    void writeReplies_data();
    void writeReplies();
    void lateReplyFailsAndDoesNotLeakIntoTheNext();
    void noPeerFailsWithinTheTimeout();
    void simulatorHostMustBeAnIpAddress();
    void comPortParity();

private:
    std::unique_ptr<ScriptedBoard> m_board;
    std::unique_ptr<BlockingNanoModbus> m_master;
    int m_round = 0;
};

void TestBlockingNanoModbus::init()
{
    // Qt Test runs init() before every test and every data row, so each gets an address of its own
    // and cannot meet a socket from an earlier round.
    const std::string address = "inproc://board-" + std::to_string(++m_round);
    m_board = std::make_unique<ScriptedBoard>(address);
    m_master = std::make_unique<BlockingNanoModbus>(address, 1, TimeoutMs);
    QVERIFY(m_master->isUsable());
}

void TestBlockingNanoModbus::cleanup()
{
    m_master.reset();
    m_board.reset();
}

void TestBlockingNanoModbus::readRequestAndGoodReply()
{
    m_board->script({registers()});
    unsigned short dest[120] = {};
    // 120 registers make a 240-byte reply; checking the first and the last one shows that the
    // whole range was copied in place.
    QVERIFY(m_master->readRegisters(240, 120, dest));
    QCOMPARE(dest[0], 0x1000);
    QCOMPARE(dest[119], 0x1000 + 119);

    const auto reqs = m_board->requests();
    // Exactly one request also means that a good reply causes no repeat.
    QCOMPARE(reqs.size(), std::size_t(1));
    QCOMPARE(reqs[0].size(), std::size_t(3));
    QCOMPARE(le16(reqs[0].at(0)), 1);
    QCOMPARE(le16(reqs[0].at(1)), 240);
    QCOMPARE(le16(reqs[0].at(2)), 120);
}

void TestBlockingNanoModbus::writeRequestShape()
{
    m_board->script({fixed(encode(parts({{1}})))});
    const unsigned short words[3] = {0x0E07, 0x0305, 2024};
    QVERIFY(m_master->writeRegisters(104, 3, words));
    const auto reqs = m_board->requests();
    QCOMPARE(reqs[0].size(), std::size_t(4));
    QCOMPARE(le16(reqs[0].at(1)), 104);
    QCOMPARE(le16(reqs[0].at(2)), 3);
    // Each word goes out low byte first: 0x0E07 as 07 0E, and 2024, which is 0x07E8, as E8 07.
    QCOMPARE(reqs[0].at(3), (Bytes{0x07, 0x0E, 0x05, 0x03, 0xE8, 0x07}));
}

void TestBlockingNanoModbus::readReplies_data()
{
    // An index into the actions array of readReplies(), so rows and array entries must be kept in
    // step.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ok");
    QTest::newRow("short") << 0 << 4 << false;
    QTest::newRow("long") << 1 << 4 << false;
    QTest::newRow("zero parts") << 2 << 4 << false;
    QTest::newRow("further parts ignored") << 3 << 4 << true;
    // Zero registers need zero bytes, so an empty part has just the right length.
    QTest::newRow("empty part for zero registers") << 4 << 0 << true;
    QTest::newRow("undecodable bytes") << 5 << 4 << false;
    // The parts present are the message.
    QTest::newRow("framing counts a part too many") << 6 << 4 << true;
    QTest::newRow("empty nanomsg message") << 7 << 4 << false;
}

void TestBlockingNanoModbus::readReplies()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(bool, ok);
    const Bytes good = {0x00, 0x10, 0x01, 0x10, 0x02, 0x10, 0x03, 0x10};
    Bytes counted = encode(parts({good}));
    counted[1] = 2; // says two parts, carries one
    const Action actions[] = {
        registers(-1),
        registers(+1),
        fixed(encode(nncc::message())),
        fixed(encode(parts({good, {1, 2, 3}}))),
        fixed(encode(parts({{}}))),
        fixed({0x00, 0x03, 0x00, 0x09, 0x01}),
        fixed(counted),
        {[](const nncc::message&) { return Bytes(); }, 0},
    };
    m_board->script({actions[kind]});
    // A marker that no scripted reply contains as a register value, so any write to the buffer is
    // noticed.
    unsigned short dest[4] = {7, 7, 7, 7};
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(m_master->readRegisters(300, count, dest), ok);
    QVERIFY(clock.elapsed() < 3 * TimeoutMs);
    if (ok && count > 0) {
        QCOMPARE(dest[3], 0x1003);
    } else if (!ok) {
        // A failed read must leave the buffer alone as a whole. Even the short reply, which still
        // holds three complete registers, may not be copied in part.
        for (unsigned short d : dest)
            QCOMPARE(d, 7); // untouched
    }
}

void TestBlockingNanoModbus::writeReplies_data()
{
    QTest::addColumn<QByteArray>("reply"); // the encoded reply
    QTest::addColumn<bool>("ok");
    auto enc = [](const nncc::message& m) {
        const Bytes b = encode(m);
        return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
    };
    // Success takes exactly one part of exactly one non-zero byte; 7 counts as much as 1. The rows
    // below each break one of these conditions.
    QTest::newRow("byte 1") << enc(parts({{1}})) << true;
    QTest::newRow("byte 7") << enc(parts({{7}})) << true;
    QTest::newRow("byte 0") << enc(parts({{0}})) << false;
    QTest::newRow("two parts") << enc(parts({{1}, {1}})) << false;
    QTest::newRow("no parts") << enc(nncc::message()) << false;
    QTest::newRow("two-byte part") << enc(parts({{1, 0}})) << false;
    QTest::newRow("empty part") << enc(parts({{}})) << false;
}

void TestBlockingNanoModbus::writeReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    m_board->script({fixed(Bytes(reply.begin(), reply.end()))});
    const unsigned short value = 1;
    QCOMPARE(m_master->writeRegisters(0, 1, &value), ok);
}

void TestBlockingNanoModbus::lateReplyFailsAndDoesNotLeakIntoTheNext()
{
    // The first reply comes after the time-out, with other values; the board
    // answers the second request right after it.
    m_board->script({{[](const nncc::message&) { return encode(parts({{0xAD, 0xDE}})); }, TimeoutMs + 50},
                     registers()});
    unsigned short dest[1] = {0};
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!m_master->readRegisters(120, 1, dest));
    // The first read must give up at about 400 ms, and stay below 800 ms, rather than wait on for
    // the reply.
    QVERIFY(clock.elapsed() < 2 * TimeoutMs);
    QCOMPARE(dest[0], 0);
    // Sent at about 400 ms, while the board still sleeps until about 450 ms. The late 0xDEAD can
    // thus arrive during this call and must not be taken for its answer, which is 0x1000.
    QVERIFY(m_master->readRegisters(120, 1, dest));
    QCOMPARE(dest[0], 0x1000);
}

void TestBlockingNanoModbus::noPeerFailsWithinTheTimeout()
{
    // Nothing is bound to this address, so neither call can reach a board.
    BlockingNanoModbus lonely("inproc://nobody-here", 1, TimeoutMs);
    unsigned short dest[2] = {};
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!lonely.readRegisters(120, 2, dest));
    QVERIFY(!lonely.writeRegisters(17, 1, dest));
    // Covers both calls together: two time-outs make 800 ms, and the limit of 2400 ms leaves room
    // for a slow machine.
    QVERIFY(clock.elapsed() < 6 * TimeoutMs);
}

void TestBlockingNanoModbus::simulatorHostMustBeAnIpAddress()
{
    QCOMPARE(BlockingNanoModbus::simulatorAddress("127.0.0.1"), std::string("tcp://127.0.0.1:2345"));
    // An IPv6 address gets brackets, which keep its own colons apart from the one before the port.
    QCOMPARE(BlockingNanoModbus::simulatorAddress("::1"), std::string("tcp://[::1]:2345"));
    QCOMPARE(BlockingNanoModbus::simulatorAddress("board.example"), std::string());
    // The port is added by simulatorAddress() itself, so a host that already carries one is
    // refused with an empty string, just as a host name is.
    QCOMPARE(BlockingNanoModbus::simulatorAddress("127.0.0.1:80"), std::string());
    QVERIFY(BlockingNanoModbus::isAcceptedAddress("tcp://10.0.0.2:2345"));
    QVERIFY(!BlockingNanoModbus::isAcceptedAddress("tcp://localhost:2345"));
    // nanomsg lets a local interface be named before a semicolon; that form is refused even with a
    // numeric host after it.
    QVERIFY(!BlockingNanoModbus::isAcceptedAddress("tcp://eth0;10.0.0.2:2345"));

    // A refused address does not throw from the constructor: the object exists, reports itself as
    // unusable and fails its reads.
    BlockingNanoModbus named("tcp://localhost:2345", 1, TimeoutMs);
    QVERIFY(!named.isUsable());
    unsigned short dest[1] = {};
    QVERIFY(!named.readRegisters(120, 1, dest));
}

void TestBlockingNanoModbus::comPortParity()
{
    QCOMPARE(ComPortConfig("/dev/x", 115200, 8, ComPortConfig::None, 1).getParityChar(), 'N');
    QCOMPARE(ComPortConfig("/dev/x", 115200, 8, ComPortConfig::Even, 1).getParityChar(), 'E');
    QCOMPARE(ComPortConfig("/dev/x", 115200, 8, ComPortConfig::Odd, 1).getParityChar(), 'O');
    // The cast passes a value for which no parity letter is expected; the answer is then '\0', not
    // a default such as 'N'.
    QCOMPARE(ComPortConfig("/dev/x", 115200, 8, static_cast<ComPortConfig::Parity>(3), 1).getParityChar(), '\0');
    QCOMPARE(QString(ComPortConfig("/dev/ttyUSB0", 115200, 8, ComPortConfig::None, 1).getPortName()),
             QStringLiteral("/dev/ttyUSB0"));
}

KAVREL_TEST_GUILESS_MAIN(TestBlockingNanoModbus)
#include "tst_blockingnanomodbus.moc"
