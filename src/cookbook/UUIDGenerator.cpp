/*
 * Draws a fresh random UUID from Qt on each call and keeps no state.
 */
#include "cookbook/UUIDGenerator.h"

#include <QUuid>

QString UUIDGenerator::create()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
