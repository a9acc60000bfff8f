#include "core/SimpleCrypt.h"

#include "TestRegistry.h"

#include <QRandomGenerator>

// Known answers, worked out by hand: key byte K[i] is the key shifted right
// by 8*i bits (K[0] the lowest byte); C[i] = P[i] ^ K[i%8] ^ C[i-1], C[-1] = 0.
//
// key 0x0102030405060708, "ABC" = 41 42 43; K0..K2 = 08 07 06:
//   C0 = 41^08^00 = 49; C1 = 42^07^49 = 0C; C2 = 43^06^0C = 49  -> 49 0C 49
//   Base64 of 49 0C 49: 010010 010000 110001 001001 -> S Q x J  -> "SQxJ"
// key 0x0123456789ABCDEF, ten zero bytes; K0..K7 = EF CD AB 89 67 45 23 01:
//   C0 = EF; C1 = CD^EF = 22; C2 = AB^22 = 89; C3 = 89^89 = 00; C4 = 67;
//   C5 = 45^67 = 22; C6 = 23^22 = 01; C7 = 01^01 = 00; the key wraps:
//   C8 = EF^00 = EF; C9 = CD^EF = 22  -> EF 22 89 00 67 22 01 00 EF 22
// key 0 (a key, not "no key"), "ABC": C0 = 41; C1 = 42^41 = 03; C2 = 43^03 = 40
// key 0xFFFFFFFFFFFFFFFF, 00 FF: C0 = 00^FF = FF; C1 = FF^FF^FF = FF

class TestSimpleCrypt : public QObject
{
    Q_OBJECT

private slots:
    void knownAnswers_data()
    {
        QTest::addColumn<quint64>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("ABC") << quint64(0x0102030405060708ull) << QByteArray("ABC")
                             << QByteArray::fromHex("490c49");
        QTest::newRow("key wraps") << quint64(0x0123456789ABCDEFull) << QByteArray(10, '\0')
                                   << QByteArray::fromHex("ef22890067220100ef22");
        QTest::newRow("key 0") << quint64(0) << QByteArray("ABC") << QByteArray::fromHex("410340");
        QTest::newRow("all ones") << quint64(0xFFFFFFFFFFFFFFFFull) << QByteArray::fromHex("00ff")
                                  << QByteArray::fromHex("ffff");
        QTest::newRow("empty") << quint64(0x0102030405060708ull) << QByteArray() << QByteArray();
    }

    void knownAnswers()
    {
        QFETCH(quint64, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        SimpleCrypt crypt(key);
        QCOMPARE(crypt.encryptToByteArray(plain), cipher);
        QCOMPARE(crypt.lastError(), 0);
        QCOMPARE(crypt.decryptToByteArray(cipher), plain);
        QCOMPARE(crypt.lastError(), 0);
    }

    void base64Forms()
    {
        SimpleCrypt crypt(0x0102030405060708ull);
        QCOMPARE(crypt.encryptToString(QStringLiteral("ABC")), QStringLiteral("SQxJ"));
        QCOMPARE(crypt.encryptToString(QByteArray("ABC")), QStringLiteral("SQxJ"));
        QCOMPARE(crypt.decryptToByteArray(QStringLiteral("SQxJ")), QByteArray("ABC"));
        QCOMPARE(crypt.decryptToString(QStringLiteral("SQxJ")), QStringLiteral("ABC"));
        QCOMPARE(crypt.decryptToString(QByteArray::fromHex("490c49")), QStringLiteral("ABC"));
    }

    void roundTripsAnyLength_data()
    {
        QTest::addColumn<int>("length");
        for (int n : {0, 1, 2, 3, 7, 8, 9, 100000})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void roundTripsAnyLength()
    {
        QFETCH(int, length);
        QByteArray plain(length, '\0');
        for (char& c : plain)
            c = char(QRandomGenerator::global()->bounded(256));
        SimpleCrypt a(0xA5A5123456789ABCull);
        const QByteArray cipher = a.encryptToByteArray(plain);
        QCOMPARE(cipher.size(), length);
        // Same key, new object: same output, and it reads it back.
        SimpleCrypt b;
        b.setKey(0xA5A5123456789ABCull);
        QCOMPARE(b.encryptToByteArray(plain), cipher);
        QCOMPARE(b.decryptToByteArray(cipher), plain);
        QCOMPARE(b.decryptToByteArray(b.encryptToString(plain)), plain);
    }

    void textRoundTripStopsAtZeroByte()
    {
        SimpleCrypt crypt(42);
        const QString text = QStringLiteral("Gem\u00fcse \u00e0 la carte, 180 \u00b0C");
        QCOMPARE(crypt.decryptToString(crypt.encryptToString(text)), text);
        QCOMPARE(crypt.decryptToString(crypt.encryptToByteArray(QByteArray("abc\0def", 7))), QStringLiteral("abc"));
    }

    // Each enciphered byte depends on all before it; deciphering depends on
    // the byte itself and the one before only.
    void damageSpreads()
    {
        SimpleCrypt crypt(0x1122334455667788ull);
        const QByteArray plain(32, 'p');
        const QByteArray cipher = crypt.encryptToByteArray(plain);

        QByteArray changedPlain = plain;
        changedPlain[10] = 'q';
        const QByteArray changedCipher = crypt.encryptToByteArray(changedPlain);
        QCOMPARE(changedCipher.left(10), cipher.left(10));
        for (int i = 10; i < 32; ++i)
            QVERIFY2(changedCipher[i] != cipher[i], qPrintable(QString::number(i)));

        QByteArray damaged = cipher;
        damaged[10] = char(damaged[10] ^ 0x01);
        const QByteArray out = crypt.decryptToByteArray(damaged);
        for (int i = 0; i < 32; ++i)
            QCOMPARE(out[i] != plain[i], i == 10 || i == 11);
    }

    void withoutKeyEverythingFails()
    {
        SimpleCrypt crypt;
        QVERIFY(!crypt.hasKey());
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QVERIFY(crypt.encryptToByteArray(QByteArray("data")).isEmpty());
        QCOMPARE(crypt.lastError(), 1);
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QVERIFY(crypt.decryptToString(QStringLiteral("SQxJ")).isEmpty());
        QCOMPARE(crypt.lastError(), 1);
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QVERIFY(crypt.encryptToString(QStringLiteral("text")).isEmpty());

        crypt.setKey(0x0102030405060708ull);
        QCOMPARE(crypt.encryptToByteArray(QByteArray("ABC")), QByteArray::fromHex("490c49"));
        QCOMPARE(crypt.lastError(), 0);
    }
};

KAVREL_TEST_GUILESS_MAIN(TestSimpleCrypt)
#include "tst_simplecrypt.moc"
