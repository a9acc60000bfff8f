// The fake control board as a Modbus RTU slave, reached by a libmodbus master
// through a pseudo-terminal pair made by socat.

#include "FakeBoard.h"
#include "StateWait.h"
#include "TestRegistry.h"
#include "WriteLagCases.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <modbus/modbus.h>

#include <cerrno>

namespace {

// In seconds. It serves as both the response and the byte time-out, and injectedFaults() returns
// to it after its short wait.
const uint32_t kReplyTimeoutS = 10;

} // namespace

// Requests go from the libmodbus master to one pseudo-terminal, through socat to the other, and
// from there to the board. The control channel does not use that line, so tests can compare what
// arrived with what the board holds.
class TestFakeBoardRtu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void readsHoldingRegisters();
    void writesRegisters();
    void refusals_data();
    void refusals();
    void injectedFaults_data();
    void injectedFaults();
    void writeLag_data();
    void writeLag();

private:
    QTemporaryDir m_dir;
    ChildProcess m_socat;
    FakeBoard m_board;
    // Owned here and released in cleanupTestCase(). It stays null when initTestCase() ends early,
    // for instance without socat.
    modbus_t* m_master = nullptr;
};

void TestFakeBoardRtu::initTestCase()
{
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (socat.isEmpty())
        QSKIP("socat is not installed");
    QVERIFY(m_dir.isValid());
    const QString panelSide = m_dir.filePath(QStringLiteral("a"));
    const QString boardSide = m_dir.filePath(QStringLiteral("b"));
    // Raw mode passes binary bytes through unchanged, and echo=0 keeps a request from coming back
    // to its sender. The link option gives each terminal, whose own name is known only at run
    // time, a fixed path in the temporary directory.
    m_socat.start(socat, { QStringLiteral("-d"), QStringLiteral("-d"),
                             QStringLiteral("pty,raw,echo=0,link=") + panelSide,
                             QStringLiteral("pty,raw,echo=0,link=") + boardSide });
    QVERIFY(m_socat.waitForStarted());
    // A started process has not necessarily created its terminals yet. Both links must exist
    // before the board and the master open them.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(panelSide) && QFile::exists(boardSide), StateWaitMs);

    QVERIFY2(m_board.start({ QStringLiteral("--serial"), boardSide }), qPrintable(m_board.errorString()));

    m_master = modbus_new_rtu(panelSide.toLocal8Bit().constData(), 115200, 'N', 8, 1);
    QVERIFY(m_master);
    QCOMPARE(modbus_set_slave(m_master, 1), 0);
    QCOMPARE(modbus_connect(m_master), 0);
    // A reply given up on would come in as the answer to the next request,
    // so every wait is generous: it ends with the reply, however busy the
    // machine keeps the fake and socat.
    modbus_set_response_timeout(m_master, kReplyTimeoutS, 0);
    modbus_set_byte_timeout(m_master, kReplyTimeoutS, 0);
}

void TestFakeBoardRtu::cleanupTestCase()
{
    if (m_master) {
        modbus_close(m_master);
        modbus_free(m_master);
    }
    // The result is kept and checked last, because a failing QVERIFY2 returns at once and would
    // leave socat running. The board stops first, while its serial line still exists.
    const bool clean = m_board.stop();
    m_socat.kill();
    m_socat.waitForFinished();
    QVERIFY2(clean, qPrintable(m_board.logText()));
}

void TestFakeBoardRtu::init()
{
    QVERIFY(m_board.powerUp());
}

void TestFakeBoardRtu::cleanup()
{
    // powerup keeps the lag.
    QVERIFY(m_board.setWriteLag(0));
}

void TestFakeBoardRtu::readsHoldingRegisters()
{
    uint16_t status[2] = {};
    QCOMPARE(modbus_read_registers(m_master, 240, 2, status), 2);
    QCOMPARE(status[0], uint16_t(2));
    QCOMPARE(status[1], uint16_t(2));

    // The link's largest transfer: one half of the status image.
    QVector<uint16_t> image(120);
    // 120 registers make 240 data bytes, and with address, function, byte count and CRC a frame of
    // 245, within the 256 that Modbus RTU allows.
    QCOMPARE(modbus_read_registers(m_master, 120, 120, image.data()), 120);
    QCOMPARE(QVector<quint16>(image.cbegin(), image.cend()), m_board.registers(120, 120));
}

void TestFakeBoardRtu::writesRegisters()
{
    const uint16_t mode = 4;
    // The first call uses function 16 even for a single register and the second uses function 6,
    // so both kinds of write must reach the registers and the log.
    QCOMPARE(modbus_write_registers(m_master, 17, 1, &mode), 1);
    QCOMPARE(modbus_write_register(m_master, 107, 1), 1);
    QCOMPARE(m_board.registerValue(17), 4);
    QCOMPARE(m_board.registerValue(244), 1); // the contactor followed

    const QVector<FakeBoard::Write> writes = m_board.writes();
    QCOMPARE(writes.size(), 2);
    QCOMPARE(writes[0].source, QStringLiteral("rtu"));
    QCOMPARE(writes[0].address, 17);
    QCOMPARE(writes[0].values, QVector<quint16>({ 4 }));
    QCOMPARE(writes[1].address, 107);
}

void TestFakeBoardRtu::refusals_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("error");

    QTest::newRow("read past the bank") << 2040 << 10 << int(EMBXILADD);
    // 126 registers would need 252 data bytes and 5 of framing, 257 in all, one more than an RTU
    // frame may have.
    QTest::newRow("more than a frame holds") << 0 << 126 << int(EMBXILVAL);
}

void TestFakeBoardRtu::refusals()
{
    QFETCH(int, address);
    QFETCH(int, count);
    QFETCH(int, error);

    // libmodbus refuses to ask for more than 125 itself; ask by hand then.
    uint8_t request[] = { 1, 3, uint8_t(address >> 8), uint8_t(address), uint8_t(count >> 8), uint8_t(count) };
    // libmodbus appends the CRC itself, so the array holds only slave, function 3, address and
    // count, each number high byte first.
    QVERIFY(modbus_send_raw_request(m_master, request, sizeof request) > 0);
    uint8_t response[MODBUS_RTU_MAX_ADU_LENGTH];
    // An exception reply has five bytes: slave, function, code and two of CRC. The function comes
    // back with its top bit set, 0x03 becoming 0x83, and libmodbus numbers its errors as
    // MODBUS_ENOBASE plus the code.
    QCOMPARE(modbus_receive_confirmation(m_master, response), 5);
    QCOMPARE(int(response[1]), 0x83);
    QCOMPARE(int(response[2]), error - MODBUS_ENOBASE);

    uint16_t value = 0;
    QCOMPARE(modbus_read_registers(m_master, 240, 1, &value), 1);
}

void TestFakeBoardRtu::injectedFaults_data()
{
    QTest::addColumn<FakeBoard::Fault>("fault");
    QTest::addColumn<int>("error");

    QTest::newRow("fail: device failure") << FakeBoard::Fault::Fail << int(EMBXSFAIL);
    QTest::newRow("garbage: bad CRC") << FakeBoard::Fault::Garbage << int(EMBBADCRC);
    QTest::newRow("no parts: silence") << FakeBoard::Fault::NoParts << int(ETIMEDOUT);
}

void TestFakeBoardRtu::injectedFaults()
{
    QFETCH(FakeBoard::Fault, fault);
    QFETCH(int, error);

    QVERIFY(m_board.injectFault(fault));
    uint16_t value = 0;
    errno = 0;
    // Silence is waited out briefly: no reply follows it, late or not.
    if (error == ETIMEDOUT)
        modbus_set_response_timeout(m_master, 0, 400000);
    const int read = modbus_read_registers(m_master, 240, 1, &value);
    // errno is saved at once because later calls may overwrite it. The long time-out is then
    // restored before the comparisons, which return on failure and would otherwise leave the short
    // one to later tests.
    const int readError = errno;
    modbus_set_response_timeout(m_master, kReplyTimeoutS, 0);
    QCOMPARE(read, -1);
    QCOMPARE(readError, error);

    // Drops any bytes still waiting from the damaged reply, which would otherwise be read as the
    // start of the next one.
    modbus_flush(m_master);
    QCOMPARE(modbus_read_registers(m_master, 240, 1, &value), 1);
    QCOMPARE(value, uint16_t(2));
}

void TestFakeBoardRtu::writeLag_data()
{
    WriteLagCases::addRows();
}

void TestFakeBoardRtu::writeLag()
{
    WriteLagCases::Transport rtu;
    rtu.source = QStringLiteral("rtu");
    rtu.write = [this](int address, const QVector<quint16>& values) {
        // libmodbus returns the number of registers written, or -1 on failure, so only a complete
        // write counts as success.
        return modbus_write_registers(m_master, address, values.size(), values.constData()) == values.size();
    };
    rtu.read = [this](int address, int count) {
        QVector<quint16> values(count);
        // A failed or partial read is reported as an empty list, the same convention as on the
        // simulator socket.
        if (modbus_read_registers(m_master, address, count, values.data()) != count)
            values.clear();
        return values;
    };
    WriteLagCases::run(m_board, rtu);
}

KAVREL_TEST_GUILESS_MAIN(TestFakeBoardRtu)
#include "tst_fakeboardrtu.moc"
#include "ChildProcess.h"
