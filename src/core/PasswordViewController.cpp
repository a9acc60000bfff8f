/*
 * Relays QML's signals to the user manager and the manager's signals back to QML, keeping no
 * access state of its own. The queries are plain calls to the manager, which therefore has to
 * outlive their use.
 */
#include "core/PasswordViewController.h"

#include "core/UserManager.h"

#include <QQmlEngine>

PasswordViewController::PasswordViewController(UserManager* manager, QObject* parent)
    : BaseViewController(parent)
    , m_manager(manager)
{
    // A code change from the user interface is checked natively.
    connect(this, &PasswordViewController::passwordChanged, manager, [this, manager](const QString& code) {
        // The manager returns its verdict as a bool, so a lambda is needed to turn a refusal into
        // a signal for QML.
        if (!manager->changePassword(code))
            emit passwordChangeRefused();
    });
    connect(this, &PasswordViewController::passwordEntered, manager, &UserManager::authenticate);
    connect(this, &PasswordViewController::setScreen, manager, &UserManager::setScreen);
    connect(this, &PasswordViewController::back, manager, &UserManager::back);
    connect(manager, &UserManager::passwordRequired, this, &PasswordViewController::passwordRequired);
    // The manager's signal is used only as a trigger; the level sent on is read from the manager
    // at that moment.
    connect(manager, &UserManager::securityLevelChanged, this,
            [this] { emit securityLevelChanged(m_manager->getSecurityLevel()); });
}

bool PasswordViewController::hasPassword() const
{
    return m_manager->hasPassword();
}

int PasswordViewController::securityLevel() const
{
    return m_manager->getSecurityLevel();
}

bool PasswordViewController::checkPassword(const QString& password)
{
    return m_manager->checkPassword(password);
}

bool PasswordViewController::checkPasswordSecurityLevel(const QString& password, int securityLevel)
{
    return m_manager->checkPassword(password, securityLevel);
}

void PasswordViewController::authenticate()
{
    // Checks no code itself. It raises the manager's own signal, which the constructor's
    // connection brings back to QML as passwordRequired().
    emit m_manager->passwordRequired();
}

void PasswordViewController::registerTypes()
{
    qmlRegisterUncreatableType<PasswordViewController>(
        "Brannovale", 1, 0, "SecurityLevel",
        QStringLiteral("SecurityLevel only carries the security levels; the controller is \"passwordViewController\"."));
}
