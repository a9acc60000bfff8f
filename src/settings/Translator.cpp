/*
 * Keeps one QTranslator installed in the application and swaps its contents when the language
 * changes. Languages are addressed by their row in kLanguages; an id text is first turned into a
 * row, and setLanguage does the switching. At start reconfigure applies the stored id or falls
 * back to eng_USA. It has to run before the user's first choice, because the first language set is
 * neither saved nor announced.
 */
#include "settings/Translator.h"

#include "core/SettingsInterface.h"

#include <QCoreApplication>

namespace {

// A row's position is the index that the public methods take and languageChanged carries, while
// the settings keep the id. A row inserted ahead of eng_USA would therefore leave DefaultLanguage
// (5) pointing at another language, but stored choices would still be found.
struct Language
{
    const char* id;
    const char* file;
    const char* ownName; // UTF-8
};

// Each language's own name as it stands at the head of a list entry, with
// its capital where the language's script has one.
const Language kLanguages[Translator::NumOfLanguages] = {
    {"ces", "q9_ces", "Česky"},
    {"dan", "q9_dan", "Dansk"},
    {"deu", "q9_deu", "Deutsch"},
    {"est", "q9_est", "Eesti keel"},
    {"eng_GBR", "q9_eng_GBR", "English (GB)"},
    {"eng_USA", "q9_eng_USA", "English (US)"},
    {"spa", "q9_spa", "Español"},
    {"fra", "q9_fra", "Français"},
    {"hrv", "q9_hrv", "Hrvatski"},
    {"isl", "q9_isl", "Íslenska"},
    {"ita", "q9_ita", "Italiano"},
    {"ltu", "q9_ltu", "Lietuviškai"},
    {"hun", "q9_hun", "Magyar"},
    {"nld", "q9_nld", "Nederlands"},
    {"nor", "q9_nor", "Norsk"},
    {"pol", "q9_pol", "Polski"},
    {"por", "q9_por", "Português"},
    {"ron", "q9_ron", "Română"},
    {"slv", "q9_slv", "Slovensko"},
    {"slk", "q9_slk", "Slovensky"},
    {"fin", "q9_fin", "Suomi"},
    {"swe", "q9_swe", "Svenska"},
    {"tur", "q9_tur", "Türkçe"},
    {"ell", "q9_ell", "Ελληνικά"},
    {"bul", "q9_bul", "Български език"},
    {"rus", "q9_rus", "Русский"},
    {"heb", "q9_heb", "עברית"},
    {"ara", "q9_ara", "عربي"},
    {"kor", "q9_kor", "한국어"},
    {"zho", "q9_zho", "中文"},
    {"jpn", "q9_jpn", "日本語"},
    {"srp", "q9_srp", "Srpski"},
};

const QString kGroup = QStringLiteral("locale");
const QString kKey = QStringLiteral("language");

// Also false for -1, the value of m_current before a language is set; getLanguageIdString then
// falls back to row 5.
bool inTable(int index)
{
    return index >= 0 && index < Translator::NumOfLanguages;
}

} // namespace

Translator::Translator(QObject* parent)
    : BaseManager(parent)
{
    QCoreApplication::installTranslator(&m_translator);
}

Translator::~Translator()
{
    QCoreApplication::removeTranslator(&m_translator);
}

QString Translator::getLanguageIdString() const
{
    return QLatin1String(kLanguages[inTable(m_current) ? m_current : DefaultLanguage].id);
}

// The names are UTF-8 and need fromUtf8; read as Latin-1, "Česky" would come out garbled.
QString Translator::getLanguageName(int index) const
{
    return inTable(index) ? QString::fromUtf8(kLanguages[index].ownName) : QString();
}

QString Translator::getLanguageFile(int index) const
{
    return inTable(index) ? QStringLiteral("languages/") + QLatin1String(kLanguages[index].file) : QString();
}

// The comparison is exact and case-sensitive: "fra" gives 7, "FRA" gives -1.
int Translator::indexOfId(const QString& id)
{
    for (int i = 0; i < NumOfLanguages; ++i) {
        if (id == QLatin1String(kLanguages[i].id))
            return i;
    }
    return -1;
}

void Translator::setLanguage(int index)
{
    if (!inTable(index) || index == m_current)
        return;
    // Remembered before m_current is overwritten: -1 here marks the quiet first installation.
    const int previous = m_current;
    m_current = index;
    // Loading alone sends no LanguageChange event, so the translator is taken out, refilled and
    // installed again.
    QCoreApplication::removeTranslator(&m_translator);
    // A file that does not load leaves the translator empty: the source
    // texts show.
    m_translator.load(getLanguageFile(index));
    QCoreApplication::installTranslator(&m_translator);
    if (previous == -1)
        return;
    // m_current is already the new row, so save() writes the new id, and it does so before the
    // listeners of languageChanged run.
    save();
    emit languageChanged(index);
}

void Translator::setLanguageByString(const QString& id)
{
    const int index = indexOfId(id);
    if (index >= 0)
        setLanguage(index);
}

void Translator::save()
{
    SettingsInterface* settings = getSettings();
    if (!settings)
        return;
    settings->getGroup(kGroup).set(kKey, getLanguageIdString());
    settings->save();
}

QString Translator::translateString(int index, const QString& context, const QString& sourceText) const
{
    if (!inTable(index))
        return sourceText;
    // A translator of its own that is never installed, so m_translator and the texts on screen
    // stay as they are. The file is loaded anew on each call.
    QTranslator translator;
    if (!translator.load(getLanguageFile(index)))
        return sourceText;
    return translator.translate(context.toLatin1().constData(), sourceText.toLatin1().constData(), nullptr);
}

void Translator::reconfigure(SettingsInterface& settings)
{
    Setting& stored = settings.getGroup(kGroup).get(kKey);
    // A stored id that is no row counts as none: otherwise no later choice
    // would be saved or announced.
    if (stored.isValid() && indexOfId(stored.toString()) >= 0) {
        setLanguageByString(stored.toString());
        return;
    }
    // On a first start this call saves nothing, as m_current is still -1, so the id is put into
    // the stored setting by the next line.
    setLanguageByString(QStringLiteral("eng_USA"));
    stored.setValue(QStringLiteral("eng_USA"));
}
