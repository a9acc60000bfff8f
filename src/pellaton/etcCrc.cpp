/*
 * Computes the checksum a byte at a time from a table of 256 precomputed remainders.
 */
#include "pellaton/etcCrc.h"

#include <array>

namespace {

using CrcTable = std::array<uint16_t, 256>;

CrcTable buildTable()
{
    CrcTable table{};
    for (unsigned i = 0; i < table.size(); ++i) {
        uint16_t value = 0;
        uint16_t c = static_cast<uint16_t>(i);
        for (int bit = 0; bit < 8; ++bit) {
            // Bits enter lowest first, hence the right shifts and the reversed polynomial 0xA001;
            // entry 1 becomes 0xC0C1.
            if ((value ^ c) & 0x0001)
                value = static_cast<uint16_t>((value >> 1) ^ 0xA001);
            else
                value = static_cast<uint16_t>(value >> 1);
            c = static_cast<uint16_t>(c >> 1);
        }
        table[i] = value;
    }
    return table;
}

} // namespace

uint16_t etcCrc(const unsigned char* data, long length)
{
    uint16_t crc = 0xFFFF;
    if (length <= 0 || !data)
        return crc;
    // Built once, on the first frame, and kept for the whole run.
    static const CrcTable table = buildTable();
    // A single byte 0x00 picks entry 0xFF, 0x4040, and XOR with 0x00FF gives 0x40BF.
    for (long i = 0; i < length; ++i)
        crc = static_cast<uint16_t>(table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8));
    return crc;
}
