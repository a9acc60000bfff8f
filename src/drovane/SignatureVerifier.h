#pragma once

// Checks a file against its detached RSA/SHA-256 signature (PKCS #1 v1.5)
// under the service's public key. A key that does not load (or a build that
// names none) fails every verification; hasKey() tells the caller why.
// Not thread-safe: one verifier per updater thread.

#include <QByteArray>
#include <QString>

typedef struct bio_st BIO;
typedef struct evp_pkey_st EVP_PKEY;
typedef struct evp_md_ctx_st EVP_MD_CTX;

class SignatureVerifier
{
public:
    static constexpr qint64 chunkSize = 32 * 1024 * 1024;

    explicit SignatureVerifier(const QString& keyPath);
    ~SignatureVerifier();
    SignatureVerifier(const SignatureVerifier&) = delete;
    SignatureVerifier& operator=(const SignatureVerifier&) = delete;

    bool hasKey() const { return pkey != nullptr; }
    bool verify(const QString& filePath, const QString& signaturePath);

private:
    BIO* bio = nullptr;
    EVP_PKEY* pkey = nullptr;
    EVP_MD_CTX* mdContext = nullptr;
    QByteArray pem;
};
