// The fake board playing the compact oven's cleaning gateway, as a process on
// a free loopback port: a program runs and counts down on the board's clock,
// a stop ends it, and the control channel sends records, errors and the
// version and lists what the panel sent.

#include "FakeBoard.h"
#include "TestRegistry.h"

#include "core/nncc/nncc.h"

#include <nanomsg/nn.h>

#include <cstdint>

namespace {

// The identifier and the parts after it: 32-bit parts in decimal, others in hex.
QString describe(const nncc::message& m)
{
    QStringList words;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const nncc::message::part& p = m.at(i);
        if (i == 0 && p.size() == 2)
            words << QString::number(m.get<std::uint16_t>(0));
        else if (p.size() == 4)
            words << QString::number(m.get<std::int32_t>(i));
        else
            words << QByteArray(reinterpret_cast<const char*>(p.data()), int(p.size())).toHex();
    }
    return words.join(QLatin1Char(' '));
}

// A status record as the fake sends it: status byte and remaining seconds.
QString record(int status, int remaining)
{
    QByteArray bytes(13, '\0');
    bytes[3] = char(status);
    bytes[8] = char(remaining >> 8);
    bytes[9] = char(remaining & 0xff);
    return QStringLiteral("3 ") + bytes.toHex();
}

struct Rig
{
    Rig()
    {
        endpoint = "tcp://127.0.0.1:" + std::to_string(FakeBoard::freePorts(1).value(0));
        // Bounds for a broken fake, not for a slow one: each wait ends with
        // the message, however busy the machine keeps the fake.
        panel.set_option(NN_SOL_SOCKET, NN_SNDTIMEO, 15000);
        panel.set_option(NN_SOL_SOCKET, NN_RCVTIMEO, 15000);
    }

    bool start()
    {
        if (!board.start({"--manual-clock", "--gateway-address", QString::fromStdString(endpoint)}))
            return false;
        panel.connect(endpoint);
        return true;
    }

    QString next()
    {
        nncc::message m;
        try {
            if (!panel.receive(m, true))
                return QStringLiteral("(nothing)");
        } catch (const std::exception&) {
            return QStringLiteral("(nothing)");
        }
        return describe(m);
    }

    void send(std::uint16_t id, std::initializer_list<std::int32_t> values)
    {
        nncc::message m;
        m.add(id);
        for (std::int32_t v : values)
            m.add(v);
        panel.send(m, 0);
    }

    std::string endpoint;
    FakeBoard board;
    nncc::pair_socket panel;
};

} // namespace

class TestFakeGateway : public QObject
{
    Q_OBJECT

private slots:
    void runsAProgram_data()
    {
        QTest::addColumn<QList<int>>("start");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("seconds");
        QTest::newRow("level 2") << QList<int>({2, 3, 1}) << 0x01 << 2400;
        QTest::newRow("express") << QList<int>({6, 3, 0}) << 0x01 << 900;
        QTest::newRow("forced rinse") << QList<int>({-3}) << 0x02 << 600;
    }

    void runsAProgram()
    {
        QFETCH(QList<int>, start);
        QFETCH(int, status);
        QFETCH(int, seconds);

        Rig rig;
        QVERIFY2(rig.start(), qPrintable(rig.board.errorString()));
        nncc::message m;
        m.add(std::uint16_t(1));
        for (int v : start)
            m.add(std::int32_t(v));
        rig.panel.send(m, 0);
        QCOMPARE(rig.next(), record(status, seconds));
        QVERIFY(rig.board.command("advance 10"));
        QCOMPARE(rig.next(), record(status, seconds - 10));
        QStringList answer;
        QVERIFY(rig.board.command("gateway", &answer));
        QCOMPARE(answer, QStringList({QStringLiteral("1 %1").arg(seconds - 10)}));
        QVERIFY(rig.board.command(QStringLiteral("advance %1").arg(seconds)));
        QCOMPARE(rig.next(), record(0x10, 0));
        // Finished: the clock moves no more records.
        QVERIFY(rig.board.command("advance 5"));
        rig.send(4, {});
        rig.send(2, {});
        QCOMPARE(rig.next(), record(0, 0));
        QVERIFY(rig.board.command("gateway received", &answer));
        QStringList words {"1"};
        for (int v : start)
            words << QString::number(v);
        QCOMPARE(answer, QStringList({words.join(' '), "4", "2"}));
    }

    void stopEndsARunningProgram()
    {
        Rig rig;
        QVERIFY2(rig.start(), qPrintable(rig.board.errorString()));
        rig.send(1, {1, 2, 0});
        QCOMPARE(rig.next(), record(0x01, 1200));
        rig.send(2, {});
        QCOMPARE(rig.next(), record(0, 0));
        QVERIFY(rig.board.command("advance 60"));
        QStringList answer;
        QVERIFY(rig.board.command("gateway", &answer));
        QCOMPARE(answer, QStringList({"0 0"}));
    }

    void controlChannelSends()
    {
        Rig rig;
        QVERIFY2(rig.start(), qPrintable(rig.board.errorString()));
        // The first send waits until the panel is connected.
        rig.send(4, {});
        QStringList answer;
        QVERIFY(QTest::qWaitFor([&] { return rig.board.command("gateway received", &answer) && answer.size() == 1; },
                                15000));

        QVERIFY(rig.board.command("gateway record 0102040810000000012c0b0000"));
        QCOMPARE(rig.next(), QStringLiteral("3 0102040810000000012c0b0000"));
        QVERIFY(rig.board.command("gateway error 21.3.0.0"));
        QCOMPARE(rig.next(), QStringLiteral("5 21 3 0 0"));
        QVERIFY(rig.board.command("gateway clearerror 99.1.-1.0"));
        QCOMPARE(rig.next(), QStringLiteral("6 99 1 -1 0"));
        QVERIFY(rig.board.command("gateway version SM 1.4"));
        QCOMPARE(rig.next(), QStringLiteral("7 ") + QByteArray("SM 1.4").toHex());
        QVERIFY(rig.board.command("gateway version"));
        QCOMPARE(rig.next(), QStringLiteral("7 "));

        QVERIFY(!rig.board.command("gateway record 0102"));
        QVERIFY(!rig.board.command("gateway record 0102040810000000012c0b00zz"));
        QVERIFY(!rig.board.command("gateway error 21.3.0"));
        QVERIFY(!rig.board.command("gateway dance"));
    }

    void offUnlessAskedFor()
    {
        FakeBoard board;
        QVERIFY2(board.start(), qPrintable(board.errorString()));
        QVERIFY(!board.command("gateway"));
        QVERIFY(board.errorString().contains("not played"));
    }
};

KAVREL_TEST_GUILESS_MAIN(TestFakeGateway)
#include "tst_fakegateway.moc"
