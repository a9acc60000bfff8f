#pragma once

// The oven configuration and tunables for QML ("ovenConfigViewController"):
// leaving a settings page that announces itself saves both to the board.

#include "core/BaseViewController.h"

class OvenConfigManager;
class OvenConfigModel;
class TunableGroupsModel;
class UserManager;

class OvenConfigViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject* tunablesModel READ getTunablesModel CONSTANT)
    Q_PROPERTY(OvenConfigModel* ovenConfig READ getOvenConfigModel CONSTANT)

public:
    explicit OvenConfigViewController(OvenConfigManager* manager, QObject* parent = nullptr);

    QObject* getTunablesModel() const;
    OvenConfigModel* getOvenConfigModel() const;

    // The source of the current security level for the service-level
    // actions (configuration edits, the reset of the tunables).
    void setUserManager(UserManager* userManager);

public slots:
    void registerTypes() override;

signals:
    void resetTunablesRequested();

private:
    void resetTunables();
    void saveAll();

    OvenConfigManager* m_manager;
    OvenConfigModel* m_ovenConfig;
    TunableGroupsModel* m_tunables;
    UserManager* m_userManager = nullptr;
};
