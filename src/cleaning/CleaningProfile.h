#pragma once

// A cleaning program in memory: its type code, its option bits and its
// steps, with the arithmetic of the type codes of both editions. The standard
// oven's codes are 0-17; the compact edition's 19-58.

#include "cleaning/CleaningStep.h"

#include <vector>

class CleaningProfile
{
public:
    // The program type. 0-11: automatic cleaning, code = mode x 4 + (level - 1)
    // with mode 0 eco, 1 regular, 2 express and soiling level 1-4.
    enum Type : int {
        WaterFlush = 12,
        SpecialMultiDosage = 13,
        SpecialSingleDosage = 14,
        SemiAutomatic = 15,
        NotUsed = 16,
        ForcedRinse = 17,
        // The compact edition's codes.
        TolkFirstNormal = 19,
        TolkLastNormal = 54,
        TolkForcedRinse = 56,
        TolkWaterFlush = 57,
        TolkExpress = 58,
    };

    // Add-on programs run after the main one; a bit set.
    enum Options : int { NoOptions = 0, SteamDisinfection = 1, Drying = 2, SteamDisinfectionAndDrying = 3 };

    Type getType() const { return m_type; }
    void setType(Type type) { m_type = type; }
    Options getOptions() const { return m_options; }
    void setOptions(int options) { m_options = Options(options); }

    bool isEmpty() const { return m_steps.empty(); }
    int getNumOfSteps() const { return int(m_steps.size()); }
    // The caller guarantees the index.
    CleaningStep& getStep(int index) { return m_steps[std::size_t(index)]; }
    const CleaningStep& getStep(int index) const { return m_steps[std::size_t(index)]; }
    void add(const CleaningStep& step) { m_steps.push_back(step); }

    // Seconds, all steps.
    int getDuration() const { return getDuration(0); }
    // Seconds of the steps from index from to the end; 0 past the end.
    int getDuration(int from) const;
    // The first step that doses detergent or care agent; 0 when none does.
    int getDetergentStepIndex() const;

    // The standard oven's decoding: mode 3 for codes above 12.
    int getMode() const { return m_type > 12 ? 3 : m_type / 4; }
    int getLevel() const { return m_type % 4 + 1; }

    // The compact edition's encoding; ranges are not checked.
    void setTolkLevels(int cleaningLevel, int detergentLevel, int shiningLevel);
    void setTolkForcedRinse() { m_type = TolkForcedRinse; }
    void setTolkWaterFlush() { m_type = TolkWaterFlush; }
    void setTolkExpress() { m_type = TolkExpress; }

    bool isTolkNormalAutoClean() const { return m_type >= TolkFirstNormal && m_type <= TolkLastNormal; }
    // 0 for codes outside 19-54.
    int getTolkCleaningLevel() const;
    int getTolkDetergentLevel() const;
    int getTolkShiningLevel() const;
    bool isTolkSpecialType() const { return m_type >= TolkForcedRinse && m_type <= TolkExpress; }
    bool isTolkForcesRinse() const { return m_type == TolkForcedRinse; }
    bool isTolkWaterFlush() const { return m_type == TolkWaterFlush; }
    bool isTolkExpress() const { return m_type == TolkExpress; }
    // What the compact edition sends its gateway: -3 forced rinse, -2 water
    // flush, -1 express.
    int getTolkSpecialType() const { return m_type - 59; }

private:
    Type m_type = Type(0);
    Options m_options = NoOptions;
    std::vector<CleaningStep> m_steps;
};
