/*
 * Binds each listed name to a null object in the root context and then throws, so the function
 * never returns normally.
 */
#include "app/DebugView.h"

#include <QQmlContext>
#include <string>

DebugView::DebugView(QWindow* parent)
    : BaseView(parent)
{
}

void DebugView::trickToGetCodeCompletionInQml()
{
    static const char* const names[] = {
        "cookbookViewController", "stepListViewController", "cookingViewController", "cleaningViewController",
        "errorHandlerViewController", "soundSettingsViewController", "soundViewController", "keyboardViewController",
        "networkManagerViewController", "localeViewController", "ovenConfigViewController", "passwordViewController",
        "moviesViewController", "serviceViewController", "tro", "screenSwitcher", "dbgPanel", "ovenViewController",
        "trayViewController", "sprindoViewController", "automatedCookingViewController", "importExportViewController",
        "userSettingsViewController", "finalCheckQXViewController",
    };
    // The cast selects the QObject pointer overload, so each name stands for an object without an
    // instance behind it.
    for (const char* name : names)
        rootContext()->setContextProperty(QString::fromLatin1(name), static_cast<QObject*>(nullptr));
    // The thrown type is std::string, so a handler for std::exception does not catch it.
    throw std::string("DO NOT CALL THIS! this is for code completion only!");
}
