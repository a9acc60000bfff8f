#pragma once

// Faults a test has asked for, one per coming register reply: refused,
// damaged in shape, or held back for a while. A fault may be meant for the
// requests that cover one register only; the others pass it by.

#include <QQueue>
#include <QString>
#include <QStringList>

class FaultQueue
{
public:
    enum class Kind {
        Fail,      // the request is refused and not carried out
        Short,     // first reply part one byte short
        Long,      // first reply part one byte long
        NoParts,   // a reply without parts
        ExtraPart, // one part more than the reply should have
        BadCount,  // the framing announces one part more than it holds
        Garbage,   // bytes that do not decode as a multi-part message
        Late,      // the right reply, after a delay
    };

    struct Fault {
        Kind kind = Kind::Fail;
        int delayMs = 0;
        int address = -1; // any request
    };

    static bool parseKind(const QString& name, Kind* kind);
    static QString name(Kind kind);
    static QStringList names();

    void add(Kind kind, int count, int delayMs, int address = -1);
    // The first pending fault for a request of count registers from
    // address; false when none is.
    bool takeNext(int address, int count, Fault* fault);
    void clear() { m_faults.clear(); }
    int size() const { return m_faults.size(); }

private:
    QQueue<Fault> m_faults;
};
