// The compact edition's pages, offscreen at 800 x 480 with its overlay laid
// over the main tree.

#include "QmlScene.h"
#include "QmlTestSupport.h"

#include <QtTest>

namespace {

const QSize landscape(800, 480);
const QString overlay = QStringLiteral("qmlTolk");

// A scratch item in the main tree's root, so its imports are the pages'.
QQuickItem* probe(QmlScene& scene, const QByteArray& body)
{
    return scene.loadData("import QtQuick 2.15\nimport \"qrc:/\"\nItem {\n" + body + "\n}\n",
                          QUrl(QStringLiteral("qrc:/TolkProbe.qml")));
}

} // namespace

class TestTolkPages : public QObject
{
    Q_OBJECT

private slots:
    void sizesComeFromTheOverlay();
};

// The overlay's size table wins over the main tree's file of the same path.
void TestTolkPages::sizesComeFromTheOverlay()
{
    QmlScene main(landscape);
    QQuickItem* plain = probe(main, "property real footer: Sizes.footerWidth");
    QVERIFY(plain);
    QCOMPARE(plain->property("footer").toReal(), 0.0);

    QmlScene tolk(landscape, overlay);
    QQuickItem* item = probe(tolk, "property real footer: Sizes.footerWidth\n"
                                   "property real header: Sizes.headerHeight\n"
                                   "property real line: Sizes.lineHeight");
    QVERIFY(item);
    QCOMPARE(item->property("footer").toReal(), 64.0);
    QCOMPARE(item->property("header").toReal(), 64.0);
    QCOMPARE(item->property("line").toReal(), 2.0);
}

QTEST_MAIN(TestTolkPages)
#include "tst_tolkpages.moc"
