/*
 * Loads the compensation percentages and times from settings and works out a percentage that
 * shifts with recipe length. The defaults passed in read() repeat the member initialisers in the
 * header, so change both together. interpolate() is static and uses only its arguments, so callers
 * pass in the values that read() loaded.
 */
#include "cooking/CompensationSettings.h"

#include "core/SettingsGroup.h"
#include "core/SettingsInterface.h"

void CompensationSettings::read(SettingsInterface& settings)
{
    SettingsGroup& group = settings.getGroup(QStringLiteral("compensation"));
    group.getValueOrSetSetting(QStringLiteral("door"), door, 100);
    group.getValueOrSetSetting(QStringLiteral("automaticDoor"), automaticDoor, false);
    group.getValueOrSetSetting(QStringLiteral("trayStart"), trayStart, 5);
    group.getValueOrSetSetting(QStringLiteral("trayStartTime"), trayStartTime, 20);
    group.getValueOrSetSetting(QStringLiteral("trayEnd"), trayEnd, 2);
    group.getValueOrSetSetting(QStringLiteral("trayEndTime"), trayEndTime, 30);
    group.getValueOrSetSetting(QStringLiteral("loadStart"), loadStart, 3);
    group.getValueOrSetSetting(QStringLiteral("loadEnd"), loadEnd, 5);
    group.getValueOrSetSetting(QStringLiteral("semiMixStart"), semiMixStart, 5);
    group.getValueOrSetSetting(QStringLiteral("semiMixStartTime"), semiMixStartTime, 20);
    group.getValueOrSetSetting(QStringLiteral("semiMixEnd"), semiMixEnd, 2);
    group.getValueOrSetSetting(QStringLiteral("semiMixEndTime"), semiMixEndTime, 30);
    group.getValueOrSetSetting(QStringLiteral("addCookingTimeByRunningRecipe"), addCookingTimeByRunningRecipe, 5);
    group.getValueOrSetSetting(QStringLiteral("percentRecipeRuntimeForTempRecovery"),
                               percentRecipeRuntimeForTempRecovery, 10);
}

float CompensationSettings::interpolate(int seconds, int startPercent, int startMinutes, int endPercent,
                                        int endMinutes)
{
    // Both percentages at zero or below switch the compensation off; one positive value is enough
    // to keep it.
    if (startPercent <= 0 && endPercent <= 0)
        return 0;
    // An empty or reversed time window gives 0, not either percentage, and keeps the divisor below
    // positive.
    if (endMinutes <= startMinutes)
        return 0;
    const float from = float(startMinutes) * 60;
    const float to = float(endMinutes) * 60;
    if (float(seconds) <= from)
        return float(startPercent);
    if (float(seconds) >= to)
        return float(endPercent);
    // With 5 percent at 20 minutes and 2 percent at 30, 1500 seconds gives f = 300 / 600 = 0.5,
    // hence 3.5 percent.
    const float f = (float(seconds) - from) / (to - from);
    return f * float(endPercent) + (1 - f) * float(startPercent);
}
