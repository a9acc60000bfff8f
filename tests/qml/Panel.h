#pragma once

// The main program's access objects exported as the program does, and one
// view of a QML file over them, with lookups and touches by object name.

#include "QmlTestSupport.h"
#include "core/PasswordViewController.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/UserManager.h"
#include "core/UtilitiesInitializer.h"
#include "keyboard/KeyboardViewController.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QStringList>
#include <QTest>

#include <memory>

struct Panel
{
    static QString mainUrl() { return QStringLiteral("qrc:/Main.qml"); }

    Q9ScreenSwitcher switcher;
    UserManager users{&switcher};
    PasswordViewController controller{&users};
    // The code pad's keys type through it into the pad's field.
    KeyboardViewController keyboard{nullptr};
    std::unique_ptr<QQuickView> view; // goes before the objects it shows

    explicit Panel(const QString& managerCode = QString())
    {
        // As the program does at start: pages of the sections use these types.
        static UtilitiesInitializer utilities;
        users.setScreenLevels(UserManager::mainProgramScreenLevels());
        if (!managerCode.isEmpty())
            users.setPassword(managerCode);
        controller.registerTypes();
    }

    // Shows the file at the panel's size with the access objects and the
    // extra context properties exported.
    bool load(const QString& url, const QList<QPair<QString, QObject*>>& extra = {})
    {
        view = std::make_unique<QQuickView>();
        QQmlContext* context = view->rootContext();
        context->setContextProperty(QStringLiteral("systemWidth"), 480);
        context->setContextProperty(QStringLiteral("systemHeight"), 800);
        context->setContextProperty(QStringLiteral("systemRotation"), false);
        context->setContextProperty(QStringLiteral("systemFlip"), false);
        context->setContextProperty(QStringLiteral("passwordViewController"), &controller);
        context->setContextProperty(QStringLiteral("screenSwitcher"), &switcher);
        context->setContextProperty(QStringLiteral("keyboardViewController"), &keyboard);
        keyboard.setTarget(view.get());
        for (const auto& property : extra)
            context->setContextProperty(property.first, property.second);
        view->setSource(QUrl(url));
        if (view->status() != QQuickView::Ready)
            return false;
        // A page on its own takes the panel's size.
        if (view->size().isEmpty()) {
            view->setResizeMode(QQuickView::SizeRootObjectToView);
            view->resize(480, 800);
        }
        view->show();
        return QTest::qWaitForWindowExposed(view.get());
    }

    QQuickItem* root() const { return view->rootObject(); }

    // The visible item of that name, in the item tree.
    QQuickItem* item(const QString& name) const { return QmlTestSupport::findVisibleItem(root(), name); }
    // The item of that name, visible or not.
    QQuickItem* any(const QString& name) const { return root()->findChild<QQuickItem*>(name); }
    bool opened(const QString& dialog) const { return any(dialog)->property("opened").toBool(); }

    QString pageName() const
    {
        auto* area = any(QStringLiteral("pageArea"));
        auto* page = area ? area->property("item").value<QQuickItem*>() : nullptr;
        return page ? page->objectName() : QString();
    }

    bool click(const QString& name)
    {
        // Positioners place new items when the next frame is prepared.
        QCoreApplication::processEvents();
        return click(item(name));
    }

    bool click(QQuickItem* target)
    {
        if (!target || !target->isEnabled())
            return false;
        QmlTestSupport::scrollIntoView(target);
        QmlTestSupport::tap(view.get(), target);
        return true;
    }

    bool typeCode(const QString& code)
    {
        for (const QChar digit : code) {
            if (!click(QStringLiteral("key") + digit))
                return false;
        }
        return true;
    }

    QQuickItem* pad() const { return any(QStringLiteral("accessPad")); }
    bool padOpen() const { return pad()->property("opened").toBool(); }

    QString text(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QString();
    }

    // The texts of the visible text items below the named item.
    QStringList visibleTexts(const QString& under) const
    {
        QStringList texts;
        const auto items = QmlTestSupport::visibleItemsOf(item(under), "QQuickText");
        for (QQuickItem* text : items)
            texts << text->property("text").toString();
        return texts;
    }
};
