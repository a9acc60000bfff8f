#pragma once

// Temperature texts and Fahrenheit conversions for values in 1/100 °C, as the
// CSV export and the screens show them.

#include <string>

class TemperatureConverter
{
public:
    enum Unit { Celsius = 0, Fahrenheit = 1 };

    TemperatureConverter() = delete;

    // 1/100 °C to 1/100 °F, truncated toward zero.
    static int getFahrenheit(int centiCelsius);
    // A difference in 1/100 °C to one in 1/100 °F, truncated toward zero.
    static int getFahrenheitDelta(int centiCelsius);
    // The value in whole units with the given decimals (halves to even),
    // then " °" or " ", then "C" or "F". UTF-8.
    static std::string getTemperatureString(int centiCelsius, int decimals, bool degreeSign, int unit);
};
