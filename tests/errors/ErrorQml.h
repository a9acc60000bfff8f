/*
 * Loads a small QML page around a given controller and gives tests handles to its items, dialogs
 * and list rows. The constructor builds and shows the page. A test then calls isReady() before
 * anything else, since the lookups dereference the root without a check. Clicks and row reads go
 * through the same scene, so they act on what is laid out in its window.
 */
#pragma once

// The error pages on an offscreen window, as the main page holds them: the
// footer's error button and the overlay with the error and message dialogs,
// all bound to one error handler view controller.

#include "QmlScene.h"
#include "errors/ErrorHandlerViewController.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

#include <algorithm>

class ErrorScene
{
public:
    explicit ErrorScene(ErrorHandlerViewController* controller)
    {
        // Set before loading, because the bindings in the page look the name up while it is
        // created. The context does not own the controller, so the caller keeps it alive as long
        // as the scene.
        scene.engine()->rootContext()->setContextProperty(QStringLiteral("errorHandlerViewController"), controller);
        // The URL serves as the base of the import: "errors" resolves to qrc:/errors. Setting
        // "busy" on the root reaches the overlay as deviceBusy.
        root = scene.loadData(QByteArrayLiteral("import QtQuick 2.15\n"
                                                "import \"errors\"\n"
                                                "Item {\n"
                                                "    width: 480; height: 800\n"
                                                "    property bool busy: false\n"
                                                "    ErrorButton { objectName: \"errorButton\"; width: 200\n"
                                                "                  anchors.bottom: parent.bottom\n"
                                                "                  controller: errorHandlerViewController }\n"
                                                "    ErrorOverlay { objectName: \"overlay\"; deviceBusy: parent.busy\n"
                                                "                   controller: errorHandlerViewController }\n"
                                                "}\n"),
                              QUrl(QStringLiteral("qrc:/ErrorsTest.qml")));
        scene.window()->show();
    }

    // The null test comes first, so a page that failed to load does not wait for its window.
    bool isReady() const { return root != nullptr && QTest::qWaitForWindowExposed(scene.window()); }

    // Searches the whole object tree below the root and gives null when nothing has that name.
    QQuickItem* item(const char* objectName) const { return root->findChild<QQuickItem*>(QLatin1String(objectName)); }
    QQuickItem* errorDialog() const { return item("errorDialog"); }
    QQuickItem* messageDialog() const { return item("messageDialog"); }
    bool isOpen(QQuickItem* dialog) const { return dialog->property("opened").toBool(); }

    // Visible rows of the error list, laid out.
    QList<QQuickItem*> rows()
    {
        scene.render();
        QList<QQuickItem*> found;
        for (QQuickItem* i : QmlTestSupport::allItems(item("errorList"))) {
            // isVisible() also counts hidden parents, so rows inside a closed list are left out.
            if (i->objectName() == QLatin1String("errorRow") && i->isVisible())
                found << i;
        }
        // The item tree need not follow the order on screen, so rows are sorted from top to
        // bottom.
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return found;
    }

    static QString textOf(QQuickItem* row, const char* objectName)
    {
        auto* text = row->findChild<QQuickItem*>(QLatin1String(objectName));
        // The marker tells a missing child from one whose text is empty.
        return text ? text->property("text").toString() : QStringLiteral("<none>");
    }

    // Touches the middle of the item, as an operator would.
    void click(QQuickItem* target) { QVERIFY(scene.click(target)); }
    void clickOk(QQuickItem* dialog) { click(dialog->findChild<QQuickItem*>(QStringLiteral("acceptButton"))); }

    QmlScene scene;
    QQuickItem* root = nullptr;
};
