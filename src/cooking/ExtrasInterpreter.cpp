/*
 * Each flag is worked out on request by wrapping the stored word in a temporary Step::Extras, so
 * no decoded flag is kept that could fall out of step with the word.
 */
#include "cooking/ExtrasInterpreter.h"

#include "cookbook/Step.h"

ExtrasInterpreter::ExtrasInterpreter(QObject* parent)
    : QObject(parent)
{
}

// Only the base bit of a levelled extra counts.
bool ExtrasInterpreter::getReducedPower() const { return Step::Extras(m_extras).isReducedPower(); }
bool ExtrasInterpreter::getGreaseSeparation() const { return Step::Extras(m_extras).isGreaseSeparation(); }
bool ExtrasInterpreter::getLowTemperature() const { return Step::Extras(m_extras).isLowTemperature(); }
bool ExtrasInterpreter::getEco() const { return Step::Extras(m_extras).isEco(); }
bool ExtrasInterpreter::getDeltaT() const { return Step::Extras(m_extras).isDeltaT(); }
bool ExtrasInterpreter::isHotSmoker() const { return Step::Extras(m_extras).isHotSmoker(); }

void ExtrasInterpreter::setExtras(int stepExtras)
{
    // Writing the word already held emits nothing, so bindings are not evaluated again for no
    // change.
    if (stepExtras == m_extras)
        return;
    m_extras = stepExtras;
    emit extrasChanged();
}
