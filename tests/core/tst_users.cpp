// Users and access levels: screen requests through the user manager, the
// code pad, and the manager's code in the settings store.

#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "core/BaseApplication.h"
#include "core/BaseDomainModel.h"
#include "core/Hash.h"
#include "core/PasswordViewController.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UserManager.h"

namespace {

constexpr int kDeveloper = 604293;
// Codes are entered as text, so the number is turned into its decimal digits.
const QString kDeveloperCode = QString::number(kDeveloper);
// This code and the next are never set by a test. They work because the user manager falls back to
// them when the settings hold no code of that kind.
const QString kServiceCode = QStringLiteral("730416");
const QString kRetroServiceCode = QStringLiteral("3817");
const QString kManagerCode = QStringLiteral("2468");

// The user manager inside a model inside an application, on a real store.
struct Panel
{
    // The initialisers follow the order in which the members are declared. The store must come
    // before the application that takes its address, and the switcher before the user manager that
    // is built on it.
    explicit Panel(const QString& managerCode = QString())
        : settings(QStringLiteral("settings"))
        , app(&settings)
        , model(new BaseDomainModel())
        , switcher(new Q9ScreenSwitcher())
        , users(new UserManager(switcher))
    {
        app.setModel(model);
        model->addManager(switcher);
        model->addManager(users);
        users->setScreenLevels(UserManager::mainProgramScreenLevels());
        // This is where the stored codes are read, so both managers have to be in the model by
        // now.
        model->reconfigure(settings);
        // The code is set after the settings are read, so it replaces whatever the store held. An
        // empty argument leaves the stored state alone, which the tests that reload a panel depend
        // on.
        if (!managerCode.isEmpty())
            users->setPassword(managerCode);
    }

    SettingsFromFilesystem settings;
    BaseApplication app;
    BaseDomainModel* model;
    Q9ScreenSwitcher* switcher;
    UserManager* users;
};

// The first element of a step. Request and Level are followed by an int and Code by a string,
// while Back stands alone.
enum Step { Request, Code, Back, Level };

} // namespace

Q_DECLARE_METATYPE(QList<QVariantList>)

class TestUsers : public QObject
{
    Q_OBJECT
private slots:
    void accessTable_data();
    void accessTable();
    void checkPasswordWithLevel();
    void managerCodeIsStoredAsHash();
    void changeThroughScreenIsChecked();
    void firstManagerCodeAtAnyLevel();
    void builtInCodesComeFromSettings();
    void controllerRelays();
};

// Each row is a sequence of steps, after which screen, level, pending screen
// and the number of code requests are compared.
void TestUsers::accessTable_data()
{
    QTest::addColumn<QString>("managerCode");
    QTest::addColumn<QList<QVariantList>>("steps");
    QTest::addColumn<int>("screen");
    // Level 1 is the clerk, 2 the manager, 3 service and 4 the developer.
    QTest::addColumn<int>("level");
    // A value of -1 means that no screen is waiting for a code.
    QTest::addColumn<int>("pending");
    QTest::addColumn<int>("codeRequests");

    using S = Q9ScreenSwitcher;
    auto req = [](int s) { return QVariantList{Request, s}; };
    auto code = [](const QString& c) { return QVariantList{Code, c}; };
    auto level = [](int l) { return QVariantList{Level, l}; };

    QTest::newRow("no code: manager screens open at once")
        << QString() << QList<QVariantList>{req(S::Main), req(S::Cooking), req(S::Cookbook), req(S::Settings)}
        << int(S::Settings) << 2 << -1 << 0;
    // Sprindo sets level 1 and Main needs level 2. With no manager code there is nothing to ask
    // for, so the level goes back to 2 and the request count stays 0.
    QTest::newRow("no code: quick start lowers to clerk, main raises to manager")
        << QString() << QList<QVariantList>{req(S::Sprindo), req(S::Main)} << int(S::Main) << 2 << -1 << 0;
    // A missing manager code frees only the manager's screens. Service needs level 3, so Main
    // stays shown while Service waits.
    QTest::newRow("no code: service asks for a code")
        << QString() << QList<QVariantList>{req(S::Main), req(S::Service)} << int(S::Main) << 2 << int(S::Service) << 1;
    QTest::newRow("no code: service code opens service at level 3")
        << QString() << QList<QVariantList>{req(S::Main), req(S::Service), code(kServiceCode)}
        << int(S::Service) << 3 << -1 << 1;
    QTest::newRow("no code: retro service code works too")
        << QString() << QList<QVariantList>{req(S::Service), code(kRetroServiceCode)} << int(S::Service) << 3 << -1 << 1;
    // The empty entry equals the missing manager code and so gives level 2. That is still below
    // the 3 that Service needs, so the waiting screen asks a second time.
    QTest::newRow("no code: empty entry matches the manager and asks again")
        << QString() << QList<QVariantList>{req(S::Main), req(S::Service), code(QString())}
        << int(S::Main) << 2 << int(S::Service) << 2;
    // Main sets the level to exactly 2, even from above. The single request is the one made for
    // Service.
    QTest::newRow("no code: main after service sets level 2")
        << QString() << QList<QVariantList>{req(S::Service), code(kServiceCode), req(S::Main)} << int(S::Main) << 2 << -1 << 1;
    QTest::newRow("code set, clerk asks for main")
        << kManagerCode << QList<QVariantList>{req(S::Sprindo), req(S::Main)} << int(S::Sprindo) << 1 << int(S::Main) << 1;
    QTest::newRow("code set, manager code then shows main")
        << kManagerCode << QList<QVariantList>{req(S::Sprindo), req(S::Main), code(kManagerCode)}
        << int(S::Main) << 2 << -1 << 1;
    // Neither "0000" nor the empty entry matches, so level 1 and the waiting Main stay as they
    // were. A code that matches nothing does not repeat the request, unlike one that matches at
    // too low a level.
    QTest::newRow("code set, wrong code never switches")
        << kManagerCode << QList<QVariantList>{req(S::Sprindo), req(S::Main), code("0000"), code(QString())}
        << int(S::Sprindo) << 1 << int(S::Main) << 1;
    QTest::newRow("code set, level 3: main lowers to 2 without a code")
        << kManagerCode << QList<QVariantList>{level(3), req(S::Main)} << int(S::Main) << 2 << -1 << 0;
    // Unlike Main, Cleaning does not pull a higher level down.
    QTest::newRow("code set, level 3: cleaning keeps level 3")
        << kManagerCode << QList<QVariantList>{level(3), req(S::Cleaning)} << int(S::Cleaning) << 3 << -1 << 0;
    // Before the first request the pending screen is the main screen.
    QTest::newRow("developer code raises to 4")
        << kManagerCode << QList<QVariantList>{req(S::Cleaning), level(3), code(kDeveloperCode)}
        << int(S::Cleaning) << 4 << -1 << 0;
    // A matching code sets its own level, downwards as well as upwards: 4 becomes 2. The Cleaning
    // request has already cleared the waiting screen, so the display does not change.
    QTest::newRow("manager code at level 4 lowers to 2")
        << kManagerCode << QList<QVariantList>{req(S::Cleaning), level(4), code(kManagerCode)}
        << int(S::Cleaning) << 2 << -1 << 0;
    QTest::newRow("first code goes to the initially pending main screen")
        << kManagerCode << QList<QVariantList>{level(1), code(kManagerCode)} << int(S::Main) << 2 << -1 << 0;
    QTest::newRow("unrestricted screens switch at clerk level")
        << kManagerCode << QList<QVariantList>{req(S::Sprindo), req(S::Help), req(S::Shutdown)} << int(S::Shutdown) << 1 << -1 << 0;
    QTest::newRow("retherm is unrestricted")
        << kManagerCode << QList<QVariantList>{req(S::Sprindo), req(S::Retherm)} << int(S::Retherm) << 1 << -1 << 0;
    // Going back to Main at level 1 is treated like a direct request for it: Sprindo stays shown,
    // Main waits and one code is asked for.
    QTest::newRow("back passes the check too")
        << kManagerCode << QList<QVariantList>{req(S::Main), req(S::Sprindo), QVariantList{Back}}
        << int(S::Sprindo) << 1 << int(S::Main) << 1;
}

void TestUsers::accessTable()
{
    QFETCH(QString, managerCode);
    QFETCH(QList<QVariantList>, steps);
    // The work directory has to exist before the panel, which opens its store under the relative
    // path "settings".
    TestWorkDir work;
    Panel panel(managerCode);
    // The spy starts once the panel is complete, so only requests caused by the steps are counted.
    QSignalSpy required(panel.users, &UserManager::passwordRequired);

    for (const QVariantList& step : steps) {
        switch (step.at(0).toInt()) {
        // Requests go to the user manager and not to the switcher, as only the former checks
        // levels.
        case Request: panel.users->setScreen(step.at(1).toInt()); break;
        case Code: panel.users->authenticate(step.at(1).toString()); break;
        case Back: panel.users->back(); break;
        case Level: panel.users->setSecurityLevel(step.at(1).toInt()); break;
        }
    }
    QTEST(panel.switcher->getScreen(), "screen");
    QTEST(panel.users->getSecurityLevel(), "level");
    QTEST(panel.users->getPendingScreen(), "pending");
    QTEST(int(required.count()), "codeRequests");
}

void TestUsers::checkPasswordWithLevel()
{
    TestWorkDir work;
    Panel panel(kManagerCode);
    // The manager code is right but worth level 2, which is less than the 3 asked for, so the
    // check fails.
    QVERIFY(!panel.users->checkPassword(kManagerCode, 3));
    QCOMPARE(panel.users->getSecurityLevel(), 2);
    // With a level given, a check that succeeds also moves the user to the level of the code:
    // service raises 2 to 3.
    QVERIFY(panel.users->checkPassword(kServiceCode, 3));
    QCOMPARE(panel.users->getSecurityLevel(), 3);
    QVERIFY(panel.users->checkPassword(kManagerCode));
    QCOMPARE(panel.users->getSecurityLevel(), 3); // the one-argument check changes nothing
}

void TestUsers::managerCodeIsStoredAsHash()
{
    TestWorkDir work;
    {
        // The block ends this panel before the next one is built, so the later panel can know the
        // code only from the file.
        Panel panel;
        QVERIFY(!panel.users->hasPassword());
        panel.users->setPassword(kManagerCode);
        QVERIFY(panel.users->hasPassword());
    }
    const QByteArray stored = work.read("settings/password");
    QVERIFY(stored.contains("sprindo=" + Hash::sha1sum(kManagerCode).toLatin1() + "\n"));
    // The line end is part of the search because the digits alone could turn up by chance inside a
    // hexadecimal hash.
    QVERIFY(!stored.contains(kManagerCode.toLatin1() + "\n"));

    {
        Panel reloaded; // reads the hash back
        QVERIFY(reloaded.users->hasPassword());
        QVERIFY(reloaded.users->checkPassword(kManagerCode));
        reloaded.users->setPassword(QString());
        QVERIFY(!reloaded.users->hasPassword());
    }
    // Removing the code stores the hash of the empty text, so this value has to be read as "no
    // code" too.
    QVERIFY(work.read("settings/password").contains("sprindo=" + Hash::sha1sum(QString()).toLatin1()));

    // An empty stored value means no code.
    work.write("settings/password", "sprindo=\n");
    Panel empty;
    QVERIFY(!empty.users->hasPassword());
}

void TestUsers::changeThroughScreenIsChecked()
{
    TestWorkDir work;
    Panel panel(kManagerCode);
    PasswordViewController controller(panel.users);

    QSignalSpy refused(&controller, &PasswordViewController::passwordChangeRefused);
    // Without the old code confirmed, the change is refused.
    emit controller.passwordChanged("1111");
    QCOMPARE(refused.count(), 1);
    QVERIFY(panel.users->checkPassword(kManagerCode));
    // checkPassword just confirmed the old code: now it may change.
    emit controller.passwordChanged("1111");
    QCOMPARE(refused.count(), 1);
    // The new code counts at once, and the old one stops working.
    QVERIFY(panel.users->checkPassword("1111"));
    QVERIFY(!panel.users->checkPassword(kManagerCode));

    // A clerk cannot change the code even with the right old code.
    panel.users->setSecurityLevel(1);
    // The check itself succeeds at level 1, so what holds the change back here is the level and
    // not a missing confirmation.
    QVERIFY(controller.checkPassword("1111"));
    emit controller.passwordChanged("2222");
    QVERIFY(panel.users->checkPassword("1111"));
    QVERIFY(!panel.users->checkPassword("2222"));
}

void TestUsers::firstManagerCodeAtAnyLevel()
{
    TestWorkDir work;
    Panel panel;
    PasswordViewController controller(panel.users);
    QSignalSpy refused(&controller, &PasswordViewController::passwordChangeRefused);
    // A quick-start screen leaves level 1; the settings screen keeps it.
    panel.users->setScreen(Q9ScreenSwitcher::Sprindo);
    panel.users->setScreen(Q9ScreenSwitcher::Settings);
    QCOMPARE(panel.users->getSecurityLevel(), 1);
    // With no code stored there is no old one to confirm, so this change is accepted without a
    // checkPassword call before it.
    emit controller.passwordChanged(kManagerCode);
    QCOMPARE(refused.count(), 0);
    QVERIFY(panel.users->hasPassword());
    QVERIFY(work.read("settings/password").contains("sprindo=" + Hash::sha1sum(kManagerCode).toLatin1()));
    // Once a code exists, a clerk cannot replace it.
    emit controller.passwordChanged("1111");
    QCOMPARE(refused.count(), 1);
    QVERIFY(panel.users->checkPassword(kManagerCode));
}

void TestUsers::builtInCodesComeFromSettings()
{
    TestWorkDir work;
    {
        Panel panel;
        // Nothing has been stored in this fresh directory, so the match comes from the built-in
        // default.
        QVERIFY(panel.users->checkPassword(kServiceCode));
    }
    // The defaults were written as hashes, never as codes.
    const QByteArray stored = work.read("settings/password");
    QVERIFY(stored.contains("service=" + Hash::sha1sum(kServiceCode).toLatin1()));
    QVERIFY(!stored.contains(kServiceCode.toLatin1() + "\n"));

    // Only the service entry is written, as a hash, before the next panel reads the file.
    work.write("settings/password", "service=" + Hash::sha1sum("555").toLatin1() + "\n");
    Panel changed;
    QVERIFY(!changed.users->checkPassword(kServiceCode));
    QVERIFY(changed.users->checkPassword("555", 3));
    // The file has no entry for this second service code, so its default still applies beside the
    // changed one.
    QVERIFY(changed.users->checkPassword(kRetroServiceCode, 3));
}

// The test emits the controller's request signals as the page would, and watches the controller's
// own signals to see the user manager's answers come back.
void TestUsers::controllerRelays()
{
    TestWorkDir work;
    Panel panel(kManagerCode);
    PasswordViewController controller(panel.users);
    QSignalSpy levels(&controller, &PasswordViewController::securityLevelChanged);
    QSignalSpy required(&controller, &PasswordViewController::passwordRequired);

    emit controller.setScreen(Q9ScreenSwitcher::Sprindo);
    QCOMPARE(levels.count(), 1);
    QCOMPARE(levels.last().at(0).toInt(), 1);
    QVERIFY(!controller.isManager());
    emit controller.setScreen(Q9ScreenSwitcher::Cookbook);
    // Cookbook needs the manager, and the user is at level 1 after Sprindo.
    QCOMPARE(required.count(), 1);
    emit controller.passwordEntered(kManagerCode);
    // The entered code both raises the level and opens the screen that was waiting.
    QCOMPARE(panel.switcher->getScreen(), int(Q9ScreenSwitcher::Cookbook));
    QVERIFY(controller.isManager());
    QVERIFY(!controller.isService());
    // Without an argument this enters no code but asks for one, so the count goes from 1 to 2.
    controller.authenticate();
    QCOMPARE(required.count(), 2);
    // The level-checking form also changes the level, which is why the developer query below
    // holds.
    QVERIFY(controller.checkPasswordSecurityLevel(kDeveloperCode, 4));
    QVERIFY(controller.isDeveloper());
}

KAVREL_TEST_MAIN(TestUsers)
#include "tst_users.moc"
