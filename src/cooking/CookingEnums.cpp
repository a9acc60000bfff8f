/*
 * Hands the parent to QObject, which deletes this object with it.
 */
#include "cooking/CookingEnums.h"

CookingEnums::CookingEnums(QObject* parent)
    : QObject(parent)
{
}
