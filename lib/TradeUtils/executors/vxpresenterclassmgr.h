#pragma once

#include <TradeUtils/tradeutils_global.h>

#include <QObject>
#include <QReadWriteLock>
#include <QVariant>

class CEventMessageCommon;
class CMessageCommon;
class VxPresenterClass;

// Holds one presenter for code without a presenter of its own. A blocking
// send holds the read lock for its whole wait; replacing the presenter takes
// the write lock.
class TRADEUTILS_EXPORT VxPresenterClassMgr : public QObject
{
public:
    explicit VxPresenterClassMgr(QObject *parent = nullptr);

    // A holder per library for code without any presenter.
    static VxPresenterClassMgr *instance();

    // The sends return -3 without a presenter (the message is then freed
    // here), else the presenter's result; the read lock is held until the
    // presenter's call returns.
    int sendRequest_Sync(CMessageCommon *msg, QVariant &out);
    int sendRequest_Sync_Block(CMessageCommon *msg, QVariant &out);
    int sendRequest_Async(CMessageCommon *msg);
    void PutEvent(CEventMessageCommon *event);
    QString pluginPid();
    void setPresenter(VxPresenterClass *presenter);
    // Read without the lock, on the owner's thread.
    VxPresenterClass *presenter() const;

private:
    bool stamp(const char *operation, CMessageCommon *msg);

    QReadWriteLock m_lock;
    VxPresenterClass *m_presenter;
};
