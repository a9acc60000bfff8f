/*
 * Finds the operator's text for the four codes of an error. The constructor fills the table
 * through add, which turns each pattern into a value and a mask over one 32-bit key, a byte per
 * code. match packs the codes it is asked about in the same layout and walks the rows in the order
 * they were added, so the first fitting row wins. Row order is therefore part of the table: a
 * narrow pattern must stand before a wider one that covers it.
 */
#include "errors/ErrorCodes.h"

#include <QCoreApplication>

namespace {

// Bytes of a code key, main code in the top byte.
constexpr int Shift[4] = { 24, 16, 8, 0 };

} // namespace

// QT_TRANSLATE_NOOP leaves the text as it is and just marks it for the translation tools. Its
// context "QObject" has to be the one match passes to translate, or the translation is not found.
ErrorCodes::ErrorCodes()
{
    const int A = Any;
    // Main code 1 needs its third code too: 1.1.0.x is the water text and 1.1.1.x the
    // calcification text, whatever the last code is.
    add(1, 1, 0, A, QT_TRANSLATE_NOOP("QObject", "Not enough water"));
    add(1, 1, 1, A, QT_TRANSLATE_NOOP("QObject", "Boiler calcification error"));
    add(1, 2, 0, A, QT_TRANSLATE_NOOP("QObject", "Not enough water"));
    add(1, 3, 0, A, QT_TRANSLATE_NOOP("QObject", "Not enough water"));
    add(2, A, 0, A, QT_TRANSLATE_NOOP("QObject", "Temp. Electrical area too high"));
    add(3, 0, A, A, QT_TRANSLATE_NOOP("QObject", "Fan error"));
    add(3, 1, A, A, QT_TRANSLATE_NOOP("QObject", "Fan error"));
    add(3, 2, A, A, QT_TRANSLATE_NOOP("QObject", "Fan error"));
    // Before the general gas rows: 5.0.16.x is the burner relay.
    add(5, 0, 16, A, QT_TRANSLATE_NOOP("QObject", "Burners not powered, Burner relay is off"));
    add(5, 0, A, A, QT_TRANSLATE_NOOP("QObject", "Gas error"));
    add(5, 1, A, A, QT_TRANSLATE_NOOP("QObject", "Gas error"));
    add(5, 2, A, A, QT_TRANSLATE_NOOP("QObject", "Gas error"));
    add(5, 3, A, A, QT_TRANSLATE_NOOP("QObject", "Gas error"));
    add(10, 0, A, A, QT_TRANSLATE_NOOP("QObject", "Water Treatment Error"));
    add(21, 1, A, A, QT_TRANSLATE_NOOP("QObject", "Oven sensor failure"));
    add(21, 2, A, A, QT_TRANSLATE_NOOP("QObject", "Oven sensor failure"));
    add(21, 3, A, A, QT_TRANSLATE_NOOP("QObject", "Oven sensor failure"));
    for (int probe = 1; probe <= 5; ++probe) {
        for (int kind = 1; kind <= 3; ++kind)
            add(22, probe, kind, A, QT_TRANSLATE_NOOP("QObject", "CTC error"));
    }
    // In the sensor groups that follow, second codes 1 and 2 share a text and 3 stands for
    // overtemperature.
    add(23, 1, A, A, QT_TRANSLATE_NOOP("QObject", "Boiler sensor error"));
    add(23, 2, A, A, QT_TRANSLATE_NOOP("QObject", "Boiler sensor error"));
    add(23, 3, A, A, QT_TRANSLATE_NOOP("QObject", "Boiler sensor overtemperature"));
    add(24, 1, A, A, QT_TRANSLATE_NOOP("QObject", "Bypass sensor error"));
    add(24, 2, A, A, QT_TRANSLATE_NOOP("QObject", "Bypass sensor error"));
    add(24, 3, A, A, QT_TRANSLATE_NOOP("QObject", "Bypass sensor overtemperature"));
    add(25, 1, A, A, QT_TRANSLATE_NOOP("QObject", "collector box sensor error"));
    add(25, 2, A, A, QT_TRANSLATE_NOOP("QObject", "collector box sensor error"));
    add(25, 3, A, A, QT_TRANSLATE_NOOP("QObject", "collector box sensor overtemperature"));
    add(26, 1, A, A, QT_TRANSLATE_NOOP("QObject", "STP boiler error"));
    add(26, 2, A, A, QT_TRANSLATE_NOOP("QObject", "STP boiler error"));
    add(26, 3, A, A, QT_TRANSLATE_NOOP("QObject", "STP boiler overtemperature"));
    add(27, 1, A, A, QT_TRANSLATE_NOOP("QObject", "Vapor Reduction Sensor Error"));
    add(27, 2, A, A, QT_TRANSLATE_NOOP("QObject", "Vapor Reduction Sensor Error"));
    add(27, 3, A, A, QT_TRANSLATE_NOOP("QObject", "Vapor Reduction Sensor over temperature"));
    add(27, 4, A, A, QT_TRANSLATE_NOOP("QObject", "No temperature decrease"));
    // Here the second code chooses the heat sink and the third the kind of fault, so the pattern
    // is one code longer than for the other sensors.
    add(28, 1, 1, A, QT_TRANSLATE_NOOP("QObject", "Convection heat sink probe error"));
    add(28, 1, 2, A, QT_TRANSLATE_NOOP("QObject", "Convection heat sink probe error"));
    add(28, 1, 3, A, QT_TRANSLATE_NOOP("QObject", "Convection heat sink overtemperature"));
    add(28, 2, 1, A, QT_TRANSLATE_NOOP("QObject", "Boiler heat sink probe error"));
    add(28, 2, 2, A, QT_TRANSLATE_NOOP("QObject", "Boiler heat sink probe error"));
    add(28, 2, 3, A, QT_TRANSLATE_NOOP("QObject", "Boiler heat sink overtemperature"));
    add(30, 1, A, A, QT_TRANSLATE_NOOP("QObject", "Drain Temp. Sensor error"));
    add(30, 2, A, A, QT_TRANSLATE_NOOP("QObject", "Drain Temp. Sensor error"));
    add(30, 3, A, A, QT_TRANSLATE_NOOP("QObject", "Overtemperature drain"));
    // With three wildcards the mask is 0xFF000000, so the main code alone decides.
    add(31, A, A, A, QT_TRANSLATE_NOOP("QObject", "Safety Temp Limiter has tripped"));
    add(33, A, A, A, QT_TRANSLATE_NOOP("QObject", "Boiler heating error"));
    add(34, A, A, A, QT_TRANSLATE_NOOP("QObject", "Boiler pump error"));
    add(35, A, A, A, QT_TRANSLATE_NOOP("QObject", "Drain pump error"));
    add(58, A, A, A, QT_TRANSLATE_NOOP("QObject", "Detergent pump error"));
    add(59, A, A, A, QT_TRANSLATE_NOOP("QObject", "Neutralizer pump error"));
    add(60, A, A, A, QT_TRANSLATE_NOOP("QObject", "Circulation pump error"));
    add(61, A, A, A, QT_TRANSLATE_NOOP("QObject", "Cleaning: Steam error"));
    add(62, A, A, A, QT_TRANSLATE_NOOP("QObject", "Cleaning: pressure switch error"));
    add(63, A, A, A, QT_TRANSLATE_NOOP("QObject", "Pressure switch error"));
    add(70, A, A, A, QT_TRANSLATE_NOOP("QObject", "Main Contactor error"));
    add(71, 1, A, A, QT_TRANSLATE_NOOP("QObject", "Door contact error"));
    add(71, 2, A, A, QT_TRANSLATE_NOOP("QObject", "Door contact error"));
    add(71, 3, A, A, QT_TRANSLATE_NOOP("QObject", "Door contact error"));
    add(71, 4, A, A, QT_TRANSLATE_NOOP("QObject", "Door contact error"));
    add(72, 1, A, A, QT_TRANSLATE_NOOP("QObject", "Grease separator malfunction (floater switch)"));
    add(72, 2, A, A, QT_TRANSLATE_NOOP("QObject", "Grease separator malfunction (grease pump)"));
    add(80, A, A, A, QT_TRANSLATE_NOOP("QObject", "ID error"));
    add(81, A, A, A, QT_TRANSLATE_NOOP("QObject", "Cooking mode error"));
    // The second code tells these faults apart; the last two are ignored.
    add(89, 1, A, A, QT_TRANSLATE_NOOP("QObject", "PM Error"));
    add(89, 2, A, A, QT_TRANSLATE_NOOP("QObject", "PM Error configuration"));
    add(89, 3, A, A, QT_TRANSLATE_NOOP("QObject", "PM Error tunables"));
    add(89, 4, A, A, QT_TRANSLATE_NOOP("QObject", "FRAM Error"));
    add(89, 5, A, A, QT_TRANSLATE_NOOP("QObject", "FRAM error configuration"));
    add(89, 6, A, A, QT_TRANSLATE_NOOP("QObject", "FRAM error tunables"));
    add(89, 7, A, A, QT_TRANSLATE_NOOP("QObject", "PM Error statistics"));
    add(89, 8, A, A, QT_TRANSLATE_NOOP("QObject", "FRAM error statistics"));
    add(89, 9, A, A, QT_TRANSLATE_NOOP("QObject", "PM Timeout"));
    add(89, 10, A, A, QT_TRANSLATE_NOOP("QObject", "FRAM Timeout"));
    add(89, 11, A, A, QT_TRANSLATE_NOOP("QObject", "PM Error App Info"));
    add(89, 12, A, A, QT_TRANSLATE_NOOP("QObject", "FRAM Error App Info"));
    add(90, 1, A, A, QT_TRANSLATE_NOOP("QObject", "SD Init error"));
    add(91, 2, A, A, QT_TRANSLATE_NOOP("QObject", "SD bad sector read error"));
    add(91, 3, A, A, QT_TRANSLATE_NOOP("QObject", "SD bad partition"));
    add(91, 4, A, A, QT_TRANSLATE_NOOP("QObject", "SD not formatted"));
    add(91, 5, A, A, QT_TRANSLATE_NOOP("QObject", "SD FAT32 error"));
    add(91, 6, A, A, QT_TRANSLATE_NOOP("QObject", "SD bad cache read"));
    add(91, 7, A, A, QT_TRANSLATE_NOOP("QObject", "SD write error"));
    add(91, 8, A, A, QT_TRANSLATE_NOOP("QObject", "SD bad partition"));
    add(91, 9, A, A, QT_TRANSLATE_NOOP("QObject", "SD size not supported"));
    add(92, 1, A, A, QT_TRANSLATE_NOOP("QObject", "SD too many files open"));
    add(92, 2, A, A, QT_TRANSLATE_NOOP("QObject", "SD invalid filename"));
    add(92, 3, A, A, QT_TRANSLATE_NOOP("QObject", "SD invalid argument"));
    add(92, 4, A, A, QT_TRANSLATE_NOOP("QObject", "SD file not found"));
    add(92, 5, A, A, QT_TRANSLATE_NOOP("QObject", "SD read only"));
    add(92, 6, A, A, QT_TRANSLATE_NOOP("QObject", "SD disk full"));
    add(92, 7, A, A, QT_TRANSLATE_NOOP("QObject", "SD erase fail"));
    add(93, 0, A, A, QT_TRANSLATE_NOOP("QObject", "SD erase fail"));
    add(93, 1, A, A, QT_TRANSLATE_NOOP("QObject", "IO Error"));
    add(95, 0, A, A, QT_TRANSLATE_NOOP("QObject", "IO Error"));
    add(96, A, A, A, QT_TRANSLATE_NOOP("QObject", "System health check error"));
    add(99, 0, A, A, QT_TRANSLATE_NOOP("QObject", "Communication lost"));
    add(99, 1, 0, 0, QT_TRANSLATE_NOOP("QObject", "Communication lost"));
    // Six rows, 99.2.x.x to 99.7.x.x, with the same text.
    for (int link = 2; link <= 7; ++link)
        add(99, link, A, A, QT_TRANSLATE_NOOP("QObject", "Communication lost"));
    add(99, 9, A, A, QT_TRANSLATE_NOOP("QObject", "Initialization error"));
    add(99, 10, A, A, QT_TRANSLATE_NOOP("QObject", "UI<-->SIB mismatch error"));
    add(101, A, A, A, QT_TRANSLATE_NOOP("QObject", "Output components mismatch error"));
    add(254, 254, A, A, QT_TRANSLATE_NOOP("QObject", "Added for demo purposes only"));
    // Main codes out of numeric order do no harm, since a row can match its own main code only.
    // Order matters just among rows with the same main code.
    add(42, 1, 2, A, QT_TRANSLATE_NOOP("QObject", "Lumivector Module Overtemperature"));
    add(42, 2, 1, 1, QT_TRANSLATE_NOOP("QObject", "Lumivector Brightness Problem"));
    add(42, 2, 1, 2, QT_TRANSLATE_NOOP("QObject", "Lumivector Camera Sharpness Problem"));
    add(42, 2, 2, 1, QT_TRANSLATE_NOOP("QObject", "Lumivector Distance Sensor 1 Error"));
    add(42, 2, 2, 2, QT_TRANSLATE_NOOP("QObject", "Lumivector Distance Sensor 2 Error"));
    add(42, 2, 3, A, QT_TRANSLATE_NOOP("QObject", "Lumivector Camera Overtemperature"));
    add(40, 99, 1, 0, QT_TRANSLATE_NOOP("QObject", "Communication Error TavelGrip <-> Lumivector"));
    add(40, 99, 2, 0, QT_TRANSLATE_NOOP("QObject", "Communication Error TavelGrip <-> www"));
    add(40, 99, 3, 0, QT_TRANSLATE_NOOP("QObject", "Communication Error Lumivector <-> www"));
}

// Turns one pattern into a row. For 5, 0, 16, Any the value is 0x05001000 and the mask 0xFFFFFF00.
void ErrorCodes::add(int mainCode, int subCode1, int subCode2, int subCode3, const char* text)
{
    // A code that is not Any must lie between 0 and 255. The bytes are added together, so a larger
    // one would spill into the byte of the code before it.
    const int codes[4] = { mainCode, subCode1, subCode2, subCode3 };
    ErrorDefinition row;
    // Kept whole beside the packed key, because match also compares the full number.
    row.mainCode = mainCode;
    for (int i = 0; i < 4; ++i) {
        // A wildcard clears its byte in the mask and leaves that byte of the value zero. Both are
        // needed: match compares the masked key with the value, so a bit set in the value but not
        // in the mask could not match.
        if (codes[i] == Any)
            row.mask &= ~(0xFFu << Shift[i]);
        else
            row.value += quint32(codes[i]) << Shift[i];
    }
    // The source text must be Latin-1: match converts it back the same way, and translate looks it
    // up by exactly these characters.
    row.text = QString::fromLatin1(text);
    m_definitions.append(row);
}

QVariant ErrorCodes::match(int mainCode, int subCode1, int subCode2, int subCode3) const
{
    // Same layout as Error::getID. The sub codes are cut to their low byte, so 256 is looked up as
    // 0 and -1 as 255.
    const quint32 key = (quint32(mainCode) << 24) | ((quint32(subCode1) & 0xFFu) << 16)
        | ((quint32(subCode2) & 0xFFu) << 8) | (quint32(subCode3) & 0xFFu);
    for (const ErrorDefinition& row : m_definitions) {
        if (row.mainCode == mainCode && (key & row.mask) == row.value)
            return QCoreApplication::translate("QObject", row.text.toLatin1().constData());
    }
    // Reached when no row fits, so callers get a text for unlisted codes too.
    return QStringLiteral("Unknown error code");
}
