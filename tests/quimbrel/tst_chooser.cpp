// The chooser's screen, offscreen on its own QML: its size and turn for the
// display options, the tiles per row, the close button, and what a tap or a
// close writes for the supervisor.

#include "QmlTestSupport.h"
#include "StateWait.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "quimbrel/QuimbrelView.h"

#include <functional>
#include <memory>

namespace {

// Names differ only in the middle version number, so packageNames(5).at(3) is
// "vx-pkg-full-10i-base_V2.3.0_std.upd". A count of 0 gives an empty list, which the tests use for
// a chooser with nothing to offer.
QStringList packageNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("vx-pkg-full-10i-base_V2.%1.0_std.upd").arg(i);
    return names;
}

// One work folder with its packages and the chooser that reads it. m_view is declared after m_dir
// so that it is destroyed first, while the folder object still exists; keep that order.
class ChooserRig
{
public:
    explicit ChooserRig(const QStringList& packages = packageNames(4))
        : m_dir(false)
    {
        for (const QString& name : packages)
            m_dir.write(QStringLiteral("packages/") + name, "package");
        // Matters for an empty list: no file was written, yet the chooser still gets an existing
        // folder. With packages present the folder is already there and mkpath simply succeeds.
        QDir(m_dir.path()).mkpath(QStringLiteral("packages"));
    }

    QString output() const { return m_dir.filePath(QStringLiteral("selection")); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The rig keeps ownership; the returned pointer is good until the next open() or the end of
    // the rig. It is null when the window is not exposed in time, so callers must check it before
    // using item() or tiles(). An empty output selects the rig's own "selection" file.
    QuimbrelView* open(const UpdaterOptions& options, const QString& output = QString())
    {
        m_view = std::make_unique<QuimbrelView>(options, output.isEmpty() ? this->output() : output,
                                                QStringLiteral("*.upd"), m_dir.filePath(QStringLiteral("packages")));
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return nullptr;
        QmlTestSupport::renderFrame(m_view.get());
        return m_view.get();
    }

    // Needs an earlier open(), as m_view is dereferenced unchecked.
    QQuickItem* item(const QString& name) const { return QmlTestSupport::findItem(m_view->rootObject(), name); }

    // Visibility here is the item's effective one, so a tile under a hidden parent is left out,
    // while one merely scrolled or clipped out of sight still counts.
    QList<QQuickItem*> tiles() const
    {
        QList<QQuickItem*> found;
        const auto all = QmlTestSupport::allItems(m_view->rootObject());
        for (QQuickItem* i : all) {
            if (i->objectName() == QLatin1String("tile") && i->isVisible())
                found << i;
        }
        return found;
    }

    // Runs the event loop until the chooser ends it; the action starts from
    // inside the loop. -1 when the chooser never ends it.
    int runUntilChosen(const std::function<void()>& action)
    {
        // Local on purpose: it dies with this call, so a late timeout cannot end the loop of a
        // later call.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(5000);
        // QCoreApplication::exit() has no effect before exec() runs. Called directly, an action
        // that ends the program at once would be lost and the test would wait for the guard; the
        // zero timer delays it until the loop is running.
        QTimer::singleShot(0, action);
        return QCoreApplication::exec();
    }

private:
    TestWorkDir m_dir;
    std::unique_ptr<QuimbrelView> m_view;
};

// Width and height are those of the page before it is turned. Fields of UpdaterOptions not set
// here keep their defaults.
UpdaterOptions optionsOf(bool rotation, bool flip, int width, int height, bool forced = false)
{
    UpdaterOptions options;
    options.rotation = rotation;
    options.flip = flip;
    options.width = width;
    options.height = height;
    options.forced = forced;
    return options;
}

// The marker keeps a file that cannot be opened apart from an empty one, a difference
// closeWritesNothing() depends on.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Qt Test runs the private slots in order, initTestCase() first, and feeds each test the rows of
// the slot with its name plus "_data". Each test builds its own rig, so none depends on files left
// by another. Q_OBJECT in a source file is why the moc output is included at the end.
class TestChooser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void geometry_data();
    void geometry();
    void closeButton_data();
    void closeButton();
    void scrolling();
    void tilesKeepTheirTexts();
    void tapWritesTheName();
    void closeWritesNothing();
    void latin1_data();
    void latin1();
    void unwritableOutput_data();
    void unwritableOutput();
    void screenshots();
};

void TestChooser::initTestCase()
{
    QmlTestSupport::prepare();
}

void TestChooser::geometry_data()
{
    QTest::addColumn<bool>("rotation");
    QTest::addColumn<bool>("flip");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("columns");

    // Rotation adds 90 degrees and swaps the window's sides, flip adds 180 and keeps them, so both
    // give 270. The columns follow the page's width, not the window's: a 480 wide page has 3 even
    // when its window is 800 wide.
    QTest::newRow("upright") << false << false << 480 << 800 << QSize(480, 800) << 0 << 3;
    QTest::newRow("rotated") << true << false << 480 << 800 << QSize(800, 480) << 90 << 3;
    QTest::newRow("flipped") << false << true << 480 << 800 << QSize(480, 800) << 180 << 3;
    QTest::newRow("rotated and flipped") << true << true << 480 << 800 << QSize(800, 480) << 270 << 3;
    QTest::newRow("landscape") << false << false << 800 << 480 << QSize(800, 480) << 0 << 6;
    QTest::newRow("landscape rotated") << true << false << 800 << 480 << QSize(480, 800) << 90 << 6;
}

void TestChooser::geometry()
{
    QFETCH(bool, rotation);
    QFETCH(bool, flip);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, window);
    QFETCH(int, turn);
    QFETCH(int, columns);

    // Eight tiles are more than the widest row of 6, so the first row is full in every case and
    // its count equals the columns.
    ChooserRig rig(packageNames(8));
    QuimbrelView* view = rig.open(optionsOf(rotation, flip, width, height));
    QVERIFY(view);
    QQuickItem* root = view->rootObject();
    QCOMPARE(QSize(int(root->width()), int(root->height())), window);
    QCOMPARE(view->size(), window);
    QCOMPARE(int(root->rotation()), turn);
    QQuickItem* page = rig.item(QStringLiteral("page"));
    // The page keeps the size from the options while root takes the swapped one: rotated, root is
    // 800x480 and the page 480x800.
    QCOMPARE(QSize(int(page->width()), int(page->height())), QSize(width, height));
    // The page fills the window once turned.
    const QRectF onScreen = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
    // Turning can leave tiny fractions in the mapped corners; toRect() rounds them away before the
    // comparison.
    QCOMPARE(onScreen.toRect(), QRect(QPoint(0, 0), window));

    const QList<QQuickItem*> tiles = rig.tiles();
    QCOMPARE(tiles.size(), 8);
    int firstRow = 0;
    for (QQuickItem* tile : tiles) {
        if (tile->y() == 0)
            ++firstRow;
        // Both sides drop the fraction: 800 / 6 is 133, and a tile of 133.33 also passes. For 480
        // / 3 it is exactly 160.
        QCOMPARE(int(tile->width()), width / columns);
        QCOMPARE(tile->height(), tile->width());
    }
    QCOMPARE(firstRow, columns);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestChooser::closeButton_data()
{
    QTest::addColumn<bool>("forced");
    QTest::addColumn<int>("packages");
    QTest::addColumn<bool>("closeShown");
    QTest::addColumn<bool>("emptyShown");

    // The close button is hidden only when the choice is forced and there is a package to choose;
    // the empty text depends on the package count alone. The four rows cover every combination.
    QTest::newRow("packages") << false << 4 << true << false;
    QTest::newRow("forced, packages") << true << 4 << false << false;
    QTest::newRow("no packages") << false << 0 << true << true;
    // Forced, but nothing to choose: the screen can still be left.
    QTest::newRow("forced, no packages") << true << 0 << true << true;
}

void TestChooser::closeButton()
{
    QFETCH(bool, forced);
    QFETCH(int, packages);
    QFETCH(bool, closeShown);
    QFETCH(bool, emptyShown);

    ChooserRig rig(packageNames(packages));
    QVERIFY(rig.open(optionsOf(false, false, 480, 800, forced)));
    QCOMPARE(rig.item(QStringLiteral("closeButton"))->isVisible(), closeShown);
    QCOMPARE(rig.item(QStringLiteral("emptyText"))->isVisible(), emptyShown);
    QCOMPARE(rig.tiles().size(), packages);
    QMLTEST_VERIFY_NO_WARNINGS();
}

// Tiles taller than the grid scroll, and the bar shows where the view is.
void TestChooser::scrolling()
{
    // Six tiles make two rows of 160, 320 in all, which fit. The 40 below make 14 rows, 2240 high,
    // well over the 800 of the page.
    ChooserRig few(packageNames(6));
    QVERIFY(few.open(optionsOf(false, false, 480, 800)));
    QVERIFY(!few.item(QStringLiteral("scrollIndicator"))->isVisible());

    ChooserRig many(packageNames(40));
    QVERIFY(many.open(optionsOf(false, false, 480, 800)));
    QQuickItem* grid = many.item(QStringLiteral("grid"));
    QQuickItem* bar = many.item(QStringLiteral("scrollIndicator"));
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->y(), grid->y());
    // Kept for the last check: a bar as tall as the grid would meet its bottom edge without having
    // moved.
    const qreal top = bar->y();
    // Content height less the visible height is the furthest scroll position, so this jumps to the
    // last row.
    grid->setProperty("contentY", grid->property("contentHeight").toReal() - grid->height());
    // Polled, since the bar need not have followed by the time setProperty() returns.
    QTRY_COMPARE_WITH_TIMEOUT(bar->y() + bar->height(), grid->y() + grid->height(), StateWaitMs);
    QVERIFY(bar->y() > top);
    // The bar stays at least 24 pixels high, three percent of the page's height, however long the
    // list.
    QVERIFY(bar->height() >= 800 * 0.03);
    QMLTEST_VERIFY_NO_WARNINGS();
}

// Long names shrink and wrap to two lines at most, and stay inside the tile.
void TestChooser::tilesKeepTheirTexts()
{
    // One name has long text in its parts, the other is short and has no version or variant; all
    // four text items must exist in both tiles.
    ChooserRig rig({QStringLiteral("vx-pkg-full-7i-tolk-averyveryverylongbasename_V12.345.6789_"
                                   "variant_with_many_many_parts.upd"),
                    QStringLiteral("q9-pkg-x.upd")});
    QVERIFY(rig.open(optionsOf(false, false, 480, 800)));
    for (QQuickItem* tile : rig.tiles()) {
        for (const char* name : {"machineText", "versionText", "variantText", "fileNameText"}) {
            QQuickItem* text = QmlTestSupport::findItem(tile, QString::fromLatin1(name));
            QVERIFY(text);
            // The content size is that of the laid out text, the width that of its box, so text
            // running over makes the first larger. Half a pixel is allowed for fractional layout,
            // and the item's name is the failure message.
            QVERIFY2(text->property("contentWidth").toReal() <= text->width() + 0.5, name);
            QVERIFY2(text->property("contentHeight").toReal() <= text->height() + 0.5, name);
            QVERIFY2(text->property("lineCount").toInt() <= 2, name);
        }
    }
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestChooser::tapWritesTheName()
{
    const QStringList names = packageNames(5);
    ChooserRig rig(names);
    QuimbrelView* view = rig.open(optionsOf(true, false, 480, 800));
    QVERIFY(view);
    QQuickItem* chosen = nullptr;
    // Looked up by file name, so the test does not depend on the order in which the tiles are
    // shown.
    for (QQuickItem* tile : rig.tiles()) {
        if (tile->property("fileName").toString() == names.at(3))
            chosen = tile;
    }
    QVERIFY(chosen);

    // The screen is turned by 90 degrees here, so the tap also has to reach the right tile through
    // the rotation. Status 0 means the chooser ended the loop itself; the guard would give -1.
    const int status = rig.runUntilChosen([&] { QmlTestSupport::tap(view, chosen); });
    QCOMPARE(status, 0);
    QCOMPARE(contentOf(rig.output()), names.at(3).toLatin1());
}

void TestChooser::closeWritesNothing()
{
    ChooserRig rig;
    // An earlier choice is planted before the chooser opens. Leaving without a choice must not let
    // that name survive.
    QFile stale(rig.output());
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("q9-pkg-old.upd");
    stale.close();
    QuimbrelView* view = rig.open(optionsOf(false, true, 480, 800));
    QVERIFY(view);

    const int status = rig.runUntilChosen([&] { QmlTestSupport::tap(view, rig.item(QStringLiteral("closeButton"))); });
    QCOMPARE(status, 0);
    // No choice is reported as a file that exists with no bytes, not as a missing file.
    QVERIFY(QFileInfo::exists(rig.output()));
    QCOMPARE(contentOf(rig.output()), QByteArray());
}

// Expected bytes are one per character. The last row has three characters beyond Latin-1 and so
// three question marks, although the third takes two 16-bit units in a QString and a unit by unit
// conversion would give four.
void TestChooser::latin1_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain") << "q9-pkg-demo_V3.0_x.upd" << QByteArray("q9-pkg-demo_V3.0_x.upd");
    // A hex escape takes in all hex digits that follow it. These end at "m" and "."; a letter from
    // a to f or a digit there would change the byte.
    QTest::newRow("Latin-1 letters") << QString::fromUtf8("q9-pkg-d\u00e9mo_\u00fc.upd")
                                     << QByteArray("q9-pkg-d\xe9mo_\xfc.upd");
    // One "?" per character, also for one outside the 16-bit range.
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("q9-pkg-\u20ac\u4e2d\U0001F600.upd")
                                    << QByteArray("q9-pkg-???.upd");
}

void TestChooser::latin1()
{
    QFETCH(QString, package);
    QFETCH(QByteArray, written);

    ChooserRig rig;
    QuimbrelView* view = rig.open(optionsOf(false, false, 480, 800));
    QVERIFY(view);
    // The signal is emitted directly, so the name needs no matching file or tile and the file
    // system's own encoding plays no part.
    QCOMPARE(rig.runUntilChosen([&] { emit view->packageSelected(package); }), 0);
    QCOMPARE(contentOf(rig.output()), written);
}

void TestChooser::unwritableOutput_data()
{
    QTest::addColumn<bool>("planted");
    QTest::newRow("folder missing") << false;
    QTest::newRow("link planted in its name") << true;
}

// The supervisor must not take an old or foreign file for the choice.
void TestChooser::unwritableOutput()
{
    QFETCH(bool, planted);

    ChooserRig rig;
    // The parent folder is never created, so the file cannot be opened for writing.
    QString output = rig.path(QStringLiteral("no-such-folder/selection"));
    const QString victim = rig.path(QStringLiteral("victim"));
    if (planted) {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious");
        file.close();
        output = rig.path(QStringLiteral("link"));
        // The link's target exists and is writable, so a plain open would follow the link and
        // overwrite it. The chooser has to refuse the link itself.
        QVERIFY(QFile::link(victim, output));
    }
    QuimbrelView* view = rig.open(optionsOf(false, false, 480, 800), output);
    QVERIFY(view);

    // Started after open(), so that only output from the choice is captured; the check below wants
    // exactly one line.
    StderrCapture errors;
    // A failed write ends the loop with 1, distinct from 0 for a choice or a close and from -1 for
    // the guard.
    QCOMPARE(rig.runUntilChosen([&] { emit view->packageSelected(QStringLiteral("q9-pkg-demo.upd")); }), 1);
    const QByteArray report = errors.text();
    QVERIFY2(report.startsWith("quimbrel: cannot write the choice to ") && report.count('\n') == 1, report);
    if (planted)
        QCOMPARE(contentOf(victim), QByteArray("precious"));
}

// Pictures of the screen for a person to look at, when asked for:
// KAVREL_QUIMBREL_SCREENSHOTS=<folder>.
void TestChooser::screenshots()
{
    const QString folder = qEnvironmentVariable("KAVREL_QUIMBREL_SCREENSHOTS");
    if (folder.isEmpty())
        QSKIP("KAVREL_QUIMBREL_SCREENSHOTS not set");
    QDir().mkpath(folder);

    const QStringList names{"vx-pkg-full-10i-base_V2.1.0_std.upd", "vx-pkg-full-7i-tolk-base_V1.3_a_b.upd",
                            "vx-pkg-full-7i-base_V1.3.upd", "vx-pkg-brannovale-demo.upd", "q9-pkg-demo_V3.0_x.upd",
                            "q9-pkg-base_V1.0__b.upd", "vx-pkg-full-10i-core_V4.2.upd",
                            "vx-pkg-full-7i-tolk-averyveryverylongbasename_V12.345.6789_variant_with_parts.upd"};
    QStringList many = names;
    // One generated name, V2.1.0, is already in the list, so the 28 entries give 27 files. That is
    // 5 rows in landscape and 9 upright, both too tall for the page.
    many << packageNames(20);
    struct Shot
    {
        const char* name;
        QStringList packages;
        UpdaterOptions options;
    };
    const QList<Shot> shots{
        {"upright", names, optionsOf(false, false, 480, 800)},
        {"rotated", names, optionsOf(true, false, 480, 800)},
        {"flipped", names, optionsOf(false, true, 480, 800)},
        {"landscape", many, optionsOf(false, false, 800, 480)},
        {"scrolling", many, optionsOf(false, false, 480, 800)},
        {"empty-forced", {}, optionsOf(false, false, 480, 800, true)},
        {"forced-rotated", names, optionsOf(true, false, 480, 800, true)},
    };
    for (const Shot& shot : shots) {
        ChooserRig rig(shot.packages);
        QuimbrelView* view = rig.open(shot.options);
        QVERIFY(view);
        const QImage image = QmlTestSupport::renderFrame(view);
        QVERIFY(!image.isNull());
        // The format comes from the ".png" ending, and each shot's name must be unique or it
        // replaces an earlier picture.
        QVERIFY(image.save(folder + QLatin1Char('/') + QLatin1String(shot.name) + QLatin1String(".png")));
    }
}

KAVREL_TEST_MAIN(TestChooser)
#include "tst_chooser.moc"
