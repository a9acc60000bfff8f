/*
 * Runs the editor's file dialogs and acts on their answers: a cookbook is read into or written
 * from the cookbook manager's current cookbook, and a picture file goes to the image cache or to
 * the cooking controller. Work starts from signals wired in the constructor, partly this object's
 * own and partly the cookbook controller's. The flows that show a dialog treat an empty file name
 * as cancelled and stop without a message. The chosen oven type is kept in the settings, in the
 * oven configuration model and in a member that the property reads.
 */
#include "editor/PlenvariumViewController.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookFiles.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookImportExportFactory.h"
#include "cookbook/CookbookManager.h"
#include "cookbook/CookbookViewController.h"
#include "cookbook/ProtectedCookbookImportExport.h"
#include "cooking/CookingViewController.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsInterface.h"
#include "editor/EditorDialogsImplementation.h"
#include "ovenconfig/OvenConfigModel.h"
#include "ovenconfig/OvenConfigViewController.h"

#include <QFileInfo>

namespace {

const QString kGroup = QStringLiteral("device");
const QString kType = QStringLiteral("type");
constexpr int kAllRecipesTab = 2;

using Factory = CookbookImportExportFactory;

} // namespace

// Delegates to the constructor below, so the wiring exists once; the new dialogs object gets its
// parent there.
PlenvariumViewController::PlenvariumViewController(CookbookManager& cookbook, Q9ScreenSwitcher& switcher,
                                                   CookingViewController& cooking,
                                                   CookbookViewController& cookbookController,
                                                   OvenConfigViewController& ovenConfigController, QObject* parent)
    : PlenvariumViewController(cookbook, switcher, cooking, cookbookController, ovenConfigController, parent,
                               new EditorDialogsImplementation)
{
}

PlenvariumViewController::PlenvariumViewController(CookbookManager& cookbook, Q9ScreenSwitcher& switcher,
                                                   CookingViewController& cooking,
                                                   CookbookViewController& cookbookController,
                                                   OvenConfigViewController& ovenConfigController, QObject* parent,
                                                   EditorDialogs* dialogs)
    : BaseViewController(parent)
    , m_cookbook(cookbook)
    , m_switcher(switcher)
    , m_cooking(cooking)
    , m_cookbookController(cookbookController)
    , m_ovenConfigController(ovenConfigController)
    , m_dialogs(dialogs)
{
    // As a child object the dialogs are deleted with this controller, so the destructor has
    // nothing to do for them.
    m_dialogs->setParent(this);
    // The file flows run a modal dialog's own event loop: queued, so that
    // the touch that asked for them has been handled by the page first.
    connect(this, &PlenvariumViewController::openClicked, this, &PlenvariumViewController::openCookbook,
            Qt::QueuedConnection);
    connect(this, &PlenvariumViewController::saveClicked, this, &PlenvariumViewController::saveCookbook,
            Qt::QueuedConnection);
    // No dialog runs in this slot, so it needs no queueing.
    connect(this, &PlenvariumViewController::deviceTypeSelected, this, &PlenvariumViewController::selectDeviceType);
    connect(&m_cookbookController, &CookbookViewController::usbImagesRequested, this,
            &PlenvariumViewController::saveRecipeWithImageFile, Qt::QueuedConnection);
}

PlenvariumViewController::~PlenvariumViewController() = default;

// The text is also an identity: saveCookbook compares the entry selected in the dialog with a
// fresh result of this method to learn the format. Both sides must therefore be built here. A type
// without an entry gives an empty string.
QString PlenvariumViewController::filterEntry(int type) const
{
    const QString extension = Factory().getFileExtension(Factory::Type(type));
    switch (type) {
    case Factory::TypeSQLite: return tr("Cookbook (*%1)").arg(extension);
    case Factory::TypeProtected: return tr("Protected Cookbook (*%1)").arg(extension);
    case Factory::TypeQ7: return tr("morvaKey Cookbook (*%1)").arg(extension);
    case Factory::TypeCSV: return tr("CSV (*%1)").arg(extension);
    default: return QString();
    }
}

QString PlenvariumViewController::getFilterString() const
{
    // One arg() call with four texts fills the places in a single pass, so a percent sign inside
    // an entry is not taken for another place.
    return QStringLiteral("%1;; %2;; %3;; %4")
        .arg(filterEntry(Factory::TypeSQLite), filterEntry(Factory::TypeProtected), filterEntry(Factory::TypeQ7),
             filterEntry(Factory::TypeCSV));
}

void PlenvariumViewController::reconfigure(SettingsInterface& settings)
{
    // StandardOven is the default handed in for a type that is not stored yet.
    settings.getGroup(kGroup).getValueOrSetSetting(kType, m_deviceType, int(StandardOven));
    emit deviceTypeChanged();
}

void PlenvariumViewController::selectDeviceType(int deviceType)
{
    // Without settings the choice still applies to the running program, it is just not stored.
    if (SettingsInterface* settings = getSettings()) {
        settings->getGroup(kGroup).set(kType, deviceType);
        settings->save();
    }
    OvenConfigModel* config = m_ovenConfigController.getOvenConfigModel();
    // Both flags are written on each change, so the previous type's flag is cleared:
    // BasicVariantOven gives false and true, StandardOven gives false twice.
    config->setTolk(deviceType == CompactOven);
    config->setBrevante(deviceType == BasicVariantOven);
    // The member changes before the signal, because listeners read the property again when it
    // arrives.
    m_deviceType = deviceType;
    emit deviceTypeChanged();
}

void PlenvariumViewController::openCookbook()
{
    const QString file = m_dialogs->openFileName(tr("Open Cookbook"), getFilterString());
    if (file.isEmpty())
        return;
    bool opened = false;
    // The file name alone decides the format. A protected file needs a key first, so it is read
    // here; other files go through the manager.
    if (Factory().getCookbookTypeByFilename(file) == Factory::TypeProtected) {
        QString key;
        if (!m_dialogs->askKey(false, &key))
            return;
        ProtectedCookbookImportExport reader;
        reader.setKey(key);
        // Read aside: a wrong key or a broken file leaves the open cookbook
        // exactly as it was.
        Cookbook read;
        opened = reader.importCookbook(file, &read);
        if (opened) {
            // The merge goes straight to the cookbook and not through a call on the manager, so
            // the manager's change signal is emitted by hand afterwards.
            m_cookbook.getCurrentCookbook()->merge(&read, Cookbook::MergeReplaceDiffering);
            emit m_cookbook.cookbookChanged();
        }
    } else {
        opened = m_cookbook.loadCookbook(file);
    }
    if (opened)
        showAllRecipes();
    else
        m_dialogs->inform(tr("The cookbook \"%1\" could not be opened.").arg(file));
}

void PlenvariumViewController::saveCookbook()
{
    // Goes in as the preselected entry and comes back as the one the user chose.
    QString selected = filterEntry(Factory::TypeSQLite);
    QString name = m_dialogs->saveFileName(tr("Save Cookbook"), getFilterString(), &selected);
    if (name.isEmpty())
        return;

    // Under the protected entry the cookbook is always written protected,
    // whatever the name names. Under the others the format follows the name,
    // as every reader of the file decides it; only a name that names no
    // format takes the extension of the entry.
    Factory factory;
    const QString protectedExtension = factory.getFileExtension(Factory::TypeProtected);
    bool appended = false;
    if (selected == filterEntry(Factory::TypeProtected)) {
        // A name that already ends in the extension stays as typed, and then the dialog's own
        // question about replacing the file was about the right name.
        if (!name.endsWith(protectedExtension)) {
            name += protectedExtension;
            appended = true;
        }
    } else if (factory.getCookbookTypeByFilename(name) == Factory::TypeNone) {
        name += factory.getFileExtension(selected == filterEntry(Factory::TypeCSV) ? Factory::TypeCSV
                                                                                    : Factory::TypeSQLite);
        appended = true;
    }
    // The dialog asked about the name typed, not about this one.
    if (appended && QFileInfo::exists(name)
        && !m_dialogs->confirm(tr("\"%1\" exists already. Replace it?").arg(name)))
        return;

    // Worked out again from the final name, which may have gained an extension above.
    const Factory::Type type = factory.getCookbookTypeByFilename(name);
    QSharedPointer<CookbookImportExport> writer = factory.getByType(type);
    if (type == Factory::TypeProtected) {
        QString key;
        // Cancelling the key ends the save before anything is written.
        if (!m_dialogs->askKey(true, &key))
            return;
        // The static cast is unchecked: it relies on the factory giving the protected writer for
        // the protected type.
        writer.staticCast<ProtectedCookbookImportExport>()->setKey(key);
    }
    // The null test comes first, so a type without a writer ends in the same message as a failed
    // write.
    if (!writer || !CookbookFiles::writeAtomically(name, m_cookbook.getCurrentCookbook(), *writer))
        m_dialogs->inform(tr("The cookbook could not be saved as \"%1\".").arg(name));
}

void PlenvariumViewController::showAllRecipes()
{
    m_switcher.setScreen(Q9ScreenSwitcher::Cookbook);
    // The signal belongs to the cookbook controller and is emitted on its behalf, so its listeners
    // change the tab.
    emit m_cookbookController.tabSelected(kAllRecipesTab);
}

// Shared by both picture flows; the result is empty when the user cancels. The patterns are listed
// in both cases for systems where file names are case sensitive.
QString PlenvariumViewController::askImageFile()
{
    return m_dialogs->openFileName(tr("Open Image"),
                                   tr("Image Files (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)"));
}

QString PlenvariumViewController::chooseImage()
{
    const QString file = askImageFile();
    if (file.isEmpty())
        return QString();
    const QSharedPointer<RecipeImage> image = CookbookImageManager::get().getImageByUrl(file);
    // No image object and an image without pixels both count as unreadable.
    if (!image || image->getImage().isNull()) {
        m_dialogs->inform(tr("The picture \"%1\" could not be read.").arg(file));
        return QString();
    }
    // The address names the picture by its ID, not by the path of the file it came from.
    return CookbookImageManager::urlPrefix + image->getID();
}

// Cancelling the picture also drops the save request, as the cooking controller is asked only once
// there is a file.
void PlenvariumViewController::saveRecipeWithImageFile(const QString& recipeName)
{
    const QString file = askImageFile();
    if (!file.isEmpty())
        emit m_cooking.saveRecipeClicked(recipeName, file);
}
