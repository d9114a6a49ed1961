#include "rkbookmarksapi.h"

#include "../http/rkanswer.h"
#include "../http/rkgxmshttp.h"
#include "../http/webapilog.h"

#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkcore.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QHttpMultiPart>
#include <QPointer>
#include <QUrlQuery>

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

tagBookMarksItem readItem(const QJsonObject &o)
{
    tagBookMarksItem item;
    item.id = o.value(QStringLiteral("id")).toVariant().toLongLong();
    item.bmName = o.value(QStringLiteral("bmName")).toString();
    item.bmUrl = QUrl(o.value(QStringLiteral("bmUrl")).toString());
    item.bmDes = o.value(QStringLiteral("bmDes")).toString();
    item.pId = o.value(QStringLiteral("pId")).toVariant().toLongLong();
    item.bmTyp = o.value(QStringLiteral("bmTyp")).toString();
    item.isCat = o.value(QStringLiteral("cat")).toBool();
    item.updTime = qint64(o.value(QStringLiteral("updTime")).toDouble());
    item.grdTime = qint64(o.value(QStringLiteral("grdTime")).toDouble());
    item.sn = o.value(QStringLiteral("sn")).toInt();
    return item;
}

QString queryText(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery query;
    for (const auto &item : items)
        RkAnswer::addQueryValue(query, item.first, item.second);
    return query.toString(QUrl::FullyEncoded);
}

} // namespace

RkBookMarksApi::RkBookMarksApi(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<HttpResut>("HttpResut");
    qRegisterMetaType<HttpResut>("tag_HttpResut");
    qRegisterMetaType<BookMarksItem>("BookMarksItem");
    qRegisterMetaType<BOOKMARKS_OPTION>("BOOKMARKS_OPTION");
}

void RkBookMarksApi::postTemplate(const _HttpInfo &http, const QStringList &values, BOOKMARKS_OPTION type)
{
    execNewPostData(QUrl(http.httpUrl), RkRequestText::fill(http.httpParam, values), type);
}

void RkBookMarksApi::getBookmarkList(const QString &type, const QString &range, bool endpoint)
{
    const QString prod = RkAppConfig::instance()->getProuctId();
    const QString user = RkAppConfig::instance()->getUserInfo().userId;
    if (endpoint || m_way != HTTP_REQ_SERVICE) {
        postTemplate(RkServiceConfig::instance()->getGetBookMarkListHttpInfo(), {prod, user, type},
                     BOOKMARKS_GET_LIST);
        return;
    }
    execPostData(getFixedUrl(QStringLiteral("get_bookmark_list")),
                 queryText({{QStringLiteral("user_id"), user}, {QStringLiteral("prod_id"), prod},
                            {QStringLiteral("bm_typ"), type}, {QStringLiteral("query_range"), range}}),
                 BOOKMARKS_GET_LIST);
}

void RkBookMarksApi::getBookmark(const QString &id)
{
    if (id.isEmpty())
        return;
    postTemplate(RkServiceConfig::instance()->getGetBookMarkHttpInfo(),
                 {RkAppConfig::instance()->getProuctId(), RkAppConfig::instance()->getUserInfo().userId, id},
                 BOOKMARKS_GET);
}

void RkBookMarksApi::addBookmarkItem(const tagBookMarksItem &item)
{
    postTemplate(RkServiceConfig::instance()->getSaveBookMarkHttpInfo(),
                 {RkAppConfig::instance()->getProuctId(), RkAppConfig::instance()->getUserInfo().userId, item.bmName,
                  item.bmUrl.toString(), item.bmDes, item.bmTyp, flag(item.isCat), QString::number(item.pId)},
                 BOOKMARKS_SAVE);
}

void RkBookMarksApi::updateBookmark(const tagBookMarksItem &item)
{
    postTemplate(RkServiceConfig::instance()->getUpdateBookMarkHttpInfo(),
                 {RkAppConfig::instance()->getProuctId(), RkAppConfig::instance()->getUserInfo().userId,
                  QString::number(item.id), item.bmName, item.bmUrl.toString(), item.bmDes, QString::number(item.pId),
                  item.bmTyp, flag(item.isCat)},
                 BOOKMARKS_UPDATE);
}

void RkBookMarksApi::saveBookmarkList(const QList<tagBookMarksItem> &items)
{
    QString body;
    write(items, body);
    execNewPostData(QUrl(RkServiceConfig::instance()->getSaveBookMarkListHttpInfo().httpUrl), body,
                    BOOKMARKS_SAVE_LIST);
}

void RkBookMarksApi::delBookmark(const QStringList &ids)
{
    const QString prod = RkAppConfig::instance()->getProuctId();
    const QString user = RkAppConfig::instance()->getUserInfo().userId;
    if (m_way != HTTP_REQ_SERVICE) {
        postTemplate(RkServiceConfig::instance()->getDeleteBookMarkHttpInfo(), {prod, user, ids.join(QLatin1Char(','))},
                     BOOKMARKS_DELETE);
        return;
    }
    execPostData(getFixedUrl(QStringLiteral("del_bookmark")),
                 queryText({{QStringLiteral("id"), ids.join(QLatin1Char(','))}, {QStringLiteral("prod_id"), prod},
                            {QStringLiteral("user_id"), user}}),
                 BOOKMARKS_DELETE);
}

void RkBookMarksApi::sortBookmark(const tagBookMarksItem &item, const QString &first, const QString &second)
{
    if (first.isEmpty())
        return;
    postTemplate(RkServiceConfig::instance()->getBookMarkSortHttpInfo(),
                 {RkAppConfig::instance()->getProuctId(), RkAppConfig::instance()->getUserInfo().userId,
                  QString::number(item.pId), QString::number(item.id), first, second},
                 BOOKMARKS_SORT);
}

void RkBookMarksApi::execNewPostData(const QUrl &url, const QString &body, BOOKMARKS_OPTION type)
{
    if (url.isEmpty() || !url.isValid())
        return;
    qCDebug(lcWebApi) << Q_FUNC_INFO << "url=" << url.toString() << ", postData=" << body;
    QPointer<RkBookMarksApi> self(this);
    RkGXMSHttp::post(url, body.toUtf8(), [self, type](const RkGXMSHttp::HttpResult &result) {
        if (!self || !result.success)
            return;
        qCDebug(lcWebApi) << "success";
        self->readHttpJson(result.data, type);
    });
}

QUrl RkBookMarksApi::getFixedUrl(const QString &service) const
{
    RkServiceConfig *config = RkServiceConfig::instance();
    QUrl url(config->getUserHost() + QStringLiteral("/service"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("_service"), QStringLiteral("user-job.") + service);
    query.addQueryItem(QStringLiteral("_token"), RkAppConfig::instance()->getAppToken());
    if (config->getServerMode() == QLatin1String("true"))
        query.addQueryItem(QStringLiteral("runtime"), QStringLiteral("debug"));
    url.setQuery(query);
    qCDebug(lcWebApi) << Q_FUNC_INFO << RkGXMSHttp::logUrl(url);
    return url;
}

void RkBookMarksApi::execPostData(const QUrl &url, const QString &query, BOOKMARKS_OPTION type)
{
    if (url.isEmpty() || !url.isValid() || query.isEmpty())
        return;
    // The token travels in the query: only over https (or to loopback).
    if (!RkRequestText::isSafeForSecrets(url)) {
        qCDebug(lcWebApi) << "RkBookMarksApi::execPostData error:" << "refused address";
        return;
    }
    QUrl full(url);
    full.setQuery(url.query(QUrl::FullyEncoded) + QLatin1Char('&') + query, QUrl::StrictMode);
    QNetworkRequest request(full);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("multipart/form-data"));
    RkRequestText::prepare(request);
    slotReplyData(m_manager.get(request), type);
}

QByteArray RkBookMarksApi::getQrandMd5()
{
    const QString seed = QStringLiteral("%1%2").arg(RkCore::instance()->getDeviceId()).arg(QDateTime::currentMSecsSinceEpoch());
    return QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Md5).toHex();
}

void RkBookMarksApi::execPostData(const QUrl &url, const QMap<QString, QString> &fields, BOOKMARKS_OPTION type)
{
    if (url.isEmpty() || !url.isValid())
        return;
    QNetworkRequest request(url);
    RkRequestText::prepare(request);
    const QByteArray boundary = getQrandMd5();
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multi->setBoundary(boundary);
    request.setRawHeader("Content-Type", "multipart/form-data;boundary=" + boundary);
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
        part.setBody(it.value().toUtf8());
        multi->append(part);
        emit signalBooksHttpresult(QStringLiteral("<font size=16 color=%1>%2\n</font>")
                                       .arg(QStringLiteral("red"),
                                            QStringLiteral("post kv[%1:%2]").arg(it.key(), it.value()))
                                       .toUtf8());
    }
    QNetworkReply *reply = m_manager.post(request, multi);
    multi->setParent(reply);
    slotReplyData(reply, type);
}

void RkBookMarksApi::slotReplyData(QNetworkReply *reply, const BOOKMARKS_OPTION &type)
{
    if (!reply)
        return;
    const BOOKMARKS_OPTION kind = type;
    connect(reply, &QNetworkReply::finished, this, [this, reply, kind] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            qCDebug(lcWebApi) << "RkBookMarksApi::execPostData error:" << RkGXMSHttp::errorText(reply);
            return;
        }
        readHttpJson(reply->readAll(), kind);
    });
}

void RkBookMarksApi::write(const QList<tagBookMarksItem> &items, QString &out) const
{
    QJsonArray content;
    for (int i = 0; i < items.size(); ++i) {
        const tagBookMarksItem &item = items.at(i);
        content.append(QJsonObject{{QStringLiteral("id"), double(item.id)},
                                   {QStringLiteral("bmName"), item.bmName},
                                   {QStringLiteral("bmUrl"), item.bmUrl.toString()},
                                   {QStringLiteral("bmDes"), item.bmDes},
                                   {QStringLiteral("bmTyp"), item.bmTyp},
                                   {QStringLiteral("sn"), i},
                                   {QStringLiteral("pId"), double(item.pId)},
                                   {QStringLiteral("isCat"), item.isCat}});
    }
    out = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("content"), content}}).toJson(QJsonDocument::Indented));
}

void RkBookMarksApi::readHttpJson(const QByteArray &data, const BOOKMARKS_OPTION &type)
{
    qCDebug(lcWebApi) << Q_FUNC_INFO << data.size() << " post type: " << int(type);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    tag_HttpResut result;
    if (doc.isObject()) {
        const QJsonObject root = doc.object();
        result.service = root.value(QStringLiteral("service")).toString();
        result.success = root.value(QStringLiteral("success")).toBool();
        result.format = root.value(QStringLiteral("format")).toString();
        result.msg = root.value(QStringLiteral("msg")).toString();
        result.state = root.value(QStringLiteral("state")).toInt();
        QVariantList items;
        switch (type) {
        case BOOKMARKS_GET_LIST:
            for (const QJsonValue &value : root.value(QStringLiteral("data")).toArray())
                items.append(QVariant::fromValue(readItem(value.toObject())));
            result.data = items;
            break;
        case BOOKMARKS_SAVE: {
            tagBookMarksItem item;
            item.id = root.value(QStringLiteral("data")).toVariant().toLongLong();
            items.append(QVariant::fromValue(item));
            result.data = items;
            break;
        }
        case BOOKMARKS_GET:
            items.append(QVariant::fromValue(readItem(root.value(QStringLiteral("data")).toObject())));
            result.data = items;
            break;
        default:
            break;
        }
    }
    emit signalResultData(type, result);
}
