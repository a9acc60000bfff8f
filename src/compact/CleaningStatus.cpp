/*
 * Copies, compares and decodes the record as plain bytes, which works because it has no padding.
 */
#include "compact/CleaningStatus.h"

#include <cstring>

namespace sib {

CleaningStatus::CleaningStatus()
{
    std::memset(&m_data, 0, sizeof m_data);
}

void CleaningStatus::set(const typ_grr_grst_s& record)
{
    std::memcpy(&m_data, &record, sizeof m_data);
}

bool CleaningStatus::operator==(const CleaningStatus& other) const
{
    return std::memcmp(&m_data, &other.m_data, sizeof m_data) == 0;
}

int CleaningStatus::getRemainingTime() const
{
    // Bytes 0x0E and 0x10 give 14 * 256 + 16 = 3600 seconds.
    return (int(m_data.remainingTime[0]) << 8) | int(m_data.remainingTime[1]);
}

} // namespace sib
