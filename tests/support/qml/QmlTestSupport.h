#pragma once

// Shared by the QML tests: collects every warning Qt or QML prints, so a test
// can fail on any of them, walks the item tree of a scene and touches items.
#include <QImage>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QtGlobal>

namespace QmlTestSupport {

// Software rendering and the collecting handler: once per test program,
// before the first window.
void prepare();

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

// The first item of that object name below (and including) root, delegates
// included; null when there is none.
QQuickItem* findItem(QQuickItem* root, const QString& objectName);
// The same among the visible items only.
QQuickItem* findVisibleItem(QQuickItem* root, const QString& objectName);

// Waits until every dialog below the item (an item with an "opened"
// property) has faded fully in or out; false when one has not within the
// time. Look at a page only then: how long a fade takes on the machine's
// clock depends on how busy the machine is.
bool waitForDialogs(QQuickItem* root, int timeoutMs = 5000);

// Scrolls every list or page around the item so that the item shows whole
// (as far as it fits), as an operator scrolls to what lies further on.
void scrollIntoView(QQuickItem* target);

// How long a touch waits for the layout around its item.
constexpr int LayoutWaitMs = 10000;

// Touches the middle of the item, as an operator would, once it is laid out
// (rows, grids, layouts and lists place their items when the window next
// polishes; until then an item stands where it stood before): scrolled into
// view first when it lies outside its list's view. When the layout around
// the item has not settled within the wait, or there is no item, it touches
// nothing and fails the running test, naming the item and the layout it
// waited for. True when it touched.
bool tap(QQuickWindow* window, QQuickItem* target, int layoutTimeoutMs = LayoutWaitMs);

} // namespace QmlTestSupport

// Fails the running test with the warnings collected since the last check.
#define QMLTEST_VERIFY_NO_WARNINGS()                                                                   \
    do {                                                                                               \
        const QStringList qmlWarnings = QmlTestSupport::takeWarnings();                                \
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));              \
    } while (false)
