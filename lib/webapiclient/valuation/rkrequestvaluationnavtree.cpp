#include "rkrequestvaluationnavtree.h"

#include "../http/rkanswer.h"
#include "../http/rkgxmshttp.h"
#include "../http/rktreebuilder.h"
#include "../http/webapilog.h"

#include <appcfgstore/rkserviceconfig.h>

#include <algorithm>

namespace {

const QString kCfgType = QStringLiteral("ValuationType");
const QString kDateTitle = QString::fromUtf8("日期");

struct NodeTraits
{
    static QString parent(const _ValuationNavTreeNode &n) { return n.pCatCode; }
    static QString code(const _ValuationNavTreeNode &n) { return n.catCode; }
    static bool equal(const _ValuationNavTreeNode &a, const _ValuationNavTreeNode &b) { return a == b; }
    // Cheap and consistent with equal: equal nodes share sn and code length.
    static uint hash(const _ValuationNavTreeNode &n) { return uint(n.sn) * 31u + uint(n.catCode.size()); }
    static int sn(const _ValuationNavTreeNode &n) { return n.sn; }
};

_IndexValue missingValue()
{
    return _IndexValue();
}

} // namespace

bool _ValuationNavTreeNode::operator==(const _ValuationNavTreeNode &o) const
{
    return catCodeAll == o.catCodeAll && pCatCode == o.pCatCode && catName == o.catName && catCode == o.catCode
        && sn == o.sn && root == o.root && catDesc == o.catDesc;
}

RkRequestValuationNavTree *RkRequestValuationNavTree::instance()
{
    static RkRequestValuationNavTree *client = new RkRequestValuationNavTree;
    return client;
}

RkRequestValuationNavTree::RkRequestValuationNavTree(QObject *parent)
    : QObject(parent)
{
}

void RkRequestValuationNavTree::send(const _HttpInfo &http, const QByteArray &body, const char *prefix,
                                     Parser parser, Signal signal)
{
    RkGXMSHttp::post(QUrl(http.httpUrl), body, [this, prefix, parser, signal](const RkGXMSHttp::HttpResult &result) {
        qCDebug(lcWebApi) << prefix << result.success;
        if (!result.success) {
            emit(this->*signal)(false);
            return;
        }
        int state = -1;
        QString msg;
        (this->*parser)(result.data, state, msg);
        qCDebug(lcWebApi) << "iState: " << state << "msg: " << msg;
        emit(this->*signal)(state == 1);
    });
}

// ---------------------------------------------------------------------------
// Navigation tree and frequencies

void RkRequestValuationNavTree::request()
{
    USERINFO user;
    if (!RkAnswer::loggedIn(&user))
        return;
    if (!navTreeNodes.isEmpty()) {
        emit sigRequestFinished(true);
        return;
    }
    const _HttpInfo http = RkServiceConfig::instance()->getValuationNavTreeHttpInfo();
    const QString body = RkRequestText::fill(http.httpParam, {user.userId, RkAppConfig::instance()->getProuctId()});
    qCDebug(lcWebApi) << "url: " << http.httpUrl << "RkRequestValuationNavTree: " << body;
    send(http, body.toUtf8(), "RkRequestValuationNavTree res.isSuccess: ", &RkRequestValuationNavTree::readJason,
         &RkRequestValuationNavTree::sigRequestFinished);
}

void RkRequestValuationNavTree::requestFrequency()
{
    USERINFO user;
    if (!RkAnswer::loggedIn(&user))
        return;
    if (!frequencies.isEmpty()) {
        emit sigRequestFrequencyFinished(true);
        return;
    }
    const _HttpInfo http = RkServiceConfig::instance()->getValuationFrequencyHttpInfo();
    const QString body = RkRequestText::fill(http.httpParam, {user.userId, RkAppConfig::instance()->getProuctId()});
    qCDebug(lcWebApi) << "url: " << http.httpUrl << "requestFrequency: " << body;
    send(http, body.toUtf8(), "requestFrequency res.isSuccess: ",
         &RkRequestValuationNavTree::readValuationFrequencyJason, &RkRequestValuationNavTree::sigRequestFrequencyFinished);
}

void RkRequestValuationNavTree::readJason(const QByteArray &data, int &state, QString &msg)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    if (!doc.isObject()) {
        navTreeNodes.clear();
        return;
    }
    const QJsonObject root = doc.object();
    state = root.value(QStringLiteral("state")).toInt();
    msg = root.value(QStringLiteral("msg")).toString();
    if (state != 1)
        return;
    QList<_ValuationNavTreeNode> rows;
    const QJsonArray array = root.value(QStringLiteral("data")).toArray();
    rows.reserve(array.size());
    for (const QJsonValue &value : array) {
        const QJsonObject o = value.toObject();
        _ValuationNavTreeNode node;
        node.catCodeAll = o.value(QStringLiteral("CAT_CODE_ALL")).toVariant().toString();
        node.pCatCode = RkAnswer::integerText(o.value(QStringLiteral("P_CAT_CODE")));
        node.catName = o.value(QStringLiteral("CAT_NAME")).toString();
        node.catCode = RkAnswer::integerText(o.value(QStringLiteral("CAT_CODE")));
        node.sn = o.value(QStringLiteral("SN")).toInt();
        node.havIdx = o.value(QStringLiteral("HAV_IDX")).toInt();
        node.root = RkAnswer::integerText(o.value(QStringLiteral("ROOT")));
        node.catDesc = o.value(QStringLiteral("CAT_DESC")).toString();
        rows.append(node);
    }
    navTreeNodes = buildNavTree(std::move(rows));
}

QList<_ValuationNavTreeNode> RkRequestValuationNavTree::buildNavTree(QList<_ValuationNavTreeNode> rows)
{
    // Candidates ordered by sn before they are placed: the same tree as
    // placing them in answer order and sorting every level afterwards.
    QList<_ValuationNavTreeNode> tree;
    RkTree::Builder<_ValuationNavTreeNode, NodeTraits> builder(rows);
    builder.orderChildren(&NodeTraits::sn);
    builder.place(tree, QStringLiteral("0"));
    return tree;
}

void RkRequestValuationNavTree::findRootMenuData(QList<_ValuationNavTreeNode> &rows)
{
    RkTree::Builder<_ValuationNavTreeNode, NodeTraits> builder(rows);
    builder.place(navTreeNodes, QStringLiteral("0"));
}

void RkRequestValuationNavTree::findChildData(QList<_ValuationNavTreeNode> &parents, QList<_ValuationNavTreeNode> &rows)
{
    RkTree::attachChildren<_ValuationNavTreeNode, NodeTraits>(parents, rows);
}

void RkRequestValuationNavTree::removeResolvedNode(QList<_ValuationNavTreeNode> &placed,
                                                   QList<_ValuationNavTreeNode> &rows)
{
    RkTree::removeResolved(placed, rows);
}

void RkRequestValuationNavTree::sortData(QList<_ValuationNavTreeNode> &list)
{
    if (list.isEmpty())
        return;
    std::sort(list.begin(), list.end(),
              [](const _ValuationNavTreeNode &a, const _ValuationNavTreeNode &b) { return a.sn < b.sn; });
    for (_ValuationNavTreeNode &node : list) {
        if (!node.children.isEmpty())
            sortData(node.children);
    }
}

void RkRequestValuationNavTree::readValuationFrequencyJason(const QByteArray &data, int &state, QString &msg)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    frequencies.clear();
    if (!doc.isObject())
        return;
    const QJsonObject root = doc.object();
    state = root.value(QStringLiteral("state")).toInt();
    msg = root.value(QStringLiteral("message")).toString();
    if (state != 1)
        return;
    for (const QJsonValue &value : root.value(QStringLiteral("data")).toArray()) {
        if (!value.isObject())
            continue;
        const QJsonObject o = value.toObject();
        _ValuationFrequency f;
        f.constantCname = o.value(QStringLiteral("CONSTANT_CNAME")).toString();
        f.constantNum = o.value(QStringLiteral("CONSTANT_NUM")).toInt();
        f.sn = o.value(QStringLiteral("SN")).toInt();
        f.conversion = o.value(QStringLiteral("CONVERSION")).toInt();
        frequencies.append(f);
    }
    std::sort(frequencies.begin(), frequencies.end(),
              [](const _ValuationFrequency &a, const _ValuationFrequency &b) { return a.sn > b.sn; });
}

// ---------------------------------------------------------------------------
// User configuration

QByteArray RkRequestValuationNavTree::cfgBody(const _HttpInfo &http, const QStringList &values) const
{
    QJsonObject object = QJsonDocument::fromJson(RkRequestText::fill(http.httpParam, values).toUtf8()).object();
    object.insert(QStringLiteral("cfgDesc"), treeNodeToJson());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void RkRequestValuationNavTree::requestGetUserCfgList()
{
    USERINFO user;
    if (!RkAnswer::loggedIn(&user))
        return;
    const _HttpInfo http = RkServiceConfig::instance()->getGetUserCfgListHttpInfo();
    const QString body =
        RkRequestText::fill(http.httpParam, {RkAppConfig::instance()->getProuctId(), user.userId, kCfgType});
    qCDebug(lcWebApi) << "url: " << http.httpUrl << ", postData: " << body;
    send(http, body.toUtf8(), "res.isSuccess: ", &RkRequestValuationNavTree::readGetUserCfgListJson,
         &RkRequestValuationNavTree::sigGetUserCfgListFinished);
}

void RkRequestValuationNavTree::requestAddUserCfg()
{
    USERINFO user;
    if (!RkAnswer::loggedIn(&user))
        return;
    const QString prod = RkAppConfig::instance()->getProuctId();
    const bool known = !userCfgId.isEmpty();
    const _HttpInfo http = known ? RkServiceConfig::instance()->getUpdateUserCfgHttpInfo()
                                 : RkServiceConfig::instance()->getAddUserCfgHttpInfo();
    const QByteArray body = known ? cfgBody(http, {userCfgId, prod, user.userId, kCfgType, kCfgType})
                                  : cfgBody(http, {prod, user.userId, kCfgType, kCfgType});
    qCDebug(lcWebApi) << "url: " << http.httpUrl << ", postData: " << body;
    send(http, body, "res.isSuccess: ", &RkRequestValuationNavTree::readAddUserCfgJson,
         &RkRequestValuationNavTree::sigAddUserCfgFinished);
}

void RkRequestValuationNavTree::requestUpdateUserCfg()
{
    USERINFO user;
    if (!RkAnswer::loggedIn(&user) || userCfgId.isEmpty())
        return;
    const _HttpInfo http = RkServiceConfig::instance()->getUpdateUserCfgHttpInfo();
    const QByteArray body =
        cfgBody(http, {userCfgId, RkAppConfig::instance()->getProuctId(), user.userId, kCfgType, kCfgType});
    qCDebug(lcWebApi) << "url: " << http.httpUrl << ", postData: " << body;
    send(http, body, "res.isSuccess: ", &RkRequestValuationNavTree::readAddUserCfgJson,
         &RkRequestValuationNavTree::sigUpdateUserCfgFinished);
}

void RkRequestValuationNavTree::requestDeleteUserCfg()
{
    if (!RkAnswer::loggedIn() || userCfgId.isEmpty())
        return;
    const _HttpInfo http = RkServiceConfig::instance()->getDeleteUserCfgHttpInfo();
    const QString body = RkRequestText::fill(http.httpParam, {userCfgId});
    qCDebug(lcWebApi) << "url: " << http.httpUrl << ", postData: " << body;
    send(http, body.toUtf8(), "res.isSuccess: ", &RkRequestValuationNavTree::readDeleteUserCfgJson,
         &RkRequestValuationNavTree::sigDeleteUserCfgFinished);
}

void RkRequestValuationNavTree::readAddUserCfgJson(const QByteArray &data, int &state, QString &msg)
{
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject())
        return;
    const QJsonObject root = doc.object();
    state = root.value(QStringLiteral("state")).toInt();
    msg = root.value(QStringLiteral("message")).toString();
    const QJsonArray rows = root.value(QStringLiteral("data")).toArray();
    if (state == 1 && !rows.isEmpty())
        userCfgId = RkAnswer::integerText(rows.first().toObject().value(QStringLiteral("id")));
}

void RkRequestValuationNavTree::readGetUserCfgListJson(const QByteArray &data, int &state, QString &msg)
{
    userCfgList.clear();
    readAddUserCfgJson(data, state, msg);
    if (state != 1)
        return;
    const QJsonArray rows = QJsonDocument::fromJson(data).object().value(QStringLiteral("data")).toArray();
    if (!rows.isEmpty())
        convertTreeNode(rows.first().toObject().value(QStringLiteral("prodCfgDesc")).toString());
}

void RkRequestValuationNavTree::readDeleteUserCfgJson(const QByteArray &data, int &state, QString &msg)
{
    readAddUserCfgJson(data, state, msg);
    if (state == 1)
        userCfgId.clear();
}

void RkRequestValuationNavTree::convertTreeNode(const QString &desc)
{
    userCfgList.clear();
    const QJsonDocument doc = QJsonDocument::fromJson(desc.toUtf8());
    if (desc.isEmpty() || doc.isNull() || !doc.isObject())
        return;
    QList<_ValuationNavTreeNode> rows;
    for (const QJsonValue &value : doc.object().value(QStringLiteral("data")).toArray()) {
        const QJsonObject o = value.toObject();
        _ValuationNavTreeNode node;
        node.havIdx = o.value(QStringLiteral("HAV_IDX")).toInt();
        node.catCode = o.value(QStringLiteral("CAT_CODE")).toString();
        node.catName = o.value(QStringLiteral("CAT_NAME")).toString();
        node.pCatCode = o.value(QStringLiteral("P_CAT_CODE")).toString();
        rows.append(node);
    }
    RkTree::Builder<_ValuationNavTreeNode, NodeTraits> builder(rows);
    builder.place(userCfgList, QStringLiteral("0"));
}

QString RkRequestValuationNavTree::treeNodeToJson() const
{
    QJsonArray array;
    for (const _ValuationNavTreeNode &node : userCfgList)
        nodeToJson(node, array);
    const QString text = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("data"), array}}).toJson(QJsonDocument::Compact));
    qCDebug(lcWebApi) << text;
    return text;
}

void RkRequestValuationNavTree::nodeToJson(const _ValuationNavTreeNode &node, QJsonArray &array)
{
    array.append(QJsonObject{{QStringLiteral("HAV_IDX"), node.havIdx},
                             {QStringLiteral("CAT_CODE"), node.catCode},
                             {QStringLiteral("CAT_NAME"), node.catName},
                             {QStringLiteral("P_CAT_CODE"), node.pCatCode}});
    for (const _ValuationNavTreeNode &child : node.children)
        nodeToJson(child, array);
}

void RkRequestValuationNavTree::addUserCfgNode(_ValuationNavTreeNode &node)
{
    if (node.catCode.isEmpty())
        return;
    if (node.pCatCode == QLatin1String("0")) {
        userCfgList.append(node);
        return;
    }
    for (_ValuationNavTreeNode &q : userCfgList) {
        if (q.havIdx != 0 && q.catCode == node.pCatCode) {
            q.children.append(node);
            return;
        }
        addCfgNode(node, q.children);
    }
}

void RkRequestValuationNavTree::addCfgNode(const _ValuationNavTreeNode &node, QList<_ValuationNavTreeNode> &list)
{
    for (_ValuationNavTreeNode &q : list) {
        if (q.havIdx != 0 && q.catCode == node.pCatCode) {
            q.children.append(node);
            return;
        }
        addCfgNode(node, q.children);
    }
}

void RkRequestValuationNavTree::removeUserCfgNode(_ValuationNavTreeNode &node)
{
    if (node.catCode.isEmpty())
        return;
    if (node.pCatCode == QLatin1String("0")) {
        userCfgList.removeOne(node);
        return;
    }
    for (_ValuationNavTreeNode &q : userCfgList) {
        if (q.catCode == node.pCatCode) {
            q.children.removeOne(node);
            return;
        }
        removeCfgNode(node, q.children);
    }
}

void RkRequestValuationNavTree::removeCfgNode(const _ValuationNavTreeNode &node, QList<_ValuationNavTreeNode> &list)
{
    for (_ValuationNavTreeNode &q : list) {
        if (q.catCode == node.pCatCode) {
            q.children.removeOne(node);
            return;
        }
        removeCfgNode(node, q.children);
    }
}

void RkRequestValuationNavTree::updateCfgNode(_ValuationNavTreeNode &node)
{
    if (node.catCode.isEmpty())
        return;
    for (_ValuationNavTreeNode &q : userCfgList) {
        if (q.catCode == node.catCode && q.pCatCode == node.pCatCode) {
            q = node;
            return;
        }
        updateCfgNode(node, q.children);
    }
}

bool RkRequestValuationNavTree::updateCfgNode(const _ValuationNavTreeNode &node, QList<_ValuationNavTreeNode> &list)
{
    for (_ValuationNavTreeNode &q : list) {
        if (q.catCode == node.catCode && q.pCatCode == node.pCatCode) {
            q = node;
            return true;
        }
        updateCfgNode(node, q.children);
    }
    return false;
}

// ---------------------------------------------------------------------------
// Valuation table

void RkRequestValuationNavTree::requestValuationTable(const QString &first, const QString &frequency,
                                                      const QString &third, const QString &fourth)
{
    if (first.isEmpty() || frequency.isEmpty() || third.isEmpty() || fourth.isEmpty())
        return;
    USERINFO user;
    if (!RkAnswer::loggedIn(&user))
        return;
    frequencyCode = frequency;
    indexData.clear();
    dates.clear();
    const _HttpInfo http = RkServiceConfig::instance()->getValuationTableHttpInfo();
    const QString body = RkRequestText::fill(
        http.httpParam, {RkAppConfig::instance()->getProuctId(), user.userId, first, frequency, third, fourth});
    qCDebug(lcWebApi) << "requestValuationTable url: " << http.httpUrl << " postData:" << body;
    send(http, body.toUtf8(), "requestValuationTable res.isSuccess: ",
         &RkRequestValuationNavTree::readValuationTableJason,
         &RkRequestValuationNavTree::sigRequestValuationTableDataFinished);
}

void RkRequestValuationNavTree::readValuationTableJason(const QByteArray &data, int &state, QString &msg)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    dates.clear();
    indexData.clear();
    if (doc.isObject()) {
        const QJsonObject root = doc.object();
        state = root.value(QStringLiteral("state")).toInt();
        msg = root.value(QStringLiteral("message")).toString();
        if (state != 1)
            return;
        for (const QJsonValue &element : root.value(QStringLiteral("data")).toArray()) {
            _IndexDataInfo info;
            if (element.isObject()) {
                const QJsonObject o = element.toObject();
                info.idxId = RkAnswer::integerText(o.value(QStringLiteral("idxId")));
                info.idxName = o.value(QStringLiteral("idxName")).toString();
                info.unitName = o.value(QStringLiteral("unitName")).toString();
                const QJsonObject types = o.value(QStringLiteral("type")).toObject();
                for (auto it = types.constBegin(); it != types.constEnd(); ++it)
                    info.types.append({it.key(), it.value().toVariant().toString()});
                for (const QJsonValue &point : o.value(QStringLiteral("data")).toArray()) {
                    if (!point.isObject())
                        continue;
                    const QJsonObject p = point.toObject();
                    const QDateTime date =
                        QDateTime::fromMSecsSinceEpoch(qint64(p.value(QStringLiteral("END_DT")).toDouble()));
                    const QString type = RkAnswer::integerText(p.value(QStringLiteral("type")));
                    const QString value = QString::number(p.value(QStringLiteral("value")).toDouble(), 'g', 6);
                    info.values[type].insert(date, _IndexValue{date, value, type});
                    dates.append(date);
                }
            }
            indexData.append(info);
        }
    }
    std::sort(dates.begin(), dates.end(), std::greater<QDateTime>());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    convertToVariantList();
    convertHeader();
    convertChartData();
}

void RkRequestValuationNavTree::convertToVariantList()
{
    tableData.clear();
    int serial = 1;
    for (const QDateTime &date : qAsConst(dates)) {
        QList<QVariant> row;
        row.append(serial++);
        QString label;
        if (frequencyCode == QLatin1String("1") || frequencyCode == QLatin1String("12"))
            label = date.toString(QString::fromUtf8("yyyy年MM月"));
        else if (frequencyCode == QLatin1String("7"))
            label = date.toString(QStringLiteral("yyyy-MM-dd"))
                + QString::fromUtf8(" 第%1周").arg(date.date().weekNumber());
        else if (frequencyCode == QLatin1String("365"))
            label = date.toString(QStringLiteral("yyyy-MM-dd"));
        // An unknown frequency keeps its (empty) date cell, so the row
        // stays aligned with the header.
        row.append(label);
        for (const _IndexDataInfo &info : qAsConst(indexData)) {
            for (const auto &type : info.types)
                row.append(info.values.value(type.first).value(date, missingValue()).value.toDouble());
        }
        tableData.append(row);
    }
}

void RkRequestValuationNavTree::convertHeader()
{
    multiHeader.clear();
    multiHeader.append({QString::fromUtf8("序号"), {}});
    multiHeader.append({kDateTitle, {}});
    for (const _IndexDataInfo &info : qAsConst(indexData)) {
        QString title = info.idxName;
        if (!info.unitName.isEmpty())
            title += QStringLiteral("(%1)").arg(info.unitName);
        multiHeader.append({title, info.types});
    }
}

void RkRequestValuationNavTree::convertChartData()
{
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    checkedList.clear();
    chartData = QJsonArray();
    QJsonArray head{kDateTitle};
    for (const QDateTime &date : qAsConst(dates))
        head.append(date.toString(QStringLiteral("yyyy-MM-dd")));
    chartData.append(head);
    int counter = 0;
    for (const _IndexDataInfo &info : qAsConst(indexData)) {
        const QString unit = info.unitName.isEmpty() ? QString() : QStringLiteral("(%1)").arg(info.unitName);
        for (const auto &type : info.types) {
            if (type.first == QLatin1String("100813"))
                checkedList.append(counter);
            ++counter;
            QJsonArray series{QStringLiteral("%1: %2-%3%4").arg(nodeName, info.idxName, type.second, unit)};
            const QMap<QDateTime, _IndexValue> values = info.values.value(type.first);
            for (const QDateTime &date : qAsConst(dates)) {
                const QString text = values.value(date, missingValue()).value;
                series.append(text.isEmpty() || text == QLatin1String("--") ? QJsonValue() : QJsonValue(text));
            }
            chartData.append(series);
        }
    }
}
