/*
 * Enciphers and deciphers byte arrays in a chain, where each step depends on the enciphered byte
 * before it. The string overloads only convert to and from UTF-8 and Base64 around the two
 * byte-array methods that do the work. Those methods check the key first and leave the outcome in
 * m_lastError, which the string methods read right after the call, since an empty result alone
 * does not show a failure.
 */
#include "core/SimpleCrypt.h"

#include <QtGlobal>

namespace {

QString utf8UpToZero(const QByteArray& bytes)
{
    // Without a zero byte indexOf() gives -1, and the whole array is read.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(bytes.constData(), end < 0 ? bytes.size() : end);
}

} // namespace

SimpleCrypt::SimpleCrypt() = default;

SimpleCrypt::SimpleCrypt(unsigned long long key)
    : m_key(key)
{
    splitKey();
}

void SimpleCrypt::setKey(unsigned long long key)
{
    m_key = key;
    splitKey();
}

void SimpleCrypt::splitKey()
{
    m_keyParts.clear();
    m_keyParts.resize(8);
    // The lowest byte comes first: a key of 0x0102 gives the parts 2, 1 and then six zeros.
    for (int i = 0; i < 8; ++i)
        m_keyParts[i] = static_cast<char>((m_key >> (8 * i)) & 0xffu);
}

bool SimpleCrypt::checkKey()
{
    // Only splitKey() fills the parts, so a default-constructed object fails here until setKey()
    // is called.
    if (m_keyParts.isEmpty()) {
        qWarning("No key set.");
        m_lastError = ErrorNoKeySet;
        return false;
    }
    return true;
}

QByteArray SimpleCrypt::encryptToByteArray(QByteArray plaintext)
{
    if (!checkKey())
        return {};
    char previous = 0;
    // The parameter is a copy and data() detaches it, so the caller's bytes stay unchanged.
    char* data = plaintext.data();
    for (int i = 0; i < plaintext.size(); ++i) {
        // With key bytes 1 and 2, the input 0x41 0x41 becomes 0x40 (0x41 ^ 1 ^ 0) and then 0x03
        // (0x41 ^ 2 ^ 0x40).
        data[i] = static_cast<char>(data[i] ^ m_keyParts.at(i % 8) ^ previous);
        previous = data[i];
    }
    m_lastError = ErrorNoError;
    return plaintext;
}

QByteArray SimpleCrypt::encryptToByteArray(const QString& text)
{
    return encryptToByteArray(text.toUtf8());
}

QString SimpleCrypt::encryptToString(const QString& text)
{
    return encryptToString(text.toUtf8());
}

QString SimpleCrypt::encryptToString(QByteArray data)
{
    const QByteArray enciphered = encryptToByteArray(std::move(data));
    if (m_lastError != ErrorNoError)
        return {};
    return QString::fromLatin1(enciphered.toBase64());
}

QByteArray SimpleCrypt::decryptToByteArray(const QByteArray& ciphertext)
{
    if (!checkKey())
        return {};
    // Inputs of any length decipher, the short ones too: encipherment
    // accepts them, so a round trip must give them back.
    QByteArray plaintext = ciphertext;
    char previous = 0;
    char* data = plaintext.data();
    for (int i = 0; i < plaintext.size(); ++i) {
        // Saved before it is overwritten, because the next byte is chained to the enciphered
        // value: 0x40 0x03 gives 0x40 ^ 1 ^ 0 = 0x41, then 0x03 ^ 2 ^ 0x40 = 0x41.
        const char enciphered = data[i];
        data[i] = static_cast<char>(enciphered ^ m_keyParts.at(i % 8) ^ previous);
        previous = enciphered;
    }
    m_lastError = ErrorNoError;
    return plaintext;
}

QByteArray SimpleCrypt::decryptToByteArray(const QString& text)
{
    return decryptToByteArray(QByteArray::fromBase64(text.toLatin1()));
}

QString SimpleCrypt::decryptToString(const QString& text)
{
    const QByteArray plaintext = decryptToByteArray(text);
    if (m_lastError != ErrorNoError)
        return {};
    return utf8UpToZero(plaintext);
}

QString SimpleCrypt::decryptToString(const QByteArray& data)
{
    const QByteArray plaintext = decryptToByteArray(data);
    if (m_lastError != ErrorNoError)
        return {};
    return utf8UpToZero(plaintext);
}
