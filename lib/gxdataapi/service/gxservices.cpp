#include "gxservices.h"

#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkcfg.h>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace GXDataApi {

namespace {

qint64 basicId(const char *key, qint64 def)
{
    const QVariant value = RkCfg::instance()->value(QStringLiteral("datacfg.ini:Basic/") + QLatin1String(key), def);
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok ? id : def;
}

QString basicText(const char *key, const QString &def)
{
    return RkCfg::instance()->value(QStringLiteral("datacfg.ini:Basic/") + QLatin1String(key), def).toString();
}

QUrl servicePath(const char *path)
{
    return GXApiConfig().baseUrl.resolved(QUrl(QLatin1String(path)));
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString text(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

QDateTime seconds(const QJsonObject &object, const char *key)
{
    return QDateTime::fromSecsSinceEpoch(qint64(object.value(QLatin1String(key)).toDouble()));
}

} // namespace

GXApiConfig::GXApiConfig()
{
    RkServiceConfig *service = RkServiceConfig::instance();
    const QString global = QStringLiteral("servercfg.ini:Global");
    baseUrl = service->getHttpUrl(global, QString());
    dsDataUrl = service->getHttpUrl(global, QStringLiteral("/bas/ds/data"));
    subjectDataUrl = service->getHttpUrl(global, QStringLiteral("/bas/subject/data"));
    catalogDsid = basicId("catalog_dsid", 38);
    indexCatalogDsid = basicId("index_catalog_dsid", 1003084);
    idxInfoDsid = basicId("index_info_dsid", 1003090);
    entityBlockDsName = basicText("entity_block_dsname", QStringLiteral("GX_GET_OBJ_VW_FILTERS_1"));
    basicInfoUrl = basicText("basic_info_url", QString());
}

void GXDatasourceService::getData(const GXDsRequest &request, HttpJsonResult &result)
{
    m_client.postJson(GXApiConfig().dsDataUrl, request.toByteArray(), result);
}

void GXDatasourceService::getData(const GXDsRequest &request, JsonCallback callback)
{
    m_client.postJsonAsyn(GXApiConfig().dsDataUrl, request.toByteArray(),
                          [callback](const HttpJsonResult &result) { callback(result); });
}

void GXViewService::getCatalog(qint64 pNodeCode, JsonCallback callback)
{
    GXDsRequest request;
    request.setObjId(int(GXApiConfig().catalogDsid));
    request.put(QStringLiteral("P_NODE_CODE"), double(pNodeCode));
    m_dsService.getData(request, std::move(callback));
}

void GXViewService::getViewData(qint64 viewId, JsonCallback callback) { getView(viewId, std::move(callback), 1); }
void GXViewService::getViewCfgAndData(qint64 viewId, JsonCallback callback) { getView(viewId, std::move(callback), 2); }
void GXViewService::getViewCfg(qint64 viewId, JsonCallback callback) { getView(viewId, std::move(callback), 3); }

void GXViewService::getViewData(GXVwRequest &request, JsonCallback callback)
{
    m_client.postJsonAsyn(GXApiConfig().subjectDataUrl, request.toByteArray(), std::move(callback));
}

void GXViewService::getView(qint64 viewId, JsonCallback callback, int flag)
{
    GXVwRequest request;
    request.setObjViewId(viewId);
    request.setFlag(flag);
    m_client.postJsonAsyn(GXApiConfig().subjectDataUrl, request.toByteArray(), std::move(callback));
}

void GXEntityService::parseEntityInfo(const HttpJsonResult &result, GXEntityInfo &info)
{
    if (!result.success) {
        info.failed = true;
        return;
    }
    const QJsonObject data = result.data.object();
    if (data.isEmpty()) {
        info.failed = true;
        return;
    }
    info.failed = false;
    info.id = qint64(data.value(QStringLiteral("id")).toDouble());
    info.entityId = text(data, "entityId");
    info.entityTypCode = text(data, "entityTypCode");
    info.entityName = text(data, "entityName");
    info.keyFld = text(data, "keyFld");
    info.nameFld = text(data, "nameFld");
    info.entityDesc = text(data, "entityDesc");
    info.sourceTyp = text(data, "sourceTyp");
    info.auxText = text(data, "sourceTyp");
    info.isDelete = text(data, "isDelete");
    info.updPsn = qint64(data.value(QStringLiteral("updPsn")).toDouble());
    info.entTime = seconds(data, "entTime");
    info.updTime = seconds(data, "updTime");
    info.grdTime = seconds(data, "grdTime");
    info.objId = text(data, "objId");

    info.searchFlds.clear();
    const QString search = data.value(QStringLiteral("searchFld")).toString();
    qDebug() << "searchFld: " << search;
    const QJsonDocument searchDoc = QJsonDocument::fromJson(search.toUtf8());
    if (searchDoc.isArray()) {
        for (const QJsonValue &v : searchDoc.array()) {
            const QString name = v.toVariant().toString();
            qDebug() << "is array: " << name;
            info.searchFlds.append(name);
        }
    } else {
        qDebug() << "not array: " << search;
        info.searchFlds.append(search);
    }

    info.displayFlds.clear();
    const QJsonArray fields = QJsonDocument::fromJson(data.value(QStringLiteral("displayFlds")).toString().toUtf8()).array();
    for (const QJsonValue &v : fields) {
        const QJsonObject field = v.toObject();
        info.displayFlds.append({field.value(QStringLiteral("FIELD_NAME")).toVariant().toString(),
                                 field.value(QStringLiteral("DISPLAY_NAME")).toVariant().toString()});
    }
}

GXEntityInfo GXEntityService::getEntityInfo(const QString &entityId)
{
    HttpJsonResult result;
    m_client.postJson(servicePath("/bas/entity/info"), compact({{QStringLiteral("entityId"), entityId}}), result);
    GXEntityInfo info;
    parseEntityInfo(result, info);
    return info;
}

void GXEntityService::getEntityInfo(const QString &entityId, std::function<void(const GXEntityInfo &)> callback)
{
    m_client.postJsonAsyn(servicePath("/bas/entity/info"), compact({{QStringLiteral("entityId"), entityId}}),
                          [callback](const HttpJsonResult &result) {
                              GXEntityInfo info;
                              parseEntityInfo(result, info);
                              callback(info);
                          });
}

void GXEntityService::getFilters(const QString &entityId, const JsonCallback &callback)
{
    qDebug() << "getFilters:entityId=" << entityId;
    GXDsRequest request;
    request.setObjName(GXApiConfig().entityBlockDsName);
    request.setFilter(QStringLiteral("ENTITY_ID == :ENTITY_ID"));
    request.setFilterParams({{QStringLiteral("ENTITY_ID"), entityId}});
    m_dsService.getData(request, callback);
}

void GXEntityService::getIndividuals(const GXEntityRequest &request, const JsonCallback &callback)
{
    m_client.postJsonAsyn(servicePath("/bas/entity/individual"), request.toByteArray(), callback);
}

void GXIndexService::getCatalog(const QString &entityId, qint64 rootCode, const JsonCallback &callback)
{
    GXDsRequest request;
    request.setObjId(int(GXApiConfig().indexCatalogDsid));
    if (rootCode >= 0) {
        request.setFilter(QStringLiteral("(ROOT == :ROOT) && (ENTITY_ID == :ENTITY_ID)"));
        request.setFilterParams({{QStringLiteral("ROOT"), rootCode}, {QStringLiteral("ENTITY_ID"), entityId}});
    } else {
        request.setFilter(QStringLiteral("(ENTITY_ID == :ENTITY_ID)"));
        request.setFilterParams({{QStringLiteral("ENTITY_ID"), entityId}});
    }
    request.setOrder({{QStringLiteral("SN"), 1}});
    m_dsService.getData(request, callback);
}

void GXIndexService::getIndexs(const QString &entityId, qint64 rootCode, const QString &keyword,
                               const JsonCallback &callback)
{
    qDebug() << "getIndexs:entityId=" << entityId << " rootCode:" << rootCode << " keyword:" << keyword;
    qDebug() << GXApiConfig().idxInfoDsid;
    const QJsonObject body{{QStringLiteral("nodeCode"), double(rootCode)},
                           {QStringLiteral("entityId"), entityId},
                           {QStringLiteral("keyword"), keyword}};
    m_client.postJsonAsyn(servicePath("/bas/index/info"), compact(body), callback);
}

void GXIndexService::getIndexs(const QString &entityId, qint64 pNodeCode, HttpJsonResult &result)
{
    qDebug() << "getIndexs:entityId=" << entityId << " pNodeCode:" << pNodeCode;
    qDebug() << GXApiConfig().idxInfoDsid;
    const QJsonObject body{{QStringLiteral("nodeCode"), double(pNodeCode)}, {QStringLiteral("entityId"), entityId}};
    m_client.postJson(servicePath("/bas/index/info"), compact(body), result);
}

void GXIndexService::getIndexs(const QString &entityId, qint64 pNodeCode, const JsonCallback &callback)
{
    qDebug() << "getIndexs:entityId=" << entityId << " pNodeCode:" << pNodeCode;
    qDebug() << GXApiConfig().idxInfoDsid;
    const QJsonObject body{{QStringLiteral("nodeCode"), double(pNodeCode)}, {QStringLiteral("entityId"), entityId}};
    m_client.postJsonAsyn(servicePath("/bas/index/info"), compact(body), callback);
}

void GXIndexService::getIndexsData(const GXIndexDataRequest &request, const JsonCallback &callback)
{
    m_client.postJsonAsyn(servicePath("/bas/index"), request.toByteArray(), callback);
}

} // namespace GXDataApi
