// Qt Quick Test's link brings Qt Widgets' definition into this unit, which
// makes Qt Test's mouse and key helpers take the application for a
// QApplication; the programs these helpers serve run a QGuiApplication. The
// linker may keep this unit's copy of those inline helpers for the whole
// program, so it must be the one that fits every program.
#undef QT_WIDGETS_LIB

#include "QmlTestSupport.h"

#include <QMutex>
#include <QQuickItemGrabResult>
#include <QSignalSpy>
#include <QTest>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>
#include <QSGRendererInterface>

namespace QmlTestSupport {
namespace {

QMutex mutex;
QStringList collected;
QtMessageHandler previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        QMutexLocker lock(&mutex);
        collected << message;
    }
    if (previous)
        previous(type, context, message);
}

} // namespace

void prepare()
{
    useSoftwareRendering();
    collectWarnings();
}

void collectWarnings()
{
    QMutexLocker lock(&mutex);
    if (!previous)
        previous = qInstallMessageHandler(handler);
}

QStringList takeWarnings()
{
    QMutexLocker lock(&mutex);
    QStringList result;
    result.swap(collected);
    return result;
}

void useSoftwareRendering()
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}

QImage renderFrame(QQuickWindow* window)
{
    // grabWindow() gives nothing with the software scene graph offscreen; an
    // item grab of the whole content does, window transforms included.
    const QSharedPointer<QQuickItemGrabResult> result = window->contentItem()->grabToImage();
    if (!result)
        return QImage();
    QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
    if (!ready.wait(5000))
        return QImage();
    return result->image();
}

// Until the item and those around it have no layout pending.
bool waitForLayout(QQuickItem* item, int timeoutMs = 10000)
{
    return QTest::qWaitFor([item] {
        for (QQuickItem* at = item; at; at = at->parentItem()) {
            if (QQuickTest::qIsPolishScheduled(at))
                return false;
        }
        return true;
    }, timeoutMs);
}

QList<QQuickItem*> allItems(QQuickItem* root)
{
    QList<QQuickItem*> items;
    if (!root)
        return items;
    items << root;
    const auto children = root->childItems();
    for (QQuickItem* child : children)
        items << allItems(child);
    return items;
}

QList<QQuickItem*> visibleItemsOf(QQuickItem* root, const char* className)
{
    QList<QQuickItem*> items;
    const auto all = allItems(root);
    for (QQuickItem* item : all) {
        if (item->isVisible() && item->inherits(className))
            items << item;
    }
    return items;
}

QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    const auto all = allItems(root);
    for (QQuickItem* item : all) {
        if (item->objectName() == objectName)
            return item;
    }
    return nullptr;
}

QQuickItem* findVisibleItem(QQuickItem* root, const QString& objectName)
{
    const auto all = allItems(root);
    for (QQuickItem* item : all) {
        if (item->objectName() == objectName && item->isVisible())
            return item;
    }
    return nullptr;
}

bool waitForDialogs(QQuickItem* root, int timeoutMs)
{
    return QTest::qWaitFor([root] {
        const auto items = allItems(root);
        for (QQuickItem* item : items) {
            const QVariant opened = item->property("opened");
            if (opened.isValid() && (opened.toBool() ? item->opacity() < 1 : item->isVisible()))
                return false;
        }
        return true;
    }, timeoutMs);
}

void scrollIntoView(QQuickItem* target)
{
    for (QQuickItem* at = target->parentItem(); at; at = at->parentItem()) {
        if (!at->inherits("QQuickFlickable"))
            continue;
        auto* content = at->property("contentItem").value<QQuickItem*>();
        if (!content)
            continue;
        const QRectF rect = target->mapRectToItem(content, QRectF(0, 0, target->width(), target->height()));
        const qreal top = at->property("contentY").toReal();
        if (rect.top() >= top && rect.bottom() <= top + at->height())
            continue;
        const qreal bottom = at->property("contentHeight").toReal() - at->height();
        at->setProperty("contentY", qBound(qreal(0), rect.center().y() - at->height() / 2, qMax(qreal(0), bottom)));
    }
}

void tap(QQuickWindow* window, QQuickItem* target)
{
    // A page just shown has its buttons where its rows put them before it
    // got its size: a touch now would land on a neighbour.
    waitForLayout(target);
    scrollIntoView(target);
    waitForLayout(target);
    const QPointF centre(target->width() / 2, target->height() / 2);
    QTest::mouseClick(window, Qt::LeftButton, {}, target->mapToScene(centre).toPoint());
}

} // namespace QmlTestSupport
