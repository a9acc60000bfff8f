#pragma once

// Converts the board's integer temperatures (hundredths of a degree) into
// whole degrees of the unit shown, in 32-bit floating point.

class Converter
{
public:
    Converter() = delete;
    static float getCelsiusFromKelvin(int value);
    static float getCelsiusFromCelsius(int value);
    static float getFahrenheitFromCelsius(int value);
    static float getFahrenheitFromKelvin(int value);
};
