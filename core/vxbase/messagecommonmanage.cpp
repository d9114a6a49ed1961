#include "messagecommonmanage.h"

#include <vxmsg/messagecommon.h>

#include <QDebug>
#include <QMutexLocker>

namespace {
constexpr int kPoolBatch = 100000;
} // namespace

CMessageCommonManage::CMessageCommonManage() = default;

CMessageCommonManage::~CMessageCommonManage()
{
    wait();
    qDeleteAll(m_messages);
}

CMessageCommonManage *CMessageCommonManage::GetInstance()
{
    static CMessageCommonManage instance;
    return &instance;
}

void CMessageCommonManage::run()
{
    allocMsg();
}

void CMessageCommonManage::allocMsg()
{
    QMutexLocker locker(&m_lock);
    allocLocked();
}

void CMessageCommonManage::allocLocked()
{
    m_messages.reserve(m_total + kPoolBatch);
    m_freeSlots.reserve(m_freeSlots.size() + kPoolBatch);
    m_inUse.resize(m_total + kPoolBatch);
    for (int n = 0; n < kPoolBatch; ++n) {
        auto *msg = new CMessageCommon;
        msg->SetIndex(m_total + n);
        m_messages.append(msg);
        m_freeSlots.append(m_total + n);
    }
    m_total += kPoolBatch;
}

CMessageCommon *CMessageCommonManage::getMessageCommon()
{
    QMutexLocker locker(&m_lock);
    if (m_freeSlots.isEmpty()) {
        allocLocked();
        return nullptr;
    }
    const int slot = m_freeSlots.takeFirst();
    m_inUse[slot] = true;
    return m_messages.at(slot);
}

void CMessageCommonManage::freeMessageCommon(CMessageCommon *msg)
{
    if (!msg)
        return;
    const int index = msg->GetIndex();
    QMutexLocker locker(&m_lock);
    if (index < 0 || index >= m_total || m_messages.at(index) != msg) {
        // Not one of the pool's envelopes (an outside one may carry any index).
        const int total = m_total;
        locker.unlock();
        qCritical() << "!!!!!! Error index:" << index << ",MaxIndex:" << total;
        delete msg;
        return;
    }
    if (!m_inUse.at(index)) {
        locker.unlock();
        qCritical() << "!!!!!! envelope returned twice, refused, index:" << index;
        return;
    }
    m_inUse[index] = false;
    m_freeSlots.append(index);
}
