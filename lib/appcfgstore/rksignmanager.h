#pragma once

#include "appcfgstore_global.h"

#include <QMap>
#include <QObject>
#include <QString>

// Signatures of the token service: MD5 over the sorted parameters with a
// secret mixed in. The secret is always the caller's.
class APPCFGSTORE_EXPORT RkSignManager : public QObject
{
    Q_OBJECT

public:
    RkSignManager();

    // Adds "sign" (upper-case MD5 with "secret_key") and returns the map as
    // compact JSON.
    QString signParams(QMap<QString, QString> &params, const QString &secret);
    // The same over a JSON object text; indented JSON, or empty for unusable
    // input.
    QString signParams(const QString &json, const QString &secret);
    // Adds "sign" (lower-case MD5, key appended) and returns compact JSON;
    // "App Key is null" without key.
    QString signRkAppParams(QMap<QString, QString> &params, const QString &appKey);
    QString mapToJson(const QMap<QString, QString> &params);
    // Reads an access-token answer; the outputs change only when it is well
    // formed.
    void parseJsonString(const QString &answer, QString &token, qint64 &expiresIn);

    static QString md5Hex(const QString &text);

private:
    friend class TestAppCfgStore;
    QString mapToRkUrl(const QMap<QString, QString> &params);
    QString getMd5(const QString &text);
    static QString signedText(const QList<QPair<QString, QString>> &pairs, const QString &secret);
};
