/*
 * Joins the settings pages to the configuration manager. It owns the two models QML reads,
 * refreshes both when the manager reports a change, and saves when a page signals its exit. A
 * reset of the tunables comes in as a signal from QML and is checked against the security level
 * before it reaches the manager.
 */
#include "ovenconfig/OvenConfigViewController.h"

#include "core/SettingsInterface.h"
#include "core/UserManager.h"
#include "ovenconfig/OvenConfigManager.h"
#include "ovenconfig/OvenConfigModel.h"
#include "ovenconfig/TunableGroupsModel.h"

#include <QQmlEngine>

#include <cstdio>

// The manager must not be null, since its tunables table is fetched during construction.
OvenConfigViewController::OvenConfigViewController(OvenConfigManager* manager, QObject* parent)
    : BaseViewController(parent)
    , m_manager(manager)
    , m_ovenConfig(new OvenConfigModel(manager, this))
    , m_tunables(new TunableGroupsModel(manager->getTunableParameters(), this))
{
    // The property type must be known before any page reads it, registered
    // with QML or not.
    qRegisterMetaType<OvenConfigModel*>();
    // A changed configuration touches both models: the first re-announces its properties, the
    // second rebuilds its rows.
    connect(manager, &OvenConfigManager::configurationChanged, this, [this] {
        emit m_ovenConfig->ovenConfigChanged();
        m_tunables->refresh();
    });
    connect(this, &BaseViewController::screenExited, this, &OvenConfigViewController::saveAll);
    connect(this, &OvenConfigViewController::resetTunablesRequested, this, &OvenConfigViewController::resetTunables);
}

QObject* OvenConfigViewController::getTunablesModel() const
{
    return m_tunables;
}

OvenConfigModel* OvenConfigViewController::getOvenConfigModel() const
{
    return m_ovenConfig;
}

void OvenConfigViewController::setUserManager(UserManager* userManager)
{
    m_userManager = userManager;
    // The model checks the level of its own edits, so it needs the same user manager as the reset
    // here.
    m_ovenConfig->setUserManager(userManager);
}

void OvenConfigViewController::registerTypes()
{
    qmlRegisterUncreatableType<OvenConfigModel>("Brannovale", 1, 0, "OvenConfigModel", QString());
}

void OvenConfigViewController::resetTunables()
{
    // The entry is offered at service level only; the signal comes from QML.
    const int level = m_userManager ? m_userManager->getSecurityLevel() : -1;
    if (level < UserManager::Service) {
        std::fprintf(stderr, "warning: reset of the tunables refused at security level %d\n", level);
        return;
    }
    m_manager->resetTunablesToDefault();
}

void OvenConfigViewController::saveAll()
{
    m_manager->save();
    // The settings store is optional and is saved whatever the manager's save() returned.
    if (SettingsInterface* settings = getSettings()) {
        if (!settings->save())
            std::fprintf(stderr, "warning: settings could not be saved\n");
    }
}
