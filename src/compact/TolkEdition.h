#pragma once

// The compact edition (Kiveta): a landscape 800 × 480 panel, every oven
// configuration marked compact, cleaning through the local cleaning gateway,
// the gateway's version for the screens, and the QML tree "qmlTolk" laid
// over the main program's.

#include "app/Q9Edition.h"
#include "core/QmlOverlay.h"

class TolkCleaningManager;
class TolkGatewayManager;

class TolkEdition : public Q9Edition
{
public:
    TolkEdition();

    QSize defaultSize() const override;
    bool isCompact() const override;
    // Creates the gateway link, then the cleaning manager on it.
    CleaningManager* createCleaningManager(Oven* oven, SIBCommunicationInterface* link,
                                           ErrorHandler* errorHandler) override;
    // The gateway link, last of all managers: its init() runs after the
    // oven is configured.
    void addManagers(BaseDomainModel& model) override;
    // "tolkViewController", over the gateway and the cleaning manager.
    void addViewControllers(BaseView& view) override;
    // Installs the overlay; the engine does not own it, so it lives here.
    void prepareEngine(QQmlEngine& engine) override;

    // Null before createCleaningManager().
    TolkGatewayManager* getGateway() const { return m_gateway; }

private:
    QmlOverlay m_overlay;
    // Owned by the model once added.
    TolkGatewayManager* m_gateway = nullptr;
    // Owned by the application; null before createCleaningManager().
    TolkCleaningManager* m_cleaning = nullptr;
};
