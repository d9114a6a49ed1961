#pragma once

#include <basetradedatahub/basetradedatahub_global.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>

class OrderDataManagerPrivateFastDB;
class PositionDataManagerPrivate;
class VxPresenterClass;

// The public faces of the two workers of the base trading data manager. Each
// owns its worker and hides it: queries run straight through on the caller's
// thread, every change is handed over as one of the worker's own signals,
// which Qt queues into the worker's thread with a copy of the argument.
// There is one of each per process (BaseBusinessDataInterface makes them);
// the workers and their threads live until the process ends.
//
// The changing operations are virtual so that a test can stand in for the
// worker; a null worker makes them do nothing.
class BASETRADEDATAHUB_EXPORT OrderDataManager : public QObject
{
    Q_OBJECT

public:
    OrderDataManager();
    ~OrderDataManager() override;

    // Order queries.
    QList<std::string> GetOrderIDListByAccount(const QVariantMap &account, QList<QString> statusFilter,
                                               const QStringList &securityTypeList,
                                               const QStringList &securitySubTypeList);
    QList<std::string> GetOrderIDListByAccountList(const QList<QVariantMap> &accounts, QList<QString> statusFilter);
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
    QVariantMap GetOrderDetailByClOrderID(const QString &clOrdID);
    QVariantMap GetOrderDetailByOrderID(const QString &orderID);

    // Execution queries.
    QList<std::string> GetExecutionIDListByAccount(const QVariantMap &account, const QStringList &securityTypeList,
                                                   const QStringList &securitySubTypeList);
    QList<std::string> GetExecutionIDListByAccountList(const QList<QVariantMap> &accounts);
    QList<QVariantMap> GetExecutionListByAccount(const QVariantMap &account, int &total, int pageNo, int pageSize,
                                                 const QStringList &securityTypeList,
                                                 const QStringList &securitySubTypeList);
    QList<QVariantMap> GetExecutionListByAccountList(const QList<QVariantMap> &accounts, int &total, int pageNo,
                                                     int pageSize);
    QList<QVariantMap> GetExecutionListByAlgoOrderID(const QString &algoOrderID, int &total, int pageNo,
                                                     int pageSize);
    QList<QVariantMap> GetExecutionListByCustomKey(const QVariantMap &keys, int &total, int pageNo, int pageSize);
    QList<QVariantMap> GetExecutionListByInstructionID(const QString &instructionID, int &total, int pageNo,
                                                       int pageSize);
    QList<QVariantMap> GetExecutionListByListID(const QString &listID, int &total, int pageNo, int pageSize);
    QList<QVariantMap> GetExecutionListByOrderID(const QString &orderID);
    QList<QVariantMap> GetExecutionListByPortfolioNo(const QString &portfolioNo, int &total, int pageNo,
                                                     int pageSize);

    // Worker operations.
    virtual void setPresenter(VxPresenterClass *presenter);
    virtual void initData();
    // Stops the store's thread and waits for it (the close step).
    virtual void exit();
    virtual bool isInited();
    virtual void refreshData(const QVariantMap &param);
    virtual void tradeDateChanged(const QString &securityExchange);
    virtual void newExcutionReport(QVariantMap &record);
    virtual void orderQueryResponse(const QVariant &body);
    virtual void executionQueryResponse(const QVariant &body);

protected:
    // For stand-ins: no worker.
    explicit OrderDataManager(OrderDataManagerPrivateFastDB *worker);

private:
    OrderDataManagerPrivateFastDB *d;
};

class BASETRADEDATAHUB_EXPORT PositionDataManager : public QObject
{
    Q_OBJECT

public:
    PositionDataManager();
    ~PositionDataManager() override;

    QList<QVariantMap> GetPositionListByAccount(const QVariantMap &account, const QString &securityAccount,
                                                const QString &symbol, const QString &securityExchange,
                                                const QString &holdType, const QString &securityType,
                                                const QString &securitySubType);
    QList<QVariantMap> GetPositionListByPortfolioNo(const QString &portfolioNo, const QVariantMap &account,
                                                    const QString &securityAccount, const QString &symbol,
                                                    const QString &securityExchange, const QString &holdType,
                                                    const QString &securityType, const QString &securitySubType);

    virtual void setPresenter(VxPresenterClass *presenter);
    virtual void initData();
    // Stops the position manager's thread and waits for it (the close step).
    virtual void exit();
    virtual bool isInited();
    virtual void refreshData(const QList<QVariantMap> &param);
    virtual void newExcutionReport(const QVariantMap &record);
    virtual void tradingPositionReport(const QVariantMap &record);
    virtual void queryPositionResponse(const QVariant &body);

protected:
    explicit PositionDataManager(PositionDataManagerPrivate *worker);

private:
    PositionDataManagerPrivate *d;
};
