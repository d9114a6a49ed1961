#pragma once

#include <TradeUtils/idazazaqueryexecuteitem.h>

// A single request; keeps the head line and the rows of the answer.
class TRADEUTILS_EXPORT NonPageQueryExecuteItem : public IDazazaQueryExecuteItem
{
public:
    explicit NonPageQueryExecuteItem(QObject *parent = nullptr);
    void processDataHeadLine(QMap<QString, QVariant> &row) override;
    bool postProcessDataList(QList<QMap<QString, QVariant>> &rows) override;

    QMap<QString, QVariant> headLine;
    QList<QMap<QString, QVariant>> resultRows;
};

// Paged by page number.
class TRADEUTILS_EXPORT PageQueryExecuteItem : public IDazazaQueryExecuteItem
{
public:
    explicit PageQueryExecuteItem(QObject *parent = nullptr);
    bool isPaged() override { return true; }
    int pageMode() override { return 0; }
    int pageSize() override { return m_pageSize; }
    int startPageNo() override { return m_startPageNo; }
    bool postProcessDataList(QList<QMap<QString, QVariant>> &rows) override;

    int m_pageSize = 1000;
    int m_startPageNo = 1;
    QList<QMap<QString, QVariant>> resultRows;
};

// Paged by position string.
class TRADEUTILS_EXPORT PosQueryExecuteItem : public IDazazaQueryExecuteItem
{
public:
    explicit PosQueryExecuteItem(QObject *parent = nullptr);
    bool isPaged() override { return true; }
    int pageMode() override { return 1; }
    int pageSize() override { return m_pageSize; }
    QString startPosStr() override { return m_startPos; }
    bool postProcessDataList(QList<QMap<QString, QVariant>> &rows) override;

    int m_pageSize = 1000;
    QString m_startPos;
    QList<QMap<QString, QVariant>> resultRows;
};

// One send without retries.
class TRADEUTILS_EXPORT RequestSendExecuteItem : public NonPageQueryExecuteItem
{
public:
    explicit RequestSendExecuteItem(QObject *parent = nullptr);
    int retryTimeLimit() override { return 0; }
};

// One send of a list of condition rows.
class TRADEUTILS_EXPORT RequestListSendExecuteItem : public RequestSendExecuteItem
{
public:
    explicit RequestListSendExecuteItem(QObject *parent = nullptr);
    bool IsQueryCondList() override { return true; }
};
