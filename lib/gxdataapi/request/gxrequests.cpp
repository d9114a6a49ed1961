#include "gxrequests.h"

#include <appcfgstore/rkappconfig.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace GXDataApi {

namespace {

QJsonArray strings(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

} // namespace

void GXJsonRecord::putAuth()
{
    RkAppConfig *config = RkAppConfig::instance();
    m_object.insert(QStringLiteral("auth"),
                    QJsonObject{{QStringLiteral("prodId"), config->getProuctId()},
                                {QStringLiteral("userId"), config->getUserInfo().userId}});
}

void GXJsonRecord::putIndividuals(const QString &subKey, const QJsonValue &value)
{
    QJsonObject individuals = m_object.value(QStringLiteral("individuals")).toObject();
    individuals.insert(subKey, value);
    m_object.insert(QStringLiteral("individuals"), individuals);
}

QJsonArray GXJsonRecord::orders(const QList<OrderType> &list)
{
    QJsonArray array;
    for (const OrderType &order : list)
        array.append(QJsonObject{{order.field, order.type}});
    return array;
}

QByteArray GXBaseRequest::toByteArray() const
{
    return QJsonDocument(m_object).toJson(QJsonDocument::Indented);
}

#define GX_SET(cls, name, type, key, conv)                                      \
    void cls::name(type value) { put(QStringLiteral(key), conv); }

GXDsRequest::GXDsRequest() { putAuth(); }
GX_SET(GXDsRequest, setObjId, int, "objId", value)
GX_SET(GXDsRequest, setObjName, const QString &, "objName", value)
GX_SET(GXDsRequest, setFilter, const QString &, "filter", value)
GX_SET(GXDsRequest, setFilterParams, const QVariantMap &, "filterParams", QJsonObject::fromVariantMap(value))
void GXDsRequest::setFilterBlock(const QList<qint64> &ids)
{
    QJsonArray array;
    for (qint64 id : ids)
        array.append(double(id));
    put(QStringLiteral("filterBlock"), array);
}
GX_SET(GXDsRequest, setIncludes, const QStringList &, "includes", strings(value))
GX_SET(GXDsRequest, setKeywords, const QString &, "keywords", value)
GX_SET(GXDsRequest, setDateToFormat, const bool &, "dateToFormat", value)
GX_SET(GXDsRequest, setOrder, const QList<OrderType> &, "orders", orders(value))
GX_SET(GXDsRequest, setPage, int, "page", value)
GX_SET(GXDsRequest, setSize, int, "size", value)
GX_SET(GXDsRequest, setIgnoreTotal, bool, "ignoreTotal", value)

GX_SET(GXVwRequest, setFilter, const QString &, "filter", value)
GX_SET(GXVwRequest, setFilterParams, const QVariantMap &, "filterParams", QJsonObject::fromVariantMap(value))
GX_SET(GXVwRequest, setOrder, const QList<OrderType> &, "order", orders(value))
GX_SET(GXVwRequest, setPage, int, "page", value)
GX_SET(GXVwRequest, setSize, int, "size", value)
GX_SET(GXVwRequest, setObjViewId, qint64, "obj_vw_id", double(value))
GX_SET(GXVwRequest, setFlag, int, "flag", value)

GXEntityRequest::GXEntityRequest() { putAuth(); }
GX_SET(GXEntityRequest, setFilter, const QString &, "filter", value)
GX_SET(GXEntityRequest, setFilterParams, const QVariantMap &, "filterParams", QJsonObject::fromVariantMap(value))
GX_SET(GXEntityRequest, setIncludes, const QStringList &, "includes", strings(value))
GX_SET(GXEntityRequest, setKeywords, const QString &, "keywords", value)
GX_SET(GXEntityRequest, setDateToFormat, const bool &, "dateToFormat", value)
GX_SET(GXEntityRequest, setOrder, const QList<OrderType> &, "orders", orders(value))
GX_SET(GXEntityRequest, setPage, int, "page", value)
GX_SET(GXEntityRequest, setSize, int, "size", value)
GX_SET(GXEntityRequest, setEntityId, const QString &, "entityId", value)

GX_SET(GXIdxInfoRequest, setEntityId, const QString &, "entityId", value)
GX_SET(GXIdxInfoRequest, setCatCode, qint64, "nodeCode", double(value))
GX_SET(GXIdxInfoRequest, setKeyword, const QString &, "keyword", value)

GXDataRequestIdxInfo::GXDataRequestIdxInfo() { putAuth(); }
GX_SET(GXDataRequestIdxInfo, setFilter, const QString &, "filter", value)
GX_SET(GXDataRequestIdxInfo, setFilterParams, const QVariantMap &, "filterParams", QJsonObject::fromVariantMap(value))
GX_SET(GXDataRequestIdxInfo, setIncludes, const QStringList &, "includes", strings(value))
GX_SET(GXDataRequestIdxInfo, setEntityId, const QString &, "entityId", value)
GX_SET(GXDataRequestIdxInfo, setIdxId, qint64, "idxId", double(value))
GX_SET(GXDataRequestIdxInfo, setSn, int, "sn", value)

GXRelationCondition::GXRelationCondition() { put(QStringLiteral("type"), QStringLiteral("manytomany")); }
GX_SET(GXRelationCondition, setType, const QString &, "type", value)
GX_SET(GXRelationCondition, setKeyField, const QString &, "keyField", value)
GX_SET(GXRelationCondition, setForeignKeyField, const QString &, "foreignKeyField", value)
GX_SET(GXRelationCondition, setForeignKeyValues, const QVariantList &, "foreignKeyValues", QJsonArray::fromVariantList(value))
GX_SET(GXRelationCondition, setRelationDataSource, const QString &, "relationDataSource", value)
void GXRelationCondition::appandKeyValue(const QVariant &value)
{
    QJsonArray values = m_object.value(QStringLiteral("foreignKeyValues")).toArray();
    values.append(QJsonValue::fromVariant(value));
    put(QStringLiteral("foreignKeyValues"), values);
}

void GXIndexDataRequest::setIdxInfos(const QList<GXDataRequestIdxInfo> &infos)
{
    QJsonArray array;
    for (const GXDataRequestIdxInfo &info : infos)
        array.append(info.jsonObject());
    put(QStringLiteral("idxInfos"), array);
}
void GXIndexDataRequest::setIndividualIncludes(const QStringList &includes)
{
    putIndividuals(QStringLiteral("includes"), strings(includes));
}
void GXIndexDataRequest::setIndividualExcludes(const QStringList &excludes)
{
    putIndividuals(QStringLiteral("excludes"), strings(excludes));
}
void GXIndexDataRequest::setIndividualRelations(const QList<GXRelationCondition> &relations)
{
    QJsonArray array;
    for (const GXRelationCondition &relation : relations)
        array.append(relation.jsonObject());
    putIndividuals(QStringLiteral("relations"), array);
}

#undef GX_SET

} // namespace GXDataApi
