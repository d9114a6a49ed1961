#include "rkdsquery.h"

#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkcore.h>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

namespace RkUc {

namespace {
// Written when a context is made, read while a request is built; both on
// the GUI thread.
struct Settings
{
    QString baseUrl;
    QString userId;
    QString productId;
};
Settings &settings()
{
    static Settings s;
    return s;
}
const QStringList &operators()
{
    static const QStringList ops{">", ">=", "<", "<=", "==", "!=", "like", "in", "nin", "&&", "||"};
    return ops;
}
} // namespace

RkServiceContext::RkServiceContext(QObject *owner) : m_owner(owner)
{
    Settings &s = settings();
    const QString url = RkServiceConfig::instance()
                            ->getHttpUrl(QStringLiteral("servercfg.ini:GlobalSearching"), QString())
                            .toString();
    if (url != s.baseUrl)
        s.baseUrl = url;
    s.userId = RkAppConfig::instance()->getUserInfo().userId;
    s.productId = RkAppConfig::instance()->getProuctId();
}

QString RkServiceContext::baseUrl() { return settings().baseUrl; }
QString RkServiceContext::userId() { return settings().userId; }
QString RkServiceContext::productId() { return settings().productId; }

bool RkJSContent::insertFilter(const QString &field, const QString &op, const QList<QVariant> &values,
                               QString param)
{
    if (!operators().contains(op) || values.isEmpty())
        return false;
    if (param.isEmpty())
        param = field;
    const QString condition = QStringLiteral("(%1 %2 :%3)").arg(field, op, param);
    QString filter = value(QLatin1String("filter")).toString();
    filter = filter.isEmpty() ? condition : QStringLiteral("%1 %2 %3").arg(filter, QStringLiteral("&&"), condition);
    insert(QLatin1String("filter"), filter);

    QJsonObject params = value(QLatin1String("filterParams")).toObject();
    if (params.contains(param)) {
        qWarning() << "has same param" << param << " current param :" << params.toVariantMap();
        return false;
    }
    if (values.size() > 1 || op == QLatin1String("in"))
        params.insert(param, QJsonArray::fromVariantList(values));
    else
        params.insert(param, QJsonValue::fromVariant(values.first()));
    insert(QLatin1String("filterParams"), params);
    return true;
}

RkDsRequest blockStocksRequest(const QString &boarId)
{
    RkJSContent body;
    body.insert(QLatin1String("auth"),
                QJsonObject{{QStringLiteral("userId"), RkServiceContext::userId()},
                            {QStringLiteral("prodId"), RkServiceContext::productId()}});
    body.insert(QLatin1String("objId"),
                RkCore::instance()
                    ->value(QStringLiteral("servercfg.ini:ScvObjidCfg/SCV_MARKETBOARD_BOARID_OBJID"), 1002511)
                    .toInt());
    body.insertFilter(QStringLiteral("BOAR_ID"), QStringLiteral("=="), {QVariant(boarId)}, QString());
    RkDsRequest request;
    request.url = QUrl::fromUserInput(RkServiceContext::baseUrl() + QLatin1String("/bas/ds/data"));
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return request;
}

bool parseEnvelope(const QString &replyText, RkReplyEnvelope &out)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(replyText.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    const QJsonObject object = doc.object();
    for (const char *key : {"state", "msg", "extend", "data"}) {
        if (!object.contains(QLatin1String(key))) {
            out.ok = false;
            return false;
        }
    }
    out.ok = true;
    out.state = object.value(QLatin1String("state")).toVariant().toInt();
    out.msg = object.value(QLatin1String("msg")).toString();
    out.extend = object.value(QLatin1String("extend"));
    out.data = object.value(QLatin1String("data"));
    return true;
}

} // namespace RkUc
