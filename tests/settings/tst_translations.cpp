// The translations the panel offers are complete: every text that the code
// and the QML mark for translation (as lupdate finds them now, over the same
// folders as the build's "translations_update") is in each offered
// language's file, finished and not empty, with its placeholders and line
// breaks and no soft hyphen, and the keyboard's key rows keep one key per
// character. The texts of the QML's script files are among them. A language
// calls the kitchen manager and the quick start by one word each.

#include "settings/Translator.h"

#include "TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;             // "unfinished", "vanished", "obsolete" or empty
    QStringList translations; // one per numerus form
};

QString keyOf(const Message& m)
{
    return m.context + QChar(4) + m.source + QChar(4) + m.comment;
}

// The messages of a Qt ".ts" file by context, source and comment; false with
// the reason when the file cannot be read.
bool readTs(const QString& path, QHash<QString, Message>& messages, QString& language, QString& sourceLanguage,
            QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("TS")) {
                language = xml.attributes().value(QLatin1String("language")).toString();
                sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message();
                message.context = context;
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                inMessage = true;
            } else if (name == QLatin1String("source") && inMessage) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment") && inMessage) {
                message.comment = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!message.numerus)
                    message.translations << xml.readElementText();
            } else if (name == QLatin1String("numerusform") && inMessage) {
                message.translations << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.insert(keyOf(message), message);
            inMessage = false;
        }
    }
    if (xml.hasError()) {
        error = path + QStringLiteral(": ") + xml.errorString();
        return false;
    }
    return true;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
    QStringList found;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

QString describe(const Message& m)
{
    return QStringLiteral("%1 \"%2\"").arg(m.context, m.source);
}

// The texts lupdate finds in these files and folders of the sources, as the
// build's "translations_update" scans them; false with the reason when the
// scan fails.
bool scan(const QStringList& paths, QHash<QString, Message>& texts, QString& error)
{
    const QDir sources(qEnvironmentVariable("KAVREL_SOURCE_DIR"));
    QTemporaryDir work;
    if (!work.isValid()) {
        error = work.errorString();
        return false;
    }
    const QString fresh = work.filePath(QStringLiteral("fresh.ts"));
    QFile empty(fresh);
    if (!empty.open(QIODevice::WriteOnly)) {
        error = empty.errorString();
        return false;
    }
    empty.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n</TS>\n");
    empty.close();
    QProcess lupdate;
    lupdate.setWorkingDirectory(sources.path());
    lupdate.start(qEnvironmentVariable("KAVREL_LUPDATE"),
                  QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral("-no-obsolete")}
                      + paths + QStringList{QStringLiteral("-ts"), fresh});
    if (!lupdate.waitForFinished(60000)) {
        error = lupdate.errorString();
        return false;
    }
    if (lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        error = QString::fromLocal8Bit(lupdate.readAllStandardError());
        return false;
    }
    QString language;
    QString sourceLanguage;
    return readTs(fresh, texts, language, sourceLanguage, error);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void complete_data();
    void complete();
    void scriptTexts();
    void glossary_data();
    void glossary();

private:
    QHash<QString, Message> m_texts; // what the sources mark now
};

void TestTranslations::initTestCase()
{
    const QDir sources(qEnvironmentVariable("KAVREL_SOURCE_DIR"));
    QVERIFY(sources.exists(QStringLiteral("translations")));
    QString error;
    QVERIFY2(scan({QStringLiteral("src"), QStringLiteral("qml")}, m_texts, error), qPrintable(error));
    // A sanity floor: the scan found the interface's texts at all.
    QVERIFY(m_texts.size() > 1000);
}

// Every language of the table whose translation is built, and so offered by
// the language list.
void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("file");
    const QDir translations(qEnvironmentVariable("KAVREL_SOURCE_DIR") + QStringLiteral("/translations"));
    Translator translator;
    QStringList offered;
    for (int index = 0; index < translator.getNumOfAllLanguages(); ++index) {
        const QString name = QFileInfo(translator.getLanguageFile(index)).fileName() + QStringLiteral(".ts");
        if (translations.exists(name)) {
            offered << name;
            QTest::newRow(qPrintable(name))
                << translations.filePath(name);
        }
    }
    // Every file the build turns into a translation is one the list can offer.
    const QStringList built = translations.entryList({QStringLiteral("q9_*.ts")}, QDir::Files);
    for (const QString& name : built)
        QVERIFY2(offered.contains(name), qPrintable(name + QStringLiteral(" is no language of the table")));
}

void TestTranslations::complete()
{
    QFETCH(QString, file);
    QHash<QString, Message> messages;
    QString language;
    QString sourceLanguage;
    QString error;
    QVERIFY2(readTs(file, messages, language, sourceLanguage, error), qPrintable(error));
    // The language the texts are written in needs a translation only where
    // a number chooses the form.
    const bool sourceItself = !language.isEmpty() && language == sourceLanguage;

    QStringList faults;
    for (const Message& text : qAsConst(m_texts)) {
        if (sourceItself && !text.numerus)
            continue;
        const auto it = messages.constFind(keyOf(text));
        if (it == messages.cend()) {
            faults << QStringLiteral("missing: ") + describe(text);
            continue;
        }
        const Message& m = it.value();
        if (!m.type.isEmpty()) {
            faults << m.type + QStringLiteral(": ") + describe(m);
            continue;
        }
        if (m.translations.isEmpty()) {
            faults << QStringLiteral("empty: ") + describe(m);
            continue;
        }
        for (const QString& translation : m.translations) {
            if (translation.trimmed().isEmpty() && !m.source.trimmed().isEmpty()) {
                faults << QStringLiteral("empty: ") + describe(m);
            } else if (placeholders(translation) != placeholders(m.source)) {
                faults << QStringLiteral("placeholders differ: ") + describe(m) + QStringLiteral(" -> ") + translation;
            } else if (translation.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n'))) {
                faults << QStringLiteral("line breaks differ: ") + describe(m) + QStringLiteral(" -> ") + translation;
            } else if (translation.contains(QChar(0x00AD))) {
                // A soft hyphen breaks a short word in two where a title
                // would rather shrink its font.
                faults << QStringLiteral("soft hyphen: ") + describe(m) + QStringLiteral(" -> ") + translation;
            } else if (m.context == QLatin1String("Keyboard") && translation.size() != m.source.size()) {
                faults << QStringLiteral("key row of another length: ") + describe(m) + QStringLiteral(" -> ")
                        + translation;
            }
        }
    }
    // Texts the sources no longer have are dropped by lupdate -no-obsolete;
    // one left behind means the file was not brought up to date.
    for (const Message& m : qAsConst(messages)) {
        if (!m_texts.contains(keyOf(m)))
            faults << QStringLiteral("no longer in the sources: ") + describe(m);
    }
    faults.sort();
    for (const QString& fault : faults.mid(0, 60))
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults in this translation").arg(faults.size())));
}

// The texts of the script files (the QML's ".js" libraries) are part of the
// check: a scan of those files alone finds texts, and the whole scan has
// every one of them.
void TestTranslations::scriptTexts()
{
    const QDir sources(qEnvironmentVariable("KAVREL_SOURCE_DIR"));
    QStringList scripts;
    for (const char* folder : {"src", "qml"}) {
        QDirIterator it(sources.filePath(QLatin1String(folder)), {QStringLiteral("*.js")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            scripts << sources.relativeFilePath(it.next());
    }
    QVERIFY(!scripts.isEmpty());
    QHash<QString, Message> texts;
    QString error;
    QVERIFY2(scan(scripts, texts, error), qPrintable(error));
    QVERIFY(!texts.isEmpty());
    QStringList missing;
    for (const Message& text : qAsConst(texts)) {
        if (!m_texts.contains(keyOf(text)))
            missing << describe(text);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TestTranslations::glossary_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sources"); // a pattern, whatever the case
    QTest::addColumn<QString>("word");    // what each of their translations says
    QTest::addColumn<QString>("avoided"); // and what none says; empty for nothing

    // One word for the kitchen manager's role.
    QTest::newRow("German, kitchen manager") << "q9_deu.ts" << "\\bmanager\\b" << "Manager" << "Küchenchef";
    QTest::newRow("Korean, kitchen manager") << "q9_kor.ts" << "\\bmanager\\b" << "관리자" << "";
    QTest::newRow("Chinese, kitchen manager") << "q9_zho.ts" << "\\bmanager\\b" << "主管" << "";
    // The quick start by the word the home page uses, its settings group too
    // (named "Sprindo" in English).
    QTest::newRow("German, quick start") << "q9_deu.ts" << "quick start|^Sprindo$" << "Schnellstart" << "Sprindo";
    QTest::newRow("Korean, quick start") << "q9_kor.ts" << "quick start|^Sprindo$" << "빠른 시작" << "Sprindo";
    QTest::newRow("Chinese, quick start") << "q9_zho.ts" << "quick start|^Sprindo$" << "快速启动" << "Sprindo";
}

// A language calls one thing by one word wherever the cook reads it.
void TestTranslations::glossary()
{
    QFETCH(QString, file);
    QFETCH(QString, sources);
    QFETCH(QString, word);
    QFETCH(QString, avoided);
    QHash<QString, Message> messages;
    QString language;
    QString sourceLanguage;
    QString error;
    const QString path = qEnvironmentVariable("KAVREL_SOURCE_DIR") + QStringLiteral("/translations/") + file;
    QVERIFY2(readTs(path, messages, language, sourceLanguage, error), qPrintable(error));
    const QRegularExpression pattern(sources, QRegularExpression::CaseInsensitiveOption);
    QVERIFY(pattern.isValid());
    int found = 0;
    QStringList faults;
    for (const Message& m : qAsConst(messages)) {
        if (!pattern.match(m.source).hasMatch())
            continue;
        ++found;
        for (const QString& translation : m.translations) {
            if (!translation.contains(word) || (!avoided.isEmpty() && translation.contains(avoided)))
                faults << describe(m) + QStringLiteral(" -> ") + translation;
        }
    }
    QVERIFY(found > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

KAVREL_TEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
