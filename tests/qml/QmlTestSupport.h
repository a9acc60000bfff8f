#pragma once

// Shared by the QML tests: collects every warning Qt or QML prints, so a test
// can fail on any of them, and walks the item tree of a scene.
#include <QImage>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace QmlTestSupport {

// Installs the collecting handler (the previous one still prints).
void collectWarnings();
// Returns the warnings collected since the last call and forgets them.
QStringList takeWarnings();

// Renders with the software scene graph: the offscreen platform has no GL.
void useSoftwareRendering();

// Renders the next frame of the window and returns it (empty on failure).
// Also settles layouts: positioners place their children while rendering.
QImage renderFrame(QQuickWindow* window);

// Every item below (and including) the given one, depth first.
QList<QQuickItem*> allItems(QQuickItem* root);

// The items of one QML type ("QQuickText", "QQuickMouseArea") that are visible.
QList<QQuickItem*> visibleItemsOf(QQuickItem* root, const char* className);

} // namespace QmlTestSupport
