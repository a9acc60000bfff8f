/*
 * Ties the lifetimes of thread, model and view together. The background thread already runs when
 * the constructor returns, so managers can use it before start(). start() initialises the managers
 * through the model and then emits started(), which setView() has connected to the view's init(),
 * so view controllers are initialised after the managers.
 */
#include "core/BaseApplication.h"

#include "core/BaseDomainModel.h"
#include "core/BaseManager.h"
#include "core/BaseView.h"
#include "core/BaseViewController.h"

#include <QCoreApplication>
#include <QThread>

BaseApplication::BaseApplication(SettingsInterface* settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_backgroundThread(new QThread(this))
{
    m_backgroundThread->setObjectName(QStringLiteral("background"));
    m_backgroundThread->start(QThread::InheritPriority);
}

BaseApplication::~BaseApplication()
{
    // The thread is a child of this object and must have finished before ~QObject() deletes it, as
    // Qt aborts when a running QThread is destroyed.
    m_backgroundThread->quit();
    m_backgroundThread->wait();
    // The view goes explicitly, while the model, a child, goes later in ~QObject(). Controllers
    // therefore never outlive the managers.
    delete m_view;
    m_view = nullptr;
}

void BaseApplication::start()
{
    if (m_view && !m_view->isHidden())
        m_view->show();
    if (m_model)
        m_model->start();
    emit started();
}

SettingsInterface* BaseApplication::getSettings() const
{
    return m_settings;
}

QThread* BaseApplication::getBackgroundThread() const
{
    return m_backgroundThread;
}

void BaseApplication::setModel(BaseDomainModel* model)
{
    m_model = model;
    if (model && model->parent() != this)
        model->setParent(this);
}

BaseDomainModel* BaseApplication::getModel() const
{
    return m_model;
}

void BaseApplication::setView(BaseView* view)
{
    if (view == m_view)
        return;
    // m_view is switched before the old view is deleted, so getView() does not return a view under
    // destruction.
    BaseView* previous = m_view;
    m_view = view;
    delete previous;
    if (!view)
        return;
    view->setApplication(this);
    connect(this, &BaseApplication::started, view, &BaseView::init);
    if (QCoreApplication::arguments().contains(QStringLiteral("-rotation")))
        view->setRotation(true);
}

BaseView* BaseApplication::getView() const
{
    return m_view;
}

void BaseApplication::retranslate()
{
    if (m_model) {
        for (BaseManager* manager : m_model->getManagerList())
            manager->retranslate();
    }
    if (m_view) {
        const auto controllers = m_view->getViewControllers();
        for (BaseViewController* controller : controllers)
            controller->retranslate();
    }
}
