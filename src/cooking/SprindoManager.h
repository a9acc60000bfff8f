#pragma once

// The quick-start (Sprindo) service behind both quick-start screens: the
// selected product group and recipe, the placing of that recipe on a shelf
// of the parallel cooking manager or its removal, the lock the automated
// screen sets while it works on its own, the settings of the group "sprg",
// and the cloud's quick-start errors turned into oven errors.

#include "core/BaseManager.h"

#include <QList>
#include <QString>

#include <memory>

class CookbookManager;
class ErrorHandler;
class ParallelCookingManager;
class ProductGroup;
class Recipe;

class SprindoManager : public BaseManager
{
    Q_OBJECT
public:
    struct ExternalError
    {
        int type = 0;
        int code = 0;
        int subcode = 0;
        QString message;

        void set(int newType, int newCode, int newSubcode, const QString& newMessage)
        {
            type = newType;
            code = newCode;
            subcode = newSubcode;
            message = newMessage;
        }
    };

    static constexpr int DefaultTrays = 6;
    // The main code under which the cloud's quick-start errors are raised.
    static constexpr int CloudErrorMainCode = 42;

    // Neither collaborator is owned.
    SprindoManager(ParallelCookingManager* parallelCookingManager, ErrorHandler* errorHandler,
                   QObject* parent = nullptr);
    ~SprindoManager() override;

    static QString getConfigNamespace();

    void init() override;
    void reconfigure(SettingsInterface& settings) override;

public slots:
    virtual void selectGroup(const QString& id);
    virtual void selectRecipe(const QString& id);
    // A tray index outside the tray list is ignored.
    virtual void requestCancelWhileCooking(int trayIndex);
    // Puts the selected recipe on an Empty tray, replaces the recipe of a
    // Finished one, takes it off any other; an index outside the tray list
    // is ignored.
    virtual void selectTray(int trayIndex);
    // A shelf touched on the panel: a Finished one has its food taken off
    // (the page asks the cook to do so), never loaded again; any other
    // goes through selectTray.
    virtual void touchTray(int trayIndex);
    virtual void stop();
    // Looked up by id in the current cookbook on each call: never a pointer
    // into a cookbook that was replaced.
    virtual ProductGroup* getSelectedGroup() const;
    virtual Recipe* getSelectedRecipe() const;
    virtual void updateAvailableRecipes();
    virtual QList<Recipe*> getAvailableRecipes() const;
    virtual int getMode() const;
    virtual int getPreheatMode() const;
    virtual int getProgressMode() const;
    virtual bool isAutomatedCookingAvailable() const;
    virtual void clearSelection();
    virtual SprindoManager::ExternalError getExternalError() const;
    virtual void blockCookingRequests();
    virtual void unblockCookingRequests();
    virtual void handleExternalError(int type, int code, int subcode, int subCode2);
    virtual ErrorHandler* getErrorHandler();

signals:
    void groupSelected(QString gid);
    void recipeSelected(QString id);
    void traySelected(int trayIndex);
    // rid is the recipe's name.
    void trayLoaded(int tray, QString rid);
    void trayUnloaded(int tray);
    // rid is the recipe's id.
    void trayRecipeIncompatible(int tray, QString rid);
    void readyForCooking();
    void noLongerReadyForCooking();
    void externalErrorReceived(int type, int code, int subcode, int subCode2);
    void recipeRemovedWhileCooking(int trayIndex);

private:
    void onCookbookChanged();

    struct Private;
    std::unique_ptr<Private> d;
};
