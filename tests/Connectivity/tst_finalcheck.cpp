// The camera module of the final check against a PAIR peer on 127.0.0.1:
// the bytes of every request, the signal of every answer, and what the
// module drops (malformed answers, unknown enumeration values, missing
// required fields). The requests are checked against wire bytes written out
// by hand, so the schema itself is under test too.

#include "LinkPeer.h"
#include "TestRegistry.h"

#include "Connectivity/ConnectivityFinalCheckQuantelix.h"
#include "finalcheck.pb.h"

#include <functional>

using namespace linktest;
using Module = ConnectivityFinalCheckQuantelix;
using Request = std::function<void(Module&)>;
// Test data columns travel through QVariant, which needs the function type declared as a metatype.
// The macro specialises a Qt template, so it stays at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(Request)

namespace {

// Uses the partial form because some rows leave out required fields on purpose. SerializeAsString
// would refuse such a message and return an empty string, and the module would never see the
// incomplete answer.
QByteArray serialized(const google::protobuf::MessageLite& message)
{
    const std::string bytes = message.SerializePartialAsString();
    // The length is passed because wire bytes may contain zeros, where a plain C string would end.
    return QByteArray(bytes.data(), int(bytes.size()));
}

// The link with every answer of the module written down as a line.
struct CameraRig : CameraLinkPeer
{
    QStringList answers;

    // The base part of the rig is complete before this body runs, so record() can already connect
    // to its module.
    CameraRig() { record(); }

    // The peer answers; polls until the module has read it (a version
    // answer "end" follows, so an ignored answer is noticed too).
    bool answer(const QByteArray& bytes)
    {
        // The count is taken first so that an "end" line left by an earlier call can't satisfy the
        // wait below.
        const int before = answers.size();
        send(peer, bytes);
        finalcheck::ServiceMessageResponse end;
        auto* version = end.mutable_finalcheckresponse()->mutable_raspiversion();
        version->set_aiversion("end");
        version->set_publicversion("end");
        send(peer, serialized(end));
        // Both messages go through one socket in order, so once the end line is there the module
        // has already dealt with the bytes before it. That makes "nothing happened" testable
        // without a fixed sleep. If the end line doesn't come within three seconds, the result is
        // false.
        return QTest::qWaitFor([&] {
            polled.poll();
            return answers.size() > before && answers.last() == QLatin1String("version end end");
        }, 3000);
    }

    void record()
    {
        // Each connection captures its own copy of this lambda, which holds just the rig pointer.
        // Capturing it by reference would leave the slots with a dead local after record()
        // returns.
        auto add = [this](const QString& line) { answers << line; };
        QObject::connect(module, &Module::distanceSensorResponse, [add](int a, int b, int c) {
            add(QStringLiteral("distance %1 %2 %3").arg(a).arg(b).arg(c));
        });
        QObject::connect(module, &Module::pictureQualityResponse, [add](int l, int s, int r, int g, int b) {
            add(QStringLiteral("quality %1 %2 %3 %4 %5").arg(l).arg(s).arg(r).arg(g).arg(b));
        });
        QObject::connect(module, &Module::pictureDataResponse, [add](int w, int h, const QByteArray& data) {
            // Two hex digits per byte with a space between them. Empty data leaves the line ending
            // in the space after the height, as in "picture 4 2 ".
            add(QStringLiteral("picture %1 %2 %3").arg(w).arg(h).arg(QString::fromLatin1(data.toHex(' '))));
        });
        QObject::connect(module, &Module::versionResponse, [add](const QString& ai, const QString& pub) {
            // Both strings go in with one call, so a "%2" inside the first stays as text. With
            // chained calls "ai 1.2 %2" would have its own "%2" replaced by the public version as
            // well.
            add(QStringLiteral("version %1 %2").arg(ai, pub));
        });
        QObject::connect(module, &Module::boardTemperatureResponse,
                         [add](int t) { add(QStringLiteral("board %1").arg(t)); });
        QObject::connect(module, &Module::cameraTemperatureResponse,
                         [add](int t) { add(QStringLiteral("camera %1").arg(t)); });
        QObject::connect(module, &Module::outputChannelStatusResponse, [add](bool f, bool p, bool l, bool c) {
            // The flags are promoted to int and show up as 1 or 0.
            add(QStringLiteral("outputs %1 %2 %3 %4").arg(f).arg(p).arg(l).arg(c));
        });
        QObject::connect(module, &Module::errorResponse, [add](int type, const QString& comment) {
            // The brackets keep an absent comment visible, as "error 3 []".
            add(QStringLiteral("error %1 [%2]").arg(type).arg(comment));
        });
    }
};

finalcheck::ServiceMessageResponse finalCheckAnswer(
    const std::function<void(finalcheck::FinalCheckResponse&)>& fill)
{
    finalcheck::ServiceMessageResponse response;
    // Calling the mutable accessor marks the inner response as present even when fill does
    // nothing. The row "no response set" depends on that to differ from "no message set", where
    // the outer message is empty too.
    fill(*response.mutable_finalcheckresponse());
    return response;
}

} // namespace

// QtTest runs requests() and answers() once for each row of the slot with the same name plus
// _data. Each run builds its own rig, so no message is left over from one row to the next.
class TestFinalCheck : public QObject
{
    Q_OBJECT
private slots:
    void requests_data();
    void requests();
    void assetDataIsFourMessages();
    void answers_data();
    void answers();
    void noPeerNoWaiting();
};

// Each row pairs a call on the module with the exact protobuf bytes expected. In "0a020801", 0a is
// field 1 with a length, 02 is that length, and 08 01 is inner field 1 with the value 1. The
// simple requests differ in that last byte alone.
void TestFinalCheck::requests_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QByteArray>("wire");

    // The row takes the hex text in pieces where that helps reading. The compiler joins
    // neighbouring literals, so the split has no effect on the bytes.
    auto row = [](const char* name, Request request, const char* hex) {
        QTest::newRow(name) << request << QByteArray::fromHex(hex);
    };
    row("distance sensor", [](Module& m) { m.requestDistanceSensor(); }, "0a020801");
    row("picture quality", [](Module& m) { m.requestPictureQualityCriteria(); }, "0a020802");
    row("picture", [](Module& m) { m.requestPicture(); }, "0a020803");
    row("board temperature", [](Module& m) { m.requestBoardTemperature(); }, "0a020804");
    row("camera temperature", [](Module& m) { m.requestCameraTemperature(); }, "0a020805");
    row("version", [](Module& m) { m.requestVersion(); }, "0a020806");
    row("output status", [](Module& m) { m.requestOutputChannelStatus(); }, "0a020807");
    // state, channel, then the lighting value for the light only.
    row("light on 100", [](Module& m) { m.setOutput(Module::Light, true, 100); }, "0a08120608011003" "1864");
    // The Peltier element: duration 60, no lighting value.
    row("peltier off", [](Module& m) { m.setOutput(Module::PeltierElement, false, 100); }, "0a08120608001002" "203c");
    // The 100 passed in doesn't appear on the wire: the inner length is 04, for state and channel
    // alone, against 06 for the light with its extra 18 64.
    row("cooling fan on", [](Module& m) { m.setOutput(Module::CoolingFan, true, 100); }, "0a06120408011001");
    row("camera off", [](Module& m) { m.setOutput(Module::CameraFunction, false, 7); }, "0a06120408001004");
    // From here the outer tag is 12, field 2. Its inner field 1 tells which parameter is meant and
    // field 3 carries the number, here 28 hex for 40. For -1 the length grows to 0d: two bytes for
    // the parameter, one tag byte and ten bytes of value make 13.
    row("peltier temperature 40", [](Module& m) { m.setPeltierCoolingTemperature(40); }, "120408011828");
    // A negative int32 is ten bytes on the wire.
    row("peltier temperature -1", [](Module& m) { m.setPeltierCoolingTemperature(-1); },
        "120d0801" "18ffffffffffffffffff01");
    row("oven size 3", [](Module& m) { m.setOvenSize(3); }, "120408021803");
    row("tray mode 1", [](Module& m) { m.setTrayMode(1); }, "120408031801");
    row("lighting 100", [](Module& m) { m.setLighting(100); }, "120408061864");
    // A boolean parameter uses inner field 2 (tag 10) in place of the integer in field 3, and
    // false is written out as 10 00, not left off.
    row("camera on", [](Module& m) { m.setCameraOn(true); }, "120408071001");
    row("camera function off", [](Module& m) { m.setCameraOn(false); }, "120408071000");
    // All four address strings are sent, empty ones too.
    row("network, empty addresses", [](Module& m) { m.setNetwork(true, "", "", "", ""); },
        "120e08082a0a080112001a0022002a00");
    // 2a stands here twice in a row with two meanings: first the tag of field 5, then the length
    // 42. That length is 2 bytes for the flag plus 10, 11, 10 and 9 for the four strings with
    // their tags and lengths. The outer 2e is 46, four more.
    row("network", [](Module& m) { m.setNetwork(false, "10.0.0.2", "255.0.0.0", "10.0.0.1", "9.9.9.9"); },
        "122e08082a2a0800" "120831302e302e302e32" "1a093235352e302e302e30" "220831302e302e302e31"
        "2a07392e392e392e39");
}

void TestFinalCheck::requests()
{
    QFETCH(Request, request);
    QFETCH(QByteArray, wire);

    CameraRig rig;
    // The peer must be connected first, since a request made without one is dropped and the
    // receive below would find nothing.
    QVERIFY(rig.waitForPeer());
    request(*rig.module);
    // Comparing as hex makes a failed row print readable bytes.
    QCOMPARE(receive(rig.peer).toHex(), wire.toHex());
    // One call must give exactly one message, so a short wait for a second has to come back empty.
    QVERIFY(receive(rig.peer, 50).isEmpty());
}

// The order is part of the check: oven size, tray mode, market id, then the location block. The
// first two are compared as bytes, the same ones as in the single setter rows. The other two are
// parsed so that each text can be checked by its field.
void TestFinalCheck::assetDataIsFourMessages()
{
    CameraRig rig;
    QVERIFY(rig.waitForPeer());

    Module::AssetData data;
    data.ovenSize = 3;
    data.trayMode = 1;
    data.marketId = QStringLiteral("DE-7");
    data.locationName = QStringLiteral("Küche Süd");
    data.serialNumber = QStringLiteral("SN1");
    data.articleNumber = QStringLiteral("ART2");
    data.city = QStringLiteral("Köln");
    data.contactPerson = QStringLiteral("Ana");
    rig.module->sendAssetData(data);

    QCOMPARE(receive(rig.peer).toHex(), QByteArray("120408021803"));
    QCOMPARE(receive(rig.peer).toHex(), QByteArray("120408031801"));
    finalcheck::ServiceMessageRequest market;
    const QByteArray marketBytes = receive(rig.peer);
    QVERIFY(market.ParseFromArray(marketBytes.constData(), marketBytes.size()));
    QCOMPARE(int(market.workingparameter().paramtype()), 4);
    QCOMPARE(market.workingparameter().stringparamvalue(), std::string("DE-7"));

    finalcheck::ServiceMessageRequest location;
    const QByteArray locationBytes = receive(rig.peer);
    QVERIFY(location.ParseFromArray(locationBytes.constData(), locationBytes.size()));
    QCOMPARE(int(location.workingparameter().paramtype()), 5);
    const finalcheck::LocationData& l = location.workingparameter().locationdata();
    // The strings are UTF-8 on the wire, so names with umlauts are decoded before comparing. Plain
    // ASCII values can be compared as std::string directly.
    QCOMPARE(QString::fromStdString(l.locationname()), QStringLiteral("Küche Süd"));
    QCOMPARE(l.serialnumber(), std::string("SN1"));
    QCOMPARE(l.articlenumber(), std::string("ART2"));
    QCOMPARE(QString::fromStdString(l.city()), QStringLiteral("Köln"));
    QCOMPARE(l.contactperson(), std::string("Ana"));
    // Every optional string is there, empty or not.
    QVERIFY(l.has_street() && l.has_postalcode() && l.has_floor() && l.has_region() && l.has_country()
            && l.has_email() && l.has_telephonenr());
    QVERIFY(l.street().empty());
    QVERIFY(receive(rig.peer, 50).isEmpty());

    // All empty: still four messages, the fourth with twelve empty strings.
    rig.module->sendAssetData(Module::AssetData());
    // Zero numbers and empty strings are still written, as 18 00 and 22 00, so the receiver can
    // tell a blank value from an absent one.
    QCOMPARE(receive(rig.peer).toHex(), QByteArray("120408021800"));
    QCOMPARE(receive(rig.peer).toHex(), QByteArray("120408031800"));
    QCOMPARE(receive(rig.peer).toHex(), QByteArray("120408042200"));
    // The inner length 18 hex is 24, two bytes (tag and zero length) for each of the fields 1 to
    // 12. With two bytes for the parameter and two for the block's own tag and length, the outer
    // length is 28, or 1c.
    QCOMPARE(receive(rig.peer).toHex(),
             QByteArray("121c08053218" "0a0012001a0022002a0032003a0042004a0052005a006200"));
    QVERIFY(receive(rig.peer, 50).isEmpty());
}

void TestFinalCheck::answers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("signal"); // empty: ignored

    using R = finalcheck::FinalCheckResponse;
    // The message is serialised as the row is added, so the caller may change the same object
    // afterwards, as the error rows do.
    auto row = [](const char* name, const finalcheck::ServiceMessageResponse& response, const QString& signal) {
        QTest::newRow(name) << serialized(response) << signal;
    };

    row("distance", finalCheckAnswer([](R& r) {
            auto* d = r.mutable_distancesensor();
            d->set_distancesensor1(120);
            d->set_distancesensor2(-5);
            d->set_detectedlevel(3);
        }), "distance 120 -5 3");
    // The third value is required. With just the two distances set the whole answer is dropped,
    // with no signal carrying a default.
    row("distance without detected level", finalCheckAnswer([](R& r) {
            auto* d = r.mutable_distancesensor();
            d->set_distancesensor1(120);
            d->set_distancesensor2(121);
        }), QString());
    row("quality, all five", finalCheckAnswer([](R& r) {
            auto* q = r.mutable_picturequality();
            q->set_lightingvalue(80);
            q->set_sharpnessvalue(70);
            q->set_colorred(1);
            q->set_colorgreen(2);
            q->set_colorblue(3);
        }), "quality 80 70 1 2 3");
    // The colours are optional, unlike the detected level above: missing ones are reported as 0
    // and the signal still comes.
    row("quality, colours absent", finalCheckAnswer([](R& r) {
            auto* q = r.mutable_picturequality();
            q->set_lightingvalue(80);
            q->set_sharpnessvalue(70);
        }), "quality 80 70 0 0 0");
    // The elements are integers, of which the low eight bits are kept: 300 is 12c hex and becomes
    // 2c, -1 becomes ff and 0x1234 becomes 34.
    row("picture, low bytes of the elements", finalCheckAnswer([](R& r) {
            auto* p = r.mutable_picturedata();
            p->set_width(2);
            p->set_height(1);
            for (int v : {0, 255, 300, -1, 0x1234})
                p->add_image_data(v);
        }), "picture 2 1 00 ff 2c ff 34");
    // Width and height aren't held against the amount of data: 4 by 2 with no elements is still
    // signalled, with an empty array.
    row("picture without data", finalCheckAnswer([](R& r) {
            r.mutable_picturedata()->set_width(4);
            r.mutable_picturedata()->set_height(2);
        }), "picture 4 2 ");
    row("version", finalCheckAnswer([](R& r) {
            r.mutable_raspiversion()->set_aiversion("ai 1.2 %2");
            r.mutable_raspiversion()->set_publicversion("Öffentlich 3");
        }), QStringLiteral("version ai 1.2 %2 Öffentlich 3"));
    row("board temperature", finalCheckAnswer([](R& r) { r.mutable_boardtemperature()->set_temperature(43); }),
        "board 43");
    row("camera temperature", finalCheckAnswer([](R& r) { r.mutable_cameratemperature()->set_temperature(-2); }),
        "camera -2");
    row("output status", finalCheckAnswer([](R& r) {
            auto* o = r.mutable_outputchannelstatus();
            o->set_coolingfanstatus(true);
            o->set_peltierstatus(false);
            o->set_lightstatus(true);
            o->set_camerastatus(false);
        }), "outputs 1 0 1 0");
    // All four flags are needed. Without the camera flag the other three aren't reported either.
    row("output status, one flag missing", finalCheckAnswer([](R& r) {
            auto* o = r.mutable_outputchannelstatus();
            o->set_coolingfanstatus(true);
            o->set_peltierstatus(true);
            o->set_lightstatus(true);
        }), QString());
    row("no response set", finalCheckAnswer([](R&) {}), QString());

    finalcheck::ServiceMessageResponse error;
    error.mutable_error()->set_errortype(finalcheck::ErrorMessage::CameraLighting);
    row("error without comment", error, "error 3 []");
    // The error type set before stays in the message, so this row differs from the last one in the
    // comment alone.
    error.mutable_error()->set_errorcomment("Linse verschmutzt");
    row("error with comment", error, "error 3 [Linse verschmutzt]");
    row("no message set", finalcheck::ServiceMessageResponse(), QString());

    // Wire bytes the schema cannot make: an error type outside it, a
    // truncated message, bytes that are no message at all.
    QTest::newRow("error type 10") << QByteArray::fromHex("1202080a") << QString();
    // Field 2 holds the text "x" here. A comment doesn't save an answer whose error type is
    // unknown.
    QTest::newRow("error type 10 with comment") << QByteArray::fromHex("1205080a120178") << QString();
    // The outer length promises ten bytes but two follow, and the inner field promises eight with
    // none left.
    QTest::newRow("truncated") << QByteArray::fromHex("0a0a2a08") << QString();
    // Each ff says that another byte of the number follows, so the first tag never ends and
    // parsing fails. The size is given explicitly.
    QTest::newRow("garbage") << QByteArray("\xff\xff\xff\xff\xff", 5) << QString();
}

void TestFinalCheck::answers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, signal);

    CameraRig rig;
    QVERIFY(rig.waitForPeer());
    QVERIFY(rig.answer(bytes));
    // An empty signal text means the bytes were ignored, leaving the end marker alone. Comparing
    // the whole list also catches a signal sent twice or an extra one of another kind.
    const QStringList expected = signal.isEmpty() ? QStringList{"version end end"}
                                                  : QStringList{signal, "version end end"};
    QCOMPARE(rig.answers, expected);
}

void TestFinalCheck::noPeerNoWaiting()
{
    // Nobody connected: every request is dropped at once.
    PolledManager polled;
    auto* connection = new Connection(std::make_unique<nncc::pair_socket>());
    connection->bind(loopbackEndpoint());
    // Without this a send could wait for a peer to connect, and the loop below would stall.
    connection->setNonBlockingSend(true);
    polled.manager.addConnection(connection);
    // Declared after the manager it points to, so it is destroyed before it.
    Module module(connection, &polled.manager);
    QElapsedTimer clock;
    clock.start();
    // Each round makes one picture request and four asset messages, so 200 rounds are 1000 sends.
    // The one second limit leaves about a millisecond for each, which any real waiting would
    // exceed.
    for (int i = 0; i < 200; ++i) {
        module.requestPicture();
        module.sendAssetData(Module::AssetData());
    }
    QVERIFY(clock.elapsed() < 1000);
}

KAVREL_TEST_GUILESS_MAIN(TestFinalCheck)
#include "tst_finalcheck.moc"
