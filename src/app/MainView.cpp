/*
 * Builds the program's window, whose size follows the root QML object.
 */
#include "app/MainView.h"

MainView::MainView(QWindow* parent)
    : BaseView(parent)
{
    setResizeMode(QQuickView::SizeViewToRootObject);
    setTitle(QStringLiteral("Kavrel"));
}
