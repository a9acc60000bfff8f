/*
 * Registers the class with QML for its screen numbers only; creating one there fails with the
 * message given.
 */
#include "core/Q9ScreenSwitcher.h"

#include <QQmlEngine>

Q9ScreenSwitcher::Q9ScreenSwitcher(QObject* parent)
    : BaseScreenSwitcher(parent)
{
    qmlRegisterUncreatableType<Q9ScreenSwitcher>(
        "Brannovale", 1, 0, "ScreenSwitcher",
        QStringLiteral("There is only one screen switcher; it is created natively and QML reaches it as \"screenSwitcher\"."));
}
