// The real program in simulation mode against the fake board, with a camera
// module on the final check's PAIR link that answers with hostile version
// texts: the program's standard output, which the supervisor reads for its
// power commands, never gets a line the peer chose, and stays small however
// long the texts.

#include "CameraLink.h"
#include "FakeBoard.h"
#include "KavrelProcess.h"
#include "TestRegistry.h"

#include "core/nncc/nncc.h"
#include "finalcheck.pb.h"

#include <nanomsg/nn.h>

#include <exception>

namespace {

std::string versionAnswer(const std::string& ai, const std::string& published)
{
    finalcheck::ServiceMessageResponse answer;
    answer.mutable_finalcheckresponse()->mutable_raspiversion()->set_aiversion(ai);
    answer.mutable_finalcheckresponse()->mutable_raspiversion()->set_publicversion(published);
    return answer.SerializeAsString();
}

} // namespace

class TestCameraPeerText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void versionTextsNeverStartALine_data();
    void versionTextsNeverStartALine();

private:
    FakeBoard m_board;
};

void TestCameraPeerText::initTestCase()
{
    QVERIFY2(m_board.startAsProgramBoard(), qPrintable(m_board.errorString()));
}

void TestCameraPeerText::cleanupTestCase()
{
    QVERIFY(m_board.stop());
}

void TestCameraPeerText::versionTextsNeverStartALine_data()
{
    QTest::addColumn<QByteArray>("ai");
    QTest::addColumn<QByteArray>("published");
    // The line the program writes, as it reads.
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("ordinary") << QByteArray("AI 2.1") << QByteArray("Pub 7")
                              << QByteArray("quantelix versions :AI 2.1 + Pub 7");
    QTest::newRow("power lines inside") << QByteArray("x\nsystem shutdown\n") << QByteArray("\nsystem reboot")
                                        << QByteArray("quantelix versions :x?system shutdown? + ?system reboot");
    QTest::newRow("carriage return, tab, NUL, NEL, line separator")
        << QByteArray("a\rsystem shutdown\tb") << QByteArray("c\0d\xc2\x85" "e\xe2\x80\xa8" "f", 10)
        << QByteArray("quantelix versions :a?system shutdown?b + c?d?e?f");
    QTest::newRow("3.9 MB") << QByteArray(3900000, 'A') << QByteArray("Pub 7")
                            << "quantelix versions :" + QByteArray(63, 'A') + "\xe2\x80\xa6 + Pub 7";
}

void TestCameraPeerText::versionTextsNeverStartALine()
{
    QFETCH(QByteArray, ai);
    QFETCH(QByteArray, published);
    QFETCH(QByteArray, line);

    QVERIFY2(m_board.powerUp(), qPrintable(m_board.errorString()));
    KavrelProcess kavrel;
    QVERIFY(kavrel.isValid());
    QVERIFY(kavrel.writeSettings(QStringLiteral("system"), "demoModeIp=" + m_board.host().toUtf8() + "\n"));
    QVERIFY(kavrel.start({QStringLiteral("-s")}));
    // The links are read once the boot is through. A boot of the sanitized
    // program on a busy machine took longer than ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(BootTraffic(m_board.writes()).complete(), 30000);

    nncc::pair_socket camera;
    camera.set_option(NN_SOL_SOCKET, NN_SNDTIMEO, 10000);
    camera.connect(cameralink::endpoint(FakeBoard::loopbackHost()).toStdString());
    const std::string answer = versionAnswer(ai.toStdString(), published.toStdString());
    // Twenty answers in a row, as a peer that floods would send them.
    constexpr int Answers = 20;
    for (int i = 0; i < Answers; ++i) {
        try {
            camera.send(answer.data(), unsigned(answer.size()), 0);
        } catch (const std::exception& e) {
            // The program stopped reading the link.
            QFAIL(qPrintable(QStringLiteral("answer %1 not taken: %2").arg(i).arg(QLatin1String(e.what()))));
        }
        // What the program writes is read as it comes, as the supervisor does.
        QCoreApplication::processEvents();
        (void)kavrel.standardOutput();
    }

    QTRY_VERIFY_WITH_TIMEOUT(kavrel.standardOutput().count("quantelix versions :") >= Answers, 20000);
    const QByteArray out = kavrel.standardOutput();
    const QList<QByteArray> lines = out.split('\n');
    // The supervisor's power commands are the program's alone.
    QVERIFY(!lines.contains("system shutdown"));
    QVERIFY(!lines.contains("system reboot"));
    int versionLines = 0;
    for (const QByteArray& written : lines) {
        if (written.isEmpty() || written == m_board.simulatorEndpoint().toUtf8())
            continue;
        QVERIFY2(written.startsWith("quantelix versions :"), written.left(200).constData());
        QCOMPARE(written, line);
        ++versionLines;
    }
    QCOMPARE(versionLines, Answers);
    // Bounded texts: twenty lines of a few hundred bytes at most.
    QVERIFY2(out.size() < 20 * 300, qPrintable(QString::number(out.size())));
    QVERIFY(kavrel.isRunning());
}

KAVREL_TEST_GUILESS_MAIN(TestCameraPeerText)
#include "tst_camerapeertext.moc"
