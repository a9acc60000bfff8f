// A QML tree laid over another: which addresses the overlay takes over, and
// what an engine with it installed builds, down to the types a file uses.

#include "core/QmlOverlay.h"

#include "TestRegistry.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

// Uses two small trees in the Qt resources, one of them below testoverlay. intercept() checks the
// address mapping alone; load() checks that an engine really builds from the mapped files.
class TestQmlOverlay : public QObject
{
    Q_OBJECT

private slots:
    void intercept_data();
    void intercept();
    void load_data();
    void load();
};

// An address is redirected by putting the overlay's name in front of its path, and only if the
// overlay has a file there. Anything else must come back unchanged.
void TestQmlOverlay::intercept_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("served");

    QTest::newRow("held by the overlay") << "qrc:/ovl/Page.qml" << "qrc:/testoverlay/ovl/Page.qml";
    QTest::newRow("three slashes") << "qrc:///ovl/Part.qml" << "qrc:///testoverlay/ovl/Part.qml";
    QTest::newRow("not held") << "qrc:/ovl/Kept.qml" << "qrc:/ovl/Kept.qml";
    QTest::newRow("folder not held") << "qrc:/ovl" << "qrc:/ovl";
    // Already inside the overlay: a second prefix would give
    // /testoverlay/testoverlay/ovl/Page.qml.
    QTest::newRow("the overlay's own") << "qrc:/testoverlay/ovl/Page.qml" << "qrc:/testoverlay/ovl/Page.qml";
    QTest::newRow("a file, not a resource") << "file:///ovl/Page.qml" << "file:///ovl/Page.qml";
    QTest::newRow("an image provider") << "image://cookbook/ovl/Page.qml" << "image://cookbook/ovl/Page.qml";
}

void TestQmlOverlay::intercept()
{
    QFETCH(QString, url);
    QFETCH(QString, served);

    QmlOverlay overlay(QStringLiteral("testoverlay"));
    QCOMPARE(overlay.intercept(QUrl(url), QQmlAbstractUrlInterceptor::QmlFile), QUrl(served));
}

void TestQmlOverlay::load_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("partOrigin");

    QTest::newRow("overlaid page") << "qrc:/ovl/Page.qml" << "overlay" << "overlay";
    // A page of the main tree gets the overlay's part too.
    QTest::newRow("kept page") << "qrc:/ovl/Kept.qml" << "main" << "overlay";
}

void TestQmlOverlay::load()
{
    QFETCH(QString, url);
    QFETCH(QString, origin);
    QFETCH(QString, partOrigin);

    QmlOverlay overlay(QStringLiteral("testoverlay"));
    QQmlEngine engine;
    // Installed before the component is created, because the engine resolves the address at that
    // point.
    overlay.install(engine);
    QQmlComponent component(&engine, QUrl(url));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("origin").toString(), origin);
    // The part is an object built from a type the page uses, so its origin shows whether nested
    // types are redirected too.
    QCOMPARE(object->property("part").value<QObject*>()->property("origin").toString(), partOrigin);
    // The engine does not own its interceptor, so the pointer is cleared while the overlay still
    // exists.
    engine.setUrlInterceptor(nullptr);
}

KAVREL_TEST_MAIN(TestQmlOverlay)
#include "tst_qmloverlay.moc"
