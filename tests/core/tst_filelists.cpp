// File lists and their QML model, the file watcher, the function scheduler
// and the QML registrations of the utility types.

#include "core/FileList.h"
#include "StateWait.h"
#include "core/FileListModel.h"
#include "core/FileWatcher.h"
#include "core/FunctionScheduler.h"
#include "core/InitConstants.h"
#include "core/UtilitiesInitializer.h"

#include "ManualTimer.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace {

// Keeps the list's own order, so comparing the result checks the sorting as well as the set of
// files.
QStringList names(const FileList& list)
{
    QStringList result;
    for (const QFileInfo& file : list)
        result << file.fileName();
    return result;
}

} // namespace

// Each test starts from the same small tree of seven files. Relative names such as "movies"
// resolve inside that work folder, while the model and watcher tests mostly pass absolute paths.
class TestFileLists : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // cleanup() has already dropped the folder of the previous test, so two work folders never
        // exist side by side here.
        m_work.reset(new TestWorkDir);
        // Five of these match "*.avi" and are visible. c.txt tests the filter, .hidden.avi must
        // never show up, and A.AVI tests that neither matching nor sorting depends on case.
        for (const char* file : {"movies/b.avi", "movies/A.AVI", "movies/c.txt", "movies/a/x.avi", "movies/b/y.avi",
                                 "movies/b/deep/z.avi", "movies/.hidden.avi"})
            QVERIFY(m_work->write(file, "data"));
    }

    void cleanup() { m_work.reset(); }

    void listing_data()
    {
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QStringList>("expected");
        // Deepest folders first, then their parents; names sorted without case.
        QTest::newRow("recursive") << QStringList{"*.avi"} << true
                                   << QStringList{"x.avi", "z.avi", "y.avi", "A.AVI", "b.avi"};
        QTest::newRow("flat") << QStringList{"*.avi"} << false << QStringList{"A.AVI", "b.avi"};
        QTest::newRow("no filters is every file") << QStringList{} << false << QStringList{"A.AVI", "b.avi", "c.txt"};
        // "*.AVI" also finds b.avi, and the result is sorted as one list instead of filter by
        // filter.
        QTest::newRow("several filters") << QStringList{"*.txt", "*.AVI"} << false
                                         << QStringList{"A.AVI", "b.avi", "c.txt"};
    }

    void listing()
    {
        QFETCH(QStringList, filters);
        QFETCH(bool, recursive);
        QFETCH(QStringList, expected);
        // The constructor only stores its arguments; the list stays empty until refresh() reads
        // the folder.
        FileList list("movies", filters, recursive);
        QVERIFY(list.getFileList().isEmpty());
        list.refresh();
        QCOMPARE(names(list), expected);
        QCOMPARE(list.getFolder(), QString("movies"));
        QCOMPARE(list.getFilter(), filters);
    }

    void symlinkedFoldersAreNotFollowed()
    {
        // A stick with a folder linking to itself and to its parent, and one
        // linking to a folder elsewhere: each file once, nothing from elsewhere.
        QVERIFY(m_work->write("elsewhere/e.avi", "data"));
        // A relative link target counts from the folder the link lies in: "again" leads back to
        // movies/b and "up" to movies. A scan that followed them would meet the same files again
        // and again.
        QVERIFY(QFile::link(".", m_work->filePath("movies/b/again")));
        QVERIFY(QFile::link("..", m_work->filePath("movies/a/up")));
        QVERIFY(QFile::link(m_work->filePath("elsewhere"), m_work->filePath("movies/outside")));
        // A link to a file is treated differently from a link to a folder: it is listed, under its
        // own name.
        QVERIFY(QFile::link("b.avi", m_work->filePath("movies/linked.avi")));
        FileList list("movies", {"*.avi"}, true);
        list.refresh();
        QCOMPARE(names(list), QStringList({"x.avi", "z.avi", "y.avi", "A.AVI", "b.avi", "linked.avi"}));

        FileWatcher watcher;
        QSignalSpy changed(&watcher, &FileWatcher::fileChanged);
        watcher.addDirectory(m_work->filePath("movies"));
        // The file behind the folder link is changed first. Had the watcher followed "outside",
        // this path could turn up in the signals, but the single one expected names y.avi.
        QVERIFY(m_work->write("elsewhere/e.avi", "changed"));
        QVERIFY(m_work->write("movies/b/y.avi", "changed"));
        // Change notices arrive through the event loop, so the count is polled until it fits or
        // the time runs out.
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, StateWaitMs);
        QCOMPARE(changed.at(0).at(0).toString(), m_work->filePath("movies/b/y.avi"));
    }

    void scanKeepsResultUntilRefresh()
    {
        FileList list;
        list.scan("movies", {"*.avi"}, false);
        QCOMPARE(names(list).size(), 2);
        QVERIFY(m_work->write("movies/new.avi", "x"));
        // Same folder, filters and flag as before: the kept result is returned, and new.avi stays
        // unseen until refresh().
        list.scan("movies", {"*.avi"}, false);
        QCOMPARE(names(list).size(), 2);
        list.refresh();
        QCOMPARE(names(list).size(), 3);
        // Another argument rescans at once.
        QVERIFY(m_work->write("movies/newer.avi", "x"));
        // The changed recursive flag is enough for a new scan. It finds the five files of the tree
        // plus new.avi and newer.avi, seven in all.
        list.scan("movies", {"*.avi"}, true);
        QCOMPARE(names(list).size(), 7);
    }

    void missingAndEmptyFolders()
    {
        FileList list("movies", {"*.avi"}, false);
        list.refresh();
        QCOMPARE(names(list).size(), 2);
        // An empty folder text keeps the last result; a missing folder empties it.
        list.scan("", {"*.avi"}, false);
        QCOMPARE(names(list).size(), 2);
        list.scan("nowhere", {"*.avi"}, false);
        QVERIFY(names(list).isEmpty());
    }

    void model()
    {
        FileListModel model;
        // Watches the model during the whole test and reports broken model rules, such as wrong
        // signals around a reset, as test failures.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        const QString root = m_work->path();
        model.scan(root + "/movies", {"*.avi"});
        QCOMPARE(model.rowCount(), 5);
        // Repeating the scan with equal arguments still resets the model, so views are told twice.
        model.scan(root + "/movies", {"*.avi"});
        QCOMPARE(reset.count(), 2);

        // Rows follow the recursive order of listing_data(): x.avi, z.avi, y.avi, A.AVI, b.avi.
        // Row 1 is thus z.avi, two folders down, and its size of 4 is the length of "data".
        const QModelIndex z = model.index(1);
        QCOMPARE(z.data(FileListModel::NameRole).toString(), QString("z.avi"));
        QCOMPARE(z.data(FileListModel::SizeRole).toLongLong(), 4);
        QCOMPARE(z.data(FileListModel::PathRole).toString(), root + "/movies/b/deep");
        QCOMPARE(z.data(FileListModel::FilePathRole).toString(), root + "/movies/b/deep/z.avi");
        QCOMPARE(z.data(FileListModel::FilePathUrlRole).toString(), "file://" + root + "/movies/b/deep/z.avi");
        // The scheme brings two slashes and the absolute path the third.
        QVERIFY(z.data(FileListModel::FilePathUrlRole).toString().startsWith("file:///"));
        // The sub path is relative to the scanned folder: root/movies/b/deep scanned from
        // root/movies gives "b/deep".
        QCOMPARE(z.data(FileListModel::SubPathRole).toString(), QString("b/deep"));
        QCOMPARE(z.data(FileListModel::SubFilePathRole).toString(), QString("b/deep/z.avi"));
        // Nothing is served under the standard display role, so a delegate has to use the named
        // roles.
        QVERIFY(!z.data(Qt::DisplayRole).isValid());

        const QHash<int, QByteArray> roles = model.roleNames();
        // Qt::UserRole is 256, so the model's roles start at the first number free for
        // applications.
        QCOMPARE(roles.value(256), QByteArray("name"));
        QCOMPARE(roles.value(262), QByteArray("subFilePath"));

        QCOMPARE(model.getName(3), QString("A.AVI"));
        QCOMPARE(model.getFilePath(4), root + "/movies/b.avi");
        // Rows run from 0 to 4. One past the end and a negative row both give an empty string.
        QCOMPARE(model.getName(5), QString());
        QCOMPARE(model.getFilePath(-1), QString());

        // From QML without filter: every file below the folder.
        model.scan(root + "/movies");
        // The five .avi files and c.txt; the hidden file stays out even without a filter.
        QCOMPARE(model.rowCount(), 6);
        QVERIFY(m_work->write("movies/d.avi", "x"));
        model.refresh();
        QCOMPARE(model.rowCount(), 7);
    }

    void modelBuiltOnAFolder()
    {
        // Unlike FileList, the model scans in its constructor: the row is there without a call to
        // refresh().
        FileListModel model("movies", {"*.txt"}, true);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.getName(0), QString("c.txt"));
    }

    void watcher()
    {
        FileWatcher watcher;
        QSignalSpy changed(&watcher, &FileWatcher::fileChanged);
        // A folder that does not exist must not keep the next one from being watched.
        watcher.addDirectory("nowhere");
        watcher.addDirectory(m_work->filePath("movies"));
        QVERIFY(m_work->write("movies/b/deep/z.avi", "changed"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, StateWaitMs);
        QCOMPARE(changed.at(0).at(0).toString(), m_work->filePath("movies/b/deep/z.avi"));
        // A new file changes only its folder, which is not reported.
        QVERIFY(m_work->write("movies/b/new.avi", "x"));
        QVERIFY(m_work->write("single.txt", "x"));
        // Added only after it has been written, so the creation is not among the reported changes.
        // The second signal has to name this file, which also shows that new.avi was not reported.
        watcher.addFile(m_work->filePath("single.txt"));
        QVERIFY(m_work->write("single.txt", "y"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, StateWaitMs);
        QCOMPARE(changed.at(1).at(0).toString(), m_work->filePath("single.txt"));
    }

    void scheduler()
    {
        int calls = 0;
        auto* timer = new ManualTimer;
        FunctionScheduler scheduler([&calls] { ++calls; }, timer, nullptr);
        // Without an interval schedule() does nothing: no call and no running timer.
        scheduler.schedule();
        QCOMPARE(calls, 0);
        QVERIFY(!timer->isActive());

        scheduler.setInterval(250);
        // With an interval set, schedule() calls the function at once and then once per tick: 1
        // call here and 2 from the ticks below make 3.
        scheduler.schedule();
        QCOMPARE(calls, 1);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 250);
        timer->fire();
        timer->fire();
        QCOMPARE(calls, 3);
        // An interval of 0 ends the schedule. The next tick no longer calls the function, and the
        // one after it finds the timer inactive.
        scheduler.setInterval(0);
        timer->fire();
        QCOMPARE(calls, 3);
        QVERIFY(!timer->fire());
    }

    void schedulerFailuresStayInside()
    {
        // Has to exist before the schedulers run, since their failures are visible only as text on
        // stderr.
        StderrCapture err;
        auto* timer = new ManualTimer;
        // Calling an empty std::function throws. The scheduler reports "no action" instead, and
        // its timer keeps running.
        FunctionScheduler empty(std::function<void()>(), timer, nullptr);
        empty.setInterval(10);
        empty.schedule();
        // The exception must end inside doAction(), because Qt does not support exceptions that
        // leave a slot called from the event loop.
        FunctionScheduler throwing([] { throw std::runtime_error("boom"); });
        throwing.doAction();
        const QString text = err.text();
        QVERIFY(text.contains("no action"));
        QVERIFY(text.contains("boom"));
        QVERIFY(timer->isActive());
    }

    void qmlTypes()
    {
        QCOMPARE(InitConstants::getInstance(), InitConstants::getInstance());
        QCOMPARE(InitConstants::getInstance()->INVALID_INT(), 2147483647);
        // Comes before the QML is loaded, as the import below needs its types registered by then.
        UtilitiesInitializer initializer;
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport Brannovale 1.0\n"
                          "QtObject { property int invalid: InitConstants.INVALID_INT\n"
                          "  property FileListModel files: FileListModel {}\n"
                          "  Component.onCompleted: files.scan(\"movies\", [\"*.avi\"], false) }",
                          QUrl());
        // create() returns null on a QML error. It also runs Component.onCompleted, so the scan is
        // done when rowCount() is read: A.AVI and b.avi, without subfolders.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("invalid").toInt(), 2147483647);
        auto* files = qobject_cast<FileListModel*>(object->property("files").value<QObject*>());
        QVERIFY(files);
        QCOMPARE(files->rowCount(), 2);
    }

private:
    std::unique_ptr<TestWorkDir> m_work;
};

KAVREL_TEST_MAIN(TestFileLists)
#include "tst_filelists.moc"
