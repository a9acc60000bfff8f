/*
 * Keeps the chosen zone and clock format in two members and carries each change outward. A setter
 * ignores an unchanged value, then updates its member, stores both values in the settings group
 * and signals; a zone change is also applied to the process and the localtime link before its
 * signal. Setting the clock is separate and stores nothing: it runs two system commands in turn,
 * each with a time limit.
 */
#include "settings/TimeZoneManager.h"

#include "core/Filesystem.h"
#include "core/SettingsInterface.h"
#include "core/platform/Platform.h"
#include "settings/TimeZoneModel.h"

#include <QFile>
#include <QLocale>
#include <QProcess>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

const QString kGroup = QStringLiteral("locale");
const QString kUtc = QStringLiteral("UTC");
const char* const kLocaltime = "/etc/localtime";
const char* const kZoneInfo = "/usr/share/zoneinfo/";
constexpr int kCommandTimeoutMs = 30000;

// False when the command did not end within the time.
bool run(const char* command, const QStringList& arguments)
{
    QProcess process;
    process.start(Platform::command(QLatin1String(command)), arguments);
    // waitForFinished also returns false for a process that failed to start or has already ended.
    // The state check counts these as ended, so true says nothing about the command's success.
    if (process.waitForFinished(kCommandTimeoutMs) || process.state() == QProcess::NotRunning)
        return true;
    process.kill();
    process.waitForFinished();
    return false;
}

} // namespace

TimeZoneManager::TimeZoneManager(QObject* parent)
    : BaseManager(parent)
    , m_timeZone(kUtc)
{
}

bool TimeZoneManager::setTimeZone(const QString& timeZone)
{
    if (timeZone == m_timeZone)
        return true;
    if (!TimeZoneModel::allZoneNames().contains(timeZone)) {
        std::fprintf(stderr, "time zone \"%s\" refused: not in the zone database\n", timeZone.toUtf8().constData());
        return false;
    }
    // save() and setEnvironment() read the member, so it is set first; receivers of the signal
    // find the new zone already in effect.
    m_timeZone = timeZone;
    save();
    setEnvironment();
    emit timeZoneChanged();
    return true;
}

void TimeZoneManager::setTimeFormat24(bool timeFormat24)
{
    if (timeFormat24 == m_timeFormat24)
        return;
    m_timeFormat24 = timeFormat24;
    save();
    emit timeFormat24Changed(timeFormat24);
}

void TimeZoneManager::setDateTime(const QDateTime& dateTime)
{
    // The C locale keeps the digits plain whatever the user's language: 5 March 2024, 14:07:09
    // becomes "030514072024.09".
    const QString text = QLocale::c().toString(dateTime.toLocalTime(), QStringLiteral("MMddHHmmyyyy.ss"));
    // A date that has not ended in time leaves the hardware clock alone.
    if (!run("/bin/date", {text}))
        return;
    run("/sbin/hwclock", {QStringLiteral("-u"), QStringLiteral("-w")});
}

void TimeZoneManager::save()
{
    SettingsInterface* settings = getSettings();
    // Without settings the new value still holds in memory.
    if (!settings)
        return;
    SettingsGroup& group = settings->getGroup(kGroup);
    group.set(QStringLiteral("timezone"), m_timeZone);
    group.set(QStringLiteral("timeFormat24"), m_timeFormat24);
    settings->save();
}

void TimeZoneManager::setEnvironment()
{
    qputenv("TZ", m_timeZone.toLatin1());
    ::tzset();

    const QString localtime = Platform::path(QLatin1String(kLocaltime));
    if (m_timeZone == kUtc) {
        Filesystem::deleteFile(localtime);
        return;
    }
    // A new link renamed over the old one: "/etc/localtime" is never
    // missing on the way. The link names the board's zone file.
    const QString target = QLatin1String(kZoneInfo) + m_timeZone;
    // Staged in the same folder, so that the rename stays within one file system and replaces the
    // link in one step.
    const QString staged = localtime + QStringLiteral(".tmp");
    Filesystem::deleteFile(staged);
    if (!Filesystem::makeLink(target, staged)) {
        std::fprintf(stderr, "cannot link %s: %s\n", qPrintable(localtime), std::strerror(errno));
        return;
    }
    if (::rename(QFile::encodeName(staged).constData(), QFile::encodeName(localtime).constData()) != 0) {
        std::fprintf(stderr, "cannot replace %s: %s\n", qPrintable(localtime), std::strerror(errno));
        Filesystem::deleteFile(staged);
        return;
    }
    Filesystem::syncParentFolder(localtime);
}

void TimeZoneManager::reconfigure(SettingsInterface& settings)
{
    SettingsGroup& group = settings.getGroup(kGroup);
    // The fallbacks equal the members' initial values; change them together.
    group.getValueOrSetSetting(QStringLiteral("timezone"), m_timeZone, kUtc);
    group.getValueOrSetSetting(QStringLiteral("timeFormat24"), m_timeFormat24, true);
}
