/*
 * Sets up the process in a fixed order, runs the event loop and hands back its exit status. The Qt
 * application object comes first and outlives everything created after it.
 */
#include "app/Q9Program.h"

#include "app/Q9Application.h"
#include "app/Q9Edition.h"
#include "app/Q9Options.h"
#include "cookbook/CookbookImageManager.h"
#include "core/Filesystem.h"
#include "core/SettingsFromFilesystem.h"
#include "core/SettingsUpdater.h"
#include "core/UtilitiesInitializer.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <memory>

int runQ9Program(int& argc, char** argv, Q9Edition& edition, const std::function<void(Q9Application&)>& started)
{
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    Filesystem::createFolderIfNotExists(QStringLiteral("log"));
    // The picture cache registers the compiled-in recipe pictures.
    CookbookImageManager::get();
    UtilitiesInitializer utilities;

    const Q9Options options = parseQ9Options(*app, edition.defaultSize());

    SettingsFromFilesystem settings(QStringLiteral("settings"));
    // A pending settings update is applied before Q9Application receives the settings, so it
    // starts on the updated values.
    SettingsUpdater updater(settings);
    if (updater.isUpdateAvailable())
        updater.processUpdate();

    std::unique_ptr<Q9Application> application;
    try {
        application = std::make_unique<Q9Application>(&settings, options, edition);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: cannot start: %s\n", qPrintable(QCoreApplication::applicationName()), e.what());
        return 1;
    }
    application->start();
    // Called after start() but before the event loop runs, so queued events are still waiting.
    if (started)
        started(*application);
    const int result = app->exec();
    // Torn down while the Qt application, settings and options it was given still exist.
    application.reset();
    return result;
}
