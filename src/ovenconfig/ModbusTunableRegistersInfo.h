#pragma once

// Type, limits and factory value of each of the board's 240 tunable registers
// (holding registers 480-719), as the register bits the board stores.

#include <QtGlobal>

class ModbusTunableRegistersInfo
{
public:
    enum Type { Unsigned = 0, Signed = 1 };

    struct RegisterInfo
    {
        Type type;
        quint16 min;
        quint16 max;
        quint16 defaultValue;
    };

    static constexpr int Count = 240;

    // The entry of a register index; from 240 on an all-zero entry.
    static const RegisterInfo& get(unsigned index);

    // Whether the entry's limits are the board's own; those of the other
    // entries are this panel's choice and bind nothing the board accepts.
    static bool hasBoardLimits(unsigned index);

    // The number the register bits stand for: signed registers hold two's
    // complement, so 65531 is -5 there.
    static int toValue(Type type, quint16 bits);
    static int toValue(unsigned index, quint16 bits) { return toValue(get(index).type, bits); }
    // Limits of an entry as numbers (sign-extended for signed registers).
    static int minValue(unsigned index) { return toValue(index, get(index).min); }
    static int maxValue(unsigned index) { return toValue(index, get(index).max); }
    static int defaultValue(unsigned index) { return toValue(index, get(index).defaultValue); }
};
