// How long a save of the largest cookbook holds the GUI thread: the call to
// saveCookbook (the snapshot and the hand-over to the background thread)
// after an edit of one recipe, and the first save after a selection, next to
// the bare deep copy that a save used to make and the whole save until it is
// reported.
// Run from a Release build: bench_cookbook_deepcopy

#include "BenchClock.h"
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
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const int runs = 9;

// Median and worst of the wall time, and the same of this thread's
// processor time.
struct Figures
{
    double median;
    double worst;
    double cpuMedian;
    double cpuWorst;
};

Figures measure(const std::function<BenchClock::Reading()>& run)
{
    QVector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        const BenchClock::Reading reading = run();
        wall.append(reading.wallMs);
        cpu.append(reading.cpuMs);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall.at(runs / 2), wall.last(), cpu.at(runs / 2), cpu.last()};
}

void print(const char* what, const Figures& f)
{
    std::printf("%-52s median %6.1f ms, worst %6.1f ms (processor time %.1f, %.1f ms)\n", what, f.median, f.worst,
                f.cpuMedian, f.cpuWorst);
}

void settle(CookbookManagerImplementation* manager)
{
    while (manager->hasPendingWork())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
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
    bool ok = true;
    QObject::connect(manager, &CookbookManager::cookbookSaveFailed, [&] { ok = false; });

    // The first save of a cookbook made in memory copies every recipe and
    // encodes every picture once; it is reported apart.
    QElapsedTimer first;
    first.start();
    manager->saveCookbook(path);
    const double firstHeld = first.nsecsElapsed() / 1e6;
    settle(manager);
    std::printf("first save of the cookbook made in memory: GUI thread %.1f ms, until reported %.1f ms\n", firstHeld,
                first.nsecsElapsed() / 1e6);

    // An edit, then a save: what the screens do.
    QVector<double> wholeSaves;
    int edit = 0;
    const Figures gui = measure([&] {
        Recipe* recipe = book->getAllRecipes().at((edit * 37) % book->getAllRecipes().size());
        recipe->getAllSteps().first()->setTemperature(10000 + ++edit);
        QElapsedTimer whole;
        whole.start();
        BenchClock clock;
        manager->saveCookbook(path);
        const BenchClock::Reading held = clock.reading();
        settle(manager);
        wholeSaves.append(whole.nsecsElapsed() / 1e6);
        return held;
    });
    std::sort(wholeSaves.begin(), wholeSaves.end());

    // The first save after a selection: the cookbook read is new to the
    // manager, its snapshot was taken beside the read.
    QFile::copy(path, QStringLiteral("cookbooks/A.db"));
    QFile::copy(path, QStringLiteral("cookbooks/B.db"));
    int selection = 0;
    const Figures afterSelection = measure([&] {
        manager->selectCookbook(++selection % 2 ? QStringLiteral("A.db") : QStringLiteral("B.db"));
        settle(manager);
        BenchClock clock;
        manager->asyncSave();
        const BenchClock::Reading held = clock.reading();
        settle(manager);
        return held;
    });

    const Figures copy = measure([&] {
        BenchClock clock;
        Cookbook copied(*manager->getCurrentCookbook());
        return clock.reading();
    });

    if (!ok) {
        std::fprintf(stderr, "a save failed\n");
        return 1;
    }
    print("GUI thread held by a save after an edit:", gui);
    print("GUI thread held by the first save after a selection:", afterSelection);
    print("bare deep copy (what a save used to hold):", copy);
    std::printf("whole save until reported:                   median %6.1f ms (background thread)\n",
                wholeSaves.at(runs / 2));
    std::printf("(%d runs each; one frame at 60 Hz is 16.7 ms)\n", runs);
    return 0;
}
