#pragma once

// The register transport of the kitchen's board link: every read and write
// of the link's worker goes to the simulated board, faults and all.

#include "KitchenBoard.h"

#include "sib/BlockingModbusMaster.h"

class KitchenTransport : public BlockingModbusMaster
{
public:
    explicit KitchenTransport(KitchenBoard& board) : m_board(board) {}

    bool readRegisters(int address, int count, unsigned short* destination) override
    {
        return m_board.read(address, count, destination);
    }
    bool writeRegisters(int address, int count, const unsigned short* source) override
    {
        return m_board.write(address, count, source);
    }
    bool isLastFailedWriteRefused() const override { return m_board.isLastWriteRefused(); }

private:
    KitchenBoard& m_board;
};
