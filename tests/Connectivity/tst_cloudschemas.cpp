// The cloud schemas on the wire: bytes fixed by the agent's side, and what
// the validating parse refuses or leaves unset.

#include "brannovale.pb.h"
#include "external.pb.h"
#include "opcua.pb.h"
#include "TestRegistry.h"

#include <google/protobuf/text_format.h>

// Pins the wire format with hex strings, so a changed field number, type or enum value in the
// schemas fails a row. One test takes text to bytes and back through a message type picked per
// row; the other parses bytes as a Request and compares the result and what was kept. Qt Test runs
// each test once per row of its _data slot, with fresh messages each time.
class TestCloudSchemas : public QObject
{
    Q_OBJECT
private slots:
    void golden_data();
    void golden();
    void parsing_data();
    void parsing();
};

void TestCloudSchemas::golden_data()
{
    QTest::addColumn<QString>("type"); // "request", "event", "opcua"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("ping request") << "request" << "simpleRequest: Ping" << QByteArray("0805");
    // Field 64 with wire type 2 has the key 64 * 8 + 2 = 514, a two-byte varint 82 04; then come
    // the length 04 and the letters.
    QTest::newRow("sender at 64") << "request" << "simpleRequest: Ping senderId: \"gtrm\""
                                  << QByteArray("08058204046774726d");
    QTest::newRow("power on event") << "event" << "ovenEvent { event: PowerOn }" << QByteArray("12020803");
    // Keys 0d and 15 are 32-bit fields 1 and 2, their floats little-endian: 0000003f is 0.5.
    QTest::newRow("temperature event") << "event" << "temperatureEvent { chamber: 0.5 ctc: -1 }"
                                       << QByteArray("0a0a0d0000003f15000080bf");
    QTest::newRow("cookbook updated") << "event" << "simpleEvent: CookbookUpdated" << QByteArray("4801");
    QTest::newRow("opc ua step changed") << "opcua" << "tavelGripMessage { cookingEvent { event: StepChanged } }"
                                         << QByteArray("12041a020806");
}

void TestCloudSchemas::golden()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(QByteArray, hex);

    cloud::Request request;
    cloud::TavelGripMessage event;
    opcua::OPCUAMessage opcuaMessage;
    google::protobuf::Message* message = &request;
    // Any other type string falls back to Request.
    if (type == QLatin1String("event"))
        message = &event;
    else if (type == QLatin1String("opcua"))
        message = &opcuaMessage;
    QVERIFY(google::protobuf::TextFormat::ParseFromString(text.toStdString(), message));
    QCOMPARE(QByteArray::fromStdString(message->SerializeAsString()).toHex(), hex);
    // And back.
    message->Clear();
    const QByteArray bytes = QByteArray::fromHex(hex);
    QVERIFY(message->ParseFromArray(bytes.constData(), bytes.size()));
    // An exact comparison, so the text column must be spelled just as ShortDebugString prints it.
    QCOMPARE(QString::fromStdString(message->ShortDebugString()), text);
}

void TestCloudSchemas::parsing_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<QString>("text"); // what arrives when it parses; unknown fields by number

    QTest::newRow("cooking without its recipe") << QByteArray("12020801") << false << QString();
    // An enum number the schema lacks, here 9, goes to the unknown fields; the required field
    // stays unset and the parse fails.
    QTest::newRow("cooking of an unknown type") << QByteArray("1205080912014d") << false << QString();
    QTest::newRow("haccp without its folder") << QByteArray("3a00") << false << QString();
    QTest::newRow("unknown simple request") << QByteArray("0863") << true << "1: 99";
    QTest::newRow("unknown simple request, sender kept") << QByteArray("08638204026167") << true
                                                         << "senderId: \"ag\" 1: 99";
    QTest::newRow("recipe info of neither") << QByteArray("2200") << true << "recipeInfo { }";
    QTest::newRow("setRecipe step without its mode") << QByteArray("2a0b0a01410a1a05150000c842") << false << QString();
    // Each ff announces another varint byte, so the input ends inside the first key.
    QTest::newRow("not protobuf") << QByteArray("ffffffff") << false << QString();
}

void TestCloudSchemas::parsing()
{
    QFETCH(QByteArray, hex);
    QFETCH(bool, parses);
    QFETCH(QString, text);

    const QByteArray bytes = QByteArray::fromHex(hex);
    cloud::Request request;
    QCOMPARE(request.ParseFromArray(bytes.constData(), bytes.size()), parses);
    if (parses) {
        QCOMPARE(QString::fromStdString(request.ShortDebugString()), text);
        // Covers both rows with the value 99 (0x63): the parse succeeds, yet the oneof stays
        // unset, so callers must handle that case.
        if (hex.startsWith("0863"))
            QCOMPARE(request.data_case(), cloud::Request::DATA_NOT_SET);
    }
}

KAVREL_TEST_GUILESS_MAIN(TestCloudSchemas)
#include "tst_cloudschemas.moc"
