// How long a save of the largest cookbook holds the GUI thread: the call to
// saveCookbook (deep copy and hand-over to the background thread), next to
// the bare deep copy and the whole save until it is reported.
// Run from a Release build: bench_cookbook_deepcopy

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
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Odd, so that the sorted list has one middle element, index 4 of 0 to 8.
const int runs = 9;

// Builds a picture, registers it with the image manager and returns it for use in the cookbook.
QSharedPointer<RecipeImage> makePicture(int index)
{
    // Seeded from the index, so each run of the benchmark builds the same pictures. The random
    // part of the blue channel keeps the PNG from compressing to almost nothing; its highest value
    // is 63 + 127 = 190, so it stays within one byte.
    QRandomGenerator random(quint32(index + 1));
    QImage image(160, 160, QImage::Format_RGB32);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x)
            image.setPixel(x, y, qRgb((x + index) & 0xff, (y * 2) & 0xff, int(random.bounded(64)) + (index & 0x7f)));
    auto picture = QSharedPointer<RecipeImage>::create();
    picture->setName(QStringLiteral("picture-%1.png").arg(index));
    picture->setImage(image);
    CookbookImageManager::get().addImage(picture);
    return picture;
}

// 399 recipes of 20 steps with messages, preheat and automatic start, 199
// groups of 200 to 399 entries, 598 pictures of their own, 100 model ids.
int fillWorstCase(Cookbook& cookbook)
{
    // One picture for each recipe and each group: the recipes take the first maxRecipes, the
    // groups those after them, so none is used twice.
    QVector<QSharedPointer<RecipeImage> > pictures;
    for (int i = 0; i < Cookbook::maxRecipes + Cookbook::maxProductGroups; ++i)
        pictures.append(makePicture(i));
    for (int r = 0; r < Cookbook::maxRecipes; ++r) {
        auto* recipe = new Recipe;
        recipe->setName(QStringLiteral("Recipe %1").arg(r, 3, 10, QLatin1Char('0')));
        for (int s = 0; s < Recipe::maxSteps; ++s) {
            // The argument cycles through 1 to 7 and is shifted by one from recipe to recipe: the
            // first step of recipe 0 gets 1, that of recipe 8 gets 2.
            auto step = QSharedPointer<Step>::create(1 + (r + s) % 7);
            step->setTemperature(10000 + s);
            step->setTime(60 * s);
            step->setFanSpeed(4);
            step->setMessage(QStringLiteral("Check the food on tray %1 and turn it if it browns unevenly").arg(s));
            recipe->addStep(step);
        }
        auto* preheat = new RecipePreheat;
        preheat->setAlgo(2);
        recipe->setPreheat(preheat);
        recipe->setAutoStartActive(true);
        recipe->setImage(pictures.at(r));
        cookbook.addRecipe(recipe);
    }
    const QList<Recipe*>& recipes = cookbook.getAllRecipes();
    int entries = 0;
    for (int g = 0; g < Cookbook::maxProductGroups; ++g) {
        auto* group = new ProductGroup;
        group->setName(QStringLiteral("Group %1").arg(g));
        group->setImage(pictures.at(Cookbook::maxRecipes + g));
        // The groups grow by one entry each: group 0 has 200 and, with 199 groups, the last one
        // has 398, which makes 59501 entries in all.
        for (int e = 0; e < 200 + g % 200; ++e) {
            // Each group starts 31 recipes after the one before and wraps round at the end of the
            // list; group 20 starts at 620 % 399 = 221. As no group has more entries than there
            // are recipes, no recipe appears twice in a group.
            group->addEntry(new ProductGroup::Entry(recipes.at((g * 31 + e) % recipes.size()), e % 3, 0));
            ++entries;
        }
        cookbook.addProductGroup(group);
    }
    // Needs at least 100 recipes, since at() does not accept an index past the end.
    for (int m = 0; m < 100; ++m)
        cookbook.setModelId(QStringLiteral("model-%1").arg(m), recipes.at(m));
    return entries;
}

// Both figures are in milliseconds.
struct Figures
{
    double median;
    double worst;
};

// The run returns its own time instead of being timed here, so it can leave out part of its work,
// as the GUI thread figure does with the wait for the background save.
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
    // The relative path of the cookbook further down then lies in the temporary folder, which is
    // deleted at the end.
    QDir::setCurrent(folder.path());

    // The application gets a pointer to the settings, so they are declared first and destroyed
    // after it.
    SettingsFromFilesystem settings(QStringLiteral("settings"));
    BaseApplication application(&settings);
    auto* model = new BaseDomainModel;
    application.setModel(model);
    auto* manager = new CookbookManagerImplementation;
    model->addManager(manager);

    // saveCookbook() is given only a path, so the worst case is filled into the manager's own
    // current cookbook.
    Cookbook* book = manager->getCurrentCookbook();
    const int entries = fillWorstCase(*book);
    std::printf("cookbook: %d recipes x %d steps with messages, %d groups with %d entries, %d pictures\n",
                book->getAllRecipes().size(), Recipe::maxSteps, book->getAllProductGroups().size(), entries,
                CookbookImageManager::get().getAllImages().size());

    const QString path = QStringLiteral("cookbook/cookbook.db");
    QEventLoop loop;
    bool ok = true;
    // Both signals end the loop, so a failed save cannot leave it waiting. A quit() before exec()
    // has no effect, so this relies on the report being delivered by the event loop, after
    // saveCookbook() has returned. A failure in any run stays recorded in ok.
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
    // One timer gives two figures: read when saveCookbook() returns, it shows how long this thread
    // was held; read after the loop, it shows the whole save. Waiting for the report also keeps
    // one save from overlapping the next.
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
        // The return value is computed before the copy is destroyed, so the time to free it is not
        // included.
        Cookbook copied(*book);
        return timer.nsecsElapsed() / 1e6;
    });
    // Has exactly one value per GUI run, so index runs / 2 is its median too.
    std::sort(wholeSaves.begin(), wholeSaves.end());

    // Checked before the figures are printed, so that times of failed saves are not shown as
    // results.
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
