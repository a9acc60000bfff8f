#pragma once

// The register transport of the board link: read and write runs of holding
// registers, blocking the calling thread until the transaction is over.

class BlockingModbusMaster
{
public:
    virtual ~BlockingModbusMaster() = default;

    // Reads count holding registers from address into destination; true on success.
    virtual bool readRegisters(int address, int count, unsigned short* destination) = 0;
    // Writes count holding registers from source to address; true on success.
    virtual bool writeRegisters(int address, int count, const unsigned short* source) = 0;
    // Whether the last write that failed surely never reached the board's
    // registers: the board answered that it refused it, or it never went
    // out. A write whose reply never came, or came garbled, may have been
    // taken all the same.
    virtual bool isLastFailedWriteRefused() const { return false; }
};
