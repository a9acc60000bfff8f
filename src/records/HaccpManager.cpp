/*
 * Forwards the public calls to Impl, which does the recording and exporting. Construction already
 * settles an unfinished clearing and picks the log file; init() then starts the logger's thread
 * and writes the first record.
 */
#include "records/HaccpManager.h"

#include "core/SettingsInterface.h"
#include "records/HaccpManagerImpl.h"

HaccpManager::HaccpManager(Oven* oven, IndividualCookingManager* individualCookingManager, SprindoManager*,
                           ParallelCookingManager* parallelCookingManager, CookingManager* cookingManager,
                           BaseScreenSwitcher*, CleaningManager* cleaningManager, ErrorHandler* errorHandler,
                           ShutdownManager* shutdownManager, QObject* parent, Timer* dataTimer,
                           std::function<QDateTime()> clock, Timer* syncTimer, const QString& usbFolder)
    : BaseManager(parent)
    , d(new Impl(this, oven, individualCookingManager, parallelCookingManager, cookingManager, cleaningManager,
                 errorHandler, shutdownManager, dataTimer, std::move(clock), syncTimer, usbFolder))
{
}

HaccpManager::~HaccpManager()
{
    // Impl has no QObject parent, so it is freed here; its destructor waits until the logger's
    // thread has ended.
    delete d;
}

QString HaccpManager::exportHACCP(QString const& folder, bool clear)
{
    return d->exportHACCP(folder, clear);
}

void HaccpManager::syncHandedOver(std::function<void(bool synced)> done)
{
    d->syncHandedOver(std::move(done));
}

void HaccpManager::init()
{
    d->start();
}

void HaccpManager::reconfigure(SettingsInterface& settings)
{
    Setting& setting = settings.get(QStringLiteral("logging"), QStringLiteral("logDataInterval"));
    if (!setting.isValid())
        setting.setValue(Impl::DefaultDataInterval);
    // Impl clamps the value and reads it when the data timer starts, so a timer already running
    // keeps its old interval.
    d->setDataInterval(setting.toInt());
}
