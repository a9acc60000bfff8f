/*
 * Holds the serial settings as given, unchecked, and turns the parity into its letter.
 */
#include "sib/ComPortConfig.h"

// A std::string must not be built from null, so a null name becomes empty.
ComPortConfig::ComPortConfig(const char* portName, int baudRate, int dataBits, Parity parity, int stopBits)
    : m_portName(portName ? portName : ""), m_baudRate(baudRate), m_dataBits(dataBits), m_parity(parity),
      m_stopBits(stopBits)
{
}

char ComPortConfig::getParityChar() const
{
    switch (m_parity) {
    case None:
        return 'N';
    case Even:
        return 'E';
    case Odd:
        return 'O';
    }
    return 0;
}
