#pragma once

// The program's own length-keeping byte cipher with a 64-bit key: each byte is
// XORed with a key byte and the previous enciphered byte. No header, no check.

#include <QByteArray>
#include <QString>
#include <QVector>

class SimpleCrypt
{
public:
    enum Error { ErrorNoError = 0, ErrorNoKeySet = 1 };

    SimpleCrypt();
    explicit SimpleCrypt(unsigned long long key);

    void setKey(unsigned long long key);
    bool hasKey() const { return !m_keyParts.isEmpty(); }
    // 0 after a successful operation, 1 when one found no key set.
    int lastError() const { return m_lastError; }

    QByteArray encryptToByteArray(QByteArray plaintext);
    QByteArray encryptToByteArray(const QString& text);
    // Base64 (standard alphabet, padded) of the enciphered bytes.
    QString encryptToString(const QString& text);
    QString encryptToString(QByteArray data);

    QByteArray decryptToByteArray(const QByteArray& ciphertext);
    // Base64-decodes the text first.
    QByteArray decryptToByteArray(const QString& text);
    // The deciphered bytes read as UTF-8 up to the first zero byte.
    QString decryptToString(const QString& text);
    QString decryptToString(const QByteArray& data);

private:
    void splitKey();
    bool checkKey();

    unsigned long long m_key = 0;
    QVector<char> m_keyParts;
    int m_lastError = ErrorNoError;
};
