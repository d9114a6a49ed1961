#pragma once

// Managers of quote records: watch lists, block members, board rankings,
// the block tree, five-day finance series and new code lists.

#include "rkmarketrecords.h"

#include <finance/rkdictstore.h>
#include <finance/rkrequestpackage.h>

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>

struct CFinanceRecord;

namespace RkMarketStore {

// One block of the block tree.
struct TAG_BLOCK_NODE
{
    qint64 m_llFirstId = 0;
    qint32 m_iByte1 = 0;
    qint64 m_llBlockId = 0;
    quint8 m_cByte2 = 0;
    QString m_sName;
};

struct TAG_BLOCK_TREE
{
    qint32 m_iReserved = 0;
    QMap<qint64, TAG_BLOCK_NODE> m_mapBlock;
};

// How the field values of one kind of answer become display texts.
struct QuoteFieldStyle
{
    QList<int> percentFields;
    QList<int> signedPercentFields;
    QList<int> unitFields;
    // "Volume" below 10000 shows without decimals.
    bool wholeSmallVolume = false;
};

// Sets the rise state of a record from "Now" and "Difference" and stores the
// display text of every field of an answer item.
MARKETSTORE_EXPORT void fillQuoteRecord(TAB_RKZXGRT &record, const std::map<int, std::string> &fields,
                                        const QuoteFieldStyle &style, int precision);

} // namespace RkMarketStore

class MARKETSTORE_EXPORT RkZxgrtManager : public QObject
{
    Q_OBJECT

public:
    explicit RkZxgrtManager(QObject *parent = nullptr);

    int requestZxgrt(const TAG_RQS_ZXGRT &request);
    int requestZxgrt(const QList<RkMarketStore::__RkReqDetails> &list);
    int requestZxgrt(const QString &code, int market);
    void slotDisposeZxgrt(void *paFinanceDatas);

    static const QList<int> &defaultFields();
    static const RkMarketStore::QuoteFieldStyle &style();

private:
    int send(TAG_RQS_ZXGRT &request);
};

class MARKETSTORE_EXPORT RkBlockIndexManager : public QObject
{
    Q_OBJECT

public:
    RkBlockIndexManager() = default;

    int requestBlockIndex(const TAG_RQS_BORADINDEX &request);
    int requestBlockIndex(int blockId);
    void disposeBlockIndex(void *paFinanceDatas);
    int lastBlockId() const { return m_iLastBlockId; }

private:
    int send(TAG_RQS_BORADINDEX &request);
    int m_iLastBlockId = 0;
};

class MARKETSTORE_EXPORT RkBlockTreeManager : public QObject
{
    Q_OBJECT

public:
    RkBlockTreeManager() = default;

    int requestBlockTree(int blockId);
    // Runs without the cache lock: the tree is swapped whole under its own.
    void disposeBlockTree(void *paFinanceDatas);
    RkMarketStore::TAG_BLOCK_TREE getBlockTree() const;

private:
    mutable QMutex m_mutexTree;
    RkMarketStore::TAG_BLOCK_TREE m_oTree;
};

class MARKETSTORE_EXPORT RkBoardBankManager : public QObject
{
    Q_OBJECT

public:
    RkBoardBankManager() = default;

    int requestBoardBank(const TAG_RQS_BOARDRANK &request);
    void requestBoardBank(int blockId);
    void disposeBoardBank(void *paFinanceDatas);
    int lastBlockId() const { return m_iLastBlockId; }

private:
    int m_iLastBlockId = 0;
};

class MARKETSTORE_EXPORT RkGgrtManager : public QObject
{
    Q_OBJECT

public:
    RkGgrtManager() = default;

    int requestFiveDayFinance(const RkMarketStore::tagCodeInfo &info);
    void disposeGgrt(void *paFinanceDatas);

private:
    QAtomicInt m_nLastRequestID = -1;
};

class MARKETSTORE_EXPORT RkNCDListManager : public QObject
{
    Q_OBJECT

public:
    RkNCDListManager() = default;

    void requestNewCodeList(const QList<RkMarketStore::TAG_DICTVERSION> &versions);
    // Appends one dictionary entry per item to the data center's list.
    void slotDisposeNewCodeList(void *paFinanceDatas);
};

// The HS and HK index lists, filed into the data center's two index-list
// caches by stock id.
class MARKETSTORE_EXPORT RkHSIndexListManager : public QObject
{
    Q_OBJECT

public:
    RkHSIndexListManager() = default;
    int requestHSIndexList();
    void disposeHSIndexList(void *paFinanceDatas);
};

class MARKETSTORE_EXPORT RkHKIndexListManager : public QObject
{
    Q_OBJECT

public:
    RkHKIndexListManager() = default;
    int requestHKIndexList();
    void disposeHKIndexList(void *paFinanceDatas);
};
