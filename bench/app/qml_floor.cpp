// The framework's floor for the idle benchmark: a bare QQuickView showing the
// program's root QML file with the same plain context values and no
// controllers. With --poll it also polls the board's status through the
// real link every 100 ms, as the program does, on the simulator endpoint
// given (default "tcp://127.0.0.1:2345").
// Usage: bench_app_floor [--poll [endpoint]]

#include "core/Q9ScreenSwitcher.h"
#include "core/UtilitiesInitializer.h"
#include "sib/BlockingNanoModbus.h"
#include "sib/SIBCommunication.h"
#include "sib/SIBCommunicationImplementation.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>

#include <memory>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    UtilitiesInitializer utilities;
    // Registers the screen numbers Main.qml reads; nothing is exported.
    Q9ScreenSwitcher switcher;

    std::unique_ptr<SIBCommunication> link;
    const QStringList arguments = QCoreApplication::arguments();
    const int poll = arguments.indexOf(QStringLiteral("--poll"));
    if (poll >= 0) {
        const QString endpoint = arguments.value(poll + 1, QStringLiteral("tcp://127.0.0.1:2345"));
        link = std::make_unique<SIBCommunication>(new SIBCommunicationImplementation(
            std::make_unique<BlockingNanoModbus>(endpoint.toStdString(), 1)));
    }

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlContext* context = view.rootContext();
    context->setContextProperty(QStringLiteral("systemWidth"), 480);
    context->setContextProperty(QStringLiteral("systemHeight"), 800);
    context->setContextProperty(QStringLiteral("systemRotation"), false);
    context->setContextProperty(QStringLiteral("systemFlip"), false);
    context->setContextProperty(QStringLiteral("cookbookPrefix"), QStringLiteral("image://cookbook/"));
    context->setContextProperty(QStringLiteral("sw_rev"), QString());
    context->setContextProperty(QStringLiteral("warmstartDetected"), false);
    context->setContextProperty(QStringLiteral("systemFont"), QStringLiteral("Noto Sans"));
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.engine()->addImportPath(QStringLiteral("qrc:///"));
    view.setSource(QUrl(QStringLiteral("qrc:/Main.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.resize(480, 800);
    view.show();
    return app.exec();
}
