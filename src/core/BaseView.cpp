/*
 * Collects view controllers by name and hands them to the QML root context when loadQml() runs.
 * Controllers and geometry should be in place before that call, because it exports what is stored
 * at that moment. init() comes separately, from the application's started() signal, and reload()
 * passes through loadQml() again.
 */
#include "core/BaseView.h"

#include "core/BaseApplication.h"
#include "core/BaseViewController.h"
#include "core/SettingsInterface.h"

#include <QQmlContext>
#include <QQmlEngine>

BaseView::BaseView(QWindow* parent)
    : QQuickView(parent)
{
}

BaseView::~BaseView()
{
    // Controllers are exported to the QML tree: drop the tree before them so
    // no binding evaluates against a half-destroyed controller.
    setSource(QUrl());
    engine()->clearComponentCache();
}

void BaseView::setHidden(bool hidden) { m_hidden = hidden; }
void BaseView::setFlip(bool flip) { m_flip = flip; }
void BaseView::setSystemWidth(int width) { m_systemWidth = width; }
void BaseView::setSystemHeight(int height) { m_systemHeight = height; }
int BaseView::getSystemWidth() const { return m_systemWidth; }
int BaseView::getSystemHeight() const { return m_systemHeight; }
void BaseView::setRotation(bool rotation) { m_rotation = rotation; }
bool BaseView::getRotation() const { return m_rotation; }

void BaseView::loadQml(const QUrl& url)
{
    QQmlContext* context = rootContext();
    for (auto it = m_viewControllers.cbegin(); it != m_viewControllers.cend(); ++it) {
        it.value()->retranslate();
        // Types have to be registered before setSource() below, since the page looks them up while
        // it loads.
        it.value()->registerTypes();
        context->setContextProperty(it.key(), it.value());
    }
    // These are plain values without change signals: a setter called later reaches QML only with
    // the next loadQml().
    context->setContextProperty(QStringLiteral("systemRotation"), getRotation());
    context->setContextProperty(QStringLiteral("systemFlip"), isFlipped());
    context->setContextProperty(QStringLiteral("systemWidth"), getSystemWidth());
    context->setContextProperty(QStringLiteral("systemHeight"), getSystemHeight());
    setSource(url);
    qmlLoaded();
}

void BaseView::qmlLoaded() {}

void BaseView::reload()
{
    // The URL is kept first because the empty source below replaces it. Clearing the cache makes
    // the engine compile the files anew instead of reusing the old components.
    const QUrl url = source();
    engine()->clearComponentCache();
    setSource(QUrl());
    loadQml(url);
}

void BaseView::addProperty(const QString& name, QObject* object)
{
    rootContext()->setContextProperty(name, object);
}

void BaseView::addViewController(const QString& name, BaseViewController* controller)
{
    if (!controller)
        return;
    // The controller finds its view, and through it the settings, by casting its parent.
    if (controller->parent() != this)
        controller->setParent(this);
    m_viewControllers.insert(name, controller);
}

QMap<QString, BaseViewController*> BaseView::getViewControllers() const
{
    return m_viewControllers;
}

void BaseView::init()
{
    // Iterating a copy lets an init() add controllers without disturbing the loop. The order is
    // that of the names, not of registration.
    const auto controllers = m_viewControllers;
    for (BaseViewController* controller : controllers)
        controller->init();
}

void BaseView::reconfigure(SettingsInterface& settings)
{
    const auto controllers = m_viewControllers;
    for (BaseViewController* controller : controllers)
        controller->reconfigure(settings);
    if (settings.isDirty())
        settings.save();
}

SettingsInterface* BaseView::getSettings() const
{
    return m_application ? m_application->getSettings() : nullptr;
}
