/*
 * Converts hundredths of a degree Celsius to Fahrenheit and formats either unit as text, without
 * keeping any state.
 */
#include "cookbook/TemperatureConverter.h"

#include <iomanip>
#include <locale>
#include <sstream>

int TemperatureConverter::getFahrenheit(int centiCelsius)
{
    // The offset of 32 °F is 3200 in hundredths: 10000 becomes 18000 + 3200 = 21200, or 212 °F.
    return static_cast<int>(static_cast<float>(centiCelsius) * 9.0f / 5.0f + 3200.0f);
}

int TemperatureConverter::getFahrenheitDelta(int centiCelsius)
{
    // A difference takes no offset: 500 becomes 900, so 5 degrees Celsius are 9 degrees
    // Fahrenheit.
    return static_cast<int>(static_cast<float>(centiCelsius) * 9.0f / 5.0f);
}

std::string TemperatureConverter::getTemperatureString(int centiCelsius, int decimals, bool degreeSign, int unit)
{
    // Any unit other than Celsius is treated as Fahrenheit, and that value is already cut to
    // hundredths before formatting.
    const float degrees = unit != Celsius ? static_cast<float>(getFahrenheit(centiCelsius)) / 100.0f
                                          : static_cast<float>(centiCelsius) / 100.0f;
    std::ostringstream text;
    // Texts are parsed back elsewhere: never the user's decimal comma.
    text.imbue(std::locale::classic());
    // Negative decimals count as 0, so 10000 in Celsius with the degree sign gives "100 °C".
    text << std::fixed << std::setprecision(decimals < 0 ? 0 : decimals) << degrees;
    text << (degreeSign ? " \xC2\xB0" : " ") << (unit != Celsius ? "F" : "C");
    return text.str();
}
