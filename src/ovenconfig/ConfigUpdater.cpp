#include "ovenconfig/ConfigUpdater.h"

#include "core/SettingsFromFilesystem.h"
#include "ovenconfig/OvenConfigManager.h"
#include "ovenconfig/TunableParameters.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <exception>

namespace {

const QString updateFolder = QStringLiteral("upd/reg");
constexpr unsigned configWords = SibAdapter::OvenConfig::Size;
constexpr int telephoneRegisters = 10;

void reject(const QString& group, const QString& key, const QVariant& value, const QString& why)
{
    std::fprintf(stderr, "warning: update entry %s/%s=%s rejected: %s\n", qPrintable(group), qPrintable(key),
                 qPrintable(value.toString()), qPrintable(why));
}

// A whole decimal number, nothing else ("6", " -5 "); a bool is no number.
bool toNumber(const QVariant& value, qlonglong* number)
{
    if (value.userType() == QMetaType::Bool)
        return false;
    bool ok = false;
    *number = value.toString().trimmed().toLongLong(&ok, 10);
    return ok;
}

void appendOnce(QList<unsigned>& list, unsigned value)
{
    if (!list.contains(value))
        list.append(value);
}

} // namespace

ConfigUpdater::ConfigUpdater(OvenConfigManager* manager)
    : m_manager(manager)
{
}

bool ConfigUpdater::isUpdateAvailable()
{
    return QFileInfo(updateFolder).isDir();
}

bool ConfigUpdater::processUpdate()
{
    m_configWords.clear();
    m_tunableRegisters.clear();
    SettingsFromFilesystem update(updateFolder);
    const QList<SettingsGroup> groups = update.getGroups();
    for (const QString& groupName : {QStringLiteral("config"), QStringLiteral("tunable")}) {
        const QList<Setting> settings = update.getGroup(groupName).getSettings();
        for (const Setting& setting : settings) {
            try {
                if (groupName == QLatin1String("config"))
                    setConfigValue(setting.getName(), setting.getValue());
                else
                    setTunable(setting.getName(), setting.getValue());
            } catch (const std::exception&) {
                std::fprintf(stderr, "warning: could not update %s\n", qPrintable(setting.getName()));
                return false;
            }
        }
    }
    for (const SettingsGroup& group : groups) {
        if (group.getName() != QLatin1String("config") && group.getName() != QLatin1String("tunable"))
            std::fprintf(stderr, "warning: update group %s ignored\n", qPrintable(group.getName()));
    }
    return true;
}

bool ConfigUpdater::removeUpdate()
{
    return QDir(updateFolder).removeRecursively();
}

bool ConfigUpdater::setConfigValue(const QString& key, const QVariant& value)
{
    const QString group = QStringLiteral("config");
    SibAdapter::OvenConfig& config = m_manager->getOvenConfig();
    qlonglong number = 0;
    const bool isNumber = toNumber(value, &number);
    if (!key.contains(QLatin1Char('.'))) {
        bool ok = false;
        const unsigned index = key.trimmed().toUInt(&ok, 10);
        if (!ok || index >= configWords) {
            reject(group, key, value, QStringLiteral("no configuration word"));
            return false;
        }
        // A value that does not fit the word would reach the board cut to
        // its low bits, a word that nobody asked for.
        if (!isNumber || number < 0 || number > 0xFFFF) {
            reject(group, key, value, QStringLiteral("not a number from 0 to 65535"));
            return false;
        }
        config.setValueByIndex(index, static_cast<unsigned short>(number));
        appendOnce(m_configWords, index);
        return true;
    }
    const QStringList parts = key.split(QLatin1Char('.'));
    bool indexOk = false;
    bool bitOk = false;
    const unsigned index = parts.size() == 2 ? parts.at(0).trimmed().toUInt(&indexOk, 10) : 0;
    const unsigned bit = parts.size() == 2 ? parts.at(1).trimmed().toUInt(&bitOk, 10) : 0;
    if (!indexOk || !bitOk || index >= configWords || bit > 15) {
        reject(group, key, value, QStringLiteral("no configuration bit"));
        return false;
    }
    if (!isNumber || (number != 0 && number != 1)) {
        reject(group, key, value, QStringLiteral("a bit is 0 or 1"));
        return false;
    }
    const unsigned short mask = static_cast<unsigned short>(1u << bit);
    unsigned short word = config.getValueByIndex(index);
    word = number ? static_cast<unsigned short>(word | mask) : static_cast<unsigned short>(word & ~mask);
    config.setValueByIndex(index, word);
    appendOnce(m_configWords, index);
    return true;
}

bool ConfigUpdater::setTunable(const QString& name, const QVariant& value)
{
    const QString group = QStringLiteral("tunable");
    TunableParameter* parameter = m_manager->getTunableParameters().findTunable(name);
    if (!parameter) {
        std::fprintf(stderr, "%s not found\n", qPrintable(name));
        return false;
    }
    QVariant accepted;
    switch (parameter->getType()) {
    case TunableParameter::Text: {
        const QString text = value.toString();
        // The field holds 20 bytes; a longer number would be cut.
        if (text.toUtf8().size() > 2 * telephoneRegisters) {
            reject(group, name, value, QStringLiteral("longer than 20 bytes"));
            return false;
        }
        accepted = text;
        break;
    }
    case TunableParameter::Boolean: {
        const QString text = value.toString().trimmed().toLower();
        // Stored as the board's read gives it: 1 or 0.
        if (text == QLatin1String("1") || text == QLatin1String("true"))
            accepted = 1;
        else if (text == QLatin1String("0") || text == QLatin1String("false"))
            accepted = 0;
        else {
            reject(group, name, value, QStringLiteral("not 0 or 1"));
            return false;
        }
        break;
    }
    case TunableParameter::UnsignedInt:
    case TunableParameter::SignedInt:
    default: {
        qlonglong number = 0;
        const qlonglong min = parameter->getMinV().toLongLong();
        const qlonglong max = parameter->getMaxV().toLongLong();
        if (!toNumber(value, &number) || number < min || number > max) {
            reject(group, name, value, QStringLiteral("not a number from %1 to %2").arg(min).arg(max));
            return false;
        }
        accepted = static_cast<int>(number);
        break;
    }
    }
    parameter->setValue(accepted);
    const int first = parameter->getTunableId();
    const int count = parameter->getType() == TunableParameter::Text ? telephoneRegisters : 1;
    for (int r = first; r < first + count; ++r) {
        if (!m_tunableRegisters.contains(r))
            m_tunableRegisters.append(r);
    }
    return true;
}
