/*
 * Keeps the pending faults in the order they were added and hands each out once, to the first
 * request that covers its register. One table ties the kinds to their text names, so parsing,
 * naming and listing agree.
 */
#include "FaultQueue.h"

namespace {

struct KindName {
    FaultQueue::Kind kind;
    const char* name;
};

const KindName kKinds[] = {
    { FaultQueue::Kind::Fail, "fail" },
    { FaultQueue::Kind::Short, "short" },
    { FaultQueue::Kind::Long, "long" },
    { FaultQueue::Kind::NoParts, "noparts" },
    { FaultQueue::Kind::ExtraPart, "extrapart" },
    { FaultQueue::Kind::BadCount, "badcount" },
    { FaultQueue::Kind::Garbage, "garbage" },
    { FaultQueue::Kind::Late, "late" },
};

} // namespace

bool FaultQueue::parseKind(const QString& name, Kind* kind)
{
    for (const KindName& k : kKinds) {
        if (name == QLatin1String(k.name)) {
            *kind = k.kind;
            return true;
        }
    }
    return false;
}

QString FaultQueue::name(Kind kind)
{
    for (const KindName& k : kKinds) {
        if (k.kind == kind)
            return QLatin1String(k.name);
    }
    return QString();
}

QStringList FaultQueue::names()
{
    QStringList list;
    for (const KindName& k : kKinds)
        list << QLatin1String(k.name);
    return list;
}

// A count of zero or less queues nothing.
void FaultQueue::add(Kind kind, int count, int delayMs, int address)
{
    for (int i = 0; i < count; ++i)
        m_faults.enqueue(Fault { kind, delayMs, address });
}

bool FaultQueue::takeNext(int address, int count, Fault* fault)
{
    for (int i = 0; i < m_faults.size(); ++i) {
        const int at = m_faults.at(i).address;
        // A negative address matches any request. Address 20 matches a request for 3 registers
        // from 18 (18 to 20), but not one for 2; a fault passed over keeps its place.
        if (at < 0 || (at >= address && at < address + count)) {
            *fault = m_faults.takeAt(i);
            return true;
        }
    }
    return false;
}
