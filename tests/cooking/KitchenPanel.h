#pragma once

// The panel of the simulated kitchen: the program's own managers and page
// controllers, wired as the application wires them, over the kitchen's
// board link. Every timer runs on the kitchen's clock; nothing reads the
// wall clock or starts a thread (the HACCP recorder's logger is never moved
// to its thread: its records are taken from its signal). The pages are
// entered and left as the cook goes from one to another.
//
// The quick-start cookbook: every set-point a multiple of 10 C, so that a
// record of quick start is told from one of manual cooking by its set-point.
//
//   g-bread:  r-rolls "Rolls" convection 180 C 240 s, r-bun "Buns" convection
//             180 C 300 s, r-bagel "Bagels" convection 200 C 180 s
//   g-meat:   r-roast "Roast" combi 160 C to a core of 65 C,
//             r-ham "Ham" combi 160 C 360 s
//   g-veg:    r-veg "Vegetables" steam 100 C 120 s

#include "KitchenLink.h"
#include "KitchenNotifications.h"
#include "KitchenTimers.h"
#include "ManualCookingClock.h"
#include "RecipeText.h"

#include "cleaning/CleaningManagerImplementation.h"
#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManagerImplementation.h"
#include "cookbook/ProductGroup.h"
#include "cooking/CookingManagerImplementation.h"
#include "cooking/CookingViewController.h"
#include "cooking/IndividualCookingManagerImplementation.h"
#include "cooking/ParallelCookingManagerImplementation.h"
#include "cooking/SimpleTrayManagerImplementation.h"
#include "cooking/SprindoAutomatedViewController.h"
#include "cooking/SprindoManager.h"
#include "cooking/SprindoViewController.h"
#include "cooking/TrayViewController.h"
#include "core/SettingsFromFilesystem.h"
#include "errors/ErrorHandlerImplementation.h"
#include "errors/StandardLimiters.h"
#include "oven/OvenImplementation.h"
#include "oven/OvenUse.h"
#include "oven/ShutdownManagerImplementation.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "records/HaccpManager.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <vector>

// What the executor is telling (a run cancelled or finished, a pre-step
// finished): its first listener, ahead of every manager, so that what a
// manager does in between (the multi-shelf manager ending its preparation)
// can be told apart by what set it off. The watch, the executor's last
// listener, closes each.
struct KitchenExecutorTelling
{
    enum What { Canceled, Finished, PrestepFinished };

    explicit KitchenExecutorTelling(CookingManager& cooking)
    {
        QObject::connect(&cooking, &CookingManager::cookingCanceled, &context, [this] { begin(Canceled); });
        QObject::connect(&cooking, &CookingManager::cookingFinished, &context, [this] { begin(Finished); });
        QObject::connect(&cooking, &CookingManager::prestepFinished, &context, [this] { begin(PrestepFinished); });
    }

    void begin(What what)
    {
        told.push_back(what);
        if (begins)
            begins(what);
    }
    void end()
    {
        if (!told.empty())
            told.pop_back();
    }
    bool isTelling(What what) const { return std::find(told.cbegin(), told.cend(), what) != told.cend(); }

    QObject context;
    // What is being told, the innermost last.
    std::vector<What> told;
    std::function<void(What)> begins;
};

struct KitchenPanel
{
    // The holding temperature of the quick-start page (the automated page
    // holds at its default, 190 C).
    static constexpr int QuickStartHolding = 16000;

    KitchenPanel(KitchenBoard& board, KitchenTimers& timers, ManualCookingClock& clock)
        : link(board, timers.nowPointer())
        , config(&link, false, nullptr, timers.make())
        , shutdown(&link, timers.make())
        , oven(config, link, shutdown, timers.make())
        , errors(&link, nullptr, timers.make())
        , cooking(&oven, &link, &errors, nullptr, &clock)
        , manual(cookbook, cooking, oven, nullptr)
        , trays(&oven, &cooking, nullptr, timers.make())
        , trayView(&trays, &cooking)
        , parallel(&cooking, &cookbook, &oven, &errors, nullptr, timers.make(), &clock)
        , cleaning(&oven, &link, &errors, timers.make(), timers.make(), nullptr,
                   [&clock] { return clock.monotonicMsecs(); })
        , sprindo(&parallel, &errors)
        , notifications(timers.make())
        , page(&oven, &manual, &cooking, &notifications, nullptr, timers.make(), timers.make())
        , haccp(&oven, &manual, &sprindo, &parallel, &cooking, nullptr, &cleaning, &errors, &shutdown, nullptr,
                timers.make(), [&clock] { return clock.now(); }, timers.make())
    {
        SibAdapter::registerMetaTypes();
        StandardLimiters::registerWith(&errors);
        fillCookbook(*cookbook.getCurrentCookbook());
        // The clear of the board's reset flag goes again on the kitchen's
        // clock.
        oven.setClock([&clock] { return clock.monotonicMsecs(); });

        // A cooking and a cleaning never share the oven, as the application
        // has it.
        use.setHolds(OvenUse::Cooking, [this] {
            return cooking.holdsOven() || parallel.isCooking() || parallel.isPreparing();
        });
        use.setHolds(OvenUse::Cleaning, [this] { return cleaning.holdsOven(); });
        cooking.setOvenUse(&use);
        cleaning.setOvenUse(&use);

        const QString noCompensation = QStringLiteral(
            "door=0 trayStart=0 trayEnd=0 loadStart=0 loadEnd=0 semiMixStart=0 semiMixEnd=0 "
            "addCookingTimeByRunningRecipe=0");
        for (const QString& pair : noCompensation.split(QLatin1Char(' ')))
            settings.get(QStringLiteral("compensation"), pair.section(QLatin1Char('='), 0, 0))
                .setValue(pair.section(QLatin1Char('='), 1));
        settings.get(QStringLiteral("sprindo"), QStringLiteral("preheatTemperature")).setValue(QuickStartHolding);
        parallel.reconfigure(settings);
        sprindo.reconfigure(settings);

        quick = new SprindoViewController(&parallel, &sprindo, &oven, &notifications, nullptr,
                                          { timers.make(), timers.make(), timers.make(), timers.make(),
                                            timers.make(), timers.make(), timers.make() });
        quick->reconfigure(settings);
        automated = new SprindoAutomatedViewController(&parallel, &sprindo, &oven, &notifications, nullptr,
                                                       { timers.make(), timers.make(), timers.make(),
                                                         timers.make(), timers.make() });
        automated->reconfigure(settings);
        QObject::connect(&oven, &Oven::doorOpened, &doorAnswer.context, [this] { doorAnswer.answering = false; });
        QObject::connect(&oven, &Oven::doorClosed, &doorAnswer.context, [this] { doorAnswer.answering = false; });
    }

    ~KitchenPanel()
    {
        delete automated;
        delete quick;
    }

    // The end of the boot: the board told the panel has booted (which
    // clears its reset flag), the board's configuration read, the managers
    // initialised in the model's order, the pages' machines started.
    void boot()
    {
        link.sendBooted();
        oven.init();
        errors.init();
        config.request();
        manual.init();
        sprindo.init();
        cleaning.init();
        QCoreApplication::processEvents();
    }
    // Once the configuration is in: the shelf timers as many as the oven has.
    void configured()
    {
        trays.init();
        QCoreApplication::processEvents();
        oven.setOperatingMode(SibAdapter::OperatingMode::MainScreen);
    }

    static void fillCookbook(Cookbook& book)
    {
        struct Entry
        {
            const char* group;
            const char* groupName;
            const char* id;
            const char* name;
            const char* steps;
        };
        const Entry entries[] = {
            { "g-bread", "Bread", "r-rolls", "Rolls", "convection 18000 240" },
            { "g-bread", "Bread", "r-bun", "Buns", "convection 18000 300" },
            { "g-bread", "Bread", "r-bagel", "Bagels", "convection 20000 180" },
            { "g-meat", "Meat", "r-roast", "Roast", "combi 16000 ctc 6500" },
            { "g-meat", "Meat", "r-ham", "Ham", "combi 16000 360" },
            { "g-veg", "Vegetables", "r-veg", "Vegetables", "steam 10000 120" },
        };
        for (const Entry& entry : entries) {
            auto* recipe = new Recipe(RecipeText::recipe(QString::fromLatin1(entry.steps),
                                                         QString::fromLatin1(entry.name)));
            recipe->setID(QString::fromLatin1(entry.id));
            book.addRecipe(recipe);
            const QString groupId = QString::fromLatin1(entry.group);
            ProductGroup* group = book.getProductGroupById(groupId);
            if (!group) {
                group = new ProductGroup;
                group->setID(groupId);
                group->setName(QString::fromLatin1(entry.groupName));
                book.addProductGroup(group);
            }
            group->addRecipe(recipe);
        }
    }

    KitchenLink link;
    OvenConfigManagerImplementation config;
    ShutdownManagerImplementation shutdown;
    OvenImplementation oven;
    // The panel's answer to the door the cook opened or closed (what the
    // managers write while they follow it) is the cook's word: it is heard
    // before any manager's, and ends after the last.
    struct DoorAnswer
    {
        explicit DoorAnswer(Oven& oven)
        {
            QObject::connect(&oven, &Oven::doorOpened, &context, [this] { answering = true; });
            QObject::connect(&oven, &Oven::doorClosed, &context, [this] { answering = true; });
        }
        QObject context;
        bool answering = false;
    } doorAnswer { oven };
    ErrorHandlerImplementation errors;
    CookbookManagerImplementation cookbook { nullptr };
    CookingManagerImplementation cooking;
    KitchenExecutorTelling executorTells { cooking };
    IndividualCookingManagerImplementation manual;
    SimpleTrayManagerImplementation trays;
    TrayViewController trayView;
    ParallelCookingManagerImplementation parallel;
    CleaningManagerImplementation cleaning;
    SprindoManager sprindo;
    OvenUse use;
    KitchenNotifications notifications;
    CookingViewController page;
    SettingsFromFilesystem settings;
    SprindoViewController* quick = nullptr;
    SprindoAutomatedViewController* automated = nullptr;
    HaccpManager haccp;
};
