/*
 * Grabs the view's window and writes it as a PNG file, named by time in take() and saveTo() or by
 * screen id in takeScreen(). All three go through save(), which fails on a null image; only
 * saveTo() tells its caller the outcome.
 */
#include "core/Screenshot.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQmlContext>
#include <QQuickView>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

namespace {

QString timeStamp()
{
    // Resolves to one second, so two pictures taken within the same second in one folder share a
    // name and the later replaces the earlier.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-hhmmss"));
}

} // namespace

// The view is also the parent, so this object is deleted with it and the reference held here does
// not dangle.
Screenshot::Screenshot(QQuickView& view, const QString& path)
    : QObject(&view)
    , m_view(view)
    , m_path(path)
{
}

void Screenshot::registerContextProperty()
{
    m_view.rootContext()->setContextProperty(QStringLiteral("Screenshot"), this);
}

void Screenshot::setPath(QString path)
{
    m_path = std::move(path);
}

void Screenshot::setScreenId(const QString& id)
{
    if (id == m_screenId)
        return;
    m_screenId = id;
    emit screenIdChanged();
}

QString Screenshot::getScreenId() const
{
    return m_screenId;
}

QImage Screenshot::grab(QQuickView& view)
{
    QImage image = view.grabWindow();
    // The software scene graph cannot read a window back on every platform
    // (offscreen, for one); the screen's copy of the window then serves.
    if (image.isNull() && view.screen())
        image = view.screen()->grabWindow(view.winId()).toImage();
    return image;
}

bool Screenshot::save(const QString& fileName)
{
    const QImage image = grab(m_view);
    return !image.isNull() && image.save(fileName, "PNG");
}

void Screenshot::take()
{
    if (!QFileInfo(m_path).isDir())
        return;
    save(QStringLiteral("%1/screenshot-%2.png").arg(m_path, timeStamp()));
}

void Screenshot::takeScreen()
{
    if (m_screenId.isEmpty() || !QFileInfo(m_path).isDir())
        return;
    // The id names the file; it must not lead out of the folder.
    if (m_screenId.contains(QLatin1Char('/')) || m_screenId.startsWith(QLatin1Char('.'))) {
        std::fprintf(stderr, "screenshot: screen id \"%s\" is not a file name, not saved\n",
                     qUtf8Printable(m_screenId));
        return;
    }
    // The name carries no time, so a new picture of the same screen replaces the last one.
    save(QStringLiteral("%1/%2.png").arg(m_path, m_screenId));
}

QString Screenshot::saveTo(QString path)
{
    // The canonical path follows symbolic links and is empty for a missing folder, so a link is
    // judged by its target and both folders must exist.
    const QString root = QFileInfo(m_path).canonicalFilePath();
    const QString given = QDir::cleanPath(QDir(m_path).absoluteFilePath(path));
    const QString folder = QFileInfo(given).canonicalFilePath();
    // The added slash keeps siblings out: with the root "/a/shots", the folder "/a/shots2" would
    // otherwise match the prefix.
    if (root.isEmpty() || folder.isEmpty() || (folder != root && !folder.startsWith(root + QLatin1Char('/')))) {
        std::fprintf(stderr, "screenshot: %s is not below the screenshot folder, not saved\n",
                     qUtf8Printable(path));
        return QString();
    }
    const QString fileName = QStringLiteral("%1/%2.png").arg(given, timeStamp());
    return save(fileName) ? fileName : QString();
}
