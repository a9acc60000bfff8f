#include "drovane/SignatureVerifier.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

static void initKeyResource()
{
    Q_INIT_RESOURCE(drovane_key);
}

SignatureVerifier::SignatureVerifier(const QString& keyPath)
{
    initKeyResource();
    QFile file(keyPath);
    if (file.open(QIODevice::ReadOnly)) {
        QTextStream stream(&file);
        pem = stream.readAll().toUtf8();
    }
    bio = BIO_new_mem_buf(pem.constData(), -1);
    if (bio)
        pkey = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    // Only an RSA key signs our archives; anything else verifies nothing.
    if (pkey && EVP_PKEY_base_id(pkey) != EVP_PKEY_RSA) {
        EVP_PKEY_free(pkey);
        pkey = nullptr;
    }
    mdContext = EVP_MD_CTX_new();
    if (!pkey)
        qCritical() << "Public key could not be loaded: every signature will be refused. Key:" << keyPath;
}

SignatureVerifier::~SignatureVerifier()
{
    EVP_MD_CTX_free(mdContext);
    EVP_PKEY_free(pkey);
    BIO_free(bio);
}

bool SignatureVerifier::verify(const QString& filePath, const QString& signaturePath)
{
    if (!pkey || !mdContext)
        return false;
    if (EVP_MD_CTX_reset(mdContext) <= 0)
        return false;
    if (EVP_DigestVerifyInit(mdContext, nullptr, EVP_sha256(), nullptr, pkey) <= 0)
        return false;

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 size = file.size();
    const qint64 bufferSize = size < chunkSize ? size : chunkSize;
    std::unique_ptr<char[]> buffer(new char[size_t(bufferSize > 0 ? bufferSize : 1)]);
    while (!file.atEnd()) {
        const qint64 got = file.read(buffer.get(), bufferSize > 0 ? bufferSize : 1);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (EVP_DigestUpdate(mdContext, buffer.get(), size_t(got)) < 1)
            return false;
    }
    file.close();
    buffer.reset();

    QFile signatureFile(signaturePath);
    if (!signatureFile.open(QIODevice::ReadOnly))
        return false;
    const QByteArray signature = signatureFile.read(signatureFile.size());
    if (signature.size() != signatureFile.size())
        return false;
    return EVP_DigestVerifyFinal(mdContext, reinterpret_cast<const unsigned char*>(signature.constData()),
                                 size_t(signature.size()))
           == 1;
}
