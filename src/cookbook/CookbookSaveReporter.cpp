/*
 * Passes each cookbookSaveFailed of the manager on as a timed message; the connection ends with
 * the reporter, so the notification manager, held by address only, must live at least as long.
 */
#include "cookbook/CookbookSaveReporter.h"

#include "cookbook/CookbookManager.h"
#include "core/NotificationManager.h"

CookbookSaveReporter::CookbookSaveReporter(CookbookManager& manager, NotificationManager& notifications,
                                           QObject* parent)
    : QObject(parent)
{
    NotificationManager* target = &notifications;
    connect(&manager, &CookbookManager::cookbookSaveFailed, this,
            [target] { target->showMessage(message(), messageSeconds); });
}

QString CookbookSaveReporter::message()
{
    return tr("The cookbook could not be saved. The last changes are not stored yet.");
}
