// The root item: panel geometry and mounting from the view's values, the page
// area, touch target sizes and re-translation of every visible text.
#include "QmlTestSupport.h"
#include "TestRegistry.h"

#include "core/PasswordViewController.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/UserManager.h"

#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTranslator>

#include <memory>

using namespace QmlTestSupport;

namespace {

// Both loadMain() and resumingDialog() load this URL, and both set their context properties first,
// so the page finds them on its first evaluation.
const QUrl mainUrl(QStringLiteral("qrc:/Main.qml"));
// The two bytes form one character in UTF-8, so each use goes through QString::fromUtf8(); read as
// Latin-1 they would become two.
const char* const mark = "\xc2\xbb"; // what the test translator puts before each text

// Stands in for the translator object "tro": re-announces emptyStr on demand.
class FakeTranslator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString emptyStr READ emptyStr NOTIFY languageChanged)
public:
    // The value is the same before and after a language change. A binding that reads it is
    // evaluated again because of the notify signal, and its translated text is fetched anew along
    // with it.
    QString emptyStr() const { return QString(); }
signals:
    void languageChanged();
};

// Marks every text it translates, so an untranslated text is easy to spot.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file reports itself empty, and installTranslator() then
    // returns false without announcing the language change.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural count are ignored, so whatever text is looked up comes
    // back marked: "Stop" gives the mark followed by "Stop".
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QString::fromUtf8(mark) + QString::fromUtf8(sourceText);
    }
};

// The controllers whose signals end the wait after a power loss, with what
// the main page reads of them.
class FakeResumer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int boilerFlushState READ zero CONSTANT)
    Q_PROPERTY(bool isForcedRinsingAvailable READ no CONSTANT)
public:
    int zero() const { return 0; }
    bool no() const { return false; }
signals:
    // Both signals sit on one class, so a row can export the same object under either kind of
    // controller name and also emit the signal that does not belong to it.
    void cookingWarmstarted();
    void cleaningWarmstarted();
};

// The size is that of the panel before turning: 480 x 800 with rotation gives a view of 800 x 480.
// The tests fill the struct by position, so the field order matters.
struct Geometry
{
    int width = 0;
    int height = 0;
    bool rotation = false;
    bool flip = false;
};

// Loads the main page into a view the caller owns. A null geometry leaves all four view values
// undefined, which is not the same as exporting zeros. The context does not take ownership of tro,
// so it has to outlive the view.
std::unique_ptr<QQuickView> loadMain(const Geometry* geometry, QObject* tro = nullptr)
{
    auto view = std::make_unique<QQuickView>();
    QQmlContext* context = view->rootContext();
    if (geometry) {
        context->setContextProperty(QStringLiteral("systemWidth"), geometry->width);
        context->setContextProperty(QStringLiteral("systemHeight"), geometry->height);
        context->setContextProperty(QStringLiteral("systemRotation"), geometry->rotation);
        context->setContextProperty(QStringLiteral("systemFlip"), geometry->flip);
    }
    if (tro)
        context->setContextProperty(QStringLiteral("tro"), tro);
    // A qrc URL loads synchronously, so callers can use rootObject() right after the return.
    // Whether loading worked is left for them to check.
    view->setSource(mainUrl);
    return view;
}

// Keeps duplicates, so the counts taken before and after a language change can be compared.
QStringList visibleTexts(QQuickItem* root)
{
    QStringList texts;
    const auto items = visibleItemsOf(root, "QQuickText");
    for (QQuickItem* item : items) {
        const QString text = item->property("text").toString();
        // The header clock shows the time of day, which has no translation.
        if (!text.isEmpty() && item->objectName() != QLatin1String("headerClock"))
            texts << text;
    }
    return texts;
}

} // namespace

// Each case builds its own view, so no page state passes from one to the next; only the type
// registrations of initTestCase() are shared.
class TestMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QmlTestSupport::prepare();
        // The program registers the screen and level types as it builds its
        // controllers; here no controller is exported afterwards.
        Q9ScreenSwitcher switcher;
        UserManager users(&switcher);
        // The temporary is gone after this statement and the two locals at the end of the
        // function; registrations in the QML type system are process-wide and stay.
        PasswordViewController(&users).registerTypes();
    }

    // QtTest calls this after every data row, so a QML warning fails the row that caused it.
    void cleanup() { QMLTEST_VERIFY_NO_WARNINGS(); }

    // After a power loss the panel waits with the resuming dialog until the
    // controller of the resumed process reports; a signal of another kind
    // does not end the wait.
    void resumingDialog_data()
    {
        QTest::addColumn<bool>("detected");
        QTest::addColumn<QString>("controller");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("closes");

        const QString cooking = QStringLiteral("cookingWarmstarted()");
        QTest::newRow("manual cooking") << true << "cookingViewController" << cooking << true;
        QTest::newRow("quick start") << true << "sprindoViewController" << cooking << true;
        QTest::newRow("automated") << true << "automatedCookingViewController" << cooking << true;
        QTest::newRow("cleaning") << true << "cleaningViewController" << "cleaningWarmstarted()" << true;
        QTest::newRow("cleaning, cooking signal") << true << "cleaningViewController" << cooking << false;
        // Nothing was detected, so the dialog is expected closed before and after the signal,
        // whatever "closes" says.
        QTest::newRow("nothing to resume") << false << "cookingViewController" << cooking << true;
    }

    void resumingDialog()
    {
        QFETCH(bool, detected);
        QFETCH(QString, controller);
        QFETCH(QString, signal);
        QFETCH(bool, closes);

        // Declared before the view, so it is destroyed after the page that is connected to it.
        FakeResumer resumer;
        QQuickView view;
        view.rootContext()->setContextProperty(QStringLiteral("warmstartDetected"), detected);
        // Only the row's controller is exported. The page has to load without the others, and
        // without a warning, or cleanup() fails the row.
        view.rootContext()->setContextProperty(controller, &resumer);
        view.setSource(mainUrl);
        QVERIFY(view.rootObject());
        auto* dialog = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("resumingDialog"));
        QVERIFY(dialog);
        QCOMPARE(dialog->property("opened").toBool(), detected);
        if (detected) {
            auto* title = dialog->findChild<QQuickItem*>(QStringLiteral("dialogTitle"));
            QCOMPARE(title->property("text").toString(), QStringLiteral("Resuming... Please Wait"));
            // No button: the wait ends only with the resume.
            QVERIFY(!dialog->findChild<QQuickItem*>(QStringLiteral("acceptButton"))->isVisible());
        }
        // invokeMethod() wants the bare name, so the signature is cut at the parenthesis:
        // "cookingWarmstarted()" becomes "cookingWarmstarted". The call is direct within this
        // thread, so the dialog can be checked on the next line without waiting.
        QVERIFY(QMetaObject::invokeMethod(&resumer, qPrintable(signal.left(signal.indexOf(QLatin1Char('('))))));
        QCOMPARE(dialog->property("opened").toBool(), detected && !closes);
    }

    void geometry_data()
    {
        QTest::addColumn<bool>("exported");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("rotation");
        QTest::addColumn<bool>("flip");
        QTest::addColumn<QSizeF>("rootSize");
        // QtTest insists that the streamed type matches the column, which is why the rows say 90.0
        // and not 90.
        QTest::addColumn<qreal>("turn");
        // Where the app window's top-left corner lands in the view.
        QTest::addColumn<QPointF>("topLeft");

        QTest::newRow("upright") << true << 480 << 800 << false << false
                                 << QSizeF(480, 800) << 0.0 << QPointF(0, 0);
        // From the view's centre (400, 240) the upright corner lies 240 left and 400 up. A quarter
        // turn clockwise makes that 400 right and 240 up, which is (800, 0).
        QTest::newRow("rotated") << true << 480 << 800 << true << false
                                 << QSizeF(800, 480) << 90.0 << QPointF(800, 0);
        QTest::newRow("flipped") << true << 480 << 800 << false << true
                                 << QSizeF(480, 800) << 180.0 << QPointF(480, 800);
        QTest::newRow("rotated and flipped") << true << 480 << 800 << true << true
                                             << QSizeF(800, 480) << 270.0 << QPointF(0, 480);
        // A second panel size shows that the geometry follows the exported values and not the 480
        // x 800 used without them.
        QTest::newRow("other panel rotated") << true << 600 << 1024 << true << false
                                             << QSizeF(1024, 600) << 90.0 << QPointF(1024, 0);
        QTest::newRow("no view values") << false << 0 << 0 << false << false
                                        << QSizeF(480, 800) << 0.0 << QPointF(0, 0);
    }

    void geometry()
    {
        QFETCH(bool, exported);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, rotation);
        QFETCH(bool, flip);
        QFETCH(QSizeF, rootSize);
        QFETCH(qreal, turn);
        QFETCH(QPointF, topLeft);

        const Geometry geometry{width, height, rotation, flip};
        auto view = loadMain(exported ? &geometry : nullptr);
        QCOMPARE(view->status(), QQuickView::Ready);
        QQuickItem* root = view->rootObject();
        QVERIFY(root);
        QCOMPARE(root->size(), rootSize);
        // The turn is on the root item, which already has the turned size, while the app window
        // inside keeps the upright panel size.
        QCOMPARE(root->rotation(), turn);

        auto* appWindow = root->findChild<QQuickItem*>(QStringLiteral("appWindow"));
        QVERIFY(appWindow);
        const QSizeF panel = exported ? QSizeF(width, height) : QSizeF(480, 800);
        QCOMPARE(appWindow->size(), panel);
        // Turned, the app window covers the whole view, no more and no less.
        const QRectF onScreen = appWindow->mapRectToScene(QRectF(QPointF(), panel));
        QCOMPARE(onScreen, QRectF(QPointF(), rootSize));
        QCOMPARE(appWindow->mapToScene(QPointF(0, 0)), topLeft);

        // The page area shows the main page over the whole app window.
        auto* pageArea = root->findChild<QQuickItem*>(QStringLiteral("pageArea"));
        QVERIFY(pageArea);
        // The value is null when the page area holds no item, so it is checked before use.
        auto* page = pageArea->property("item").value<QQuickItem*>();
        QVERIFY(page);
        QCOMPARE(page->size(), panel);
        QVERIFY(page->findChild<QQuickItem*>(QStringLiteral("cookingButton")));
    }

    // Rendering runs the canvas painters; turned, it shows the same picture.
    void rendersTurned()
    {
        const Geometry upright{480, 800, false, false};
        const Geometry turned{480, 800, true, false};
        auto first = loadMain(&upright);
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.get()));
        auto second = loadMain(&turned);
        second->show();
        QVERIFY(QTest::qWaitForWindowExposed(second.get()));

        // The first frame asks the canvas items to paint; the second shows them.
        renderFrame(first.get());
        renderFrame(second.get());
        // mismatchShare() reads the rows as QRgb, so both pictures need 32 bits per pixel.
        const QImage a = renderFrame(first.get()).convertToFormat(QImage::Format_RGB32);
        const QImage b = renderFrame(second.get()).convertToFormat(QImage::Format_RGB32);
        // Pictures are written only when the variable names a folder, and the result of saving
        // does not affect the test.
        const QString dir = qEnvironmentVariable("KAVREL_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            a.save(dir + QStringLiteral("/main-upright.png"));
            b.save(dir + QStringLiteral("/main-rotated.png"));
        }
        QCOMPARE(a.size(), QSize(480, 800));
        QCOMPARE(b.size(), QSize(800, 480));
        // The upright picture is turned clockwise to 800 x 480 before comparing. Of its 384000
        // pixels, fewer than 3840 may differ.
        QVERIFY2(mismatchShare(a.transformed(QTransform().rotate(90)), b) < 0.01,
                 "the turned panel does not show the upright picture");
    }

    void touchTargetsAreLarge()
    {
        const Geometry upright{480, 800, false, false};
        auto view = loadMain(&upright);
        const auto areas = visibleItemsOf(view->rootObject(), "QQuickMouseArea");
        // Without this minimum, a page with no touch areas would pass, as the loop would have
        // nothing to check.
        QVERIFY(areas.size() >= 4);
        for (QQuickItem* area : areas) {
            // Measured in scene coordinates, so scaling by a parent item counts. Both sides must
            // reach 64: an area of 200 x 60 fails.
            const QRectF r = area->mapRectToScene(area->boundingRect());
            QVERIFY2(r.width() >= 64 && r.height() >= 64,
                     qPrintable(QStringLiteral("%1 is only %2 x %3")
                                    .arg(area->parentItem()->objectName())
                                    .arg(r.width())
                                    .arg(r.height())));
        }
    }

    void textsFollowLanguageChange()
    {
        // Declared before the view, so it outlives the bindings that read it.
        FakeTranslator tro;
        const Geometry upright{480, 800, false, false};
        auto view = loadMain(&upright, &tro);
        QQuickItem* root = view->rootObject();
        const QStringList before = visibleTexts(root);
        QVERIFY2(before.size() >= 5, qPrintable(before.join(QLatin1Char(','))));
        // A mark already present here would make the check after the change prove nothing.
        QVERIFY(before.filter(QString::fromUtf8(mark)).isEmpty());

        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The bindings run again during the emit, so the texts can be read at once. The translator
        // must be installed by then, or they would fetch the unmarked texts again.
        emit tro.languageChanged();
        const QStringList after = visibleTexts(root);
        // Removed before the checks, since a failing check returns from the function at once.
        QCoreApplication::removeTranslator(&translator);

        // Empty texts are left out of the lists, so a text lost in the change would show only in
        // the count.
        QCOMPARE(after.size(), before.size());
        for (const QString& text : after)
            QVERIFY2(text.startsWith(QString::fromUtf8(mark)), qPrintable(text + " is not re-translated"));
    }

private:
    // Share of pixels that differ clearly; text edges may differ by a shade.
    static double mismatchShare(const QImage& a, const QImage& b)
    {
        // Different sizes count as a complete mismatch, which also keeps the loops below from
        // reading outside the second picture.
        if (a.size() != b.size())
            return 1.0;
        qint64 differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                const int d = qAbs(qRed(pa[x]) - qRed(pb[x])) + qAbs(qGreen(pa[x]) - qGreen(pb[x]))
                            + qAbs(qBlue(pa[x]) - qBlue(pb[x]));
                // The limit applies to the sum over the three channels, which runs from 0 to 765.
                // A difference of 16 in each gives 48 and still passes as equal; 17 in each gives
                // 51 and counts.
                if (d > 48)
                    ++differing;
            }
        }
        // The cast comes before the division; in whole numbers every share below 1 would come out
        // as 0.
        return double(differing) / (a.width() * a.height());
    }
};

KAVREL_TEST_MAIN(TestMain)
#include "tst_main.moc"
