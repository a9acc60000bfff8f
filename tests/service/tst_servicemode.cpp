// Service mode ends when the screen leaves the settings and service screens
// for another one; moving between those two keeps it.

#include "../app/ModelRig.h"
#include "RecordingLink.h"
#include "TestRegistry.h"

#include "service/ServiceManager.h"

namespace {

class CountingServiceManager : public ServiceManager
{
public:
    int stops = 0;
    // Held as members because the getters return references, which must stay valid after the call.
    SibAdapter::Inputs inputs;
    SibAdapter::GPIO::Status outputs;

    void start() override {}
    void stop() override { ++stops; }
    void setGPIO(SibAdapter::GPIO::Flags, bool) override {}
    void setFan(const SibAdapter::FanCommand&) override {}
    void startManualBoilerFlush() override {}
    void resetSib() override {}
    Oven* getOven() const override { return nullptr; }
    const SibAdapter::Inputs& getInputs() const override { return inputs; }
    const SibAdapter::GPIO::Status& getGPIOStatus() const override { return outputs; }
};

} // namespace

class TestServiceMode : public QObject
{
    Q_OBJECT
private slots:
    void endsOnLeaving_data();
    void endsOnLeaving();
};

void TestServiceMode::endsOnLeaving_data()
{
    using S = Q9ScreenSwitcher;
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("stops");
    QTest::addColumn<QString>("mode"); // sent to the board, "" for none

    QTest::newRow("settings to service") << int(S::Settings) << int(S::Service) << 0 << "2";
    QTest::newRow("service to settings") << int(S::Service) << int(S::Settings) << 0 << "4";
    QTest::newRow("settings to main") << int(S::Settings) << int(S::Main) << 1 << "3";
    QTest::newRow("service to main") << int(S::Service) << int(S::Main) << 1 << "3";
    // Ends service mode although no operating mode is sent, so the two expectations are
    // independent.
    QTest::newRow("service to cookbook") << int(S::Service) << int(S::Cookbook) << 1 << "";
    QTest::newRow("settings to cleaning") << int(S::Settings) << int(S::Cleaning) << 1 << "1";
    QTest::newRow("main to cookbook") << int(S::Main) << int(S::Cookbook) << 0 << "";
}

void TestServiceMode::endsOnLeaving()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, stops);
    QFETCH(QString, mode);

    RecordingLink link;
    ModelRig rig(&link);
    auto* service = new CountingServiceManager;
    // Set before build(), which adopts it: the parent check shows the model owns the object, so
    // the test never deletes it.
    rig.serviceManager = service;
    rig.build();
    QCOMPARE(service->parent(), rig.model);

    rig.switcher->setScreen(from);
    // Forgets the mode sent on reaching the first screen. The stop count is not reset, so that
    // first move must not add a stop either.
    link.calls.clear();
    rig.switcher->setScreen(to);
    QCOMPARE(service->stops, stops);
    QCOMPARE(link.callsTo("sendOperatingMode"),
             mode.isEmpty() ? QStringList() : QStringList{QStringLiteral("sendOperatingMode ") + mode});
}

KAVREL_TEST_GUILESS_MAIN(TestServiceMode)
#include "tst_servicemode.moc"
