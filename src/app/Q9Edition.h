#pragma once

// What sets one build of the main program apart from another: the default
// display geometry, the compact-oven flag of the oven configuration, the
// cleaning service, and what the build adds to the model, the view and the
// QML engine. The application is assembled once, for every build; each
// build hands it its edition.

#include <QSize>

class BaseDomainModel;
class BaseView;
class CleaningManager;
class ErrorHandler;
class Oven;
class QQmlEngine;
class SIBCommunicationInterface;

class Q9Edition
{
public:
    virtual ~Q9Edition();

    // The view's size when the command line names none.
    virtual QSize defaultSize() const = 0;
    // Forced into every oven configuration the program receives.
    virtual bool isCompact() const = 0;
    // The cleaning service, created where the application creates it and
    // handed to everyone who needs one; the model adopts it.
    virtual CleaningManager* createCleaningManager(Oven* oven, SIBCommunicationInterface* link,
                                                   ErrorHandler* errorHandler) = 0;
    // Managers of the build's own, added after the import/export manager.
    virtual void addManagers(BaseDomainModel& model) = 0;
    // View controllers of the build's own, registered after all others.
    virtual void addViewControllers(BaseView& view) = 0;
    // Called on the view's engine right before the root QML file loads.
    virtual void prepareEngine(QQmlEngine& engine) = 0;
};
