/*
 * Answers the screens' questions from the gateway link and the cleaning manager, keeping no copy
 * of their state. Either may be null, which yields an empty version or false.
 */
#include "compact/TolkViewController.h"

#include "compact/TolkCleaningManager.h"
#include "compact/TolkGatewayManager.h"

TolkViewController::TolkViewController(TolkGatewayManager* gateway, TolkCleaningManager* cleaning, QObject* parent)
    : BaseViewController(parent)
    , m_gateway(gateway)
    , m_cleaning(cleaning)
{
    if (cleaning) {
        connect(cleaning, &CleaningManager::cleaningStartFailed, this, &TolkViewController::startFailureChanged);
        // A start that was sent resets the failure to None, so bindings must read it again here
        // too.
        connect(cleaning, &CleaningManager::cleaningStarted, this, &TolkViewController::startFailureChanged);
    }
}

QString TolkViewController::getSMVersion() const
{
    return m_gateway ? m_gateway->getSMVersion() : QString();
}

bool TolkViewController::isStartNotRunHere() const
{
    return m_cleaning && m_cleaning->getStartFailure() == TolkCleaningManager::StartFailure::NotRunHere;
}

bool TolkViewController::runsSpecialProgram(int number) const
{
    if (!m_cleaning || number < 1 || number > 4)
        return false;
    // The type the cleaning screen's controller loads for that number.
    return TolkCleaningManager::runsProgram(CleaningProfile::Type(CleaningProfile::WaterFlush + number - 1));
}
