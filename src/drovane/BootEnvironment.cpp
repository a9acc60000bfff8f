/*
 * Runs fw_printenv and fw_setenv to read and change the boot loader's variables, and builds the
 * partition switch on them. setBootEnvs() is the checked way to write, since it reads the values
 * back, while setBootEnv() drops the tool's result. switchPartitionSet() and restoreRunningSet()
 * write opposite mmcpart values for the same running set, so the second takes back the first when
 * no reboot follows.
 */
#include "drovane/BootEnvironment.h"

#include "core/platform/Platform.h"
#include "drovane/Command.h"
#include "drovane/QDrovane.h"

#include <QDebug>
#include <QTemporaryFile>

#include <unistd.h>

namespace {

// With bootDev 0 the tools use their default configuration; any other value names the SD card's
// file explicitly.
QStringList configArguments()
{
    if (QDrovane::bootDev == 0)
        return {};
    return {QStringLiteral("-c"), Platform::path(QStringLiteral("/etc/fw_env_sd.config"))};
}

// Written partitions reach the device before the boot loader is told to use them.
void flushWrites()
{
    ::sync();
}

} // namespace

QString getBootEnv(const QString& name)
{
    const CommandResult result =
        Command::run(QStringLiteral("/usr/bin/fw_printenv"), configArguments() << name);
    if (!result.succeeded())
        return QStringLiteral("Undefined");
    // The tool prints "mmcpart=2" and a line break, which becomes "2" once split and stripped.
    const QStringList pieces = CommandResult::text(result.standardOutput).split(QLatin1Char('='));
    if (pieces.size() < 2)
        return QStringLiteral("Undefined");
    return QString(pieces.at(1)).remove(QLatin1Char('\n'));
}

void setBootEnv(const QString& name, const QString& value)
{
    Command::run(QStringLiteral("/usr/bin/fw_setenv"), configArguments() << name << value);
}

bool setBootEnvs(const QVector<QPair<QString, QString>>& variables)
{
    QTemporaryFile script;
    if (!script.open()) {
        qCritical() << "Boot environment not written: no script file";
        return false;
    }
    for (const auto& variable : variables)
        script.write((variable.first + QLatin1Char('=') + variable.second + QLatin1Char('\n')).toUtf8());
    // fw_setenv opens the script by its name, so the lines must leave this process's buffer before
    // it starts.
    script.flush();
    const CommandResult result = Command::run(QStringLiteral("/usr/bin/fw_setenv"),
                                              configArguments() << QStringLiteral("-s") << script.fileName());
    if (!result.succeeded()) {
        qCritical() << "Boot environment not written. Error: " << CommandResult::text(result.standardError);
        return false;
    }
    // The tool passes over lines it does not understand without a word: read every value back.
    for (const auto& variable : variables) {
        const QString value = getBootEnv(variable.first);
        if (value != variable.second) {
            qCritical() << "Boot environment not written: " << variable.first << " reads " << value;
            return false;
        }
    }
    return true;
}

void clearUpgradeAvailable()
{
    // "Undefined" from a failed read differs from "0" as well, so the write is then attempted; a
    // value already "0" costs no write.
    if (getBootEnv(QStringLiteral("upgrade_available")) != QLatin1String("0"))
        setBootEnv(QStringLiteral("upgrade_available"), QStringLiteral("0"));
}

bool setUpgradeAvailable()
{
    flushWrites();
    return setBootEnvs({{QStringLiteral("upgrade_available"), QStringLiteral("1")},
                        {QStringLiteral("bootcount"), QStringLiteral("0")}});
}

bool switchPartitionSet(int rebootLimitMs)
{
    // Without a known running set there is no telling which is the other, so nothing is written at
    // all.
    if (QDrovane::currentPartition != 0 && QDrovane::currentPartition != 1)
        return false;
    flushWrites();
    // currentPartition counts from 0 but mmcpart from 1: running set 0 is mmcpart "1", so its
    // other set is "2".
    const QString other = QDrovane::currentPartition == 0 ? QStringLiteral("2") : QStringLiteral("1");
    if (!setBootEnvs({{QStringLiteral("mmcpart"), other},
                      {QStringLiteral("upgrade_available"), QStringLiteral("1")},
                      {QStringLiteral("bootcount"), QStringLiteral("0")}}))
        return false;
    // If the reboot fails, the variables already point at the other set and stay so until
    // restoreRunningSet() is called.
    return rebootSystem(rebootLimitMs);
}

bool restoreRunningSet()
{
    QVector<QPair<QString, QString>> variables{{QStringLiteral("upgrade_available"), QStringLiteral("0")},
                                               {QStringLiteral("bootcount"), QStringLiteral("0")}};
    // For an unknown running set mmcpart is left as it is, and only the other two variables are
    // reset.
    if (QDrovane::currentPartition == 0 || QDrovane::currentPartition == 1)
        variables.prepend({QStringLiteral("mmcpart"),
                           QDrovane::currentPartition == 0 ? QStringLiteral("1") : QStringLiteral("2")});
    return setBootEnvs(variables);
}

bool rebootSystem(int limitMs)
{
    CommandOptions options;
    options.timeoutMs = limitMs;
    const CommandResult result = Command::run(QStringLiteral("/sbin/reboot"), {}, options);
    if (result.timedOut)
        qCritical() << "reboot failed: still running after" << limitMs << "ms";
    else if (!result.succeeded())
        qCritical() << "reboot failed. Error: " << CommandResult::text(result.standardError);
    return result.succeeded();
}
