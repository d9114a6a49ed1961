#include "rksimplecrypt.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QRandomGenerator>
#include <QtDebug>

namespace {

enum Flag : char { CryptoFlagNone = 0, CryptoFlagCompression = 0x01, CryptoFlagChecksum = 0x02, CryptoFlagHash = 0x04 };

const char kVersion = 3;

quint16 bigEndian16(const QByteArray &bytes)
{
    return quint16((quint8(bytes.at(0)) << 8) | quint8(bytes.at(1)));
}

} // namespace

RkSimpleCrypt::RkSimpleCrypt() = default;

RkSimpleCrypt::RkSimpleCrypt(quint64 key)
    : m_key(key)
{
    splitKey();
}

void RkSimpleCrypt::setKey(quint64 key)
{
    m_key = key;
    splitKey();
}

void RkSimpleCrypt::splitKey()
{
    m_keyParts.clear();
    m_keyParts.resize(8);
    for (int i = 0; i < 8; ++i)
        m_keyParts[i] = char((m_key >> (8 * i)) & 0xFF);
}

QByteArray RkSimpleCrypt::encryptToByteArray(const QString &plain)
{
    return encryptToByteArray(plain.toUtf8());
}

QByteArray RkSimpleCrypt::encryptToByteArray(const QByteArray &plain)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = KeyMissing;
        return QByteArray();
    }
    QByteArray payload = plain;
    char flags = CryptoFlagNone;
    if (m_compressionMode == AlwaysCompress) {
        payload = qCompress(payload, 9);
        flags |= CryptoFlagCompression;
    } else if (m_compressionMode == AutoCompress) {
        const QByteArray compressed = qCompress(payload, 9);
        if (compressed.size() < payload.size()) {
            payload = compressed;
            flags |= CryptoFlagCompression;
        }
    }

    QByteArray integrity;
    if (m_protectionMode == ChecksumProtection) {
        const quint16 crc = qChecksum(payload.constData(), uint(payload.size()));
        integrity.append(char(crc >> 8)).append(char(crc & 0xFF));
        flags |= CryptoFlagChecksum;
    } else if (m_protectionMode == HashProtection) {
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
        flags |= CryptoFlagHash;
    }

    QByteArray body;
    body.reserve(1 + integrity.size() + payload.size());
    body.append(char(QRandomGenerator::global()->bounded(256)));
    body.append(integrity).append(payload);

    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        body[i] = char(body.at(i) ^ m_keyParts.at(i % 8) ^ last);
        last = body.at(i);
    }

    QByteArray result;
    result.reserve(body.size() + 2);
    result.append(kVersion).append(flags).append(body);
    m_lastError = NoError;
    return result;
}

QString RkSimpleCrypt::encryptToString(const QString &plain)
{
    return encryptToString(plain.toUtf8());
}

QString RkSimpleCrypt::encryptToString(const QByteArray &plain)
{
    return QString::fromLatin1(encryptToByteArray(plain).toBase64());
}

QByteArray RkSimpleCrypt::decryptToByteArray(const QString &cypher)
{
    return decryptToByteArray(QByteArray::fromBase64(cypher.toLatin1()));
}

QByteArray RkSimpleCrypt::decryptToByteArray(const QByteArray &cypher)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = KeyMissing;
        return QByteArray();
    }
    if (cypher.size() < 3)
        return QByteArray();
    if (cypher.at(0) != kVersion) {
        qWarning() << "Invalid version or not a cyphertext.";
        m_lastError = BadVersion;
        return QByteArray();
    }
    const char flags = cypher.at(1);
    QByteArray body = cypher.mid(2);
    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        const char current = body.at(i);
        body[i] = char(current ^ last ^ m_keyParts.at(i % 8));
        last = current;
    }
    body.remove(0, 1); // the random byte

    if (flags & CryptoFlagChecksum) {
        if (body.size() < 2) {
            m_lastError = IntegrityFailure;
            return QByteArray();
        }
        const quint16 stored = bigEndian16(body);
        body.remove(0, 2);
        if (stored != qChecksum(body.constData(), uint(body.size()))) {
            m_lastError = IntegrityFailure;
            return QByteArray();
        }
    } else if (flags & CryptoFlagHash) {
        if (body.size() < 20) {
            m_lastError = IntegrityFailure;
            return QByteArray();
        }
        const QByteArray stored = body.left(20);
        body.remove(0, 20);
        if (stored != QCryptographicHash::hash(body, QCryptographicHash::Sha1)) {
            m_lastError = IntegrityFailure;
            return QByteArray();
        }
    }
    if (flags & CryptoFlagCompression)
        body = qUncompress(body);
    m_lastError = NoError;
    return body;
}

QString RkSimpleCrypt::decryptToString(const QString &cypher)
{
    return QString::fromUtf8(decryptToByteArray(cypher));
}

QString RkSimpleCrypt::decryptToString(const QByteArray &cypher)
{
    return QString::fromUtf8(decryptToByteArray(cypher));
}
