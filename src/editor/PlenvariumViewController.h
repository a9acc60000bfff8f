#pragma once

// The recipe editor's own controller: opens a cookbook file, saves the
// current cookbook in a chosen format, gives a recipe or group a picture
// from a file, and keeps which oven (standard, compact, basic variant) the
// cooking screens imitate.

#include "core/BaseViewController.h"

#include <QString>

class CookbookManager;
class CookbookViewController;
class CookingViewController;
class EditorDialogs;
class OvenConfigViewController;
class Q9ScreenSwitcher;

class PlenvariumViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int deviceType READ getDeviceType NOTIFY deviceTypeChanged)
public:
    enum DeviceType { StandardOven = 0, CompactOven = 1, BasicVariantOven = 2 };
    Q_ENUM(DeviceType)

    // The dialogs are the modal widgets dialogs.
    PlenvariumViewController(CookbookManager& cookbook, Q9ScreenSwitcher& switcher, CookingViewController& cooking,
                             CookbookViewController& cookbookController, OvenConfigViewController& ovenConfigController,
                             QObject* parent = nullptr);
    // Takes ownership of the dialogs.
    PlenvariumViewController(CookbookManager& cookbook, Q9ScreenSwitcher& switcher, CookingViewController& cooking,
                             CookbookViewController& cookbookController, OvenConfigViewController& ovenConfigController,
                             QObject* parent, EditorDialogs* dialogs);
    ~PlenvariumViewController() override;

    int getDeviceType() const { return m_deviceType; }
    QString getFilterString() const;

    // Asks for a picture file and puts it in the picture cache: its
    // "image://cookbook/" address, or empty when none was chosen or read.
    Q_INVOKABLE QString chooseImage();

public slots:
    void reconfigure(SettingsInterface& settings) override;
    void openCookbook();
    void saveCookbook();
    void showAllRecipes();

signals:
    void openClicked();
    void saveClicked();
    void deviceTypeSelected(int deviceType);
    void deviceTypeChanged();

private:
    void selectDeviceType(int deviceType);
    void saveRecipeWithImageFile(const QString& recipeName);
    QString askImageFile();
    bool openProtected(const QString& file);
    QString filterEntry(int type) const;

    CookbookManager& m_cookbook;
    Q9ScreenSwitcher& m_switcher;
    CookingViewController& m_cooking;
    CookbookViewController& m_cookbookController;
    OvenConfigViewController& m_ovenConfigController;
    EditorDialogs* m_dialogs;
    int m_deviceType = StandardOven;
};
