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

// Qt's own word that a delegate it was still creating in the background
// (a list's cache of items beyond the view) is no longer wanted, its model
// having changed meanwhile (a language switch rebuilds the lists): the view
// is right either way, and whether the creation was still going on depends
// only on how busy the machine is.
bool isBackgroundCreationCancelled(const QString& message)
{
    return message.startsWith(QLatin1String("DelegateModel::cancel: index out range"));
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !isBackgroundCreationCancelled(message)) {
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
    // A busy machine draws late.
    if (!ready.wait(10000))
        return QImage();
    return result->image();
}

namespace {

// The item, or the nearest of those around it, that still waits for its
// layout; null once all of them are laid out.
QQuickItem* pendingLayout(QQuickItem* item)
{
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        if (QQuickTest::qIsPolishScheduled(at))
            return at;
    }
    return nullptr;
}

// Until the item and those around it have no layout pending; the one still
// pending when the time is up, null when none is.
QQuickItem* waitForLayout(QQuickItem* item, int timeoutMs)
{
    if (QTest::qWaitFor([item] { return !pendingLayout(item); }, timeoutMs))
        return nullptr;
    return pendingLayout(item);
}

// "name" (type), for a failure's message.
QString describe(const QQuickItem* item)
{
    const QString name = item->objectName().isEmpty() ? QStringLiteral("an item without a name")
                                                       : QLatin1Char('"') + item->objectName() + QLatin1Char('"');
    return QStringLiteral("%1 (%2)").arg(name, QLatin1String(item->metaObject()->className()));
}

// Fails the running test: the target was not touched because its layout did
// not settle.
void failUnsettled(QQuickItem* target, QQuickItem* pending, int timeoutMs)
{
    const QString where = pending == target ? QStringLiteral("its own layout")
                                            : QStringLiteral("the layout of %1 around it").arg(describe(pending));
    const QString message = QStringLiteral("tap: %1 not touched: %2 did not settle within %3 ms")
                                .arg(describe(target), where)
                                .arg(timeoutMs);
    // As QVERIFY2 reports it, so that a test may expect the failure.
    QTest::qVerify(false, "layout settled", qPrintable(message), __FILE__, __LINE__);
}

} // namespace

namespace {

// Visits the item and every item below it, depth first, each before its
// children, until the visitor returns true; the item it stopped at, null
// when it went through all. Builds no list: the tests look up items many
// times a second while they wait, in trees of thousands of items, and a
// list of the whole tree at every look cost more than the program they
// waited for.
template <typename Visitor>
QQuickItem* visit(QQuickItem* item, const Visitor& stopsAt)
{
    if (!item)
        return nullptr;
    if (stopsAt(item))
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = visit(child, stopsAt))
            return found;
    }
    return nullptr;
}

} // namespace

QList<QQuickItem*> allItems(QQuickItem* root)
{
    QList<QQuickItem*> items;
    visit(root, [&items](QQuickItem* item) {
        items << item;
        return false;
    });
    return items;
}

QList<QQuickItem*> visibleItemsOf(QQuickItem* root, const char* className)
{
    QList<QQuickItem*> items;
    visit(root, [&items, className](QQuickItem* item) {
        if (item->isVisible() && item->inherits(className))
            items << item;
        return false;
    });
    return items;
}

QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    return visit(root, [&objectName](QQuickItem* item) { return item->objectName() == objectName; });
}

QQuickItem* findVisibleItem(QQuickItem* root, const QString& objectName)
{
    return visit(root,
                 [&objectName](QQuickItem* item) { return item->objectName() == objectName && item->isVisible(); });
}

bool waitForDialogs(QQuickItem* root, int timeoutMs)
{
    return QTest::qWaitFor([root] {
        return !visit(root, [](QQuickItem* item) {
            const QVariant opened = item->property("opened");
            return opened.isValid() && (opened.toBool() ? item->opacity() < 1 : item->isVisible());
        });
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

bool tap(QQuickWindow* window, QQuickItem* target, int layoutTimeoutMs)
{
    if (!target) {
        QTest::qVerify(false, "target", "tap: no item to touch", __FILE__, __LINE__);
        return false;
    }
    // A page just shown has its buttons where its rows put them before it
    // got its size: a touch now would land on a neighbour. A layout that
    // never settles leaves the item where it is no longer meant to be: the
    // touch would reach whatever lies there, so it is not made.
    if (QQuickItem* pending = waitForLayout(target, layoutTimeoutMs)) {
        failUnsettled(target, pending, layoutTimeoutMs);
        return false;
    }
    scrollIntoView(target);
    if (QQuickItem* pending = waitForLayout(target, layoutTimeoutMs)) {
        failUnsettled(target, pending, layoutTimeoutMs);
        return false;
    }
    const QPointF centre(target->width() / 2, target->height() / 2);
    QTest::mouseClick(window, Qt::LeftButton, {}, target->mapToScene(centre).toPoint());
    return true;
}

} // namespace QmlTestSupport
