/*
 * Walks the tree of visual items under a page and returns, as lines of text, what a user could not
 * read or reach there. problems() gathers the items first, so the scroll hints are known before a
 * list is judged, wherever they stand in the tree. Items that are shown and have a size then go by
 * class to checkText or checkList, or, as enabled touch areas, straight to checkReach. A text that
 * fits its own item ends in checkReach too, which carries a rectangle from parent to parent.
 */
#include "LayoutCheck.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QRectF>

#include <cmath>

namespace LayoutCheck {
namespace {

// Half-pixel rounding of anchors and positioners is no fault.
constexpr qreal slack = 1.0;

// Cuts off the suffix the QML engine adds, then the prefix of Qt Quick's own classes:
// PanelButton_QMLTYPE_12 becomes PanelButton, QQuickText becomes Text.
QString typeOf(const QObject* object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    const int qmlSuffix = name.indexOf(QLatin1String("_QMLTYPE_"));
    if (qmlSuffix > 0)
        name.truncate(qmlSuffix);
    const int qmlLoaded = name.indexOf(QLatin1String("_QML_"));
    if (qmlLoaded > 0)
        name.truncate(qmlLoaded);
    if (name.startsWith(QLatin1String("QQuick")))
        name.remove(0, 6);
    return name;
}

// Compares the start of each class name up the inheritance chain, so generated suffixes do not
// matter. Longer names match as well: "QQuickText" also takes QQuickTextInput.
bool isA(const QObject* object, const char* qmlType)
{
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (QByteArray(meta->className()).startsWith(qmlType))
            return true;
    }
    return false;
}

// Ancestors without an objectName are left out, the item itself then gives its type: an unnamed
// Text in an unnamed row of "save" on "page" is page/save/Text. The root is included.
QString pathOf(const QQuickItem* item, const QQuickItem* root)
{
    QStringList parts;
    for (const QQuickItem* at = item; at && at != root->parentItem(); at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            parts.prepend(at->objectName());
        else if (at == item)
            parts.prepend(typeOf(at));
    }
    return parts.join(QLatin1Char('/'));
}

QString describe(const QQuickItem* item, const QQuickItem* root)
{
    QString text = pathOf(item, root);
    const QString shown = item->property("text").toString();
    if (!shown.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(shown.left(60));
    return text;
}

// Shown to the user: visible and not faded out, up to the root.
bool isShown(const QQuickItem* item, const QQuickItem* root)
{
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        // isVisible() already takes the ancestors into account, opacity() is the item's own value
        // only; a faded-out parent is found just by walking up.
        if (!at->isVisible() || at->opacity() <= 0.01)
            return false;
        if (at == root)
            return true;
    }
    return true;
}

bool contains(const QRectF& outer, const QRectF& inner)
{
    return inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack
        && inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(std::round(r.x())).arg(std::round(r.y()))
        .arg(std::round(r.width())).arg(std::round(r.height()));
}

// Follows the item up to the root: inside a button it stays within the
// button, inside a clipping item within that item, inside a list within the
// list's content (what scrolling can reach), and in the end within the root.
void checkReach(QQuickItem* item, const QRectF& ownRect, QQuickItem* root, const QString& what, QStringList& out)
{
    // At the start of each round rect is in the coordinates of at, so the two must change
    // together.
    QRectF rect = ownRect;
    QQuickItem* at = item;
    while (at && at != root) {
        QQuickItem* parent = at->parentItem();
        if (!parent)
            break;
        rect = at->mapRectToItem(parent, rect);
        // The content of a list: reachable when it lies within what the list
        // scrolls over; from there on the list's own frame counts.
        if (auto* flickable = qobject_cast<QQuickItem*>(parent->parentItem());
            flickable && isA(flickable, "QQuickFlickable") && parent == flickable->property("contentItem").value<QQuickItem*>()) {
            const qreal originY = flickable->property("originY").toReal();
            // Content shorter than the view counts as the whole view: 80 in a list 200 high gives
            // 200.
            const qreal contentHeight = qMax(flickable->property("contentHeight").toReal(), flickable->height());
            const qreal originX = flickable->property("originX").toReal();
            const qreal contentWidth = qMax(flickable->property("contentWidth").toReal(), flickable->width());
            // contentItem moves as the list scrolls: its own coordinates hold.
            if (!contains(QRectF(originX, originY, contentWidth, contentHeight), rect)) {
                out << QStringLiteral("%1 past the end of its list %2: %3")
                           .arg(what, pathOf(flickable, root), rectText(rect));
                return;
            }
            // Only the part in view goes on outwards. A row scrolled out of sight leaves an empty
            // rectangle at 0,0, so its distance from the frame is not held against it.
            at = flickable;
            rect = QRectF(0, 0, flickable->width(), flickable->height()).intersected(
                parent->mapRectToItem(flickable, rect));
            continue;
        }
        // Tested even when the button does not clip. The first frame that is left ends the walk,
        // so an item gets one finding here at most.
        if (isA(parent, "PanelButton") && !contains(QRectF(0, 0, parent->width(), parent->height()), rect)) {
            out << QStringLiteral("%1 outside its button %2: %3 in %4x%5")
                       .arg(what, describe(parent, root), rectText(rect)).arg(parent->width()).arg(parent->height());
            return;
        }
        if (parent->clip() && !contains(QRectF(0, 0, parent->width(), parent->height()), rect)) {
            out << QStringLiteral("%1 clipped by %2: %3 in %4x%5")
                       .arg(what, pathOf(parent, root), rectText(rect)).arg(parent->width()).arg(parent->height());
            return;
        }
        at = parent;
    }
    // Not reached with at == root when the item does not descend from the root; nothing is
    // reported then.
    if (at == root && !contains(QRectF(0, 0, root->width(), root->height()), rect))
        out << QStringLiteral("%1 outside the panel: %2").arg(what, rectText(rect));
}

void checkText(QQuickItem* text, QQuickItem* root, QStringList& out)
{
    const QString shown = text->property("text").toString();
    if (shown.isEmpty())
        return;
    const QString what = QStringLiteral("text ") + describe(text, root);
    // Text.PlainText is 0.
    if (text->property("textFormat").toInt() != 0)
        out << what + QStringLiteral(" may show markup (not plain text)");
    // The markup finding lets the checks go on, but from here the first misfit ends them.
    if (text->property("truncated").toBool()) {
        out << what + QStringLiteral(" is cut off");
        return;
    }
    const qreal contentWidth = text->property("contentWidth").toReal();
    const qreal contentHeight = text->property("contentHeight").toReal();
    if (contentWidth > text->width() + slack) {
        out << what + QStringLiteral(" is wider than its item (%1 > %2)").arg(contentWidth).arg(text->width());
        return;
    }
    if (contentHeight > text->height() + slack) {
        out << what + QStringLiteral(" is taller than its item (%1 > %2)").arg(contentHeight).arg(text->height());
        return;
    }
    // Where the letters are: aligned inside the item.
    const qreal dx = text->property("horizontalAlignment").toInt() & Qt::AlignRight
        ? text->width() - contentWidth
        : (text->property("horizontalAlignment").toInt() & Qt::AlignHCenter ? (text->width() - contentWidth) / 2 : 0);
    // Letters 20 high in an item 50 high start at 30 when aligned to the bottom, at 15 when
    // centred, else at 0.
    const qreal dy = text->property("verticalAlignment").toInt() & Qt::AlignBottom
        ? text->height() - contentHeight
        : (text->property("verticalAlignment").toInt() & Qt::AlignVCenter ? (text->height() - contentHeight) / 2 : 0);
    // The letters are followed, not the item: one 400 wide may stick out of a page of 300 while
    // its 50 of left-aligned text stays inside.
    checkReach(text, QRectF(dx, dy, contentWidth, contentHeight), root, what, out);
}

void checkList(QQuickItem* flickable, const QList<QQuickItem*>& hints, QQuickItem* root, QStringList& out)
{
    const qreal contentHeight = flickable->property("contentHeight").toReal();
    if (contentHeight <= flickable->height() + slack)
        return;
    const QString what = QStringLiteral("list ") + pathOf(flickable, root);
    if (!flickable->property("interactive").toBool()) {
        out << what + QStringLiteral(" is taller than its view (%1 > %2) and cannot scroll")
                          .arg(contentHeight).arg(flickable->height());
        return;
    }
    for (QQuickItem* hint : hints) {
        // A hint counts only for the list its flickable property points to, and only while it is
        // shown itself.
        if (hint->property("flickable").value<QQuickItem*>() == flickable && isShown(hint, root))
            return;
    }
    out << what + QStringLiteral(" scrolls (%1 > %2) but does not show that more follows")
                      .arg(contentHeight).arg(flickable->height());
}

// Depth first, each parent ahead of its children, which also sets the order of the findings.
void collect(QQuickItem* item, QList<QQuickItem*>& all)
{
    all << item;
    const auto children = item->childItems();
    for (QQuickItem* child : children)
        collect(child, all);
}

} // namespace

// Without a root the result is a finding, since an empty list means that nothing is wrong.
QStringList problems(QQuickItem* root)
{
    QStringList out;
    if (!root)
        return {QStringLiteral("no page")};
    QList<QQuickItem*> all;
    collect(root, all);
    QList<QQuickItem*> hints;
    for (QQuickItem* item : all) {
        if (item->objectName() == QLatin1String("scrollHint"))
            hints << item;
    }
    for (QQuickItem* item : all) {
        // Skips this item alone: the list is flat, so the children of an item without a size are
        // still checked.
        if (!isShown(item, root) || item->width() <= 0 || item->height() <= 0)
            continue;
        if (isA(item, "QQuickText"))
            checkText(item, root, out);
        else if (isA(item, "QQuickFlickable"))
            checkList(item, hints, root, out);
        else if (isA(item, "QQuickMouseArea") && item->isEnabled())
            checkReach(item, QRectF(0, 0, item->width(), item->height()),
                       root, QStringLiteral("touch area ") + pathOf(item, root), out);
    }
    // Unnamed items alike in type, text and place can give the same line.
    out.removeDuplicates();
    return out;
}

} // namespace LayoutCheck
