/*
 * Loads a PEM public key once, then checks files against detached signatures by streaming them
 * through one reused OpenSSL digest context. A missing or unusable key leaves pkey null, and
 * verify() then returns false. The file is hashed chunk by chunk first; its signature is read
 * afterwards and checked in the final step.
 */
#include "drovane/SignatureVerifier.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <sys/mman.h>

namespace {

// The chunk buffer comes straight from the kernel, in huge pages where it
// offers them: a fresh 32 MiB buffer per file then costs a handful of page
// faults instead of thousands.
class ChunkBuffer
{
public:
    explicit ChunkBuffer(size_t size) : m_size(size)
    {
        void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // mmap reports failure as MAP_FAILED, not null; m_data then stays null and verify()
        // refuses the file.
        if (memory == MAP_FAILED)
            return;
        madvise(memory, size, MADV_HUGEPAGE);
        m_data = static_cast<char*>(memory);
    }
    ~ChunkBuffer() { reset(); }
    ChunkBuffer(const ChunkBuffer&) = delete;
    ChunkBuffer& operator=(const ChunkBuffer&) = delete;

    char* get() const { return m_data; }
    void reset()
    {
        if (m_data)
            munmap(m_data, m_size);
        m_data = nullptr;
    }

private:
    char* m_data = nullptr;
    size_t m_size;
};

} // namespace

SignatureVerifier::SignatureVerifier(const QString& keyPath)
{
    QFile file(keyPath);
    if (file.open(QIODevice::ReadOnly)) {
        QTextStream stream(&file);
        pem = stream.readAll().toUtf8();
    }
    // The BIO reads pem in place without copying it, so pem must stay unchanged for as long as bio
    // lives.
    bio = BIO_new_mem_buf(pem.constData(), -1);
    if (bio)
        pkey = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    // Only an RSA key signs our archives; anything else verifies nothing.
    if (pkey && EVP_PKEY_base_id(pkey) != EVP_PKEY_RSA) {
        EVP_PKEY_free(pkey);
        pkey = nullptr;
    }
    mdContext = EVP_MD_CTX_new();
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
    // Clears what an earlier verification left in the context, including one that returned halfway
    // through its file.
    if (EVP_MD_CTX_reset(mdContext) <= 0)
        return false;
    if (EVP_DigestVerifyInit(mdContext, nullptr, EVP_sha256(), nullptr, pkey) <= 0)
        return false;

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 size = file.size();
    // A 100 MiB file is read as three chunks of 32 MiB and one of 4; an empty file still gets a
    // one-byte buffer, since mmap refuses a length of zero.
    const qint64 bufferSize = size < chunkSize ? size : chunkSize;
    ChunkBuffer buffer(size_t(bufferSize > 0 ? bufferSize : 1));
    if (!buffer.get())
        return false;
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
    // The call gives 1 for a match, 0 for a mismatch and possibly a negative value on error, so a
    // plain truth test would accept errors.
    return EVP_DigestVerifyFinal(mdContext, reinterpret_cast<const unsigned char*>(signature.constData()),
                                 size_t(signature.size()))
           == 1;
}
