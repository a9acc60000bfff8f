// The error screens: the controller's flags and relays, the list model's
// rows, and the dialogs and footer button on an offscreen window.

#include "ErrorQml.h"
#include "StateWait.h"
#include "RecordingLink.h"
#include "TestRegistry.h"
#include "errors/ErrorHandlerImplementation.h"
#include "errors/ErrorHandlerViewController.h"
#include "errors/ErrorListModel.h"

#include <QSignalSpy>

#include <ctime>
#include <memory>

namespace {

// A handler whose list the test writes directly.
class ListedErrors : public ErrorHandlerImplementation
{
public:
    // The null link is enough here, since the model reads the list through the override. Writing
    // to errors sends no signal, so a model on top is not told of a change.
    ListedErrors() : ErrorHandlerImplementation(nullptr) {}
    const QList<Error>& getErrorList() const override { return errors; }
    QList<Error> errors;
};

// Processor time used by the calling thread, cut to whole milliseconds: 1 s and 2500000 ns give
// 1002. Time spent waiting or in other threads does not count.
qint64 threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

QDateTime today(int h, int m, int s)
{
    return QDateTime(QDate::currentDate(), QTime(h, m, s));
}

} // namespace

// Each test gets a fresh link, handler and controller from init(). Errors enter through the
// handler or the recording link, and the results are read from the controller, its model or the
// QML scene built on it.
class TestErrorScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTestSupport::prepare(); }
    void init();
    void cleanup();

    void controllerFollowsTheHandler();
    void filteredErrorKeepsTheOldFlag();
    void popupMessageAndAssertionRelay();
    // Qt Test runs this first and then calls modelRoles() once for each row.
    void modelRoles_data();
    void modelRoles();
    void modelOutsideTheList();

    void dialogOpensShowsAndAcknowledges();
    void busyOvenDefersTheDialog();
    void footerButtonOpensTheDialog();
    void messageDialog();
    void floodOfErrorsCostsLittle();

private:
    // The handler is built on the link and the controller on the handler, so the order of these
    // members matters: they are destroyed from the last to the first.
    std::unique_ptr<RecordingLink> link;
    std::unique_ptr<ErrorHandlerImplementation> handler;
    std::unique_ptr<ErrorHandlerViewController> controller;
};

void TestErrorScreens::init()
{
    link = std::make_unique<RecordingLink>();
    handler = std::make_unique<ErrorHandlerImplementation>(link.get());
    controller = std::make_unique<ErrorHandlerViewController>(handler.get());
}

void TestErrorScreens::cleanup()
{
    // Users go before what they use. The check for QML warnings comes last, so that warnings from
    // the teardown count as well.
    controller.reset();
    handler.reset();
    link.reset();
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestErrorScreens::controllerFollowsTheHandler()
{
    // The spies are in place before the first error, so the counts below are totals over the whole
    // test.
    QSignalSpy present(controller.get(), &ErrorHandlerViewController::errorPresentChanged);
    QSignalSpy unacknowledged(controller.get(), &ErrorHandlerViewController::unacknowledgedChanged);
    QSignalSpy reset(controller->getErrorListModel(), &QAbstractItemModel::modelReset);
    QCOMPARE(controller->property("model").value<QObject*>(), controller->getErrorListModel());
    QVERIFY(!controller->getErrorPresent());

    QSignalSpy inserted(controller->getErrorListModel(), &QAbstractItemModel::rowsInserted);
    handler->createError(31, 0, 0, 0);
    QCOMPARE(present.count(), 1);
    QCOMPARE(present.last().at(0).toBool(), true);
    QCOMPARE(unacknowledged.count(), 1);
    QVERIFY(controller->getUnacknowledgedErrorPresent());
    // One more error is one more row.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(controller->getErrorListModel()->rowCount(), 1);
    // A language change reads the translated descriptions again.
    controller->retranslate();
    QCOMPARE(reset.count(), 1);

    // Announced again although nothing changed.
    handler->createError(33, 0, 0, 0);
    QCOMPARE(present.count(), 2);
    QCOMPARE(unacknowledged.count(), 2);

    // Emitting the controller's signal stands in for the OK button. It has to reach the link as a
    // command and also change the state held in the handler.
    emit controller->acknowledgeClicked();
    QCOMPARE(link->count("sendAcknowledgeError"), 1);
    QVERIFY(controller->getErrorPresent());
    QVERIFY(!controller->getUnacknowledgedErrorPresent());
    QCOMPARE(present.count(), 3);

    handler->clearError(31, 0, 0, 0);
    // One of the two errors is still listed, so the flag may only drop after the second recovery.
    QVERIFY(controller->getErrorPresent());
    handler->clearError(33, 0, 0, 0);
    QCOMPARE(present.last().at(0).toBool(), false);
    // Two errors, one acknowledgement and two recoveries make five announcements.
    QCOMPARE(unacknowledged.count(), 5);
    QCOMPARE(controller->getErrorListModel()->rowCount(), 0);
}

void TestErrorScreens::filteredErrorKeepsTheOldFlag()
{
    handler->addFilterMainCode(35);
    QSignalSpy present(controller.get(), &ErrorHandlerViewController::errorPresentChanged);
    // The filtered error is still announced, but the value sent along is the unchanged false.
    link->statusCycle(SibAdapter::ErrorInfo(SibAdapter::ErrorInfo::Status(2), 35, 0, 0, 0));
    QCOMPARE(present.count(), 1);
    QCOMPARE(present.last().at(0).toBool(), false);
    QVERIFY(!controller->getUnacknowledgedErrorPresent());
}

void TestErrorScreens::popupMessageAndAssertionRelay()
{
    QSignalSpy changed(controller.get(), &ErrorHandlerViewController::popupMessageChanged);
    controller->setPopupMessage(QStringLiteral("Remove food"));
    // Setting the same text again must not announce a change, so the count stays at one.
    controller->setPopupMessage(QStringLiteral("Remove food"));
    QCOMPARE(changed.count(), 1);
    // This goes through the property system, the way QML writes it, and not through the setter
    // directly.
    QVERIFY(controller->setProperty("popupMessage", QString()));
    QCOMPARE(changed.count(), 2);

    QSignalSpy assertion(controller.get(), &ErrorHandlerViewController::receivedAssertionInfo);
    emit handler->assertInfoReceived(QStringLiteral("heater.c"), 412);
    QCOMPARE(assertion.count(), 1);
    QCOMPARE(assertion.at(0).at(0).toString(), QStringLiteral("heater.c"));
    QCOMPARE(assertion.at(0).at(1).toInt(), 412);
}

void TestErrorScreens::modelRoles_data()
{
    QTest::addColumn<QTime>("at");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("acknowledged");

    QTest::newRow("midnight") << QTime(0, 0, 0) << 0 << false;
    QTest::newRow("one second past") << QTime(0, 0, 1) << 1 << true;
    // The time role counts seconds since midnight: 13 * 3600 + 45 * 60 + 30 = 49530.
    QTest::newRow("afternoon") << QTime(13, 45, 30) << 49530 << false;
    // The largest value a day can give, 24 * 3600 - 1.
    QTest::newRow("last second") << QTime(23, 59, 59) << 86399 << true;
}

void TestErrorScreens::modelRoles()
{
    QFETCH(QTime, at);
    QFETCH(int, seconds);
    QFETCH(bool, acknowledged);

    ListedErrors listed;
    Error error(5, 0, 16, 300, today(at.hour(), at.minute(), at.second()));
    if (acknowledged)
        error.setState(Error::Acknowledged);
    // The error under test sits in the second row, so a model that ignored the row number would
    // show the wrong text.
    listed.errors = { Error(1, 1, 0, 0), error };
    ErrorListModel model(&listed);
    QCOMPARE(model.rowCount(), 2);

    const QHash<int, QByteArray> names = model.roleNames();
    // The roles are checked by number as well as by name. They start at 256, which is
    // Qt::UserRole, the first number left free for a model's own roles.
    QCOMPARE(names.value(256), QByteArray("code"));
    QCOMPARE(names.value(260), QByteArray("time"));
    const QModelIndex row = model.index(1);
    QCOMPARE(model.data(row, 256).toString(), QStringLiteral("E5.0.16.300"));
    QCOMPARE(model.data(row, 257).toString(), QString());
    // Two texts joined by a comma, both drawn from the numbers of a single error.
    QCOMPARE(model.data(row, 258).toString(), QStringLiteral("Burners not powered, Burner relay is off"));
    QCOMPARE(model.data(row, 259).toInt(), acknowledged ? 1 : 0);
    QCOMPARE(model.data(row, 260).toInt(), seconds);
    QCOMPARE(model.data(model.index(0), 258).toString(), QStringLiteral("Not enough water"));
}

void TestErrorScreens::modelOutsideTheList()
{
    ListedErrors listed;
    listed.errors = { Error(1, 1, 0, 0) };
    ErrorListModel model(&listed);
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
    // 261 is one past the last role, 260, and like a role the model does not serve it must give an
    // invalid value.
    QVERIFY(!model.data(model.index(0), 261).isValid());
    // An index made while the list was longer.
    const QModelIndex stale = model.index(0);
    // The list shrinks without the model being told, so the index still names row 0 although
    // nothing is there. The model has to compare the row with the list as it is now.
    listed.errors.clear();
    QVERIFY(!model.data(stale, 256).isValid());
    QCOMPARE(model.rowCount(), 0);
    // Without a handler the model counts as empty.
    ErrorListModel orphan(nullptr);
    QCOMPARE(orphan.rowCount(), 0);
}

void TestErrorScreens::dialogOpensShowsAndAcknowledges()
{
    ErrorScene scene(controller.get());
    QVERIFY(scene.isReady());
    QQuickItem* dialog = scene.errorDialog();
    QQuickItem* button = scene.item("errorButton");
    QVERIFY(dialog && button);
    QVERIFY(!scene.isOpen(dialog));
    QVERIFY(!button->isVisible());

    handler->createError(31, 0, 0, 0);
    // This code has no description of its own and shows the fallback text.
    handler->createError(99, 99, 99, 99);
    QVERIFY(scene.isOpen(dialog));
    QVERIFY(button->isVisible());
    QList<QQuickItem*> rows = scene.rows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(ErrorScene::textOf(rows.at(0), "errorNumber"), QStringLiteral("1."));
    QCOMPARE(ErrorScene::textOf(rows.at(0), "errorCode"), QStringLiteral("E31.0.0.0"));
    QCOMPARE(ErrorScene::textOf(rows.at(0), "errorDetails"), QStringLiteral("Safety Temp Limiter has tripped"));
    // The clock time the error was raised at, not the clock read later: an
    // hour or a day may turn in between.
    QCOMPARE(ErrorScene::textOf(rows.at(0), "errorTime"),
             handler->getErrorList().at(0).getTime().toString(QStringLiteral("hh:mm:ss")));
    QCOMPARE(ErrorScene::textOf(rows.at(1), "errorNumber"), QStringLiteral("2."));
    QCOMPARE(ErrorScene::textOf(rows.at(1), "errorDetails"), QStringLiteral("Unknown error code"));
    // A row is enabled as long as its error is unacknowledged; the footer button test sees the
    // other state.
    QVERIFY(rows.at(0)->isEnabled());

    scene.clickOk(dialog);
    QCOMPARE(link->count("sendAcknowledgeError"), 1);
    QVERIFY(!scene.isOpen(dialog));
    QVERIFY(!controller->getUnacknowledgedErrorPresent());
    // The dialog follows unacknowledged errors, the button follows listed ones, so an acknowledged
    // error leaves only the button.
    QVERIFY(button->isVisible());

    // Recovery of the last error: no reopening, the button goes.
    handler->clearError(31, 0, 0, 0);
    handler->clearError(99, 99, 99, 99);
    QVERIFY(!scene.isOpen(dialog));
    QVERIFY(!button->isVisible());
}

void TestErrorScreens::busyOvenDefersTheDialog()
{
    ErrorScene scene(controller.get());
    QVERIFY(scene.isReady());
    QQuickItem* dialog = scene.errorDialog();
    // The error is raised while the scene is busy. It must open the dialog once busy ends, without
    // a second report.
    scene.root->setProperty("busy", true);
    handler->createError(31, 0, 0, 0);
    QVERIFY(!scene.isOpen(dialog));
    scene.root->setProperty("busy", false);
    QVERIFY(scene.isOpen(dialog));

    // Acknowledged errors do not bring it back.
    scene.clickOk(dialog);
    // The same change of busy that opened the dialog above, now with nothing left to acknowledge.
    scene.root->setProperty("busy", true);
    scene.root->setProperty("busy", false);
    QVERIFY(!scene.isOpen(dialog));
}

void TestErrorScreens::footerButtonOpensTheDialog()
{
    ErrorScene scene(controller.get());
    QVERIFY(scene.isReady());
    QQuickItem* dialog = scene.errorDialog();
    handler->createError(31, 0, 0, 0);
    scene.clickOk(dialog);
    QVERIFY(!scene.isOpen(dialog));

    QSignalSpy clicked(controller.get(), &ErrorHandlerViewController::showErrorScreenClicked);
    // A closed dialog stays visible while it fades and would lie over the button, so isOpen()
    // alone is not enough before the click.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), StateWaitMs); // faded out, the button is free
    scene.click(scene.item("errorButton"));
    // The click has to pass through the controller's signal as well as open the dialog.
    QCOMPARE(clicked.count(), 1);
    QVERIFY(scene.isOpen(dialog));
    const QList<QQuickItem*> rows = scene.rows();
    QCOMPARE(rows.size(), 1);
    QVERIFY(!rows.at(0)->isEnabled()); // acknowledged
}

void TestErrorScreens::messageDialog()
{
    ErrorScene scene(controller.get());
    QVERIFY(scene.isReady());
    QQuickItem* dialog = scene.messageDialog();
    QSignalSpy confirmed(controller.get(), &ErrorHandlerViewController::messageConfirmed);

    // The request puts the text into the controller's popup message, and the dialog is open while
    // that text is not empty.
    emit controller->showMessageRequested(QStringLiteral("Remove food"));
    QCOMPARE(controller->getPopupMessage(), QStringLiteral("Remove food"));
    QVERIFY(scene.isOpen(dialog));
    QCOMPARE(dialog->property("text").toString(), QStringLiteral("Remove food"));
    // An empty text closes the dialog without the user, which must not count as a confirmation:
    // the total further down is still one.
    emit controller->showMessageRequested(QString());
    QVERIFY(!scene.isOpen(dialog));

    emit controller->showMessageRequested(QStringLiteral("Door open"));
    QVERIFY(scene.isOpen(dialog));
    scene.clickOk(dialog);
    QCOMPARE(confirmed.count(), 1);
    QVERIFY(!scene.isOpen(dialog));
}

// A peer that raises thousands of errors: each one more costs a row, not a
// rebuild of the whole list under the open dialog; recoveries and the
// acknowledgement change only the rows they touch.
void TestErrorScreens::floodOfErrorsCostsLittle()
{
    ErrorScene scene(controller.get());
    QVERIFY(scene.isReady());
    ErrorListModel* model = controller->getErrorListModel();
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    // The processor time of this thread: what the flood costs the screen,
    // however busy the machine is.
    constexpr int Flood = 3000;
    const qint64 before = threadCpuMs();
    for (int i = 0; i < Flood; ++i)
        handler->createError(21, 1, 0, i % 100);
    // Drawing is part of the measured cost, so it has to happen before the time is read.
    scene.scene.render();
    const qint64 spent = threadCpuMs() - before;
    // One second for 3000 errors leaves about a third of a millisecond for each.
    QVERIFY2(spent < 1000, qPrintable(QString::number(spent)));
    QVERIFY(scene.isOpen(scene.errorDialog()));
    QCOMPARE(reset.count(), 0);
    // One insertion signal for each error, so the rows were neither gathered into blocks nor
    // rebuilt.
    QCOMPARE(inserted.count(), Flood);
    QCOMPARE(model->rowCount(), Flood);
    QList<QQuickItem*> rows = scene.rows();
    QVERIFY(!rows.isEmpty());
    QCOMPARE(ErrorScene::textOf(rows.at(0), "errorCode"), QStringLiteral("E21.1.0.0"));

    // A recovery takes its rows away, wherever they are.
    handler->clearError(21, 1, 0, 0);
    // All 30 rows with this code go, which leaves 2970.
    QCOMPARE(model->rowCount(), Flood - Flood / 100);
    QCOMPARE(model->data(model->index(0), ErrorListModel::CodeRole).toString(), QStringLiteral("E21.1.0.1"));
    // The rows stand at 0, 100, 200 and so on up to 2900. None are neighbours, so each needs a
    // removal of its own.
    QCOMPARE(removed.count(), Flood / 100);
    QCOMPARE(ErrorScene::textOf(scene.rows().at(0), "errorCode"), QStringLiteral("E21.1.0.1"));

    // The acknowledgement changes the status of the rows.
    changed.clear();
    emit controller->acknowledgeClicked();
    // Only that a change was reported matters here; whether it comes as one range or as many is
    // left open.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(model->data(model->index(0), ErrorListModel::StatusRole).toInt(), int(Error::Acknowledged));
    QCOMPARE(reset.count(), 0);
}

KAVREL_TEST_MAIN(TestErrorScreens)
#include "tst_errorscreens.moc"
