/*
 * Answers the edition's questions with fixed values and creates the cleaning manager; the three
 * hooks at the end are empty because this edition adds nothing to the model, view or QML engine.
 */
#include "app/Q9StandardEdition.h"

#include "cleaning/CleaningManagerImplementation.h"

QSize Q9StandardEdition::defaultSize() const
{
    return QSize(480, 800);
}

bool Q9StandardEdition::isCompact() const
{
    return false;
}

CleaningManager* Q9StandardEdition::createCleaningManager(Oven* oven, SIBCommunicationInterface* link,
                                                          ErrorHandler* errorHandler)
{
    return new CleaningManagerImplementation(oven, link, errorHandler, nullptr);
}

void Q9StandardEdition::addManagers(BaseDomainModel&) {}

void Q9StandardEdition::addViewControllers(BaseView&) {}

void Q9StandardEdition::prepareEngine(QQmlEngine&) {}
