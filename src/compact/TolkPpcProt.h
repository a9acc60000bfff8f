#pragma once

// The message identifiers of the cleaning-gateway protocol: part 0 of every
// message, two bytes, little-endian.

#include <cstdint>

namespace tolk {

enum TolkPpcProt : std::uint16_t {
    // To the gateway: program, dosage, shining (or one special-program number).
    StartCleaning = 1,
    // To the gateway: stop or cancel the running program; no further parts.
    StopCleaning = 2,
    // From the gateway: the 13-byte status record in part 1.
    StatusReport = 3,
    // To the gateway: the operator has added water, detergent or care product.
    UserInteractionDone = 4,
    // From the gateway: main code and three sub-codes, each a 32-bit integer.
    CreateError = 5,
    ClearError = 6,
    // From the gateway: its software version as UTF-8 text.
    GatewayVersion = 7,
};

} // namespace tolk
