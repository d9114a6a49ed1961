#pragma once

#include "../webapiclient_global.h"

#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

struct _HttpInfo;

// One category node of the valuation trees.
struct _ValuationNavTreeNode
{
    QString catCodeAll;
    QString pCatCode; // "0" marks a top-level node
    QString catName;
    QString catCode;
    qint32 sn = 0;
    qint32 havIdx = 0;
    QString root;
    QString catDesc;
    QList<_ValuationNavTreeNode> children;

    // Equal in every field but havIdx and the children.
    bool operator==(const _ValuationNavTreeNode &other) const;
};

struct _ValuationFrequency
{
    QString constantCname;
    qint32 constantNum = 0;
    qint32 sn = 0;
    qint32 conversion = 0;
};

struct _IndexValue
{
    QDateTime date;
    QString value = QStringLiteral("--");
    QString type;
};

struct _IndexDataInfo
{
    QString idxName;
    QString idxId;
    QString unitName;
    QString extra1;
    QString extra2;
    QList<QPair<QString, QString>> types; // type code, type name
    QMap<QString, QMap<QDateTime, _IndexValue>> values;
};

struct _MultiHeader
{
    QString title;
    QList<QPair<QString, QString>> subHeaders;
};

// The valuation service's client: the navigation tree, the frequencies,
// the valuation table with its views, and the user's own category tree
// stored as a user configuration. Main thread only.
class WEBAPICLIENT_EXPORT RkRequestValuationNavTree : public QObject
{
    Q_OBJECT

public:
    static RkRequestValuationNavTree *instance();

    void request();
    void requestFrequency();
    QList<_ValuationNavTreeNode> getValuationNavTreeNode() const { return navTreeNodes; }
    QList<_ValuationFrequency> getFrequency() const { return frequencies; }
    void setNodeName(const QString &name) { nodeName = name; }

    void requestValuationTable(const QString &first, const QString &frequency, const QString &third,
                               const QString &fourth);
    QList<_IndexDataInfo> getIndexData() const { return indexData; }
    QVector<QDateTime> getDate() const { return dates; }
    QList<QList<QVariant>> getTableData() const { return tableData; }
    QList<_MultiHeader> getMultiHeader() const { return multiHeader; }
    QJsonArray getChartData() const { return chartData; }
    QList<int> getCheckedList() const { return checkedList; }

    void requestGetUserCfgList();
    void requestAddUserCfg();
    void requestUpdateUserCfg();
    void requestDeleteUserCfg();
    QList<_ValuationNavTreeNode> getUserCfgList() const { return userCfgList; }
    QString treeNodeToJson() const;
    void addUserCfgNode(_ValuationNavTreeNode &node);
    void removeUserCfgNode(_ValuationNavTreeNode &node);
    void updateCfgNode(_ValuationNavTreeNode &node);

    // The navigation tree of flat rows: placed under their parents, sorted
    // by sn at every level.
    static QList<_ValuationNavTreeNode> buildNavTree(QList<_ValuationNavTreeNode> rows);

signals:
    void sigRequestFinished(bool bFinished);
    void sigRequestValuationTableDataFinished(bool bSuccess);
    void sigRequestFrequencyFinished(bool bSuccess);
    void sigGetUserCfgListFinished(bool bSuccess);
    void sigAddUserCfgFinished(bool bSuccess);
    void sigUpdateUserCfgFinished(bool bSuccess);
    void sigDeleteUserCfgFinished(bool bSuccess);

private:
    explicit RkRequestValuationNavTree(QObject *parent = nullptr);

    using Parser = void (RkRequestValuationNavTree::*)(const QByteArray &, int &, QString &);
    using Signal = void (RkRequestValuationNavTree::*)(bool);
    void send(const _HttpInfo &http, const QByteArray &body, const char *prefix, Parser parser, Signal signal);
    QByteArray cfgBody(const _HttpInfo &http, const QStringList &values) const;

    void readJason(const QByteArray &data, int &state, QString &msg);
    void readValuationFrequencyJason(const QByteArray &data, int &state, QString &msg);
    void readValuationTableJason(const QByteArray &data, int &state, QString &msg);
    void readAddUserCfgJson(const QByteArray &data, int &state, QString &msg);
    void readGetUserCfgListJson(const QByteArray &data, int &state, QString &msg);
    void readDeleteUserCfgJson(const QByteArray &data, int &state, QString &msg);

    void findRootMenuData(QList<_ValuationNavTreeNode> &rows);
    static void findChildData(QList<_ValuationNavTreeNode> &parents, QList<_ValuationNavTreeNode> &rows);
    static void removeResolvedNode(QList<_ValuationNavTreeNode> &placed, QList<_ValuationNavTreeNode> &rows);
    static void sortData(QList<_ValuationNavTreeNode> &list);

    void convertTreeNode(const QString &desc);
    static void nodeToJson(const _ValuationNavTreeNode &node, QJsonArray &array);
    static void addCfgNode(const _ValuationNavTreeNode &node, QList<_ValuationNavTreeNode> &list);
    static void removeCfgNode(const _ValuationNavTreeNode &node, QList<_ValuationNavTreeNode> &list);
    static bool updateCfgNode(const _ValuationNavTreeNode &node, QList<_ValuationNavTreeNode> &list);

    void convertToVariantList();
    void convertHeader();
    void convertChartData();

    QList<_ValuationNavTreeNode> navTreeNodes;
    QList<_IndexDataInfo> indexData;
    QVector<QDateTime> dates;
    QList<QList<QVariant>> tableData;
    QList<_MultiHeader> multiHeader;
    QJsonArray chartData;
    QList<int> checkedList;
    QString nodeName;
    QList<_ValuationFrequency> frequencies;
    QString frequencyCode;
    QString userCfgId;
    QList<_ValuationNavTreeNode> userCfgList;
};
