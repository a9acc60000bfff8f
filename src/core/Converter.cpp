/*
 * Scales hundredths of a degree to degrees, shifting Kelvin input to Celsius first.
 */
#include "core/Converter.h"

namespace {
// 273.15 in hundredths: 29815 becomes 2500, shown as 25 °C or 77 °F.
constexpr int kelvinOffset = 27315;
}

float Converter::getCelsiusFromKelvin(int value)
{
    return static_cast<float>(value - kelvinOffset) / 100.0f;
}

float Converter::getCelsiusFromCelsius(int value)
{
    return static_cast<float>(value) / 100.0f;
}

float Converter::getFahrenheitFromCelsius(int value)
{
    return static_cast<float>(value) * 1.8f / 100.0f + 32.0f;
}

float Converter::getFahrenheitFromKelvin(int value)
{
    return getFahrenheitFromCelsius(value - kelvinOffset);
}
