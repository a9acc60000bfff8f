// The framework bases: screen switching, busy tracking, the model's manager
// order and settings, and what the view exports to QML.

#include "core/BaseApplication.h"
#include "core/BaseDomainModel.h"
#include "core/BaseManager.h"
#include "core/BaseScreenSwitcher.h"
#include "core/BaseView.h"
#include "core/BaseViewController.h"
#include "core/SettingsInterface.h"
#include "core/TaskNotification.h"

#include "TestRegistry.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QThread>

#include <memory>

namespace {

// A store that only counts saves and reports a dirty flag the test controls.
class CountingSettings : public SettingsInterface
{
public:
    // Creates a group on first request, so the returned reference always points into the map and
    // changes made through it are kept.
    SettingsGroup& getGroup(const QString& name) override
    {
        auto it = groups.find(name);
        if (it == groups.end())
            it = groups.insert(name, SettingsGroup(name));
        return it.value();
    }
    // Splits "group.name" at the dots: "a.b" is setting "b" in group "a", and further parts are
    // ignored. A key without a dot gives an empty setting name, since value() returns an empty
    // string past the end.
    Setting& get(const QString& key) override
    {
        const QStringList parts = key.split('.');
        return getGroup(parts.value(0)).get(parts.value(1));
    }
    QList<SettingsGroup> getGroups() const override { return groups.values(); }
    bool load() override { return true; }
    // Clearing the flag here, as a real store would, makes each save need a new change. Saving
    // once per manager would therefore be counted as two when two managers dirty the store.
    bool save() override
    {
        ++saves;
        dirty = false;
        return true;
    }
    bool isDirty() const override { return dirty; }

    QMap<QString, SettingsGroup> groups;
    bool dirty = false;
    int saves = 0;
};

// One log shared by managers and controllers, so the order between different objects can be
// compared. It lives for the whole process and is emptied by init() before each test.
QStringList& callLog()
{
    static QStringList log;
    return log;
}

// Writes each call to the log and, if asked, dirties the store during reconfigure(). The settings
// pointer is not owned and must outlive the manager.
class RecordingManager : public BaseManager
{
public:
    RecordingManager(const QString& name, bool dirties, CountingSettings* settings)
        : m_name(name), m_dirties(dirties), m_settings(settings) {}
    void init() override { callLog() << "init " + m_name; }
    void reconfigure(SettingsInterface&) override
    {
        callLog() << "reconfigure " + m_name;
        // Goes through the stored pointer because the interface passed in offers only a getter for
        // the flag.
        if (m_dirties)
            m_settings->dirty = true;
    }
    void retranslate() override { callLog() << "retranslate " + m_name; }

private:
    QString m_name;
    bool m_dirties;
    CountingSettings* m_settings;
};

// Stands in for a screen's controller; the label lets QML show which object it was given.
class RecordingController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label CONSTANT)
public:
    explicit RecordingController(const QString& name) : m_name(name) {}
    QString label() const { return m_name; }
    void init() override
    {
        callLog() << "controller init " + m_name;
        // The base class still has to run: applicationStartAndRetranslate() expects its
        // initialized signal once after start().
        BaseViewController::init();
    }
    void retranslate() override { callLog() << "controller retranslate " + m_name; }
    void registerTypes() override { callLog() << "controller registerTypes " + m_name; }

private:
    QString m_name;
};

} // namespace

class TestFramework : public QObject
{
    Q_OBJECT
private slots:
    void init() { callLog().clear(); }

    void screenSwitcher();
    void taskNotification();
    void taskNotificationRestartWithinDelay();
    void modelOrderAndSettings_data();
    void modelOrderAndSettings();
    void viewExportsControllersAndGeometry();
    void applicationStartAndRetranslate();
};

void TestFramework::screenSwitcher()
{
    BaseScreenSwitcher switcher;
    QSignalSpy spy(&switcher, &BaseScreenSwitcher::screenChanged);
    // Before the first change the current screen is -1, which then becomes the old screen once 3
    // is set.
    QCOMPARE(switcher.getScreen(), -1);
    QCOMPARE(switcher.getOldScreen(), 0);

    switcher.setScreen(3);
    switcher.setScreen(3); // unchanged: no signal, old screen kept
    QCOMPARE(spy.count(), 1);
    QCOMPARE(switcher.getOldScreen(), -1);

    switcher.setScreen(5);
    // back() swaps current and old: from 5 (old 3) to 3 (old 5), and the second call to 5 again.
    // The changes to 3, 5, 3 and 5 make the four signals.
    switcher.back();
    QCOMPARE(switcher.getScreen(), 3);
    switcher.back();
    QCOMPARE(switcher.getScreen(), 5); // back twice returns where the first back started
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.last().at(0).toInt(), 5);

    // QML cannot write the property: screens change through the user manager.
    QVERIFY(!switcher.setProperty("screen", 7));
    QCOMPARE(switcher.getScreen(), 5);
}

void TestFramework::taskNotification()
{
    TaskNotification tasks;
    QSignalSpy started(&tasks, &TaskNotification::tasksStarted);
    QSignalSpy finished(&tasks, &TaskNotification::tasksFinished);
    // Ids count up from 0 in the order of registration.
    const int a = tasks.registerTask();
    const int b = tasks.registerTask();
    QCOMPARE(a, 0);
    QCOMPARE(b, 1);

    tasks.stopTask(a); // idle and nothing running: no timer
    QVERIFY(!tasks.finishTimer()->isActive());

    tasks.startTask(a);
    // Starting a running task again adds nothing: the single stop of this task further down is
    // enough to end it.
    tasks.startTask(a);
    tasks.startTask(b);
    QCOMPARE(started.count(), 1);
    QVERIFY(tasks.isBusy());

    // The other task still runs, so the delay does not begin yet.
    tasks.stopTask(a);
    QVERIFY(!tasks.finishTimer()->isActive());
    // The last stop does not announce the end at once; it starts a delay of 500 ms that bridges
    // short gaps between tasks.
    tasks.stopTask(b);
    QVERIFY(tasks.finishTimer()->isActive());
    QCOMPARE(tasks.finishTimer()->interval(), 500);
    QCOMPARE(finished.count(), 0);
    // Raises the timer's signal by name, so the test does not have to wait out the delay.
    QVERIFY(QMetaObject::invokeMethod(tasks.finishTimer(), "timeout", Qt::DirectConnection));
    QCOMPARE(finished.count(), 1);

    // Ids 0 and 1 are registered, so 2 is the first one out of range. The negative id below is
    // caught by hand to compare the message as well.
    QVERIFY_EXCEPTION_THROWN(tasks.startTask(2), std::out_of_range);
    try {
        tasks.stopTask(-1);
        QFAIL("no exception");
    } catch (const std::out_of_range& e) {
        QCOMPARE(QString(e.what()), QString("task id out of range"));
    }
}

void TestFramework::taskNotificationRestartWithinDelay()
{
    TaskNotification tasks;
    QSignalSpy started(&tasks, &TaskNotification::tasksStarted);
    QSignalSpy finished(&tasks, &TaskNotification::tasksFinished);
    const int id = tasks.registerTask();
    tasks.startTask(id);
    tasks.stopTask(id);
    tasks.startTask(id); // within the delay
    // The restart is announced again although no end was reported in between, so listeners can get
    // two starts in a row.
    QCOMPARE(started.count(), 2);
    // Even if the delay runs out after a restart, the handler has to look at the running tasks
    // before it announces an end.
    QVERIFY(QMetaObject::invokeMethod(tasks.finishTimer(), "timeout", Qt::DirectConnection));
    QCOMPARE(finished.count(), 0); // busy again: the gap is not announced
}

void TestFramework::modelOrderAndSettings_data()
{
    QTest::addColumn<bool>("dirties");
    QTest::addColumn<int>("saves");
    QTest::newRow("clean after reconfigure: no save") << false << 0;
    QTest::newRow("dirty after reconfigure: one save") << true << 1;
}

void TestFramework::modelOrderAndSettings()
{
    QFETCH(bool, dirties);
    // Declared before the application and so destroyed after it, because the managers keep a plain
    // pointer to it.
    CountingSettings settings;
    BaseApplication app(&settings);
    auto* model = new BaseDomainModel();
    // The model becomes a child of the application, which is why it is created with new and never
    // deleted here.
    app.setModel(model);
    QCOMPARE(model->parent(), &app);

    auto* second = new RecordingManager("b", dirties, &settings);
    // Adding a manager makes it a child of the model and hands it the application's settings and
    // background thread, as the checks on the second one show.
    model->addManager(new RecordingManager("a", false, &settings));
    model->addManager(second);
    model->addManager(new RecordingManager("c", dirties, &settings));
    QCOMPARE(second->parent(), model);
    QCOMPARE(second->getSettings(), &settings);
    QCOMPARE(second->getBackgroundThread(), app.getBackgroundThread());
    QVERIFY(app.getBackgroundThread()->isRunning());

    model->reconfigure(settings);
    // In the second row both "b" and "c" dirty the store, yet one save is expected: the model
    // saves after all managers have been reconfigured, not after each.
    QTEST(settings.saves, "saves");
    // Start only adds the init calls. Managers run in the order they were added, and reconfiguring
    // is complete before the first init.
    model->start();
    QCOMPARE(callLog(), QStringList({"reconfigure a", "reconfigure b", "reconfigure c",
                                     "init a", "init b", "init c"}));
}

void TestFramework::viewExportsControllersAndGeometry()
{
    QTemporaryDir dir;
    QFile qml(dir.filePath("root.qml"));
    QVERIFY(qml.open(QIODevice::WriteOnly));
    // The root item swaps its sides when rotated: a system size of 600 x 1024 becomes 1024 x 600.
    // Its other properties show that the controllers and the flip flag reach QML by name.
    qml.write("import QtQuick 2.15\n"
              "Item { width: systemRotation ? systemHeight : systemWidth;"
              " height: systemRotation ? systemWidth : systemHeight;"
              " property string exported: alpha.label + beta.label; property bool flipped: systemFlip }\n");
    qml.close();

    CountingSettings settings;
    BaseApplication app(&settings);
    auto* view = new BaseView();
    app.setView(view);
    auto* replaced = new RecordingController("first");
    // Turns null when the object is deleted, so its end can be checked without touching freed
    // memory.
    QPointer<RecordingController> replacedGuard(replaced);
    view->addViewController("beta", replaced);
    // Takes over the name "beta" for QML. The replaced controller is no longer called, as its
    // label is absent from the log, but it is not deleted yet.
    view->addViewController("beta", new RecordingController("second"));
    // Added last and labelled "zeta", yet expected first in the log: the order follows the name
    // "alpha", not the label or the time of adding.
    view->addViewController("alpha", new RecordingController("zeta"));
    view->setSystemWidth(600);
    view->setSystemHeight(1024);
    view->setRotation(true);
    view->setFlip(true);
    // Comes after the controllers and sizes are set, since the root item's bindings read them
    // while loading.
    view->loadQml(QUrl::fromLocalFile(qml.fileName()));

    QVERIFY(view->rootObject());
    QCOMPARE(view->rootObject()->width(), 1024.0);
    QCOMPARE(view->rootObject()->height(), 600.0);
    QCOMPARE(view->rootObject()->property("exported").toString(), QString("zetasecond"));
    QCOMPARE(view->rootObject()->property("flipped").toBool(), true);
    // Name order, retranslate before registerTypes for each.
    QCOMPARE(callLog(), QStringList({"controller retranslate zeta", "controller registerTypes zeta",
                                     "controller retranslate second", "controller registerTypes second"}));

    callLog().clear();
    // Without this, start() could show the window; the test checks that it stays invisible.
    view->setHidden(true);
    app.start(); // started() runs every controller's init()
    QCOMPARE(callLog(), QStringList({"controller init zeta", "controller init second"}));
    QVERIFY(!view->isVisible());

    // Both controllers under "beta" belong to the view and die with it.
    app.setView(nullptr);
    QVERIFY(replacedGuard.isNull());
}

void TestFramework::applicationStartAndRetranslate()
{
    CountingSettings settings;
    // Held by pointer so that the test can destroy it at a chosen moment, while the settings still
    // exist.
    auto app = std::make_unique<BaseApplication>(&settings);
    auto* model = new BaseDomainModel();
    app->setModel(model);
    model->addManager(new RecordingManager("m", false, &settings));
    auto* view = new BaseView();
    view->setHidden(true);
    app->setView(view);
    auto* controller = new RecordingController("c");
    view->addViewController("c", controller);
    QSignalSpy startedSpy(app.get(), &BaseApplication::started);
    QSignalSpy initializedSpy(controller, &BaseViewController::initialized);

    app->start();
    QCOMPARE(startedSpy.count(), 1);
    QCOMPARE(initializedSpy.count(), 1);

    callLog().clear();
    // One call reaches both sides, the model's managers first and then the view's controllers.
    app->retranslate();
    QCOMPARE(callLog(), QStringList({"retranslate m", "controller retranslate c"}));

    // The controller follows its own signals: entering sets the in-screen state and leaving clears
    // it.
    emit controller->screenEntered();
    QVERIFY(controller->isInScreen());
    emit controller->screenExited();
    QVERIFY(!controller->isInScreen());

    QThread* background = app->getBackgroundThread();
    QVERIFY(background->isRunning());
    // Qt aborts the program when a QThread object is destroyed while its thread runs, so the
    // application has to end the thread first.
    app.reset(); // stops and waits for the background thread without crashing
}

KAVREL_TEST_MAIN(TestFramework)
#include "tst_framework.moc"
