#include "rkpadhttpai.h"

#include "../http/rkgxmshttp.h"
#include "../http/webapilog.h"

#include <appcfgstore/rkserviceconfig.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Reads the user-job envelope into the result; false (with the result
// marked failed) when the answer is not JSON.
bool readEnvelope(const QByteArray &res, tag_HttpResut &result, QJsonObject &root, bool jsonErrorText)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(res, &error);
    if (error.error != QJsonParseError::NoError) {
        result.success = false;
        result.state = 0;
        if (jsonErrorText)
            result.msg = QStringLiteral("Json Error");
        return false;
    }
    root = doc.object();
    if (!doc.isObject())
        return true;
    const QJsonObject inner = root.value(QStringLiteral("result")).toObject();
    result.service = root.value(QStringLiteral("service")).toString();
    result.success = root.value(QStringLiteral("succeeded")).toBool();
    result.format = root.value(QStringLiteral("format")).toString();
    result.msg = inner.value(QStringLiteral("msg")).toString();
    result.state = inner.value(QStringLiteral("state")).toInt();
    return true;
}

// An id list for the array of the delete body: whole numbers as they are,
// anything else as an escaped JSON string, so no id can change the body.
QString idArray(const QStringList &ids)
{
    QStringList items;
    for (const QString &id : ids) {
        bool number = false;
        id.toLongLong(&number);
        items << (number ? id.trimmed() : QLatin1Char('"') + RkRequestText::escapeJsonString(id) + QLatin1Char('"'));
    }
    return items.join(QLatin1Char(','));
}

} // namespace

RkPadHttpAi *RkPadHttpAi::instance()
{
    static RkPadHttpAi *client = new RkPadHttpAi;
    return client;
}

RkPadHttpAi::RkPadHttpAi()
{
    qRegisterMetaType<HttpResut>("HttpResut");
    qRegisterMetaType<HttpResut>("tag_HttpResut");
    qRegisterMetaType<CompositeApiType>("CompositeApiType");
}

template<typename Handler>
void RkPadHttpAi::send(const char *key, const QString &defaultTemplate, const QStringList &values, bool json,
                       const std::function<QByteArray(const QString &)> &shape, Handler handler)
{
    const _HttpInfo http =
        RkServiceConfig::instance()->getHttpInfo(QStringLiteral("servercfg.ini:") + QLatin1String(key), QString());
    const QString tpl = http.httpParam.isEmpty() ? defaultTemplate : http.httpParam;
    const QString filled = RkRequestText::fill(tpl, values);
    const QByteArray body = shape ? shape(filled) : filled.toUtf8();
    qCDebug(lcWebApi) << key << http.httpUrl << " ==>" << body;
    RkGXMSHttp::post(QUrl(http.httpUrl), body, handler,
                     RkGXMSHttp::makeRawHeaders(RkAppConfig::instance()->getAppToken(),
                                                json ? QStringLiteral("json") : QString(), QString()));
}

void RkPadHttpAi::getPortalList(const QString &tag)
{
    send("COMPOSITEBOARD_LIST", QStringLiteral("{\"prodId\":\"%1\",\"userId\":\"%2\"}"),
         {RkAppConfig::instance()->getProuctId(), RkAppConfig::instance()->getUserInfo().userId}, true, nullptr,
         [this, tag](const RkGXMSHttp::HttpResult &r) {
             tag_HttpResut result;
             parsePortalList(r.data, result);
             emit signalDataReadyChanged(PortalList, result, tag);
         });
}

void RkPadHttpAi::parsePortalList(const QByteArray &res, tag_HttpResut &result)
{
    QJsonObject root;
    if (!readEnvelope(res, result, root, false))
        return;
    mPadList.clear();
    for (const QJsonValue &value : root.value(QStringLiteral("result")).toObject().value(QStringLiteral("data")).toArray()) {
        const QJsonObject o = value.toObject();
        tagCompositePanelInfo panel;
        panel.id = o.value(QStringLiteral("id")).toVariant().toString();
        panel.padCptn = o.value(QStringLiteral("padCptn")).toVariant().toString();
        panel.padId = o.value(QStringLiteral("padId")).toVariant().toString();
        panel.padCont = o.value(QStringLiteral("padCont")).toVariant().toString();
        panel.updTime = QDateTime::fromMSecsSinceEpoch(o.value(QStringLiteral("updTime")).toVariant().toLongLong());
        mPadList.append(panel);
    }
    qCDebug(lcWebApi) << "mPadList size: " << mPadList.size();
}

void RkPadHttpAi::getPortalById(const QString &padId)
{
    send("COMPOSITEBOARD_GET", QStringLiteral("{\"padId\":\"%1\"}"), {padId}, false, nullptr,
         [this, padId](const RkGXMSHttp::HttpResult &r) {
             qCDebug(lcWebApi) << "---->" << "getPortalById" << r.success;
             tag_HttpResut result;
             result.success = r.success;
             QJsonParseError error;
             const QJsonDocument doc = QJsonDocument::fromJson(r.data, &error);
             if (error.error != QJsonParseError::NoError) {
                 qCWarning(lcWebApi) << "error:getPortalById:" << error.errorString();
                 return;
             }
             if (!doc.isObject()) {
                 qCWarning(lcWebApi) << "error:result is not object";
                 return;
             }
             const QJsonObject root = doc.object();
             result.state = int(root.value(QStringLiteral("state")).toDouble());
             result.msg = root.value(QStringLiteral("msg")).toString();
             if (result.state != 1) {
                 qCWarning(lcWebApi) << "error:" << result.msg;
                 return;
             }
             qCDebug(lcWebApi) << "result is OK:" << true;
             QVariantMap data = root.value(QStringLiteral("data")).toObject().toVariantMap();
             data.insert(QStringLiteral("padId"), padId);
             emit signalDataReadyChanged(PortalGet, result, data);
         });
}

void RkPadHttpAi::savePortal(const tagCompositePanelInfo &panel)
{
    const CompositeApiType type = panel.id.isEmpty() ? PortalAdd : PortalModify;
    send("COMPOSITEBOARD_SAVE", QStringLiteral("{\"prodId\":\"%1\",\"userId\":\"%2\",\"title\":\"%3\"}"),
         {RkAppConfig::instance()->getProuctId(), RkAppConfig::instance()->getUserInfo().userId, panel.padCptn}, true,
         [panel](const QString &filled) {
             QJsonObject object = QJsonDocument::fromJson(filled.toUtf8()).object();
             if (!panel.id.isEmpty())
                 object.insert(QStringLiteral("id"), panel.id);
             if (!panel.padCont.isEmpty())
                 object.insert(QStringLiteral("content"), panel.padCont);
             return QJsonDocument(object).toJson(QJsonDocument::Compact);
         },
         [this, type](const RkGXMSHttp::HttpResult &r) {
             qCDebug(lcWebApi) << "savePortal" << r.success << r.data;
             tag_HttpResut result;
             QString contentId;
             parseAddOrModifedMsg(r.data, result, contentId);
             emit signalDataReadyChanged(type, result, contentId);
         });
}

void RkPadHttpAi::parseAddOrModifedMsg(const QByteArray &res, tag_HttpResut &result, QString &contentId)
{
    QJsonObject root;
    if (!readEnvelope(res, result, root, true))
        return;
    const QJsonObject data = root.value(QStringLiteral("result")).toObject().value(QStringLiteral("data")).toObject();
    if (data.isEmpty())
        return;
    tagCompositePanelInfo panel;
    const qint64 id = qint64(data.value(QStringLiteral("id")).toDouble());
    panel.id = QString::number(id);
    panel.padCptn = data.value(QStringLiteral("padCptn")).toVariant().toString();
    panel.padId = data.value(QStringLiteral("padId")).toVariant().toString();
    panel.padCont = data.value(QStringLiteral("padCont")).toVariant().toString();
    panel.updTime = QDateTime::fromMSecsSinceEpoch(qint64(data.value(QStringLiteral("updTime")).toDouble()));
    contentId = panel.id;
    qCDebug(lcWebApi) << "item.id : " << id << " strId " << contentId;
    for (tagCompositePanelInfo &kept : mPadList) {
        if (kept.id == panel.id) {
            kept = panel;
            return;
        }
    }
    mPadList.append(panel);
}

void RkPadHttpAi::delPortal(const QStringList &ids)
{
    send("COMPOSITEBOARD_DELETE", QStringLiteral("{\"prodId\":\"%1\",\"userId\":\"%2\",\"ids\":[%3]}"),
         {RkAppConfig::instance()->getProuctId(), RkAppConfig::instance()->getUserInfo().userId, idArray(ids)}, true,
         nullptr, [this, ids](const RkGXMSHttp::HttpResult &r) {
             qCDebug(lcWebApi) << "delPortal" << r.data;
             tag_HttpResut result;
             parseDelMsg(r.data, result);
             emit signalDataReadyChanged(PortalDelete, result, ids);
             if (result.state == 1) {
                 mPadList.erase(std::remove_if(mPadList.begin(), mPadList.end(),
                                               [&ids](const tagCompositePanelInfo &p) { return ids.contains(p.id); }),
                                mPadList.end());
             }
         });
}

void RkPadHttpAi::parseDelMsg(const QByteArray &res, tag_HttpResut &result)
{
    QJsonObject root;
    readEnvelope(res, result, root, true);
}

const tagCompositePanelInfo *RkPadHttpAi::find(const QString &id) const
{
    for (const tagCompositePanelInfo &panel : mPadList) {
        if (panel.id == id)
            return &panel;
    }
    return nullptr;
}

QString RkPadHttpAi::getPadContentByID(const QString &id) const
{
    const tagCompositePanelInfo *panel = find(id);
    return panel ? panel->padCont : QString();
}

QString RkPadHttpAi::getPadIDByID(const QString &id) const
{
    const tagCompositePanelInfo *panel = find(id);
    return panel ? panel->padId : QString();
}

QString RkPadHttpAi::getPadTitleById(const QString &id) const
{
    const tagCompositePanelInfo *panel = find(id);
    return panel ? panel->padCptn : QString();
}
