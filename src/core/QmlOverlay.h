#pragma once

// Lets a program lay a QML tree of its own over the main program's: every
// "qrc:" address whose path the overlay (the resource prefix "/<name>")
// also holds is served from the overlay. Precompiled files are found by the
// address served, so the overlay wins for them too. Relative addresses in an
// overlay file resolve in the overlay: its files name the main tree's files
// and folders by their "qrc:/" paths.

#include <QQmlAbstractUrlInterceptor>
#include <QString>

class QQmlEngine;

class QmlOverlay : public QQmlAbstractUrlInterceptor
{
public:
    explicit QmlOverlay(const QString& name);

    // The engine does not own its interceptor: the overlay must outlive it.
    void install(QQmlEngine& engine);

    QUrl intercept(const QUrl& url, QQmlAbstractUrlInterceptor::DataType type) override;

private:
    QString m_prefix;
};
