#pragma once

// The interface language out of a fixed table of 32: installs its Qt
// translation ("languages/q9_<id>.qm") into the application, keeps the
// choice in "locale.language" and announces a change, on which every text
// is translated again. QML reaches it as "tro".

#include "core/BaseManager.h"

#include <QString>
#include <QTranslator>

class Translator : public BaseManager
{
    Q_OBJECT
    // Always empty; every translated text of the QML adds it, so announcing
    // a language change makes QML evaluate them all again.
    Q_PROPERTY(QString emptyStr READ getEmptyStr NOTIFY languageChanged)
    Q_PROPERTY(QString languageIdString READ getLanguageIdString NOTIFY languageChanged)

public:
    static constexpr int NumOfLanguages = 32;
    static constexpr int DefaultLanguage = 5; // eng_USA

    explicit Translator(QObject* parent = nullptr);
    ~Translator() override;

    int getNumOfAllLanguages() const { return NumOfLanguages; }
    // -1 until a language has been set.
    int getLanguageId() const { return m_current; }
    // "eng_USA" while no valid language is set.
    QString getLanguageIdString() const;
    // The language's own name and "languages/<file>"; empty outside 0..31.
    QString getLanguageName(int index) const;
    QString getLanguageFile(int index) const;
    // The first row whose id is the text; -1 when none.
    static int indexOfId(const QString& id);

    // The first language set after start is installed quietly; every later
    // change is saved and announced.
    void setLanguage(int index);
    void setLanguageByString(const QString& id);
    void save();

    // The text in the language of the row, the current one left alone: the
    // empty text when that file lacks it, the source text when the file
    // cannot be loaded or the row does not exist.
    QString translateString(int index, const QString& context, const QString& sourceText) const;

    QString getEmptyStr() const { return QString(); }

public slots:
    void reconfigure(SettingsInterface& settings) override;

signals:
    void languageChanged(int index);

private:
    QTranslator m_translator;
    int m_current = -1;
};
