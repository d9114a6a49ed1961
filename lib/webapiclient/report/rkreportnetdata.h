#pragma once

#include "../webapiclient_global.h"

#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QStringList>

class QNetworkReply;

namespace RK_REPORT_NAMESPACE {

enum EReportDataType {
    REPORT_TREE = 0,
    REPORT_RES_INS = 2,
    REPORT_ANALYST = 3,
    REPORT_REP_INDUSTRY = 4,
    REPORT_TABLE = 5,
    REPORT_BASE = 6,
    REPORT_HOME = 7
};

// A named entry: report type, industry, institution, category or tree label.
struct TAG_REPORT_COMM_DATA
{
    QString name;
    QString key;
    QString extra;
    qint64 id = 0;

    bool operator<(const TAG_REPORT_COMM_DATA &other) const { return id < other.id; }
};

struct TAG_REPORT_ROW_DATA
{
    qint32 rowKind = 0;
    QMap<qint32, QString> cells;
    QString title;
    QString pubDate;
    QString sourceName;
    QString authors;
    QString files;
    QString description;
};

struct TAG_TREE_ITEM_DATA
{
    TAG_REPORT_COMM_DATA item;
    QList<TAG_TREE_ITEM_DATA> children;
};

struct TAG_QUERY_CONDITION
{
    TAG_REPORT_COMM_DATA security;
    QList<TAG_REPORT_COMM_DATA> sources;
    TAG_REPORT_COMM_DATA author;
    TAG_REPORT_COMM_DATA industry;
    QString keyWord;
    qint64 start = 0;
    qint64 end = 0;
    qint32 pageNo = 0;
    qint32 pageSize = 0;
};

} // namespace RK_REPORT_NAMESPACE

Q_DECLARE_METATYPE(RK_REPORT_NAMESPACE::EReportDataType)

// The research report data service: base data (types, industries,
// institutions, analysts) in pages, the report table of a query condition
// and the home lists of eight categories. The service token travels in the
// query ("_token"): https addresses only (http on loopback), masked in logs.
class WEBAPICLIENT_EXPORT RkReportNetData : public QObject
{
    Q_OBJECT

public:
    using EReportDataType = RK_REPORT_NAMESPACE::EReportDataType;
    using CommData = RK_REPORT_NAMESPACE::TAG_REPORT_COMM_DATA;
    using RowData = RK_REPORT_NAMESPACE::TAG_REPORT_ROW_DATA;
    using TreeItem = RK_REPORT_NAMESPACE::TAG_TREE_ITEM_DATA;

    static RkReportNetData *instance();

    void requestData(EReportDataType type, int tag);
    void setQueryCondition(const RK_REPORT_NAMESPACE::TAG_QUERY_CONDITION &condition);
    void initBaseData(int tag);

    QList<TreeItem> getTreeData() const { return m_tree; }
    QStringList getAnalystData() const { return m_analysts; }
    QMap<qint64, CommData> getRepIndustryData() const { return m_industries; }
    QMap<qint64, CommData> getResInsData() const { return m_institutions; }
    QList<RowData> getTableData() const { return m_tableRows; }
    int getPageCount() const { return m_tablePageCount; }
    QMap<CommData, QList<RowData>> getHomeData() const { return m_home; }

    // The table address of the last condition (token masked), for logs.
    QString tableUrlForLog() const;

signals:
    void sigLoadDataFinished(RK_REPORT_NAMESPACE::EReportDataType type, int tag);

private slots:
    void slotNetreplyFinished() {}

private:
    explicit RkReportNetData(QObject *parent = nullptr);
    void initMember();
    void send(const QUrl &url, EReportDataType type, int tag);
    void requestTreeData(int tag);
    void requestAnalystData(int tag);
    void requestRepIndustryData(int tag);
    void requestResInsData(int tag);
    void requestTableData(int tag);
    void requestHomeData(int tag);
    void requestBasePage(int tag);
    void doNetreplyFinished(QNetworkReply *reply, EReportDataType type, int tag);
    void analyzeJsonData(const QByteArray &data, EReportDataType type, int tag);
    void analyzeBaseData(const QJsonArray &data);
    void analyzeTableData(const QJsonArray &data);
    void analyzeHomeData(const QJsonArray &data);
    void analyzeAnalystData(const QString &authors);
    QString getCategoryName(qint64 id) const;
    void setTreeData();
    QUrl serviceUrl(const QString &base, const QString &service, bool language) const;

    QNetworkAccessManager m_manager;
    QMap<qint64, CommData> m_types;
    QMap<qint64, CommData> m_industries;
    QMap<qint64, CommData> m_institutions;
    QStringList m_analysts;
    QList<TreeItem> m_tree;
    QList<RowData> m_tableRows;
    QMap<CommData, QList<RowData>> m_home;
    QUrl m_searchUrl;
    QUrl m_tableUrl;
    int m_basePage = 1;
    int m_basePageSize = 100;
    int m_basePageCount = 0;
    int m_tablePageSize = 50;
    int m_tablePageCount = 0;
    QStringList m_homeCategories;
    int m_homePosition = 0;
    int m_loadTag = 0;
};
