#pragma once

#include <vxbase/vxbase_global.h>
#include <vxutils/vxthread.h>

#include <QList>
#include <QMutex>
#include <QVector>

class CMessageCommon;

// A pool of ready-made envelopes, filled 100,000 at a time, so hot paths
// need not allocate one. Starting the pool's thread fills it the first time
// in the background; a caller that finds the pool empty gets null once while
// it is refilled.
//
// An envelope taken from the pool keeps whatever its previous user left in
// it; set every field you rely on. Return it with freeMessageCommon exactly
// once; a second return of the same envelope is refused.
class VXBASE_EXPORT CMessageCommonManage : public VxThread
{
    Q_OBJECT

public:
    static CMessageCommonManage *GetInstance();

    CMessageCommon *getMessageCommon();
    void freeMessageCommon(CMessageCommon *msg);

protected:
    void run() override;

private:
    CMessageCommonManage();
    ~CMessageCommonManage() override;

    void allocMsg();
    void allocLocked();

    QMutex m_lock;
    QList<CMessageCommon *> m_messages;
    QList<int> m_freeSlots;
    QVector<bool> m_inUse;
    int m_total = 0;
};
