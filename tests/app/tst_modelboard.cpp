// The domain model with the real board link against the fake control board
// (free ports, in this process): the boot traffic as the board sees it, the
// configuration read and the managers started, the path of a board without a
// valid configuration, and the board's shutdown request.

#include "FakeBoard.h"
#include "StateWait.h"
#include "ModelRig.h"
#include "StderrCapture.h"
#include "TestRegistry.h"

#include "sib/BlockingNanoModbus.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"
#include "sib/SibRegisterMap.h"

#include <QSignalSpy>

namespace Map = SibRegisterMap;

class TestModelBoard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bootsAgainstFakeBoard();
    void invalidConfigurationStatus_data();
    void invalidConfigurationStatus();
    void shutdownRequestShowsShutdownScreen();

private:
    void makeRig();
    // Index of the first write to the address at or after from; -1 if none.
    static int indexOf(const QVector<FakeBoard::Write>& writes, int address, int from = 0);

    FakeBoard m_board;
    std::unique_ptr<SIBCommunication> m_link;
    std::unique_ptr<ModelRig> m_rig;
};

void TestModelBoard::initTestCase()
{
    QVERIFY2(m_board.start(), qPrintable(m_board.errorString()));
}

void TestModelBoard::init()
{
    QVERIFY2(m_board.powerUp(), qPrintable(m_board.errorString()));
}

void TestModelBoard::cleanup()
{
    // The model and its managers go before the link they are connected to.
    m_rig.reset();
    m_link.reset();
}

void TestModelBoard::makeRig()
{
    auto master = std::make_unique<BlockingNanoModbus>(m_board.simulatorEndpoint().toStdString(), 1, 500);
    m_link = std::make_unique<SIBCommunication>(new SIBCommunicationImplementation(std::move(master)));
    // Faster than the program's 100 ms, so the five tries pass quickly.
    m_link->setStatusRequestInterval(10);
    m_rig = std::make_unique<ModelRig>(m_link.get());
    m_rig->build();
    m_rig->oven->setUiVersion(SibAdapter::Version(QStringLiteral("0.3.6"), QStringLiteral("2.0")));
}

int TestModelBoard::indexOf(const QVector<FakeBoard::Write>& writes, int address, int from)
{
    for (int i = qMax(0, from); i < writes.size(); ++i) {
        if (writes[i].address == address)
            return i;
    }
    return -1;
}

void TestModelBoard::bootsAgainstFakeBoard()
{
    StderrCapture err;
    makeRig();
    QSignalSpy configured(m_rig->oven, &Oven::configured);
    QSignalSpy reports(m_link.get(), &SIBCommunicationInterface::sibStatesReceived);
    const QDateTime before = QDateTime::currentDateTime();
    m_rig->model->start();

    QTRY_VERIFY_WITH_TIMEOUT(m_rig->model->isBooted(), StateWaitMs);
    QCOMPARE(m_rig->initLog, ModelRig::initOrder());
    QVERIFY(m_rig->config->hasBoardData());
    QCOMPARE(m_rig->config->getTunableBlock().getValueByIndex(7), m_board.registerValue(Map::Tunables + 7));
    QCOMPARE(m_rig->errors->getErrorList().size(), 0);
    QVERIFY(!err.text().contains("no valid Idm Data"));

    // Booted, version, date and time, lamp, then the operating mode of the
    // first screen (no quick-start mode: main-screen mode).
    QVector<FakeBoard::Write> writes;
    QTRY_VERIFY_WITH_TIMEOUT(indexOf(writes = m_board.writes(), Map::OperatingMode) >= 0, StateWaitMs);
    const int booted = indexOf(writes, Map::BootedFirst);
    const int bootedSecond = indexOf(writes, Map::Booted, booted);
    const int software = indexOf(writes, Map::SoftwareVersion, bootedSecond);
    const int hardware = indexOf(writes, Map::HardwareVersion, software);
    const int clock = indexOf(writes, Map::DateTime, hardware);
    const int lamp = indexOf(writes, Map::LampAndSignal, clock);
    const int mode = indexOf(writes, Map::OperatingMode, lamp);
    QVERIFY2(booted == 0 && bootedSecond > booted && software > bootedSecond && hardware > software
                 && clock > hardware && lamp > clock && mode > lamp,
             qPrintable(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                            .arg(booted).arg(bootedSecond).arg(software).arg(hardware).arg(clock).arg(lamp).arg(mode)));
    QCOMPARE(writes[booted].values, QVector<quint16>({1}));
    QCOMPARE(writes[bootedSecond].values, QVector<quint16>({0}));
    QCOMPARE(writes[mode].values, QVector<quint16>({3}));
    QVERIFY(writes[lamp].values.value(0) & 1);
    const QVector<quint16> time = writes[clock].values;
    QCOMPARE(time.size(), 3);
    // Date and time of day taken together: a boot across midnight sends the
    // next day's date with a time just after 00:00.
    const QDateTime sent(QDate(time[2], time[1] >> 8, time[1] & 0xff), QTime(time[0] >> 8, time[0] & 0xff));
    QVERIFY2(sent.isValid() && qAbs(sent.secsTo(before)) <= 120,
             qPrintable(sent.toString(Qt::ISODate) + QLatin1String(" sent, boot at ") + before.toString(Qt::ISODate)));

    // configured() came once, however many valid reports followed.
    const int seen = reports.count();
    QTRY_VERIFY_WITH_TIMEOUT(reports.count() >= seen + 5, StateWaitMs);
    QCOMPARE(configured.count(), 1);
    QCOMPARE(m_rig->initLog, ModelRig::initOrder());
}

void TestModelBoard::invalidConfigurationStatus_data()
{
    QTest::addColumn<int>("configStatus");
    QTest::addColumn<int>("tunablesStatus");
    QTest::newRow("neither valid") << 0 << 0;
    QTest::newRow("tunables not valid") << 2 << 1;
}

void TestModelBoard::invalidConfigurationStatus()
{
    QFETCH(int, configStatus);
    QFETCH(int, tunablesStatus);
    QVERIFY(m_board.setRegisters(Map::OvenConfigStatus, {quint16(configStatus), quint16(tunablesStatus)}));

    StderrCapture err;
    makeRig();
    m_rig->model->start();
    // The fifth report ends the wait; the 5 s time-out never fires here.
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->model->isBooted(), StateWaitMs);
    QCOMPARE(m_rig->bootTimer->startCount(), 1);
    QVERIFY(!m_rig->bootTimer->isActive());
    QCOMPARE(err.text().count("no valid Idm Data\n"), 1);
    QCOMPARE(m_rig->bootErrorCount(), 1);
    QCOMPARE(m_rig->initLog, ModelRig::initOrder());
    QVERIFY(!m_rig->config->hasBoardData());
}

void TestModelBoard::shutdownRequestShowsShutdownScreen()
{
    makeRig();
    m_rig->model->start();
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->model->isBooted(), StateWaitMs);
    m_rig->switcher->setScreen(Q9ScreenSwitcher::Main);

    QVERIFY(m_board.setRegister(Map::UiShutdownStatus, 1));
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->switcher->getScreen(), int(Q9ScreenSwitcher::Shutdown), StateWaitMs);
    // Ready to shut down, on the acknowledgement timer.
    QVERIFY(m_rig->shutdownTimer->fire());
    QTRY_VERIFY_WITH_TIMEOUT(!m_board.writesTo(Map::ReadyToShutdown).isEmpty(), StateWaitMs);
    QCOMPARE(m_board.writesTo(Map::ReadyToShutdown).last().values, QVector<quint16>({Map::ReadyToShutdownValue}));
}

KAVREL_TEST_MAIN(TestModelBoard)
#include "tst_modelboard.moc"
