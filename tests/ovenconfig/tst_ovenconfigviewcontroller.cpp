// The configuration screens' controller and models: what QML reads, the
// service-level checks of edits and of the reset, the save on leaving a page,
// and the tunables lists after a new read.

#include "ManualTimer.h"
#include "StateWait.h"
#include "RecordingLink.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"
#include "core/BaseDomainModel.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UserManager.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "ovenconfig/OvenConfigModel.h"
#include "ovenconfig/OvenConfigViewController.h"
#include "ovenconfig/TunableGroupsModel.h"
#include "ovenconfig/TunableParameters.h"
#include "ovenconfig/TunablesGroupElementsModel.h"

#include <QPointer>
#include <QSignalSpy>

#include <memory>

using SibAdapter::OvenConfig;

namespace {

// The settings store the controller and the manager reach through the
// application in the program.
class StoreModel : public BaseDomainModel
{
public:
    // Keeps the pointer without owning the store, so the store has to outlive the model. Fixture
    // ensures this by declaring store before model.
    explicit StoreModel(SettingsInterface* store) : m_store(store) {}
    SettingsInterface* getSettings() const override { return m_store; }

private:
    SettingsInterface* m_store;
};

// Answers getSettings() with the store of the test, so the controller and the manager (through
// StoreModel) work on the same settings object.
class StoreController : public OvenConfigViewController
{
public:
    StoreController(OvenConfigManager* manager, SettingsInterface* store)
        : OvenConfigViewController(manager), m_store(store) {}
    SettingsInterface* getSettings() const override { return m_store; }

private:
    SettingsInterface* m_store;
};

// A manager and a controller that have already read a prepared board. The order of the members
// matters: they are destroyed from the last to the first, so the controller goes before the
// manager, which is deleted along with model, and the link, the store and the directory are still
// there while that happens.
struct Fixture
{
    // Leaves the security level as UserManager starts with it, so a test that needs an edit to be
    // accepted or refused has to set the level itself.
    Fixture()
        : store(dir.filePath(QStringLiteral("settings")))
        , model(&store)
        , users(nullptr)
    {
        // The board words are filled in before request(), because the manager gets its values from
        // that read.
        link.boardConfig.setValueByIndex(33, 0x0005); // electric, boiler
        link.boardConfig.setOvenModel(OvenConfig::Model20x21);
        link.boardConfig.setTemperatureUnit(OvenConfig::Fahrenheit);
        link.boardConfig.setNumOfVfds(2);
        link.boardTunables.setValueByIndex(6, 1);
        link.boardTunables.setValueByIndex(7, 20);
        link.boardTunables.setValueByIndex(26, 65531);
        manager = new OvenConfigManagerImplementation(&link, false, &model, new ManualTimer);
        controller = std::make_unique<StoreController>(manager, &store);
        controller->setUserManager(&users);
        // Has to be on before request(): the link then answers during the call, and the tests can
        // use the values at once without waiting.
        link.answerReads = true;
        manager->request();
        // The calls of the setup are dropped, so the call lists in the tests start empty.
        link.calls.clear();
    }

    OvenConfigModel* config() { return controller->getOvenConfigModel(); }
    // The controller hands out a more general type. The cast gives null if the model is of another
    // class, which tunablesLists() checks for.
    TunableGroupsModel* groups() { return qobject_cast<TunableGroupsModel*>(controller->getTunablesModel()); }

    TestWorkDir dir;
    SettingsFromFilesystem store;
    RecordingLink link;
    StoreModel model;
    UserManager users;
    OvenConfigManagerImplementation* manager = nullptr; // child of the model
    std::unique_ptr<StoreController> controller;
};

} // namespace

class TestOvenConfigViewController : public QObject
{
    Q_OBJECT

private slots:
    void propertiesReadTheHeldConfiguration();
    void lumivectorFollowsTheSettingsStore();
    void choiceLists();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row, each time with a Fixture of its own.
    void editsNeedServiceLevel_data();
    void editsNeedServiceLevel();
    void pairedFlagsChangeTogether_data();
    void pairedFlagsChangeTogether();
    void resetNeedsServiceLevel_data();
    void resetNeedsServiceLevel();
    void leavingAPageSaves();
    void tunablesLists();
    void newReadRebuildsTheElementModels();
};

void TestOvenConfigViewController::propertiesReadTheHeldConfiguration()
{
    Fixture f;
    OvenConfigModel* c = f.config();
    QCOMPARE(f.controller->property("ovenConfig").value<OvenConfigModel*>(), c);
    QCOMPARE(c->property("numOfTrays").toInt(), 20);
    // 1 is the position of Fahrenheit in the list of units that choiceLists() checks, so the
    // property can serve as an index into it.
    QCOMPARE(c->property("temperatureUnit").toInt(), 1);
    QCOMPARE(c->property("isFahrenheit").toBool(), true);
    QCOMPARE(c->property("numOfVfds").toInt(), 2);
    QCOMPARE(c->property("isElectric").toBool(), true);
    QCOMPARE(c->property("isBoiler").toBool(), true);
    QCOMPARE(c->property("isGas").toBool(), false);
    QCOMPARE(c->property("hasSmoker").toBool(), false);
    QCOMPARE(c->property("isTolk").toBool(), false);
    QCOMPARE(c->property("ovenSize").toString(), OvenConfig::getHumanReadableOvenModel(OvenConfig::Model20x21));

    // A new read is announced.
    QSignalSpy changed(c, &OvenConfigModel::ovenConfigChanged);
    // Changed on the board and not in the manager, so hasSmoker can turn true only through the
    // read that follows.
    f.link.boardConfig.setSmoker(true);
    f.manager->request();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(c->property("hasSmoker").toBool(), true);
}

// The flag comes from the settings store and not from the board's configuration. A missing setting
// counts as false.
void TestOvenConfigViewController::lumivectorFollowsTheSettingsStore()
{
    Fixture f;
    QCOMPARE(f.config()->isLumivector(), false);
    // Asking does not create the setting (it would be saved empty).
    QVERIFY(!f.store.getGroup(QStringLiteral("sprg")).has(QStringLiteral("automatedCookingAvailable")));
    // No read or signal lies between this and the next check, so the flag has to be looked up in
    // the store at each call.
    f.store.get(QStringLiteral("sprg.automatedCookingAvailable")).setValue(true);
    QCOMPARE(f.config()->isLumivector(), true);
}

void TestOvenConfigViewController::choiceLists()
{
    Fixture f;
    const QStringList gas = f.config()->property("gasTypeModel").toStringList();
    QCOMPARE(gas.size(), 12);
    QCOMPARE(gas.first(), QStringLiteral("ERDGAS G20 20MBAR NGN 1000PA"));
    QCOMPARE(gas.last(), QStringLiteral("PROPANE KOREA"));
    const QStringList volts = f.config()->getVoltageCodeModel();
    QCOMPARE(volts.size(), 11);
    QCOMPARE(volts.at(3), QStringLiteral("AC_3N_400V_50HZ_60HZ"));
    QCOMPARE(f.config()->getTemperatureUnitModel(), QStringList({"Celsius", "Fahrenheit"}));
    QCOMPARE(f.config()->getVfdVendorModel(), QStringList({"Schneider", "Hanning", "Brevante?"}));
    const QStringList sizes = f.config()->getOvenSizeModel();
    QCOMPARE(sizes.size(), 7);
    // The fixture's 20x21 model has its name at position 6. The order of the list matters, since a
    // position in it stands for a model.
    QCOMPARE(sizes.at(6), f.config()->property("ovenSize").toString());
    QVERIFY(!sizes.contains(QStringLiteral("unkown")));
}

// The limit lies between Manager and Service. Without a user manager the edit is refused, the same
// as for a level that is too low. The reset test uses these rows too.
void TestOvenConfigViewController::editsNeedServiceLevel_data()
{
    QTest::addColumn<int>("level"); // -1: no user manager
    QTest::addColumn<bool>("allowed");
    QTest::newRow("no user manager") << -1 << false;
    QTest::newRow("clerk") << int(UserManager::Clerk) << false;
    QTest::newRow("manager") << int(UserManager::Manager) << false;
    QTest::newRow("service") << int(UserManager::Service) << true;
    QTest::newRow("developer") << int(UserManager::Developer) << true;
}

// Tries four setters at the given level. Each returns whether the edit was accepted; a refused one
// must change nothing, emit nothing and leave a message on stderr.
void TestOvenConfigViewController::editsNeedServiceLevel()
{
    QFETCH(int, level);
    QFETCH(bool, allowed);
    Fixture f;
    if (level < 0)
        f.controller->setUserManager(nullptr);
    else
        f.users.setSecurityLevel(level);
    // A copy taken before the edits, so that a refusal can be checked over the whole configuration
    // and not only the four edited values.
    const OvenConfig before = f.manager->getOvenConfig();
    QSignalSpy changed(f.config(), &OvenConfigModel::ovenConfigChanged);
    StderrCapture err;

    QCOMPARE(f.config()->setGas(true), allowed);
    QCOMPARE(f.config()->setOvenModel(1), allowed);
    QCOMPARE(f.config()->setTemperatureUnit(0), allowed);
    QCOMPARE(f.config()->setDemoMode(true), allowed);
    // One signal for each accepted edit, hence four, and none for a refused one.
    QCOMPARE(changed.count(), allowed ? 4 : 0);
    if (allowed) {
        QVERIFY(f.manager->getOvenConfig().isGas());
        QCOMPARE(f.manager->getOvenConfig().getOvenModel(), OvenConfig::Model6x21);
        QVERIFY(f.manager->getOvenConfig().isExhibitionMode());
        QVERIFY(!f.config()->isFahrenheit());
    } else {
        QCOMPARE(f.manager->getOvenConfig(), before);
        QVERIFY(err.text().contains("refused"));
    }
    // Nothing reaches the board before save().
    QVERIFY(f.link.calls.isEmpty());
}

// Electric and gas share a pair of bits, 0x0001 and 0x0002, and boiler and spritzer another,
// 0x0004 and 0x0008. Setting one of a pair clears the other, so one of the two stays set. From
// 0x0005, setGas(true) drops 0x0001 and adds 0x0002, which gives 0x0006.
void TestOvenConfigViewController::pairedFlagsChangeTogether_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("argument");
    QTest::addColumn<int>("flags"); // word 33 after the call, starting from electric + boiler
    // Already the state of the oven: the word stays the same, yet the call has to report success.
    QTest::newRow("setGas(false)") << "setGas" << false << 0x0005;
    QTest::newRow("setGas(true)") << "setGas" << true << 0x0006;
    // Switching one of a pair off switches its partner on: 0x0005 loses 0x0001 and gains 0x0002.
    QTest::newRow("setElectric(false)") << "setElectric" << false << 0x0006;
    QTest::newRow("setSpritzer(true)") << "setSpritzer" << true << 0x0009;
    QTest::newRow("setBoiler(false)") << "setBoiler" << false << 0x0009;
    // A flag without a partner is just added: 0x0005 with 0x0800 gives 0x0805. The two rows after
    // this work the same way with 0x4000 and 0x0040.
    QTest::newRow("setTolk(true)") << "setTolk" << true << 0x0805;
    QTest::newRow("setWaterTreatmentSwitchNO(true)") << "setWaterTreatmentSwitchNO" << true << 0x4005;
    QTest::newRow("setCtc(true)") << "setCtc" << true << 0x0045;
}

void TestOvenConfigViewController::pairedFlagsChangeTogether()
{
    QFETCH(QString, call);
    QFETCH(bool, argument);
    QFETCH(int, flags);
    Fixture f;
    f.users.setSecurityLevel(UserManager::Service);
    bool ok = false;
    // Called by name, as QML does, so this also fails if the setter is not invokable or takes
    // other arguments. The outer check covers the call itself, while ok holds the setter's own
    // answer.
    QVERIFY(QMetaObject::invokeMethod(f.config(), call.toLatin1().constData(), Q_RETURN_ARG(bool, ok),
                                      Q_ARG(bool, argument)));
    QVERIFY(ok);
    // Compares the whole word, so a change to an unrelated flag fails the row too.
    QCOMPARE(int(f.manager->getOvenConfig().getValueByIndex(33)), flags);
}

void TestOvenConfigViewController::resetNeedsServiceLevel_data()
{
    // Takes over both columns and the rows, so a change to the limits there applies to the reset
    // as well.
    editsNeedServiceLevel_data();
}

void TestOvenConfigViewController::resetNeedsServiceLevel()
{
    QFETCH(int, level);
    QFETCH(bool, allowed);
    Fixture f;
    if (level < 0)
        f.controller->setUserManager(nullptr);
    else
        f.users.setSecurityLevel(level);
    StderrCapture err;
    // The signal is the request itself: the controller checks the level in its handler and passes
    // the reset on to the link before emit returns.
    emit f.controller->resetTunablesRequested();
    QCOMPARE(f.link.count("sendResetTunables"), allowed ? 1 : 0);
    if (!allowed)
        QVERIFY(err.text().contains("refused"));
}

// Runs two visits to a page, one without changes and one with a changed tunable and a changed
// setting. The tunable is set directly on the manager's parameter, so the controller's level check
// for edits plays no part.
void TestOvenConfigViewController::leavingAPageSaves()
{
    Fixture f;
    // Both blocks are sent before either is requested. The other way round, the read would bring
    // back the board's old values over the edits.
    const QStringList save{"sendTunables", "sendOvenConfig", "requestOvenConfiguration", "requestTunables"};
    // Unchanged: both blocks go back as they are, and are read back.
    emit f.controller->screenEntered();
    QVERIFY(f.controller->isInScreen());
    emit f.controller->screenExited();
    QCOMPARE(f.link.calls, save);
    f.link.calls.clear();

    // A tunable and a store setting changed: the tunables go to the board and
    // the store to its files.
    f.manager->getTunableParameters().findTunable(QStringLiteral("numberOfShelves"))->setValue(12);
    f.store.get(QStringLiteral("system.demoMode")).setValue(true);
    emit f.controller->screenEntered();
    emit f.controller->screenExited();
    // The calls are the same as for the unchanged visit; what differs is the content of the block
    // that was sent.
    QCOMPARE(f.link.calls, save);
    QCOMPARE(f.link.boardTunables.getValueByIndex(7), 12);
    QVERIFY(!f.store.isDirty());
    // The part of the key before the dot names the file and the rest the entry in it:
    // system.demoMode ends up in the file system as demoMode=true.
    QCOMPARE(f.dir.read(QStringLiteral("settings/system")), QByteArray("demoMode=true\n"));
}

// Checks what the views get from both list models: the values by role, the roles that have no
// value, and the indexes just outside the range.
void TestOvenConfigViewController::tunablesLists()
{
    Fixture f;
    TunableGroupsModel* groups = f.groups();
    QVERIFY(groups);
    QCOMPARE(groups->rowCount(), 29);
    const QModelIndex calibration = groups->index(2);
    QCOMPARE(groups->data(calibration, TunableGroupsModel::NameRole).toString(), QStringLiteral("Calibration"));
    QCOMPARE(groups->data(calibration, TunableGroupsModel::NumberOfElementsRole).toInt(), 5);
    QVERIFY(!groups->data(calibration, TunableGroupsModel::IdRole).isValid());
    QCOMPARE(groups->data(calibration, TunableGroupsModel::PermissionLevelRole).toInt(), 0);
    // Rows run from 0 to 28, so 29 is the first one outside. It has to give an invalid value and
    // not read past the end.
    QVERIFY(!groups->data(groups->index(29), TunableGroupsModel::NameRole).isValid());
    QCOMPARE(groups->roleNames().value(TunableGroupsModel::NumberOfElementsRole), QByteArray("numberOfElements"));

    // An index on either side of the range gives null, so a caller has to check the result before
    // using it.
    QVERIFY(!groups->getElements(-1));
    QVERIFY(!groups->getElements(29));
    auto* elements = qobject_cast<TunablesGroupElementsModel*>(groups->getElements(2));
    QVERIFY(elements);
    QCOMPARE(elements->rowCount(), 5);
    const QModelIndex offset = elements->index(0);
    QCOMPARE(elements->data(offset, TunablesGroupElementsModel::NameRole).toString(), QStringLiteral("ctcOffset1"));
    // Signed: -5 within -800 to 800, not 65531 within 64736 to 800.
    QCOMPARE(elements->data(offset, TunablesGroupElementsModel::ValueRole).toInt(), -5);
    // The limits are converted like the value: 64736 - 65536 = -800. A minimum left unsigned would
    // lie above the maximum of 800.
    QCOMPARE(elements->data(offset, TunablesGroupElementsModel::MinValueRole).toInt(), -800);
    QCOMPARE(elements->data(offset, TunablesGroupElementsModel::MaxValueRole).toInt(), 800);
    QCOMPARE(elements->data(offset, TunablesGroupElementsModel::DefaultValueRole).toInt(), 0);
    QCOMPARE(elements->data(offset, TunablesGroupElementsModel::TypeRole).toInt(), 1);
    QVERIFY(!elements->data(offset, TunablesGroupElementsModel::UnitRole).isValid());
    QVERIFY(!elements->data(elements->index(5), TunablesGroupElementsModel::NameRole).isValid());
    QCOMPARE(elements->roleNames().size(), 7);
}

// A read replaces the element models instead of updating them, so a pointer from getElements() is
// good only until the next read and has to be fetched again after modelReset.
void TestOvenConfigViewController::newReadRebuildsTheElementModels()
{
    Fixture f;
    TunableGroupsModel* groups = f.groups();
    // QPointer turns null when the object is deleted, which lets the test follow the old model
    // without touching freed memory.
    QPointer<QObject> old = groups->getElements(0);
    QSignalSpy reset(groups, &QAbstractItemModel::modelReset);
    f.link.boardTunables.setValueByIndex(7, 8);
    f.manager->request();
    QCOMPARE(reset.count(), 1);
    QObject* fresh = groups->getElements(0);
    // The old model still exists at this point, so the new one cannot have been given the same
    // address and the comparison is reliable.
    QVERIFY(fresh && fresh != old);
    auto* ui = qobject_cast<TunablesGroupElementsModel*>(fresh);
    // Row 6 of the first group shows word 7 of the block, which was 20 in the fixture and is 8
    // after the read.
    QCOMPARE(ui->data(ui->index(6), TunablesGroupElementsModel::ValueRole).toInt(), 8);
    // The old one goes once the event loop has run: a view may still ask it meanwhile.
    QVERIFY(old);
    // Runs the event loop while it waits, which is what lets the deferred delete happen; a plain
    // check here would still find the old model.
    QTRY_VERIFY_WITH_TIMEOUT(!old, StateWaitMs);
}

KAVREL_TEST_MAIN(TestOvenConfigViewController)
#include "tst_ovenconfigviewcontroller.moc"
