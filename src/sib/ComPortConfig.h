#pragma once

// Serial-port settings of the board link: device path, baud rate, data bits,
// parity and stop bits, in the form libmodbus expects.

#include <string>

class ComPortConfig
{
public:
    enum Parity { None = 0, Even = 1, Odd = 2 };

    ComPortConfig(const char* portName, int baudRate, int dataBits, Parity parity, int stopBits);

    const char* getPortName() const { return m_portName.c_str(); }
    int getBaudRate() const { return m_baudRate; }
    int getDataBits() const { return m_dataBits; }
    Parity getParity() const { return m_parity; }
    int getStopBits() const { return m_stopBits; }
    // 'N', 'E' or 'O'; the character 0 for an unknown parity.
    char getParityChar() const;

private:
    std::string m_portName;
    int m_baudRate;
    int m_dataBits;
    Parity m_parity;
    int m_stopBits;
};
