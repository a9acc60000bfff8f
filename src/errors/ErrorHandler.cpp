/*
 * Registers Error with Qt's type system, so that queued signals can carry it.
 */
#include "errors/ErrorHandler.h"

ErrorHandler::ErrorHandler(QObject* parent)
    : BaseManager(parent)
{
    qRegisterMetaType<Error>("Error");
}
