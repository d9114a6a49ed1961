#pragma once

#include "../gxdataapi_global.h"
#include "../client/gxwebapiclient.h"
#include "../request/gxrequests.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class TestGXDataApi;

namespace GXDataApi {

// The data API's endpoints and ids, read anew for every request.
struct GXDATAAPI_EXPORT GXApiConfig
{
    QUrl baseUrl;
    QUrl dsDataUrl;
    QUrl subjectDataUrl;
    qint64 catalogDsid = 38;
    qint64 indexCatalogDsid = 1003084;
    qint64 idxInfoDsid = 1003090;
    QString entityBlockDsName;
    QString basicInfoUrl;

    GXApiConfig();
};

// Posts data-source queries to the generic data-source endpoint.
class GXDATAAPI_EXPORT GXDatasourceService : public GXWebApiClient
{
    Q_OBJECT

public:
    void getData(const GXDsRequest &request, HttpJsonResult &result);
    void getData(const GXDsRequest &request, JsonCallback callback);

private:
    GXWebApiClient m_client;
};

// View catalogues, configurations and data.
class GXDATAAPI_EXPORT GXViewService
{
public:
    void getCatalog(qint64 pNodeCode, JsonCallback callback);
    void getViewData(qint64 viewId, JsonCallback callback);
    void getViewCfgAndData(qint64 viewId, JsonCallback callback);
    void getViewCfg(qint64 viewId, JsonCallback callback);
    void getViewData(GXVwRequest &request, JsonCallback callback);

private:
    void getView(qint64 viewId, JsonCallback callback, int flag);

    GXWebApiClient m_client;
    GXDatasourceService m_dsService;
};

struct GXDisplayField
{
    QString fieldName;
    QString displayName;
};

// An entity's description.
struct GXEntityInfo
{
    qint64 id = 0;
    QString entityId;
    QString entityTypCode;
    QString entityName;
    QString keyFld;
    QString nameFld;
    QStringList searchFlds;
    QString entityDesc;
    QString sourceTyp;
    QString auxText;
    QString isDelete;
    qint64 updPsn = 0;
    QList<GXDisplayField> displayFlds;
    QDateTime entTime;
    QDateTime updTime;
    QDateTime grdTime;
    QString objId;
    bool failed = false;
};

class GXDATAAPI_EXPORT GXEntityService
{
public:
    GXEntityInfo getEntityInfo(const QString &entityId);
    void getEntityInfo(const QString &entityId, std::function<void(const GXEntityInfo &)> callback);
    void getFilters(const QString &entityId, const JsonCallback &callback);
    void getIndividuals(const GXEntityRequest &request, const JsonCallback &callback);

private:
    friend class ::TestGXDataApi;
    static void parseEntityInfo(const HttpJsonResult &result, GXEntityInfo &info);

    GXWebApiClient m_client;
    GXDatasourceService m_dsService;
};

class GXDATAAPI_EXPORT GXIndexService
{
public:
    void getCatalog(const QString &entityId, qint64 rootCode, const JsonCallback &callback);
    void getIndexs(const QString &entityId, qint64 rootCode, const QString &keyword, const JsonCallback &callback);
    void getIndexs(const QString &entityId, qint64 pNodeCode, HttpJsonResult &result);
    void getIndexs(const QString &entityId, qint64 pNodeCode, const JsonCallback &callback);
    void getIndexsData(const GXIndexDataRequest &request, const JsonCallback &callback);

private:
    GXWebApiClient m_client;
    GXDatasourceService m_dsService;
};

} // namespace GXDataApi
