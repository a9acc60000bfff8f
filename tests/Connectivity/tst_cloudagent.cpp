// Switching the cloud agent's service unit at start-up, with a stand-in
// systemctl that records its arguments: the setting "gtrm.enabled" decides,
// "is-enabled" is asked first, and a command that hangs holds up neither the
// GUI thread nor, beyond its waits, the background thread.

#include "CloudRig.h"
#include "StateWait.h"
#include "CommandRecorder.h"
#include "TestRegistry.h"

#include "core/SettingsFromFilesystem.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

// A connectivity manager outside a model: the settings and the background
// thread come from the test.
class AgentManager : public ConnectivityManager
{
public:
    AgentManager(SettingsInterface* settings, QThread* thread)
        : ConnectivityManager(new ManualTimer, nullptr, nullptr)
        , m_settings(settings)
        , m_thread(thread)
    {
    }
    SettingsInterface* getSettings() const override { return m_settings; }
    QThread* getBackgroundThread() const override { return m_thread; }

private:
    SettingsInterface* m_settings;
    QThread* m_thread;
};

struct AgentRig
{
    AgentRig()
    {
        background.start();
        module = new ConnectivityQuantelixGtrm(&cloud.oven, &cloud.errors, &cloud.cooking, &cloud.cleaning,
                                               &cloud.shutdown, &cloud.cookbooks, &cloud.parallel, &cloud.individual,
                                               &cloud.sprindo, &cloud.screens, &cloud.haccp, publish, reply, &manager);
        manager.addConnection(publish);
        manager.addConnection(reply);
        manager.addModule(module);
    }
    ~AgentRig()
    {
        background.quit();
        background.wait();
    }
    QStringList calls() const { return commands.callLines(QStringLiteral("systemctl")); }

    CloudRig cloud;
    CommandRecorder commands { {QStringLiteral("/bin/systemctl")} };
    SettingsFromFilesystem settings { cloud.work.filePath(QStringLiteral("settings")) };
    QThread background;
    AgentManager manager { &settings, &background };
    Connection* publish = new Connection(std::make_unique<nncc::publish_socket>());
    Connection* reply = new Connection(std::make_unique<nncc::reply_socket>());
    ConnectivityQuantelixGtrm* module = nullptr;
};

} // namespace

class TestCloudAgent : public QObject
{
    Q_OBJECT
private slots:
    void switching_data();
    void switching();
    void hangingCommand();
};

void TestCloudAgent::switching_data()
{
    QTest::addColumn<QString>("setting"); // "" for none
    QTest::addColumn<QByteArray>("state"); // what "is-enabled" prints
    QTest::addColumn<QStringList>("calls");

    const QString ask = QStringLiteral("is-enabled gtrm");
    const QString enable = QStringLiteral("enable gtrm --now");
    const QString disable = QStringLiteral("disable gtrm --now");
    QTest::newRow("no setting, enabled") << "" << QByteArray("enabled\n") << QStringList{ask, disable};
    QTest::newRow("no setting, disabled") << "" << QByteArray("disabled\n") << QStringList{ask};
    QTest::newRow("on, enabled with a line break") << "true" << QByteArray("enabled\n") << QStringList{ask};
    QTest::newRow("on, disabled") << "true" << QByteArray("disabled\n") << QStringList{ask, enable};
    QTest::newRow("on, no answer") << "true" << QByteArray() << QStringList{ask, enable};
    QTest::newRow("off, masked") << "false" << QByteArray("masked\n") << QStringList{ask, disable};
    QTest::newRow("off, disabled") << "false" << QByteArray("  disabled ") << QStringList{ask};
}

void TestCloudAgent::switching()
{
    QFETCH(QString, setting);
    QFETCH(QByteArray, state);
    QFETCH(QStringList, calls);

    AgentRig rig;
    QVERIFY(rig.commands.isValid());
    rig.commands.setOutput(QStringLiteral("systemctl"), state);
    if (!setting.isEmpty())
        rig.settings.get(QStringLiteral("gtrm.enabled")).setValue(setting == QLatin1String("true"));
    rig.manager.init();
    QTRY_COMPARE_WITH_TIMEOUT(rig.calls().size(), calls.size(), StateWaitMs);
    QTest::qWait(200);
    QCOMPARE(rig.calls(), calls);
    // A missing setting is stored off, to be written with the next save.
    const Setting& stored = rig.settings.get(QStringLiteral("gtrm.enabled"));
    QVERIFY(stored.isValid());
    QCOMPARE(stored.toBool(), setting == QLatin1String("true"));
}

void TestCloudAgent::hangingCommand()
{
    AgentRig rig;
    rig.commands.setHold(QStringLiteral("systemctl"), true);
    rig.module->setAgentWaits(200, 1500);
    QElapsedTimer clock;
    clock.start();
    rig.manager.init();
    // The GUI thread goes on at once.
    QVERIFY(clock.elapsed() < 500);
    QVERIFY(rig.calls().size() <= 1);
    // Each run is ended after its waits; no answer counts as not disabled.
    QTRY_COMPARE_WITH_TIMEOUT(rig.calls(), QStringList({"is-enabled gtrm", "disable gtrm --now"}), StateWaitMs);
    // And the background thread is free again.
    bool ran = false;
    QMetaObject::invokeMethod(rig.manager.getBackgroundThread()->eventDispatcher(), [&ran] { ran = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ran, StateWaitMs);
    // The waits the program uses.
    QCOMPARE(ConnectivityQuantelixGtrm::AgentStartWaitMs, 1000);
    QCOMPARE(ConnectivityQuantelixGtrm::AgentFinishWaitMs, 5000);
}

KAVREL_TEST_GUILESS_MAIN(TestCloudAgent)
#include "tst_cloudagent.moc"
