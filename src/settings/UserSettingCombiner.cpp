/*
 * Couples two settings behind one line, using their public getValue and setValue so that each
 * keeps its own rules.
 */
#include "settings/UserSettingCombiner.h"

#include <utility>

UserSettingCombiner::UserSettingCombiner(Type type, int accessLevel, QString displayName,
                                         std::shared_ptr<UserSetting> first, std::shared_ptr<UserSetting> second,
                                         Limit limit)
    : UserSetting(type, accessLevel, std::move(displayName), std::move(limit))
    , m_first(std::move(first))
    , m_second(std::move(second))
{
}

QVariant UserSettingCombiner::getInternalValue() const
{
    return m_first ? m_first->getValue() : QVariant();
}

// Either part may be null and is then skipped. With limits 0..40 and 0..60, writing 50 leaves 40
// in the first and 50 in the second.
void UserSettingCombiner::setInternalValue(const QVariant& value)
{
    if (m_first)
        m_first->setValue(value);
    if (m_second)
        m_second->setValue(value);
}
