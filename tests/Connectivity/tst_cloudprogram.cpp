// The whole main program in this process, in simulation mode against the
// fake board, with the cloud agent's REQ and SUB sockets on the program's
// loopback links: PowerOn at the first request and temperatures five seconds
// later, the door's HACCP records before its event, a message shown and
// confirmed, the footer's connected state, and a minute of silence (on a
// clock the test moves) that raises 40.99.1.0 until the next request.

#include "CameraLink.h"
#include "StateWait.h"
#include "CommandRecorder.h"
#include "FakeBoard.h"
#include "LinkPeer.h"
#include "QmlTestSupport.h"
#include "SqliteShell.h"
#include "TestRegistry.h"
#include "TestShard.h"
#include "TestWorkDir.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "brannovale.pb.h"
#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookManagerImplementation.h"
#include "Connectivity/ConnectivityManager.h"
#include "core/AsyncTask.h"
#include "core/BaseView.h"
#include "core/platform/Platform.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UtilitiesInitializer.h"
#include "errors/ErrorHandler.h"
#include "external.pb.h"

#include <google/protobuf/text_format.h>
#include <nanomsg/nn.h>
#include <nanomsg/pubsub.h>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSemaphore>

#include <memory>

#include <time.h>

namespace {

// A poll interrupted by a signal (the program's child processes end) is
// tried again.
QByteArray receive(nncc::socket& s, unsigned timeoutMs)
{
    try {
        return linktest::receive(s, timeoutMs);
    } catch (const std::exception&) {
        return QByteArray();
    }
}

// The processor time this thread has used.
qint64 threadMicroseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// How long this thread was kept from its work, in milliseconds: the time by
// the clock less what it spent waiting for a core (the kernel's schedstat),
// so a loaded machine does not stretch it, while the thread's own work and
// what it waits on (a file, a lock, a timer) count.
class KeptClock
{
public:
    KeptClock() { start(); }
    void start()
    {
        m_clock.start();
        m_queued = queuedMicroseconds();
    }
    qint64 elapsed() const { return m_clock.elapsed() - (queuedMicroseconds() - m_queued) / 1000; }

private:
    static qint64 queuedMicroseconds()
    {
        QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        return stat.readAll().simplified().split(' ').value(1).toLongLong() / 1000;
    }

    QElapsedTimer m_clock;
    qint64 m_queued = 0;
};

// The processor time that reading the model-id request and adding its ids
// to the given ones takes on this thread: what the program must leave to
// another thread, measured in the same run as what it leaves here.
qint64 modelIdWorkMicroseconds(const std::string& bytes, const QMap<QString, Recipe*>& from)
{
    const qint64 start = threadMicroseconds();
    cloud::Request request;
    if (!request.ParseFromArray(bytes.data(), int(bytes.size())))
        return 0;
    QVector<QString> ids;
    ids.reserve(request.modelids().modelids_size());
    for (const std::string& id : request.modelids().modelids())
        ids.append(QString::fromStdString(id));
    const QMap<QString, Recipe*> added = Cookbook::withModelIds(from, ids);
    // Freeing it is not part of the work: the program does that elsewhere.
    return threadMicroseconds() - start;
}

// The processor time the GUI thread spends on each event for the given
// objects and what they own (measured from the event's start to the start
// of the next event). Processor time, as a loaded machine does not stretch
// it; the rest of the program's work does not count.
class RequestWork : public QObject
{
public:
    explicit RequestWork(const QList<const QObject*>& owners)
        : m_owners(owners)
    {
        qApp->installEventFilter(this);
    }
    ~RequestWork() override { qApp->removeEventFilter(this); }

    qint64 longestMicroseconds() const { return m_longest; }
    QString longest() const { return QStringLiteral("%1 ms (%2)").arg(m_longest / 1000).arg(m_longestWhat); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const qint64 now = threadMicroseconds();
        if (!m_what.isEmpty() && now - m_start > m_longest) {
            m_longest = now - m_start;
            m_longestWhat = m_what;
        }
        m_what = belongs(receiver) ? QStringLiteral("event %1 for %2 \"%3\"")
                                         .arg(int(event->type()))
                                         .arg(QLatin1String(receiver->metaObject()->className()), receiver->objectName())
                                   : QString();
        m_start = now;
        return false;
    }

private:
    bool belongs(const QObject* object) const
    {
        for (; object; object = object->parent()) {
            if (m_owners.contains(object))
                return true;
        }
        return false;
    }

    QList<const QObject*> m_owners;
    qint64 m_start = 0;
    QString m_what;
    qint64 m_longest = 0;
    QString m_longestWhat;
};

} // namespace

class TestCloudProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void agentEndToEnd();
    void longMessageKeepsTheScreenAnswering();
    void modelIdRequestsFasterThanTheDiskKeepOneSaveWaiting();
    void largeModelIdRequestKeepsTheScreenAnswering();

private:
    static QQuickItem* find(QQuickItem* under, const QString& name)
    {
        if (!under)
            return nullptr;
        const auto children = under->childItems();
        for (QQuickItem* child : children) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem* item(const QString& name) const { return find(m_view->rootObject(), name); }
    QString ask(const QString& text);
    // The next event that is not a temperature event (unless asked for),
    // empty after the wait.
    QString nextEvent(bool temperatures = false, int waitMs = StateWaitMs);

    TestShard m_shard;
    FakeBoard m_board;
    std::unique_ptr<TestWorkDir> m_work;
    std::unique_ptr<CommandRecorder> m_commands;
    QTemporaryDir m_root;
    std::unique_ptr<UtilitiesInitializer> m_utilities;
    std::unique_ptr<SettingsFromFilesystem> m_settings;
    std::unique_ptr<Q9Application> m_application;
    BaseView* m_view = nullptr;
    nncc::request_socket m_agent;
    nncc::subscribe_socket m_events;
};

void TestCloudProgram::initTestCase()
{
    QVERIFY2(m_board.startAsProgramBoard(), qPrintable(m_board.errorString()));
    // The camera and cloud links on the board's loopback address.
    cameralink::bindAt(m_board.host());
    m_work = std::make_unique<TestWorkDir>();
    QVERIFY(m_root.isValid());
    Platform::setRoot(m_root.path());
    m_commands = std::make_unique<CommandRecorder>(CommandRecorder::panelCommands());
    QVERIFY(m_commands->isValid());
    Platform::setCommandDir(m_commands->path());

    QVERIFY(QDir().mkpath(QStringLiteral("log")));
    CookbookImageManager::get();
    m_utilities = std::make_unique<UtilitiesInitializer>();
    m_settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
    m_settings->get(QStringLiteral("system.demoModeIp")).setValue(m_board.host());
    Q9Options options;
    options.setSibSimulation(true);
    m_application = std::make_unique<Q9Application>(m_settings.get(), options);
    m_view = m_application->getView();
    QVERIFY(m_view);
    m_application->start();
    QTRY_VERIFY_WITH_TIMEOUT(m_application->getQ9Model()->isBooted(), StateWaitMs);

    const std::string host = m_board.host().toStdString();
    linktest::limitWaits(m_agent);
    linktest::limitWaits(m_events);
    m_events.set_option(NN_SUB, NN_SUB_SUBSCRIBE, std::string());
    m_events.connect("tcp://" + host + ":45678");
    m_agent.connect("tcp://" + host + ":45679");
    // The subscriber has joined before the first request.
    const auto connected = [](const nncc::socket& s) {
        return nn_get_statistic(s.get_nanomsg_socket(), NN_STAT_CURRENT_CONNECTIONS) > 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(connected(m_events) && connected(m_agent), StateWaitMs);
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th case (TestShard) after a boot of its own; the first
// run's first case is the end-to-end one, whose first request is the
// agent's first.
void TestCloudProgram::init()
{
    if (!m_shard.takesNextRow())
        QSKIP("a case of another shard");
}

void TestCloudProgram::cleanupTestCase()
{
    m_application.reset();
    m_settings.reset();
    m_commands.reset();
    QVERIFY(m_board.stop());
}

QString TestCloudProgram::ask(const QString& text)
{
    cloud::Request request;
    if (!google::protobuf::TextFormat::ParseFromString(text.toStdString(), &request))
        return QStringLiteral("bad request");
    linktest::send(m_agent, QByteArray::fromStdString(request.SerializeAsString()));
    QByteArray answer;
    (void)QTest::qWaitFor([&] { return !(answer = receive(m_agent, 20)).isEmpty(); }, StateWaitMs);
    cloud::Response response;
    if (answer.isEmpty() || !response.ParseFromArray(answer.constData(), answer.size()))
        return QStringLiteral("no answer");
    return QString::fromStdString(response.ShortDebugString());
}

QString TestCloudProgram::nextEvent(bool temperatures, int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < waitMs) {
        QByteArray bytes;
        (void)QTest::qWaitFor([&] { return !(bytes = receive(m_events, 10)).isEmpty(); },
                              int(waitMs - clock.elapsed()));
        if (bytes.isEmpty())
            break;
        cloud::TavelGripMessage message;
        if (!message.ParseFromArray(bytes.constData(), bytes.size()))
            return QStringLiteral("bad event");
        if (message.has_temperatureevent() && !temperatures)
            continue;
        if (message.has_haccplogevent())
            return QStringLiteral("haccp ") + QString::fromStdString(message.haccplogevent().event());
        return QString::fromStdString(message.ShortDebugString());
    }
    return QString();
}

void TestCloudProgram::agentEndToEnd()
{
    ErrorHandler* errors = m_application->getQ9Model()->findChild<ErrorHandler*>();
    ConnectivityManager* connectivity = m_application->getQ9Model()->findChild<ConnectivityManager*>();
    QVERIFY(errors);
    QVERIFY(connectivity);
    qint64 offset = 0;
    connectivity->setClock([&offset] { return QDateTime::currentDateTime().addSecs(offset); });

    // Nothing before the agent's first request.
    QCOMPARE(nextEvent(true, 500), QString());
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    QCOMPARE(ask(QStringLiteral("simpleRequest: Ping")), QStringLiteral("ok: true"));
    QCOMPARE(nextEvent(), QStringLiteral("ovenEvent { event: PowerOn }"));
    const QString temperature = nextEvent(true);
    QVERIFY2(temperature.startsWith(QLatin1String("temperatureEvent { chamber: ")), qPrintable(temperature));
    QVERIFY2(sinceFirst.elapsed() >= 4500, qPrintable(QString::number(sinceFirst.elapsed())));

    // The door opens at the board: the HACCP records, then the event.
    QVERIFY(m_board.command(QStringLiteral("set 166 0")));
    QCOMPARE(nextEvent(), QStringLiteral("haccp ovenEvent"));
    QCOMPARE(nextEvent(), QStringLiteral("haccp cookingTemp"));
    QCOMPARE(nextEvent(), QStringLiteral("ovenEvent { event: DoorOpened }"));
    QVERIFY(m_board.command(QStringLiteral("set 166 2")));
    QCOMPARE(nextEvent(), QStringLiteral("haccp ovenEvent"));
    QCOMPARE(nextEvent(), QStringLiteral("haccp cookingTemp"));
    QCOMPARE(nextEvent(), QStringLiteral("ovenEvent { event: DoorClosed }"));

    // A message for the operator, shown as it came; confirming it is told.
    QCOMPARE(ask(QStringLiteral("displayMessage { message: \"Descale <b>now</b>\" }")), QStringLiteral("ok: true"));
    QQuickItem* dialog = item(QStringLiteral("messageDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), StateWaitMs);
    QCOMPARE(dialog->property("text").toString(), QStringLiteral("Descale <b>now</b>"));
    QMetaObject::invokeMethod(dialog, "accept");
    QCOMPARE(nextEvent(), QStringLiteral("userEvent { action: MessageConfirmed }"));

    // The agent reports its cloud connection: the footer shows it.
    QQuickItem* icon = item(QStringLiteral("connectedIcon"));
    QVERIFY(icon);
    QVERIFY(!icon->isVisible());
    QCOMPARE(ask(QStringLiteral("connectionInfo { isConnected: true } senderId: \"gtrm\"")), QStringLiteral("ok: true"));
    QTRY_VERIFY_WITH_TIMEOUT(icon->isVisible(), StateWaitMs);

    // A minute of silence: 40.99.1.0, shown, automated cooking limited; the
    // footer keeps what the agent last reported.
    QVERIFY(errors->getLimits().isAutomatedCookingAvailable());
    offset = 61;
    const Error silent(40, 99, 1, 0);
    QTRY_VERIFY_WITH_TIMEOUT(errors->getErrorList().contains(silent), StateWaitMs);
    QVERIFY(!errors->getLimits().isAutomatedCookingAvailable());
    QQuickItem* errorButton = item(QStringLiteral("errorButton"));
    QVERIFY(errorButton);
    QTRY_VERIFY_WITH_TIMEOUT(errorButton->isVisible(), StateWaitMs);
    QVERIFY(icon->isVisible());
    // Nothing is published meanwhile.
    QVERIFY(m_board.command(QStringLiteral("set 166 0")));
    QCOMPARE(nextEvent(true, 1500), QString());

    // The next request clears it, without a second PowerOn.
    QCOMPARE(ask(QStringLiteral("simpleRequest: GetOperationMode")),
             QStringLiteral("mode { mode: Unknown cookingType: NoCooking }"));
    QTRY_VERIFY_WITH_TIMEOUT(!errors->getErrorList().contains(silent), StateWaitMs);
    QVERIFY(errors->getLimits().isAutomatedCookingAvailable());
    QVERIFY(m_board.command(QStringLiteral("set 166 2")));
    const QString next = nextEvent();
    QVERIFY2(next == QLatin1String("haccp ovenEvent") || next.startsWith(QLatin1String("errorEvent")), qPrintable(next));
    for (QString event = next; !event.isEmpty(); event = nextEvent(false, 1000))
        QVERIFY2(event != QLatin1String("ovenEvent { event: PowerOn }"), qPrintable(event));
}

// A message of a few hundred thousand characters without a blank: answered
// at once, shown cut, and the screen goes on answering.
void TestCloudProgram::longMessageKeepsTheScreenAnswering()
{
    ConnectivityManager* connectivity = m_application->getQ9Model()->findChild<ConnectivityManager*>();
    QVERIFY(connectivity);
    connectivity->setClock([] { return QDateTime::currentDateTime(); });
    QQuickItem* dialog = item(QStringLiteral("messageDialog"));
    QVERIFY(dialog);
    QVERIFY(!dialog->property("opened").toBool());

    const QString text(200000, QLatin1Char('W'));
    // The GUI thread (this one) is not kept long: the text is not laid out
    // whole before the answer or the pop-up's frame.
    KeptClock clock;
    QCOMPARE(ask(QStringLiteral("displayMessage { message: \"%1\" }").arg(text)), QStringLiteral("ok: true"));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), StateWaitMs);
    // The screen draws the pop-up and still answers.
    QQuickWindow* window = dialog->window();
    QVERIFY(window);
    QVERIFY(!QmlTestSupport::renderFrame(window).isNull());
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    clock.start();
    QCOMPARE(ask(QStringLiteral("simpleRequest: Ping")), QStringLiteral("ok: true"));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

    const QString shown = dialog->property("text").toString();
    QVERIFY2(shown.size() <= 1000, qPrintable(QString::number(shown.size())));
    QVERIFY(shown.startsWith(QStringLiteral("WWWW")));
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QMetaObject::invokeMethod(dialog, "accept");
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("opened").toBool(), StateWaitMs);
}

// Model-id requests of ids never sent before, faster than the disk takes
// the cookbook (the background thread held here): each is answered at once,
// the saves waiting hold only the newest state, and once the thread is free
// the file gets every id, written whole, and every save is told.
void TestCloudProgram::modelIdRequestsFasterThanTheDiskKeepOneSaveWaiting()
{
    ConnectivityManager* connectivity = m_application->getQ9Model()->findChild<ConnectivityManager*>();
    auto* cookbooks = m_application->getQ9Model()->findChild<CookbookManagerImplementation*>();
    QVERIFY(connectivity && cookbooks);
    connectivity->setClock([] { return QDateTime::currentDateTime(); });
    QTRY_VERIFY_WITH_TIMEOUT(!cookbooks->hasPendingWork(), StateWaitMs);
    QSignalSpy saved(cookbooks, &CookbookManager::cookbookSaved);
    QSignalSpy failed(cookbooks, &CookbookManager::cookbookSaveFailed);

    auto release = QSharedPointer<QSemaphore>::create();
    // Held until every request is answered, however long that takes; a
    // test that fails first lets it go on its way out.
    auto* busy = new AsyncTask([release] { release->acquire(); });
    busy->start(cookbooks->getBackgroundThread());
    auto releaseAnyway = qScopeGuard([release] { release->release(); });

    constexpr int Requests = 12;
    constexpr int Ids = 1000;
    for (int r = 0; r < Requests; ++r) {
        QStringList ids;
        for (int i = 0; i < Ids; ++i)
            ids << QStringLiteral("modelIds: \"WAVE-%1-%2\"").arg(r, 2, 10, QLatin1Char('0')).arg(i, 5, 10, QLatin1Char('0'));
        QCOMPARE(ask(QStringLiteral("modelIds { %1 }").arg(ids.join(QLatin1Char(' ')))), QStringLiteral("ok: true"));
    }
    // The newest save waits, nothing else: each held a snapshot of its own.
    QCOMPARE(cookbooks->savesInBackground(), 1);

    release->release();
    releaseAnyway.dismiss();
    QTRY_COMPARE_WITH_TIMEOUT(saved.count() + failed.count(), Requests, BootWaitMs);
    QCOMPARE(failed.count(), 0);
    const QString file = saved.last().at(0).toString();
    for (const QList<QVariant>& told : saved)
        QCOMPARE(told.at(0).toString(), file);
    QCOMPARE(SqliteShell::run(file, QStringLiteral("select count(*) from ModelId where id like 'WAVE-%';")),
             QStringLiteral("%1\n").arg(Requests * Ids));
    QCOMPARE(SqliteShell::run(file, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok\n"));
    QVERIFY(!QFileInfo::exists(file + QStringLiteral(".tmp")));
}

// A request of 50,000 model ids, a tenth of them repeated, read, answered,
// applied and saved: no event of its way through the program (the link's
// poll, the cloud module, the cookbook manager and what hangs on them) holds
// the GUI thread for long (nor for a quarter of what the request's work
// takes on the GUI thread), the screens' own timer keeps ticking, a Ping
// right after the answer is answered at once, and every id arrives once.
void TestCloudProgram::largeModelIdRequestKeepsTheScreenAnswering()
{
    ConnectivityManager* connectivity = m_application->getQ9Model()->findChild<ConnectivityManager*>();
    CookbookManager* cookbooks = m_application->getQ9Model()->findChild<CookbookManager*>();
    QVERIFY(connectivity && cookbooks);
    connectivity->setClock([] { return QDateTime::currentDateTime(); });
    const int before = cookbooks->getCurrentCookbook()->getModelIds().size();

    constexpr int Ids = 50000;
    constexpr int Unique = Ids - Ids / 10;
    const auto id = [](int i) { return QStringLiteral("MODEL-%1").arg(i, 8, 10, QLatin1Char('0')); };
    cloud::Request request;
    request.mutable_modelids()->mutable_modelids()->Reserve(Ids);
    for (int i = 0; i < Ids; ++i)
        request.mutable_modelids()->add_modelids(id(i < Unique ? i : (i - Unique) * 7).toStdString());
    const std::string bytes = request.SerializeAsString();
    request.Clear();
    const qint64 onThisThread = modelIdWorkMicroseconds(bytes, cookbooks->getCurrentCookbook()->getModelIds());
    QVERIFY(onThisThread > 0);

    // The longest the GUI thread went without a turn of its event loop, by
    // the clock less its waits for a core (KeptClock): the program's other
    // work on it counts here too, and what it waits on, but not a loaded
    // machine.
    KeptClock beat;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(5);
    connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = beat.elapsed();
        longest = qMax(longest, now - last);
        last = now;
    });
    QSignalSpy saved(cookbooks, &CookbookManager::cookbookSaved);

    linktest::send(m_agent, QByteArray::fromRawData(bytes.data(), int(bytes.size())));
    RequestWork work({connectivity, cookbooks});
    beat.start();
    ticker.start();
    QByteArray answer;
    QVERIFY(QTest::qWaitFor([&] { return !(answer = receive(m_agent, 0)).isEmpty(); }, BootWaitMs));
    const qint64 answered = beat.elapsed();
    cloud::Response response;
    QVERIFY(response.ParseFromArray(answer.constData(), answer.size()));
    QVERIFY(response.has_ok() && response.ok());

    // The next request is read at the next poll.
    KeptClock ping;
    cloud::Request pingRequest;
    pingRequest.set_simplerequest(cloud::Request::Ping);
    linktest::send(m_agent, QByteArray::fromStdString(pingRequest.SerializeAsString()));
    QVERIFY(QTest::qWaitFor([&] { return !(answer = receive(m_agent, 0)).isEmpty(); }, StateWaitMs));
    const qint64 pinged = ping.elapsed();

    QVERIFY(saved.wait(BootWaitMs));
    QCoreApplication::processEvents();
    ticker.stop();
    qDebug("answered after %lld ms, Ping after %lld ms, saved after %lld ms (less the waits for a core); the longest "
           "event on the way took %s, the longest turn of the event loop %lld ms; the request's work on the GUI "
           "thread takes %lld ms",
           answered, pinged, beat.elapsed(), qPrintable(work.longest()), longest, onThisThread / 1000);
    QVERIFY2(work.longestMicroseconds() < 100000, qPrintable(work.longest()));
    // Measured against the same work on this thread, so a fast machine
    // tells the request's work done on the GUI thread as well as a slow one.
    QVERIFY2(work.longestMicroseconds() * 4 < onThisThread, qPrintable(work.longest()));
    QVERIFY2(longest < 1000, qPrintable(QString::number(longest)));
    QVERIFY2(pinged < 500, qPrintable(QString::number(pinged)));

    const Cookbook* cookbook = cookbooks->getCurrentCookbook();
    QCOMPARE(cookbook->getModelIds().size(), before + Unique);
    QVERIFY(cookbook->hasModelId(id(0)) && cookbook->hasModelId(id(Unique - 1)));
    QVERIFY(!cookbook->hasModelId(id(Unique)));
}

KAVREL_TEST_MAIN(TestCloudProgram)
#include "tst_cloudprogram.moc"
