// The service section in the whole program, assembled as main() does it, in
// simulation mode against the fake board:
// opening the section starts service mode on the board, outputs and fans
// switch on the board under the fan rule and the over-temperature cut-off,
// the fan and gas words arrive only while their page is shown, leaving for
// the main screen switches everything off, and the camera link answers its
// peer on its port.

#include "CameraLink.h"
#include "StateWait.h"
#include "CommandRecorder.h"
#include "FakeBoard.h"
#include "QmlTestSupport.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "cookbook/CookbookImageManager.h"
#include "core/BaseView.h"
#include "core/nncc/nncc.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UtilitiesInitializer.h"
#include "finalcheck.pb.h"

#include <nanomsg/nn.h>

#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

constexpr int KelvinOffset = 27315;
constexpr int ChamberRegister = 159;
constexpr int OutputsLow = 146;
constexpr int OutputsHigh = 147;

// Standard output into a file for the capture's life.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        m_file.open();
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~StdoutCapture()
    {
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
    }
    QByteArray text()
    {
        std::fflush(stdout);
        QFile reader(m_file.fileName());
        return reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

class TestServiceProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void outputsAndFansOnTheBoard();
    void statusWordsOnlyWhileShown();
    void cameraVersionLine();
    void automatedCookingListSendsCameraSettings();

private:
    QObject* controller(const char* name) const
    {
        return qvariant_cast<QObject*>(m_view->rootContext()->contextProperty(QLatin1String(name)));
    }
    bool show(int screen);
    // Touches the visible item of that name, scrolled into sight first.
    bool tap(const QString& name);
    unsigned outputs() { return unsigned(m_board.registerValue(OutputsLow)) | unsigned(m_board.registerValue(OutputsHigh)) << 16; }
    QVector<quint16> lastWrite(int address)
    {
        const QVector<FakeBoard::Write> writes = m_board.writesTo(address);
        return writes.isEmpty() ? QVector<quint16>() : writes.last().values;
    }

    std::unique_ptr<TestWorkDir> m_work;
    std::unique_ptr<CommandRecorder> m_commands;
    QTemporaryDir m_root;
    FakeBoard m_board;
    std::unique_ptr<UtilitiesInitializer> m_utilities;
    std::unique_ptr<SettingsFromFilesystem> m_settings;
    std::unique_ptr<Q9Application> m_application;
    BaseView* m_view = nullptr;
};

void TestServiceProgram::initTestCase()
{
    QVERIFY2(m_board.startAsProgramBoard(), qPrintable(m_board.errorString()));
    cameralink::bindAt(m_board.host());
    m_work = std::make_unique<TestWorkDir>();
    QVERIFY(m_root.isValid());
    Platform::setRoot(m_root.path());
    m_commands = std::make_unique<CommandRecorder>(CommandRecorder::panelCommands());
    QVERIFY(m_commands->isValid());
    Platform::setCommandDir(m_commands->path());

    QVERIFY(QDir().mkpath(QStringLiteral("log")));
    CookbookImageManager::get();
    m_utilities = std::make_unique<UtilitiesInitializer>();
    m_settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
    m_settings->get(QStringLiteral("system.demoModeIp")).setValue(m_board.host());
    Q9Options options;
    options.setSibSimulation(true);
    m_application = std::make_unique<Q9Application>(m_settings.get(), options);
    m_view = m_application->getView();
    QVERIFY(m_view);
    m_application->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    QTRY_VERIFY_WITH_TIMEOUT(m_application->getQ9Model()->isBooted(), StateWaitMs);
}

void TestServiceProgram::cleanupTestCase()
{
    m_application.reset();
    m_settings.reset();
    m_commands.reset();
    Platform::reset();
    QVERIFY(m_board.stop());
}

bool TestServiceProgram::show(int screen)
{
    QObject* access = controller("passwordViewController");
    QSignalSpy required(access, SIGNAL(passwordRequired()));
    QMetaObject::invokeMethod(access, "setScreen", Q_ARG(int, screen));
    if (!required.isEmpty()) {
        auto* pad = m_view->rootObject()->findChild<QQuickItem*>(QStringLiteral("accessPad"));
        if (!pad)
            return false;
        pad->setProperty("code", QStringLiteral("730416"));
        QMetaObject::invokeMethod(pad, "accept");
    }
    return QTest::qWaitFor([&] { return controller("screenSwitcher")->property("screen").toInt() == screen; }, 3000);
}

bool TestServiceProgram::tap(const QString& name)
{
    QQuickItem* item = QmlTestSupport::findVisibleItem(m_view->rootObject(), name);
    if (!item)
        return false;
    QmlTestSupport::scrollIntoView(item);
    QmlTestSupport::tap(m_view, item);
    QCoreApplication::processEvents();
    return true;
}

void TestServiceProgram::outputsAndFansOnTheBoard()
{
    QObject* service = controller("serviceViewController");
    QVERIFY(service);
    QVERIFY(m_board.clearWrites());

    // Opening the section: service mode on the board.
    QVERIFY(show(Q9ScreenSwitcher::Service));
    QTRY_COMPARE_WITH_TIMEOUT(lastWrite(17), QVector<quint16>{2}, StateWaitMs);

    // Convection heater 1 on the board, and shown as on.
    QVERIFY(service->setProperty("convection1", true));
    QTRY_VERIFY_WITH_TIMEOUT(outputs() & (1u << 28), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(service->property("convection1").toBool(), StateWaitMs);

    // At the next change of the inputs both fans start at 60.
    QVERIFY(m_board.setRegister(ChamberRegister, quint16(KelvinOffset + 18000)));
    QTRY_COMPARE_WITH_TIMEOUT(lastWrite(94), QVector<quint16>({1, 60, 0, 120}), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(lastWrite(108), QVector<quint16>({1, 60, 0, 120}), StateWaitMs);
    // The fake's drives follow their commands.
    QTRY_COMPARE_WITH_TIMEOUT(m_board.registerValue(199), 60, StateWaitMs);

    // 250 degrees in the chamber: the heaters are cut within a second.
    QVERIFY(m_board.setRegister(ChamberRegister, quint16(KelvinOffset + 25000)));
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(!(outputs() & (1u << 28)), StateWaitMs);
    QVERIFY2(clock.elapsed() < 1600, qPrintable(QString::number(clock.elapsed())));

    // The manual boiler flush reaches the board.
    QVERIFY(QMetaObject::invokeMethod(service, "boilerFlushClicked"));
    QTRY_COMPARE_WITH_TIMEOUT(m_board.registerValue(242), 5, StateWaitMs);

    // Something more on, then back on the main screen: every output and both
    // fans off.
    QVERIFY(m_board.setRegister(ChamberRegister, quint16(KelvinOffset + 2500)));
    QVERIFY(service->setProperty("signalTowerGreen", true));
    QVERIFY(service->setProperty("drainPump", true));
    QTRY_VERIFY_WITH_TIMEOUT((outputs() & (1u << 18)) && (outputs() & (1u << 15)), StateWaitMs);
    QVERIFY(show(Q9ScreenSwitcher::Main));
    QTRY_COMPARE_WITH_TIMEOUT(outputs(), 0u, StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(lastWrite(94), QVector<quint16>({0, 0, 0, 120}), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(lastWrite(108), QVector<quint16>({0, 0, 0, 120}), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(lastWrite(17), QVector<quint16>{3}, StateWaitMs);
}

void TestServiceProgram::statusWordsOnlyWhileShown()
{
    QObject* fans = controller("fanStatusViewController");
    QObject* gas = controller("gasStatusViewController");
    QVERIFY(fans && gas);
    QVERIFY(m_board.setRegisters(197, {11, 12, 13, 14, 15, 16}));

    // Not shown: nothing arrives.
    QTest::qWait(300);
    QCOMPARE(fans->property("current1").toInt(), 0);
    QCOMPARE(gas->property("noOfIgnitions").toInt(), 0);

    QVERIFY(QMetaObject::invokeMethod(fans, "screenEntered"));
    QVERIFY(QMetaObject::invokeMethod(gas, "setBurnerType", Q_ARG(int, 1)));
    QVERIFY(QMetaObject::invokeMethod(gas, "screenEntered"));
    QTRY_COMPARE_WITH_TIMEOUT(fans->property("current1").toInt(), 11, StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(fans->property("temperature1").toInt(), 16, StateWaitMs);
    // Convection burner 1 of the fake: heat demand and flame.
    QTRY_COMPARE_WITH_TIMEOUT(gas->property("status").toString(), QStringLiteral("HeatDemand, FlameOn"), StateWaitMs);
    QCOMPARE(gas->property("noOfIgnitions").toInt(), m_board.registerValue(203 + 7));

    // Left: later words do not arrive.
    QVERIFY(QMetaObject::invokeMethod(fans, "screenExited"));
    QVERIFY(QMetaObject::invokeMethod(gas, "screenExited"));
    QTest::qWait(200);
    QVERIFY(m_board.setRegisters(197, {21, 22, 23, 24, 25, 26}));
    QTest::qWait(1300);
    QCOMPARE(fans->property("current1").toInt(), 11);
}

void TestServiceProgram::cameraVersionLine()
{
    // The camera module connects to the panel over the network port.
    nncc::pair_socket camera;
    camera.set_option(NN_SOL_SOCKET, NN_SNDTIMEO, 2000);
    camera.connect(cameralink::endpoint(m_board.host()).toStdString());

    finalcheck::ServiceMessageResponse answer;
    answer.mutable_finalcheckresponse()->mutable_raspiversion()->set_aiversion("AI 2.1");
    answer.mutable_finalcheckresponse()->mutable_raspiversion()->set_publicversion("Pub 7");
    const std::string bytes = answer.SerializeAsString();

    StdoutCapture out;
    camera.send(bytes.data(), unsigned(bytes.size()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(out.text().contains("quantelix versions :AI 2.1 + Pub 7\n"), StateWaitMs);
    // Anything else from the network is dropped without a word.
    camera.send("\xff\xff\xff", 3, 0);
    QTest::qWait(300);
    QCOMPARE(out.text().count("quantelix versions"), 1);
}

// Leaving the automated-cooking settings list, and no other, hands the
// edited values to the camera's final check.
void TestServiceProgram::automatedCookingListSendsCameraSettings()
{
    QObject* finalCheck = controller("finalCheckQXViewController");
    QVERIFY(finalCheck);
    QSignalSpy saves(finalCheck, SIGNAL(saveSettingsRequested()));
    m_settings->get(QStringLiteral("sprg.automatedCookingAvailable")).setValue(true);
    const auto noCamera = qScopeGuard(
        [this] { m_settings->get(QStringLiteral("sprg.automatedCookingAvailable")).setValue(false); });

    QVERIFY(show(Q9ScreenSwitcher::Settings));
    QVERIFY(tap(QStringLiteral("entry_operatingSettings")));
    QVERIFY(tap(QStringLiteral("page_cooking")));
    QVERIFY(tap(QStringLiteral("backButton")));
    QCOMPARE(saves.count(), 0);
    QVERIFY(tap(QStringLiteral("page_autoCooking")));
    QVERIFY(tap(QStringLiteral("backButton")));
    QCOMPARE(saves.count(), 1);
    QVERIFY(show(Q9ScreenSwitcher::Main));
}

KAVREL_TEST_MAIN(TestServiceProgram)
#include "tst_serviceprogram.moc"
