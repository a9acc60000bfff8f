/*
 * Passes the parent to QObject; the questions themselves are left to subclasses.
 */
#include "editor/EditorDialogs.h"

EditorDialogs::EditorDialogs(QObject* parent)
    : QObject(parent)
{
}
