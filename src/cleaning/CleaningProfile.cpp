/*
 * Sums the step durations, finds the first dosing step, and packs the compact edition's three
 * levels into one type code and back.
 */
#include "cleaning/CleaningProfile.h"

int CleaningProfile::getDuration(int from) const
{
    int seconds = 0;
    for (int i = from < 0 ? 0 : from; i < getNumOfSteps(); ++i)
        seconds += int(m_steps[std::size_t(i)].getDuration());
    return seconds;
}

int CleaningProfile::getDetergentStepIndex() const
{
    for (int i = 0; i < getNumOfSteps(); ++i) {
        if (m_steps[std::size_t(i)].isDetergentUsed())
            return i;
    }
    return 0;
}

void CleaningProfile::setTolkLevels(int cleaningLevel, int detergentLevel, int shiningLevel)
{
    // Levels 1, 0, 0 give 12 + 7 = 19, the first normal code; levels 3, 3, 2 give 36 + 9 + 2 + 7 =
    // 54, the last.
    m_type = Type(cleaningLevel * 12 + detergentLevel * 3 + shiningLevel + 7);
}

int CleaningProfile::getTolkCleaningLevel() const
{
    return isTolkNormalAutoClean() ? (m_type - TolkFirstNormal) / 12 + 1 : 0;
}

int CleaningProfile::getTolkDetergentLevel() const
{
    if (!isTolkNormalAutoClean())
        return 0;
    // Code 54: 35 - 24 = 11, and 11 / 3 = 3.
    return (m_type - TolkFirstNormal - 12 * (getTolkCleaningLevel() - 1)) / 3;
}

int CleaningProfile::getTolkShiningLevel() const
{
    if (!isTolkNormalAutoClean())
        return 0;
    return (m_type - TolkFirstNormal - 12 * (getTolkCleaningLevel() - 1)) % 3;
}
