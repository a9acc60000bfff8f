#pragma once

// One step of a cleaning program: 100 bytes, byte for byte the control
// board's cleaning-step record. Words are unsigned 16-bit little-endian; most
// of them belong to the board firmware and are carried unchanged.

#include <array>
#include <cstddef>
#include <cstdint>

class CleaningStep
{
public:
    static constexpr int Size = 100;
    static constexpr int MinSetPoint = 3000;

    // All zero but the set point, which is MinSetPoint.
    CleaningStep();

    int getProcessType() const { return word(ProcessTypeOffset); }
    int getStepIndex() const { return m_bytes[StepIndexOffset]; }
    int getLastStepIndex() const { return m_bytes[LastStepIndexOffset]; }
    unsigned int getDuration() const { return word(DurationOffset); }
    int getSetPoint() const { return word(SetPointOffset); }
    int getMode() const { return word(ModeOffset); }

    bool isRestorePoint() const { return word(FlagsOffset) & 1u; }
    // Detergent or care agent is dosed in this step.
    bool isDetergentUsed() const { return word(DetergentOffset) != 0 || word(CareOffset) != 0; }
    bool isLastStep() const { return m_bytes[StepIndexOffset] == m_bytes[LastStepIndexOffset]; }

    // Makes a step that is marked last (but is not) run on: ORs last + 1 into
    // the last-step byte; 255 stays 255.
    void setToNotEnd();
    // A set point below MinSetPoint becomes MinSetPoint.
    void fixSetPoint();
    void setMode(int mode);

    const char* data() const { return reinterpret_cast<const char*>(m_bytes.data()); }
    char* data() { return reinterpret_cast<char*>(m_bytes.data()); }

    bool operator==(const CleaningStep& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const CleaningStep& other) const { return !(*this == other); }

    // Byte offsets of the fields the panel reads or writes.
    enum Offset {
        ProcessTypeOffset = 0,
        StepIndexOffset = 2,
        LastStepIndexOffset = 3,
        DurationOffset = 4,
        DetergentOffset = 6,
        DetergentTimeOffset = 10,
        CareOffset = 12,
        CareTimeOffset = 16,
        SetPointOffset = 80,
        FlagsOffset = 84,
        ModeOffset = 86,
    };

    unsigned int word(int offset) const { return m_bytes[std::size_t(offset)] | (unsigned(m_bytes[std::size_t(offset) + 1]) << 8); }
    void setWord(int offset, unsigned int value)
    {
        m_bytes[std::size_t(offset)] = uint8_t(value & 0xFF);
        m_bytes[std::size_t(offset) + 1] = uint8_t((value >> 8) & 0xFF);
    }

private:
    std::array<uint8_t, Size> m_bytes;
};
