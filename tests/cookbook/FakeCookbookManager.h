#pragma once

// A cookbook manager that holds its cookbook in memory and records what it
// is asked, in one log with the signals it sends (see log).

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"

#include <QStringList>

class FakeCookbookManager : public CookbookManager
{
public:
    FakeCookbookManager()
    {
        // Connected before any screen, so each signal is logged before the
        // screen reacts to it.
        connect(this, &CookbookManager::cookbookChanged, this, [this] { log << QStringLiteral("changed"); });
        connect(this, &CookbookManager::recipeSelected, this,
                [this](const QString& id) { log << QStringLiteral("cook:") + id; });
    }

    void setWorkingDirectory(const QString& folder) override { working = folder; }
    void setStorageDirectory(const QString& folder) override { storage = folder; }
    bool createNewCookbook(const QString& name) override { return record(QStringLiteral("create:") + name); }
    bool selectCookbook(const QString& name) override { return record(QStringLiteral("select:") + name); }
    bool deleteCookbook(const QString& name) override { return record(QStringLiteral("delete:") + name); }
    bool loadCookbook(const QString& path) override { return !record(QStringLiteral("load:") + path); }
    void saveCookbook(const QString& path) override { record(QStringLiteral("saveTo:") + path); }
    bool mergeCookbook(const QString& path) override { return !record(QStringLiteral("merge:") + path); }
    void asyncSave() override { record(QStringLiteral("save")); }
    void clearCookbook() override
    {
        cookbook.clear();
        emit cookbookChanged();
    }
    Cookbook* getCurrentCookbook() const override { return &cookbook; }
    QString getCurrentCookbookName() const override { return QStringLiteral("cookbook.db"); }
    QString getCurrentCookbookFilePath() const override { return working + QStringLiteral("/cookbook.db"); }
    bool containsUserGroups() const override { return cookbook.getAllProductGroups().size() > 1; }
    bool isFavoritesEmpty() const override { return cookbook.getFavoritesGroup()->isEmpty(); }
    QString getFavoritesId() const override { return Cookbook::favoritesID; }
    QString getWorkingDirectory() const override { return working; }
    QString getStorageDirectory() const override { return storage; }

    // Calls of the interface and signals, in order; the test may add its own.
    QStringList log;
    QString working = QStringLiteral("cookbook");
    QString storage = QStringLiteral("cookbooks");
    mutable Cookbook cookbook;

private:
    bool record(const QString& call)
    {
        log << call;
        return true;
    }
};
