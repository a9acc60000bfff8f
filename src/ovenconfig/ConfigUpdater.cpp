/*
 * Reads the update folder and writes its entries into the configuration and tunables that the
 * manager holds in memory. Each entry passes its own check first; a refused one is reported and
 * skipped while the rest go on. Accepted entries also leave their word or register index in two
 * lists, which tell the manager which board values to compare. The order is isUpdateAvailable(),
 * processUpdate(), then removeUpdate() once the board has confirmed, so that an interrupted update
 * can be applied again.
 */
#include "ovenconfig/ConfigUpdater.h"

#include "core/SettingsFromFilesystem.h"
#include "core/UpdateFolder.h"
#include "ovenconfig/ModbusTunableRegistersInfo.h"
#include "ovenconfig/OvenConfigManager.h"
#include "ovenconfig/TunableParameters.h"

#include <QStringList>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

const QString updateFolder = QStringLiteral("upd/reg");
constexpr int configWords = static_cast<int>(SibAdapter::OvenConfig::Size);
// Serves two purposes: it limits the length of a text and gives the number of registers a text
// marks as touched.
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
    // Base 10 refuses "0x10" and "6.5" as well as numbers too large for 64 bits; on failure the
    // target is set to 0.
    bool ok = false;
    *number = value.toString().trimmed().toLongLong(&ok, 10);
    return ok;
}

void appendOnce(QList<unsigned>& list, unsigned value)
{
    if (!list.contains(value))
        list.append(value);
}

// Whether a value from an update can stand in the parameter's register(s).
// The value itself is kept as read; save() converts it. Only what the
// register is bounds it: a text of at most ten registers, a 16-bit number
// (a signed one also as its register bits, "65531" for -5), and the limits
// the board itself gives for a few registers.
bool fitsRegister(const TunableParameter& parameter, const QVariant& value, QString* why)
{
    switch (parameter.getType()) {
    case TunableParameter::Text:
        // Counted in UTF-8 bytes, two to a register, not in characters: a letter with an umlaut
        // takes two of the 20.
        if (value.toString().toUtf8().size() > 2 * telephoneRegisters) {
            *why = QStringLiteral("longer than 20 bytes");
            return false;
        }
        return true;
    case TunableParameter::Boolean:
        return true; // any text reads as true or false
    case TunableParameter::SignedInt:
    case TunableParameter::UnsignedInt:
    default:
        break;
    }
    const bool isSigned = parameter.getType() == TunableParameter::SignedInt;
    const qlonglong lowest = isSigned ? -32768 : 0;
    qlonglong number = 0;
    if (!toNumber(value, &number) || number < lowest || number > 0xFFFF) {
        *why = QStringLiteral("not a number from %1 to 65535").arg(lowest);
        return false;
    }
    const unsigned index = static_cast<unsigned>(parameter.getTunableId());
    // Registers without limits from the board are done here; the range in their table row is not
    // consulted.
    if (!ModbusTunableRegistersInfo::hasBoardLimits(index))
        return true;
    // Masking brings both spellings of a signed value together: -5 and 65531 give the same bits,
    // so both meet the limits as the same number.
    const int asRegister = ModbusTunableRegistersInfo::toValue(index, static_cast<quint16>(number & 0xFFFF));
    const int min = ModbusTunableRegistersInfo::minValue(index);
    const int max = ModbusTunableRegistersInfo::maxValue(index);
    if (asRegister < min || asRegister > max) {
        *why = QStringLiteral("not from %1 to %2").arg(min).arg(max);
        return false;
    }
    return true;
}

} // namespace

// Keeps the pointer without owning it; the manager must be non-null and outlive the updater, as
// the setters use it unchecked.
ConfigUpdater::ConfigUpdater(OvenConfigManager* manager)
    : m_manager(manager)
{
}

// Tests for a link before looking for an update, so a link never counts as one. The warning comes
// once in the updater's lifetime, however often this is polled.
bool ConfigUpdater::isUpdateAvailable()
{
    const UpdateFolder folder(updateFolder);
    if (folder.isLink()) {
        // Refused and left alone; said once.
        if (!m_linkReported)
            std::fprintf(stderr, "warning: configuration update refused: %s is a link\n", qPrintable(updateFolder));
        m_linkReported = true;
        return false;
    }
    return folder.hasUpdate();
}

// Clears both lists first, so they describe this run only. A skipped entry does not affect the
// result. After an exception the entries applied before it stay in memory and in the lists.
bool ConfigUpdater::processUpdate()
{
    m_configWords.clear();
    m_tunableRegisters.clear();
    const std::unique_ptr<SettingsFromFilesystem> update = UpdateFolder(updateFolder).read();
    const QList<SettingsGroup> groups = update->getGroups();
    // This fixed order applies configuration words before tunables, whatever order the folder has
    // them in.
    for (const QString& groupName : {QStringLiteral("config"), QStringLiteral("tunable")}) {
        const QList<Setting> settings = update->getGroup(groupName).getSettings();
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
    return UpdateFolder(updateFolder).remove();
}

// A key "12" replaces word 12, while "12.3" changes only its bit 3, set by any nonzero value and
// cleared by 0. In the conversion -1 becomes 65535 and 70000 becomes 4464.
bool ConfigUpdater::setConfigValue(const QString& key, const QVariant& value)
{
    const QString group = QStringLiteral("config");
    SibAdapter::OvenConfig& config = m_manager->getOvenConfig();
    // The value's integer conversion, cut to the word's 16 bits.
    const unsigned short bits = static_cast<unsigned short>(value.toInt() & 0xFFFF);
    const QStringList parts = key.split(QLatin1Char('.'));
    bool indexOk = false;
    const int index = parts.at(0).trimmed().toInt(&indexOk, 10);
    if (parts.size() == 1) {
        if (!indexOk || index < 0 || index >= configWords) {
            reject(group, key, value, QStringLiteral("no configuration word"));
            return false;
        }
        config.setValueByIndex(static_cast<unsigned>(index), bits);
        appendOnce(m_configWords, static_cast<unsigned>(index));
        return true;
    }
    bool bitOk = false;
    // Any other number of parts gives -1, so a key such as "1.2.3" is refused below.
    const int bit = parts.size() == 2 ? parts.at(1).trimmed().toInt(&bitOk, 10) : -1;
    // Bits from 16 up are outside the word: no change.
    if (!indexOk || !bitOk || index < 0 || index >= configWords || bit < 0 || bit > 15) {
        reject(group, key, value, QStringLiteral("no configuration bit"));
        return false;
    }
    const unsigned short mask = static_cast<unsigned short>(1u << bit);
    // Starts from the held word, so other bits and earlier entries of the same update survive.
    // Setting bit 3 uses mask 0x0008 and turns 0x0101 into 0x0109.
    unsigned short word = config.getValueByIndex(static_cast<unsigned>(index));
    word = bits ? static_cast<unsigned short>(word | mask) : static_cast<unsigned short>(word & ~mask);
    config.setValueByIndex(static_cast<unsigned>(index), word);
    // The whole word is recorded even for one bit; two bits of one word leave a single entry.
    appendOnce(m_configWords, static_cast<unsigned>(index));
    return true;
}

bool ConfigUpdater::setTunable(const QString& name, const QVariant& value)
{
    TunableParameter* parameter = m_manager->getTunableParameters().findTunable(name);
    if (!parameter) {
        std::fprintf(stderr, "%s not found\n", qPrintable(name));
        return false;
    }
    QString why;
    // Checked before setValue(), so a refused entry leaves the old value and the touched list as
    // they were.
    if (!fitsRegister(*parameter, value, &why)) {
        reject(QStringLiteral("tunable"), name, value, why);
        return false;
    }
    parameter->setValue(value);
    const int first = parameter->getTunableId();
    // A text starting at register 164 marks 164 to 173, even when it is shorter than 20 bytes; a
    // number marks just its own register.
    const int count = parameter->getType() == TunableParameter::Text ? telephoneRegisters : 1;
    for (int r = first; r < first + count; ++r) {
        if (!m_tunableRegisters.contains(r))
            m_tunableRegisters.append(r);
    }
    return true;
}
