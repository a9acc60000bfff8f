// Recipes: the step list and its limit, batch names, copies and equality.

#include "cookbook/Recipe.h"
#include "cooking/CookingEnums.h"

#include "TestRegistry.h"

namespace {
// Time and core target default to 0, and callers in this file pass one or the other, not both.
QSharedPointer<Step> makeStep(int algo, int temperature, int time = 0, int ctc = 0)
{
    auto step = QSharedPointer<Step>::create(algo);
    step->setTemperature(temperature);
    step->setTime(time);
    step->setCTC(ctc);
    return step;
}
} // namespace

// Every test builds its own recipes and shares nothing with the others, so the tests may run in
// any order or alone.
class TestRecipe : public QObject
{
    Q_OBJECT

private slots:
    void stepLimit()
    {
        Recipe recipe;
        for (int i = 0; i < Recipe::maxSteps; ++i)
            QVERIFY(recipe.addStep(makeStep(CookingEnums::Steam, 10000)));
        // Both ways of adding must refuse at the limit, each reporting it through its result.
        QVERIFY(!recipe.addStep(makeStep(CookingEnums::Steam, 1)));
        QVERIFY(!recipe.insertStep(0, makeStep(CookingEnums::Steam, 1)));
        // The number is written out on purpose: the loop would follow a changed maxSteps, but this
        // line would not. It also shows that the two refused steps were not taken in.
        QCOMPARE(recipe.getNumOfSteps(), 20);

        Recipe small;
        for (int i = 0; i < 3; ++i)
            small.addStep(makeStep(CookingEnums::Steam, 100 * i));
        // An index past the end appends. The temperatures 0, 100, 200 become 0, 100, 200, 999, and
        // the insertion at 1 below makes them 0, 555, 100, 200, 999.
        QVERIFY(small.insertStep(25, makeStep(CookingEnums::Combi, 999)));
        QCOMPARE(small.getLastStep()->getTemperature(), 999);
        QVERIFY(small.insertStep(1, makeStep(CookingEnums::Combi, 555)));
        QCOMPARE(small.getStep(1)->getTemperature(), 555);
        // Five steps have the indexes 0 to 4, so 5 is the first one outside. The answer is a null
        // pointer, which callers have to check for.
        QVERIFY(small.getStep(5).isNull());
    }

    void stepIds()
    {
        Recipe recipe;
        auto fresh = makeStep(CookingEnums::Steam, 1);
        auto named = makeStep(CookingEnums::Steam, 1);
        named->setID(QStringLiteral("keep-me"));
        recipe.addStep(fresh);
        recipe.insertStep(0, named);
        // A step without an id gets one when it is added, 36 characters as in a UUID written
        // without braces. The id is visible through the test's own pointer because the recipe
        // keeps the step object itself and not a copy.
        QCOMPARE(fresh->getID().size(), 36);
        QCOMPARE(named->getID(), QStringLiteral("keep-me"));
    }

    void removeAndSwapIgnoreBadIndexes()
    {
        Recipe recipe;
        recipe.addStep(makeStep(1, 100));
        recipe.addStep(makeStep(2, 200));
        // With two steps the valid indexes are 0 and 1, so -1 and 2 are the nearest ones outside
        // on either side.
        recipe.removeStep(-1);
        recipe.removeStep(2);
        recipe.swapSteps(0, 2);
        recipe.swapSteps(-1, 0);
        QCOMPARE(recipe.getNumOfSteps(), 2);
        // This valid swap also proves that the two bad ones did nothing: had one of them moved a
        // step, 200 would not come first now.
        recipe.swapSteps(0, 1);
        QCOMPARE(recipe.getStep(0)->getTemperature(), 200);
        recipe.removeStep(0);
        QCOMPARE(recipe.getStep(0)->getTemperature(), 100);
    }

    void stepQuestions()
    {
        Recipe empty;
        // An empty recipe answers 30000 and not 0, so a caller cannot take the result as a sign
        // that there is a step.
        QCOMPARE(empty.getFirstTemperature(), 30000);
        QVERIFY(!empty.isValid());
        QVERIFY(!empty.getLastStep());

        Recipe recipe;
        recipe.addStep(makeStep(CookingEnums::Combi, 18000, 600));
        recipe.addStep(makeStep(CookingEnums::Steam, 12000, 300));
        recipe.addStep(makeStep(CookingEnums::Convection, 16000, 0, 6500));
        QCOMPARE(recipe.getFirstTemperature(), 18000);
        QCOMPARE(recipe.getStepDurations(1), 300);
        // Index 3 is one past the last step and gives 0.
        QCOMPARE(recipe.getStepDurations(3), 0);
        // Step 1 itself has a time, but step 2 after it has a core target of 6500, and that is
        // enough for the answer no.
        QVERIFY(!recipe.isTimeBased(1));
        QCOMPARE(recipe.getNextCtcStep(0), recipe.getStep(2).data());
        QVERIFY(recipe.isValid());
        recipe.addStep(makeStep(CookingEnums::NoAlgo, 0));
        QVERIFY(!recipe.isValid());

        Recipe firstOnly;
        firstOnly.addStep(makeStep(CookingEnums::Steam, 1, 0, 6000));
        firstOnly.addStep(makeStep(CookingEnums::Steam, 1, 60));
        // The step with the target lies before index 1. The question looks from the given step
        // onwards, so the rest counts as time based, and for the same reason getNextCtcStep(1)
        // finds nothing.
        QVERIFY(firstOnly.isTimeBased(1));
        QVERIFY(!firstOnly.getNextCtcStep(1));
    }

    void smoker()
    {
        Recipe plain;
        for (int algo : {1, 2, 3})
            plain.addStep(makeStep(algo, 10000, 60));
        QVERIFY(!plain.isSmokerRecipe());
        // The extras details write through to the step they come from, and one flagged step makes
        // the whole recipe a smoker recipe. The Smoke algorithm does so too, without a flag, as
        // the second recipe shows.
        plain.getStep(1)->getExtrasDetails().setHotSmoker(true);
        QVERIFY(plain.isSmokerRecipe());

        Recipe smoke;
        smoke.addStep(makeStep(CookingEnums::Smoke, 4000, 60));
        QVERIFY(smoke.isSmokerRecipe());
    }

    void batchNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("batch");
        QTest::addColumn<QList<int> >("trays");
        QTest::addColumn<QString>("trayString");
        QTest::addColumn<QString>("trimmed");
        // The bracket counts trays from 1, the list from 0: 1, 3 and 5 become 0, 2 and 4. The
        // string form counts from 1 again and joins with a slash, whatever separators the name
        // used.
        QTest::newRow("list") << "Rolls [1,3/5]" << true << QList<int>{0, 2, 4} << "1/3/5" << "Rolls";
        // Empty parts, text and 0 are dropped, leaving 2 and 7, so the list is 1 and 6.
        QTest::newRow("odd parts") << "Rolls [2;;x;0;7]" << true << QList<int>{1, 6} << "2/7" << "Rolls";
        QTest::newRow("last bracket") << "Rolls [3] [1.2]" << true << QList<int>{0, 1} << "1/2" << "Rolls [3]";
        // A bracket at the very start leaves no name in front of it, so the text is taken as a
        // plain name and stays whole.
        QTest::newRow("at start") << "[1,2]" << false << QList<int>{} << QString() << "[1,2]";
        // Not a batch, and yet the trimmed name ends before the last opening bracket. Trimming
        // does not depend on isBatch.
        QTest::newRow("reversed") << "Rolls ]1[" << false << QList<int>{} << QString() << "Rolls ]1";
        QTest::newRow("plain keeps blanks") << "  Bread  " << false << QList<int>{} << QString() << "  Bread  ";
        QTest::newRow("duplicates stay") << "Buns [2/2]" << true << QList<int>{1, 1} << "2/2" << "Buns";
    }

    void batchNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, batch);
        QFETCH(QList<int>, trays);
        QFETCH(QString, trayString);
        QFETCH(QString, trimmed);
        Recipe recipe;
        recipe.setName(name);
        QCOMPARE(recipe.isBatch(), batch);
        QCOMPARE(recipe.getBatchTrayList(), trays);
        QCOMPARE(recipe.getBatchTrayString(), trayString);
        // QCOMPARE treats a null and an empty QString as equal, so the difference has to be
        // checked on its own. A name that is no batch gives a null string.
        QCOMPARE(recipe.getBatchTrayString().isNull(), trayString.isNull());
        QCOMPARE(recipe.getTrimmedName(), trimmed);
    }

    void parts()
    {
        Recipe recipe;
        QVERIFY(recipe.getImageUri().isEmpty());
        QVERIFY(recipe.getImageId().isNull());
        auto image = QSharedPointer<RecipeImage>::create();
        image->setID(QStringLiteral("0f4e7d5c-1111-2222-3333-444455556666"));
        recipe.setImage(image);
        // The address is a fixed prefix followed by the id of the picture.
        QCOMPARE(recipe.getImageUri(), QStringLiteral("image://cookbook/0f4e7d5c-1111-2222-3333-444455556666"));

        // Switching the automatic start on creates the object together with an id, and switching
        // it off below removes it again.
        recipe.setAutoStartActive(true);
        QVERIFY(recipe.hasAutoStart());
        QCOMPARE(recipe.getAutoStart()->getID().size(), 36);
        recipe.setAutoStart(recipe.getAutoStart()); // same object: kept
        QVERIFY(recipe.hasAutoStart());
        recipe.setAutoStartActive(false);
        QVERIFY(!recipe.hasAutoStart());

        recipe.setPreheat(new RecipePreheat);
        QCOMPARE(recipe.getPreheat()->getID().size(), 36);
        recipe.setPreheat(nullptr); // does not remove
        QVERIFY(recipe.hasPreheat());
    }

    void copyAndEquality()
    {
        Recipe source;
        source.setID(QStringLiteral("r1"));
        source.setName(QStringLiteral("Roast"));
        source.setType(3);
        source.setOvenSize(2);
        source.setExtraFunctions(9);
        // The temperatures run from 15000 to 15003, so steps copied in the wrong order would make
        // the recipes unequal.
        for (int i = 0; i < 4; ++i)
            source.addStep(makeStep(CookingEnums::Combi, 15000 + i, 60));
        source.setImage(QSharedPointer<RecipeImage>::create());
        auto* autoStart = new AutoStart;
        autoStart->setDay(3);
        autoStart->setTime(QStringLiteral("06:30"));
        source.setAutoStart(autoStart);
        auto* preheat = new RecipePreheat;
        preheat->setAlgo(2);
        preheat->setTemperature(20000);
        source.setPreheat(preheat);

        Recipe copy(source);
        QVERIFY(copy == source);
        QVERIFY(copy.getStep(0) != source.getStep(0)); // never shares steps
        QVERIFY(copy.getAutoStart() != source.getAutoStart());
        // One changed field in one step must be enough for inequality. It also shows that the copy
        // can be edited without changing the source.
        copy.getStep(2)->setFanSpeed(3);
        QVERIFY(copy != source);

        Recipe assigned;
        // The target holds a step and an automatic start beforehand, so the assignment has to
        // replace content and not just fill an empty recipe.
        assigned.addStep(makeStep(1, 1));
        assigned.setAutoStartActive(true);
        assigned = source;
        QVERIFY(assigned == source);

        Recipe bare;
        bare.copyTo(&assigned); // parts absent in the source go away
        QVERIFY(!assigned.hasAutoStart());
        QVERIFY(!assigned.hasPreheat());
        QCOMPARE(assigned.getNumOfSteps(), 0);

        // Pictures count as equal only when they are the same object.
        Recipe other(source);
        // The new picture receives the content of the old one and is still a different object,
        // which makes the recipes unequal.
        auto reloaded = QSharedPointer<RecipeImage>::create();
        source.getImage()->copyTo(reloaded.data());
        other.setImage(reloaded);
        QVERIFY(other != source);
    }

    void removeIDs()
    {
        Recipe recipe;
        recipe.setID(QStringLiteral("r"));
        recipe.setAutoStartActive(true);
        recipe.setPreheat(new RecipePreheat);
        // The recipe keeps this very object, so the checks below can read the step through the
        // pointer after removeIDs has run.
        auto message = makeStep(1, 1);
        message->setMessageID(QStringLiteral("m"));
        message->setMessage(QStringLiteral("Add water"));
        message->setMessageAction(2);
        recipe.addStep(message);
        recipe.removeIDs();
        QVERIFY(recipe.getID().isEmpty());
        QVERIFY(recipe.getAutoStart()->getID().isEmpty());
        QVERIFY(recipe.getPreheat()->getID().isEmpty());
        QVERIFY(message->getID().isEmpty());
        QVERIFY(message->getMessageID().isEmpty());
        // Just the ids are cleared. The text and the action of the message belong to the content
        // and stay.
        QCOMPARE(message->getMessage(), QStringLiteral("Add water"));
        QCOMPARE(message->getMessageAction(), 2);
    }

    void singleStep()
    {
        const Recipe recipe = Recipe::createSingleStep(CookingEnums::Convection, 8000, 900, 2, 0x80);
        QCOMPARE(recipe.getNumOfSteps(), 1);
        const QSharedPointer<Step> step = recipe.getStep(0);
        QCOMPARE(step->getAlgo(), int(CookingEnums::Convection));
        QCOMPARE(step->getTemperature(), 8000);
        QCOMPARE(step->getTime(), 900);
        QCOMPARE(step->getFanSpeed(), 2);
        // The lowest bit is set in addition to the bits passed in: 0x80 becomes 0x81.
        QCOMPARE(step->getExtras(), 0x81);
        QCOMPARE(step->getID().size(), 36);
        // The step receives an id on being added, while the recipe around it is left without one.
        QVERIFY(recipe.getID().isEmpty());
    }
};

KAVREL_TEST_GUILESS_MAIN(TestRecipe)
#include "tst_recipe.moc"
