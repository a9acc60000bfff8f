// The package list: what a file name tells about its package, which files
// are listed and in which order, and the model's conformance.

#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "quimbrel/UpdateFileModel.h"

#include <QAbstractItemModelTester>

namespace {

// Writes small package files into a work folder, loads that folder with a name filter into an
// UpdateFileModel and compares what the model reports. Two tests are table-driven: one reads the
// four roles of a single row, the other collects one role over the rows with column() to compare
// the listing and its order. The remaining tests load the same model twice, since a load has to
// replace the rows and announce it to attached views.
QStringList column(const UpdateFileModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.data(model.index(row), role).toString();
    return values;
}

} // namespace

class TestUpdateFileModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first, then the slot of the same name once per row, so
    // the pairs must keep matching names.
    void fileName_data();
    void fileName();
    void listing_data();
    void listing();
    void reload();
    void conformance();
};

void TestUpdateFileModel::fileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("variant");

    QTest::newRow("10i with variant") << "vx-pkg-full-10i-base_V2.1.0_std.upd" << "OrbenPlus" << "V2.1.0" << "std";
    QTest::newRow("tolk, variant with underscore") << "vx-pkg-full-7i-tolk-base_V1.3_a_b.upd" << "Tolk" << "V1.3"
                                                   << "a_b";
    // With nothing after the version, the variant falls back to the name behind its prefix,
    // extension included: "vx-pkg-full-7i-" goes, "base_V1.3.upd" stays. The version still loses
    // ".upd".
    QTest::newRow("7i, version last") << "vx-pkg-full-7i-base_V1.3.upd" << "Orben" << "V1.3" << "base_V1.3.upd";
    QTest::newRow("10i, version last") << "vx-pkg-full-10i-core_V4.2.upd" << "OrbenPlus" << "V4.2"
                                       << "core_V4.2.upd";
    QTest::newRow("brannovale, no version") << "vx-pkg-brannovale-demo.upd" << "---" << "" << "brannovale-demo.upd";
    QTest::newRow("unknown prefix") << "q9-pkg-demo_V3.0_x.upd" << "?" << "V3.0" << "x";
    // The part between the two underscores is empty but counts: what follows V1.0 is "" and "b",
    // joined again as "_b".
    QTest::newRow("empty parts kept") << "q9-pkg-base_V1.0__b.upd" << "?" << "V1.0" << "_b";
    // V10 has no dot and v1.0 a small v, so the third candidate, V2.0, is the version and the
    // variant starts behind it.
    QTest::newRow("V without dot and lower-case v skipped") << "q9-pkg-a_V10_v1.0_V2.0_c.upd" << "?" << "V2.0"
                                                            << "c";
    QTest::newRow("blanks around the version") << "q9-pkg-a_V1.0  _c.upd" << "?" << "V1.0" << "c";
    // The extension is cut in lower case only, so ".UPD" remains part of the version.
    QTest::newRow("upper-case extension stays") << "q9-pkg-x_V2.0.UPD" << "?" << "V2.0.UPD" << "x_V2.0.UPD";
    QTest::newRow("default filter, no version") << "q9-pkg-demo.upd" << "?" << "" << "demo.upd";
    // Five characters are fewer than the seven of "q9-pkg-", so the variant is empty instead of a
    // cut-off rest.
    QTest::newRow("shorter than the prefix rule") << "a.upd" << "?" << "" << "";
}

void TestUpdateFileModel::fileName()
{
    QFETCH(QString, name);
    QFETCH(QString, machine);
    QFETCH(QString, version);
    QFETCH(QString, variant);

    TestWorkDir dir(false);
    QVERIFY(dir.write(name, "package"));
    UpdateFileModel model;
    // The filter lets every name of the table through, so a wrong result comes from reading the
    // name.
    model.load(dir.path(), QStringLiteral("*"));
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex row = model.index(0);
    QCOMPARE(model.data(row, UpdateFileModel::FilenameRole).toString(), name);
    QCOMPARE(model.data(row, UpdateFileModel::MachineRole).toString(), machine);
    QCOMPARE(model.data(row, UpdateFileModel::VersionRole).toString(), version);
    QCOMPARE(model.data(row, UpdateFileModel::VariantRole).toString(), variant);
}

void TestUpdateFileModel::listing_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");

    // The hidden file, the text file and the folder are missing from the expected list. A
    // case-sensitive sort would put "C.upd" before "b.upd".
    QTest::newRow("by extension, any case, sorted without case")
        << "*.upd" << QStringList{"a.UPD", "b.upd", "C.upd", "q9-pkg-one.upd", "Q9-PKG-TWO.upd"};
    QTest::newRow("default filter") << "q9-pkg-*.upd" << QStringList{"q9-pkg-one.upd", "Q9-PKG-TWO.upd"};
    QTest::newRow("nothing matches") << "vx-pkg-*.upd" << QStringList();
}

void TestUpdateFileModel::listing()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);

    TestWorkDir dir(false);
    // Written out of order, so the sorting has work to do. "folder.upd" is a folder whose own name
    // matches "*.upd", and neither it nor the file inside may be listed.
    for (const char* name : {"C.upd", "b.upd", "a.UPD", "q9-pkg-one.upd", "Q9-PKG-TWO.upd", ".hidden.upd",
                             "notes.txt", "folder.upd/inner.upd"})
        QVERIFY(dir.write(QString::fromLatin1(name), "package"));

    UpdateFileModel model;
    model.load(dir.path(), filter);
    QCOMPARE(column(model, UpdateFileModel::FilenameRole), listed);
}

// A second load replaces the rows; a folder that is not there leaves none.
void TestUpdateFileModel::reload()
{
    TestWorkDir dir(false);
    QVERIFY(dir.write(QStringLiteral("q9-pkg-one.upd"), "package"));
    UpdateFileModel model;
    model.load(dir.path(), QStringLiteral("*.upd"));
    QCOMPARE(model.rowCount(), 1);

    // Created after the first load, so the count of 1 belongs to the second load alone. The reset
    // is due even though that load finds no folder.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.load(dir.filePath(QStringLiteral("no-such-folder")), QStringLiteral("*.upd"));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.data(model.index(0), UpdateFileModel::FilenameRole).isValid());
}

void TestUpdateFileModel::conformance()
{
    TestWorkDir dir(false);
    for (const char* name : {"vx-pkg-full-10i-base_V2.1.0_std.upd", "q9-pkg-demo_V3.0_x.upd", "b.upd"})
        QVERIFY(dir.write(QString::fromLatin1(name), "package"));

    UpdateFileModel model;
    // Attached before the first load, the tester follows both resets and reports a broken model
    // rule as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.load(dir.path(), QStringLiteral("*.upd"));
    QCOMPARE(model.rowCount(), 3);
    model.load(dir.path(), QStringLiteral("q9-*"));
    QCOMPARE(model.rowCount(), 1);

    // The whole hash is compared, so an added, renamed or renumbered role fails here.
    const QHash<int, QByteArray> roles{{Qt::UserRole, "filename"},
                                       {Qt::UserRole + 1, "machine"},
                                       {Qt::UserRole + 2, "version"},
                                       {Qt::UserRole + 3, "variant"}};
    QCOMPARE(model.roleNames(), roles);
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
}

KAVREL_TEST_GUILESS_MAIN(TestUpdateFileModel)
#include "tst_updatefilemodel.moc"
