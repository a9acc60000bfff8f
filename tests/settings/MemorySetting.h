#pragma once

// A setting whose value lives in the object itself: the conversions, clamps
// and access rules of UserSetting without a back end, counting the writes
// that reach it.

#include "settings/UserSetting.h"

class MemorySetting : public UserSetting
{
public:
    MemorySetting(Type type, int accessLevel, const QString& name, const Limit& limit = Limit(),
                  const QVariant& value = QVariant())
        : UserSetting(type, accessLevel, name, limit)
        , stored(value)
    {
    }

    QVariant stored;
    int writes = 0;

protected:
    QVariant getInternalValue() const override { return stored; }
    void setInternalValue(const QVariant& value) override
    {
        stored = value;
        ++writes;
    }
};
