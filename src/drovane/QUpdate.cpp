#include "drovane/QUpdate.h"

QUpdate::QUpdate(QObject* parent, const UpdateTimings& timings, const Clock& clock)
    : QObject(parent), timings(timings), clock(clock)
{
}
