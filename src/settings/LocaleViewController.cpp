/*
 * Connects the locale pages to the time-zone manager and the translator without keeping any locale
 * state itself. The getters ask those two objects on each call. The constructor ties the signals
 * the pages emit to their setters by direct connection, so a setter has finished when the emitting
 * call returns. Both pointers are used unchecked and must outlive the controller.
 */
#include "settings/LocaleViewController.h"

#include "settings/LanguagesModel.h"
#include "settings/TimeZoneManager.h"
#include "settings/TimeZoneModel.h"
#include "settings/Translator.h"

#include <QQmlEngine>

LocaleViewController::LocaleViewController(TimeZoneManager* timeZoneManager, Translator* translator, QObject* parent)
    : BaseViewController(parent)
    , m_timeZoneManager(timeZoneManager)
    , m_translator(translator)
{
    connect(this, &LocaleViewController::timeFormat24Selected, timeZoneManager, &TimeZoneManager::setTimeFormat24,
            Qt::DirectConnection);
    connect(this, &LocaleViewController::timeZoneSelected, timeZoneManager, &TimeZoneManager::setTimeZone,
            Qt::DirectConnection);
    connect(this, &LocaleViewController::languageSelected, translator, &Translator::setLanguage,
            Qt::DirectConnection);
    connect(this, &LocaleViewController::dateTimeChanged, timeZoneManager, &TimeZoneManager::setDateTime,
            Qt::DirectConnection);
}

bool LocaleViewController::getTimeFormat24() const { return m_timeZoneManager->getTimeFormat24(); }
QString LocaleViewController::getTimeZone() const { return m_timeZoneManager->getCurrentTimeZone(); }
int LocaleViewController::getLanguageId() const { return m_translator->getLanguageId(); }

QDateTime LocaleViewController::getSytemTime() const
{
    return QDateTime::currentDateTime();
}

void LocaleViewController::registerTypes()
{
    // Needed before any QML document that imports Brannovale 1.0 and uses these types is loaded,
    // or the type names stay unknown there.
    qmlRegisterType<LanguagesModel>("Brannovale", 1, 0, "LanguagesModel");
    qmlRegisterType<TimeZoneModel>("Brannovale", 1, 0, "TimeZoneModel");
}
