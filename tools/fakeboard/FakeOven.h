#pragma once

// The oven the fake control board plays: its bank of holding registers, set
// up as an idle oven, and the board's reactions to what the panel writes.

#include <QElapsedTimer>
#include <QString>
#include <QVector>

class EventLog;

class FakeOven
{
public:
    static constexpr int RegisterCount = 2048;

    // One write of the panel, kept for tests.
    struct Write {
        qint64 msecs = 0; // since the fake started
        QString source;   // the transport: "sim" or "rtu"
        int address = 0;
        QVector<quint16> values;
    };

    explicit FakeOven(EventLog& log);

    // Back to the power-on image; forgets the writes and the counters.
    void powerUp();

    // A register transaction of the panel. False (and nothing done) when the
    // range leaves the bank.
    bool read(int address, int count, quint16* destination) const;
    bool write(const QString& source, int address, int count, const quint16* values);

    // A change on the board's side (a test, the demo door): no reaction, no
    // entry in the write log.
    bool set(int address, const QVector<quint16>& values);
    quint16 value(int address) const;

    // The simulator's digital inputs, as the demo door toggles them.
    bool setDigitalInput(int input, bool on);

    const QVector<Write>& writes() const { return m_writes; }
    void clearWrites() { m_writes.clear(); }
    qint64 elapsed() const { return m_clock.elapsed(); }

    int restarts() const { return m_restarts; }
    int shutdownAcknowledgements() const { return m_shutdownAcks; }

    static QVector<quint16> powerOnImage();

private:
    void react(int address, int count, quint16 shutdownStatusBefore);
    void restart();

    EventLog& m_log;
    QVector<quint16> m_bank;
    QVector<Write> m_writes;
    QElapsedTimer m_clock;
    int m_restarts = 0;
    int m_shutdownAcks = 0;
};
