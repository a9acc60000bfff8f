#pragma once

// CRC-16/MODBUS of a byte run: the checksum of the board's Modbus frames and
// of the bootloader's text frames.

#include <cstdint>

// 0xFFFF for an empty (or negative) length.
uint16_t etcCrc(const unsigned char* data, long length);
