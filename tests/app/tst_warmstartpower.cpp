// A power loss while cooking, for real: the program, assembled as main()
// assembles it and run as a process of its own against the fake board, cooks,
// is killed with SIGKILL, and is started again after its ticker file was
// moved back by the outage. The panel takes the cooking back (manual, with
// its shelf timers, and quick start with two shelves), or, after a long
// outage, says that the food must be removed; the resuming dialog closes
// either way. A resumed manual step shows its progress on the cooking page,
// and the HACCP log keeps it one cooking under the job it started as, with
// the recipe id its start named and each change of step once, however often
// the power goes; so it keeps quick-start shelves one cooking, and a
// cooking that had ended before the cut ends once. A resumed last second
// that the board ends while the panel is busy, before the panel reads the
// board again, ends the cooking in its records too. Resumed shelves show
// their recipe's name and the group chosen comes back, in the compact
// edition too (KAVREL_WS_COMPACT set plays Kiveta).
//
// The same executable plays the program when KAVREL_WS_PROGRAM is set: the
// test drives it through its standard input ("manual", "twosteps",
// "recipe ID", "steam S", "tray N S", "quick", "quickbook RECIPE GROUP",
// "used automated", "cookbook", "shelves", "status", "look PHASE") and reads
// its answers, one line each, from its standard output ("quick" and
// "quickbook" load no shelf on a quick-start page that does not show its
// groups, and name the page's states instead). With KAVREL_WS_HOLD
// naming a file, the program's GUI thread is held busy when a manual cooking
// has been taken up, until that file exists (the test makes it once the
// board has done what it waits for, however long that takes; a test that
// fails first kills the program), as a slow panel building its page holds
// it. With KAVREL_WARMSTART_SCREENSHOTS set to a
// folder, the looked-at phases are saved there as "<phase>-portrait.png" and
// "<phase>-landscape.png" (run under xvfb-run with QT_QPA_PLATFORM=xcb to see
// them on an X server).

#include "CameraLink.h"
#include "StateWait.h"
#include "DrivenProgram.h"
#include "ProgramCommands.h"
#include "FakeBoard.h"
#include "HaccpLog.h"
#include "LayoutCheck.h"
#include "QmlTestSupport.h"
#include "RecipeText.h"
#include "TestShard.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "app/Q9StandardEdition.h"
#include "compact/TolkEdition.h"
#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookManager.h"
#include "cookbook/ProductGroup.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "cooking/IndividualCookingManager.h"
#include "cooking/ParallelCookingManager.h"
#include "cooking/SimpleTrayManager.h"
#include "cooking/SprindoManager.h"
#include "cooking/Tray.h"
#include "cooking/WarmstartCooking.h"
#include "core/BaseView.h"
#include "core/Filesystem.h"
#include "errors/ErrorHandlerViewController.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UtilitiesInitializer.h"
#include "oven/Oven.h"
#include "oven/TemperatureValues.h"
#include "sib/SIBCommunicationInterface.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QStateMachine>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QThread>
#include <QUuid>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using haccplog::jobsOf;

constexpr const char* ProgramVariable = "KAVREL_WS_PROGRAM";
constexpr const char* ScreenshotVariable = "KAVREL_WARMSTART_SCREENSHOTS";
constexpr const char* HoldVariable = "KAVREL_WS_HOLD";
constexpr const char* CompactVariable = "KAVREL_WS_COMPACT";
// A wait for the program's status reads: a fast machine is done in a
// fraction of a second, a loaded one reads the board far less often.
constexpr int ReadsWaitMs = 30000;
constexpr int OperatingMode = 17;
constexpr int StepRecord = 18;
constexpr int BrownoutRecoveryTime = 481;
// The chamber temperature the board reports, in 1/100 K.
constexpr int Chamber = 159;
constexpr int KelvinOffset = 27315;
const QString TimeFormat = QStringLiteral("yyyyMMdd-hhmmss");

// ----------------------------------------------------------- the program

template <class T>
T* managerOf(BaseDomainModel* model)
{
    for (BaseManager* manager : model->getManagerList()) {
        if (T* found = qobject_cast<T*>(manager))
            return found;
    }
    return nullptr;
}

QQuickItem* findItem(QQuickItem* under, const QString& name)
{
    if (!under)
        return nullptr;
    const auto children = under->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

class ProgramDriver : public QObject
{
public:
    explicit ProgramDriver(Q9Application& application)
        : m_application(application)
        , m_commands([this](const QStringList& words) { return answer(words); })
    {
        auto* errors = qobject_cast<ErrorHandlerViewController*>(context(QStringLiteral("errorHandlerViewController")));
        connect(errors, &ErrorHandlerViewController::showMessageRequested, this,
                [this](const QString& message) { m_message = message; });
        const QString release = qEnvironmentVariable(HoldVariable);
        if (!release.isEmpty()) {
            auto* individual = managerOf<IndividualCookingManager>(m_application.getModel());
            connect(individual, &IndividualCookingManager::cookingWarmstarted, this, [this, release] {
                if (m_held)
                    return;
                m_held = true;
                // Busy, not waiting: no event of this thread is handled.
                while (!QFile::exists(release))
                    QThread::msleep(10);
            });
        }
    }

private:
    QObject* context(const QString& name) const
    {
        return qvariant_cast<QObject*>(m_application.getView()->rootContext()->contextProperty(name));
    }

    QString answer(const QStringList& words)
    {
        auto* model = qobject_cast<Q9Model*>(m_application.getModel());
        auto* individual = managerOf<IndividualCookingManager>(model);
        auto* trays = managerOf<SimpleTrayManager>(model);
        auto* parallel = managerOf<ParallelCookingManager>(model);
        auto* switcher = managerOf<Q9ScreenSwitcher>(model);
        const QString command = words.value(0);
        if (command == QLatin1String("manual")) {
            Recipe recipe = RecipeText::recipe(
                QStringLiteral("steam 10000 600; combi 16000 900; convection 18000 300"), QStringLiteral("Roast"));
            switcher->setScreen(Q9ScreenSwitcher::Cooking);
            individual->setRecipe(&recipe);
            individual->startCooking();
        } else if (command == QLatin1String("twosteps")) {
            // A manual recipe of two steps, without id or name, as the cook
            // sets one up on the cooking page.
            Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 600; combi 16000 900"), QString());
            switcher->setScreen(Q9ScreenSwitcher::Cooking);
            individual->setRecipe(&recipe);
            individual->startCooking();
        } else if (command == QLatin1String("recipe")) {
            // The cookbook's recipe of that id, chosen and started.
            switcher->setScreen(Q9ScreenSwitcher::Cooking);
            individual->loadRecipe(words.value(1));
            if (individual->getRecipe()->getID() != words.value(1))
                return QStringLiteral("recipe missing");
            individual->startCooking();
        } else if (command == QLatin1String("cookbook")) {
            // The ids of the recipes the cook finds in the cookbook.
            QStringList ids;
            if (const Cookbook* book = parallel->getCookbookManager()->getCurrentCookbook()) {
                for (const Recipe* recipe : book->getAllRecipes())
                    ids << recipe->getID();
            }
            return QStringLiteral("cookbook ") + ids.join(QLatin1Char(','));
        } else if (command == QLatin1String("steam")) {
            // One steam step of the given seconds, on the cooking page. Started
            // without a pre-step: whether the oven would ask for one depends on
            // what the board cooked before.
            Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 %1").arg(words.value(1).toInt()));
            switcher->setScreen(Q9ScreenSwitcher::Cooking);
            individual->setRecipe(&recipe);
            individual->startCooking();
        } else if (command == QLatin1String("mark")) {
            // The status cycles posted so far: one posted later reads the
            // board after everything the board has got by now.
            auto* link = m_application.findChild<SIBCommunicationInterface*>();
            return QStringLiteral("mark %1").arg(link ? link->commandMark() : 0);
        } else if (command == QLatin1String("readafter")) {
            // Whether a read of a later cycle has been handled and got the
            // board's answer (a failed read repeats the image it had).
            auto* link = m_application.findChild<SIBCommunicationInterface*>();
            const bool read = link && link->isStatusReadAfter(words.value(1).toULongLong());
            return QStringLiteral("readafter %1").arg(read ? 1 : 0);
        } else if (command == QLatin1String("look")) {
            return QStringLiteral("look ") + look(words.value(1));
        } else if (command == QLatin1String("tray")) {
            trays->setTimer(words.value(1).toInt(), words.value(2).toInt());
        } else if (command == QLatin1String("quick")) {
            switcher->setScreen(Q9ScreenSwitcher::Sprindo);
            if (const QString states = shelvesRefused(); !states.isEmpty())
                return QStringLiteral("quick ") + states;
            Recipe recipe = RecipeText::recipe(QStringLiteral("convection 18000 300; convection 16000 900"),
                                               QStringLiteral("Rolls"));
            recipe.setID(QStringLiteral("r-rolls"));
            parallel->addRecipe(recipe, 0);
            parallel->addRecipe(recipe, 2);
            parallel->startCooking();
        } else if (command == QLatin1String("quickbook")) {
            // The cookbook's recipe on shelves 1 and 3 of quick start, its
            // group chosen first, as the cook chooses them.
            const Cookbook* book = parallel->getCookbookManager()->getCurrentCookbook();
            const Recipe* recipe = book ? book->getRecipeById(words.value(1)) : nullptr;
            const ProductGroup* group = book ? book->getProductGroupById(words.value(2)) : nullptr;
            if (!recipe || !group)
                return QStringLiteral("quickbook missing");
            switcher->setScreen(Q9ScreenSwitcher::Sprindo);
            if (const QString states = shelvesRefused(); !states.isEmpty())
                return QStringLiteral("quickbook ") + states;
            managerOf<SprindoManager>(model)->selectGroup(group->getID());
            parallel->addRecipe(*recipe, 0);
            parallel->addRecipe(*recipe, 2);
            parallel->startCooking();
        } else if (command == QLatin1String("shelves")) {
            // What the quick-start page shows: the chosen group's name, then
            // the text of the rows of shelves 1 and 3, "|" between them.
            QQuickItem* pageArea = findItem(m_application.getView()->rootObject(), QStringLiteral("pageArea"));
            auto* page = pageArea ? pageArea->property("item").value<QQuickItem*>() : nullptr;
            QStringList shown {context(QStringLiteral("sprindoViewController"))->property("currentGroupName").toString()};
            for (int i : {0, 2}) {
                QQuickItem* row = findItem(page, QStringLiteral("shelf%1").arg(i));
                QQuickItem* name = findItem(row, QStringLiteral("shelfRecipe"));
                shown << (name && name->isVisible() ? name->property("text").toString() : QStringLiteral("-"));
            }
            return QStringLiteral("shelves ") + shown.join(QLatin1Char('|'));
        } else if (command == QLatin1String("used")) {
            // The cook's last quick-start screen was the automated one: the
            // next boot takes a quick-start cooking up there.
            managerOf<WarmstartCooking>(model)->setRecentlyUsedMode(WarmstartCooking::SprindoAutomated);
        } else if (command == QLatin1String("status")) {
            QQuickItem* root = m_application.getView()->rootObject();
            QQuickItem* pageArea = findItem(root, QStringLiteral("pageArea"));
            auto* page = pageArea ? pageArea->property("item").value<QQuickItem*>() : nullptr;
            QQuickItem* dialog = findItem(root, QStringLiteral("resumingDialog"));
            auto* status = qvariant_cast<QObject*>(
                context(QStringLiteral("cookingViewController"))->property("cookingStatus"));
            // What the cook sees of a running step: the time left and the bar.
            QQuickItem* left = findItem(page, QStringLiteral("remainingReading"));
            QQuickItem* bar = findItem(page, QStringLiteral("cookingProgress"));
            QStringList timers;
            for (int i = 0; i < 3; ++i)
                timers << QString::number(trays->getTimerTime(i));
            QStringList shelves;
            for (const Tray& tray : parallel->getTrayList())
                shelves << QString::number(int(tray.getState()));
            const TemperatureValues* temperatures = managerOf<Oven>(model)->getTemperatureValues();
            return QStringLiteral("status booted=%1 screen=%2 page=%3 dialog=%4 cooking=%5 step=%6 timers=%7 "
                                 "shelves=%8 panel=%9 remaining=%10 shown=%11 bar=%12 chamber=%13 message=%14")
                      .arg(model->isBooted() ? 1 : 0)
                      .arg(switcher->getScreen())
                      .arg(page ? page->objectName() : QStringLiteral("-"))
                      .arg(dialog && dialog->property("opened").toBool() ? 1 : 0)
                      .arg(context(QStringLiteral("cookingViewController"))->property("isCooking").toBool() ? 1 : 0)
                      .arg(individual->getCurrentStepPosition())
                      .arg(timers.join(QLatin1Char(',')), shelves.join(QLatin1Char(',')),
                           page ? page->property("panel").toString() : QStringLiteral("-"))
                      .arg(status->property("remainingTime").toInt())
                      .arg(left && left->isVisible() ? left->property("value").toString() : QStringLiteral("-"))
                      .arg(bar && bar->isVisible() ? bar->property("progress").toString() : QStringLiteral("-"))
                      .arg(temperatures ? temperatures->getChamber() : -1)
                      .arg(QString(m_message).replace(QLatin1Char('\n'), QLatin1Char('|')));
        }
        return command;
    }

    // Shelves go on the quick-start page as the cook loads them only once it
    // shows its groups: a page that first heats the oven to its holding
    // temperature replaces whatever runs by that heating a moment later.
    // Empty when the page shows its groups, else its active states.
    QString shelvesRefused() const
    {
        QObject* page = context(QStringLiteral("sprindoViewController"));
        auto* machine = page ? page->findChild<QStateMachine*>() : nullptr;
        if (!machine)
            return QStringLiteral("no-page");
        QStringList states;
        bool groups = false;
        for (const QAbstractState* state : machine->configuration()) {
            states << state->objectName();
            groups = groups || state->objectName() == QLatin1String("GroupSelection");
        }
        std::sort(states.begin(), states.end());
        return groups ? QString() : QStringLiteral("page=") + states.join(QLatin1Char(','));
    }

    // The panel upright and turned, checked for cut-off texts, and saved
    // when a folder is named; the answer names what is wrong, or "ok".
    QString look(const QString& phase)
    {
        BaseView* view = m_application.getView();
        const QString folder = qEnvironmentVariable(ScreenshotVariable);
        // The compact panel keeps its landscape geometry; mounted on its
        // side, the whole root turns.
        const bool compact = qEnvironmentVariableIsSet(CompactVariable);
        const struct { const char* name; int width; int height; } orientations[] = {
            {compact ? "upright" : "portrait", compact ? 800 : 480, compact ? 480 : 800},
            {compact ? "rotated" : "landscape", compact ? 480 : 800, compact ? 800 : 480}};
        QStringList problems;
        for (const auto& orientation : orientations) {
            if (compact) {
                view->rootContext()->setContextProperty(QStringLiteral("systemRotation"),
                                                        orientation.width < orientation.height);
            } else {
                view->rootContext()->setContextProperty(QStringLiteral("systemWidth"), orientation.width);
                view->rootContext()->setContextProperty(QStringLiteral("systemHeight"), orientation.height);
            }
            if (!QTest::qWaitFor([&] { return view->size() == QSize(orientation.width, orientation.height); }, 3000))
                return QStringLiteral("not-turned");
            // Laid out anew on the window's next frame.
            QSignalSpy swapped(view, &QQuickWindow::frameSwapped);
            view->update();
            swapped.wait(3000);
            const QImage frame = QmlTestSupport::renderFrame(view);
            if (frame.isNull())
                return QStringLiteral("no-frame");
            if (!folder.isEmpty() && (!QDir().mkpath(folder)
                    || !frame.save(QDir(folder).filePath(
                        QStringLiteral("%1-%2.png").arg(phase, QLatin1String(orientation.name))))))
                return QStringLiteral("not-saved");
            problems += LayoutCheck::problems(findItem(view->rootObject(), QStringLiteral("appWindow")));
        }
        if (compact) {
            view->rootContext()->setContextProperty(QStringLiteral("systemRotation"), false);
        } else {
            view->rootContext()->setContextProperty(QStringLiteral("systemWidth"), 480);
            view->rootContext()->setContextProperty(QStringLiteral("systemHeight"), 800);
        }
        // One word, as every value of an answer line.
        return problems.isEmpty() ? QStringLiteral("ok")
                                  : problems.join(QLatin1Char('|')).replace(QLatin1Char(' '), QLatin1Char('_'));
    }

    Q9Application& m_application;
    ProgramCommands m_commands;
    QString m_message;
    bool m_held = false;
};

// As main() runs the program, in simulation mode.
int programMain(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    Filesystem::createFolderIfNotExists(QStringLiteral("log"));
    CookbookImageManager::get();
    UtilitiesInitializer utilities;
    SettingsFromFilesystem settings(QStringLiteral("settings"));
    std::unique_ptr<Q9Edition> edition;
    if (qEnvironmentVariableIsSet(CompactVariable))
        edition = std::make_unique<TolkEdition>();
    else
        edition = std::make_unique<Q9StandardEdition>();
    Q9Options options;
    options.setSibSimulation(true);
    options.setWidth(edition->defaultSize().width());
    options.setHeight(edition->defaultSize().height());
    auto application = std::make_unique<Q9Application>(&settings, options, *edition);
    ProgramDriver driver(*application);
    application->start();
    return app.exec();
}

// ---------------------------------------------------------------- the test

// The program in its own process, in a working folder that outlives it.
class Program : public DrivenProgram
{
public:
    using DrivenProgram::DrivenProgram;

    // With a release file, the GUI thread is held once a manual cooking
    // has been taken up, until the file exists; the compact edition when a
    // gateway endpoint is named (the board's).
    bool start(const QString& boardHost, const QString& release = QString(), const QString& gateway = QString())
    {
        QProcessEnvironment env;
        env.insert(QString::fromLatin1(ProgramVariable), QStringLiteral("1"));
        if (!release.isEmpty())
            env.insert(QString::fromLatin1(HoldVariable), release);
        if (!gateway.isEmpty()) {
            env.insert(QString::fromLatin1(CompactVariable), QStringLiteral("1"));
            env.insert(QStringLiteral("KAVREL_TOLK_GATEWAY"), gateway);
        }
        // Pictures are taken on the screen the test runs on (an X server
        // under xvfb-run), not offscreen.
        if (qEnvironmentVariableIsSet(ScreenshotVariable) && qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), qEnvironmentVariable("QT_QPA_PLATFORM"));
        cameralink::addTo(env, boardHost);
        return DrivenProgram::start(env);
    }

    // One value of the status line; the message runs to its end.
    QString status(const QString& key) { return DrivenProgram::status(key, QStringLiteral("message")); }
    // Until the program has handled a good status read begun after what the
    // board has got by now: the panel has then seen the board's answer to it.
    // A slow machine reads less often, so this waits on reads, not on a time.
    bool readsBoardAfterNow()
    {
        const QString mark = ask(QStringLiteral("mark")).section(QLatin1Char(' '), 1);
        if (mark.isEmpty())
            return false;
        const QString read = QStringLiteral("readafter 1");
        return QTest::qWaitFor([&] { return ask(QStringLiteral("readafter ") + mark) == read; }, ReadsWaitMs);
    }
    // The values of one status line, taken at one moment (the message left
    // out).
    QMap<QString, QString> statusNow()
    {
        QMap<QString, QString> values;
        const QString line = ask(QStringLiteral("status"));
        for (const QString& word : line.left(line.indexOf(QLatin1String(" message="))).split(QLatin1Char(' ')))
            values.insert(word.section(QLatin1Char('='), 0, 0), word.section(QLatin1Char('='), 1));
        return values;
    }
};

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString valueIn(const QByteArray& group, const QString& key)
{
    for (const QByteArray& line : group.split('\n')) {
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    }
    return QString();
}

// What the board cooks ("cooking"), by key: state, remaining, step, ...;
// empty when the board does not answer.
QMap<QString, QString> boardCooking(FakeBoard& board)
{
    QStringList answer;
    QMap<QString, QString> values;
    if (!board.command(QStringLiteral("cooking"), &answer))
        return values;
    for (const QString& word : answer.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        values.insert(word.section(QLatin1Char('='), 0, 0), word.section(QLatin1Char('='), 1));
    return values;
}

QString cookingText(const QMap<QString, QString>& cooking)
{
    QStringList words;
    for (auto it = cooking.cbegin(); it != cooking.cend(); ++it)
        words << it.key() + QLatin1Char('=') + it.value();
    return words.join(QLatin1Char(' '));
}

// Sets one key of a group file of the warm-start record.
bool setValue(const QString& group, const QString& key, const QString& value)
{
    QFile file(group);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    bool found = false;
    for (QByteArray& line : lines) {
        if (line.startsWith(key.toUtf8() + '=')) {
            line = key.toUtf8() + '=' + value.toUtf8();
            found = true;
        }
    }
    return found && file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(lines.join('\n')) > 0;
}

// The records of cooking programs, oldest first, one word each: a start or
// an end as its kind and the recipe id it names ("START;0"), a step change
// as "*", the recipe id and the step number ("*;0;2"), a cancel as
// "CANCEL".
QString cookingRecords(const QList<QStringList>& records)
{
    QStringList cooking;
    for (const QStringList& record : records) {
        const QString& kind = record.value(0);
        const QString& word = record.value(4);
        if (kind == QLatin1String("&") && (word == QLatin1String("START") || word == QLatin1String("END")))
            cooking << word + QLatin1Char(';') + record.value(7);
        else if (kind == QLatin1String("&") && word == QLatin1String("CANCEL"))
            cooking << word;
        else if (kind == QLatin1String("*"))
            cooking << QStringLiteral("*;%1;%2").arg(record.value(6), record.value(7));
    }
    return cooking.join(QLatin1Char(' '));
}

// The shelf lists ("1/3") of the start or end records of shelves, oldest
// first.
QStringList shelvesOf(const QList<QStringList>& records, const QString& kind)
{
    // Where the list stands in each kind's line of a shelf recipe.
    const int field = kind == QLatin1String("START") ? 14 : 10;
    QStringList shelves;
    for (const QStringList& record : records) {
        if (record.value(0) == QLatin1String("&") && record.value(4) == kind)
            shelves << record.value(field);
    }
    return shelves;
}

// The log files (one for each start of the program) that hold a
// temperature record.
int logsWithTemperatures(const QString& folder)
{
    QDir logs(QDir(folder).filePath(QStringLiteral("log")));
    int count = 0;
    for (const QString& name : logs.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name))
        count += read(logs.filePath(name)).contains("\n#;") ? 1 : 0;
    return count;
}

// The cookbook the program selects at its first start.
bool writeBook(const QString& folder, Cookbook& book)
{
    SQLiteCookbookImportExport writer;
    return QDir(folder).mkpath(QStringLiteral("cookbooks"))
        && writer.exportCookbook(QDir(folder).filePath(QStringLiteral("cookbooks/cookbook.db")), &book);
}

// The cookbook the program selects at its first start: one recipe of two
// steps, with its own id.
bool writeCookbook(const QString& folder, const QString& id)
{
    Cookbook book;
    auto* recipe = new Recipe(
        RecipeText::recipe(QStringLiteral("steam 10000 600; combi 16000 900"), QStringLiteral("Loaf")));
    recipe->setID(id);
    if (!book.addRecipe(recipe)) {
        delete recipe;
        return false;
    }
    return writeBook(folder, book);
}

// A cookbook with Bread rolls in the group Bakery, under the ids given.
bool writeBakery(const QString& folder, const QString& recipeId, const QString& groupId)
{
    Cookbook book;
    auto* recipe = new Recipe(
        RecipeText::recipe(QStringLiteral("convection 18000 300; convection 16000 900"), QStringLiteral("Bread rolls")));
    recipe->setID(recipeId);
    if (!book.addRecipe(recipe)) {
        delete recipe;
        return false;
    }
    auto* group = new ProductGroup;
    group->setID(groupId);
    group->setName(QStringLiteral("Bakery"));
    group->addRecipe(recipe);
    if (!book.addProductGroup(group)) {
        delete group;
        return false;
    }
    return writeBook(folder, book);
}

// Drops the keys from a group file of the warm-start record.
bool dropKeys(const QString& group, const QStringList& keys)
{
    QFile file(group);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!keys.contains(QString::fromUtf8(line.left(line.indexOf('=')))))
            lines << line;
    }
    file.close();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(lines.join('\n')) > 0;
}

bool prepareFolder(const QString& folder, const QString& boardHost)
{
    QDir work(folder);
    QFile system(work.filePath(QStringLiteral("settings/system")));
    return work.mkpath(QStringLiteral("settings")) && system.open(QIODevice::WriteOnly)
        && system.write("demoModeIp=" + boardHost.toUtf8() + "\n") > 0;
}

} // namespace

class TestWarmstartPower : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void manualCookingResumes();
    void longOutageMeansRemoveFood();
    void quickStartResumes();
    void resumedStepShowsProgressAsOneJob();
    void resumeOnALateBoardKeepsItsJob();
    void resumedCookingRecordedOnce_data();
    void resumedCookingRecordedOnce();
    void resumedShelvesRecordedOnce_data();
    void resumedShelvesRecordedOnce();
    void endedCookingResumedRecordedOnce_data();
    void endedCookingResumedRecordedOnce();
    void lastSecondEndedUnseenRecordedOnce();
    void stepEndedUnseenAfterTheResumeGoesOn();
    void resumedShelvesShowNames_data();
    void resumedShelvesShowNames();

private:
    QString ws(const QString& name) const { return QDir(m_folder->path()).filePath(QStringLiteral("ws/") + name); }
    bool boot(Program& program, bool compact = false);
    // The power was gone for the outage before the program was killed: the
    // ticker file's time and every time the record holds move back by it;
    // the times of the keys in extra become that many seconds before the
    // last tick.
    bool movePowerLossBack(int outage, const QMap<QString, int>& extra = {});
    // The last cooking-step record the board got, as "step/seconds" with
    // the 1-based step, or "stop".
    QString lastStep();
    // Every cooking-step record the board got since its writes were last
    // cleared, oldest first, each as lastStep() gives it.
    QStringList steps();
    // A manual cooking started by `command` (its first record `record`, a
    // first step of `seconds`), cut with one second of that step left and
    // back 60 s later; the board, not powered down, cooks that second alone
    // and then reads `board` ("state=N"). The jobs of the START records go
    // to `jobs`.
    void cutInTheLastSecond(const QString& command, const QString& record, int seconds, const QString& board,
                            QStringList* jobs);
    // The program started again and held busy once it has taken the cooking
    // up: the board gets one record, the last second, and ends it before the
    // panel reads the board again; it reads `board` then. The program goes
    // on when the file `release` is made.
    void resumeHeld(Program& program, const QString& release, const QString& board);

    TestShard m_shard;
    FakeBoard m_board;
    // Where the board plays the compact oven's cleaning gateway.
    QString m_gateway;
    // Each case's own: no record of another case is taken up in it.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestWarmstartPower::initTestCase()
{
    QVERIFY2(m_board.startAsProgramBoard({}, &m_gateway), qPrintable(m_board.errorString()));
}

void TestWarmstartPower::cleanupTestCase()
{
    QVERIFY(m_board.stop());
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th case (TestShard); each case boots the program two or
// three times. Every case begins on a board at its power-on image, whatever
// the case before it left running.
void TestWarmstartPower::init()
{
    if (!m_shard.takesNextRow())
        QSKIP("a case of another shard");
    QVERIFY(m_board.powerUp());
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(prepareFolder(m_folder->path(), m_board.host()));
}

bool TestWarmstartPower::boot(Program& program, bool compact)
{
    // The oven's brownout recovery time.
    if (!m_board.setRegister(BrownoutRecoveryTime, 600)
        || !program.start(m_board.host(), QString(), compact ? m_gateway : QString()))
        return false;
    return QTest::qWaitFor([&] { return program.status(QStringLiteral("booted")) == QLatin1String("1"); }, BootWaitMs);
}

bool TestWarmstartPower::movePowerLossBack(int outage, const QMap<QString, int>& extra)
{
    const QDateTime lastTick = QFileInfo(ws(QStringLiteral("wsts"))).lastModified();
    QFile ticker(ws(QStringLiteral("wsts")));
    if (!lastTick.isValid() || !ticker.open(QIODevice::ReadWrite)
        || !ticker.setFileTime(lastTick.addSecs(-outage), QFileDevice::FileModificationTime))
        return false;
    ticker.close();
    for (const QString& group : {QStringLiteral("individual"), QStringLiteral("sprg")}) {
        QFile file(ws(QStringLiteral("wsi/") + group));
        if (!file.exists())
            continue;
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        for (QByteArray& line : lines) {
            const QString key = QString::fromUtf8(line.left(line.indexOf('=')));
            const QString value = QString::fromUtf8(line.mid(line.indexOf('=') + 1));
            const bool iso = QDateTime::fromString(value, Qt::ISODate).isValid() && value.contains(QLatin1Char('T'));
            QDateTime time = iso ? QDateTime::fromString(value, Qt::ISODate) : QDateTime::fromString(value, TimeFormat);
            if (!time.isValid())
                continue;
            time = extra.contains(key) ? lastTick.addSecs(-outage - extra.value(key)) : time.addSecs(-outage);
            line = key.toUtf8() + '=' + (iso ? time.toString(Qt::ISODate) : time.toString(TimeFormat)).toUtf8();
        }
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(lines.join('\n'));
    }
    return true;
}

void TestWarmstartPower::cutInTheLastSecond(const QString& command, const QString& record, int seconds,
                                            const QString& board, QStringList* jobs)
{
    const QString folder = m_folder->path();
    {
        Program program(folder);
        QVERIFY(boot(program));
        QCOMPARE(program.ask(command), command.section(QLatin1Char(' '), 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(lastStep(), record, StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            valueIn(read(ws(QStringLiteral("wsi/individual"))), QStringLiteral("stepIndex")) == QLatin1String("0")
                && read(ws(QStringLiteral("wsi/wsi"))) == "state=1\n" && read(ws(QStringLiteral("wsts"))) == " ",
            StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(cookingRecords(haccplog::records(folder)), QStringLiteral("START;0"), StateWaitMs);
        QVERIFY(program.readsBoardAfterNow());
        QVERIFY(m_board.command(QStringLiteral("advance %1").arg(seconds - 1)));
        program.kill();
    }
    *jobs = jobsOf(haccplog::records(folder), QStringLiteral("START"));
    QCOMPARE(jobs->size(), 1);
    // The step began seconds - 1 before the last tick.
    QVERIFY(movePowerLossBack(60, {{QStringLiteral("startStep"), seconds - 1}}));
    QVERIFY(m_board.command(QStringLiteral("advance 1")));
    QStringList cooking;
    QVERIFY(m_board.command(QStringLiteral("cooking"), &cooking));
    QVERIFY2(cooking.join(QLatin1Char(' ')).startsWith(board + QLatin1Char(' ')), qPrintable(cooking.join(' ')));
    QVERIFY(m_board.clearWrites());
}

void TestWarmstartPower::resumeHeld(Program& program, const QString& release, const QString& board)
{
    QVERIFY(m_board.setRegister(BrownoutRecoveryTime, 600));
    QVERIFY(program.start(m_board.host(), release));
    // One record takes the cooking up, the panel is held; the board ends
    // the second before the panel reads it again.
    QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("1/1"), BootWaitMs);
    QCOMPARE(m_board.writesTo(StepRecord).size(), 1);
    // On the board's own clock: a step can only end unseen if the panel is
    // held for as long as the step takes.
    QStringList cooking;
    QTRY_VERIFY2_WITH_TIMEOUT(m_board.command(QStringLiteral("cooking"), &cooking)
                                  && cooking.join(QLatin1Char(' ')).startsWith(board + QLatin1Char(' ')),
                              qPrintable(cooking.join(' ')), StateWaitMs);
    QFile file(release);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QString TestWarmstartPower::lastStep()
{
    const QStringList all = steps();
    return all.isEmpty() ? QString() : all.last();
}

QStringList TestWarmstartPower::steps()
{
    QStringList steps;
    for (const FakeBoard::Write& write : m_board.writesTo(StepRecord)) {
        const QVector<quint16>& v = write.values;
        const unsigned time = (unsigned(v.value(5)) << 16) | v.value(6);
        steps << (v.value(0) == 0 ? QStringLiteral("stop") : QStringLiteral("%1/%2").arg(v.value(4) & 0xff).arg(time));
    }
    return steps;
}

// 300 s into step 2 (of 900 s) when the power went for 120 s: the cooking
// page shows the run, the board gets step 2 with 600 s, the record's step
// began 300 s ago; a shelf timer with time left goes on with it, one whose
// end passed during the outage ends in 1 s.
void TestWarmstartPower::manualCookingResumes()
{
    // The shelf timers count while a program runs, not while the power is
    // gone: what they can have counted is bounded by this clock.
    QElapsedTimer sinceTimersSet;
    {
        Program program(m_folder->path());
        QVERIFY(boot(program));
        QCOMPARE(program.ask(QStringLiteral("manual")), QStringLiteral("manual"));
        QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("1/600"), StateWaitMs);
        QVERIFY(program.readsBoardAfterNow());
        QVERIFY(m_board.command(QStringLiteral("advance 600")));
        QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("2/900"), StateWaitMs);
        sinceTimersSet.start();
        QCOMPARE(program.ask(QStringLiteral("tray 0 400")), QStringLiteral("tray"));
        QCOMPARE(program.ask(QStringLiteral("tray 1 60")), QStringLiteral("tray"));
        QTRY_VERIFY_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/individual"))).contains("stepIndex=1\n")
                                     && valueIn(read(ws(QStringLiteral("wsi/individual"))), QStringLiteral("t2")) != QLatin1String("0"),
                                 StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(read(ws(QStringLiteral("wsts"))), QByteArray(" "), StateWaitMs);
        QCOMPARE(read(ws(QStringLiteral("mode"))), QByteArray("0"));
        program.kill();
    }
    // 300 s of step 2 had passed; the second shelf's timer ended 200 s
    // before the last tick, so 80 s before the power came back.
    QVERIFY(movePowerLossBack(120, {{QStringLiteral("startStep"), 300}, {QStringLiteral("t2"), 200}}));
    QVERIFY(m_board.clearWrites());

    const QDateTime bootStarted = QDateTime::currentDateTime();
    Program program(m_folder->path());
    QVERIFY(boot(program));
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("dialog")), QStringLiteral("0"), StateWaitMs);
    QCOMPARE(program.status(QStringLiteral("page")), QStringLiteral("cookingPage"));
    QCOMPARE(program.status(QStringLiteral("cooking")), QStringLiteral("1"));
    QCOMPARE(program.status(QStringLiteral("step")), QStringLiteral("2"));
    // The step goes to the board on the link's own thread.
    QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("2/600"), StateWaitMs);
    // The step began 300 s before the resume, which came during this boot
    // (the record holds whole seconds); the record is saved a moment after.
    QDateTime startStep;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (startStep = QDateTime::fromString(valueIn(read(ws(QStringLiteral("wsi/individual"))), QStringLiteral("startStep")),
                                           Qt::ISODate)) >= bootStarted.addSecs(-301)
            && startStep <= QDateTime::currentDateTime().addSecs(-300),
        qPrintable(startStep.toString(Qt::ISODate)), StateWaitMs);
    // The first shelf has counted at most the seconds that passed here, and
    // the two begun when it was set and when the program came back.
    const QStringList timers = program.status(QStringLiteral("timers")).split(QLatin1Char(','));
    const int counted = int(sinceTimersSet.elapsed() / 1000) + 2;
    QVERIFY2(timers.value(0).toInt() >= 400 - counted && timers.value(0).toInt() <= 400,
             qPrintable(timers.join(',') + QStringLiteral(" after %1 s").arg(counted)));
    QVERIFY2(timers.value(1).toInt() <= 1, qPrintable(timers.join(',')));
    QCOMPARE(program.status(QStringLiteral("message")), QString());
    // An outage after this one counts from this program's last sign of
    // life: the ticker file written since this boot, not the one moved back.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(ws(QStringLiteral("wsts"))).lastModified() >= bootStarted.addSecs(-1), StateWaitMs);
}

// A manual cooking killed, and back only after 600 s: the panel says the
// food must be removed, the board gets the stop record and the record is
// gone.
void TestWarmstartPower::longOutageMeansRemoveFood()
{
    {
        Program program(m_folder->path());
        QVERIFY(boot(program));
        QCOMPARE(program.ask(QStringLiteral("manual")), QStringLiteral("manual"));
        QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("1/600"), StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/wsi"))) == "state=1\n"
                                     && read(ws(QStringLiteral("wsts"))) == " ",
                                 StateWaitMs);
        program.kill();
    }
    QVERIFY(movePowerLossBack(600));
    QVERIFY(m_board.clearWrites());

    Program program(m_folder->path());
    QVERIFY(boot(program));
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("dialog")), QStringLiteral("0"), StateWaitMs);
    QString message = program.status(QStringLiteral("message"));
    QVERIFY2(message.startsWith(QStringLiteral("Blackout Duration Exceeded|Please Remove Food!|Cooking Interrupted for ")),
             qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral(" 10 Minutes")) || message.endsWith(QStringLiteral(" 11 Minutes")),
             qPrintable(message));
    // The stop goes to the board on the link's own thread; the panel hears
    // from the board that the oven stopped.
    QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("stop"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("cooking")), QStringLiteral("0"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/wsi"))), QByteArray("state=0\n"), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(ws(QStringLiteral("wscb"))) && !QFile::exists(ws(QStringLiteral("wsts"))),
                             StateWaitMs);
}

// Two shelves of quick start in the common recipe's second step: both come
// back, and the board gets that step again.
void TestWarmstartPower::quickStartResumes()
{
    {
        Program program(m_folder->path());
        QVERIFY(boot(program));
        QCOMPARE(program.ask(QStringLiteral("quick")), QStringLiteral("quick"));
        // The common recipe's first step, lengthened by the shelves'
        // compensations; the quick-start screen's endless holding step goes
        // before it, and its time is no time to advance by.
        QTRY_VERIFY_WITH_TIMEOUT(lastStep().startsWith(QLatin1String("1/")) && lastStep() != QLatin1String("1/0"),
                                 StateWaitMs);
        QVERIFY(program.readsBoardAfterNow());
        QVERIFY(m_board.command(QStringLiteral("advance ") + lastStep().section(QLatin1Char('/'), 1)));
        QTRY_VERIFY_WITH_TIMEOUT(lastStep().startsWith(QLatin1String("2/")), StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/sprg"))).contains("t3st=1\n"), StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(read(ws(QStringLiteral("wsts"))), QByteArray(" "), StateWaitMs);
        // The record is saved a moment after each change, its groups one
        // file after the other ("sprg" before "wsi").
        QTRY_COMPARE_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/wsi"))), QByteArray("state=2\n"), StateWaitMs);
        QCOMPARE(read(ws(QStringLiteral("mode"))), QByteArray("1"));
        program.kill();
    }
    QVERIFY(movePowerLossBack(120));
    QVERIFY(m_board.clearWrites());

    Program program(m_folder->path());
    QVERIFY(boot(program));
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("dialog")), QStringLiteral("0"), StateWaitMs);
    QCOMPARE(program.status(QStringLiteral("screen")), QString::number(Q9ScreenSwitcher::Sprindo));
    QCOMPARE(program.status(QStringLiteral("shelves")).left(5), QStringLiteral("3,0,3"));
    QTRY_VERIFY_WITH_TIMEOUT(lastStep().startsWith(QLatin1String("2/")), StateWaitMs);
    QCOMPARE(program.status(QStringLiteral("message")), QString());
}

// A 25-minute steam step, 300 s into it when the power went for 120 s. After
// the restart the cooking page shows the running step as before the cut:
// the time left as the board counts it down and the progress bar. The HACCP
// log holds the cooking once: its start, and an end under the same job.
void TestWarmstartPower::resumedStepShowsProgressAsOneJob()
{
    const QTemporaryDir& folder = *m_folder;
    {
        Program program(folder.path());
        QVERIFY(boot(program));
        QCOMPARE(program.ask(QStringLiteral("steam 1500")), QStringLiteral("steam"));
        QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("1/1500"), StateWaitMs);
        // The page shows the step editor until the panel has read the board
        // running the step.
        QVERIFY(program.readsBoardAfterNow());
        QCOMPARE(program.status(QStringLiteral("panel")), QStringLiteral("progress"));
        QTRY_COMPARE_WITH_TIMEOUT(jobsOf(haccplog::records(folder.path()), QStringLiteral("START")).size(), 1, StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/individual"))).contains("stepIndex=0\n")
                                     && read(ws(QStringLiteral("wsi/wsi"))) == "state=1\n"
                                     && read(ws(QStringLiteral("wsts"))) == " ",
                                 StateWaitMs);
        program.kill();
    }
    const QString job = jobsOf(haccplog::records(folder.path()), QStringLiteral("START")).value(0);
    QVERIFY2(!QUuid::fromString(job).isNull(), qPrintable(job));
    QVERIFY(movePowerLossBack(120, {{QStringLiteral("startStep"), 300}}));
    QVERIFY(m_board.clearWrites());

    // The board counts the resumed step down from some moment of this boot.
    QElapsedTimer sinceBoot;
    sinceBoot.start();
    Program program(folder.path());
    QVERIFY(boot(program));
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("dialog")), QStringLiteral("0"), StateWaitMs);
    QCOMPARE(program.status(QStringLiteral("page")), QStringLiteral("cookingPage"));
    // The board goes on with what is left of the step.
    QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("1/1200"), StateWaitMs);
    // The running step, not the step editor: the time left as the board
    // reports it, counting down, and the bar as far as the time done.
    QVERIFY(program.readsBoardAfterNow());
    QCOMPARE(program.status(QStringLiteral("panel")), QStringLiteral("progress"));
    // Once the board reports the resumed step (until then, on a fast machine,
    // it may still report the step it had before the cut).
    QTRY_VERIFY_WITH_TIMEOUT(program.status(QStringLiteral("remaining")).toInt() > 0
                                 && program.status(QStringLiteral("remaining")).toInt() <= 1200,
                             StateWaitMs);
    const QMap<QString, QString> shown = program.statusNow();
    const int remaining = shown.value(QStringLiteral("remaining")).toInt();
    const int counted = int(sinceBoot.elapsed() / 1000) + 1;
    QVERIFY2(remaining <= 1200 && remaining >= 1200 - counted,
             qPrintable(QStringLiteral("%1 s left after %2 s").arg(remaining).arg(counted)));
    QCOMPARE(shown.value(QStringLiteral("shown")),
             QStringLiteral("%1:%2").arg(remaining / 60).arg(remaining % 60, 2, 10, QLatin1Char('0')));
    // The 300 s cooked before the cut count: a fifth of the bar and more.
    const double bar = shown.value(QStringLiteral("bar")).toDouble();
    QVERIFY2(qAbs(bar - (1 - remaining / 1500.0)) < 0.002, qPrintable(shown.value(QStringLiteral("bar"))));
    QTRY_VERIFY_WITH_TIMEOUT(program.status(QStringLiteral("remaining")).toInt() < remaining, StateWaitMs);
    QCOMPARE(program.ask(QStringLiteral("look cooking-resumed")), QStringLiteral("look ok"));

    // The step ends: its end names the job the cooking started as, and
    // nothing started a second one.
    QVERIFY(program.readsBoardAfterNow());
    QVERIFY(m_board.command(QStringLiteral("advance 1200")));
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("panel")), QStringLiteral("finished"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(jobsOf(haccplog::records(folder.path()), QStringLiteral("END")), QStringList {job}, StateWaitMs);
    QCOMPARE(jobsOf(haccplog::records(folder.path()), QStringLiteral("START")), QStringList {job});
    QTRY_COMPARE_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/wsi"))), QByteArray("state=0\n"), StateWaitMs);
}

// A cooking cut and taken up while the board shows each record 1.8 s late:
// the reads of the idle board before it shows the resumed step end nothing.
// No CANCEL is recorded, the record stays that of a running cooking, and the
// page shows it running.
void TestWarmstartPower::resumeOnALateBoardKeepsItsJob()
{
    const QString folder = m_folder->path();
    {
        Program program(folder);
        QVERIFY(boot(program));
        QCOMPARE(program.ask(QStringLiteral("steam 1500")), QStringLiteral("steam"));
        QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("1/1500"), StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(jobsOf(haccplog::records(folder), QStringLiteral("START")).size(), 1, StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/wsi"))) == "state=1\n"
                                     && read(ws(QStringLiteral("wsts"))) == " ",
                                 StateWaitMs);
        program.kill();
    }
    QVERIFY(movePowerLossBack(60, {{QStringLiteral("startStep"), 300}}));
    QVERIFY(m_board.command(QStringLiteral("powerup")));
    QVERIFY(m_board.setWriteLag(1800));
    const auto noLag = qScopeGuard([this] { m_board.setWriteLag(0); });

    Program program(folder);
    QVERIFY(boot(program));
    QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("1/1200"), StateWaitMs);
    // The board shows it late; the panel reads it idle meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(boardCooking(m_board).value(QStringLiteral("state")) == QLatin1String("5"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("panel")), QStringLiteral("progress"), StateWaitMs);
    QVERIFY(program.readsBoardAfterNow());
    QCOMPARE(read(ws(QStringLiteral("wsi/wsi"))), QByteArray("state=1\n"));
    QCOMPARE(jobsOf(haccplog::records(folder), QStringLiteral("CANCEL")), QStringList());
    QCOMPARE(m_board.writesTo(StepRecord).size(), 1);
    QCOMPARE(boardCooking(m_board).value(QStringLiteral("state")), QStringLiteral("5"));
}

// A recipe of two steps, cut in the steps of the row one after the other,
// each time back after 60 s, and cooked to its end. The HACCP log holds one
// cooking: a start and an end naming the recipe id the start named ("0" for
// a manual recipe, a cookbook recipe its own) under one job, and the change
// into step 2 once, whether it came before the cuts or after a resume in
// step 1. The cookbook the cook sees keeps its one recipe.
void TestWarmstartPower::resumedCookingRecordedOnce_data()
{
    QTest::addColumn<bool>("fromCookbook");
    // The 1-based steps the power went in, in order.
    QTest::addColumn<QList<int>>("cuts");
    QTest::newRow("manual, cut twice in step 2") << false << QList<int> {2, 2};
    QTest::newRow("manual, cut in step 1, resumed into step 2") << false << QList<int> {1};
    QTest::newRow("cookbook recipe, cut in step 1 and in step 2") << true << QList<int> {1, 2};
}

void TestWarmstartPower::resumedCookingRecordedOnce()
{
    QFETCH(bool, fromCookbook);
    QFETCH(QList<int>, cuts);
    const QString folder = m_folder->path();
    const QString loaf = QStringLiteral("6f1c2d4e-8a3b-4c5d-9e7f-0a1b2c3d4e5f");
    QVERIFY(writeCookbook(folder, loaf));
    const QString cookbook = QStringLiteral("cookbook ") + loaf;
    const QString id = fromCookbook ? loaf : QStringLiteral("0");

    auto program = std::make_unique<Program>(folder);
    QVERIFY(boot(*program));
    QTRY_COMPARE_WITH_TIMEOUT(program->ask(QStringLiteral("cookbook")), cookbook, StateWaitMs);
    const QString start = fromCookbook ? QStringLiteral("recipe ") + loaf : QStringLiteral("twosteps");
    QCOMPARE(program->ask(start), start.section(QLatin1Char(' '), 0, 0));
    QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("1/600"), StateWaitMs);
    QStringList expected {QStringLiteral("START;") + id};
    int boots = 1;
    int step = 1;
    // The board ends the step it runs: step 2 comes, in full.
    auto intoStep2 = [&] {
        step = 2;
        expected << QStringLiteral("*;%1;2").arg(id);
        return program->readsBoardAfterNow()
            && m_board.command(QStringLiteral("advance ") + lastStep().section(QLatin1Char('/'), 1));
    };
    for (int cut : cuts) {
        if (step < cut) {
            QVERIFY(intoStep2());
            QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("2/900"), StateWaitMs);
        }
        // The record of the step, and what this start recorded, are on the
        // disk when the power goes.
        QTRY_VERIFY_WITH_TIMEOUT(
            valueIn(read(ws(QStringLiteral("wsi/individual"))), QStringLiteral("stepIndex")) == QString::number(cut - 1)
                && read(ws(QStringLiteral("wsi/wsi"))) == "state=1\n" && read(ws(QStringLiteral("wsts"))) == " ",
            StateWaitMs);
        // A start or a resume of a cooking records the temperatures with
        // it, in one go: once they are on the disk, so is the rest.
        QTRY_COMPARE_WITH_TIMEOUT(logsWithTemperatures(folder), boots, StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(cookingRecords(haccplog::records(folder)), expected.join(QLatin1Char(' ')), StateWaitMs);
        program->kill();
        QVERIFY(movePowerLossBack(60));
        QVERIFY(m_board.clearWrites());

        program = std::make_unique<Program>(folder);
        QVERIFY(boot(*program));
        ++boots;
        QTRY_COMPARE_WITH_TIMEOUT(program->status(QStringLiteral("dialog")), QStringLiteral("0"), StateWaitMs);
        QCOMPARE(program->status(QStringLiteral("step")), QString::number(cut));
        QTRY_VERIFY_WITH_TIMEOUT(lastStep().startsWith(QString::number(cut) + QLatin1Char('/')), StateWaitMs);
        // The cooking page has taken the run up.
        QTRY_COMPARE_WITH_TIMEOUT(program->status(QStringLiteral("panel")), QStringLiteral("progress"), StateWaitMs);
        QCOMPARE(program->ask(QStringLiteral("cookbook")), cookbook);
    }
    if (step < 2) {
        QVERIFY(intoStep2());
        QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("2/900"), StateWaitMs);
    }
    QVERIFY(program->readsBoardAfterNow());
    QVERIFY(m_board.command(QStringLiteral("advance ") + lastStep().section(QLatin1Char('/'), 1)));
    QTRY_COMPARE_WITH_TIMEOUT(program->status(QStringLiteral("panel")), QStringLiteral("finished"), StateWaitMs);
    expected << QStringLiteral("END;") + id;
    QTRY_COMPARE_WITH_TIMEOUT(cookingRecords(haccplog::records(folder)), expected.join(QLatin1Char(' ')), StateWaitMs);
    const QStringList jobs = jobsOf(haccplog::records(folder), QStringLiteral("START"));
    QCOMPARE(jobsOf(haccplog::records(folder), QStringLiteral("END")), jobs);
    QCOMPARE(program->ask(QStringLiteral("cookbook")), cookbook);
}

// Two shelves of a two-step quick-start recipe, cut in the steps of the row
// one after the other, each time back after 60 s; the last cut comes a few
// seconds before the shelves' end, and they end after the resume. The quick
// start or the automated quick-start screen (the one the cook used last)
// takes the cooking up. The HACCP log holds it once: one start and one end of
// both shelves, and the change into step 2 once.
void TestWarmstartPower::resumedShelvesRecordedOnce_data()
{
    QTest::addColumn<bool>("automated");
    // The 1-based steps the power went in, in order.
    QTest::addColumn<QList<int>>("cuts");
    QTest::newRow("quick start, cut in step 1 and in step 2") << false << QList<int> {1, 2};
    QTest::newRow("quick start, cut in step 2") << false << QList<int> {2};
    QTest::newRow("automated, cut in step 1 and in step 2") << true << QList<int> {1, 2};
    QTest::newRow("automated, cut in step 2") << true << QList<int> {2};
}

void TestWarmstartPower::resumedShelvesRecordedOnce()
{
    QFETCH(bool, automated);
    QFETCH(QList<int>, cuts);
    const QString folder = m_folder->path();
    const QString id = QStringLiteral("r-rolls");

    auto program = std::make_unique<Program>(folder);
    QVERIFY(boot(*program));
    QCOMPARE(program->ask(QStringLiteral("quick")), QStringLiteral("quick"));
    if (automated)
        QCOMPARE(program->ask(QStringLiteral("used automated")), QStringLiteral("used"));
    // The common recipe's first step, after the quick-start screen's endless
    // holding step.
    QTRY_VERIFY_WITH_TIMEOUT(lastStep().startsWith(QLatin1String("1/")) && lastStep() != QLatin1String("1/0"),
                             StateWaitMs);
    QStringList expected {QStringLiteral("START;") + id};
    int boots = 1;
    int step = 1;
    for (int i = 0; i < cuts.size(); ++i) {
        const int cut = cuts.at(i);
        if (step < cut) {
            // The board ends the step it runs: step 2 comes.
            QVERIFY(program->readsBoardAfterNow());
            QVERIFY(m_board.command(QStringLiteral("advance ") + lastStep().section(QLatin1Char('/'), 1)));
            QTRY_VERIFY_WITH_TIMEOUT(lastStep().startsWith(QLatin1String("2/")), StateWaitMs);
            expected << QStringLiteral("*;%1;2").arg(id);
            step = 2;
        }
        // Both shelves' step, and what this start recorded, are on the disk
        // when the power goes.
        const QByteArray shelfStep = "st=" + QByteArray::number(cut - 1) + '\n';
        QTRY_VERIFY_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/sprg"))).contains("t1" + shelfStep)
                                     && read(ws(QStringLiteral("wsi/sprg"))).contains("t3" + shelfStep)
                                     && read(ws(QStringLiteral("wsi/wsi"))) == "state=2\n"
                                     && read(ws(QStringLiteral("wsts"))) == " ",
                                 StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(logsWithTemperatures(folder), boots, StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(cookingRecords(haccplog::records(folder)), expected.join(QLatin1Char(' ')), StateWaitMs);
        program->kill();
        // The last cut: the shelves' step began all but 3 s of its time
        // before it.
        QMap<QString, int> extra;
        if (i == cuts.size() - 1) {
            const int begun = lastStep().section(QLatin1Char('/'), 1).toInt() - 3;
            extra = {{QStringLiteral("t1s"), begun}, {QStringLiteral("t3s"), begun}};
        }
        QVERIFY(movePowerLossBack(60, extra));
        QVERIFY(m_board.clearWrites());

        program = std::make_unique<Program>(folder);
        QVERIFY(boot(*program));
        ++boots;
        QTRY_COMPARE_WITH_TIMEOUT(program->status(QStringLiteral("dialog")), QStringLiteral("0"), StateWaitMs);
        QCOMPARE(program->status(QStringLiteral("screen")),
                 QString::number(automated ? Q9ScreenSwitcher::SprindoAutomated : Q9ScreenSwitcher::Sprindo));
        // The step taken up went to the board. After the last cut the
        // shelves end three seconds later, however long the test took to
        // look: a record sent tells, not the last one.
        const auto taken = [&] {
            const QStringList sent = steps();
            return std::any_of(sent.cbegin(), sent.cend(),
                               [cut](const QString& step) { return step.startsWith(QString::number(cut) + '/'); });
        };
        QTRY_VERIFY2_WITH_TIMEOUT(taken(), qPrintable(steps().join(QLatin1Char(' '))), StateWaitMs);
    }
    // The shelves end on their own clocks, together.
    expected << QStringLiteral("END;") + id;
    QTRY_COMPARE_WITH_TIMEOUT(cookingRecords(haccplog::records(folder)), expected.join(QLatin1Char(' ')), StateWaitMs);
    const QList<QStringList> records = haccplog::records(folder);
    QCOMPARE(shelvesOf(records, QStringLiteral("START")), QStringList {QStringLiteral("1/3")});
    QCOMPARE(shelvesOf(records, QStringLiteral("END")), QStringList {QStringLiteral("1/3")});
}

// A manual step that ended while a shelf timer ran, cut then, back after
// 60 s: the panel takes the ended cooking up and ends it again at once. The
// HACCP log holds the cooking once: its start and its end under one job.
void TestWarmstartPower::endedCookingResumedRecordedOnce_data()
{
    QTest::addColumn<bool>("timerInRecord");
    // The record's end of the timer has passed: the last step runs on,
    // endless, with the timer, which ends at once.
    QTest::newRow("shelf timer's end passed") << true;
    // As a cut between the saves of the record's groups leaves it: the
    // timer's end saved, the record not yet dropped.
    QTest::newRow("no shelf timer left in the record") << false;
}

void TestWarmstartPower::endedCookingResumedRecordedOnce()
{
    QFETCH(bool, timerInRecord);
    const QString folder = m_folder->path();
    {
        Program program(folder);
        QVERIFY(boot(program));
        QCOMPARE(program.ask(QStringLiteral("steam 60")), QStringLiteral("steam"));
        QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("1/60"), StateWaitMs);
        // The shelf timer counts while the oven cooks.
        QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("panel")), QStringLiteral("progress"), StateWaitMs);
        QCOMPARE(program.ask(QStringLiteral("tray 0 30")), QStringLiteral("tray"));
        QTRY_VERIFY_WITH_TIMEOUT(
            QDateTime::fromString(valueIn(read(ws(QStringLiteral("wsi/individual"))), QStringLiteral("t1")), TimeFormat)
                .isValid(),
            StateWaitMs);
        QVERIFY(program.readsBoardAfterNow());
        QVERIFY(m_board.command(QStringLiteral("advance 60")));
        QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("panel")), QStringLiteral("finished"), StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(cookingRecords(haccplog::records(folder)), QStringLiteral("START;0 END;0"), StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            valueIn(read(ws(QStringLiteral("wsi/individual"))), QStringLiteral("finished")) == QLatin1String("true")
                && read(ws(QStringLiteral("wsi/wsi"))) == "state=1\n" && read(ws(QStringLiteral("wsts"))) == " ",
            StateWaitMs);
        program.kill();
    }
    // The timer ended 5 s before the last tick.
    QVERIFY(movePowerLossBack(60, {{QStringLiteral("t1"), 5}}));
    if (!timerInRecord)
        QVERIFY(setValue(ws(QStringLiteral("wsi/individual")), QStringLiteral("t1"), QStringLiteral("0")));
    // The power cut took the board down too: it comes back from its
    // power-on image, not still reporting the end of the cut cooking.
    QVERIFY(m_board.command(QStringLiteral("powerup")));

    Program program(folder);
    QVERIFY(boot(program));
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("dialog")), QStringLiteral("0"), StateWaitMs);
    if (!timerInRecord) {
        // The last second of the step, on the board's clock.
        QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("1/1"), StateWaitMs);
        QVERIFY(program.readsBoardAfterNow());
        QVERIFY(m_board.command(QStringLiteral("advance 1")));
    }
    QTRY_COMPARE_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/wsi"))), QByteArray("state=0\n"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("panel")), QStringLiteral("finished"), StateWaitMs);
    // The cook opens the door: its record comes after whatever the end of
    // the resumed run recorded.
    QVERIFY(m_board.command(QStringLiteral("set 166 0")));
    QTRY_VERIFY_WITH_TIMEOUT(
        read(QDir(folder).filePath(QStringLiteral("log/00000002.log"))).contains(";302;0\r\n"), StateWaitMs);
    const QList<QStringList> records = haccplog::records(folder);
    QCOMPARE(cookingRecords(records), QStringLiteral("START;0 END;0"));
    QCOMPARE(jobsOf(records, QStringLiteral("END")), jobsOf(records, QStringLiteral("START")));
}

// A manual step cut with its last second left, back after 60 s. The board
// was not powered down: it cooked that second alone and reports the cooking
// finished when the panel comes back. The panel takes the second up and is
// busy meanwhile; the board takes it and ends it before the panel reads the
// board again, so every read shows finished. The cooking ends all the same:
// one END under its job, the record cleared. The next cooking's record and
// its START and END name that cooking's own job.
void TestWarmstartPower::lastSecondEndedUnseenRecordedOnce()
{
    const QString folder = m_folder->path();
    QStringList first;
    cutInTheLastSecond(QStringLiteral("steam 60"), QStringLiteral("1/60"), 60, QStringLiteral("state=10"), &first);
    if (QTest::currentTestFailed())
        return;
    Program program(folder);
    resumeHeld(program, QDir(folder).filePath(QStringLiteral("release")), QStringLiteral("state=10"));
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("booted")), QStringLiteral("1"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("dialog")), QStringLiteral("0"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("panel")), QStringLiteral("finished"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cookingRecords(haccplog::records(folder)), QStringLiteral("START;0 END;0"), StateWaitMs);
    QCOMPARE(jobsOf(haccplog::records(folder), QStringLiteral("END")), first);
    QTRY_COMPARE_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/wsi"))), QByteArray("state=0\n"), StateWaitMs);

    // The cook opens the door, which confirms the end, closes it and cooks
    // again.
    QVERIFY(m_board.command(QStringLiteral("set 166 0")));
    QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("stop"), StateWaitMs);
    QVERIFY(m_board.command(QStringLiteral("set 166 2")));
    QCOMPARE(program.ask(QStringLiteral("steam 60")), QStringLiteral("steam"));
    QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("1/60"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cookingRecords(haccplog::records(folder)), QStringLiteral("START;0 END;0 START;0"), StateWaitMs);
    const QStringList starts = jobsOf(haccplog::records(folder), QStringLiteral("START"));
    QVERIFY(starts.last() != first.first());
    // A cut now would take it up under its own job.
    QTRY_VERIFY_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/wsi"))) == "state=1\n"
                                 && valueIn(read(ws(QStringLiteral("wsi/individual"))), QStringLiteral("jobId"))
                                        == starts.last(),
                             StateWaitMs);
    QVERIFY(program.readsBoardAfterNow());
    QVERIFY(m_board.command(QStringLiteral("advance 60")));
    QTRY_COMPARE_WITH_TIMEOUT(cookingRecords(haccplog::records(folder)), QStringLiteral("START;0 END;0 START;0 END;0"),
                              StateWaitMs);
    QCOMPARE(jobsOf(haccplog::records(folder), QStringLiteral("END")), starts);
    QTRY_COMPARE_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/wsi"))), QByteArray("state=0\n"), StateWaitMs);
}

// A two-step manual cooking cut with one second of its first step left; the
// board, not powered down, ends that step meanwhile and waits for the next.
// The panel comes back and takes the cooking up with one record: the first
// step with its last second. The panel is busy right after it; the board
// takes the second and ends it before the panel reads the board again, so
// every read shows the same wait. The second step goes out all the same, and
// the cooking runs on to its end, one cooking in the records.
void TestWarmstartPower::stepEndedUnseenAfterTheResumeGoesOn()
{
    const QString folder = m_folder->path();
    QStringList first;
    cutInTheLastSecond(QStringLiteral("twosteps"), QStringLiteral("1/600"), 600, QStringLiteral("state=7"), &first);
    if (QTest::currentTestFailed())
        return;
    Program program(folder);
    resumeHeld(program, QDir(folder).filePath(QStringLiteral("release")), QStringLiteral("state=7"));
    if (QTest::currentTestFailed())
        return;
    // The second step goes out only after the release: the board's clock
    // has counted it down by at most the seconds since.
    QElapsedTimer sinceRelease;
    sinceRelease.start();
    QTRY_COMPARE_WITH_TIMEOUT(lastStep(), QStringLiteral("2/900"), StateWaitMs);
    QCOMPARE(m_board.writesTo(StepRecord).size(), 2);
    QMap<QString, QString> cooking;
    QTRY_VERIFY2_WITH_TIMEOUT((cooking = boardCooking(m_board)).value(QStringLiteral("state")) == QLatin1String("5"),
                              qPrintable(cookingText(cooking)), StateWaitMs);
    const int remaining = cooking.value(QStringLiteral("remaining")).toInt();
    const int counted = int(sinceRelease.elapsed() / 1000) + 1;
    QCOMPARE(cooking.value(QStringLiteral("step")), QStringLiteral("2/2"));
    QVERIFY2(remaining <= 900 && remaining >= 900 - counted,
             qPrintable(QStringLiteral("%1 after %2 s").arg(cookingText(cooking)).arg(counted)));
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("dialog")), QStringLiteral("0"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("panel")), QStringLiteral("progress"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(valueIn(read(ws(QStringLiteral("wsi/individual"))), QStringLiteral("stepIndex")),
                              QStringLiteral("1"), StateWaitMs);

    // The second step runs to the end: one cooking, its change of step and
    // one END under its job.
    QVERIFY(program.readsBoardAfterNow());
    QVERIFY(m_board.command(QStringLiteral("advance 900")));
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("panel")), QStringLiteral("finished"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cookingRecords(haccplog::records(folder)), QStringLiteral("START;0 *;0;2 END;0"), StateWaitMs);
    QCOMPARE(jobsOf(haccplog::records(folder), QStringLiteral("END")), first);
    QTRY_COMPARE_WITH_TIMEOUT(read(ws(QStringLiteral("wsi/wsi"))), QByteArray("state=0\n"), StateWaitMs);
}

// Bread rolls from the cookbook on shelves 1 and 3, their group Bakery
// chosen, cut after 60 s, back on the quick-start or the automated screen.
// Both shelves show "Bread rolls" and the screen has Bakery chosen, once the
// cookbook is read, and after it as long as they cook; never the recipe's id.
// A recipe the cookbook no longer holds still shows the name it was cooked
// under; a record of an older version, which holds no name, shows the
// cookbook's once it is read.
void TestWarmstartPower::resumedShelvesShowNames_data()
{
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("automated");
    // The recipe is gone from the cookbook at the restart.
    QTest::addColumn<bool>("removed");
    // The record as an older version wrote it: no shelf names.
    QTest::addColumn<bool>("older");
    QTest::newRow("quick start") << false << false << false << false;
    QTest::newRow("automated") << false << true << false << false;
    QTest::newRow("compact, quick start") << true << false << false << false;
    QTest::newRow("compact, automated") << true << true << false << false;
    QTest::newRow("recipe gone from the cookbook") << false << false << true << false;
    QTest::newRow("compact, automated, recipe gone") << true << true << true << false;
    QTest::newRow("record without names") << false << false << false << true;
}

void TestWarmstartPower::resumedShelvesShowNames()
{
    QFETCH(bool, compact);
    QFETCH(bool, automated);
    QFETCH(bool, removed);
    QFETCH(bool, older);
    const QString folder = m_folder->path();
    const QString id = QStringLiteral("412acfc5-7506-4723-9ab4-2f1c0d6e8a11");
    const QString groupId = QStringLiteral("7c0e2b9a-4d1f-4f6e-8b3a-5e9d1c2a4b60");
    QVERIFY(writeBakery(folder, id, groupId));
    // The oven is still hot from an earlier cooking: the quick-start page
    // shows its groups at once. On a cold oven it would heat to the
    // cookbook's holding temperature first.
    QVERIFY(m_board.setRegister(Chamber, KelvinOffset + 18000));

    auto program = std::make_unique<Program>(folder);
    QVERIFY(boot(*program, compact));
    QTRY_COMPARE_WITH_TIMEOUT(program->status(QStringLiteral("chamber")), QStringLiteral("18000"), StateWaitMs);
    // The cookbook is read after the boot.
    QTRY_VERIFY_WITH_TIMEOUT(program->ask(QStringLiteral("cookbook")).contains(id), StateWaitMs);
    QCOMPARE(program->ask(QStringLiteral("quickbook ") + id + QLatin1Char(' ') + groupId),
             QStringLiteral("quickbook"));
    if (automated)
        QCOMPARE(program->ask(QStringLiteral("used automated")), QStringLiteral("used"));
    QTRY_VERIFY_WITH_TIMEOUT(lastStep().startsWith(QLatin1String("1/")) && lastStep() != QLatin1String("1/0"),
                             StateWaitMs);
    const auto recorded = [&] {
        return QStringLiteral("sprg: %1; wsi: %2; wscb: %3; wsts: \"%4\"")
            .arg(QString::fromUtf8(read(ws(QStringLiteral("wsi/sprg")))).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 QString::fromUtf8(read(ws(QStringLiteral("wsi/wsi")))).trimmed(),
                 read(ws(QStringLiteral("wscb"))) == "<missing>" ? QStringLiteral("missing") : QStringLiteral("there"),
                 QString::fromUtf8(read(ws(QStringLiteral("wsts")))));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(valueIn(read(ws(QStringLiteral("wsi/sprg"))), QStringLiteral("t3r")) == id
                                  && valueIn(read(ws(QStringLiteral("wsi/sprg"))), QStringLiteral("gid")) == groupId
                                  && read(ws(QStringLiteral("wsi/wsi"))) == "state=2\n"
                                  && read(ws(QStringLiteral("wscb"))) != "<missing>"
                                  && read(ws(QStringLiteral("wsts"))) == " ",
                              qPrintable(recorded()), StateWaitMs);
    // The shelves' names follow the recipe file; what the screens show
    // after the cut tells whether they were kept.
    QVERIFY(QTest::qWaitFor(
        [&] { return read(ws(QStringLiteral("wsi/sprg"))).contains("=Bread rolls\n"); }, StateWaitMs));
    program->kill();
    QVERIFY(movePowerLossBack(60));
    if (older)
        QVERIFY(dropKeys(ws(QStringLiteral("wsi/sprg")), {QStringLiteral("t1n"), QStringLiteral("t3n")}));
    if (removed) {
        QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("cookbooks/cookbook.db"))));
        QVERIFY(writeCookbook(folder, QStringLiteral("r-loaf")));
        // The working copy the program reads at its start, too.
        for (const QString& copy : QDir(QDir(folder).filePath(QStringLiteral("cookbook"))).entryList(QDir::Files))
            QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("cookbook/") + copy)));
    }
    QVERIFY(m_board.clearWrites());

    program = std::make_unique<Program>(folder);
    QVERIFY(boot(*program, compact));
    QTRY_COMPARE_WITH_TIMEOUT(program->status(QStringLiteral("dialog")), QStringLiteral("0"), StateWaitMs);
    QCOMPARE(program->status(QStringLiteral("screen")),
             QString::number(automated ? Q9ScreenSwitcher::SprindoAutomated : Q9ScreenSwitcher::Sprindo));
    QTRY_VERIFY_WITH_TIMEOUT(lastStep().startsWith(QLatin1String("1/")), StateWaitMs);
    // The cookbook at this start is read by now.
    QTRY_VERIFY_WITH_TIMEOUT(program->ask(QStringLiteral("cookbook")).contains(removed ? QStringLiteral("r-loaf") : id),
                             StateWaitMs);
    // No group is chosen when the cookbook has none of that id.
    const QString expected = removed ? QStringLiteral("shelves |Bread rolls|Bread rolls")
                                     : QStringLiteral("shelves Bakery|Bread rolls|Bread rolls");
    const auto shelves = [&program] { return program->ask(QStringLiteral("shelves")); };
    QTRY_COMPARE_WITH_TIMEOUT(shelves(), expected, StateWaitMs);
    if (compact == automated)
        QCOMPARE(program->ask(QStringLiteral("look resumed-shelves-") + QString::number(int(compact))),
                 QStringLiteral("look ok"));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(ProgramVariable))
        return programMain(argc, argv);
    QCoreApplication app(argc, argv);
    TestWarmstartPower test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_warmstartpower.moc"
