#pragma once

// The error pages on an offscreen window, as the main page holds them: the
// footer's error button and the overlay with the error and message dialogs,
// all bound to one error handler view controller.

#include "QmlTestSupport.h"
#include "errors/ErrorHandlerViewController.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>
#include <memory>

class ErrorScene
{
public:
    // Call once per test program, before the first scene.
    static void prepare()
    {
        QmlTestSupport::useSoftwareRendering();
        QmlTestSupport::collectWarnings();
    }

    explicit ErrorScene(ErrorHandlerViewController* controller)
    {
        window = std::make_unique<QQuickWindow>();
        window->resize(480, 800);
        window->show();
        engine.rootContext()->setContextProperty(QStringLiteral("errorHandlerViewController"), controller);
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral("import QtQuick 2.15\n"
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
        if (!component.isReady()) {
            qWarning("%s", qPrintable(component.errorString()));
            return;
        }
        root = qobject_cast<QQuickItem*>(component.create());
        if (root)
            root->setParentItem(window->contentItem());
    }

    ~ErrorScene() { delete root; }

    bool isReady() const { return root != nullptr && QTest::qWaitForWindowExposed(window.get()); }

    QQuickItem* item(const char* objectName) const { return root->findChild<QQuickItem*>(QLatin1String(objectName)); }
    QQuickItem* errorDialog() const { return item("errorDialog"); }
    QQuickItem* messageDialog() const { return item("messageDialog"); }
    bool isOpen(QQuickItem* dialog) const { return dialog->property("opened").toBool(); }

    // Visible rows of the error list, laid out.
    QList<QQuickItem*> rows()
    {
        QmlTestSupport::renderFrame(window.get());
        QList<QQuickItem*> found;
        for (QQuickItem* i : QmlTestSupport::allItems(item("errorList"))) {
            if (i->objectName() == QLatin1String("errorRow") && i->isVisible())
                found << i;
        }
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return found;
    }

    static QString textOf(QQuickItem* row, const char* objectName)
    {
        auto* text = row->findChild<QQuickItem*>(QLatin1String(objectName));
        return text ? text->property("text").toString() : QStringLiteral("<none>");
    }

    // Touches the middle of the item, as an operator would.
    void click(QQuickItem* target)
    {
        QmlTestSupport::renderFrame(window.get());
        const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
    }

    void clickOk(QQuickItem* dialog) { click(dialog->findChild<QQuickItem*>(QStringLiteral("acceptButton"))); }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* root = nullptr;
};
