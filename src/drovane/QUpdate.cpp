/*
 * Keeps the timings and clock and builds the limits that archives are listed and extracted within,
 * calling dataPartitionBytes() afresh each time.
 */
#include "drovane/QUpdate.h"

#include "drovane/Partitions.h"

QUpdate::QUpdate(QObject* parent, const UpdateTimings& timings, const Clock& clock)
    : QObject(parent), timings(timings), clock(clock)
{
}

ExtractLimits QUpdate::extractLimits() const
{
    ExtractLimits limits;
    limits.clock = &clock;
    limits.listMs = timings.archiveListLimitMs;
    limits.extractMs = timings.archiveExtractLimitMs;
    limits.partitionBytes = dataPartitionBytes();
    return limits;
}
