/*
 * Sets a new step's defaults and patches single fields of its record in place.
 */
#include "cleaning/CleaningStep.h"

CleaningStep::CleaningStep()
{
    m_bytes.fill(0);
    setWord(SetPointOffset, MinSetPoint);
}

void CleaningStep::setToNotEnd()
{
    const unsigned int last = m_bytes[LastStepIndexOffset];
    if (last == 255)
        return;
    // 7 | 8 = 15, so step 7 no longer equals its last-step byte.
    m_bytes[LastStepIndexOffset] = uint8_t(last | (last + 1));
}

void CleaningStep::fixSetPoint()
{
    if (word(SetPointOffset) < unsigned(MinSetPoint))
        setWord(SetPointOffset, MinSetPoint);
}

void CleaningStep::setMode(int mode)
{
    setWord(ModeOffset, unsigned(mode) & 0xFFFF);
}
