#pragma once

// The main program's edition (Kavrel): an upright 480 × 800 panel, a
// standard oven, cleaning through the control board.

#include "app/Q9Edition.h"

class Q9StandardEdition : public Q9Edition
{
public:
    QSize defaultSize() const override;
    bool isCompact() const override;
    CleaningManager* createCleaningManager(Oven* oven, SIBCommunicationInterface* link,
                                           ErrorHandler* errorHandler) override;
    void addManagers(BaseDomainModel& model) override;
    void addViewControllers(BaseView& view) override;
    void prepareEngine(QQmlEngine& engine) override;
};
