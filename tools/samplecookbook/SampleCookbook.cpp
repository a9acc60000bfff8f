/*
 * Builds a small cookbook with eight recipes in three groups and exports it to an SQLite file.
 * write() makes an empty book, has fill() stock it and hands it to the exporter. fill() gets
 * recipes and groups from two small helpers, with pictures drawn by dish() instead of loaded from
 * files. The same recipe objects are used in the book, in their groups and among the favourites,
 * so these are references to one recipe and not copies.
 */
#include "SampleCookbook.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/ProductGroup.h"
#include "cookbook/Recipe.h"
#include "cookbook/RecipeImage.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "cookbook/Step.h"
#include "cookbook/StepFactory.h"
#include "cooking/CookingEnums.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSharedPointer>

namespace SampleCookbook {
namespace {

// The cache holds pictures at most this size.
constexpr int pictureSide = 160;

enum class Shape { Round, Loaf, Slice, Fillet, Pieces };

// A plate seen from above with the food on it: enough to tell the pictures
// apart on the panel.
QSharedPointer<RecipeImage> dish(Shape shape, const QColor& food, const QColor& garnish)
{
    // The coordinates below are written for a side of 160 with the centre at (80, 80); a change to
    // pictureSide alone would leave the plate off-centre.
    QImage image(pictureSide, pictureSide, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so the whole area is filled before the plate is drawn.
    image.fill(QColor(58, 44, 36));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 232, 226));
    painter.drawEllipse(QPointF(80, 80), 68, 68);
    painter.setBrush(QColor(214, 210, 202));
    painter.drawEllipse(QPointF(80, 80), 52, 52);
    painter.setBrush(food);
    switch (shape) {
    case Shape::Round:
        painter.drawEllipse(QPointF(80, 80), 40, 40);
        break;
    case Shape::Loaf:
        painter.drawRoundedRect(QRectF(40, 56, 80, 48), 22, 22);
        break;
    case Shape::Slice:
        // drawPie() counts in sixteenths of a degree, anticlockwise from three o'clock. Starting
        // at 30 degrees and covering 300 leaves a gap of 60 degrees on the right, as if a slice
        // had been taken out.
        painter.drawPie(QRectF(38, 38, 84, 84), 30 * 16, 300 * 16);
        break;
    case Shape::Fillet:
        painter.drawRoundedRect(QRectF(36, 66, 88, 30), 14, 14);
        break;
    case Shape::Pieces:
        for (const QPointF centre : {QPointF(64, 66), QPointF(96, 70), QPointF(78, 98), QPointF(102, 100)})
            painter.drawEllipse(centre, 14, 14);
        break;
    }
    // Drawn last, so the two dots lie on top of the food whatever its shape.
    painter.setBrush(garnish);
    painter.drawEllipse(QPointF(62, 72), 8, 8);
    painter.drawEllipse(QPointF(98, 90), 6, 6);
    // Otherwise the painter would stay active on the image until the function returns, after
    // setImage() has been given it.
    painter.end();

    auto picture = QSharedPointer<RecipeImage>::create();
    picture->setImage(image);
    // Registered only once the image is set, so the manager is not handed an empty picture.
    CookbookImageManager::get().addImage(picture);
    return picture;
}

Recipe* recipe(const QString& name, int algo, int temperature, int seconds, const QSharedPointer<RecipeImage>& picture)
{
    // One step as a cook makes it on the panel (the oven's default fan and
    // levels), so the recipes also go along with a cook's on quick start.
    const QSharedPointer<Step> step = StepFactory(false).createStep(algo);
    step->setTemperature(temperature);
    step->setTime(seconds);
    auto* made = new Recipe;
    made->addStep(step);
    made->setName(name);
    made->setImage(picture);
    return made;
}

// The group starts without recipes and belongs to no book yet; fill() sees to both.
ProductGroup* group(const QString& name, const QSharedPointer<RecipeImage>& picture)
{
    auto* made = new ProductGroup;
    made->setName(name);
    made->setImage(picture);
    return made;
}

} // namespace

// Adds to whatever the book already holds and clears nothing, so a second call on the same book
// would add the whole set again.
void fill(Cookbook& book)
{
    const QColor crust(201, 140, 70);
    const QColor herbs(90, 150, 60);
    // Temperatures in 1/100 degrees Celsius, times in seconds.
    Recipe* rolls = recipe(QStringLiteral("Bread rolls"), CookingEnums::Convection, 18000, 18 * 60,
                           dish(Shape::Round, crust, QColor(240, 220, 170)));
    Recipe* croissants = recipe(QStringLiteral("Croissants"), CookingEnums::Convection, 17000, 16 * 60,
                                dish(Shape::Loaf, QColor(222, 160, 70), QColor(250, 230, 180)));
    Recipe* pie = recipe(QStringLiteral("Apple pie"), CookingEnums::Convection, 16000, 45 * 60,
                         dish(Shape::Slice, QColor(214, 170, 96), QColor(180, 60, 40)));
    Recipe* chicken = recipe(QStringLiteral("Roast chicken"), CookingEnums::Combi, 19000, 60 * 60,
                             dish(Shape::Loaf, QColor(188, 112, 52), herbs));
    Recipe* salmon = recipe(QStringLiteral("Salmon fillet"), CookingEnums::Combi, 12000, 14 * 60,
                            dish(Shape::Fillet, QColor(240, 130, 100), herbs));
    // A long name: tiles show it on two lines.
    Recipe* pork = recipe(QStringLiteral("Pork shoulder with crackling"), CookingEnums::Combi, 14000,
                          5 * 60 * 60, dish(Shape::Slice, QColor(150, 80, 60), QColor(230, 200, 120)));
    Recipe* vegetables = recipe(QStringLiteral("Steamed vegetables"), CookingEnums::Steam, 10000, 12 * 60,
                                dish(Shape::Pieces, QColor(110, 170, 70), QColor(230, 120, 40)));
    Recipe* gratin = recipe(QStringLiteral("Potato gratin"), CookingEnums::Combi, 16000, 50 * 60,
                            dish(Shape::Round, QColor(232, 196, 120), QColor(200, 150, 80)));
    // The recipes go into the book itself before they are put into groups; adding one to a group
    // below is a separate step.
    for (Recipe* r : {rolls, croissants, pie, chicken, salmon, pork, vegetables, gratin})
        book.addRecipe(r);

    ProductGroup* bakery = group(QStringLiteral("Bakery"), dish(Shape::Round, crust, crust.lighter(130)));
    ProductGroup* meat = group(QStringLiteral("Meat and fish"), dish(Shape::Fillet, QColor(170, 90, 60), herbs));
    ProductGroup* garden = group(QStringLiteral("Vegetables"), dish(Shape::Pieces, QColor(110, 170, 70), herbs));
    for (Recipe* r : {rolls, croissants, pie})
        bakery->addRecipe(r);
    for (Recipe* r : {chicken, salmon, pork})
        meat->addRecipe(r);
    for (Recipe* r : {vegetables, gratin})
        garden->addRecipe(r);
    // The groups are complete by the time they are added, each with two or three recipes.
    for (ProductGroup* g : {bakery, meat, garden})
        book.addProductGroup(g);

    // One recipe from each group. They stay in their own groups as well, so the sample has recipes
    // that appear in two places.
    for (Recipe* r : {chicken, rolls, vegetables})
        book.getFavoritesGroup()->addRecipe(r);

    // The first model id is tied to a recipe and the second has none, so the sample covers both
    // cases.
    book.setModelId(QStringLiteral("CHICKEN-01"), chicken);
    book.addModelId(QStringLiteral("PIZZA-02"));
}

// The book exists only for the length of the export. The result is the exporter's own, so the
// caller must check it to know whether the file was written.
bool write(const QString& path)
{
    Cookbook book;
    fill(book);
    SQLiteCookbookImportExport file;
    return file.exportCookbook(path, &book);
}

} // namespace SampleCookbook
