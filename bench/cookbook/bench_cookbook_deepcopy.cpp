// How long a save of the largest cookbook holds the GUI thread: the call to
// saveCookbook (deep copy and hand-over to the background thread), next to
// the bare deep copy and the whole save until it is reported.
// Run from a Release build: bench_cookbook_deepcopy

#include "WorstCaseCookbook.h"
#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookManagerImplementation.h"
#include "core/BaseApplication.h"
#include "core/BaseDomainModel.h"
#include "core/SettingsFromFilesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const int runs = 9;

struct Figures
{
    double median;
    double worst;
};

Figures measure(const std::function<double()>& run)
{
    QVector<double> times;
    for (int i = 0; i < runs; ++i)
        times.append(run());
    std::sort(times.begin(), times.end());
    return {times.at(runs / 2), times.last()};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());

    SettingsFromFilesystem settings(QStringLiteral("settings"));
    BaseApplication application(&settings);
    auto* model = new BaseDomainModel;
    application.setModel(model);
    auto* manager = new CookbookManagerImplementation;
    model->addManager(manager);

    Cookbook* book = manager->getCurrentCookbook();
    const int entries = WorstCaseCookbook::fill(*book);
    std::printf("cookbook: %d recipes x %d steps with messages, %d groups with %d entries, %d pictures\n",
                book->getAllRecipes().size(), Recipe::maxSteps, book->getAllProductGroups().size(), entries,
                CookbookImageManager::get().getAllImages().size());

    const QString path = QStringLiteral("cookbook/cookbook.db");
    QEventLoop loop;
    bool ok = true;
    QObject::connect(manager, &CookbookManager::cookbookSaved, &loop, [&] { loop.quit(); });
    QObject::connect(manager, &CookbookManager::cookbookSaveFailed, &loop, [&] { ok = false; loop.quit(); });

    // The first save encodes every picture once; it is not what the screens
    // see afterwards, so it is reported apart.
    QElapsedTimer first;
    first.start();
    manager->saveCookbook(path);
    loop.exec();
    std::printf("first save, until reported (PNG encoding included): %.1f ms\n", first.nsecsElapsed() / 1e6);

    QVector<double> wholeSaves;
    const Figures gui = measure([&] {
        QElapsedTimer timer;
        timer.start();
        manager->saveCookbook(path);
        const double held = timer.nsecsElapsed() / 1e6;
        loop.exec();
        wholeSaves.append(timer.nsecsElapsed() / 1e6);
        return held;
    });
    const Figures copy = measure([&] {
        QElapsedTimer timer;
        timer.start();
        Cookbook copied(*book);
        return timer.nsecsElapsed() / 1e6;
    });
    std::sort(wholeSaves.begin(), wholeSaves.end());

    if (!ok) {
        std::fprintf(stderr, "a save failed\n");
        return 1;
    }
    std::printf("GUI thread held by saveCookbook: median %6.1f ms, worst %6.1f ms\n", gui.median, gui.worst);
    std::printf("bare deep copy:                  median %6.1f ms, worst %6.1f ms\n", copy.median, copy.worst);
    std::printf("whole save until reported:       median %6.1f ms (background thread)\n", wholeSaves.at(runs / 2));
    std::printf("(%d runs; one frame at 60 Hz is 16.7 ms)\n", runs);
    return 0;
}
