// The oven configuration end to end: the real link on its own thread against
// the fake board. Read, edit through the models, save on leaving a page,
// reset, and the "upd/reg" update applied at start.

#include "FakeBoard.h"
#include "ManualTimer.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"
#include "core/UserManager.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "ovenconfig/OvenConfigModel.h"
#include "ovenconfig/OvenConfigViewController.h"
#include "ovenconfig/TunableParameters.h"
#include "sib/BlockingNanoModbus.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"

#include <QSignalSpy>

#include <memory>

namespace {
constexpr int config = 360;
constexpr int tunables = 480;
constexpr int timeoutMs = 5000;
} // namespace

class TestOvenConfigFakeBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readEditAndSaveOnLeavingAPage();
    void resetReadsTheFactoryValues();
    void updateAppliedAtStart();

private:
    QVariant value(const char* name)
    {
        return m_manager->getTunableParameters().findTunable(QString::fromLatin1(name))->getValue();
    }
    void setValue(const char* name, const QVariant& v)
    {
        m_manager->getTunableParameters().findTunable(QString::fromLatin1(name))->setValue(v);
    }
    // Reads both blocks and waits for them. The link keeps the order of its
    // calls, so every write posted before has reached the board by then.
    bool readBack();

    std::unique_ptr<TestWorkDir> m_dir;
    std::unique_ptr<FakeBoard> m_board;
    std::unique_ptr<SIBCommunication> m_link;
    std::unique_ptr<UserManager> m_users;
    OvenConfigManagerImplementation* m_manager = nullptr;
    ManualTimer* m_timer = nullptr;
    std::unique_ptr<OvenConfigViewController> m_controller;
};

void TestOvenConfigFakeBoard::init()
{
    SibAdapter::registerMetaTypes();
    m_dir = std::make_unique<TestWorkDir>();
    m_board = std::make_unique<FakeBoard>();
    QVERIFY2(m_board->start(), qPrintable(m_board->errorString()));
    auto* worker = new SIBCommunicationImplementation(
        std::make_unique<BlockingNanoModbus>(m_board->simulatorEndpoint().toStdString(), 1, 500));
    m_link = std::make_unique<SIBCommunication>(worker);
    m_timer = new ManualTimer;
    m_manager = new OvenConfigManagerImplementation(m_link.get(), false, m_link.get(), m_timer);
    m_users = std::make_unique<UserManager>(nullptr);
    m_controller = std::make_unique<OvenConfigViewController>(m_manager);
    m_controller->setUserManager(m_users.get());
}

void TestOvenConfigFakeBoard::cleanup()
{
    m_controller.reset();
    m_users.reset();
    m_link.reset(); // the manager with it
    m_manager = nullptr;
    m_board.reset();
    m_dir.reset();
}

bool TestOvenConfigFakeBoard::readBack()
{
    QSignalSpy changed(m_manager, &OvenConfigManager::configurationChanged);
    m_manager->request();
    return changed.wait(timeoutMs);
}

void TestOvenConfigFakeBoard::readEditAndSaveOnLeavingAPage()
{
    QVERIFY(m_board->setRegister(tunables + 26, 65531)); // ctcOffset1 = -5
    QVERIFY(readBack());
    const SibAdapter::OvenConfig& held = m_manager->getOvenConfig();
    QCOMPARE(held.getSerialNumber(), QStringLiteral("FAKE00000001"));
    QCOMPARE(held.getOvenModel(), SibAdapter::OvenConfig::Model10x11);
    QVERIFY(held.isElectric());
    QCOMPARE(value("numberOfShelves").toInt(), 10);
    QCOMPARE(value("ctcOffset1").toInt(), -5);
    QCOMPARE(value("serviceTelephoneNumber").toString(), QStringLiteral("+00 000 000 000"));
    QCOMPARE(m_controller->getOvenConfigModel()->getNumOfTrays(), 10);

    // Leaving a page unedited writes the values back as they were.
    QVERIFY(m_board->clearWrites());
    const QVector<quint16> tunablesBefore = m_board->registers(tunables, 120);
    const QVector<quint16> configBefore = m_board->registers(config, 120);
    {
        QSignalSpy changed(m_manager, &OvenConfigManager::configurationChanged);
        emit m_controller->screenEntered();
        emit m_controller->screenExited();
        QVERIFY(changed.wait(timeoutMs));
    }
    QCOMPARE(m_board->writes().size(), 4);
    QCOMPARE(m_board->registers(tunables, 120), tunablesBefore);
    QCOMPARE(m_board->registers(config, 120), configBefore);
    QVERIFY(m_board->clearWrites());

    // Service edits through the models; tunables as the settings pages set them.
    m_users->setSecurityLevel(UserManager::Service);
    QVERIFY(m_controller->getOvenConfigModel()->setGas(true));
    setValue("numberOfShelves", 6);
    setValue("ctcOffset1", -7);
    QSignalSpy changed(m_manager, &OvenConfigManager::configurationChanged);
    emit m_controller->screenEntered();
    emit m_controller->screenExited();
    QVERIFY(changed.wait(timeoutMs)); // the read-back of the save

    QCOMPARE(m_board->registerValue(tunables + 7), 6);
    QCOMPARE(m_board->registerValue(tunables + 26), 65529);
    QCOMPARE(m_board->registerValue(config + 33) & 0x3, 0x2); // gas, not electric
    QCOMPARE(m_board->registerValue(tunables + 14), 9700);
    // Tunables in three transactions, the version word last; then the configuration.
    const QVector<FakeBoard::Write> writes = m_board->writes();
    QCOMPARE(writes.size(), 4);
    QCOMPARE(writes.at(0).address, tunables + 1);
    QCOMPARE(writes.at(1).address, tunables + 120);
    QCOMPARE(writes.at(2).address, tunables);
    QCOMPARE(writes.at(3).address, config);
    QCOMPARE(writes.at(3).values.size(), 120);
    // What the panel holds is what the board read back.
    QCOMPARE(value("numberOfShelves").toInt(), 6);
    QCOMPARE(value("ctcOffset1").toInt(), -7);
    QVERIFY(m_controller->getOvenConfigModel()->isGas());
}

void TestOvenConfigFakeBoard::resetReadsTheFactoryValues()
{
    QVERIFY(readBack());
    setValue("numberOfShelves", 6);
    {
        // The save reads back by itself; a second read posted here would
        // still be on its way when the timer fires and answer for it.
        QSignalSpy changed(m_manager, &OvenConfigManager::configurationChanged);
        QVERIFY(m_manager->save());
        QVERIFY(changed.wait(timeoutMs));
    }
    QCOMPARE(m_board->registerValue(tunables + 7), 6);

    m_users->setSecurityLevel(UserManager::Service);
    QVERIFY(m_board->clearWrites());
    emit m_controller->resetTunablesRequested();
    QTRY_VERIFY_WITH_TIMEOUT(!m_board->writesTo(112).isEmpty(), timeoutMs);
    QCOMPARE(m_board->writesTo(112).first().values, QVector<quint16>{1});
    QTRY_COMPARE_WITH_TIMEOUT(m_board->registerValue(tunables + 7), 10, timeoutMs);
    // The panel reads again only when the timer fires.
    QCOMPARE(value("numberOfShelves").toInt(), 6);
    QSignalSpy changed(m_manager, &OvenConfigManager::configurationChanged);
    QVERIFY(m_timer->fire());
    QVERIFY(changed.wait(timeoutMs));
    QCOMPARE(value("numberOfShelves").toInt(), 10);
}

void TestOvenConfigFakeBoard::updateAppliedAtStart()
{
    QVERIFY(m_dir->write(QStringLiteral("upd/reg/config"), "24=4\n33.5=1\n33.0=0\n33.1=1\n"));
    QVERIFY(m_dir->write(QStringLiteral("upd/reg/tunable"),
                         "numberOfShelves=12\nCalibration.ctcOffset3=-20\nfixedCavityTempSteamRange=5\n"));
    // As the boot does: one request; the update follows the first read.
    m_manager->request();
    QTRY_VERIFY_WITH_TIMEOUT(!m_dir->exists(QStringLiteral("upd/reg")), timeoutMs);
    QCOMPARE(m_board->registerValue(config + 24), 4);
    QCOMPARE(m_board->registerValue(config + 33) & 0x23, 0x22);
    QCOMPARE(m_board->registerValue(tunables + 7), 12);
    QCOMPARE(m_board->registerValue(tunables + 28), 65516);
    // Below its limit: refused, not written.
    QCOMPARE(m_board->registerValue(tunables + 14), 9700);
    QCOMPARE(value("numberOfShelves").toInt(), 12);
    QCOMPARE(value("fixedCavityTempSteamRange").toInt(), 9700);
}

KAVREL_TEST_GUILESS_MAIN(TestOvenConfigFakeBoard)
#include "tst_ovenconfigfakeboard.moc"
