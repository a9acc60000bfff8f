// The chooser's command line: display options anywhere, the three values by
// position, unknown options ignored.

#include "core/platform/Platform.h"
#include "quimbrel/UpdaterOptions.h"

#include "TestRegistry.h"

// Feeds argument lists to parseOptions() and parsePositionalValues() and compares the display
// settings, the forced flag and the three positional values. Each row states the complete result,
// so an option that disturbs another setting or shifts a value shows up as well. Both functions
// get the same list and must agree on which words belong to options.
class TestUpdaterOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parse_data();
    void parse();
};

void TestUpdaterOptions::initTestCase()
{
    Platform::setRoot(QString());
}

void TestUpdaterOptions::parse_data()
{
    // Names and types must match the QFETCH lines in parse(); a mismatch shows up at run time, not
    // when compiling.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("rotation");
    QTest::addColumn<bool>("flip");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QStringList>("values");

    // Defaults apply by position: one given value replaces the first entry and leaves the other
    // two.
    const QStringList defaults{"/tmp/pkg_selection", "q9-pkg-*.upd", "/media/sda1"};
    QTest::newRow("nothing") << QStringList() << false << false << 480 << 800 << false << defaults;
    QTest::newRow("rotation") << QStringList{"-r"} << true << false << 480 << 800 << false << defaults;
    QTest::newRow("long flip") << QStringList{"--flip"} << false << true << 480 << 800 << false << defaults;
    QTest::newRow("both, compact") << QStringList{"-rf"} << true << true << 480 << 800 << false << defaults;
    // Here -h takes the height; it is not a request for help.
    QTest::newRow("landscape size") << QStringList{"-w", "800", "-h", "480"} << false << false << 800 << 480
                                    << false << defaults;
    QTest::newRow("long width with =") << QStringList{"--width=1024"} << false << false << 1024 << 800 << false
                                       << defaults;
    // A width that is no number becomes 0, not the default 480, and "wide" is still used up as the
    // option's value.
    QTest::newRow("width no number") << QStringList{"-w", "wide"} << false << false << 0 << 800 << false
                                     << defaults;
    // The value after an option is the option's, not a positional one.
    QTest::newRow("forced before the output file")
        << QStringList{"-F", "/tmp/out"} << false << false << 480 << 800 << true
        << QStringList{"/tmp/out", "q9-pkg-*.upd", "/media/sda1"};
    // Without "--forced", "-w" and its 800, three values remain in order. The height keeps its
    // default, hence 800 by 800.
    QTest::newRow("options between the values")
        << QStringList{"out.sel", "--forced", "*.upd", "-w", "800", "/media/x"} << false << false << 800 << 800
        << true << QStringList{"out.sel", "*.upd", "/media/x"};
    // An unknown option takes no value with it, so "out.sel" is still the first positional one.
    QTest::newRow("unknown option ignored") << QStringList{"--bogus", "out.sel"} << false << false << 480 << 800
                                            << false << QStringList{"out.sel", "q9-pkg-*.upd", "/media/sda1"};
    QTest::newRow("fourth value ignored") << QStringList{"a", "b", "c", "d"} << false << false << 480 << 800
                                          << false << QStringList{"a", "b", "c"};
}

void TestUpdaterOptions::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, rotation);
    QFETCH(bool, flip);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, forced);
    QFETCH(QStringList, values);

    // The rows leave out the program name, which comes first in a real argument list.
    arguments.prepend(QStringLiteral("quimbrel"));
    const UpdaterOptions options = parseOptions(arguments);
    QCOMPARE(options.rotation, rotation);
    QCOMPARE(options.flip, flip);
    QCOMPARE(options.width, width);
    QCOMPARE(options.height, height);
    QCOMPARE(options.forced, forced);
    QCOMPARE(parsePositionalValues(arguments), values);
}

KAVREL_TEST_GUILESS_MAIN(TestUpdaterOptions)
#include "tst_updateroptions.moc"
