#pragma once

#include <TradeUtils/tradeutils_global.h>

#include <QObject>
#include <QReadWriteLock>
#include <QVariant>

class CMessageCommon;
class VxPresenterClass;

// Holds one presenter for code without a presenter of its own. A blocking
// send holds the read lock for its whole wait; replacing the presenter takes
// the write lock.
class TRADEUTILS_EXPORT VxPresenterClassMgr : public QObject
{
public:
    explicit VxPresenterClassMgr(QObject *parent = nullptr, VxPresenterClass *presenter = nullptr);

    // A holder per library for code without any presenter.
    static VxPresenterClassMgr *instance();

    int sendRequest_Sync_Block(CMessageCommon *msg, QVariant &out);
    QString pluginPid();
    void setPresenter(VxPresenterClass *presenter);
    VxPresenterClass *presenter();

private:
    QReadWriteLock m_lock;
    VxPresenterClass *m_presenter;
};
