#pragma once

// The cloud module over the real oven, error handler, executor, manual and
// multi-shelf cooking, quick start and HACCP recorder (see ExecutorRig), a
// cookbook in memory and a stand-in cleaning manager, with its event (PUB)
// and request (REP) links on free ports of 127.0.0.1 and the agent's REQ and
// SUB sockets connected to them. The manager's poll and the temperature
// timer are fired by hand at a clock the test sets. A screen change sets the
// oven's operating mode first, as the model does.
//
// What the module and its collaborators do goes into one log: "message:TEXT",
// "error:TYPE.MAIN.SUB.SUB2", "cloud:BOOL", "lost", "reactivated",
// "recipe:ID", "loaded:N:NAME", "unloaded:N", "removed:N", "cooking started",
// "board step" (a step record sent), and the cookbook's "changed" and "save".

#include "ExecutorRig.h"
#include "FakeCleaningManager.h"
#include "FakeCookbookManager.h"
#include "LinkPeer.h"
#include "RecipeText.h"
#include "TestWorkDir.h"

#include "brannovale.pb.h"
#include "Connectivity/ConnectivityQuantelixGtrm.h"
#include "Connectivity/ConnectivityQuantelixGtrmImpl.h"
#include "cooking/IndividualCookingManagerImplementation.h"
#include "cooking/ParallelCookingManagerImplementation.h"
#include "cooking/SprindoManager.h"
#include "core/Q9ScreenSwitcher.h"
#include "external.pb.h"
#include "records/HaccpManager.h"

#include <google/protobuf/text_format.h>
#include <nanomsg/pubsub.h>

#include <QtTest>

namespace cloudtest {

// A message from its text form ("simpleRequest: Ping"); an empty message
// when the text does not parse.
template <typename Message>
Message fromText(const QString& text)
{
    Message message;
    if (!google::protobuf::TextFormat::ParseFromString(text.toStdString(), &message))
        message.Clear();
    return message;
}

template <typename Message>
QString toText(const Message& message)
{
    return QString::fromStdString(message.ShortDebugString());
}

// The operating mode the model sets for a screen (-1: unchanged).
inline int modeOfScreen(int screen)
{
    switch (screen) {
    case Q9ScreenSwitcher::Main:
        return 3;
    case Q9ScreenSwitcher::Cooking:
    case Q9ScreenSwitcher::Retherm:
    case Q9ScreenSwitcher::Sprindo:
    case Q9ScreenSwitcher::SprindoAutomated:
        return 0;
    case Q9ScreenSwitcher::Cleaning:
    case Q9ScreenSwitcher::SprindoCleaning:
    case Q9ScreenSwitcher::BrevanteCleaning:
        return 1;
    case Q9ScreenSwitcher::Settings:
        return 4;
    case Q9ScreenSwitcher::Service:
        return 2;
    default:
        return -1;
    }
}

} // namespace cloudtest

struct CloudRig : ExecutorRig
{
    // For waits that end as soon as the answer or the marker has come: long
    // enough for a loaded machine running sanitised builds.
    static constexpr int WaitMs = 10000;

    CloudRig()
    {
        QDir().mkpath(QStringLiteral("log"));
        oven.setUiVersion(SibAdapter::Version("0.3.6", "2.0"));
        // The model's handler comes first, before the module connects.
        QObject::connect(&screens, &BaseScreenSwitcher::screenChanged, [this](int screen) {
            const int mode = cloudtest::modeOfScreen(screen);
            if (mode >= 0)
                oven.setOperatingMode(SibAdapter::OperatingMode::Mode(mode));
        });
        eventLink->setWriteOnly(true);
        eventLink->bind(eventAddress);
        requestLink->bind(requestAddress);
        polled.manager.addConnection(eventLink);
        polled.manager.addConnection(requestLink);
        module = new ConnectivityQuantelixGtrm(&oven, &errors, &cooking, &cleaning, &shutdown, &cookbooks, &parallel,
                                               &individual, &sprindo, &screens, &haccp, eventLink, requestLink,
                                               &polled.manager);
        polled.manager.addModule(module);
        temperatureTimer = new ManualTimer;
        module->getImpl()->setTemperatureTimer(temperatureTimer);
        // As the application wires it.
        QObject::connect(module, &ConnectivityQuantelixGtrm::errorReceived, &sprindo,
                         &SprindoManager::handleExternalError);

        QObject::connect(module, &ConnectivityQuantelixGtrm::showMessageRequested,
                         [this](const QString& text) { log << QStringLiteral("message:") + text; });
        QObject::connect(module, &ConnectivityQuantelixGtrm::errorReceived, [this](int t, int m, int s, int s2) {
            log << QStringLiteral("error:%1.%2.%3.%4").arg(t).arg(m).arg(s).arg(s2);
        });
        QObject::connect(module, &ConnectivityQuantelixGtrm::gtrmCloudConnectionChanged, [this] {
            log << QStringLiteral("cloud:") + (module->isGtrmConnectedToCloud() ? "true" : "false");
        });
        QObject::connect(module, &ConnectivityQuantelixGtrm::connectionLost, [this] { log << "lost"; });
        QObject::connect(module, &ConnectivityQuantelixGtrm::connectionReactivated, [this] { log << "reactivated"; });
        QObject::connect(&sprindo, &SprindoManager::recipeSelected,
                         [this](const QString& id) { log << QStringLiteral("recipe:") + id; });
        QObject::connect(&sprindo, &SprindoManager::trayLoaded, [this](int tray, const QString& name) {
            log << QStringLiteral("loaded:%1:%2").arg(tray).arg(name);
        });
        QObject::connect(&sprindo, &SprindoManager::trayUnloaded,
                         [this](int tray) { log << QStringLiteral("unloaded:%1").arg(tray); });
        QObject::connect(&sprindo, &SprindoManager::recipeRemovedWhileCooking,
                         [this](int tray) { log << QStringLiteral("removed:%1").arg(tray); });
        QObject::connect(&cooking, &CookingManager::cookingStarted,
                         [this] { log << QStringLiteral("cooking started:") + cooking.getCurrentRecipe()->getName(); });
        QObject::connect(&cookbooks, &CookbookManager::cookbookChanged, [this] { log << "changed"; });

        linktest::limitWaits(agent);
        linktest::limitWaits(subscriber);
        agent.connect(requestAddress);
        subscriber.set_option(NN_SUB, NN_SUB_SUBSCRIBE, std::string());
        subscriber.connect(eventAddress);

    }

    ~CloudRig() { temperatureTimer->stop(); }

    // Sends the request bytes and polls until the answer arrives; empty when
    // none came.
    QByteArray askBytes(const QByteArray& bytes)
    {
        linktest::send(agent, bytes);
        QByteArray answer;
        (void)QTest::qWaitFor([&] {
            polled.poll();
            answer = linktest::receive(agent, 10);
            return !answer.isEmpty() || !earlyAnswer.isEmpty();
        }, WaitMs);
        if (answer.isEmpty())
            answer.swap(earlyAnswer);
        return answer;
    }
    // The answer in text form; "no answer" or "bad answer" otherwise.
    QString ask(const QString& requestText)
    {
        const auto request = cloudtest::fromText<cloud::Request>(requestText);
        const QByteArray bytes = askBytes(QByteArray::fromStdString(request.SerializeAsString()));
        if (bytes.isEmpty())
            return QStringLiteral("no answer");
        cloud::Response response;
        if (!response.ParseFromArray(bytes.constData(), bytes.size()))
            return QStringLiteral("bad answer");
        return cloudtest::toText(response);
    }

    // The published events that reached the subscriber, in text form. While
    // the link is active a last marker event shows that all have arrived;
    // otherwise whatever comes within the wait.
    QStringList events(int waitMs = 200)
    {
        const bool marked = requestLink->isActive();
        if (marked)
            emit haccp.log(QStringLiteral("marker"), QString());
        QStringList texts;
        for (QByteArray bytes; !(bytes = linktest::receive(subscriber, unsigned(marked ? WaitMs : waitMs))).isEmpty();) {
            cloud::TavelGripMessage message;
            if (!message.ParseFromArray(bytes.constData(), bytes.size())) {
                texts << QStringLiteral("bad event");
                continue;
            }
            if (marked && message.has_haccplogevent() && message.haccplogevent().event() == "marker")
                break;
            texts << cloudtest::toText(message);
        }
        return texts;
    }

    // PUB drops what it sends before the subscriber has joined: bytes sent
    // past the module until one arrives.
    bool joinSubscriber()
    {
        const bool joined = QTest::qWaitFor([&] {
            eventLink->sendMessage(std::string("join"));
            return !linktest::receive(subscriber, 20).isEmpty();
        }, 5000);
        while (!linktest::receive(subscriber, 50).isEmpty()) {
        }
        return joined;
    }

    // The agent's first request activates the link and publishes PowerOn.
    bool activate()
    {
        return joinSubscriber() && ask(QStringLiteral("simpleRequest: Ping")) == QLatin1String("ok: true")
            && events() == QStringList{QStringLiteral("ovenEvent { event: PowerOn }")};
    }

    void enter(int screen) { screens.setScreen(screen); }

    QStringList takeLog()
    {
        if (link.calls.contains(QStringLiteral("sendStep")))
            log << QStringLiteral("board step");
        link.calls.clear();
        for (const QString& entry : qAsConst(cookbooks.log)) {
            if (entry == QLatin1String("save"))
                log << entry;
        }
        cookbooks.log.clear();
        QStringList taken;
        taken.swap(log);
        return taken;
    }

    void addRecipe(const QString& id, const QString& name, const QString& steps)
    {
        auto* recipe = new Recipe(RecipeText::recipe(steps, name));
        recipe->setID(id);
        cookbooks.cookbook.addRecipe(recipe);
    }

    TestWorkDir work;
    FakeCookbookManager cookbooks;
    IndividualCookingManagerImplementation individual { cookbooks, cooking, oven, nullptr };
    ManualTimer* trayTimer = new ManualTimer;
    ParallelCookingManagerImplementation parallel { &cooking, &cookbooks, &oven, &errors, nullptr, trayTimer, &clock };
    SprindoManager sprindo { &parallel, &errors };
    FakeCleaningManager cleaning;
    Q9ScreenSwitcher screens;
    HaccpManager haccp { &oven, &individual, &sprindo, &parallel, &cooking, &screens, &cleaning, &errors, &shutdown,
                         nullptr, new ManualTimer, [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 0, 0)); } };
    linktest::PolledManager polled;
    QVector<int> ports = FakeBoard::freePorts(2);
    std::string eventAddress = "tcp://127.0.0.1:" + std::to_string(ports.value(0));
    std::string requestAddress = "tcp://127.0.0.1:" + std::to_string(ports.value(1));
    Connection* eventLink = new Connection(std::make_unique<nncc::publish_socket>());
    Connection* requestLink = new Connection(std::make_unique<nncc::reply_socket>());
    ConnectivityQuantelixGtrm* module = nullptr;
    ManualTimer* temperatureTimer = nullptr;
    nncc::request_socket agent;
    nncc::subscribe_socket subscriber;
    QStringList log;
    // An answer a test took while the request was handled.
    QByteArray earlyAnswer;
};
