#pragma once

#include <basetradedatahub/basetradedatahub_global.h>

#include <QHash>
#include <QList>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class CMessageCommon;
class VxPresenterClass;
class VxThread;

// The logged-in user's security positions, kept in memory per position key
// (trading account, security account, exchange, hold type and security id)
// with seven indexes for the list queries. It loads every queryable account
// at start, reloads on request, re-queries every five minutes and merges the
// pushed position reports. All writes run on its own thread
// ("PositionDataManager_Thread"); the queries run on their callers' threads.
class BASETRADEDATAHUB_EXPORT PositionDataManagerPrivate : public QObject
{
    Q_OBJECT

public:
    PositionDataManagerPrivate();
    ~PositionDataManagerPrivate() override;

    // Written by the presenter's start before it emits signalInitData.
    void setPresenter(VxPresenterClass *presenter) { m_presenter = presenter; }
    // Stops the worker thread and waits for it (at most 3 s).
    void exit();

    bool isInited();

    // The positions of the filter's accounts (its trading account, or the
    // trade-authorised accounts of its asset account); each non-empty text
    // restricts the answer to that value. Empty until a load has ended.
    QList<QVariantMap> GetPositionListByAccount(const QVariantMap &filter, const QString &securityAccount,
                                                const QString &symbol, const QString &securityExchange,
                                                const QString &holdType, const QString &securityType,
                                                const QString &securitySubType);
    // Portfolio positions are not answered from here.
    QList<QVariantMap> GetPositionListByPortfolioNo(const QString &portfolioNo, const QVariantMap &filter,
                                                    const QString &securityAccount = QString(),
                                                    const QString &symbol = QString(),
                                                    const QString &securityExchange = QString(),
                                                    const QString &holdType = QString(),
                                                    const QString &securityType = QString(),
                                                    const QString &securitySubType = QString());

    // The key of a position record: its five key fields joined by "&&".
    static QString positionKey(const QVariantMap &record);

signals:
    void signalRefreshData(QList<QVariantMap> param);
    void signalInitData();
    void signalReceiveNewExcutionReport(QVariantMap data);
    void signalReceivetradingPositionReport(QVariantMap data);
    void signalReceiveQueryPositionResponse(QVariant data);

public slots:
    void slotInitData();
    void slotRefreshData(QList<QVariantMap> param);
    void slotReceiveNewExcutionReport(QVariantMap data);
    void slotReceivetradingPositionReport(QVariantMap data);
    void slotReceiveQueryPositionResponse(QVariant data);

protected:
    void timerEvent(QTimerEvent *event) override;

    // Posts an event under the presenter's id; a null body posts none.
    virtual void putEvent(int eventId, const QVariantMap *body);
    // Hands a request to the presenter (which takes it over) and gives its
    // result: negative when it was refused and nothing went out.
    virtual int sendRequest(CMessageCommon *request);
    // Account look-ups of the business data cache.
    virtual QStringList tradeAccountList(const QString &authority);
    virtual QStringList tradeAccountsOfAsset(const QString &assetAccount);
    virtual QString systemNodeIdOf(const QString &tradingAccount);

    // The periodic query (one pass; also what the timer runs).
    void periodicQuery();

    QStringList resolveAccounts(const QVariantMap &row, bool emptyAsAccount);
    void sendLoadRequests(const QList<QVariantMap> &rows);
    void indexKey(const QString &key, const QVariantMap &record);
    void rebuildIndexes();
    void clearIndexes();
    void endLoad();

    using KeySet = QSet<QString>;
    using Index = QHash<QString, KeySet>;

    VxThread *m_thread = nullptr;
    QReadWriteLock m_dataLock;
    int m_queryInterval = 300000;
    int m_timerId = 0;
    QHash<QString, QHash<QString, QString>> m_portfolioStore;
    QHash<QString, QVariantMap> m_positionStore;
    QReadWriteLock m_indexLock;
    Index m_symbolIndex;
    Index m_tradingAccountIndex;
    Index m_securityAccountIndex;
    Index m_exchangeIndex;
    Index m_securityTypeIndex;
    Index m_securitySubTypeIndex;
    Index m_holdTypeIndex;
    VxPresenterClass *m_presenter = nullptr;
    bool m_inited = false;
    bool m_refreshing = false;
    QStringList m_pendingRequestIds;
    bool m_wired = false;
};
