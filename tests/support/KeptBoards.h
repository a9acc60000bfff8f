#pragma once

// Fake boards a test keeps over its rows, one per transport ("sim", or
// "rtu" with the serial line of a pseudo-terminal pair): a row takes the
// board back to its power-on image (no writes, no faults, no lag) instead of
// starting a fake of its own, which costs more than most rows.

#include "FakeBoard.h"
#include "PtyPair.h"

#include <QString>

#include <map>
#include <memory>

class KeptBoards
{
public:
    struct Kept {
        FakeBoard board;
        std::unique_ptr<PtyPair> line; // "rtu" only
    };

    // The board of the transport, not started yet the first time.
    Kept& of(const QString& transport)
    {
        std::unique_ptr<Kept>& kept = m_kept[transport];
        if (!kept)
            kept = std::make_unique<Kept>();
        return *kept;
    }

    // A kept board that is running, as at power-on; false when it is not
    // running or does not answer.
    static bool takeBack(Kept& kept)
    {
        return kept.board.isRunning() && kept.board.powerUp() && kept.board.setWriteLag(0);
    }

    // True when every board ended cleanly.
    bool stop()
    {
        bool clean = true;
        for (auto& kept : m_kept)
            clean = kept.second->board.stop() && clean;
        m_kept.clear();
        return clean;
    }

private:
    std::map<QString, std::unique_ptr<Kept>> m_kept;
};
