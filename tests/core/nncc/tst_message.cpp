// The multi-part encoding byte for byte, typed parts and malformed buffers.

#include "core/nncc/message.h"
#include "core/nncc/nnexcept.h"

#include "TestRegistry.h"

#include <limits>
#include <vector>

using nncc::message;

namespace {

// Each array becomes one part, in list order. An empty array still adds a part of length zero, so
// a list holding one empty array is not the same as an empty list.
message fromParts(const QList<QByteArray>& parts)
{
    message m;
    for (const QByteArray& p : parts)
        m.add(message::part(p.begin(), p.end()));
    return m;
}

// The buffer is exactly encoded_size() bytes long, so encode() has no spare room: a size reported
// too small would make it throw.
QByteArray encoded(const message& m)
{
    QByteArray bytes(int(m.encoded_size()), '\0');
    m.encode(reinterpret_cast<unsigned char*>(bytes.data()), unsigned(bytes.size()));
    return bytes;
}

// From a buffer of exactly that size, so that a read past its end shows.
void decodeInto(message& m, const QByteArray& bytes)
{
    const std::vector<unsigned char> exact(bytes.begin(), bytes.end());
    m.decode(exact.data(), unsigned(exact.size()));
}

// Only Exception and types derived from it are caught; anything else passes through to the caller.
// The marker text returned when nothing is thrown makes a missing exception show up as a plain
// text difference in QCOMPARE.
template<typename Exception, typename F>
QString thrownText(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return QString::fromLatin1(e.what());
    }
    return QStringLiteral("<nothing thrown>");
}

} // namespace

// Everything here stays in memory, without a socket. Expected encodings are written out as hex
// instead of being computed, so an error made alike in encode() and decode() cannot cancel itself
// out.
class TestMessage : public QObject
{
    Q_OBJECT

private slots:
    void goldenEncoding_data();
    void goldenEncoding();
    void typedParts();
    void typedAccessFaults();
    void malformedBuffers_data();
    void malformedBuffers();
    void tolerantDecoding();
    void encodeFaults();
    void largeEncodingToString();
    void firstPartPrefix();
    void equalityAndMove();
};

void TestMessage::goldenEncoding_data()
{
    QTest::addColumn<QList<QByteArray>>("parts");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no parts") << QList<QByteArray>{} << QByteArray::fromHex("0000");
    QTest::newRow("one empty part") << QList<QByteArray>{QByteArray()} << QByteArray::fromHex("0001 0000");
    // Read as count 2, length 2, "ab", length 1, 01: 2 + 2 + 2 + 2 + 1 = 9 bytes.
    QTest::newRow("ab and 01") << QList<QByteArray>{"ab", QByteArray::fromHex("01")}
                               << QByteArray::fromHex("0002 0002 6162 0001 01");
    QTest::newRow("empty part in the middle")
        << QList<QByteArray>{"x", QByteArray(), "yz"} << QByteArray::fromHex("0003 0001 78 0000 0002 797a");
    // Both bytes of the length matter: 300 is 01 2C.
    QTest::newRow("part of 300 bytes") << QList<QByteArray>{QByteArray(300, 'Z')}
                                       << QByteArray::fromHex("0001 012c") + QByteArray(300, 'Z');
    // 65535 is the most a 16-bit length can state; encodeFaults() tries one byte more.
    QTest::newRow("largest part") << QList<QByteArray>{QByteArray(65535, '\x7f')}
                                  << QByteArray::fromHex("0001 ffff") + QByteArray(65535, '\x7f');
}

void TestMessage::goldenEncoding()
{
    QFETCH(QList<QByteArray>, parts);
    QFETCH(QByteArray, bytes);

    const message m = fromParts(parts);
    QCOMPARE(m.encoded_size(), uint32_t(bytes.size()));
    QCOMPARE(encoded(m), bytes);
    // encode_to_string() puts one zero byte after the encoding. The size is passed explicitly
    // because the encoding itself contains zero bytes, at which a conversion from a C string would
    // stop.
    const std::string s = m.encode_to_string();
    QCOMPARE(QByteArray(s.data(), int(s.size())), bytes + '\0');

    message back;
    // The part already there shows that decode() replaces the contents instead of appending to
    // them.
    back.add("stale");
    decodeInto(back, bytes);
    QCOMPARE(back.size(), std::size_t(parts.size()));
    QVERIFY(back == m);
}

void TestMessage::typedParts()
{
    message m;
    // The bytes expected below assume a little-endian machine: 0x1234 becomes 34 12 and the 32-bit
    // -2 becomes fe ff ff ff. Strings are added without their terminating zero, so "ab" takes two
    // bytes.
    m.add(uint16_t(0x1234));
    m.add(int32_t(-2));
    m.add(true);
    m.add('A');
    m.add("ab");
    m.add(std::string("c"));

    // Framing big-endian, values inside typed parts in memory order.
    QCOMPARE(encoded(m), QByteArray::fromHex("0006"
                                             "0002 3412"
                                             "0004 feffffff"
                                             "0001 01"
                                             "0001 41"
                                             "0002 6162"
                                             "0001 63"));

    message back;
    decodeInto(back, encoded(m));
    QCOMPARE(back.get<uint16_t>(0), uint16_t(0x1234));
    QCOMPARE(back.get<int32_t>(1), int32_t(-2));
    QCOMPARE(back.get<bool>(2), true);
    QCOMPARE(back.get<char>(3), 'A');
    QCOMPARE(back.get_string(4), std::string("ab"));
}

void TestMessage::typedAccessFaults()
{
    message m;
    m.add(uint16_t(7));

    // The part holds two bytes. Asking for four and asking for one both fail, so the size has to
    // match exactly; a part that is merely big enough is refused too.
    QCOMPARE(thrownText<nncc::nncctypeexcept>([&] { m.get<uint32_t>(0); }),
             QStringLiteral("size mismatch: sizeof(T) != sizeof(part)"));
    QCOMPARE(thrownText<nncc::nncctypeexcept>([&] { m.get<uint8_t>(0); }),
             QStringLiteral("size mismatch: sizeof(T) != sizeof(part)"));
    QVERIFY_EXCEPTION_THROWN(m.get<uint16_t>(1), std::out_of_range);
    QVERIFY_EXCEPTION_THROWN(m.add(static_cast<const char*>(nullptr)), std::invalid_argument);
    // The refused null string must not leave an empty part behind.
    QCOMPARE(m.size(), std::size_t(1));
}

void TestMessage::malformedBuffers_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty buffer") << QByteArray();
    QTest::newRow("half a count") << QByteArray::fromHex("00");
    QTest::newRow("half a length field") << QByteArray::fromHex("0001 00");
    QTest::newRow("part cut short") << QByteArray::fromHex("0001 0003 6162");
    // The first part is sound and the second claims 65535 bytes with one left, so the error
    // appears only after a part has been read.
    QTest::newRow("second length past the end") << QByteArray::fromHex("0002 0001 61 ffff 62");
    QTest::newRow("largest length, few bytes") << QByteArray::fromHex("0001 ffff 00");
    // One byte remains after the first part, which is half a length field and therefore an error.
    // Had the buffer ended right after "a", decoding would have succeeded with one part, as
    // tolerantDecoding() shows.
    QTest::newRow("more parts counted, half a length field") << QByteArray::fromHex("0003 0001 61 00");
}

void TestMessage::malformedBuffers()
{
    QFETCH(QByteArray, bytes);

    message m;
    m.add("kept");
    // A copy taken beforehand proves that a failed decode leaves the message as it was, even when
    // some parts were readable.
    const message before = m;
    QCOMPARE(thrownText<nncc::nnccsizeexcept>([&] { decodeInto(m, bytes); }),
             QStringLiteral("provided buffer is too small!"));
    QVERIFY(m == before);
}

void TestMessage::tolerantDecoding()
{
    // The zero byte of encode_to_string() and any other trailing bytes.
    message m;
    // The count, length and "ab" use six bytes; the last two are ignored.
    decodeInto(m, QByteArray::fromHex("0001 0002 6162 00 ee"));
    QVERIFY(m == fromParts({"ab"}));

    message single(message::part{1, 2, 3});
    const std::string s = single.encode_to_string();
    decodeInto(m, QByteArray(s.data(), int(s.size())));
    QVERIFY(m == single);

    // A count of zero ends decoding at once, although a well-formed part follows, and clears what
    // m held from the step before.
    decodeInto(m, QByteArray::fromHex("0000 0001 61"));
    QVERIFY(m.empty());

    // A count larger than the parts present: the parts present, read no
    // further than the buffer.
    decodeInto(m, QByteArray::fromHex("0003 0001 61 0001 62"));
    QVERIFY(m == fromParts({"a", "b"}));
    decodeInto(m, QByteArray::fromHex("ffff 0001 61"));
    QVERIFY(m == fromParts({"a"}));
    // The buffer ends where the first length would begin, so the result is an empty message. One
    // more byte, as in "half a length field", makes it malformed.
    decodeInto(m, QByteArray::fromHex("0001"));
    QVERIFY(m.empty());
}

void TestMessage::encodeFaults()
{
    const message m = fromParts({"ab", "c"});
    // The encoding needs 2 + 2 + 2 + 2 + 1 = 9 bytes and gets 8. The buffer must come back
    // unchanged, so the size has to be checked before the first byte is written.
    QByteArray buffer(int(m.encoded_size()) - 1, '\xee');
    const QByteArray untouched = buffer;
    QCOMPARE(thrownText<nncc::nnccsizeexcept>([&] {
                 m.encode(reinterpret_cast<unsigned char*>(buffer.data()), unsigned(buffer.size()));
             }),
             QStringLiteral("provided buffer is too small!"));
    QCOMPARE(buffer, untouched);
    // The stated 100 bytes would be plenty, so it is the null pointer that is refused here.
    QCOMPARE(thrownText<nncc::nnccsizeexcept>([&] { m.encode(nullptr, 100); }),
             QStringLiteral("provided buffer is too small!"));

    message tooMany;
    for (int i = 0; i < 65536; ++i)
        tooMany.add(message::part{});
    // Two bytes for the count and two for the length of each empty part give 131074.
    // encoded_size() still answers for a message that encode() refuses.
    QCOMPARE(tooMany.encoded_size(), uint32_t(2 + 2 * 65536));
    std::vector<unsigned char> big(tooMany.encoded_size());
    // The buffer is checked before the count.
    QCOMPARE(thrownText<nncc::nnccsizeexcept>([&] { tooMany.encode(big.data(), 10); }),
             QStringLiteral("provided buffer is too small!"));
    // With enough room the count itself is the obstacle: 65536 is one more than 16 bits can hold.
    QCOMPARE(thrownText<nncc::nnccsizeexcept>([&] { tooMany.encode(big.data(), unsigned(big.size())); }),
             QStringLiteral("message has to many parts!"));

    // A length field of 16 bits cannot describe it.
    const message oversized(message::part(65536, 0x55));
    // The room is 65536 + 4 = 65540 bytes, so the buffer check passes and the error comes from the
    // part's length.
    std::vector<unsigned char> room(oversized.encoded_size());
    QCOMPARE(thrownText<nncc::nnccsizeexcept>([&] { oversized.encode(room.data(), unsigned(room.size())); }),
             QStringLiteral("message part is too large!"));
}

void TestMessage::largeEncodingToString()
{
    // Encodings of 64 KiB and more must not be cut to a 16-bit length.
    message m;
    m.add(message::part(40000, 0x11));
    m.add(message::part(40000, 0x22));
    const std::string s = m.encode_to_string();
    // The encoding takes 2 + 2 + 40000 + 2 + 40000 = 80006 bytes, plus the zero byte. Cut to 16
    // bits, 80006 would turn into 14470.
    QCOMPARE(s.size(), std::size_t(m.encoded_size()) + 1);

    message back;
    // The size passed includes the closing zero byte, which decode() ignores as trailing data.
    back.decode(reinterpret_cast<const unsigned char*>(s.data()), unsigned(s.size()));
    QVERIFY(back == m);
}

void TestMessage::firstPartPrefix()
{
    const std::string prefix = fromParts({"ab", "c"}).encoded_first_part();
    QCOMPARE(QByteArray(prefix.data(), int(prefix.size())), QByteArray::fromHex("0002 0002 6162 00"));
    // It opens the encoding of a message of that shape whose next part is
    // shorter than 256 bytes, and the string form of a single-part one.
    QVERIFY(fromParts({"ab", "c"}).encode_to_string().rfind(prefix, 0) == 0);
    const std::string single = fromParts({"ab"}).encoded_first_part();
    // rfind() with position 0 can match only at the start, so this is a "starts with" test. The
    // prefix 0001 0002 6162 00 ends in the zero byte that encode_to_string() appends.
    QVERIFY(fromParts({"ab"}).encode_to_string().rfind(single, 0) == 0);
    QVERIFY_EXCEPTION_THROWN(message().encoded_first_part(), std::out_of_range);
}

void TestMessage::equalityAndMove()
{
    QVERIFY(fromParts({"a", "b"}) == fromParts({"a", "b"}));
    QVERIFY(fromParts({"a", "b"}) != fromParts({"b", "a"}));
    // An empty part at the end counts: one part and two parts differ even though their contents
    // add up to the same bytes.
    QVERIFY(fromParts({"a"}) != fromParts({"a", ""}));
    QVERIFY(fromParts({""}) != message());

    message source = fromParts({"a", "b"});
    message moved(std::move(source));
    // Both the move constructor and the move assignment below must leave their source without
    // parts.
    QVERIFY(source.empty());
    QCOMPARE(moved.size(), std::size_t(2));
    message target;
    target = std::move(moved);
    QVERIFY(moved.empty());
    QVERIFY(target == fromParts({"a", "b"}));
}

KAVREL_TEST_APPLESS_MAIN(TestMessage)
#include "tst_message.moc"
