// The translations the panel offers are complete: every text that the code
// and the QML mark for translation (as lupdate finds them now, over the same
// folders as the build's "translations_update") is in each offered
// language's file, finished and not empty, with its placeholders and line
// breaks, and the keyboard's key rows keep one key per character.

#include "settings/Translator.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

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

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void complete_data();
    void complete();

private:
    QHash<QString, Message> m_texts; // what the sources mark now
};

void TestTranslations::initTestCase()
{
    const QDir sources(qEnvironmentVariable("KAVREL_SOURCE_DIR"));
    QVERIFY(sources.exists(QStringLiteral("translations")));
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString fresh = work.filePath(QStringLiteral("fresh.ts"));
    QFile empty(fresh);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n</TS>\n");
    empty.close();
    QProcess lupdate;
    lupdate.setWorkingDirectory(sources.path());
    lupdate.start(qEnvironmentVariable("KAVREL_LUPDATE"),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral("src"), QStringLiteral("qml"),
                   QStringLiteral("-ts"), fresh});
    QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
    QCOMPARE(lupdate.exitStatus(), QProcess::NormalExit);
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    QString language;
    QString sourceLanguage;
    QString error;
    QVERIFY2(readTs(fresh, m_texts, language, sourceLanguage, error), qPrintable(error));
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

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
