#include "editor/NoErrorHandler.h"

NoErrorHandler::NoErrorHandler(QObject* parent)
    : ErrorHandler(parent)
{
}
