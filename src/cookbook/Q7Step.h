#pragma once

// One 16-byte record of the earlier product generation's step file: a program
// step with numbered program and step index, temperatures in 1/100 K.

#include <cstdint>

class Q7Step
{
public:
    // Flag bit: the step ends on its core temperature.
    static constexpr uint8_t ctcBasedFlag = 0x2;
    static constexpr int recordSize = 16;

    bool isCTCBased() const { return (flags & ctcBasedFlag) != 0; }
    void setCTCBased(bool on)
    {
        flags = static_cast<uint8_t>(on ? (flags | ctcBasedFlag) : (flags & ~ctcBasedFlag));
    }

    uint32_t time = 0;             // seconds
    uint16_t temperature = 0;      // 1/100 K
    uint16_t coreTemperature = 0;  // 1/100 K, 0 without core temperature
    uint8_t algo = 0;              // 1 steam, 2 combi, 3 convection, 4 retherm
    uint8_t fanSpeed = 0;
    uint8_t combiHumidity = 0;
    uint8_t convectionHumidity = 0;
    uint8_t convectionMoisture = 0;
    uint8_t flags = 0;
    uint8_t stepIndex = 255;
    uint8_t recipeNumber = 255;
};
