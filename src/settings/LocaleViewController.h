#pragma once

// What the language, date and time, and time-zone pages see
// ("localeViewController"): the current language, zone and clock format,
// the system time, and the pages' choices forwarded to the translator and
// the time-zone manager. Registers the pages' list models.

#include "core/BaseViewController.h"

#include <QDateTime>
#include <QString>

class TimeZoneManager;
class Translator;

class LocaleViewController : public BaseViewController
{
    Q_OBJECT
    // Read when a page is made; the controller announces none of them.
    Q_PROPERTY(bool timeFormat24 READ getTimeFormat24 NOTIFY timeFormatChanged)
    Q_PROPERTY(QString timeZone READ getTimeZone NOTIFY timeZoneChanged)
    Q_PROPERTY(int languageId READ getLanguageId NOTIFY languageChanged)

public:
    LocaleViewController(TimeZoneManager* timeZoneManager, Translator* translator, QObject* parent = nullptr);

    bool getTimeFormat24() const;
    QString getTimeZone() const;
    int getLanguageId() const;

    Q_INVOKABLE QDateTime getSytemTime() const;

public slots:
    void registerTypes() override;

signals:
    void timeFormatChanged();
    void timeZoneChanged();
    void languageChanged();

    // Called by the pages; connected directly, so on the date page's
    // confirmation the new zone is in force when the clock is set.
    void timeFormat24Selected(bool is24h);
    void timeZoneSelected(QString timeZoneString);
    void languageSelected(int languageId);
    void dateTimeChanged(QDateTime newDateTime);

private:
    TimeZoneManager* m_timeZoneManager;
    Translator* m_translator;
};
