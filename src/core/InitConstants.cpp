/*
 * Supplies the invalid-integer marker and a shared instance, created on first use and never
 * deleted.
 */
#include "core/InitConstants.h"

#include <limits>

InitConstants::InitConstants(QObject* parent)
    : QObject(parent)
{
}

int InitConstants::INVALID_INT() const
{
    return std::numeric_limits<int>::max();
}

InitConstants* InitConstants::getInstance()
{
    static InitConstants* instance = new InitConstants;
    return instance;
}
