#include "rkenterprisesapi.h"

#include "../http/rkanswer.h"
#include "../http/rkgxmshttp.h"
#include "../http/webapilog.h"

#include <appcfgstore/rkserviceconfig.h>

#include <QHttpMultiPart>

RkEnterprisesApi *RkEnterprisesApi::instance()
{
    static RkEnterprisesApi api;
    return &api;
}

RkEnterprisesApi::RkEnterprisesApi()
{
    qRegisterMetaType<MessageType>("MessageType");
}

QUrl RkEnterprisesApi::getFixedArguments(const QString &service, const QList<QPair<QString, QString>> &more) const
{
    RkServiceConfig *config = RkServiceConfig::instance();
    QUrl url(config->getDataHost() + QStringLiteral("/service"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("_service"), QStringLiteral("user-job.") + service);
    query.addQueryItem(QStringLiteral("_format"), QStringLiteral("json"));
    query.addQueryItem(QStringLiteral("_language"), QStringLiteral("en_US"));
    RkAnswer::addQueryValue(query, QStringLiteral("_token"), RkAppConfig::instance()->getAppToken());
    RkAnswer::addQueryValue(query, QStringLiteral("user_id"), RkAppConfig::instance()->getUserInfo().userId);
    RkAnswer::addQueryValue(query, QStringLiteral("prod_id"), RkAppConfig::instance()->getProuctId());
    if (config->getServerMode() == QLatin1String("true"))
        query.addQueryItem(QStringLiteral("runtime"), QStringLiteral("debug"));
    for (const auto &item : more)
        RkAnswer::addQueryValue(query, item.first, item.second);
    url.setQuery(query);
    return url;
}

QUrl RkEnterprisesApi::getMessageReuqestString(const tagRequsetMsg &request, const QString &service,
                                               bool withStatus) const
{
    QList<QPair<QString, QString>> items;
    if (!request.keyword.isEmpty())
        items.append({QStringLiteral("keyword"), request.keyword});
    if (!request.startDate.isEmpty() && !request.endDate.isEmpty()) {
        items.append({QStringLiteral("start_date"), request.startDate});
        items.append({QStringLiteral("end_date"), request.endDate});
    }
    items.append({QStringLiteral("page_no"), QString::number(request.pageNo)});
    items.append({QStringLiteral("page_size"), QString::number(request.pageSize)});
    if (withStatus) {
        items.append({QStringLiteral("read_status"), request.readStatus});
        items.append({QStringLiteral("message_type"), QString::number(request.messageType)});
    }
    if (RkServiceConfig::instance()->getServerMode() == QLatin1String("true"))
        items.append({QStringLiteral("runtime"), QStringLiteral("debug")});
    return getFixedArguments(service, items);
}

template<typename Handler>
void RkEnterprisesApi::send(const QUrl &url, Handler handler)
{
    if (!RkRequestText::isSafeForSecrets(url)) {
        qCDebug(lcWebApi) << "refused address" << RkGXMSHttp::logUrl(url);
        RkGXMSHttp::HttpResult refused;
        refused.data = QByteArrayLiteral("refused address");
        handler(refused);
        return;
    }
    RkGXMSHttp::get(url, handler);
}

void RkEnterprisesApi::getMessages(const tagRequsetMsg &request)
{
    const QUrl url = getMessageReuqestString(request, QStringLiteral("get_messages"), true);
    qCDebug(lcWebApi) << Q_FUNC_INFO << RkGXMSHttp::logUrl(url);
    send(url, [this](const RkGXMSHttp::HttpResult &r) {
        qCDebug(lcWebApi) << "getMessages" << r.success;
        emit signalDataChanged(GetMessages, r.data);
    });
}

void RkEnterprisesApi::requestSubscriptions(const tagRequsetMsg &request)
{
    send(getMessageReuqestString(request, QStringLiteral("get_user_sub_enterprises"), false),
         [this](const RkGXMSHttp::HttpResult &r) {
             qCDebug(lcWebApi) << "getUserSubEnterprises" << r.success;
             parseAttentionCmp(r.data);
             emit signalDataChanged(UserSubEnterprises, r.data);
         });
}

void RkEnterprisesApi::getUserSubEnterprises(const tagRequsetMsg &request)
{
    requestSubscriptions(request);
}

void RkEnterprisesApi::getMessagesLatest(qint64 minSequence, qint32 messageType, qint32 limit)
{
    const QUrl url = getFixedArguments(QStringLiteral("get_messages_latest"),
                                       {{QStringLiteral("min_seq"), QString::number(minSequence)},
                                        {QStringLiteral("message_type"), QString::number(messageType)},
                                        {QStringLiteral("limit"), QString::number(limit)}});
    qCDebug(lcWebApi) << Q_FUNC_INFO << RkGXMSHttp::logUrl(url);
    send(url, [this](const RkGXMSHttp::HttpResult &r) {
        qCDebug(lcWebApi) << "getMessagesLatest" << r.success;
        if (r.success)
            parseLeastMsg(r.data);
        emit signalDataChanged(MessagesLatest, r.data);
    });
}

void RkEnterprisesApi::getMessagesUnreadCount(qint32 messageType)
{
    send(getFixedArguments(QStringLiteral("get_messages_unread_count"),
                           {{QStringLiteral("message_type"), QString::number(messageType)}}),
         [this](const RkGXMSHttp::HttpResult &r) {
             qCDebug(lcWebApi) << "getMessagesUnreadCount" << r.success;
             if (!r.success)
                 return;
             parseUnreadMsg(r.data);
             emit signalDataChanged(UnreadCount, r.data);
         });
}

void RkEnterprisesApi::setMessageStatus(const QStringList &messages, const QString &action)
{
    if (messages.isEmpty())
        return;
    const QUrl url = getFixedArguments(QStringLiteral("set_message_status"),
                                       {{QStringLiteral("messages"), messages.join(QLatin1Char(','))},
                                        {QStringLiteral("action"), action}});
    qCDebug(lcWebApi) << Q_FUNC_INFO << RkGXMSHttp::logUrl(url);
    send(url, [this](const RkGXMSHttp::HttpResult &r) {
        qCDebug(lcWebApi) << "setMessageStatus" << r.data;
        if (r.success)
            getMessagesUnreadCount(0);
        emit signalDataChanged(SetMessageStatus, r.data);
    });
}

void RkEnterprisesApi::setUserSub(const QString &objectId, const QString &subType, const QString &action)
{
    const QUrl url = getFixedArguments(QStringLiteral("set_user_sub"), {{QStringLiteral("object_id"), objectId},
                                                                        {QStringLiteral("sub_type"), subType},
                                                                        {QStringLiteral("action"), action}});
    qCDebug(lcWebApi) << Q_FUNC_INFO << RkGXMSHttp::logUrl(url);
    send(url, [this, action, objectId](const RkGXMSHttp::HttpResult &r) {
        qCDebug(lcWebApi) << "setUserSub" << r.data;
        emit signalDataChanged(SetUserSub, r.data, QStringList{action, objectId});
        if (r.success) {
            tagRequsetMsg request;
            request.pageSize = 100;
            requestSubscriptions(request);
        }
    });
}

void RkEnterprisesApi::getUsersettings(const QString &cfgType)
{
    send(getFixedArguments(QStringLiteral("get_usersettings"), {{QStringLiteral("cfg_typ"), cfgType}}),
         [this](const RkGXMSHttp::HttpResult &r) {
             qCDebug(lcWebApi) << "getUsersettings" << r.success;
             emit signalDataChanged(GetUsersettings, r.data);
         });
}

void RkEnterprisesApi::saveUsersettings(const QString &desc, const QString &cfgType, const QString &cfgTypeName)
{
    const QUrl url = getFixedArguments(QStringLiteral("save_usersettings"),
                                       {{QStringLiteral("cfg_typ"), cfgType}, {QStringLiteral("cfg_typ_name"), cfgTypeName}});
    const auto handler = [this](const RkGXMSHttp::HttpResult &r) {
        qCDebug(lcWebApi) << "saveUsersettings" << r.success;
        emit signalDataChanged(SaveUsersettings, r.data);
    };
    if (!RkRequestText::isSafeForSecrets(url)) {
        send(url, handler);
        return;
    }
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"cfg_typ_desc\""));
    part.setBody(desc.toUtf8());
    multi->append(part);
    RkGXMSHttp::postMulti(url, multi, handler);
}

void RkEnterprisesApi::removeCompanyItem(const QString &companyId)
{
    for (int i = 0; i < m_attention.size(); ++i) {
        if (m_attention.at(i).companyId == companyId) {
            m_attention.removeAt(i);
            return;
        }
    }
}

namespace {

// The "result"."data" rows of a user-job answer; false when not JSON.
bool resultRows(const QByteArray &res, QJsonDocument &doc, QJsonArray &rows)
{
    QJsonParseError error;
    doc = QJsonDocument::fromJson(res, &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    rows = doc.object().value(QStringLiteral("result")).toObject().value(QStringLiteral("data")).toArray();
    return true;
}

} // namespace

void RkEnterprisesApi::parseAttentionCmp(const QByteArray &res)
{
    qCDebug(lcWebApi) << Q_FUNC_INFO << res.size();
    QJsonDocument doc;
    QJsonArray rows;
    if (!resultRows(res, doc, rows) || !doc.isObject())
        return;
    m_attention.clear();
    for (const QJsonValue &value : rows) {
        const QJsonObject o = value.toObject();
        tagAttentionInfo info;
        info.companyId = o.value(QStringLiteral("company_id")).toVariant().toString();
        info.companyName = o.value(QStringLiteral("company_name")).toString();
        info.uTime = QDateTime::fromMSecsSinceEpoch(o.value(QStringLiteral("u_time")).toVariant().toLongLong());
        m_attention.prepend(info);
    }
}

void RkEnterprisesApi::parseUnreadMsg(const QByteArray &res)
{
    qCDebug(lcWebApi) << Q_FUNC_INFO << res.size();
    QJsonDocument doc;
    QJsonArray rows;
    if (!resultRows(res, doc, rows))
        return;
    m_unread.clear();
    for (const QJsonValue &value : rows) {
        const QJsonObject o = value.toObject();
        m_unread.insert(o.value(QStringLiteral("message_type")).toInt(), o.value(QStringLiteral("unread_count")).toInt());
    }
}

void RkEnterprisesApi::parseLeastMsg(const QByteArray &res)
{
    QJsonDocument doc;
    QJsonArray rows;
    if (!resultRows(res, doc, rows))
        return;
    m_latest.clear();
    for (const QJsonValue &value : rows) {
        const QJsonObject o = value.toObject();
        tagMessageInfo info;
        info.objectId = o.value(QStringLiteral("object_id")).toVariant().toString();
        info.messageTypCode = o.value(QStringLiteral("message_typ_code")).toInt();
        info.messageTit = o.value(QStringLiteral("message_tit")).toString();
        info.messageCont = o.value(QStringLiteral("message_cont")).toString();
        info.uTime = o.value(QStringLiteral("u_time")).toVariant().toLongLong();
        mSequenceNum = qMax(mSequenceNum, qint64(o.value(QStringLiteral("sequence_num")).toDouble()));
        m_latest.append(info);
    }
    qCDebug(lcWebApi) << "mSequenceNum " << mSequenceNum;
}
