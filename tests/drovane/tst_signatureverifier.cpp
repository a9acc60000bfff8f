// Detached RSA/SHA-256 signatures made by openssl against the compiled-in key.

#include "DrovaneBed.h"
#include "LogCapture.h"
#include "TestRegistry.h"
#include "drovane/SignatureVerifier.h"

#include <QFile>
#include <QTemporaryDir>

// Qt Test runs initTestCase once before the other slots, so they can rely on the verifier. The
// folder lasts as long as the test object, and each row names its files after itself so that rows
// do not meet.
class SignatureVerifierTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void verify_data();
    void verify();
    void keyThatDoesNotLoadRefusesAll();

private:
    QTemporaryDir m_dir;
    // One verifier for every row: each verification starts afresh.
    std::unique_ptr<SignatureVerifier> m_verifier;
};

void SignatureVerifierTest::initTestCase()
{
    // When a check fails here, Qt Test runs none of the other tests, so no row is judged by a
    // verifier without a key.
    m_verifier = std::make_unique<SignatureVerifier>(QStringLiteral(":/publickey.pem"));
    QVERIFY(m_verifier->hasKey());
}

void SignatureVerifierTest::verify_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("valid");
    QTest::newRow("signed") << qint64(5000) << "" << true;
    QTest::newRow("empty file") << qint64(0) << "" << true;
    // The sizes around chunkSize cover a last chunk that is only partly filled and, in the next
    // row, a file that ends exactly where a chunk does.
    QTest::newRow("several chunks") << qint64(SignatureVerifier::chunkSize + 12345) << "" << true;
    QTest::newRow("exactly one chunk") << qint64(SignatureVerifier::chunkSize) << "" << true;
    QTest::newRow("flipped byte") << qint64(5000) << "flip" << false;
    // The changed byte is at offset chunkSize + 9, so the row passes only if data after the first
    // chunk goes into the digest too.
    QTest::newRow("flipped byte in the second chunk") << qint64(SignatureVerifier::chunkSize + 10) << "fliplast" << false;
    QTest::newRow("SHA-1") << qint64(5000) << "sha1" << false;
    QTest::newRow("PSS padding") << qint64(5000) << "pss" << false;
    QTest::newRow("signature plus line feed") << qint64(5000) << "linefeed" << false;
    QTest::newRow("signature cut short") << qint64(5000) << "short" << false;
    QTest::newRow("signature missing") << qint64(5000) << "nosig" << false;
    QTest::newRow("file missing") << qint64(5000) << "nofile" << false;
    QTest::newRow("another key") << qint64(5000) << "otherkey" << false;
}

void SignatureVerifierTest::verify()
{
    QFETCH(qint64, size);
    QFETCH(QString, fault);
    QFETCH(bool, valid);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    {
        // The inner block closes the file before openssl reads it. Otherwise the end of the data
        // could still sit in the buffer and the signature would cover less.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray block(1024 * 1024, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 31 + 7) & 0xff);
        // Writes whole blocks and cuts the last one to fit. Size 0 never enters the loop and
        // leaves an empty file, which can be signed as well.
        for (qint64 written = 0; written < size;)
            written += file.write(block.constData(), qMin<qint64>(block.size(), size - written));
    }
    QStringList options{QStringLiteral("-sha256")};
    if (fault == QLatin1String("sha1"))
        options = QStringList{QStringLiteral("-sha1")};
    if (fault == QLatin1String("pss"))
        options << QStringLiteral("-sigopt") << QStringLiteral("rsa_padding_mode:pss");
    // The signature is well formed and fits the file, so the key is the only thing wrong with it.
    if (fault == QLatin1String("otherkey")) {
        const QString key = m_dir.filePath(QStringLiteral("other.pem"));
        DrovaneBed::runTool(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("RSA"),
                                                        QStringLiteral("-pkeyopt"), QStringLiteral("rsa_keygen_bits:2048"),
                                                        QStringLiteral("-out"), key});
        DrovaneBed::runTool(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"), key,
                                                        QStringLiteral("-out"), path + QStringLiteral(".sig"), path});
    } else {
        QVERIFY(DrovaneBed::sign(path, options));
    }
    QFile data(path);
    QFile signature(path + QStringLiteral(".sig"));
    // Matches "flip" and "fliplast". All the changes in this chain come after signing, so the
    // signature belongs to the unchanged file.
    if (fault.startsWith(QLatin1String("flip"))) {
        QVERIFY(data.open(QIODevice::ReadWrite));
        data.seek(fault == QLatin1String("flip") ? 10 : size - 1);
        char byte = 0;
        data.getChar(&byte);
        // Reading the byte moved the position on by one, so it steps back to overwrite the same
        // byte. At offset 10 the pattern holds 0x3d, which becomes 0x7d.
        data.seek(data.pos() - 1);
        data.putChar(char(byte ^ 0x40));
        data.close();
    } else if (fault == QLatin1String("linefeed")) {
        QVERIFY(signature.open(QIODevice::Append));
        signature.write("\n");
        signature.close();
    } else if (fault == QLatin1String("short")) {
        QVERIFY(signature.open(QIODevice::ReadWrite));
        signature.resize(255);
        signature.close();
    } else if (fault == QLatin1String("nosig")) {
        QVERIFY(signature.remove());
    } else if (fault == QLatin1String("nofile")) {
        QVERIFY(data.remove());
    }
    QCOMPARE(m_verifier->verify(path, path + QStringLiteral(".sig")), valid);
    // Some rows write more than a whole chunk, so the data does not stay until the folder goes.
    QFile::remove(path);
}

void SignatureVerifierTest::keyThatDoesNotLoadRefusesAll()
{
    const QString path = m_dir.filePath(QStringLiteral("any"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("content");
    file.close();
    QVERIFY(DrovaneBed::sign(path));
    // The right key accepts this pair first, so the refusals below can only be due to the keys.
    QVERIFY(m_verifier->verify(path, path + QStringLiteral(".sig")));

    const QString notAKey = m_dir.filePath(QStringLiteral("not-a-key.pem"));
    QFile broken(notAKey);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n");
    broken.close();
    // One file has the frame of a key but no usable key inside, the other path does not exist.
    for (const QString& keyPath : {notAKey, QStringLiteral(":/missing.pem")}) {
        // Capturing starts before the verifier is made, so a message from loading the key would be
        // caught too.
        LogCapture log;
        SignatureVerifier verifier(keyPath);
        QVERIFY(!verifier.hasKey());
        QVERIFY(!verifier.verify(path, path + QStringLiteral(".sig")));
        // Asked twice, because a refusal must neither change the next answer nor log anything.
        QVERIFY(!verifier.verify(path, path + QStringLiteral(".sig")));
        // Quiet: the updater that refuses an archive for it says why, once.
        QVERIFY2(log.lines().isEmpty(), qPrintable(log.lines().join('\n')));
    }
}

KAVREL_TEST_GUILESS_MAIN(SignatureVerifierTest)
#include "tst_signatureverifier.moc"
