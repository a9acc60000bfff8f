/*
 * Fills in a parameter's limits and default, either from the register table by id or from values
 * the caller supplies.
 */
#include "ovenconfig/TunableParameter.h"

#include "ovenconfig/ModbusTunableRegistersInfo.h"

#include <utility>

// m_value is not set here, so an invalid QVariant marks a parameter not yet read, distinct from a
// real 0.
TunableParameter::TunableParameter(QString name, int tunableId, Type type, int accessLevel)
    : m_name(std::move(name))
    , m_tunableId(tunableId)
    , m_type(type)
    , m_accessLevel(accessLevel)
{
    // A negative id has no register: the all-zero entry, like any id from 240 on.
    const unsigned index = tunableId < 0 ? static_cast<unsigned>(ModbusTunableRegistersInfo::Count)
                                         : static_cast<unsigned>(tunableId);
    m_min = ModbusTunableRegistersInfo::minValue(index);
    m_max = ModbusTunableRegistersInfo::maxValue(index);
    m_default = ModbusTunableRegistersInfo::defaultValue(index);
}

// Here the value starts as the default, and the id is stored without consulting the register
// table.
TunableParameter::TunableParameter(QString name, int tunableId, Type type, QVariant minValue, QVariant maxValue,
                                   const QVariant& defaultValue, int accessLevel)
    : m_name(std::move(name))
    , m_tunableId(tunableId)
    , m_type(type)
    , m_value(defaultValue)
    , m_min(std::move(minValue))
    , m_max(std::move(maxValue))
    , m_default(defaultValue)
    , m_accessLevel(accessLevel)
{
}
