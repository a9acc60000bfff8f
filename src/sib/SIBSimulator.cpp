#include "sib/SIBSimulator.h"

SIBSimulator::SIBSimulator(QObject* parent)
    : SIBCommunicationInterface(parent)
{
    m_clock.start();
}

void SIBSimulator::requestVersion()
{
    emit versionReceived(SibAdapter::Version());
}
