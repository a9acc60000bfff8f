// The interface language over translations made for the test (German and
// American English): the first start, switching, the stored id, single
// texts in another language, the list of installed languages and the locale
// controller that the pages see.

#include "CommandRecorder.h"
#include "SettingsRig.h"
#include "TestRegistry.h"

#include "settings/LanguagesModel.h"
#include "settings/LocaleViewController.h"
#include "settings/TimeZoneManager.h"
#include "settings/Translator.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace {

// Copies the test's translations into "languages/" of the working folder.
bool installLanguages(const QStringList& ids)
{
    const QDir source(qEnvironmentVariable("KAVREL_TEST_LANGUAGES"));
    if (!QDir().mkpath(QStringLiteral("languages")))
        return false;
    // QFile::copy() does not overwrite, so a file left in "languages/" by an earlier test makes
    // this return false; the working folder has to start without them.
    for (const QString& id : ids) {
        const QString name = QStringLiteral("q9_%1.qm").arg(id);
        if (!QFile::copy(source.filePath(name), QStringLiteral("languages/") + name))
            return false;
    }
    return true;
}

} // namespace

// Each test gets a rig from init() and then calls start(), which makes the translator; only
// table() works on a translator of its own. Two languages are installed, German (row 2) and
// American English (row 5), so any other row shows what happens without a file.
class TestTranslator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartInstallsAmericanEnglishQuietly();
    void switchingSavesAndAnnounces();
    void outsideTheTableIsIgnored_data();
    void outsideTheTableIsIgnored();
    void storedLanguage_data();
    void storedLanguage();
    void translateString_data();
    void translateString();
    void table_data();
    void table();
    void languagesModelListsInstalledFiles();
    void localeController();

private:
    void start(const QByteArray& localeGroup = QByteArray());

    std::unique_ptr<SettingsRig> rig;
    // Set by start(), and neither deleted nor cleared by cleanup(), so it is to be used only after
    // start() in the same test.
    Translator* translator = nullptr;
    std::unique_ptr<QSignalSpy> changed;
};

void TestTranslator::init()
{
    rig = std::make_unique<SettingsRig>();
    QVERIFY(installLanguages({QStringLiteral("deu"), QStringLiteral("eng_USA")}));
}

void TestTranslator::cleanup()
{
    changed.reset();
    rig.reset();
}

// The order matters. The stored group has to be loaded before reconfigure() reads the settings,
// and the spy has to listen before reconfigure() picks the language, or the tests that expect no
// languageChanged at the start would prove nothing.
void TestTranslator::start(const QByteArray& localeGroup)
{
    if (!localeGroup.isEmpty()) {
        QVERIFY(rig->work.write(QStringLiteral("settings/locale"), localeGroup));
        rig->settings->load();
    }
    translator = rig->add(new Translator(nullptr));
    changed = std::make_unique<QSignalSpy>(translator, &Translator::languageChanged);
    rig->model->reconfigure(*rig->settings);
}

// With no stored id the translator falls back to row 5, "eng_USA", and writes that choice to the
// settings without emitting languageChanged.
void TestTranslator::firstStartInstallsAmericanEnglishQuietly()
{
    start();
    QCOMPARE(translator->getLanguageId(), 5);
    QCOMPARE(translator->getLanguageIdString(), QStringLiteral("eng_USA"));
    QCOMPARE(translator->property("languageIdString").toString(), QStringLiteral("eng_USA"));
    QCOMPARE(translator->property("emptyStr").toString(), QString());
    QCOMPARE(changed->count(), 0);
    QCOMPARE(rig->stored(QStringLiteral("locale")), QByteArray("language=eng_USA\n"));
    // Installed: the application translates through it.
    QCOMPARE(QCoreApplication::translate("Keyboard", "Space"), QStringLiteral("Space bar"));
}

// Four choices in one run: a language with a file, the same one again, a row without a file and an
// id outside the table. The signal counts add up from step to step.
void TestTranslator::switchingSavesAndAnnounces()
{
    start();
    translator->setLanguage(2);
    QCOMPARE(changed->count(), 1);
    QCOMPARE(changed->at(0).at(0).toInt(), 2);
    QCOMPARE(translator->getLanguageId(), 2);
    QCOMPARE(translator->getLanguageIdString(), QStringLiteral("deu"));
    QCOMPARE(rig->stored(QStringLiteral("locale")), QByteArray("language=deu\n"));
    QCOMPARE(QCoreApplication::translate("LanguagePage", "Language"), QStringLiteral("Sprache"));
    // Untranslated texts stay English.
    QCOMPARE(QCoreApplication::translate("LanguagePage", "Cancel"), QStringLiteral("Cancel"));

    translator->setLanguage(2);
    QCOMPARE(changed->count(), 1);

    // A language without a file: announced, the source texts show.
    translator->setLanguageByString(QStringLiteral("fra"));
    QCOMPARE(changed->count(), 2);
    QCOMPARE(translator->getLanguageId(), 7);
    // French is row 7 and becomes current although init() installed no file for it. "Sprache"
    // giving way to "Language" shows that the German translation was taken out.
    QCOMPARE(QCoreApplication::translate("LanguagePage", "Language"), QStringLiteral("Language"));
    QCOMPARE(rig->stored(QStringLiteral("locale")), QByteArray("language=fra\n"));

    // An id outside the table leaves row 7 current and sends no signal, unlike a known id whose
    // file is absent.
    translator->setLanguageByString(QStringLiteral("klingon"));
    QCOMPARE(changed->count(), 2);
    QCOMPARE(translator->getLanguageId(), 7);
}

void TestTranslator::outsideTheTableIsIgnored_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("32") << 32;
    QTest::newRow("-1") << -1;
}

void TestTranslator::outsideTheTableIsIgnored()
{
    QFETCH(int, index);
    start();
    translator->setLanguage(index);
    QCOMPARE(translator->getLanguageId(), 5);
    QCOMPARE(changed->count(), 0);
    QCOMPARE(translator->getNumOfAllLanguages(), 32);
}

void TestTranslator::storedLanguage_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("stored German") << QByteArray("language=deu\n") << 2 << QByteArray("language=deu\n");
    // An id that is no row counts as none (else later choices would be
    // neither saved nor announced).
    QTest::newRow("unknown id") << QByteArray("language=xyz\n") << 5 << QByteArray("language=eng_USA\n");
    QTest::newRow("ids are exact") << QByteArray("language=DEU\n") << 5 << QByteArray("language=eng_USA\n");
    // Replacing the language id keeps the other keys of the group, here the time zone.
    QTest::newRow("empty id") << QByteArray("language=\ntimezone=UTC\n") << 5
                              << QByteArray("language=eng_USA\ntimezone=UTC\n");
}

void TestTranslator::storedLanguage()
{
    QFETCH(QByteArray, group);
    QFETCH(int, index);
    QFETCH(QByteArray, saved);

    start(group);
    QCOMPARE(translator->getLanguageId(), index);
    QCOMPARE(changed->count(), 0);
    QCOMPARE(rig->stored(QStringLiteral("locale")), saved);

    // A later choice is saved and announced.
    const int other = index == 2 ? 5 : 2;
    // The other language has to differ from the current one, since choosing the current row again
    // announces nothing: row 2 goes to 5, and row 5 goes to 2.
    translator->setLanguage(other);
    QCOMPARE(changed->count(), 1);
    QCOMPARE(rig->settings->get(QStringLiteral("locale.language")).toString(),
             translator->getLanguageIdString());
}

// A language whose file lacks the text answers an empty string; a language without a file, or an
// index outside the table, answers the source text.
void TestTranslator::translateString_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    QTest::newRow("German") << 2 << "Keyboard" << "Space" << "Leertaste";
    QTest::newRow("non-ASCII translation") << 2 << "QObject" << "Door open" << QStringLiteral("T\u00fcr offen");
    QTest::newRow("untranslated text") << 2 << "Keyboard" << "Enter" << "";
    QTest::newRow("other context") << 2 << "LanguagePage" << "Space" << "";
    QTest::newRow("no file") << 7 << "Keyboard" << "Space" << "Space";
    QTest::newRow("no row") << 40 << "Keyboard" << "Space" << "Space";
    QTest::newRow("negative") << -1 << "Keyboard" << "Space" << "Space";
}

void TestTranslator::translateString()
{
    QFETCH(int, index);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);

    start();
    const Translator& constTranslator = *translator;
    QCOMPARE(constTranslator.translateString(index, context, source), expected);
    // The current language stays.
    QCOMPARE(translator->getLanguageId(), 5);
    // Looking up a German text must not leave German installed: the application still answers from
    // the American English file.
    QCOMPARE(QCoreApplication::translate("Keyboard", "Space"), QStringLiteral("Space bar"));
    QCOMPARE(changed->count(), 0);
}

// The file column is a path without ".qm", relative to the working folder. The rows take both ends
// of the table, 0 and 31, and the first index beyond each end, where both answers are empty.
void TestTranslator::table_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");

    // Each language's own name as that language writes it at the head of
    // a list entry.
    QTest::newRow("first") << 0 << QStringLiteral("\u010cesky") << "languages/q9_ces";
    QTest::newRow("German") << 2 << "Deutsch" << "languages/q9_deu";
    QTest::newRow("British") << 4 << "English (GB)" << "languages/q9_eng_GBR";
    QTest::newRow("French") << 7 << QStringLiteral("Fran\u00e7ais") << "languages/q9_fra";
    QTest::newRow("Greek") << 23 << QStringLiteral("\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac") << "languages/q9_ell";
    QTest::newRow("Korean") << 28 << QStringLiteral("\ud55c\uad6d\uc5b4") << "languages/q9_kor";
    QTest::newRow("last, Serbian") << 31 << "Srpski" << "languages/q9_srp";
    QTest::newRow("past the end") << 32 << "" << "";
    QTest::newRow("negative") << -1 << "" << "";
}

// The table can be read without settings or language files. Before reconfigure() the row is -1
// while the id string already names the default, so the id alone does not tell whether a language
// was set.
void TestTranslator::table()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, file);
    Translator translator;
    QCOMPARE(translator.getLanguageName(index), name);
    QCOMPARE(translator.getLanguageFile(index), file);
    // No language yet.
    QCOMPARE(translator.getLanguageId(), -1);
    QCOMPARE(translator.getLanguageIdString(), QStringLiteral("eng_USA"));
}

// The model fills when it is given a translator: it lists the table rows whose file is installed,
// in table order, with the row number as the id.
void TestTranslator::languagesModelListsInstalledFiles()
{
    start();
    LanguagesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Set as a property that holds a QObject pointer, the way QML assigns it. The whole fill has
    // to arrive as one reset.
    model.setProperty("translator", QVariant::fromValue<QObject*>(translator));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.getTranslatorObject(), translator);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.roleNames().value(256), QByteArray("languageName"));
    QCOMPARE(model.roleNames().value(257), QByteArray("languageId"));
    QCOMPARE(model.data(model.index(0, 0), 256).toString(), QStringLiteral("Deutsch"));
    QCOMPARE(model.data(model.index(0, 0), 257).toInt(), 2);
    QCOMPARE(model.data(model.index(1, 0), 256).toString(), QStringLiteral("English (US)"));
    QCOMPARE(model.data(model.index(1, 0), 257).toInt(), 5);
    QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(2, 0), 256).isValid());

    // Another object is kept without filling; null forgets the object only.
    QObject other;
    model.setTranslatorObject(&other);
    QCOMPARE(model.getTranslatorObject(), &other);
    QCOMPARE(model.rowCount(), 2);
    model.setTranslatorObject(nullptr);
    QCOMPARE(model.getTranslatorObject(), nullptr);
    QCOMPARE(model.rowCount(), 2);

    // A file more, a fresh fill.
    QVERIFY(QFile::copy(QStringLiteral("languages/q9_deu.qm"), QStringLiteral("languages/q9_ces.qm")));
    // The copy holds German texts under the name of row 0; the file being there is enough to list
    // that row. Setting the translator again makes the model look for files anew.
    model.setTranslatorObject(translator);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(0, 0), 257).toInt(), 0);
}

// Drives the controller by emitting its signals, as a page would, and checks what reaches the
// translator, the time zone manager and the system commands.
void TestTranslator::localeController()
{
    start();
    CommandRecorder commands({QStringLiteral("/bin/date"), QStringLiteral("/sbin/hwclock")});
    Platform::setRoot(rig->root.path());
    // QFile::link() makes no parent folders, so this one comes first. The link then gives the
    // board's tree the machine's own zone files without copying them.
    QVERIFY(QDir().mkpath(rig->board(QStringLiteral("/usr/share"))));
    QVERIFY(QFile::link(QStringLiteral("/usr/share/zoneinfo"), rig->board(QStringLiteral("/usr/share/zoneinfo"))));
    QVERIFY(QDir().mkpath(rig->board(QStringLiteral("/etc"))));
    auto* zones = rig->add(new TimeZoneManager(nullptr));
    // Nothing has stored a time zone or a time format, so the values checked below are the
    // defaults, UTC and the 24-hour clock.
    zones->reconfigure(*rig->settings);
    LocaleViewController controller(zones, translator);
    QSignalSpy controllerLanguage(&controller, &LocaleViewController::languageChanged);

    QCOMPARE(controller.property("languageId").toInt(), 5);
    QCOMPARE(controller.property("timeZone").toString(), QStringLiteral("UTC"));
    QCOMPARE(controller.property("timeFormat24").toBool(), true);

    emit controller.languageSelected(5);
    QCOMPARE(changed->count(), 0);
    emit controller.languageSelected(2);
    QCOMPARE(changed->count(), 1);
    // Answers the new language at once, without announcing it.
    QCOMPARE(controller.property("languageId").toInt(), 2);
    QCOMPARE(controllerLanguage.count(), 0);

    emit controller.timeFormat24Selected(false);
    emit controller.timeZoneSelected(QStringLiteral("Asia/Tokyo"));
    QCOMPARE(controller.property("timeFormat24").toBool(), false);
    QCOMPARE(controller.property("timeZone").toString(), QStringLiteral("Asia/Tokyo"));
    emit controller.dateTimeChanged(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)));
    // The argument is month, day, hour, minute, year and then the seconds: 2024-03-07 14:05:09
    // gives 03 07 14 05 2024 .09.
    QCOMPARE(commands.callLines(QStringLiteral("date")), QStringList{QStringLiteral("030714052024.09")});
    QCOMPARE(commands.callLines(QStringLiteral("hwclock")), QStringList{QStringLiteral("-u -w")});

    const QDateTime now = QDateTime::currentDateTime();
    // The date call above was only recorded, so the controller answers the machine's real time;
    // five seconds allow for a slow run.
    QVERIFY(qAbs(controller.getSytemTime().msecsTo(now)) < 5000);

    // The pages' models are creatable from QML.
    controller.registerTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Brannovale 1.0\nimport QtQml 2.15\nQtObject { property var languages: LanguagesModel {}\n"
                      "property var zones: TimeZoneModel { filter: \"Tokyo\" } }",
                      QUrl());
    // create() hands the object to its caller. Declared after the engine and the component, it is
    // destroyed before both of them.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* zoneList = qvariant_cast<QAbstractItemModel*>(object->property("zones"));
    QVERIFY(zoneList);
    QCOMPARE(zoneList->rowCount(), 1);

    // The variable belongs to the whole process, so a zone left in it would reach whatever runs
    // next.
    qunsetenv("TZ");
}

KAVREL_TEST_GUILESS_MAIN(TestTranslator)
#include "tst_translator.moc"
