#include "rkprotocol.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrlQuery>

namespace {

const QString InnerDataKey = QStringLiteral("_RK_Inner_Data_");

const QStringList &webSchemes()
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"),
                                     QStringLiteral("ftp"), QStringLiteral("ws")};
    return schemes;
}

} // namespace

RkProtocol::ProType RkProtocol::protocolType(const QUrl &url)
{
    if (!url.isValid())
        return Invalid;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("view"))
        return View;
    if (scheme == QLatin1String("cmd"))
        return Cmd;
    if (scheme == QLatin1String("nd"))
        return Nd;
    return Other;
}

bool RkProtocol::isViewType(const QUrl &url)
{
    return url.scheme().toLower() == QLatin1String("view");
}

bool RkProtocol::isWebType(const QUrl &url)
{
    return url.isValid() && webSchemes().contains(url.scheme().toLower());
}

QString RkProtocol::module(const QUrl &url)
{
    const ProType type = protocolType(url);
    if (type == Invalid)
        return QString();
    if (type == View || type == Cmd) {
        const QStringList parts = url.host(QUrl::FullyDecoded).toLower().split(QLatin1Char('.'));
        return parts.size() > 2 ? parts.at(1) : parts.at(0);
    }
    if (type == Nd && url.host().isEmpty())
        return url.path(QUrl::FullyDecoded).split(QLatin1Char('/')).at(0);
    return url.host(QUrl::FullyDecoded);
}

QString RkProtocol::subViewModule(const QUrl &url)
{
    if (!url.isValid() || !isViewType(url))
        return QString();
    const QStringList parts = url.host(QUrl::FullyDecoded).toLower().split(QLatin1Char('.'));
    return parts.size() == 3 ? parts.at(0) : QString();
}

void RkProtocol::addInnerData(QUrl &url, const QVariant &data)
{
    QJsonObject object;
    if (data.userType() == QMetaType::QJsonObject)
        object = data.toJsonObject();
    else if (data.userType() == QMetaType::QVariantMap)
        object = QJsonObject::fromVariantMap(data.toMap());
    const QByteArray encoded = QJsonDocument(object).toJson(QJsonDocument::Compact)
                                   .toBase64(QByteArray::Base64UrlEncoding);
    QUrlQuery query(url);
    query.addQueryItem(InnerDataKey, QString::fromLatin1(encoded));
    qDebug() << "query:" << query.toString();
    url.setQuery(query);
}

bool RkProtocol::hasInnerData(const QUrl &url)
{
    return QUrlQuery(url).hasQueryItem(InnerDataKey);
}

QVariant RkProtocol::takeInnerData(QUrl &url)
{
    QUrlQuery query(url);
    if (!query.hasQueryItem(InnerDataKey))
        return QVariant();
    const QString text = query.queryItemValue(InnerDataKey, QUrl::PrettyDecoded);
    query.removeQueryItem(InnerDataKey);
    if (query.isEmpty())
        url.setQuery(QString());
    else
        url.setQuery(query);
    const QByteArray json =
        QByteArray::fromBase64(text.toUtf8(), QByteArray::Base64UrlEncoding);
    qDebug() << "jsonData:" << json << "data:" << text;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QVariant();
    return doc.toVariant();
}
