#pragma once

#include "../webapiclient_global.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkReply;

namespace NAMESPACE_RK_FILTER {

enum EBlockType { BLOCK_COMMON = 1, BLOCK_AREA = 4, BLOCK_INDUSTRY = 5, BLOCK_CONCEPT = 6 };

// One block: a list entry or a node of the block filter tree.
struct TAG_FILTER_DATA
{
    qint32 kind = 1;
    EBlockType blockType = BLOCK_COMMON;
    QString pyAbbr;
    QString boarName;
    qint64 sectId = 0;
    qint64 extValue = 0;
    QString boarId;
    QString prnBoarId; // "0" marks a top-level node
    qint32 sortDire = 1;
    QString sortFldName;
    QList<TAG_FILTER_DATA> children;

    // Equal in kind, type, ids, parent id and children; names and sort
    // settings are not compared.
    bool operator==(const TAG_FILTER_DATA &other) const;
};

} // namespace NAMESPACE_RK_FILTER

// The block lists (common, area, industry, concept) and the block filter
// tree. Main thread only; one request per list type is in flight at a time.
class WEBAPICLIENT_EXPORT RkFilter_P : public QObject
{
    Q_OBJECT

public:
    using TAG_FILTER_DATA = NAMESPACE_RK_FILTER::TAG_FILTER_DATA;
    using EBlockType = NAMESPACE_RK_FILTER::EBlockType;

    static RkFilter_P *instance();

    QList<TAG_FILTER_DATA> getFilterData(EBlockType type);
    QList<TAG_FILTER_DATA> getBlockFilterData() const { return m_tree; }
    void getBlockNode(const QString &code, TAG_FILTER_DATA &node) const;
    TAG_FILTER_DATA getRootBlockData(const QString &code) const;
    void requestData();

    // The block filter tree of flat rows (first parent depth first, equal
    // rows once, orphans dropped).
    static QList<TAG_FILTER_DATA> buildTree(QList<TAG_FILTER_DATA> rows);

signals:
    void sigLoadDataFinished(int type);
    void sigRequestDataFinished();

private slots:
    void slotReplyCommonFinished();
    void slotReplyAreaFinished();
    void slotReplyIndustryFinished();
    void slotReplyConceptFinished();

private:
    explicit RkFilter_P(QObject *parent = nullptr);

    void requestCommonData();
    void requestAreaData();
    void requestIndustryData();
    void requestConceptData();
    void requestList(EBlockType type);
    void analyzeJsonData(const QByteArray &data, EBlockType type);
    void analyzeJsonData(const QByteArray &data);
    void replyFinished(EBlockType type);
    QList<TAG_FILTER_DATA> *listOf(EBlockType type);

    void findRootMenuData(QList<TAG_FILTER_DATA> &rows);
    static void findChildData(QList<TAG_FILTER_DATA> &parents, QList<TAG_FILTER_DATA> &rows);
    static void removeResolvedNode(QList<TAG_FILTER_DATA> &placed, QList<TAG_FILTER_DATA> &rows);
    static bool findNode(const QList<TAG_FILTER_DATA> &nodes, qint64 code, TAG_FILTER_DATA &node);
    static bool isFindNode(const QList<TAG_FILTER_DATA> &nodes, qint64 code);

    QList<TAG_FILTER_DATA> m_common;
    QList<TAG_FILTER_DATA> m_area;
    QList<TAG_FILTER_DATA> m_industry;
    QList<TAG_FILTER_DATA> m_concept;
    QList<TAG_FILTER_DATA> m_tree;
    QPointer<QNetworkReply> m_replyCommon;
    QPointer<QNetworkReply> m_replyArea;
    QPointer<QNetworkReply> m_replyIndustry;
    QPointer<QNetworkReply> m_replyConcept;
    QList<int> m_pending; // types with a request in flight
};
