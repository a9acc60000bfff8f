#include "core/QmlOverlay.h"

#include <QFileInfo>
#include <QQmlEngine>
#include <QUrl>

QmlOverlay::QmlOverlay(const QString& name)
    : m_prefix(QLatin1Char('/') + name)
{
}

void QmlOverlay::install(QQmlEngine& engine)
{
    engine.setUrlInterceptor(this);
}

QUrl QmlOverlay::intercept(const QUrl& url, QQmlAbstractUrlInterceptor::DataType)
{
    if (url.scheme() != QLatin1String("qrc"))
        return url;
    const QString path = url.path();
    if (path.startsWith(m_prefix + QLatin1Char('/')))
        return url;
    const QString overlaid = m_prefix + path;
    // Files only: a folder of the main tree keeps every file the overlay
    // does not replace.
    if (!QFileInfo(QLatin1Char(':') + overlaid).isFile())
        return url;
    QUrl served(url);
    served.setPath(overlaid);
    return served;
}
