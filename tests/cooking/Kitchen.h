#pragma once

// One schedule of the simulated kitchen, from one seed: the panel boots on
// a behaving board; then the cook works and the board misbehaves for a
// while; then the board behaves again, the runs go on, the panel's picture
// must come to match the board's, and at last the cook frees the oven and
// starts a new cooking. Everything moves on one clock, 50 ms a step; the
// panel reads the board's status every 100 to 300 ms and hears of it up to
// 400 ms later. After every step the watch judges what happened.

#include "KitchenBoard.h"
#include "KitchenCook.h"
#include "KitchenDice.h"
#include "KitchenFaults.h"
#include "KitchenPanel.h"
#include "KitchenTimers.h"
#include "KitchenWatch.h"
#include "ManualCookingClock.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

class Kitchen
{
public:
    static constexpr int StepMs = 50;

    explicit Kitchen(quint64 seed)
        : m_seed(seed), m_dice(seed), m_board(m_timers.nowPointer())
    {
        m_board.onLog = [this](const QString& line) {
            if (line.contains(QLatin1String("ignored")) || line.contains(QLatin1String("not simulated")))
                note(QStringLiteral("board says: ") + line);
        };
        m_panel = std::make_unique<KitchenPanel>(m_board, m_timers, m_clock);
        const auto noteIt = [this](const QString& line) { note(line); };
        m_watch = std::make_unique<KitchenWatch>(*m_panel, m_board, m_timers.nowPointer(), noteIt);
        m_cook = std::make_unique<KitchenCook>(*m_panel, m_board, m_dice, *m_watch, noteIt, m_timers.nowPointer());
        m_faults = std::make_unique<KitchenFaults>(m_board, m_dice, seed, noteIt, m_timers.nowPointer());
        m_board.beforeWrite = [this](int address, const QVector<quint16>& values) {
            m_faults->beforeWrite(address, values);
        };
    }

    ~Kitchen()
    {
        // The panel goes last; nothing it does on the way reaches the
        // watch (which lets go of what it hooked), the cook or the faults.
        m_board.beforeWrite = nullptr;
        m_board.onLog = nullptr;
        m_cook.reset();
        m_watch.reset();
        m_faults.reset();
        m_panel.reset();
    }

    // The whole schedule.
    void run()
    {
        // The oven stands as the last cooking left it: anywhere from cold to hot.
        const int chamber = m_dice.between(20, 230) * 100;
        m_board.oven().set(KitchenBoard::Chamber, { quint16(BoardPicture::KelvinOffset + chamber) });
        m_board.oven().set(KitchenBoard::CoreProbe, { quint16(BoardPicture::KelvinOffset + qMin(chamber, 6000)) });
        note(QStringLiteral("the chamber stands at %1 C").arg(chamber / 100));
        m_panel->boot();
        runFor(1500, Phase::Boot);
        m_panel->configured();
        m_cook->chooseFirstRecipe();
        runFor(500, Phase::Boot);

        const int busyMs = m_dice.between(60, 150) * 1000;
        note(QStringLiteral("the kitchen is busy for %1 s").arg(busyMs / 1000));
        m_faults->setActive(true);
        runFor(busyMs, Phase::Busy);
        m_faults->setActive(false);

        // The board behaves: the runs go on; a while later the panel's
        // picture must match the board's, and keep matching.
        const qint64 calm = now();
        m_watch->settle(calm + 25000, calm + 45000);
        runFor(45000, Phase::Calm);
        m_watch->stopSettling();

        // The last act: the cook frees the oven, then starts a cooking.
        note(QStringLiteral("the cook frees the oven"));
        const qint64 freeBy = now() + 300000;
        while (now() < freeBy && !m_cook->freeTheOven())
            runFor(1000, Phase::Calm);
        if (now() >= freeBy) {
            violate(QStringLiteral("d"), QStringLiteral("the oven was not free 300 s after the board behaved again"));
            return;
        }
        note(QStringLiteral("the cook starts a new cooking"));
        m_cook->startProbe();
        const qint64 startBy = now() + 40000;
        while (now() < startBy && !m_cook->probeRuns())
            runFor(StepMs, Phase::Calm);
        if (now() >= startBy) {
            violate(QStringLiteral("d"), QStringLiteral("a new cooking did not start on the board within 40 s"));
            return;
        }
        m_cook->stopProbe();
        runFor(15000, Phase::Calm);
        m_watch->finalChecks();
    }

    quint64 seed() const { return m_seed; }
    QStringList violations() const { return m_watch->violations() + m_ownViolations; }
    const QStringList& events() const { return m_events; }
    qint64 now() const { return m_timers.now(); }

private:
    enum class Phase { Boot, Busy, Calm };

    void note(const QString& line)
    {
        m_events << QStringLiteral("%1 %2").arg(double(now()) / 1000.0, 8, 'f', 2).arg(line);
    }
    void violate(const QString& property, const QString& text)
    {
        note(QStringLiteral("panel: ") + m_watch->describePanel());
        note(QStringLiteral("board: ") + m_board.picture().text());
        const QString line = QStringLiteral("%1: %2 (at %3 s)").arg(property, text).arg(double(now()) / 1000.0);
        m_ownViolations << line;
        note(QStringLiteral("VIOLATION ") + line);
    }

    void runFor(qint64 ms, Phase phase)
    {
        const qint64 end = now() + ms;
        while (now() < end)
            step(phase);
    }

    void step(Phase phase)
    {
        m_timers.setNow(now() + StepMs);
        m_clock.advanceMsecs(StepMs);
        m_board.tick();
        if (now() >= m_nextRead) {
            m_nextRead = now() + m_dice.between(2, 6) * StepMs;
            const int delay = m_dice.chance(0.1) ? m_dice.between(2, 8) * StepMs : m_dice.between(0, 2) * StepMs;
            m_panel->link.readStatus(now() + delay);
        }
        m_panel->link.deliverDue();
        m_timers.fireDue();
        m_panel->link.deliverDue();
        if (phase == Phase::Busy) {
            m_faults->tick(StepMs);
            if (now() >= m_nextAction) {
                m_nextAction = now() + m_dice.between(2, 80) * StepMs;
                m_cook->act();
                m_faults->afterCook();
            }
        }
        if (phase != Phase::Boot)
            m_cook->tick(phase == Phase::Calm);
        QCoreApplication::processEvents();
        m_panel->link.deliverDue();
        m_watch->afterEvent();
    }

    quint64 m_seed;
    KitchenDice m_dice;
    KitchenTimers m_timers;
    ManualCookingClock m_clock;
    KitchenBoard m_board;
    std::unique_ptr<KitchenPanel> m_panel;
    std::unique_ptr<KitchenWatch> m_watch;
    std::unique_ptr<KitchenCook> m_cook;
    std::unique_ptr<KitchenFaults> m_faults;
    QStringList m_events;
    QStringList m_ownViolations;
    qint64 m_nextRead = 0;
    qint64 m_nextAction = 0;
};
