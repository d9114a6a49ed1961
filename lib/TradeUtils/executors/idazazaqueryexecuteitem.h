#pragma once

#include <TradeUtils/tradeutils_global.h>

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QRunnable>
#include <QVariant>

#include <atomic>

class CPackMessageCommon;
class VxPresenterClass;
class VxPresenterClassMgr;

// One server query: pages a business query through the bus with retries,
// a minimum interval between requests, a total time limit and an outside
// stop. Runs on the calling thread (or a pool); never deletes itself.
class TRADEUTILS_EXPORT IDazazaQueryExecuteItem : public QObject, public QRunnable
{
    Q_OBJECT
public:
    enum QueryErrorCode { NoError = 0, TimeOut = 1, Failure = 2, Stopped = 3, TotalTimeOut = 4 };

    explicit IDazazaQueryExecuteItem(QObject *parent = nullptr);
    ~IDazazaQueryExecuteItem() override;

    virtual void setQueryCondition(const QMap<QString, QVariant> &condition);
    virtual void setQueryListCondition(const QList<QMap<QString, QVariant>> &conditions);
    virtual QString functionId();
    virtual void packageSingleQueryRequest(CPackMessageCommon &pack);
    virtual QMap<QString, QVariant> singleQueryCondition();
    virtual QList<QMap<QString, QVariant>> singleQueryListCondition();
    virtual bool IsQueryCondList();
    virtual bool isPaged();
    virtual int pageMode();
    virtual int pageSize();
    virtual int startPageNo();
    virtual QString startPosStr();
    virtual void processDataHeadLine(QMap<QString, QVariant> &row);
    virtual bool preProcessData(QMap<QString, QVariant> &row);
    virtual int retryTimeLimit();
    virtual void resetQueryStatus();
    virtual bool processTimeout();
    virtual bool processFailure(const QMap<QString, QVariant> &row);
    virtual void processStop();
    virtual void processTotalTimeOut();
    virtual bool isFinished();
    virtual bool isSingleQueryFinished(int lastCount, int received, int total);
    virtual bool prepareMemory();
    virtual bool postProcessDataList(QList<QMap<QString, QVariant>> &rows);
    virtual void stop();

    void run() override;

    int errorCode() const;
    QString errorString() const;
    bool isRunning() const;
    void setErrorCode(int code);
    void setErrorString(const QString &text);
    void setFunctionId(const QString &id);
    void setPrensenter(VxPresenterClass *presenter);
    void setTotalTimeOut(int ms);
    int totalTimeOut() const;
    void setSingleQueryMinInterval(int ms);
    int singleQueryMinInterval() const;

private:
    VxPresenterClassMgr *m_holder;
    std::atomic_bool m_stop{false};
    std::atomic_bool m_running{false};
    QMap<QString, QVariant> m_condition;
    QList<QMap<QString, QVariant>> m_conditionList;
    int m_retryCount = 0;
    QString m_functionId;
    int m_errorCode = NoError;
    QString m_errorString;
    QElapsedTimer m_startTime;
    int m_totalTimeOut = 0;
    int m_minInterval = 0;
};
