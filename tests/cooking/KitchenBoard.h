#pragma once

// The control board of the simulated kitchen: the fake board's oven model
// (FakeOven) run in-process on the kitchen's clock, behind a line with the
// faults of a real one: writes that take effect late (lag), writes refused,
// replies lost (the board took the write, its reply says it failed), writes
// answered but never acted on, failed status reads, and resets (back to
// idle, the power-on image, the reset flag raised as at power-on). Whoever
// watches is told every write, every change a write or the board's own
// clock makes, and every status read; the faults are counted, so that a
// watcher can tell whether any came since a moment it noted.

#include "BoardPicture.h"

#include "EventLog.h"
#include "FakeOven.h"

#include <QQueue>
#include <QVector>

#include <functional>

class KitchenBoard
{
public:
    static constexpr int OperatingModeRegister = 17;
    static constexpr int CookingStepRegister = 18;
    static constexpr int CookingStepWords = 21;
    static constexpr int CleaningStepRegister = 39;
    static constexpr int CleaningStepWords = 50;
    static constexpr int StatusFirstHalf = 120;
    static constexpr int StatusSecondHalf = 240;
    static constexpr int Chamber = 159;
    static constexpr int CoreProbe = 269;
    static constexpr int DigitalInputs = 166;
    static constexpr int ResetFlag = 136;

    // One write of the panel and what became of it.
    struct Write
    {
        quint64 id = 0;
        qint64 writtenAt = 0;
        int address = 0;
        QVector<quint16> values;
        bool refused = false;   // never taken; the reply says so
        bool replyLost = false; // taken; the reply says it failed
        bool ignored = false;   // answered, never acted on
        qint64 due = 0;
        bool applied = false;
        qint64 appliedAt = -1;
        bool dropped = false;   // waiting out the lag when the board reset
        // A cooking record taken in another operating mode than cooking: the
        // board ignored it.
        bool ignoredInMode = false;
        // The board's fault count once this write was answered (its own
        // fault, if any, included).
        quint64 faultsAfter = 0;
        // And once the board acted on it.
        quint64 faultsAtApply = 0;

        bool isCookingRecord() const { return address == CookingStepRegister && values.size() == CookingStepWords; }
        bool isCleaningRecord() const { return address == CleaningStepRegister && values.size() == CleaningStepWords; }
    };

    // Which status reads fail: the next few, every other one, or all, until
    // a time.
    enum class ReadFaults { None, Next, EveryOther, All };

    explicit KitchenBoard(const qint64* now) : m_now(now), m_oven(m_log)
    {
        m_log.setSink([this](const QString& line) {
            if (onLog && !line.startsWith(QLatin1String("kitchen write")))
                onLog(line);
        });
        m_oven.powerUp();
    }

    FakeOven& oven() { return m_oven; }
    const FakeOven& oven() const { return m_oven; }

    BoardPicture picture() const { return BoardPicture::of(m_oven); }

    // ------------------------------------------------------------ faults

    void setLag(int ms) { m_lagMs = qMax(0, ms); }
    int lag() const { return m_lagMs; }
    void refuseWrites(int count) { m_refuse = qMax(m_refuse, count); }
    void refuseWritesUntil(qint64 ms) { m_refuseUntil = qMax(m_refuseUntil, ms); }
    void loseReplies(int count) { m_loseReplies = qMax(m_loseReplies, count); }
    void ignoreWrites(int count) { m_ignore = qMax(m_ignore, count); }
    void failReads(ReadFaults kind, int count, qint64 untilMs)
    {
        m_readFaults = kind;
        m_readFailures = count;
        m_readFaultsUntil = untilMs;
    }
    // The board behaves from now on: no fault left armed (lag stays).
    void heal()
    {
        m_refuse = 0;
        m_refuseUntil = 0;
        m_loseReplies = 0;
        m_ignore = 0;
        m_readFaults = ReadFaults::None;
        m_readFailures = 0;
    }
    bool isHealthy() const
    {
        return m_refuse == 0 && m_refuseUntil <= *m_now && m_loseReplies == 0 && m_ignore == 0
            && !readsFailNow();
    }

    // Back to idle and the power-on image, as after a loss of the board's
    // power: the writes still waiting are lost, and the board says it was
    // reset (its reset flag) until the panel clears the flag. The chamber
    // keeps its heat and the door stays as it is.
    void reset()
    {
        ++m_faults;
        const BoardPicture before = picture();
        const quint16 chamber = m_oven.value(Chamber);
        const quint16 core = m_oven.value(CoreProbe);
        const bool open = before.doorOpen;
        QVector<quint64> dropped;
        for (Write& write : m_waiting) {
            write.dropped = true;
            dropped << write.id;
        }
        m_waiting.clear();
        m_oven.powerUp();
        m_oven.set(Chamber, { chamber });
        m_oven.set(CoreProbe, { core });
        m_oven.setDigitalInput(0, !open);
        ++m_resets;
        if (onReset)
            onReset(before, dropped);
    }
    int resets() const { return m_resets; }
    bool isResetFlagRaised() const { return m_oven.value(ResetFlag) != 0; }

    // Every fault so far: a write refused, answered and ignored or its reply
    // lost, a failed status read, a reset. (A late board is no fault.)
    quint64 faults() const { return m_faults; }

    void setDoorOpen(bool open)
    {
        const BoardPicture before = picture();
        m_oven.setDigitalInput(0, !open);
        if (onMoved)
            onMoved(before, picture());
    }

    // ------------------------------------------------------------ the line

    bool read(int address, int count, unsigned short* destination)
    {
        bool ok = true;
        if (address == StatusFirstHalf) {
            m_cycleFails = readsFailNow() && takeReadFailure();
            ok = !m_cycleFails;
            ++m_reads;
            if (m_cycleFails)
                ++m_faults;
        } else if (address == StatusSecondHalf) {
            ok = !m_cycleFails;
        }
        if (!ok)
            return false;
        if (!m_oven.read(address, count, destination))
            return false;
        if (address == StatusFirstHalf && onRead)
            onRead(picture());
        return true;
    }

    // The board answered the last write that it refused it.
    bool isLastWriteRefused() const { return m_lastWriteRefused; }

    bool write(int address, int count, const unsigned short* source)
    {
        if (beforeWrite)
            beforeWrite(address, QVector<quint16>(source, source + count));
        Write write;
        write.id = ++m_writeIds;
        write.writtenAt = *m_now;
        write.address = address;
        write.values = QVector<quint16>(source, source + count);
        if (m_refuse > 0 || m_refuseUntil > *m_now) {
            if (m_refuse > 0)
                --m_refuse;
            write.refused = true;
        } else if (m_ignore > 0) {
            --m_ignore;
            write.ignored = true;
        } else if (m_loseReplies > 0) {
            --m_loseReplies;
            write.replyLost = true;
        }
        if (write.refused || write.ignored || write.replyLost)
            ++m_faults;
        write.faultsAfter = m_faults;
        if (!write.refused && !write.ignored) {
            write.due = qMax(*m_now + m_lagMs, m_waiting.isEmpty() ? qint64(0) : m_waiting.last().due);
            m_waiting.enqueue(write);
        }
        m_lastWriteRefused = write.refused;
        if (onWritten)
            onWritten(write);
        if (m_lagMs == 0)
            applyDue();
        return !write.refused && !write.replyLost;
    }

    // ------------------------------------------------------------ the clock

    // The kitchen's clock has moved on: late writes take effect, the
    // board's own clock counts whole seconds.
    void tick()
    {
        applyDue();
        while (m_boardSecond + 1000 <= *m_now) {
            m_boardSecond += 1000;
            const BoardPicture before = picture();
            m_oven.advance(1);
            m_oven.clearWrites();
            const BoardPicture after = picture();
            if (onMoved && !(before == after))
                onMoved(before, after);
            applyDue();
        }
    }

    bool hasWaitingWrites() const { return !m_waiting.isEmpty(); }
    // The writes the board has taken and not acted on yet, in order.
    const QQueue<Write>& waitingWrites() const { return m_waiting; }
    // The last cooking step (not a stop) and cleaning record it acted on (a
    // step taken in another operating mode than cooking it ignores).
    const Write& lastCookingStep() const { return m_lastCookingStep; }
    const Write& lastCleaningRecord() const { return m_lastCleaningRecord; }

    // ------------------------------------------------------------ watchers

    // A write of the panel arrives: faults may be armed for it.
    std::function<void(int address, const QVector<quint16>& values)> beforeWrite;
    std::function<void(const Write&)> onWritten;
    std::function<void(const Write&, const BoardPicture&, const BoardPicture&)> onApplied;
    std::function<void(const BoardPicture&, const BoardPicture&)> onMoved;
    // The board reset: what it ran before, the writes it had taken and lost.
    std::function<void(const BoardPicture&, const QVector<quint64>& dropped)> onReset;
    // A status read that succeeded (its first half), with what it found.
    std::function<void(const BoardPicture&)> onRead;
    std::function<void(const QString&)> onLog;

private:
    bool readsFailNow() const
    {
        switch (m_readFaults) {
        case ReadFaults::None:
            return false;
        case ReadFaults::Next:
            return m_readFailures > 0;
        case ReadFaults::EveryOther:
        case ReadFaults::All:
            return m_readFaultsUntil > *m_now;
        }
        return false;
    }
    bool takeReadFailure()
    {
        switch (m_readFaults) {
        case ReadFaults::Next:
            if (--m_readFailures <= 0)
                m_readFaults = ReadFaults::None;
            return true;
        case ReadFaults::EveryOther:
            m_skipOne = !m_skipOne;
            return m_skipOne;
        case ReadFaults::All:
            return true;
        case ReadFaults::None:
            break;
        }
        return false;
    }

    void applyDue()
    {
        while (!m_waiting.isEmpty() && m_waiting.head().due <= *m_now) {
            Write write = m_waiting.dequeue();
            const BoardPicture before = picture();
            const bool cookingMode = m_oven.value(OperatingModeRegister) == 0;
            m_oven.write(QStringLiteral("kitchen"), write.address, write.values.size(), write.values.constData());
            m_oven.clearWrites();
            write.applied = true;
            write.appliedAt = *m_now;
            write.faultsAtApply = m_faults;
            write.ignoredInMode = write.isCookingRecord() && !cookingMode;
            if (write.isCookingRecord() && write.values[0] != 0 && cookingMode)
                m_lastCookingStep = write;
            else if (write.isCleaningRecord())
                m_lastCleaningRecord = write;
            if (onApplied)
                onApplied(write, before, picture());
        }
    }

    const qint64* m_now;
    EventLog m_log;
    FakeOven m_oven;
    qint64 m_boardSecond = 0;
    quint64 m_writeIds = 0;
    bool m_lastWriteRefused = false;
    QQueue<Write> m_waiting;
    int m_lagMs = 0;
    int m_refuse = 0;
    qint64 m_refuseUntil = 0;
    int m_loseReplies = 0;
    int m_ignore = 0;
    ReadFaults m_readFaults = ReadFaults::None;
    int m_readFailures = 0;
    qint64 m_readFaultsUntil = 0;
    bool m_skipOne = false;
    bool m_cycleFails = false;
    int m_reads = 0;
    int m_resets = 0;
    quint64 m_faults = 0;
    Write m_lastCookingStep;
    Write m_lastCleaningRecord;
};
