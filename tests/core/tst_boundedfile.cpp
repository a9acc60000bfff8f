// The bounded reader of records and small system files: what lies in a
// file's place (a FIFO, a folder, a huge file, a link, a dangling link) is
// read without waiting and never beyond the bound, and links are refused
// where asked.

#include "HostileFiles.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "core/BoundedFile.h"

#include <memory>

// One data table drives one test body. Each row names a kind of thing to put at the path "place";
// the body builds it in a fresh folder, reads it with a bound of 16 bytes and compares result,
// content and truncation flag.
class TestBoundedFile : public QObject
{
    Q_OBJECT

private slots:
    void places_data();
    void places();
};

void TestBoundedFile::places_data()
{
    // The kind picks a branch in places(). "missing" matches no branch there, so nothing is
    // created and the path stays absent.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("refuseLinks");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("truncated");

    // The enum values travel as int, so the columns and the comparison need no metatype for the
    // enum.
    const int read = BoundedFile::Read;
    const int notRegular = BoundedFile::NotRegular;
    const QByteArray text("version=2\n");
    QTest::newRow("a file") << "file" << false << read << text << false;
    QTest::newRow("an empty file") << "empty" << false << read << QByteArray() << false;
    // Exactly 16 bytes against a bound of 16 is a complete read. The next row holds 1 << 20 bytes
    // and yields the same 16, so only the truncated flag tells the two apart.
    QTest::newRow("a file at the bound") << "bound" << false << read << QByteArray(16, 'x') << false;
    QTest::newRow("a file past the bound: its first bytes") << "long" << false << read << QByteArray(16, 'x')
                                                            << true;
    // The size is 3 << 30 = 3221225472 bytes, more than a signed 32-bit integer can hold
    // (2147483647). The unwritten hole reads as zero bytes, hence the expected content.
    QTest::newRow("3 GiB: its first bytes") << "sparse" << false << read << QByteArray(16, '\0') << true;
    QTest::newRow("nothing") << "missing" << false << int(BoundedFile::Missing) << QByteArray() << false;
    QTest::newRow("a folder") << "folder" << false << notRegular << QByteArray() << false;
    QTest::newRow("a FIFO") << "fifo" << false << notRegular << QByteArray() << false;
    QTest::newRow("a link to a FIFO") << "fifo link" << false << notRegular << QByteArray() << false;
    QTest::newRow("a link to a file") << "link" << false << read << text << false;
    QTest::newRow("a link to a file, links refused") << "link" << true << notRegular << QByteArray() << false;
    QTest::newRow("a dangling link") << "dangling" << false << int(BoundedFile::Missing) << QByteArray() << false;
    // The same link gives two results: followed, its target is absent and counts as Missing;
    // refused, the link itself is judged and is NotRegular.
    QTest::newRow("a dangling link, links refused") << "dangling" << true << notRegular << QByteArray() << false;
}

void TestBoundedFile::places()
{
    QFETCH(QString, kind);
    QFETCH(bool, refuseLinks);
    QFETCH(int, result);
    QFETCH(QByteArray, content);
    QFETCH(bool, truncated);

    TestWorkDir work;
    const QString path = work.filePath(QStringLiteral("place"));
    const QString elsewhere = work.filePath(QStringLiteral("elsewhere"));
    // Declared outside the branches so that a FIFO's guard lives through the read and can be asked
    // afterwards.
    std::unique_ptr<FifoGuard> guard;
    if (kind == QLatin1String("file")) {
        QVERIFY(work.write(QStringLiteral("place"), "version=2\n"));
    } else if (kind == QLatin1String("empty")) {
        QVERIFY(work.write(QStringLiteral("place"), QByteArray()));
    } else if (kind == QLatin1String("bound")) {
        QVERIFY(HostileFiles::makeFilled(path, 'x', 16));
    } else if (kind == QLatin1String("long")) {
        QVERIFY(HostileFiles::makeFilled(path, 'x', 1 << 20));
    } else if (kind == QLatin1String("sparse")) {
        QVERIFY(HostileFiles::makeSparse(path, qint64(3) << 30));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        guard = HostileFiles::placeFifo(path);
        QVERIFY(guard);
    } else if (kind == QLatin1String("fifo link")) {
        guard = HostileFiles::placeFifo(path, elsewhere);
        QVERIFY(guard);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(work.write(QStringLiteral("elsewhere"), "version=2\n"));
        QVERIFY(HostileFiles::makeLink(path, elsewhere));
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(HostileFiles::makeLink(path, elsewhere));
    }
    // Kinds without a FIFO leave the guard null and pass. With a FIFO it has to be held before the
    // read, because the last check relies on it.
    QVERIFY(!guard || guard->isHeld());

    // Both outputs start with wrong values, the flag as the opposite of what the row expects. A
    // read that leaves either one untouched therefore fails, also where the expected content is
    // empty.
    QByteArray bytes("left from before");
    bool cut = !truncated;
    const BoundedFile::Links links = refuseLinks ? BoundedFile::RefuseLinks : BoundedFile::FollowLinks;
    QCOMPARE(int(BoundedFile::read(path, 16, &bytes, &cut, links)), result);
    QCOMPARE(bytes, content);
    QCOMPARE(cut, truncated);
    if (guard)
        QVERIFY2(!guard->release(), "the FIFO was waited on");
}

KAVREL_TEST_GUILESS_MAIN(TestBoundedFile)
#include "tst_boundedfile.moc"
