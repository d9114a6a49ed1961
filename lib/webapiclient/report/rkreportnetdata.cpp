#include "rkreportnetdata.h"

#include "../http/rkanswer.h"
#include "../http/rkgxmshttp.h"
#include "../http/webapilog.h"

#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkcore.h>

#include <QCoreApplication>
#include <QNetworkReply>

using namespace RK_REPORT_NAMESPACE;

namespace {

const char *const kRoots[] = {QT_TRANSLATE_NOOP("RkReportNetData", "Home"),
                              QT_TRANSLATE_NOOP("RkReportNetData", "By Type"),
                              QT_TRANSLATE_NOOP("RkReportNetData", "By Industry"),
                              QT_TRANSLATE_NOOP("RkReportNetData", "By Research Institutions")};

QString setting(const char *entry, const char *fallback)
{
    return RkCore::instance()
        ->value(QStringLiteral("servercfg.ini:Report/") + QLatin1String(entry), QLatin1String(fallback))
        .toString();
}

bool debugMode()
{
    return RkServiceConfig::instance()->getServerMode() == QLatin1String("true");
}

QString dateText(const QJsonValue &value)
{
    const qint64 ms = value.toVariant().toString().toLongLong();
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).left(10);
}

QString authorsText(const QJsonValue &value)
{
    if (!value.isArray())
        return QString();
    QString text;
    for (const QJsonValue &author : value.toArray())
        text += author.toObject().value(QStringLiteral("author_name")).toVariant().toString() + QLatin1Char('/');
    text.chop(1);
    return text;
}

int pagesOf(const QJsonObject &result, int pageSize)
{
    const int total = result.value(QStringLiteral("extend")).toObject().value(QStringLiteral("TOTALCOUNT")).toInt();
    return pageSize > 0 ? (total + pageSize - 1) / pageSize : 0;
}

} // namespace

RkReportNetData *RkReportNetData::instance()
{
    static RkReportNetData service;
    return &service;
}

RkReportNetData::RkReportNetData(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<RK_REPORT_NAMESPACE::EReportDataType>("RK_REPORT_NAMESPACE::EReportDataType");
    qRegisterMetaType<RK_REPORT_NAMESPACE::EReportDataType>("EReportDataType");
    initMember();
}

QUrl RkReportNetData::serviceUrl(const QString &base, const QString &service, bool language) const
{
    QUrl url(base + QStringLiteral("/service"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("_service"), service);
    query.addQueryItem(QStringLiteral("_format"), QStringLiteral("json"));
    RkAnswer::addQueryValue(query, QStringLiteral("_token"), setting("token", "100"));
    if (language)
        query.addQueryItem(QStringLiteral("_language"), QStringLiteral("en_US"));
    url.setQuery(query);
    return url;
}

void RkReportNetData::initMember()
{
    for (const char *root : kRoots) {
        TreeItem item;
        item.item.name = item.item.key = QCoreApplication::translate("RkReportNetData", root);
        m_tree.append(item);
    }
    m_searchUrl = serviceUrl(setting("search", "https://search.dataterminal.example"),
                             QStringLiteral("bas-job.fulltext_search"), true);
    QUrlQuery query(m_searchUrl);
    query.addQueryItem(QStringLiteral("data_type"), QStringLiteral("1"));
    if (debugMode())
        query.addQueryItem(QStringLiteral("runtime"), QStringLiteral("debug"));
    m_searchUrl.setQuery(query);
    m_tableUrl = m_searchUrl;
    m_homeCategories = QStringList{"1902", "1306", "2001", "1701", "1202", "1518", "1209", "1806"};
}

QString RkReportNetData::tableUrlForLog() const
{
    return RkGXMSHttp::logUrl(m_tableUrl);
}

void RkReportNetData::send(const QUrl &url, EReportDataType type, int tag)
{
    if (!RkRequestText::isSafeForSecrets(url)) {
        qCDebug(lcWebApi) << "refused address" << RkGXMSHttp::logUrl(url);
        return;
    }
    QNetworkRequest request(url);
    RkRequestText::prepare(request);
    QNetworkReply *reply = m_manager.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, type, tag] { doNetreplyFinished(reply, type, tag); });
}

void RkReportNetData::requestData(EReportDataType type, int tag)
{
    switch (type) {
    case REPORT_TREE:
        requestTreeData(tag);
        break;
    case REPORT_RES_INS:
        requestResInsData(tag);
        break;
    case REPORT_ANALYST:
        requestAnalystData(tag);
        break;
    case REPORT_REP_INDUSTRY:
        requestRepIndustryData(tag);
        break;
    case REPORT_TABLE:
        requestTableData(tag);
        break;
    case REPORT_HOME:
        requestHomeData(tag);
        break;
    default:
        break;
    }
}

void RkReportNetData::requestTreeData(int tag)
{
    if (m_tree.isEmpty())
        initBaseData(tag);
    else
        emit sigLoadDataFinished(REPORT_TREE, tag);
}

void RkReportNetData::requestResInsData(int tag)
{
    if (!m_institutions.isEmpty())
        emit sigLoadDataFinished(REPORT_RES_INS, tag);
    else
        initBaseData(tag);
}

void RkReportNetData::requestAnalystData(int tag)
{
    if (!m_analysts.isEmpty())
        emit sigLoadDataFinished(REPORT_ANALYST, tag);
    else
        initBaseData(tag);
}

void RkReportNetData::requestRepIndustryData(int tag)
{
    if (!m_industries.isEmpty())
        emit sigLoadDataFinished(REPORT_REP_INDUSTRY, tag);
    else
        initBaseData(tag);
}

void RkReportNetData::initBaseData(int tag)
{
    // A load starts at its first page and keeps the caller's tag to its end.
    m_basePage = 1;
    m_basePageCount = 0;
    m_loadTag = tag;
    requestBasePage(tag);
}

void RkReportNetData::requestBasePage(int tag)
{
    QUrl url = serviceUrl(setting("dataSource", "https://api.dataterminal.example"),
                          QStringLiteral("bas-job.DataSource_Service"), false);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("obj_id"), QStringLiteral("1777"));
    query.addQueryItem(QStringLiteral("pageno"), QString::number(m_basePage));
    query.addQueryItem(QStringLiteral("pagesize"), QString::number(m_basePageSize));
    if (debugMode())
        query.addQueryItem(QStringLiteral("runtime"), QStringLiteral("debug"));
    url.setQuery(query);
    send(url, REPORT_BASE, tag);
}

void RkReportNetData::setQueryCondition(const TAG_QUERY_CONDITION &c)
{
    QUrlQuery query(m_searchUrl);
    const auto add = [&query](const char *key, const QString &value) {
        RkAnswer::addQueryValue(query, QLatin1String(key), value);
    };
    if (c.security.id > 0)
        add("secu_id", QString::number(c.security.id));
    if (!c.sources.isEmpty())
        add("source_code", QString::number(c.sources.first().id));
    if (c.author.id > 0)
        add("author_code", QString::number(c.author.id));
    else if (!c.author.key.isEmpty())
        add("author_name", c.author.key);
    else if (!c.author.name.isEmpty())
        add("author_name", c.author.name);
    if (!c.keyWord.isEmpty())
        add("key", c.keyWord);
    if (c.industry.id > 0 || !c.industry.name.isEmpty() || !c.industry.key.isEmpty())
        add("industry", QString::number(c.industry.id));
    if (c.start > 0)
        add("start", QString::number(c.start));
    if (c.end > 0)
        add("end", QString::number(c.end));
    add("pageno", QString::number(c.pageNo > 0 ? c.pageNo : 1));
    m_tablePageSize = c.pageSize > 0 ? c.pageSize : 50;
    add("pagesize", QString::number(m_tablePageSize));
    m_tableUrl = m_searchUrl;
    m_tableUrl.setQuery(query);
}

void RkReportNetData::requestTableData(int tag)
{
    m_tableRows.clear();
    qCDebug(lcWebApi) << "m_sTableUrl =" << tableUrlForLog();
    send(m_tableUrl, REPORT_TABLE, tag);
}

void RkReportNetData::requestHomeData(int tag)
{
    if (m_homePosition >= m_homeCategories.size()) {
        emit sigLoadDataFinished(REPORT_HOME, tag);
        return;
    }
    QUrl url = m_searchUrl;
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("category"), m_homeCategories.at(m_homePosition));
    query.addQueryItem(QStringLiteral("pageno"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("pagesize"), QStringLiteral("20"));
    url.setQuery(query);
    send(url, REPORT_HOME, tag);
}

void RkReportNetData::doNetreplyFinished(QNetworkReply *reply, EReportDataType type, int tag)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcWebApi) << RkGXMSHttp::errorText(reply);
        return;
    }
    analyzeJsonData(reply->readAll(), type, tag);
}

void RkReportNetData::analyzeJsonData(const QByteArray &data, EReportDataType type, int tag)
{
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    const QJsonValue resultValue = doc.object().value(QStringLiteral("result"));
    if (!doc.isObject() || !resultValue.isObject())
        return;
    const QJsonObject result = resultValue.toObject();
    const QJsonValue rows = result.value(QStringLiteral("data"));
    if (result.value(QStringLiteral("state")).toInt() != 1 || !rows.isArray())
        return;
    switch (type) {
    case REPORT_BASE:
        analyzeBaseData(rows.toArray());
        if (m_basePageCount == 0)
            m_basePageCount = pagesOf(result, m_basePageSize);
        if (m_basePage >= m_basePageCount) {
            setTreeData();
            emit sigLoadDataFinished(REPORT_BASE, m_loadTag);
        } else {
            ++m_basePage;
            requestBasePage(tag);
        }
        break;
    case REPORT_TABLE:
        analyzeTableData(rows.toArray());
        m_tablePageCount = pagesOf(result, m_tablePageSize);
        emit sigLoadDataFinished(REPORT_TABLE, tag);
        break;
    case REPORT_HOME:
        analyzeHomeData(rows.toArray());
        ++m_homePosition; // on an answer: a failed category is asked again
        requestHomeData(tag);
        break;
    default:
        break;
    }
}

void RkReportNetData::analyzeBaseData(const QJsonArray &data)
{
    const auto addEntry = [](QMap<qint64, CommData> &map, const QJsonObject &o, const char *idKey,
                             const char *nameKey) {
        const qint64 id = o.value(QLatin1String(idKey)).toVariant().toLongLong();
        if (map.contains(id))
            return;
        CommData entry;
        entry.name = entry.key = o.value(QLatin1String(nameKey)).toVariant().toString();
        entry.id = id;
        map.insert(id, entry);
    };
    for (const QJsonValue &value : data) {
        if (!value.isObject())
            continue;
        const QJsonObject o = value.toObject();
        const QString authors = o.value(QStringLiteral("AUT")).toVariant().toString();
        if (!authors.isEmpty() && authors != QLatin1String("--"))
            analyzeAnalystData(authors);
        addEntry(m_types, o, "CST_NUM", "CST_DESC");
        addEntry(m_industries, o, "INDU_ID", "INDU_NAME");
        addEntry(m_institutions, o, "COM_ID", "COM_NAME");
    }
}

void RkReportNetData::analyzeAnalystData(const QString &authors)
{
    for (const QString &part : authors.split(QLatin1Char('\\'))) {
        const QString name = part.trimmed();
        if (!name.isEmpty() && !m_analysts.contains(name))
            m_analysts.append(name);
    }
}

void RkReportNetData::analyzeTableData(const QJsonArray &data)
{
    for (const QJsonValue &value : data) {
        if (!value.isObject())
            continue;
        const QJsonObject o = value.toObject();
        RowData row;
        row.description = o.value(QStringLiteral("description")).toVariant().toString();
        row.pubDate = dateText(o.value(QStringLiteral("pub_date")));
        row.cells[0] = row.pubDate;
        row.cells[2] = getCategoryName(o.value(QStringLiteral("category")).toVariant().toString().toLongLong());
        row.title = row.cells[3] = o.value(QStringLiteral("title")).toVariant().toString();
        row.sourceName = row.cells[4] = o.value(QStringLiteral("source_name")).toVariant().toString();
        row.files = row.cells[8] = o.value(QStringLiteral("files")).toVariant().toString();
        row.authors = row.cells[5] = authorsText(o.value(QStringLiteral("authors")));
        m_tableRows.append(row);
    }
}

void RkReportNetData::analyzeHomeData(const QJsonArray &data)
{
    for (const QJsonValue &value : data) {
        if (!value.isObject())
            continue;
        const QJsonObject o = value.toObject();
        CommData category;
        category.name = category.key = o.value(QStringLiteral("category")).toString();
        category.id = category.name.toLongLong();
        RowData row;
        row.cells[0] = dateText(o.value(QStringLiteral("pub_date")));
        row.cells[3] = o.value(QStringLiteral("title")).toVariant().toString();
        row.cells[4] = o.value(QStringLiteral("source_name")).toVariant().toString();
        row.cells[5] = authorsText(o.value(QStringLiteral("authors")));
        m_home[category].append(row);
    }
}

QString RkReportNetData::getCategoryName(qint64 id) const
{
    for (const QMap<qint64, CommData> *map : {&m_types, &m_industries, &m_institutions}) {
        const auto it = map->constFind(id);
        if (it != map->constEnd())
            return it->name;
    }
    return QString();
}

void RkReportNetData::setTreeData()
{
    // Each load fills the children anew.
    for (TreeItem &root : m_tree) {
        root.children.clear();
        const QMap<qint64, CommData> *map = nullptr;
        if (root.item.key == QCoreApplication::translate("RkReportNetData", kRoots[1]))
            map = &m_types;
        else if (root.item.key == QCoreApplication::translate("RkReportNetData", kRoots[2]))
            map = &m_industries;
        else if (root.item.key == QCoreApplication::translate("RkReportNetData", kRoots[3]))
            map = &m_institutions;
        if (!map)
            continue;
        for (const CommData &entry : *map) {
            TreeItem child;
            child.item = entry;
            root.children.append(child);
        }
    }
}
