#pragma once

// The main program's application object and the only place where the system
// is assembled: transport and link, managers, model, view and controllers.
// When the constructor returns the whole object graph exists; only start()
// remains. Every build of the program is assembled here; its edition
// supplies what sets it apart.

#include "core/BaseApplication.h"

class ErrorHandler;
class Q9Edition;
class Q9Model;
class Q9Options;

class Q9Application : public BaseApplication
{
    Q_OBJECT
public:
    // The main program (Kavrel).
    Q9Application(SettingsInterface* settings, const Q9Options& options);
    // The edition is used while the constructor runs and must outlive the
    // application (it may own what the view's engine uses).
    Q9Application(SettingsInterface* settings, const Q9Options& options, Q9Edition& edition);
    ~Q9Application() override;

    Q9Model* getQ9Model() const;

    // Which active errors restrict which cooking features.
    void setupLimiter(ErrorHandler* handler);

public slots:
    BaseDomainModel* getModel() const override;
};
