#pragma once

#include "../webapiclient_global.h"

#include <QByteArray>
#include <QString>

// A small symmetric cipher for short values kept on the user's machine.
// The byte format is fixed (stored values must stay readable): version 3,
// a flags byte, then a body of one random byte, an optional CRC-16 or SHA-1
// of the payload and the (optionally compressed) payload, each byte XORed
// with a key byte and chained to the previous cipher byte.
class WEBAPICLIENT_EXPORT RkSimpleCrypt
{
public:
    enum CompressionMode { AutoCompress = 0, AlwaysCompress = 1, NeverCompress = 2 };
    enum IntegrityProtectionMode { NoProtection = 0, ChecksumProtection = 1, HashProtection = 2 };
    enum Error { NoError = 0, KeyMissing = 1, BadVersion = 2, IntegrityFailure = 3 };

    RkSimpleCrypt();
    explicit RkSimpleCrypt(quint64 key);
    RkSimpleCrypt(const RkSimpleCrypt &other) = default;
    RkSimpleCrypt(RkSimpleCrypt &&other) = default;
    RkSimpleCrypt &operator=(const RkSimpleCrypt &other) = default;
    RkSimpleCrypt &operator=(RkSimpleCrypt &&other) = default;

    void setKey(quint64 key);
    bool hasKey() const { return !m_keyParts.isEmpty(); }

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_protectionMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_protectionMode; }
    Error lastError() const { return m_lastError; }

    QByteArray encryptToByteArray(const QByteArray &plain);
    QByteArray encryptToByteArray(const QString &plain);
    QString encryptToString(const QByteArray &plain);
    QString encryptToString(const QString &plain);
    QByteArray decryptToByteArray(const QByteArray &cypher);
    QByteArray decryptToByteArray(const QString &cypher);
    QString decryptToString(const QByteArray &cypher);
    QString decryptToString(const QString &cypher);

private:
    void splitKey();

    quint64 m_key = 0;
    QByteArray m_keyParts;
    CompressionMode m_compressionMode = AutoCompress;
    IntegrityProtectionMode m_protectionMode = ChecksumProtection;
    Error m_lastError = NoError;
};
