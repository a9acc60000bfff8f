#pragma once

// The recipe editor assembled as its main() does it, in a temporary working
// folder, with scripted dialogs: the objects it built are reached through
// its model and view.

#include "QmlTestSupport.h"
#include "ScriptedDialogs.h"
#include "TestWorkDir.h"

#include "cookbook/CookbookManagerImplementation.h"
#include "core/BaseView.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UtilitiesInitializer.h"
#include "editor/Plenvarium4.h"
#include "editor/PlenvariumModel.h"
#include "editor/PlenvariumOptions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>

#include <functional>
#include <memory>

class EditorRig
{
public:
    // prepare runs in the working folder before the editor is built (files
    // of settings or cookbooks).
    explicit EditorRig(const std::function<void(TestWorkDir&)>& prepare = {},
                       const PlenvariumOptions& options = PlenvariumOptions(false, QStringLiteral("en")))
    {
        if (prepare)
            prepare(dir);
        settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
        dialogs = new ScriptedDialogs;
        editor = std::make_unique<Plenvarium4>(settings.get(), options, dialogs);
    }

    ~EditorRig()
    {
        settle();
        editor.reset();
    }

    // Starts the model and waits for the cookbook's start-up work.
    bool start()
    {
        editor->start();
        return settle();
    }

    // Waits for the cookbook manager's file work and for queued calls.
    bool settle()
    {
        QElapsedTimer timer;
        timer.start();
        while (cookbook()->hasPendingWork()) {
            if (timer.elapsed() > 10000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        QCoreApplication::processEvents();
        return true;
    }

    PlenvariumModel* model() const { return qobject_cast<PlenvariumModel*>(editor->getModel()); }
    BaseView* view() const { return editor->getView(); }
    QQuickItem* root() const { return view()->rootObject(); }

    template <typename T>
    T* manager() const
    {
        for (BaseManager* manager : model()->getManagerList()) {
            if (auto* found = qobject_cast<T*>(manager))
                return found;
        }
        return nullptr;
    }
    template <typename T>
    T* controller(const QString& name) const
    {
        return qobject_cast<T*>(view()->getViewControllers().value(name));
    }

    CookbookManagerImplementation* cookbook() const { return manager<CookbookManagerImplementation>(); }
    Q9ScreenSwitcher* switcher() const { return manager<Q9ScreenSwitcher>(); }

    QQuickItem* find(const QString& objectName) const { return QmlTestSupport::findVisibleItem(root(), objectName); }
    void tap(const QString& objectName) const
    {
        QQuickItem* item = find(objectName);
        QVERIFY2(item, qPrintable(objectName));
        QmlTestSupport::tap(view(), item);
    }

    TestWorkDir dir;
    UtilitiesInitializer utilities;
    std::unique_ptr<SettingsFromFilesystem> settings;
    ScriptedDialogs* dialogs = nullptr; // owned by the editor's controller
    std::unique_ptr<Plenvarium4> editor;
};
