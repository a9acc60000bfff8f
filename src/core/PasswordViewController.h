#pragma once

// QML's door to users and access levels: navigation requests, the code pad,
// the manager's code and the current security level.

#include "core/BaseViewController.h"

class UserManager;

class PasswordViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(bool hasPassword READ hasPassword NOTIFY passwordChanged)
    Q_PROPERTY(int securityLevel READ securityLevel NOTIFY securityLevelChanged)
    Q_PROPERTY(bool isManager READ isManager NOTIFY securityLevelChanged)
    Q_PROPERTY(bool isService READ isService NOTIFY securityLevelChanged)
    Q_PROPERTY(bool isDeveloper READ isDeveloper NOTIFY securityLevelChanged)
public:
    enum SecurityLevel { Infinite = 0, Clerk = 1, Manager = 2, Service = 3, Developer = 4 };
    Q_ENUM(SecurityLevel)

    explicit PasswordViewController(UserManager* manager, QObject* parent = nullptr);

    bool hasPassword() const;
    int securityLevel() const;
    bool isManager() const { return securityLevel() > Clerk; }
    bool isService() const { return securityLevel() > Manager; }
    bool isDeveloper() const { return securityLevel() > Service; }

    Q_INVOKABLE bool checkPassword(const QString& password);
    Q_INVOKABLE bool checkPasswordSecurityLevel(const QString& password, int securityLevel);
    Q_INVOKABLE void authenticate();

    void registerTypes() override;

signals:
    // Emitted by QML.
    void passwordChanged(const QString& newPassword);
    void passwordEntered(const QString& pwd);
    void setScreen(int screenId);
    void back();
    // To QML.
    void passwordRequired();
    void securityLevelChanged(int securityLevel);
    // A code change the user manager refused (level too low, or the
    // current code not confirmed first).
    void passwordChangeRefused();

private:
    UserManager* m_manager;
};
