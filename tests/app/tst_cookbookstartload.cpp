// Changes made while the program is still reading its cookbook at start:
// the program, assembled as main() assembles it and run as a process of its
// own against the fake board, cannot open the cookbook file until the test
// lets it (a preloaded library holds the open). Meanwhile the cloud agent
// adds model ids and a recipe and is answered, and the cook adds a product
// group on the cookbook screen and saves a recipe from the cooking screen.
// Once the file is read, all of it is in the cookbook beside what the file
// held, and the file on the disk has it after the save.
//
// The same executable plays the program when KAVREL_CBLOAD_PROGRAM is set:
// the test drives it through its standard input ("status", "group NAME",
// "save NAME") and reads its answers, one line each, from its standard
// output.

#include "CameraLink.h"
#include "DrivenProgram.h"
#include "FakeBoard.h"
#include "LinkPeer.h"
#include "ProgramCommands.h"
#include "RecipeText.h"
#include "SqliteShell.h"
#include "StateWait.h"
#include "TestShard.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Program.h"
#include "app/Q9StandardEdition.h"
#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManagerImplementation.h"
#include "cookbook/CookbookViewController.h"
#include "cookbook/SQLiteCookbookImportExport.h"
#include "cooking/CookingViewController.h"
#include "cooking/IndividualCookingManager.h"
#include "core/BaseView.h"
#include "core/Q9ScreenSwitcher.h"
#include "external.pb.h"

#include <google/protobuf/text_format.h>

#include <QDir>
#include <QQmlContext>
#include <QScopeGuard>
#include <QtTest>

namespace {

constexpr const char* ProgramVariable = "KAVREL_CBLOAD_PROGRAM";
// Model ids the cookbook file holds, and the ones the agent adds.
constexpr int StoredIds = 50000;
constexpr int CloudIds = 1000;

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

class ProgramDriver : public QObject
{
public:
    explicit ProgramDriver(Q9Application& application)
        : QObject(&application)
        , m_application(application)
        , m_commands([this](const QStringList& words) { return answer(words); })
    {
    }

private:
    template <class T>
    T* controller(const QString& name) const
    {
        return qobject_cast<T*>(
            qvariant_cast<QObject*>(m_application.getView()->rootContext()->contextProperty(name)));
    }

    QString answer(const QStringList& words)
    {
        auto* model = qobject_cast<Q9Model*>(m_application.getModel());
        auto* cookbooks = managerOf<CookbookManagerImplementation>(model);
        const QString command = words.value(0);
        if (command == QLatin1String("group")) {
            // The cookbook screen's new group, as its page asks for it.
            emit controller<CookbookViewController>(QStringLiteral("cookbookViewController"))
                ->createProductGroupClicked(words.value(1), QString());
        } else if (command == QLatin1String("save")) {
            // A step set on the cooking screen, saved as a recipe.
            managerOf<Q9ScreenSwitcher>(model)->setScreen(Q9ScreenSwitcher::Cooking);
            Recipe recipe = RecipeText::recipe(QStringLiteral("combi 16000 900"));
            managerOf<IndividualCookingManager>(model)->setRecipe(&recipe);
            emit controller<CookingViewController>(QStringLiteral("cookingViewController"))
                ->saveRecipeClicked(words.value(1), QString());
        } else if (command == QLatin1String("status")) {
            const Cookbook* cookbook = cookbooks->getCurrentCookbook();
            QStringList recipes;
            for (const Recipe* recipe : cookbook->getAllRecipes())
                recipes << recipe->getName();
            recipes.sort();
            QStringList groups;
            for (const ProductGroup* group : cookbook->getAllProductGroups()) {
                if (!group->isFavoritesGroup())
                    groups << group->getName();
            }
            groups.sort();
            return QStringLiteral("status booted=%1 busy=%2 ids=%3 recipes=%4 groups=%5")
                .arg(model->isBooted() ? 1 : 0)
                .arg(cookbooks->hasPendingWork() ? 1 : 0)
                .arg(cookbook->getModelIds().size())
                .arg(recipes.join(QLatin1Char(',')), groups.join(QLatin1Char(',')));
        }
        return command;
    }

    Q9Application& m_application;
    ProgramCommands m_commands;
};

// As main() runs the program.
int programMain(int argc, char** argv)
{
    Q9StandardEdition edition;
    return runQ9Program(argc, argv, edition, [](Q9Application& application) { new ProgramDriver(application); });
}

// ---------------------------------------------------------------- the test

// A cookbook of two recipes in a group (and as many fillers as asked) and
// many model ids, one of them assigned to a recipe: the recipes through the
// program's writer, the ids added with the sqlite3 tool.
bool writeLargeCookbook(const QString& path, int fillers)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    Cookbook book;
    for (int i = 0; i < fillers; ++i) {
        auto* filler = new Recipe;
        filler->setName(QStringLiteral("Filler%1").arg(i, 3, 10, QLatin1Char('0')));
        if (!book.addRecipe(filler))
            return false;
    }
    auto* bread =
        new Recipe(RecipeText::recipe(QStringLiteral("convection 18000 1500"), QStringLiteral("LoadedBread")));
    auto* roll = new Recipe(RecipeText::recipe(QStringLiteral("combi 16000 600"), QStringLiteral("LoadedRoll")));
    if (!book.addRecipe(bread) || !book.addRecipe(roll))
        return false;
    auto* group = new ProductGroup;
    group->setName(QStringLiteral("LoadedGroup"));
    if (!group->addRecipe(bread) || !group->addRecipe(roll) || !book.addProductGroup(group))
        return false;
    book.setModelId(QStringLiteral("LOADED-BREAD"), bread);
    SQLiteCookbookImportExport writer;
    if (!writer.exportCookbook(path, &book))
        return false;
    return !SqliteShell::run(path, QStringLiteral("INSERT INTO ModelId(id, id_recipe) WITH RECURSIVE c(x) AS "
                                                  "(SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < %1) "
                                                  "SELECT printf('LOADED-%07d', x), NULL FROM c;")
                                       .arg(StoredIds))
                .isNull();
}

QString column(const QString& database, const QString& sql)
{
    return SqliteShell::rows(database, sql).join(QLatin1Char(','));
}

} // namespace

class TestCookbookStartLoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void changesWhileTheCookbookIsReadReachItsFile_data();
    void changesWhileTheCookbookIsReadReachItsFile();

private:
    TestShard m_shard;
    FakeBoard m_board;
};

void TestCookbookStartLoad::initTestCase()
{
    QVERIFY2(m_board.startAsProgramBoard(), qPrintable(m_board.errorString()));
    QVERIFY2(QFileInfo(qEnvironmentVariable("KAVREL_OPEN_HOLD_LIB")).isFile(),
             qPrintable(qEnvironmentVariable("KAVREL_OPEN_HOLD_LIB")));
}

void TestCookbookStartLoad::cleanupTestCase()
{
    QVERIFY(m_board.stop());
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th case (TestShard); each case boots the program.
void TestCookbookStartLoad::init()
{
    if (!m_shard.takesNextRow())
        QSKIP("a case of another shard");
}

// The two ways a start reads the cookbook the setting names: its working
// copy, or (without one) its stored file, copied into the working folder.
void TestCookbookStartLoad::changesWhileTheCookbookIsReadReachItsFile_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("working");
    QTest::addColumn<int>("fillers");

    QTest::newRow("working copy") << "cookbook.db"
                                  << "cookbook/cookbook.db"
                                  << "cookbook/cookbook.db" << 0;
    QTest::newRow("stored file") << "Bakery.db"
                                 << "cookbooks/Bakery.db"
                                 << "cookbook/Bakery.db" << 0;
    // The file holds all the recipes a cookbook may have: the two recipes
    // made are kept beside it, everything else joins it.
    QTest::newRow("a full cookbook") << "cookbook.db"
                                     << "cookbook/cookbook.db"
                                     << "cookbook/cookbook.db" << Cookbook::maxRecipes - 2;
}

void TestCookbookStartLoad::changesWhileTheCookbookIsReadReachItsFile()
{
    QFETCH(QString, setting);
    QFETCH(QString, read);
    QFETCH(QString, working);
    QFETCH(int, fillers);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir work(QFileInfo(folder.path()).canonicalFilePath());
    QVERIFY(writeLargeCookbook(work.filePath(read), fillers));
    QVERIFY(work.mkpath(QStringLiteral("settings")));
    QFile system(work.filePath(QStringLiteral("settings/system")));
    QVERIFY(system.open(QIODevice::WriteOnly));
    QVERIFY(system.write("demoModeIp=" + m_board.host().toUtf8() + "\n") > 0);
    system.close();
    QFile cookbook(work.filePath(QStringLiteral("settings/cookbook")));
    QVERIFY(cookbook.open(QIODevice::WriteOnly));
    QVERIFY(cookbook.write("cookbook=" + setting.toUtf8() + "\n") > 0);
    cookbook.close();

    const QString held = work.filePath(QStringLiteral("held"));
    const QString release = work.filePath(QStringLiteral("release"));
    QProcessEnvironment env;
    env.insert(QString::fromLatin1(ProgramVariable), QStringLiteral("1"));
    cameralink::addTo(env, m_board.host());
    env.insert(QStringLiteral("LD_PRELOAD"), qEnvironmentVariable("KAVREL_OPEN_HOLD_LIB"));
    // The sanitizers' runtime would refuse to come after a preloaded library.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    env.insert(QStringLiteral("KAVREL_OPEN_HOLD_PATH"), work.filePath(read));
    env.insert(QStringLiteral("KAVREL_OPEN_HOLD_RELEASE"), release);
    env.insert(QStringLiteral("KAVREL_OPEN_HOLD_LOG"), held);
    // Longer than the test may take: the read waits for the test alone.
    env.insert(QStringLiteral("KAVREL_OPEN_HOLD_MS"), QStringLiteral("120000"));
    DrivenProgram program(work.path());
    auto releaseAnyway = qScopeGuard([&release] { QFile(release).open(QIODevice::WriteOnly); });
    QVERIFY(program.start(env, {QStringLiteral("-s")}));

    // The program has booted and is reading the cookbook: its file is held.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(held), BootWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("booted")), QStringLiteral("1"), BootWaitMs);

    nncc::request_socket agent;
    linktest::limitWaits(agent);
    agent.connect("tcp://" + m_board.host().toStdString() + ":45679");
    auto ask = [&agent](const QString& text) {
        cloud::Request request;
        if (!google::protobuf::TextFormat::ParseFromString(text.toStdString(), &request))
            return QStringLiteral("bad request");
        linktest::send(agent, QByteArray::fromStdString(request.SerializeAsString()));
        QByteArray answer;
        (void)QTest::qWaitFor([&] { return !(answer = linktest::receive(agent, 20)).isEmpty(); }, StateWaitMs);
        cloud::Response response;
        if (answer.isEmpty() || !response.ParseFromArray(answer.constData(), answer.size()))
            return QStringLiteral("no answer");
        return QString::fromStdString(response.ShortDebugString());
    };
    QCOMPARE(ask(QStringLiteral("simpleRequest: Ping")), QStringLiteral("ok: true"));
    QStringList ids;
    for (int i = 0; i < CloudIds; ++i)
        ids << QStringLiteral("modelIds: \"CLOUD-%1\"").arg(i, 4, 10, QLatin1Char('0'));
    QCOMPARE(ask(QStringLiteral("modelIds { %1 }").arg(ids.join(QLatin1Char(' ')))), QStringLiteral("ok: true"));
    QCOMPARE(ask(QStringLiteral("setRecipe { name: \"CloudSoup\" numOfSteps: 1 "
                                "steps { mode: Steam temperature: 100 time: 1200 } }")),
             QStringLiteral("ok: true"));
    QCOMPARE(program.ask(QStringLiteral("group ScreenGroup")), QStringLiteral("group"));
    QCOMPARE(program.ask(QStringLiteral("save ScreenRoast")), QStringLiteral("save"));
    // All of it made while the file was still being read, in the cookbook
    // shown meanwhile.
    QCOMPARE(program.status(QStringLiteral("busy")), QStringLiteral("1"));
    QCOMPARE(program.status(QStringLiteral("recipes")), QStringLiteral("CloudSoup,ScreenRoast"));
    QCOMPARE(program.status(QStringLiteral("groups")), QStringLiteral("ScreenGroup"));
    QVERIFY(!QFileInfo::exists(release));

    QVERIFY(QFile(release).open(QIODevice::WriteOnly));
    releaseAnyway.dismiss();
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("busy")), QStringLiteral("0"), BootWaitMs);

    // In the file the program works on, once saved: what the file held and
    // what was added meanwhile.
    QStringList names{QStringLiteral("LoadedBread"), QStringLiteral("LoadedRoll")};
    if (!fillers)
        names << QStringLiteral("CloudSoup") << QStringLiteral("ScreenRoast");
    names.sort();
    const QString file = work.filePath(working);
    QCOMPARE(column(file, QStringLiteral("SELECT name FROM Recipe WHERE name NOT LIKE 'Filler%' ORDER BY name;")),
             names.join(QLatin1Char(',')));
    QCOMPARE(column(file, QStringLiteral("SELECT count(*) FROM Recipe WHERE name LIKE 'Filler%';")),
             QString::number(fillers));
    for (int i = 0; i < fillers; ++i)
        names << QStringLiteral("Filler%1").arg(i, 3, 10, QLatin1Char('0'));
    names.sort();
    const QString recipes = names.join(QLatin1Char(','));
    QCOMPARE(column(file, QStringLiteral("SELECT name FROM ProductGroup WHERE name LIKE '%Group' ORDER BY name;")),
             QStringLiteral("LoadedGroup,ScreenGroup"));
    QCOMPARE(column(file, QStringLiteral("SELECT count(*) FROM ModelId WHERE id LIKE 'CLOUD-%';")),
             QString::number(CloudIds));
    QCOMPARE(column(file, QStringLiteral("SELECT count(*) FROM ModelId WHERE id LIKE 'LOADED-%';")),
             QString::number(StoredIds + 1));
    QCOMPARE(column(file, QStringLiteral("SELECT r.name FROM ModelId m JOIN Recipe r ON r.id_recipe = m.id_recipe;")),
             QStringLiteral("LoadedBread"));
    QCOMPARE(column(file, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    // The recipes without room are kept beside it, and only they.
    const QStringList aside = QDir(work.filePath(QStringLiteral("cookbooks")))
                                  .entryList({QStringLiteral("cookbook-*.db")}, QDir::Files);
    if (!fillers) {
        QCOMPARE(aside, QStringList());
    } else {
        QCOMPARE(aside.size(), 1);
        const QString kept = work.filePath(QStringLiteral("cookbooks/") + aside.first());
        QCOMPARE(column(kept, QStringLiteral("SELECT name FROM Recipe ORDER BY name;")),
                 QStringLiteral("CloudSoup,ScreenRoast"));
        QCOMPARE(column(kept, QStringLiteral("SELECT count(*) FROM ModelId;")), QStringLiteral("0"));
        QCOMPARE(column(kept, QStringLiteral("SELECT count(*) FROM ProductGroup WHERE name LIKE '%Group';")),
                 QStringLiteral("0"));
    }

    // And in the cookbook the screens and the agent see from now on.
    QCOMPARE(program.status(QStringLiteral("recipes")), recipes);
    QCOMPARE(program.status(QStringLiteral("groups")), QStringLiteral("LoadedGroup,ScreenGroup"));
    QCOMPARE(program.status(QStringLiteral("ids")), QString::number(StoredIds + 1 + CloudIds));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(ProgramVariable))
        return programMain(argc, argv);
    QCoreApplication app(argc, argv);
    TestCookbookStartLoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cookbookstartload.moc"
