#pragma once

// One QML item in an offscreen window of the panel's size, on its own engine:
// loads a page or component, finds its items and touches them.

#include "QmlTestSupport.h"

#include <QByteArray>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlComponent;
class QmlOverlay;

class QmlScene
{
public:
    static constexpr int PanelWidth = 480;
    static constexpr int PanelHeight = 800;

    QmlScene();
    // A window of another size, exported to QML as "systemWidth" and
    // "systemHeight" as the program's view does; with an overlay name, that
    // resource tree is laid over the main one ("/<overlay>", core/QmlOverlay).
    QmlScene(const QSize& windowSize, const QString& overlay = QString());
    // The item goes first, then the window, then the engine.
    ~QmlScene();
    QmlScene(const QmlScene&) = delete;
    QmlScene& operator=(const QmlScene&) = delete;

    QQmlEngine* engine() const { return m_engine.get(); }
    QQuickWindow* window() const { return m_window.get(); }
    QQuickItem* root() const { return m_root; }

    // Shows the window and waits until it is on screen.
    bool show();

    // Creates the item of the file with the given properties set before it
    // completes, and puts it in the window at its own size. Null on failure,
    // the errors printed as a warning.
    QQuickItem* load(const QUrl& url, const QVariantMap& properties = {});
    // The same for QML text, as if it were the file at url: its imports
    // resolve beside that file.
    QQuickItem* loadData(const QByteArray& qml, const QUrl& url, const QVariantMap& properties = {});
    // A page: loaded like the above and sized to the window.
    QQuickItem* loadPage(const QUrl& url);
    // Deletes the item, as leaving its page does.
    void unload();

    // By object name below the item, delegates included; null when none.
    QQuickItem* find(const QString& objectName) const { return QmlTestSupport::findItem(m_root, objectName); }
    QQuickItem* findVisible(const QString& objectName) const
    {
        return QmlTestSupport::findVisibleItem(m_root, objectName);
    }

    // The next frame; rendering also lets positioners place their children.
    QImage render() { return QmlTestSupport::renderFrame(m_window.get()); }
    // Touches the middle of the item as laid out now. False when there is
    // no item to touch.
    bool click(QQuickItem* target);

private:
    QQuickItem* create(QQmlComponent& component, const QVariantMap& properties);

    std::unique_ptr<QmlOverlay> m_overlay;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_root = nullptr;
};
