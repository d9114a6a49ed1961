#include "rksignmanager.h"
#include "rkserviceconfig.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace {

// The shortest decimal form: 2999999, 1.5.
QString numberText(double value)
{
    if (std::floor(value) == value && std::fabs(value) < 9007199254740992.0)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

RkSignManager::RkSignManager() = default;

QString RkSignManager::md5Hex(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString RkSignManager::getMd5(const QString &text)
{
    return md5Hex(text);
}

// key=value& for each pair with keys free of "sign" in code-unit order, then
// secret_key=secret.
QString RkSignManager::signedText(const QList<QPair<QString, QString>> &pairs, const QString &secret)
{
    QList<QPair<QString, QString>> kept;
    for (const auto &pair : pairs) {
        if (!pair.first.contains(QLatin1String("sign")))
            kept.append(pair);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QString out;
    for (const auto &pair : kept) {
        const QString value = pair.first == QLatin1String("secret_key") ? secret : pair.second;
        out += pair.first + QLatin1Char('=') + value + QLatin1Char('&');
    }
    out += QLatin1String("secret_key=") + secret;
    return out;
}

QString RkSignManager::signParams(QMap<QString, QString> &params, const QString &secret)
{
    QList<QPair<QString, QString>> pairs;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        pairs.append({it.key(), it.value()});
    params.insert(QStringLiteral("sign"), getMd5(signedText(pairs, secret)).toUpper());
    return mapToJson(params);
}

QString RkSignManager::signParams(const QString &json, const QString &secret)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() || doc.object().isEmpty())
        return QString();
    QJsonObject object = doc.object();
    QList<QPair<QString, QString>> pairs;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonValue v = it.value();
        QString value;
        if (v.isString())
            value = v.toString();
        else if (v.isDouble())
            value = numberText(v.toDouble());
        else if (v.isBool())
            value = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        pairs.append({it.key(), value});
    }
    object.insert(QStringLiteral("sign"), getMd5(signedText(pairs, secret)).toUpper());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString RkSignManager::signRkAppParams(QMap<QString, QString> &params, const QString &appKey)
{
    if (appKey.isEmpty())
        return QStringLiteral("App Key is null");
    QString text;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (it.key().contains(QLatin1String("sign")) || it.key().contains(QLatin1String("devid")))
            continue;
        text += it.key() + QLatin1Char('=') + it.value() + QLatin1Char('&');
    }
    text.chop(1);
    text += appKey;
    params.insert(QStringLiteral("sign"), getMd5(text));
    return mapToJson(params);
}

QString RkSignManager::mapToJson(const QMap<QString, QString> &params)
{
    if (params.isEmpty())
        return QString();
    QJsonObject object;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString RkSignManager::mapToRkUrl(const QMap<QString, QString> &params)
{
    if (params.isEmpty())
        return QString();
    RkServiceConfig *config = RkServiceConfig::instance();
    QUrl url(config->getUserHost() + QLatin1String("/service"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("_service"), QStringLiteral("user-job.access_token"));
    query.addQueryItem(QStringLiteral("_format"), config->getFormat());
    query.addQueryItem(QStringLiteral("_language"), config->getCurrentLangString());
    query.addQueryItem(QStringLiteral("appId"), params.value(QStringLiteral("appId")));
    query.addQueryItem(QStringLiteral("devId"), params.value(QStringLiteral("devid")));
    query.addQueryItem(QStringLiteral("timestamp"), params.value(QStringLiteral("timestamp")));
    query.addQueryItem(QStringLiteral("sign"), params.value(QStringLiteral("sign")));
    // Values are percent-encoded, so none can add parameters of its own.
    QUrlQuery encoded;
    for (const auto &item : query.queryItems()) {
        encoded.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(item.first)),
                             QString::fromUtf8(QUrl::toPercentEncoding(item.second)));
    }
    url.setQuery(encoded);
    return url.toString(QUrl::FullyEncoded);
}

void RkSignManager::parseJsonString(const QString &answer, QString &token, qint64 &expiresIn)
{
    const QJsonObject top = QJsonDocument::fromJson(answer.toUtf8()).object();
    const QJsonObject result = top.value(QStringLiteral("result")).toObject();
    const QJsonObject data = result.value(QStringLiteral("data")).toObject();
    if (top.isEmpty() || result.isEmpty() || data.isEmpty())
        return;
    const QJsonValue access = data.value(QStringLiteral("access_token"));
    if (access.isNull() || access.isUndefined())
        return;
    token = access.toVariant().toString();
    expiresIn = qint32(data.value(QStringLiteral("expiresin")).toVariant().toInt());
}
