#pragma once

// The cleaning gateway's status report: one fixed 13-byte record as received,
// and the value class that answers what the cleaning manager asks of it.

#include <cstdint>

namespace sib {

// Byte-aligned, exactly as on the wire. The remaining time is the record's
// only big-endian value.
struct typ_grr_grst_s
{
    std::uint8_t needFlags;
    std::uint8_t actionFlags;
    std::uint8_t errorFlags;
    std::uint8_t statusFlags;
    std::uint8_t smState;
    std::uint8_t reserved1[3];
    std::uint8_t remainingTime[2];
    std::uint8_t messageCode;
    std::uint8_t reserved2[2];
};

static_assert(sizeof(typ_grr_grst_s) == 13, "the gateway's record has 13 bytes");

class CleaningStatus
{
public:
    // All 13 bytes zero: no need, no action, no error, nothing runs.
    CleaningStatus();

    void set(const typ_grr_grst_s& record);
    const typ_grr_grst_s& getData() const { return m_data; }

    // All 13 bytes, the reserved ones included.
    bool operator==(const CleaningStatus& other) const;
    bool operator!=(const CleaningStatus& other) const { return !(*this == other); }

    // Seconds, 0 to 65535.
    int getRemainingTime() const;
    // The gateway's own state number, passed on as a diagnostic value.
    int getSMState() const { return m_data.smState; }
    // 0 none, 1 please wait, 11 no cleaner, others undefined.
    int getMessage() const { return m_data.messageCode; }

    // Needs (byte 0); a bit without a predicate still counts as a need.
    bool isNoNeed() const { return m_data.needFlags == 0; }
    bool isWaterNeeded() const { return bit(m_data.needFlags, 0); }
    bool isDetergentNeeded() const { return bit(m_data.needFlags, 1); }
    bool isCareNeeded() const { return bit(m_data.needFlags, 2); }

    // Actions for the operator (byte 1).
    bool isNoAction() const { return m_data.actionFlags == 0; }
    bool isActionTooHot() const { return bit(m_data.actionFlags, 0); }
    bool isActionOpenDoor() const { return bit(m_data.actionFlags, 1); }
    bool isActionCloseDoor() const { return bit(m_data.actionFlags, 2); }
    bool isActionCloseDoorSoundOff() const { return bit(m_data.actionFlags, 3); }
    bool isActionSafetyCheck() const { return bit(m_data.actionFlags, 4); }
    bool isActionRemoveFood() const { return bit(m_data.actionFlags, 5); }
    bool isActionRemoveFoodClose() const { return bit(m_data.actionFlags, 6); }
    bool isActionCooldownOpenDoor() const { return bit(m_data.actionFlags, 7); }

    // Faults (byte 2); any bit counts as an error, also those without a predicate.
    bool hasErrors() const { return m_data.errorFlags != 0; }
    bool isErrorConvection() const { return bit(m_data.errorFlags, 0); }
    bool isErrorDehumidification() const { return bit(m_data.errorFlags, 3); }
    bool isErrorTimeout() const { return bit(m_data.errorFlags, 4); }
    bool isErrorOther() const { return bit(m_data.errorFlags, 5); }
    bool isErrorFan() const { return bit(m_data.errorFlags, 6); }

    // The program (byte 3); bit 0 and bit 2 both mean running.
    bool isCleaningRunning() const { return (m_data.statusFlags & 0x05) != 0; }
    bool isForcedCleaningRunning() const { return bit(m_data.statusFlags, 1); }
    bool isCleaningError() const { return bit(m_data.statusFlags, 3); }
    bool isCleaningFinished() const { return bit(m_data.statusFlags, 4); }
    bool isCleaningStoppedByUi() const { return bit(m_data.statusFlags, 5); }
    bool isCleaningForcedRinseNeeded() const { return bit(m_data.statusFlags, 6); }

    // Whether a group differs from other's; state number and remaining time
    // have no change test.
    bool hasSomethingNeededChanged(const CleaningStatus& other) const { return m_data.needFlags != other.m_data.needFlags; }
    bool hasActionChanged(const CleaningStatus& other) const { return m_data.actionFlags != other.m_data.actionFlags; }
    bool hasErrorChanged(const CleaningStatus& other) const { return m_data.errorFlags != other.m_data.errorFlags; }
    bool hasStatusChanged(const CleaningStatus& other) const { return m_data.statusFlags != other.m_data.statusFlags; }
    bool hasMessageChanged(const CleaningStatus& other) const { return m_data.messageCode != other.m_data.messageCode; }

private:
    static bool bit(std::uint8_t byte, int index) { return (byte >> index) & 1; }

    typ_grr_grst_s m_data;
};

} // namespace sib
