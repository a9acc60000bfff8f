// The fake control board as a process: the simulator exchange and the demo
// door over real nanomsg sockets, the control channel, injected faults.

#include "FakeBoard.h"
#include "StateWait.h"
#include "TestRegistry.h"
#include "WriteLagCases.h"

#include <QElapsedTimer>
#include <QProcess>

#include <nanomsg/nn.h>
#include <nanomsg/reqrep.h>

#include <cstring>
#include <memory>
#include <poll.h>

namespace {

// The multi-part framing written out by hand, so that these tests pin the
// bytes on the wire rather than any one codec.
QByteArray frame(const QList<QByteArray>& parts)
{
    QByteArray bytes;
    // The part count and each length go out high byte first, the opposite of the register bytes
    // u16() makes. Thus frame({ u16(1), u16(240) }) gives 0002, then 0002 0100, then 0002 f000.
    bytes.append(char(parts.size() >> 8)).append(char(parts.size() & 0xff));
    for (const QByteArray& part : parts) {
        bytes.append(char(part.size() >> 8)).append(char(part.size() & 0xff));
        bytes.append(part);
    }
    return bytes;
}

// Strict: every announced part present, nothing left over.
bool unframe(const QByteArray& bytes, QList<QByteArray>* parts)
{
    // Parts decoded before an error stay in the list, so the result counts only when true is
    // returned. The bytes 0000 are valid and give true with an empty list, which is why callers
    // also check the number of parts.
    parts->clear();
    if (bytes.size() < 2)
        return false;
    // Without the quint8 casts a byte of 0x80 or more could be sign-extended where char is signed,
    // and would spoil the high bits of the count.
    const int count = (quint8(bytes[0]) << 8) | quint8(bytes[1]);
    int at = 2;
    for (int i = 0; i < count; ++i) {
        if (at + 2 > bytes.size())
            return false;
        const int length = (quint8(bytes[at]) << 8) | quint8(bytes[at + 1]);
        // mid() would quietly return a shorter part, so the length is checked first. For
        // 00010005ab the length is 5 and 2 + 2 + 5 = 9 exceeds the 5 bytes present, so the frame
        // is rejected.
        if (at + 2 + length > bytes.size())
            return false;
        parts->append(bytes.mid(at + 2, length));
        at += 2 + length;
    }
    return at == bytes.size();
}

// Low byte first: 240 becomes f0 00. Bits above the sixteenth are dropped, so a larger value would
// wrap without notice.
QByteArray u16(int value)
{
    QByteArray bytes;
    bytes.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
    return bytes;
}

// Values follow each other with no count or separator: { 3591, 773 } becomes 07 0e 05 03. An empty
// list gives an empty part, not a missing one.
QByteArray registerData(const QVector<quint16>& values)
{
    QByteArray bytes;
    for (quint16 v : values)
        bytes.append(u16(v));
    return bytes;
}

// Three parts make a read; a fourth part, the data, makes the request a write. Both helpers
// address slave 1 unless told otherwise.
QByteArray readRequest(int address, int count, int slave = 1)
{
    return frame({ u16(slave), u16(address), u16(count) });
}

// The count is taken from the values, so it always agrees with the data. A request in which the
// two disagree has to be framed by hand, as refusedRequests_data() does.
QByteArray writeRequest(int address, const QVector<quint16>& values, int slave = 1)
{
    return frame({ u16(slave), u16(address), u16(values.size()), registerData(values) });
}

// Adjacent string literals are joined before the call, so callers can split the digits at part
// borders without changing the bytes.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A request socket like the panel's, but with time-outs: a broken fake fails
// the test instead of hanging it.
class Client
{
public:
    explicit Client(const QString& endpoint)
    {
        // The time-outs are in milliseconds, so a lost reply costs a test five seconds at most.
        // Any delay a test injects has to stay well below that, or receive() gives up before the
        // reply is due.
        m_socket = nn_socket(AF_SP, NN_REQ);
        const int timeout = 5000;
        nn_setsockopt(m_socket, NN_SOL_SOCKET, NN_RCVTIMEO, &timeout, sizeof timeout);
        nn_setsockopt(m_socket, NN_SOL_SOCKET, NN_SNDTIMEO, &timeout, sizeof timeout);
        nn_connect(m_socket, endpoint.toUtf8().constData());
    }
    ~Client() { nn_close(m_socket); }
    // The object owns its socket; a copy would close the same descriptor a second time.
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // A failure comes back as readable text in place of a reply, so a failed comparison shows what
    // went wrong. unframe() rejects both texts: the first two bytes read as a huge count and the
    // next two as a length far past the end.
    QByteArray exchange(const QByteArray& request)
    {
        return send(request) ? receive() : QByteArray("send failed");
    }

    // A request socket has one request outstanding at a time. Sending again before receive()
    // abandons the earlier request and its reply.
    bool send(const QByteArray& request)
    {
        return nn_send(m_socket, request.constData(), size_t(request.size()), 0) >= 0;
    }

    QByteArray receive(int flags = 0)
    {
        void* buffer = nullptr;
        // With NN_MSG the library allocates the buffer and stores its address here. The bytes are
        // copied into the QByteArray before nn_freemsg() releases it; on failure there is nothing
        // to free.
        const int length = nn_recv(m_socket, &buffer, NN_MSG, flags);
        if (length < 0)
            return QByteArray("no reply");
        QByteArray reply(static_cast<const char*>(buffer), length);
        nn_freemsg(buffer);
        return reply;
    }

    // Without consuming: a request socket would drop the reply it took.
    bool replyWaiting() const
    {
        int fd = -1;
        size_t size = sizeof fd;
        // NN_RCVFD gives a descriptor that polls as readable while a message can be received. It
        // belongs to the socket and must not be read or closed here. The zero time-out makes the
        // poll return at once.
        nn_getsockopt(m_socket, NN_SOL_SOCKET, NN_RCVFD, &fd, &size);
        pollfd p { fd, POLLIN, 0 };
        return ::poll(&p, 1, 0) == 1;
    }

private:
    int m_socket = -1;
};

} // namespace

// One board process and one client socket serve all the tests. What keeps the tests apart is
// init() and cleanup(), which Qt Test runs around each test function and each of its data rows, so
// new state that survives powerUp() must be reset in cleanup().
class TestFakeBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void readsOverSimulator_data();
    void readsOverSimulator();
    void readWireFormat();
    void writesOverSimulator();
    void refusedRequests_data();
    void refusedRequests();
    void controlSetShowsInReadsNotInLog();
    void shutdownAnswerShowsInLog();
    void faultedReads_data();
    void faultedReads();
    void faultsAreCountedAndCleared();
    void faultedWrites();
    void faultForOneRegister();
    void lateReply();
    void writeLag_data();
    void writeLag();
    void writeLagRefusesBadArguments_data();
    void writeLagRefusesBadArguments();
    void stepLagCommand_data();
    void stepLagCommand();
    void demoDoor();
    void portInUseIsAnError();
    void endOfControlInputEndsTheFake();

private:
    FakeBoard m_board;
    // Created only after the board has started, because the endpoint is asked of the running
    // board.
    std::unique_ptr<Client> m_client;
};

void TestFakeBoard::initTestCase()
{
    QVERIFY2(m_board.start(), qPrintable(m_board.errorString()));
    m_client = std::make_unique<Client>(m_board.simulatorEndpoint());
}

// The tests count log entries from zero and expect registers such as 17 and 107 to read 0, so they
// depend on this reset having emptied the log, the registers' changes and any pending faults.
void TestFakeBoard::init()
{
    QVERIFY2(m_board.powerUp(), qPrintable(m_board.errorString()));
}

void TestFakeBoard::cleanup()
{
    // powerup keeps the lag.
    QVERIFY2(m_board.setWriteLag(0), qPrintable(m_board.errorString()));
}

void TestFakeBoard::cleanupTestCase()
{
    // The client's socket is closed before the board is told to stop, so no connection from this
    // side is open during the shutdown.
    m_client.reset();
    QVERIFY2(m_board.stop(), qPrintable(m_board.errorString() + m_board.logText()));
}

void TestFakeBoard::readsOverSimulator_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("count");

    QTest::newRow("configuration and tunables status") << 240 << 2;
    QTest::newRow("first half of the status image") << 120 << 120;
    QTest::newRow("second half of the status image") << 240 << 120;
    QTest::newRow("assertion report") << 1433 << 19;
    // The bank ends at 2047: this row is the last address that can be read, and
    // refusedRequests_data() covers reads and writes that run past it.
    QTest::newRow("last register") << 2047 << 1;
    QTest::newRow("no registers") << 100 << 0;
}

void TestFakeBoard::readsOverSimulator()
{
    QFETCH(int, address);
    QFETCH(int, count);

    QList<QByteArray> parts;
    QVERIFY(unframe(m_client->exchange(readRequest(address, count)), &parts));
    QCOMPARE(parts.size(), 1);
    // The expected values come through the control channel, so the two ways into the board are
    // checked against each other. For a count of 0 the control channel is not asked, and the reply
    // must be a single part of length zero.
    const QVector<quint16> expected = count ? m_board.registers(address, count) : QVector<quint16>();
    QCOMPARE(expected.size(), count);
    QCOMPARE(parts[0], registerData(expected));
}

// Both directions are literal bytes and bypass frame() and u16(), so a mistake in those helpers
// cannot cancel itself out here. In the request f000 is 240, low byte first.
void TestFakeBoard::readWireFormat()
{
    // Slave 1, register 240, 2 registers -> one part of 2 x 2 bytes: 2 and 2.
    QCOMPARE(m_client->exchange(hex("0003" "00020100" "0002f000" "00020200")), hex("0001" "000402000200"));
}

void TestFakeBoard::writesOverSimulator()
{
    // A write is answered by one part of one byte: 01 when it was carried out, 00 when it was
    // refused.
    QCOMPARE(m_client->exchange(writeRequest(17, { 3 })), hex("0001000101"));
    QCOMPARE(m_client->exchange(writeRequest(104, { 3591, 773, 2024 })), hex("0001000101"));
    QCOMPARE(m_board.registerValue(17), 3);
    QCOMPARE(m_board.registers(104, 3), QVector<quint16>({ 3591, 773, 2024 }));

    const QVector<FakeBoard::Write> writes = m_board.writes();
    QCOMPARE(writes.size(), 2);
    QCOMPARE(writes[0].source, QStringLiteral("sim"));
    QCOMPARE(writes[0].address, 17);
    QCOMPARE(writes[0].values, QVector<quint16>({ 3 }));
    QCOMPARE(writes[1].address, 104);
    QCOMPARE(writes[1].values, QVector<quint16>({ 3591, 773, 2024 }));
    // Two writes may fall within the same millisecond, so equal times have to pass.
    QVERIFY(writes[1].msecs >= writes[0].msecs);
    // Register 105 lies inside the write of 104 to 106, so writesTo() must find writes that cover
    // an address, not just those that start there.
    QCOMPARE(m_board.writesTo(105).size(), 1);

    QVERIFY(m_board.clearWrites());
    QVERIFY(m_board.writes().isEmpty());
}

void TestFakeBoard::refusedRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    // The form of a refusal depends on the request. Four well-formed parts are taken as a write
    // and answered with a 00 byte; reads and anything undecodable or of another shape get a reply
    // without parts.
    const QByteArray noParts = hex("0000");
    const QByteArray writeFailed = hex("0001000100");
    QTest::newRow("undecodable bytes") << hex("00") << noParts;
    QTest::newRow("length field past the end") << hex("00010005ab") << noParts;
    QTest::newRow("two parts") << frame({ u16(1), u16(240) }) << noParts;
    QTest::newRow("five parts") << frame({ u16(1), u16(17), u16(1), u16(3), u16(0) }) << noParts;
    QTest::newRow("address of one byte") << frame({ u16(1), QByteArray(1, '\0'), u16(1) }) << noParts;
    // Registers 2040 to 2049 would be needed, but the bank ends at 2047. The write row below
    // likewise needs 2048.
    QTest::newRow("read past the bank") << readRequest(2040, 10) << noParts;
    QTest::newRow("read for slave 2") << readRequest(240, 2, 2) << noParts;
    QTest::newRow("write past the bank") << writeRequest(2047, { 1, 2 }) << writeFailed;
    QTest::newRow("write for slave 2") << writeRequest(17, { 3 }, 2) << writeFailed;
    // Two registers need four bytes of data and only two are sent.
    QTest::newRow("write data shorter than the count")
        << frame({ u16(1), u16(17), u16(2), u16(3) }) << writeFailed;
}

void TestFakeBoard::refusedRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);

    QCOMPARE(m_client->exchange(request), reply);
    QVERIFY(m_board.writes().isEmpty());
    // Register 17 is the target of the rows for slave 2, the short data and the five parts, so a
    // partly executed write would show here.
    QCOMPARE(m_board.registerValue(17), 0);
    // Still serving.
    QCOMPARE(m_client->exchange(readRequest(240, 1)), frame({ u16(2) }));
}

void TestFakeBoard::controlSetShowsInReadsNotInLog()
{
    QVERIFY(m_board.setRegisters(159, { 30000, 65535 }));
    QCOMPARE(m_client->exchange(readRequest(159, 2)), frame({ registerData({ 30000, 65535 }) }));
    QVERIFY(m_board.writes().isEmpty());

    // Bad commands are refused with a reason and change nothing.
    QVERIFY(!m_board.command(QStringLiteral("set 2048 1")));
    QVERIFY(m_board.errorString().startsWith(QLatin1String("error")));
    // 65536 is one more than a register holds. If it wrapped instead of being refused, register
    // 159 would become 0 and the last check would catch it.
    QVERIFY(!m_board.command(QStringLiteral("set 159 65536")));
    QVERIFY(!m_board.command(QStringLiteral("fault sometimes")));
    QVERIFY(!m_board.command(QStringLiteral("frobnicate")));
    QCOMPARE(m_board.registerValue(159), 30000);
}

void TestFakeBoard::shutdownAnswerShowsInLog()
{
    // The written 2 goes into the log but does not replace the 1 set here. A test that waits for
    // the panel's answer must therefore look at writesTo(137), not at the register.
    QVERIFY(m_board.setRegister(137, 1));
    QCOMPARE(m_client->exchange(writeRequest(137, { 2 })), hex("0001000101"));
    QCOMPARE(m_client->exchange(writeRequest(137, { 2 })), hex("0001000101"));
    const QVector<FakeBoard::Write> answers = m_board.writesTo(137);
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers[1].values, QVector<quint16>({ 2 }));
    // The board keeps asking until it cuts the power.
    QCOMPARE(m_board.registerValue(137), 1);
}

void TestFakeBoard::faultedReads_data()
{
    QTest::addColumn<FakeBoard::Fault>("fault");
    QTest::addColumn<QByteArray>("reply");

    // A read of registers 240-241, both 2.
    QTest::newRow("fail") << FakeBoard::Fault::Fail << hex("0000");
    // The good part is 02 00 02 00. This reply drops its last byte and the next row adds a zero
    // byte; in both the length field matches the damaged data, so the frame itself still decodes.
    QTest::newRow("short") << FakeBoard::Fault::Short << hex("0001" "0003020002");
    QTest::newRow("long") << FakeBoard::Fault::Long << hex("0001" "00050200020000");
    QTest::newRow("no parts") << FakeBoard::Fault::NoParts << hex("0000");
    QTest::newRow("extra part") << FakeBoard::Fault::ExtraPart << hex("0002" "000402000200" "000100");
    // Two parts are announced and one follows, so unframe() would fail when it looks for the
    // second length. The extra part row has the same count but does carry its second part.
    QTest::newRow("part count too high") << FakeBoard::Fault::BadCount << hex("0002" "000402000200");
    QTest::newRow("garbage") << FakeBoard::Fault::Garbage << hex("0005ff");
}

void TestFakeBoard::faultedReads()
{
    QFETCH(FakeBoard::Fault, fault);
    QFETCH(QByteArray, reply);

    QVERIFY(m_board.injectFault(fault));
    QCOMPARE(m_client->exchange(readRequest(240, 2)), reply);
    // One fault, one reply.
    QCOMPARE(m_client->exchange(readRequest(240, 2)), frame({ registerData({ 2, 2 }) }));
}

void TestFakeBoard::faultsAreCountedAndCleared()
{
    const QByteArray good = frame({ registerData({ 2 }) });
    QVERIFY(m_board.injectFault(FakeBoard::Fault::NoParts, 2));
    QCOMPARE(m_client->exchange(readRequest(240, 1)), hex("0000"));
    QCOMPARE(m_client->exchange(readRequest(240, 1)), hex("0000"));
    QCOMPARE(m_client->exchange(readRequest(240, 1)), good);

    // Malformed requests do not use up a fault.
    QVERIFY(m_board.injectFault(FakeBoard::Fault::NoParts));
    // The reply to a malformed request is the same 0000 that the fault would produce, so the reply
    // alone proves nothing. The count of pending faults, still 1, shows that the fault was not
    // used.
    QCOMPARE(m_client->exchange(hex("00")), hex("0000"));
    QStringList pending;
    QVERIFY(m_board.command(QStringLiteral("faults"), &pending));
    QCOMPARE(pending, QStringList { QStringLiteral("1") });

    QVERIFY(m_board.clearFaults());
    QCOMPARE(m_client->exchange(readRequest(240, 1)), good);

    // Unlike the lag, a pending fault does not outlive powerUp().
    QVERIFY(m_board.injectFault(FakeBoard::Fault::Fail));
    QVERIFY(m_board.powerUp());
    QCOMPARE(m_client->exchange(readRequest(240, 1)), good);
}

void TestFakeBoard::faultedWrites()
{
    // A refused write is not carried out.
    QVERIFY(m_board.injectFault(FakeBoard::Fault::Fail));
    QCOMPARE(m_client->exchange(writeRequest(107, { 1 })), hex("0001000100"));
    QCOMPARE(m_board.registerValue(107), 0);
    // Register 244 follows 107, as the accepted write further down shows, so it must stay 0 as
    // well when the write is refused.
    QCOMPARE(m_board.registerValue(244), 0);
    QVERIFY(m_board.writes().isEmpty());

    // A damaged answer does not undo the write: the panel cannot tell.
    QVERIFY(m_board.injectFault(FakeBoard::Fault::Short));
    // The one-byte answer 01 loses its only byte, leaving a part of length zero. With the extra
    // part below, 01 is followed by a second part holding 00.
    QCOMPARE(m_client->exchange(writeRequest(107, { 1 })), hex("00010000"));
    QVERIFY(m_board.injectFault(FakeBoard::Fault::ExtraPart));
    QCOMPARE(m_client->exchange(writeRequest(17, { 4 })), hex("0002000101000100"));
    QCOMPARE(m_board.registerValue(244), 1);
    QCOMPARE(m_board.registerValue(17), 4);
    QCOMPARE(m_board.writes().size(), 2);
}

// A fault meant for one register waits for a request that covers it; the
// requests before it pass untouched, in either direction.
void TestFakeBoard::faultForOneRegister()
{
    const QByteArray good = frame({ registerData({ 2 }) });
    const QByteArray written = hex("0001000101");
    const QByteArray refused = hex("0001000100");
    QVERIFY(m_board.command(QStringLiteral("fault fail 1 0 @17")));
    QCOMPARE(m_client->exchange(readRequest(240, 1)), good);
    QCOMPARE(m_client->exchange(writeRequest(107, { 1 })), written);
    // This write covers 16 and 17 and so meets the fault, although it starts at 16. Nothing of it
    // is applied, and the fault is then used up, so the next write to 17 succeeds.
    QCOMPARE(m_client->exchange(writeRequest(16, { 4, 5 })), refused);
    QCOMPARE(m_board.registerValue(17), 0);
    QCOMPARE(m_client->exchange(writeRequest(17, { 4 })), written);
    QCOMPARE(m_board.registerValue(17), 4);

    // Beside faults for any request, in the order given.
    QVERIFY(m_board.command(QStringLiteral("fault noparts @241")));
    QVERIFY(m_board.injectFault(FakeBoard::Fault::NoParts));
    // The first read does not cover 241, so it skips the older fault and takes the one for any
    // request. The second finds only the @241 fault left and passes. The third covers 240 and 241
    // and takes it.
    QCOMPARE(m_client->exchange(readRequest(240, 1)), hex("0000"));
    QCOMPARE(m_client->exchange(readRequest(240, 1)), good);
    QCOMPARE(m_client->exchange(readRequest(240, 2)), hex("0000"));
    QStringList pending;
    QVERIFY(m_board.command(QStringLiteral("faults"), &pending));
    QCOMPARE(pending, QStringList { QStringLiteral("0") });

    QVERIFY(!m_board.command(QStringLiteral("fault fail 1 0 @x")));
    QVERIFY(!m_board.command(QStringLiteral("fault fail 1 0 @70000")));
}

void TestFakeBoard::lateReply()
{
    QVERIFY(m_board.injectFault(FakeBoard::Fault::Late, 1, 200));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(m_client->exchange(writeRequest(17, { 1 })), hex("0001000101"));
    // The limit is 10 ms below the injected 200 to allow for timer rounding. No upper limit is
    // set, since a busy machine may add any delay.
    QVERIFY2(timer.elapsed() >= 190, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(m_board.registerValue(17), 1);

    // While a reply is held back the control channel still answers; the
    // reply tells the state at the time of the request.
    QVERIFY(m_board.injectFault(FakeBoard::Fault::Late, 1, 800));
    QElapsedTimer held;
    // Started before the request is sent, so the reply cannot be due until this timer has passed
    // 800 ms.
    held.start();
    QVERIFY(m_client->send(readRequest(159, 1)));
    // A failed command yields "?", which never equals the expected "0", so the wait below goes on
    // trying instead of taking an error for success.
    const auto pendingFaults = [this] {
        QStringList answer;
        return m_board.command(QStringLiteral("faults"), &answer) ? answer.value(0) : QStringLiteral("?");
    };
    QTRY_COMPARE_WITH_TIMEOUT(pendingFaults(), QStringLiteral("0"), StateWaitMs); // the request is in hand
    // This must come after the wait above. If the change overtook the request, the held reply
    // would carry 30315 instead of the earlier 29515.
    QVERIFY(m_board.setRegister(159, 30315));
    // Not there before its time; a test held up longer may find it waiting.
    const bool waiting = m_client->replyWaiting();
    QVERIFY2(!waiting || held.elapsed() >= 800, qPrintable(QString::number(held.elapsed())));
    QCOMPARE(m_client->receive(), frame({ u16(29515) }));
    QCOMPARE(m_client->exchange(readRequest(159, 1)), frame({ u16(30315) }));
}

void TestFakeBoard::writeLag_data()
{
    WriteLagCases::addRows();
}

void TestFakeBoard::writeLag()
{
    WriteLagCases::Transport sim;
    sim.source = QStringLiteral("sim");
    sim.write = [this](int address, const QVector<quint16>& values) {
        return m_client->exchange(writeRequest(address, values)) == hex("0001000101");
    };
    // An empty list stands for any failure. The size check also protects the loop, which reads
    // bytes up to index 2 * count - 1.
    sim.read = [this](int address, int count) {
        QList<QByteArray> parts;
        QVector<quint16> values;
        if (!unframe(m_client->exchange(readRequest(address, count)), &parts) || parts.size() != 1
            || parts[0].size() != 2 * count)
            return values;
        // Undoes u16(): the bytes 07 0e give 7 + 14 * 256 = 3591.
        for (int i = 0; i < count; ++i)
            values << quint16(quint8(parts[0][2 * i]) | (quint8(parts[0][2 * i + 1]) << 8));
        return values;
    };
    WriteLagCases::run(m_board, sim);
}

void TestFakeBoard::writeLagRefusesBadArguments_data()
{
    WriteLagCases::addBadArguments();
}

void TestFakeBoard::writeLagRefusesBadArguments()
{
    QFETCH(QString, line);

    // A lag other than zero is set first, so a refused command that still reset or changed it
    // would be noticed.
    QVERIFY(m_board.setWriteLag(250));
    QVERIFY(!m_board.command(line));
    QVERIFY2(m_board.errorString().startsWith(QLatin1String("error usage: lag")), qPrintable(m_board.errorString()));
    QStringList answer;
    QVERIFY(m_board.command(QStringLiteral("lag"), &answer));
    QCOMPARE(answer, QStringList { QStringLiteral("250") });
}

// "lag steps": set with or without a count, asked, ended by the lag of every
// write; bad arguments are refused and change nothing.
void TestFakeBoard::stepLagCommand_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("after"); // what "lag steps" then answers

    // Each row starts from a step lag of "250 3". Accepted rows replace or end it, while refused
    // rows must leave exactly that answer.
    QTest::newRow("a count") << "lag steps 300 2" << true << "300 2";
    QTest::newRow("every one") << "lag steps 300" << true << "300 all";
    QTest::newRow("at once, for one") << "lag steps 0 1" << true << "0 1";
    QTest::newRow("the lag of every write ends it") << "lag 100" << true << "off";
    QTest::newRow("asked") << "lag steps" << true << "250 3";
    QTest::newRow("negative") << "lag steps -1" << false << "250 3";
    QTest::newRow("not a number") << "lag steps soon" << false << "250 3";
    QTest::newRow("a count of none") << "lag steps 300 0" << false << "250 3";
    QTest::newRow("a count that is no number") << "lag steps 300 some" << false << "250 3";
    QTest::newRow("three numbers") << "lag steps 300 1 2" << false << "250 3";
    QTest::newRow("longer than ten minutes") << "lag steps 600001" << false << "250 3";
}

void TestFakeBoard::stepLagCommand()
{
    QFETCH(QString, line);
    QFETCH(bool, taken);
    QFETCH(QString, after);

    QStringList answer;
    // A row such as "lag steps 300" leaves a step lag set, so this also checks that none of it
    // survives into the next row.
    QVERIFY(m_board.command(QStringLiteral("lag steps"), &answer));
    QCOMPARE(answer, QStringList { QStringLiteral("off") });
    QVERIFY(m_board.setStepLag(250, 3));
    QCOMPARE(m_board.command(line), taken);
    if (!taken)
        QVERIFY2(m_board.errorString().startsWith(QLatin1String("error usage: lag steps")),
                 qPrintable(m_board.errorString()));
    QVERIFY(m_board.command(QStringLiteral("lag steps"), &answer));
    QCOMPARE(answer, QStringList { after });
    QVERIFY(m_board.command(QStringLiteral("help"), &answer));
    // The pattern is anchored at the start and its brackets are escaped, so exactly one help line
    // must begin with this literal usage text.
    QVERIFY2(answer.filter(QRegularExpression(QStringLiteral("^lag steps \\[MS \\[COUNT\\]\\]"))).size() == 1,
             qPrintable(answer.join(QLatin1Char('\n'))));
}

void TestFakeBoard::demoDoor()
{
    // What the panel's door switch sends for one click: open.
    Client door(m_board.doorEndpoint());
    // The message has three parts: the name, the input number as four bytes in the host's byte
    // order, and one byte for on or off.
    const auto sDI = [](qint32 input, bool on) {
        QByteArray number(4, '\0');
        std::memcpy(number.data(), &input, sizeof input);
        return frame({ QByteArray("sDI"), number, QByteArray(1, on ? '\1' : '\0') });
    };
    // Input 1 alone on gives 0x0001 in register 166, and input 0 alone gives 0x0002, so bit
    // numbers do not match input numbers.
    QCOMPARE(door.exchange(sDI(0, false)), hex("0001000101"));
    QCOMPARE(door.exchange(sDI(1, true)), hex("0001000101"));
    QCOMPARE(m_client->exchange(readRequest(166, 1)), frame({ u16(0x0001) }));

    QCOMPARE(door.exchange(sDI(0, true)), hex("0001000101"));
    QCOMPARE(door.exchange(sDI(1, false)), hex("0001000101"));
    QCOMPARE(m_board.registerValue(166), 0x0002);

    // Anything else is answered and ignored.
    QCOMPARE(door.exchange(sDI(99, true)), hex("0001000100"));
    // Four zero bytes and one byte of state match the layout of a valid message, so only the name
    // can be the reason for the refusal. The door answers even undecodable bytes with a 00 part,
    // where the simulator socket sends no parts.
    QCOMPARE(door.exchange(frame({ QByteArray("sDO"), u16(0) + u16(0), QByteArray(1, '\1') })), hex("0001000100"));
    QCOMPARE(door.exchange(hex("ff")), hex("0001000100"));
    QCOMPARE(m_board.registerValue(166), 0x0002);
    QVERIFY(m_board.writes().isEmpty());
}

void TestFakeBoard::portInUseIsAnError()
{
    QProcess second;
    // Only the simulator port is shared with the running board. The door port is a free one, so
    // the error can come from just the one clash.
    second.start(FakeBoard::executable(),
        { QStringLiteral("--port"), QString::number(m_board.simulatorPort()), QStringLiteral("--door-port"),
            QString::number(FakeBoard::freePorts(1).value(0)), QStringLiteral("--log"), QStringLiteral("/dev/null") });
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 2);
    const QString out = QString::fromUtf8(second.readAllStandardOutput());
    QVERIFY2(out.startsWith(QLatin1String("error")) && out.contains(QLatin1String("in use")), qPrintable(out));
    // The first one is untouched.
    QCOMPARE(m_client->exchange(readRequest(240, 1)), frame({ u16(2) }));
}

void TestFakeBoard::endOfControlInputEndsTheFake()
{
    FakeBoard other;
    QVERIFY2(other.start(), qPrintable(other.errorString()));
    // Both boards run at the same time, so their ports have to differ.
    QVERIFY(other.simulatorPort() != m_board.simulatorPort());
    QVERIFY(other.stop());
    QVERIFY(!other.isRunning());
}

KAVREL_TEST_GUILESS_MAIN(TestFakeBoard)
#include "tst_fakeboard.moc"
