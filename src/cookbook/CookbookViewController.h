/*
 * Presents a cookbook screen to QML through properties, invokable getters, slots and signals, with
 * its working data kept behind the private Impl. A page reads the lists, header and control area
 * as properties and reads them again when the matching notify signal fires. Requests such as
 * itemClicked are signals as well, carrying ids, names or image URLs as arguments. Some properties
 * share one signal: statusChanged covers controlAreaState and tabSelectionVisible, headerChanged
 * covers the title and the icon, so a change to either value needs that signal.
 */
#pragma once

// What the cookbook pages see of the cookbook: the lists, the selection, the
// header and the tab, and the page's state machine that turns taps into edits.

#include "core/BaseViewController.h"

#include <QString>

class CookbookManager;

class CookbookViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ getModel NOTIFY modelChanged)
    Q_PROPERTY(QObject* filterModel READ getFilterModel NOTIFY filterModelChanged)
    Q_PROPERTY(QObject* imagesModel READ getImagesModel NOTIFY imagesModelChanged)
    Q_PROPERTY(QObject* modelIdModel READ getModelIdModel CONSTANT)
    Q_PROPERTY(QObject* modelIdRecipesModel READ getModelIdRecipesModel CONSTANT)
    Q_PROPERTY(QString selectedItemId READ getSelectedItemId NOTIFY selectionChanged)
    Q_PROPERTY(QString headerTitle READ getHeaderTitle NOTIFY headerChanged)
    Q_PROPERTY(QString headerIconSource READ getHeaderIconSource NOTIFY headerChanged)
    Q_PROPERTY(QString controlAreaState READ getControlAreaState NOTIFY statusChanged)
    Q_PROPERTY(bool tabSelectionVisible READ isTabSelectionVisible NOTIFY statusChanged)
    Q_PROPERTY(QString searchFilter READ getSearchFilter WRITE setSearchFilter NOTIFY searchFilterChanged)
    Q_PROPERTY(QString cookbookStorageDirectory READ getCookbookStorageDirectory CONSTANT)
    Q_PROPERTY(QString cookbookImportExportDirectory READ getCookbookImportExportDirectory CONSTANT)
    Q_PROPERTY(int selectedTab READ getSelectedTab NOTIFY tabChanged)
public:
    // The numbers are written out, so inserting a state does not silently renumber the ones after
    // it. Q_ENUM makes the names available to the meta-object system, for example when a value is
    // printed with qDebug.
    enum Status {
        ShowNothing = 0,
        ShowAllRecipes = 1,
        ShowProductGroups = 2,
        ShowGroupEntries = 3,
        ShowFavorites = 4,
        ShowEditAllRecipes = 5,
        ShowEditAllGroups = 6,
        ShowEditGroupEntries = 7,
        ShowEditFavorites = 8,
        ShowEditSortingGroups = 9,
        ShowEditSortingEntries = 10,
        ShowEditSelectedItem = 11,
        ShowEditSelectedItemAllRecipes = 12,
    };
    Q_ENUM(Status)

    CookbookViewController(CookbookManager& cookbookManager, const QString& importExportDirectory,
                           QObject* parent = nullptr);
    // Must be defined in a source file where Impl is a complete type, since this header only
    // forward declares it.
    ~CookbookViewController() override;

    Status getStatus() const;

    QObject* getModel() const;
    QObject* getFilterModel() const;
    QObject* getImagesModel() const;
    // Declared CONSTANT, as is modelIdRecipesModel: a binding reads the pointer once, so the same
    // object has to be returned for the controller's lifetime. The rows inside it may still change
    // through the model's own signals.
    QObject* getModelIdModel() const;
    QObject* getModelIdRecipesModel() const;
    QString getSelectedItemId() const;
    QString getHeaderTitle() const;
    QString getHeaderIconSource() const;
    QString getControlAreaState() const;
    bool isTabSelectionVisible() const;
    QString getSearchFilter() const;
    QString getCookbookStorageDirectory() const;
    QString getCookbookImportExportDirectory() const;
    int getSelectedTab() const;

    // Called as a method, not bound as a property: it has no notify signal of its own, so a
    // binding that calls it must also depend on something like selectedItemId to be evaluated
    // again.
    Q_INVOKABLE QString getSelectedItemName();
    Q_INVOKABLE QString getSelectedItemImageId();

public slots:
    void retranslate() override;
    void registerTypes() override;
    void loadCookbookImages();
    void loadUsbImages();
    void setSearchFilter(QString searchFilter);
    // True when the page handled Back itself; false lets the page be left.
    bool handleBackClick();

signals:
    // Qt signals are public, so a page can raise one by calling it like a method on the
    // controller.
    void tabSelected(int tabId);
    void itemClicked(QString itemId, int indexInList);
    void editItemClicked();
    void sortItemsClicked();
    void sortItemsFinishedClicked();
    void recipeSelected(QString recipeId);
    void createProductGroupClicked(QString groupName, QString imageUrl);
    void changeItemNameAndImageClicked(QString groupName, QString imageUrl);
    void deleteSelectedItemClicked();
    void cookbookSelected(QString newCookbook);
    void cookbookCreated(QString newCookbook);
    void cookbookDeleted(QString cookbookToDelete);
    void homeClicked();
    void modelIdSelected(QString currentModelId);
    void modelIdAssigned(QString currentModelId, QString recipeId);
    void saveModelsRequested();

    void modelChanged();
    void statusChanged();
    void selectionChanged();
    void imagesModelChanged();
    void headerChanged();
    void searchFilterChanged();
    void filterModelChanged();
    void tabChanged();
    // A selection, creation or deletion of a cookbook file has finished
    // (they run behind the saves): the file lists are to be read again.
    void cookbookFileOperationFinished(bool ok);
    // For the recipe editor's pages; the main program connects nothing.
    void usbImagesRequested(QString recipeName);

private:
    class Impl;
    Impl* d;
};
