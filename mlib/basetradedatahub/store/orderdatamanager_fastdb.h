#pragma once

#include <basetradedatahub/basetradedatahub_global.h>
#include <basetradedatahub/dazazadbmodels.h>

#include <QAtomicInteger>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>

class CMessageCommon;
class QThread;
class VxPresenterClass;

using Record = QMap<QString, QVariant>;
using NarrowIdList = QList<std::string>;

// The trading day's orders and executions of the logged-in user's accounts.
// Every write runs on the store's own thread ("OrderDataManager_Thread"):
// pushed execution reports, the answers to its page queries, refreshes and
// trade-date changes arrive as queued signals. The queries run on their
// callers' threads and only read.
class BASETRADEDATAHUB_EXPORT OrderDataManagerPrivateFastDB : public QObject
{
    Q_OBJECT

public:
    OrderDataManagerPrivateFastDB();
    ~OrderDataManagerPrivateFastDB() override;

    void setPresenter(VxPresenterClass *presenter) { m_presenter = presenter; }
    void exit();
    bool isInited();

    // Order queries (any thread).
    NarrowIdList GetNotFinishedOrderIdListByAccount(const QVariantMap &account);
    QVariantMap GetOrderDetailByClOrderID(const QString &clOrdID);
    QVariantMap GetOrderDetailByOrderID(const QString &orderID);
    NarrowIdList GetOrderIDListByAccount(const QVariantMap &account, QList<QString> statusFilter,
                                         const QStringList &securityTypeList, const QStringList &securitySubTypeList);
    NarrowIdList GetOrderIDListByAccountList(const QList<QVariantMap> &accounts, QList<QString> statusFilter);
    QList<QVariantMap> GetOrderListByAccount(const QVariantMap &account, int &total, int pageNo, int pageSize,
                                             QList<QString> statusFilter, const QStringList &securityTypeList,
                                             const QStringList &securitySubTypeList);
    QList<QVariantMap> GetOrderListByAccountList(const QList<QVariantMap> &accounts, int &total, int pageNo,
                                                 int pageSize, QList<QString> statusFilter);
    QList<QVariantMap> GetOrderListByAlgoOrderID(const QString &algoOrderID, int &total, int pageNo, int pageSize,
                                                 QList<QString> statusFilter);
    QList<QVariantMap> GetOrderListByCustomKey(const QVariantMap &keys, int &total, int pageNo, int pageSize,
                                               QList<QString> statusFilter);
    QList<QVariantMap> GetOrderListByInstructionID(const QString &instructionID, int &total, int pageNo,
                                                   int pageSize, QList<QString> statusFilter);
    QList<QVariantMap> GetOrderListByListID(const QString &listID, int &total, int pageNo, int pageSize,
                                            QList<QString> statusFilter);
    QList<QVariantMap> GetOrderListByPortfolioNo(const QString &portfolioNo, int &total, int pageNo, int pageSize,
                                                 QList<QString> statusFilter);

    // Execution queries (any thread).
    NarrowIdList GetExecutionIDListByAccount(const QVariantMap &account, const QStringList &securityTypeList,
                                             const QStringList &securitySubTypeList);
    NarrowIdList GetExecutionIDListByAccountList(const QList<QVariantMap> &accounts);
    QList<QVariantMap> GetExecutionListByAccount(const QVariantMap &account, int &total, int pageNo, int pageSize,
                                                 const QStringList &securityTypeList,
                                                 const QStringList &securitySubTypeList);
    QList<QVariantMap> GetExecutionListByAccountList(const QList<QVariantMap> &accounts, int &total, int pageNo,
                                                     int pageSize);
    QList<QVariantMap> GetExecutionListByAlgoOrderID(const QString &algoOrderID, int &total, int pageNo,
                                                     int pageSize);
    QList<QVariantMap> GetExecutionListByListID(const QString &listID, int &total, int pageNo, int pageSize);
    QList<QVariantMap> GetExecutionListByPortfolioNo(const QString &portfolioNo, int &total, int pageNo,
                                                     int pageSize);
    QList<QVariantMap> GetExecutionListByInstructionID(const QString &instructionID, int &total, int pageNo,
                                                       int pageSize);
    QList<QVariantMap> GetExecutionListByOrderID(const QString &orderID);
    QList<QVariantMap> GetExecutionListByCustomKey(const QVariantMap &keys, int &total, int pageNo, int pageSize);

    // The status-switch check of pushes and merges.
    static bool canOrderStatusSwitch(const QString &oldStatus, double oldCumQty, const QString &newStatus,
                                     double newCumQty, const QString &oldText, const QString &newText);

signals:
    void signalRefreshData(QVariantMap param);
    void signalInitData();
    void signalTradeDateChanged(QString securityExchange);
    void signalReceiveNewExcutionReport(QVariantMap &data);
    void signalReceiveOrderQueryResponse(QVariant data);
    void signalReceiveExecutionQueryResponse(QVariant data);

public slots:
    void slotInitData();
    void slotRefreshData(QVariantMap param);
    void slotTradeDateChanged(QString securityExchange);
    void slotReceiveNewExcutionReport(QVariantMap &entrust);
    void slotReceiveOrderQueryResponse(QVariant data);
    void slotReceiveExecutionQueryResponse(QVariant data);

protected:
    void timerEvent(QTimerEvent *event) override;

    // Posts an event under the presenter's id (takes nothing over).
    virtual void putEvent(int eventId, const Record *body, const QString &destination = QString());
    // Sends a request through the presenter and takes it over; false when
    // the presenter refused it (nothing was sent).
    virtual bool sendRequest(CMessageCommon *request);
    // The trading accounts with the query authority.
    virtual QStringList queryAccounts();
    virtual QString currentTradeDate();

    // Load cycle.
    void initOrders(const QString &tradeDate);
    void initExecutions(const QString &tradeDate);
    void queryAllOrders();
    void queryAllExecutions();
    // A page the presenter refused: the account's chain of that kind ends as failed.
    void endInitChain(QHash<QString, bool> &finished, const QString &account, const char *kind);
    void incrementalOrderQuery(const QString &account);
    void incrementalExecutionQuery(const QString &account);
    void orderStatusQuery();
    void initingQueryFinished();

    // Merges.
    bool receiveInitingOrderListQueryReport(const Record &head, const QList<Record> &rows, QString &position);
    bool receiveInitingExecutionListQueryReport(const Record &head, const QList<Record> &rows, QString &position);
    bool receiveOrderIncreaseQueryResponse(const QString &account, const QList<Record> &rows);
    void receiveOrderStatusQueryResponse(const QList<Record> &rows);
    void notifyMissedOrder(const Record &row);
    void notifyMissedExecution(const Record &row);

    void postBottomMessage(const QString &text, bool withLoaded);
    void recordIncrementalRequest(CMessageCommon *request, const QString &account);

    // Executors.
    void GetOrderList(QList<QVariantMap> &out, dbQuery &query, int &total, int pageNo, int pageSize);
    void GetOrderIdList(NarrowIdList &out, dbQuery &query);
    void GetExecutionList(QList<QVariantMap> &out, dbQuery &query, int &total, int pageNo, int pageSize);
    void GetExecutionIdList(NarrowIdList &out, dbQuery &query);
    void GetExecutionListByAnyField(QList<QVariantMap> &out, const QString &key, const QString &value, int &total,
                                    int pageNo, int pageSize);

    bool storeInited();

    QThread *m_thread = nullptr;
    QReadWriteLock m_stateLock;
    VxPresenterClass *m_presenter = nullptr;
    bool m_inited = false;
    bool m_initing = false;
    int m_requestNumber = 1000;
    int m_queryInterval = 120000;
    QHash<QString, QString> m_orderPositionStrs;
    QHash<QString, QString> m_executionPositionStrs;
    int m_incrementalTimerId = 0;
    int m_statusTimerId = 0;
    QHash<QString, QString> m_initOrderRequests;
    QHash<QString, QString> m_initExecutionRequests;
    QMutex m_queryFlagMutex;
    QHash<QString, bool> m_orderQueryFinished;
    QHash<QString, bool> m_executionQueryFinished;
    QMutex m_incrementalMutex;
    QHash<QString, QString> m_incrementalRequests;
    QAtomicInteger<bool> m_acceptPushes{false};
    // Reports that arrive together share one transaction: their events wait
    // here until endPushBatch has made the rows visible.
    struct PendingEvent
    {
        int eventId;
        Record body;
    };
    QList<PendingEvent> m_pushEvents;
    bool m_pushBatchOpen = false;
    void pushEvent(int eventId, const Record &body);
    Q_INVOKABLE void endPushBatch();
    bool m_wired = false;
};

// The order list of the order service, filtered and paged here.
BASETRADEDATAHUB_EXPORT void getOrderListFromOMSFastDB(const QVariantMap &request, VxPresenterClass *presenter,
                                                       QList<QVariantMap> &out, int &total, int pageNo, int pageSize,
                                                       QList<QString> statusFilter,
                                                       const QStringList &securityTypeList,
                                                       const QStringList &securitySubTypeList);
BASETRADEDATAHUB_EXPORT void getExecutionListFromOMSFastDB(const QVariantMap &filter, VxPresenterClass *presenter,
                                                           QList<QVariantMap> &executions, int &total, int pageNo,
                                                           int pageSize, const QStringList &securityTypeList,
                                                           const QStringList &securitySubTypeList);
