/*
 * Turns a text into its SHA-1 digest, written as hexadecimal text.
 */
#include "core/Hash.h"

#include <QCryptographicHash>

QString Hash::sha1sum(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}
