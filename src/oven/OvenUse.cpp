/*
 * Asks the other process's callback at each start, so no busy state is stored here.
 */
#include "oven/OvenUse.h"

OvenUse::OvenUse(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<OvenUse::Process>("OvenUse::Process");
}

void OvenUse::setHolds(Process process, Holds holds)
{
    m_holds[process] = std::move(holds);
}

bool OvenUse::isHeldBy(Process process) const
{
    // Calling an empty std::function would throw, hence the test first.
    const Holds& holds = m_holds[process];
    return holds && holds();
}

bool OvenUse::mayStart(Process process)
{
    if (!isHeldBy(process == Cooking ? Cleaning : Cooking))
        return true;
    emit refused(process);
    return false;
}
