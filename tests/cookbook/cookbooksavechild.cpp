// Helper program of the kill test: starts a cookbook manager in the given
// folder the way the oven does, reports what it loaded, then saves the
// current cookbook over and over until it is killed.
//   cookbooksavechild <folder>
// Output lines: "ready <recipes>", then "saved <n>" after each save.

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookManagerImplementation.h"
#include "core/BaseApplication.h"
#include "core/BaseDomainModel.h"
#include "core/SettingsFromFilesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>

#include <cstdio>

namespace {

const int recipeCount = 60;
const int pictureCount = 12;

void fill(Cookbook& book)
{
    QVector<QSharedPointer<RecipeImage> > pictures;
    for (int p = 0; p < pictureCount; ++p) {
        QImage image(160, 160, QImage::Format_RGB32);
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x)
                image.setPixel(x, y, qRgb((x * 7 + p * 13) & 0xff, (y * 3 + x) & 0xff, (x ^ y ^ p) & 0xff));
        auto picture = QSharedPointer<RecipeImage>::create();
        picture->setName(QStringLiteral("picture-%1.png").arg(p));
        picture->setImage(image);
        CookbookImageManager::get().addImage(picture);
        pictures << picture;
    }
    for (int r = 0; r < recipeCount; ++r) {
        auto* recipe = new Recipe;
        recipe->setName(QStringLiteral("Recipe %1").arg(r, 3, 10, QLatin1Char('0')));
        for (int s = 0; s < Recipe::maxSteps; ++s) {
            auto step = QSharedPointer<Step>::create(1 + s % 3);
            step->setTemperature(10000 + s);
            step->setTime(60 * s);
            step->setMessage(QStringLiteral("Turn the food on tray %1 when it browns").arg(s));
            recipe->addStep(step);
        }
        recipe->setImage(pictures.at(r % pictureCount));
        book.addRecipe(recipe);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: cookbooksavechild <folder>\n");
        return 1;
    }
    SettingsFromFilesystem settings(QStringLiteral("settings"));
    BaseApplication application(&settings);
    auto* model = new BaseDomainModel;
    application.setModel(model);
    auto* manager = new CookbookManagerImplementation;
    model->addManager(manager);
    manager->init();
    // Saves of the start (a first start stores an empty cookbook) are over
    // and reported before the loop listens.
    while (manager->hasPendingWork())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();

    Cookbook* book = manager->getCurrentCookbook();
    std::printf("ready %d\n", book->getAllRecipes().size());
    std::fflush(stdout);
    if (book->getAllRecipes().isEmpty())
        fill(*book);

    int saves = 0;
    QObject::connect(manager, &CookbookManager::cookbookSaved, [&] {
        std::printf("saved %d\n", ++saves);
        std::fflush(stdout);
        book->getAllRecipes().first()->setImage(book->getAllRecipes().at(saves % recipeCount)->getImage());
        manager->asyncSave();
    });
    QObject::connect(manager, &CookbookManager::cookbookSaveFailed, [&] {
        std::printf("failed\n");
        std::fflush(stdout);
        QCoreApplication::exit(2);
    });
    manager->asyncSave();
    return app.exec();
}
