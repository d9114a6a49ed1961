#include "rkfilter_p.h"

#include "../http/rkanswer.h"
#include "../http/rkgxmshttp.h"
#include "../http/rktreebuilder.h"
#include "../http/webapilog.h"

#include <appcfgstore/rkserviceconfig.h>

#include <QNetworkReply>

using namespace NAMESPACE_RK_FILTER;

namespace {

struct BlockTraits
{
    static QString parent(const TAG_FILTER_DATA &n) { return n.prnBoarId; }
    static QString code(const TAG_FILTER_DATA &n) { return n.boarId; }
    static bool equal(const TAG_FILTER_DATA &a, const TAG_FILTER_DATA &b) { return a == b; }
    // Cheap and consistent with equal: equal records share the id.
    static uint hash(const TAG_FILTER_DATA &n) { return uint(n.sectId) ^ uint(n.boarId.size()); }
};

qint64 sectIdOf(const QJsonValue &value)
{
    const double number = value.toDouble();
    return (value.isDouble() && number == qint32(number)) ? qint64(number) : 0;
}

} // namespace

bool TAG_FILTER_DATA::operator==(const TAG_FILTER_DATA &o) const
{
    return kind == o.kind && blockType == o.blockType && sectId == o.sectId && extValue == o.extValue
        && prnBoarId == o.prnBoarId && children == o.children && boarId == o.boarId;
}

RkFilter_P *RkFilter_P::instance()
{
    static RkFilter_P filter;
    return &filter;
}

RkFilter_P::RkFilter_P(QObject *parent)
    : QObject(parent)
{
}

QList<TAG_FILTER_DATA> *RkFilter_P::listOf(EBlockType type)
{
    switch (type) {
    case BLOCK_COMMON:
        return &m_common;
    case BLOCK_AREA:
        return &m_area;
    case BLOCK_INDUSTRY:
        return &m_industry;
    case BLOCK_CONCEPT:
        return &m_concept;
    }
    return nullptr;
}

QList<TAG_FILTER_DATA> RkFilter_P::getFilterData(EBlockType type)
{
    QList<TAG_FILTER_DATA> *list = listOf(type);
    if (!list)
        return {};
    if (list->isEmpty()) {
        switch (type) {
        case BLOCK_COMMON:
            requestCommonData();
            break;
        case BLOCK_AREA:
            requestAreaData();
            break;
        case BLOCK_INDUSTRY:
            requestIndustryData();
            break;
        case BLOCK_CONCEPT:
            requestConceptData();
            break;
        }
    }
    return *list;
}

void RkFilter_P::requestCommonData() { requestList(BLOCK_COMMON); }
void RkFilter_P::requestAreaData() { requestList(BLOCK_AREA); }
void RkFilter_P::requestIndustryData() { requestList(BLOCK_INDUSTRY); }
void RkFilter_P::requestConceptData() { requestList(BLOCK_CONCEPT); }

void RkFilter_P::requestList(EBlockType type)
{
    if (!listOf(type)->isEmpty()) {
        emit sigLoadDataFinished(type);
        return;
    }
    // One request per type: a second caller waits for the same answer.
    if (m_pending.contains(type))
        return;
    RkServiceConfig *config = RkServiceConfig::instance();
    const _HttpInfo http = type == BLOCK_COMMON   ? config->getBlockCommonHttpInfo()
                           : type == BLOCK_AREA   ? config->getBlockAreaHttpInfo()
                           : type == BLOCK_INDUSTRY ? config->getBlockIndustryHttpInfo()
                                                    : config->getBlockConceptHttpInfo();
    qCDebug(lcWebApi) << "url:" << http.httpUrl << "body:" << http.httpParam;
    m_pending.append(type);
    RkGXMSHttp::post(QUrl(http.httpUrl), http.httpParam.toUtf8(), [this, type](const RkGXMSHttp::HttpResult &result) {
        m_pending.removeAll(type);
        if (result.success)
            analyzeJsonData(result.data, type);
    });
}

void RkFilter_P::analyzeJsonData(const QByteArray &data, EBlockType type)
{
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject())
        return;
    const QJsonObject root = doc.object();
    QList<TAG_FILTER_DATA> *list = listOf(type);
    if (root.value(QStringLiteral("state")).toInt() != 1 || !root.value(QStringLiteral("data")).isArray() || !list)
        return;
    for (const QJsonValue &value : root.value(QStringLiteral("data")).toArray()) {
        if (!value.isObject())
            continue;
        const QJsonObject o = value.toObject();
        TAG_FILTER_DATA block;
        block.blockType = type;
        block.sectId = sectIdOf(o.value(QStringLiteral("SECT_ID")));
        block.pyAbbr = o.value(QStringLiteral("PY_ABBR")).toString();
        block.boarName = o.value(QStringLiteral("BOAR_NAME")).toString();
        list->append(block);
    }
    if (!list->isEmpty())
        emit sigLoadDataFinished(type);
}

void RkFilter_P::requestData()
{
    const _HttpInfo http = RkServiceConfig::instance()->getBlockFilterHttpInfo();
    const QString body = RkRequestText::fill(
        http.httpParam, {RkAppConfig::instance()->getUserInfo().userId, RkAppConfig::instance()->getProuctId()});
    qCDebug(lcWebApi) << "url:" << http.httpUrl << "body:" << body;
    RkGXMSHttp::post(QUrl(http.httpUrl), body.toUtf8(), [this](const RkGXMSHttp::HttpResult &result) {
        qCDebug(lcWebApi) << "RkFilter_P::requestData==res.isSuccess=" << result.success;
        if (result.success)
            analyzeJsonData(result.data);
    });
}

void RkFilter_P::analyzeJsonData(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        emit sigRequestDataFinished();
        return;
    }
    QList<TAG_FILTER_DATA> rows;
    const QJsonObject root = doc.object();
    if (doc.isObject() && root.value(QStringLiteral("state")).toInt() == 1) {
        for (const QJsonValue &value : root.value(QStringLiteral("data")).toArray()) {
            if (!value.isObject())
                continue;
            const QJsonObject o = value.toObject();
            TAG_FILTER_DATA node;
            node.sectId = sectIdOf(o.value(QStringLiteral("SECT_ID")));
            node.pyAbbr = o.value(QStringLiteral("PY_ABBR")).toString();
            node.boarName = o.value(QStringLiteral("BOAR_NAME")).toString();
            node.prnBoarId = o.value(QStringLiteral("PRN_BOAR_ID")).toString();
            node.boarId = o.value(QStringLiteral("BOAR_ID")).toString();
            node.sortDire = o.value(QStringLiteral("SORT_DIRE")).toInt();
            node.sortFldName = o.value(QStringLiteral("SORT_FLD_NAME")).toString();
            node.sortFldName.replace(QStringLiteral("TRD_CD"), QStringLiteral("Code"));
            rows.append(node);
        }
    }
    m_tree.clear();
    findRootMenuData(rows);
    emit sigRequestDataFinished();
}

QList<TAG_FILTER_DATA> RkFilter_P::buildTree(QList<TAG_FILTER_DATA> rows)
{
    return RkTree::build<TAG_FILTER_DATA, BlockTraits>(std::move(rows), QStringLiteral("0"));
}

void RkFilter_P::findRootMenuData(QList<TAG_FILTER_DATA> &rows)
{
    m_tree = buildTree(std::move(rows));
}

void RkFilter_P::findChildData(QList<TAG_FILTER_DATA> &parents, QList<TAG_FILTER_DATA> &rows)
{
    RkTree::attachChildren<TAG_FILTER_DATA, BlockTraits>(parents, rows);
}

void RkFilter_P::removeResolvedNode(QList<TAG_FILTER_DATA> &placed, QList<TAG_FILTER_DATA> &rows)
{
    RkTree::removeResolved(placed, rows);
}

bool RkFilter_P::findNode(const QList<TAG_FILTER_DATA> &nodes, qint64 code, TAG_FILTER_DATA &node)
{
    bool found = false;
    for (const TAG_FILTER_DATA &n : nodes) {
        if (n.sectId == code) {
            node = n;
            return true;
        }
        found = findNode(n.children, code, node) || found;
    }
    return found;
}

void RkFilter_P::getBlockNode(const QString &code, TAG_FILTER_DATA &node) const
{
    findNode(m_tree, code.toLongLong(nullptr, 10), node);
}

bool RkFilter_P::isFindNode(const QList<TAG_FILTER_DATA> &nodes, qint64 code)
{
    for (const TAG_FILTER_DATA &n : nodes) {
        if (n.sectId == code || isFindNode(n.children, code))
            return true;
    }
    return false;
}

TAG_FILTER_DATA RkFilter_P::getRootBlockData(const QString &code) const
{
    const qint64 id = code.toLongLong(nullptr, 10);
    for (const TAG_FILTER_DATA &top : m_tree) {
        if (top.sectId == id || isFindNode(top.children, id))
            return top;
    }
    return TAG_FILTER_DATA();
}

void RkFilter_P::replyFinished(EBlockType type)
{
    QPointer<QNetworkReply> &reply = type == BLOCK_COMMON   ? m_replyCommon
                                     : type == BLOCK_AREA   ? m_replyArea
                                     : type == BLOCK_INDUSTRY ? m_replyIndustry
                                                              : m_replyConcept;
    if (!reply || reply->error() != QNetworkReply::NoError)
        return;
    analyzeJsonData(reply->readAll(), type);
}

void RkFilter_P::slotReplyCommonFinished() { replyFinished(BLOCK_COMMON); }
void RkFilter_P::slotReplyAreaFinished() { replyFinished(BLOCK_AREA); }
void RkFilter_P::slotReplyIndustryFinished() { replyFinished(BLOCK_INDUSTRY); }
void RkFilter_P::slotReplyConceptFinished() { replyFinished(BLOCK_CONCEPT); }
