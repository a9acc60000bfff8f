/*
 * Decides which screens open at the current security level and which need a code first.
 * setScreen() either switches or remembers the screen and emits passwordRequired(); authenticate()
 * then sets the level of the matching user and tries that screen again. Users sit in a map by key,
 * and codes are compared as hashes. Changing an existing manager code takes a checkPassword()
 * first, whose confirmation lasts until the level or the code changes.
 */
#include "core/UserManager.h"

#include "core/BaseScreenSwitcher.h"
#include "core/Hash.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsInterface.h"

#include <QMap>

#include <cstdio>

namespace {

const QString kGroup = QStringLiteral("password");
const QString kManagerKey = QStringLiteral("manager");

// The built-in users whose codes are fixed on the panel. Their codes are kept
// in the settings as hashes, so a service organisation can change them; the
// defaults are the codes every panel ships with.
struct BuiltInUser
{
    // The key identifies the user in the map and in the settings, so it must be unique. The name
    // need not be: two entries are called "service".
    const char* key;
    const char* name;
    int level;
    const char* defaultCode;
};

const BuiltInUser kBuiltInUsers[] = {
    {"developer", "developer", UserManager::Developer, "604293"},
    {"service", "service", UserManager::Service, "730416"},
    {"retro_service", "service", UserManager::Service, "3817"},
};

} // namespace

struct UserManager::Impl
{
    BaseScreenSwitcher* switcher = nullptr;
    QMap<int, ScreenLevel> screenLevels;
    QMap<QString, User> users;
    int securityLevel = 1;
    // -1 means that no screen is waiting for a code.
    int pendingScreen = 0;
    // The manager's current code was confirmed since the last change.
    bool managerCodeConfirmed = false;

    User& manager() { return users[kManagerKey]; }
    // Relies on the entry being there, as find() would otherwise give the end iterator. The
    // constructor inserts it and no method removes users.
    const User& manager() const { return users.find(kManagerKey).value(); }
};

UserManager::UserManager(BaseScreenSwitcher* switcher, QObject* parent)
    : BaseManager(parent)
    , d(std::make_unique<Impl>())
{
    d->switcher = switcher;
    for (const BuiltInUser& user : kBuiltInUsers)
        d->users.insert(QLatin1String(user.key), User(QLatin1String(user.name), QLatin1String(user.defaultCode), user.level));
    d->users.insert(kManagerKey, User(kManagerKey, QString(), Manager));
    setSecurityLevel(Manager);
}

UserManager::~UserManager() = default;

// The last value, setsLevel, says whether opening the screen also sets the security level to the
// screen's own. Cleaning, Settings and Service leave the level as it is.
std::vector<UserManager::ScreenLevel> UserManager::mainProgramScreenLevels()
{
    return {
        {Q9ScreenSwitcher::Main, Manager, true},
        {Q9ScreenSwitcher::Cooking, Manager, true},
        {Q9ScreenSwitcher::Cookbook, Manager, true},
        {Q9ScreenSwitcher::Sprindo, Clerk, true},
        {Q9ScreenSwitcher::SprindoAutomated, Clerk, true},
        {Q9ScreenSwitcher::Cleaning, Clerk, false},
        {Q9ScreenSwitcher::Settings, Manager, false},
        {Q9ScreenSwitcher::Service, Service, false},
    };
}

void UserManager::reconfigure(SettingsInterface& settings)
{
    SettingsGroup& group = settings.getGroup(kGroup);
    for (const BuiltInUser& user : kBuiltInUsers) {
        QString hash;
        group.getValueOrSetSetting(QLatin1String(user.key), hash, Hash::sha1sum(QLatin1String(user.defaultCode)));
        // Hashes are compared as plain text, so blanks or capitals in the settings would prevent a
        // match.
        d->users[QLatin1String(user.key)].setHash(hash.trimmed().toLower());
    }

    Setting& stored = group.get(QStringLiteral("sprindo"));
    // With no stored hash the manager is set to have no code. setPassword() returns early if that
    // is already so, and otherwise saves the change.
    if (!stored.isValid() || stored.toString().isEmpty())
        setPassword(QString());
    else
        d->manager().setHash(stored.toString());
}

void UserManager::setScreen(int screen)
{
    // Cleared first, so a new request replaces one still waiting for a code.
    d->pendingScreen = -1;
    const auto it = d->screenLevels.constFind(screen);
    // A screen without an entry opens at any level and leaves the level alone.
    if (it == d->screenLevels.constEnd()) {
        d->switcher->setScreen(screen);
        return;
    }
    const ScreenLevel entry = it.value();
    // While the manager has no code, screens up to manager level open without a check, even from a
    // lower level. Higher ones, such as Service, still go through the comparison below.
    if (!d->manager().hasPassword() && entry.level <= Manager) {
        d->switcher->setScreen(screen);
        if (entry.setsLevel)
            setSecurityLevel(entry.level);
        return;
    }
    if (d->securityLevel < entry.level) {
        d->pendingScreen = screen;
        emit passwordRequired();
        return;
    }
    // The level is at least the screen's by now, so this can only lower it or keep it: a service
    // user who opens Cooking goes on as manager.
    if (entry.setsLevel)
        setSecurityLevel(entry.level);
    d->switcher->setScreen(screen);
}

void UserManager::back()
{
    setScreen(d->switcher->getOldScreen());
}

// Users are tried in key order and the first match decides the level. An unknown code changes
// neither the level nor the waiting screen. The result is the level after any screen change, so a
// service code entered for a waiting Cookbook screen returns Manager.
int UserManager::authenticate(const QString& code)
{
    const QString hash = Hash::sha1sum(code);
    for (auto it = d->users.cbegin(); it != d->users.cend(); ++it) {
        if (it.value().getPassword() != hash)
            continue;
        setSecurityLevel(it.value().getSecurityLevel());
        // Goes through the full check again: if the new level is still too low, the screen waits
        // on and passwordRequired() is emitted once more.
        if (d->pendingScreen >= 0)
            setScreen(d->pendingScreen);
        break;
    }
    return getSecurityLevel();
}

// Leaves the security level alone and accepts the code of any user, but only some matches count as
// a confirmation for changePassword().
bool UserManager::checkPassword(const QString& code)
{
    const QString hash = Hash::sha1sum(code);
    for (auto it = d->users.cbegin(); it != d->users.cend(); ++it) {
        if (it.value().getPassword() != hash)
            continue;
        // Confirms the old code for a following change: the manager's own
        // code, or one of a user who stands above the manager.
        if (it.key() == kManagerKey || it.value().getSecurityLevel() > Manager)
            d->managerCodeConfirmed = true;
        return true;
    }
    return false;
}

// Unlike the other overload, this one raises or lowers the level to that of the user found. A
// match below the wanted level is passed over and the search goes on, as another user may have the
// same code. A waiting screen is not opened.
bool UserManager::checkPassword(const QString& code, int level)
{
    const QString hash = Hash::sha1sum(code);
    for (auto it = d->users.cbegin(); it != d->users.cend(); ++it) {
        if (it.value().getPassword() != hash || it.value().getSecurityLevel() < level)
            continue;
        setSecurityLevel(it.value().getSecurityLevel());
        return true;
    }
    return false;
}

// Makes no check of level or confirmation; changePassword() does that before it calls this.
void UserManager::setPassword(const QString& code)
{
    const QString hash = Hash::sha1sum(code);
    User& manager = d->manager();
    if (manager.getPassword() == hash)
        return;
    manager.setHash(hash);
    d->managerCodeConfirmed = false;
    // Without settings the new code holds only in memory.
    if (SettingsInterface* settings = getSettings()) {
        settings->getGroup(kGroup).set(QStringLiteral("sprindo"), hash);
        settings->save();
    }
}

bool UserManager::changePassword(const QString& code)
{
    // While the manager has no code, every manager screen is open to anyone
    // at the panel; a level of 1 (after a quick-start screen) must not keep
    // a new oven from ever getting its first code.
    if (!d->manager().hasPassword()) {
        setPassword(code);
        return true;
    }
    if (d->securityLevel < Manager) {
        std::fprintf(stderr, "access code not changed: level %d is below manager\n", d->securityLevel);
        return false;
    }
    if (d->manager().hasPassword() && !d->managerCodeConfirmed) {
        std::fprintf(stderr, "access code not changed: the current code was not confirmed\n");
        return false;
    }
    setPassword(code);
    // Needed when the new code equals the old one: setPassword() then returns early and would
    // leave the confirmation standing.
    d->managerCodeConfirmed = false;
    return true;
}

// The first entry for a screen wins; later ones are ignored, so overrides have to be added before
// the general table.
void UserManager::addScreenLevel(const ScreenLevel& level)
{
    if (!d->screenLevels.contains(level.screen))
        d->screenLevels.insert(level.screen, level);
}

void UserManager::setScreenLevels(std::initializer_list<ScreenLevel> levels)
{
    for (const ScreenLevel& level : levels)
        addScreenLevel(level);
}

void UserManager::setScreenLevels(const std::vector<ScreenLevel>& levels)
{
    for (const ScreenLevel& level : levels)
        addScreenLevel(level);
}

// Filed under its name, so a user named like an existing key, such as "manager" or "service", is
// not added.
void UserManager::addUser(const User& user)
{
    if (!d->users.contains(user.getName()))
        d->users.insert(user.getName(), user);
}

int UserManager::getSecurityLevel() const
{
    return d->securityLevel;
}

bool UserManager::hasPassword() const
{
    return d->manager().hasPassword();
}

void UserManager::setSecurityLevel(int level)
{
    // Setting the same level again emits nothing and keeps a confirmation already made.
    if (level == d->securityLevel)
        return;
    d->securityLevel = level;
    // A confirmation belongs to the session that made it.
    d->managerCodeConfirmed = false;
    emit securityLevelChanged();
}

int UserManager::getPendingScreen() const
{
    return d->pendingScreen;
}
