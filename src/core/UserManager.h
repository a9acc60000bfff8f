#pragma once

// Users, access codes and the panel's current security level. Every screen
// change the user interface asks for passes through here: the screen's
// required level is compared with the current one, and a code is asked for
// when it is not enough.

#include "core/BaseManager.h"
#include "core/User.h"

#include <initializer_list>
#include <memory>
#include <vector>

class BaseScreenSwitcher;

class UserManager : public BaseManager
{
    Q_OBJECT
public:
    struct ScreenLevel
    {
        ScreenLevel(int screen, int level, bool setsLevel = true)
            : screen(screen), level(level), setsLevel(setsLevel) {}
        int screen;
        int level;
        bool setsLevel;
    };

    // The security levels; the same numbers as PasswordViewController's.
    enum Level { Infinite = 0, Clerk = 1, Manager = 2, Service = 3, Developer = 4 };

    UserManager(BaseScreenSwitcher* switcher, QObject* parent = nullptr);
    ~UserManager() override;

    // The main program's table of screen levels.
    static std::vector<ScreenLevel> mainProgramScreenLevels();

    void reconfigure(SettingsInterface& settings) override;

public slots:
    virtual void setScreen(int screen);
    virtual void back();
    virtual int authenticate(const QString& code);
    virtual bool checkPassword(const QString& code);
    virtual bool checkPassword(const QString& code, int level);
    // Sets the manager's code without any check (start-up, tests).
    virtual void setPassword(const QString& code);
    virtual void addScreenLevel(const UserManager::ScreenLevel& level);
    virtual void setScreenLevels(std::initializer_list<UserManager::ScreenLevel> levels);
    void setScreenLevels(const std::vector<UserManager::ScreenLevel>& levels);
    virtual void addUser(const User& user);
    virtual int getSecurityLevel() const;
    virtual bool hasPassword() const;
    virtual void setSecurityLevel(int level);

    // The code change the user interface asks for: allowed at manager level
    // or above, and only after the current manager code (when there is one)
    // was confirmed with checkPassword since the last change. Returns
    // whether the code was changed.
    bool changePassword(const QString& code);

    int getPendingScreen() const;

signals:
    void securityLevelChanged();
    void passwordRequired();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
