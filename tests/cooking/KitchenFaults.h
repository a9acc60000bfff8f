#pragma once

// How the board of the simulated kitchen misbehaves while the kitchen is
// busy: a background of faults (lag of up to 2.5 s, refused writes, lost
// replies, writes answered and never acted on, failed reads, now and then a
// reset), and more of them where they hurt: a write refused or its reply
// lost just as a step ends or right after the cook acts, the reads failing
// while a step runs out, a stop whose reply is lost, a reset during a rinse
// or while detergent is in the cabinet.
//
// In about a third of the kitchens the board is now and then slower still:
// a lag of up to 6 s for a while, most often from the record that follows a
// stop. Whether and when come from a generator of their own, seeded from
// the kitchen's seed: the other kitchens run as they did before the slow
// board came, so their seeds still replay the schedules found before.

#include "KitchenBoard.h"
#include "KitchenDice.h"

#include <functional>

class KitchenFaults
{
public:
    using Note = std::function<void(const QString&)>;

    // The lag of a slow board: longer than the 2.5 s of the background.
    static constexpr int SlowLagMinMs = 2600;
    static constexpr int SlowLagMaxMs = 6000;

    KitchenFaults(KitchenBoard& board, KitchenDice& dice, quint64 seed, Note note, const qint64* now)
        : m_board(board), m_dice(dice), m_slow(seed ^ 0x510b0a81ULL), m_slowBoard(m_slow.chance(0.3))
        , m_note(std::move(note)), m_now(now)
    {
    }

    // The board misbehaves from now on (true) or behaves again (false).
    void setActive(bool active)
    {
        if (active && !m_active && m_slowBoard)
            m_note(QStringLiteral("this kitchen's board is slow now and then (up to %1 ms late)").arg(SlowLagMaxMs));
        m_active = active;
        if (!active) {
            m_board.heal();
            m_note(QStringLiteral("the board behaves from now on"));
        }
    }
    bool isActive() const { return m_active; }

    // Every event while active.
    void tick(qint64 tickMs)
    {
        if (!m_active)
            return;
        const double perTick = double(tickMs) / 1000.0;
        if (*m_now >= m_nextLag) {
            m_nextLag = *m_now + m_dice.between(5000, 20000);
            const int kind = m_dice.weighted(std::initializer_list<int> { 4, 3, 3 });
            int lag = kind == 0 ? 0 : kind == 1 ? m_dice.between(100, 900) : m_dice.between(1000, 2500);
            if (m_slowBoard && m_slow.chance(0.25))
                lag = m_slow.between(SlowLagMinMs, SlowLagMaxMs);
            m_board.setLag(lag);
            m_note(QStringLiteral("fault: the board takes writes %1 ms late").arg(lag));
        }
        if (m_dice.chance(0.03 * perTick))
            refuseSome(QStringLiteral("now and then"));
        if (m_dice.chance(0.03 * perTick)) {
            const int n = m_dice.between(1, 2);
            m_board.loseReplies(n);
            m_note(QStringLiteral("fault: the replies of the next %1 writes are lost").arg(n));
        }
        if (m_dice.chance(0.01 * perTick)) {
            m_board.ignoreWrites(1);
            m_note(QStringLiteral("fault: the next write is answered and never acted on"));
        }
        if (m_dice.chance(0.04 * perTick))
            failReads(QStringLiteral("now and then"));
        if (m_dice.chance(0.004 * perTick))
            reset(QStringLiteral("now and then"));

        // Where it hurts.
        const BoardPicture board = m_board.picture();
        const bool stepEnding = board.cookingRuns() && board.remaining <= 1 && board.stopType != 9;
        const QString stepKey = QStringLiteral("%1/%2/%3").arg(board.setPoint).arg(board.step).arg(board.stopType);
        if (stepEnding && stepKey != m_hurtStep) {
            m_hurtStep = stepKey;
            const int what = m_dice.weighted(std::initializer_list<int> { 3, 3, 2, 2, 1 });
            if (what == 0)
                refuseSome(QStringLiteral("as a step ends"));
            else if (what == 1)
                failReads(QStringLiteral("as a step ends"));
            else if (what == 2) {
                m_board.loseReplies(1);
                m_note(QStringLiteral("fault: as a step ends, the next write's reply is lost"));
            }
        }
        if (board.cleaning == BoardPicture::CleaningRuns && (board.cleaningMode == 17 || board.detergent)
            && m_dice.chance(0.05 * perTick))
            reset(board.cleaningMode == 17 ? QStringLiteral("during a rinse")
                                           : QStringLiteral("while detergent is dosed"));
    }

    // Right after the cook acts: what the panel sends on it may go wrong.
    void afterCook()
    {
        if (!m_active || !m_dice.chance(0.3))
            return;
        const int what = m_dice.weighted(std::initializer_list<int> { 3, 2, 2, 1 });
        if (what == 0)
            refuseSome(QStringLiteral("right after the cook"));
        else if (what == 1) {
            m_board.loseReplies(m_dice.between(1, 2));
            m_note(QStringLiteral("fault: right after the cook, replies are lost"));
        } else if (what == 2) {
            failReads(QStringLiteral("right after the cook"));
        } else {
            m_board.setLag(m_dice.between(1500, 2500));
            m_note(QStringLiteral("fault: right after the cook, the board takes writes late"));
        }
    }

    // A write arrives: a stop may lose its reply; the record that follows
    // a stop at once may find the board slow.
    void beforeWrite(int address, const QVector<quint16>& values)
    {
        if (!m_active)
            return;
        const bool cookingRecord = address == KitchenBoard::CookingStepRegister
            && values.size() == KitchenBoard::CookingStepWords;
        if (m_slowBoard && cookingRecord && values[0] != 0 && m_stopWrittenAt == *m_now && m_slow.chance(0.3)) {
            const int lag = m_slow.between(SlowLagMinMs, SlowLagMaxMs);
            m_board.setLag(lag);
            m_note(QStringLiteral("fault: the board takes the record that follows the stop %1 ms late").arg(lag));
        }
        if (cookingRecord)
            m_stopWrittenAt = values[0] == 0 && values[1] == 0 ? *m_now : -1;
        const bool cookingStop = address == KitchenBoard::CookingStepRegister && values.size() > 1 && values[0] == 0;
        const bool cleaningEnd = address == KitchenBoard::CleaningStepRegister && values.size() > 1
            && (values[0] == 2 || values[0] == 13 || values[0] == 14);
        if ((cookingStop || cleaningEnd) && m_dice.chance(0.2)) {
            if (m_dice.chance(0.5)) {
                m_board.loseReplies(1);
                m_note(QStringLiteral("fault: the stop's reply is lost"));
            } else {
                m_board.refuseWrites(1);
                m_note(QStringLiteral("fault: the stop is refused"));
            }
        }
    }

private:
    void refuseSome(const QString& when)
    {
        if (m_dice.chance(0.6)) {
            const int n = m_dice.between(1, 3);
            m_board.refuseWrites(n);
            m_note(QStringLiteral("fault (%1): the next %2 writes are refused").arg(when).arg(n));
        } else {
            const int ms = m_dice.between(1000, 9000);
            m_board.refuseWritesUntil(*m_now + ms);
            m_note(QStringLiteral("fault (%1): writes are refused for %2 ms").arg(when).arg(ms));
        }
    }
    void failReads(const QString& when)
    {
        const int kind = m_dice.weighted(std::initializer_list<int> { 3, 2, 2 });
        if (kind == 0) {
            const int n = m_dice.between(1, 3);
            m_board.failReads(KitchenBoard::ReadFaults::Next, n, 0);
            m_note(QStringLiteral("fault (%1): the next %2 status reads fail").arg(when).arg(n));
        } else if (kind == 1) {
            const int ms = m_dice.between(3000, 15000);
            m_board.failReads(KitchenBoard::ReadFaults::EveryOther, 0, *m_now + ms);
            m_note(QStringLiteral("fault (%1): every other status read fails for %2 ms").arg(when).arg(ms));
        } else {
            const int ms = m_dice.between(1000, 6000);
            m_board.failReads(KitchenBoard::ReadFaults::All, 0, *m_now + ms);
            m_note(QStringLiteral("fault (%1): every status read fails for %2 ms").arg(when).arg(ms));
        }
    }
    void reset(const QString& when)
    {
        m_note(QStringLiteral("fault (%1): the board resets").arg(when));
        m_board.reset();
    }

    KitchenBoard& m_board;
    KitchenDice& m_dice;
    KitchenDice m_slow;
    // This kitchen's board is slow now and then.
    bool m_slowBoard;
    Note m_note;
    const qint64* m_now;
    bool m_active = false;
    qint64 m_nextLag = 0;
    QString m_hurtStep;
    // When the last cooking record written was a stop, else -1.
    qint64 m_stopWrittenAt = -1;
};
