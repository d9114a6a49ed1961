#pragma once

#include "../gxdataapi_global.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace GXDataApi {

class GXViewService;

// One sort order: a column and the service's sort kind (1 in the system's
// own requests).
struct OrderType
{
    QString field;
    qint32 type = 1;
};

// The JSON object every request record holds.
class GXDATAAPI_EXPORT GXJsonRecord
{
public:
    QJsonObject jsonObject() const { return m_object; }

protected:
    void put(const QString &key, const QJsonValue &value) { m_object.insert(key, value); }
    // Adds the "auth" block of the logged-in user and product.
    void putAuth();
    void putIndividuals(const QString &subKey, const QJsonValue &value);
    static QJsonArray orders(const QList<OrderType> &list);

    QJsonObject m_object;
};

// A request body: one JSON object, sent as indented JSON.
class GXDATAAPI_EXPORT GXBaseRequest : public GXJsonRecord
{
public:
    QByteArray toByteArray() const;
};

// A data-source query.
class GXDATAAPI_EXPORT GXDsRequest : public GXBaseRequest
{
public:
    GXDsRequest();
    void setObjId(int id);
    void setObjName(const QString &name);
    void setFilter(const QString &filter);
    void setFilterParams(const QVariantMap &params);
    void setFilterBlock(const QList<qint64> &ids);
    void setIncludes(const QStringList &includes);
    void setKeywords(const QString &keywords);
    void setDateToFormat(const bool &format);
    void setOrder(const QList<OrderType> &orders);
    void setPage(int page);
    void setSize(int size);
    void setIgnoreTotal(bool ignore);

private:
    friend class GXViewService;
};

// A view query.
class GXDATAAPI_EXPORT GXVwRequest : public GXBaseRequest
{
public:
    void setFilter(const QString &filter);
    void setFilterParams(const QVariantMap &params);
    void setOrder(const QList<OrderType> &orders);
    void setPage(int page);
    void setSize(int size);
    void setObjViewId(qint64 id);
    void setFlag(int flag);
};

// An entity individuals query.
class GXDATAAPI_EXPORT GXEntityRequest : public GXBaseRequest
{
public:
    GXEntityRequest();
    void setFilter(const QString &filter);
    void setFilterParams(const QVariantMap &params);
    void setIncludes(const QStringList &includes);
    void setKeywords(const QString &keywords);
    void setDateToFormat(const bool &format);
    void setOrder(const QList<OrderType> &orders);
    void setPage(int page);
    void setSize(int size);
    void setEntityId(const QString &id);
};

// An index node query.
class GXDATAAPI_EXPORT GXIdxInfoRequest : public GXBaseRequest
{
public:
    void setEntityId(const QString &id);
    void setCatCode(qint64 code);
    void setKeyword(const QString &keyword);
};

// One index of an index data request.
class GXDATAAPI_EXPORT GXDataRequestIdxInfo : public GXJsonRecord
{
public:
    GXDataRequestIdxInfo();
    void setFilter(const QString &filter);
    void setFilterParams(const QVariantMap &params);
    void setIncludes(const QStringList &includes);
    void setEntityId(const QString &id);
    void setIdxId(qint64 id);
    void setSn(int sn);
};

// How the individuals relate to another data source.
class GXDATAAPI_EXPORT GXRelationCondition : public GXJsonRecord
{
public:
    GXRelationCondition();
    void setType(const QString &type);
    void setKeyField(const QString &field);
    void setForeignKeyField(const QString &field);
    void setForeignKeyValues(const QVariantList &values);
    void setRelationDataSource(const QString &name);
    void appandKeyValue(const QVariant &value);
};

// Index values of individuals.
class GXDATAAPI_EXPORT GXIndexDataRequest : public GXBaseRequest
{
public:
    void setIdxInfos(const QList<GXDataRequestIdxInfo> &infos);
    void setIndividualIncludes(const QStringList &includes);
    void setIndividualExcludes(const QStringList &excludes);
    void setIndividualRelations(const QList<GXRelationCondition> &relations);
};

} // namespace GXDataApi
