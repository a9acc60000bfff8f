/*
 * Keeps at most one QML item alive in one window, every load replacing the item before it. The
 * load calls differ only in where the component's text comes from and meet in create(), which sets
 * m_root; unload() clears it. Touches go through QmlTestSupport, which works on the window and the
 * item tree.
 */
#include "QmlScene.h"

#include "core/QmlOverlay.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QTest>

QmlScene::QmlScene()
    : m_engine(std::make_unique<QQmlEngine>())
    , m_window(std::make_unique<QQuickWindow>())
{
    m_window->resize(PanelWidth, PanelHeight);
}

QmlScene::QmlScene(const QSize& windowSize, const QString& overlay)
    : QmlScene()
{
    m_window->resize(windowSize);
    // Set before any component is created, so bindings find both names at their first evaluation.
    m_engine->rootContext()->setContextProperty(QStringLiteral("systemWidth"), windowSize.width());
    m_engine->rootContext()->setContextProperty(QStringLiteral("systemHeight"), windowSize.height());
    if (!overlay.isEmpty()) {
        m_overlay = std::make_unique<QmlOverlay>(overlay);
        m_overlay->install(*m_engine);
    }
}

QmlScene::~QmlScene()
{
    unload();
    m_window.reset();
    m_engine.reset();
    // Last, since the engine it was installed on must be gone first.
    m_overlay.reset();
}

bool QmlScene::show()
{
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

QQuickItem* QmlScene::load(const QUrl& url, const QVariantMap& properties)
{
    QQmlComponent component(m_engine.get(), url);
    return create(component, properties);
}

QQuickItem* QmlScene::loadData(const QByteArray& qml, const QUrl& url, const QVariantMap& properties)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml, url);
    return create(component, properties);
}

QQuickItem* QmlScene::loadPage(const QUrl& url)
{
    // After a failed load m_root is null, so null is returned here too.
    if (load(url))
        m_root->setSize(QSizeF(m_window->width(), m_window->height()));
    return m_root;
}

void QmlScene::unload()
{
    delete m_root;
    m_root = nullptr;
}

bool QmlScene::click(QQuickItem* target)
{
    if (!target)
        return false;
    render();
    return QmlTestSupport::tap(m_window.get(), target);
}

QQuickItem* QmlScene::create(QQmlComponent& component, const QVariantMap& properties)
{
    // The old item goes even when the new one then fails to load.
    unload();
    if (!component.isReady()) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    QObject* object = component.beginCreate(m_engine->rootContext());
    if (!object) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    // Between beginCreate() and completeCreate(), so Component.onCompleted already sees these
    // values.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        object->setProperty(it.key().toUtf8().constData(), it.value());
    component.completeCreate();
    m_root = qobject_cast<QQuickItem*>(object);
    if (!m_root) {
        delete object;
        return nullptr;
    }
    // Sets the visual parent only; the item is still deleted by unload().
    m_root->setParentItem(m_window->contentItem());
    return m_root;
}
