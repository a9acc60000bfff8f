/*
 * Hands the main program the parts that make it the compact edition. The gateway link and the
 * cleaning manager are created together, and the view controller later gets both.
 * createCleaningManager() has to come before addManagers() and addViewControllers(), which pass on
 * the pointers it stores.
 */
#include "compact/TolkEdition.h"

#include "compact/TolkCleaningManager.h"
#include "compact/TolkGatewayManager.h"
#include "compact/TolkViewController.h"
#include "core/BaseDomainModel.h"
#include "core/BaseView.h"

TolkEdition::TolkEdition()
    : m_overlay(QStringLiteral("qmlTolk"))
{
}

QSize TolkEdition::defaultSize() const
{
    return QSize(800, 480);
}

bool TolkEdition::isCompact() const
{
    return true;
}

CleaningManager* TolkEdition::createCleaningManager(Oven* oven, SIBCommunicationInterface*,
                                                    ErrorHandler* errorHandler)
{
    m_gateway = new TolkGatewayManager(errorHandler, nullptr);
    // The cast selects the constructor that takes a parent; a bare nullptr would match Timer*
    // equally well.
    m_cleaning = new TolkCleaningManager(m_gateway, oven, errorHandler, static_cast<QObject*>(nullptr));
    return m_cleaning;
}

void TolkEdition::addManagers(BaseDomainModel& model)
{
    model.addManager(m_gateway);
}

void TolkEdition::addViewControllers(BaseView& view)
{
    view.addViewController(QStringLiteral("tolkViewController"),
                           new TolkViewController(m_gateway, m_cleaning, nullptr));
}

void TolkEdition::prepareEngine(QQmlEngine& engine)
{
    m_overlay.install(engine);
}
