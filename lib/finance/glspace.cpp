#include "glspace.h"

#include <QDebug>

#include <algorithm>
#include <chrono>

GlSpace::~GlSpace()
{
    clearSendBuf();
    clearRecvBuf();
}

void GlSpace::addToSendBuf(TAG_REPORT_CONTENT *record)
{
    if (!record)
        return;
    const int code = record->m_data.size() > 10 ? quint8(record->m_data.at(10)) : -1;
    qDebug().noquote() << "addToSendBuf fun code" << QString::number(code, 16);
    {
        QWriteLocker l(&m_sendLock);
        m_send.push_back(record);
    }
    wakeAll();
}

std::deque<TAG_REPORT_CONTENT *> GlSpace::takeSendBuf()
{
    QWriteLocker l(&m_sendLock);
    std::deque<TAG_REPORT_CONTENT *> out;
    out.swap(m_send);
    return out;
}

int GlSpace::sendBufSize() const
{
    QReadLocker l(&m_sendLock);
    return int(m_send.size());
}

std::deque<TAG_REPORT_CONTENT *> GlSpace::snapshotSendBuf() const
{
    QReadLocker l(&m_sendLock);
    return m_send;
}

std::deque<TAG_RECV_CONTENT *> GlSpace::snapshotRecvBuf() const
{
    QReadLocker l(&m_recvLock);
    return m_recv;
}

void GlSpace::removeSent(const std::deque<TAG_REPORT_CONTENT *> &sent)
{
    QWriteLocker l(&m_sendLock);
    for (TAG_REPORT_CONTENT *r : sent)
        m_send.erase(std::remove(m_send.begin(), m_send.end(), r), m_send.end());
}

void GlSpace::removeProcessed()
{
    std::deque<TAG_RECV_CONTENT *> done;
    {
        QWriteLocker l(&m_recvLock);
        auto keep = std::stable_partition(m_recv.begin(), m_recv.end(),
                                          [](const TAG_RECV_CONTENT *r) { return !r->m_bProcessed; });
        done.assign(keep, m_recv.end());
        m_recv.erase(keep, m_recv.end());
    }
    for (TAG_RECV_CONTENT *r : done)
        delete r;
}

void GlSpace::clearSendBuf()
{
    std::deque<TAG_REPORT_CONTENT *> old = takeSendBuf();
    for (TAG_REPORT_CONTENT *r : old)
        delete r;
}

void GlSpace::addToRecvBuf(TAG_RECV_CONTENT *record)
{
    {
        QWriteLocker l(&m_recvLock);
        m_recv.push_back(record);
    }
    wakeAll();
}

std::deque<TAG_RECV_CONTENT *> GlSpace::takeRecvBuf()
{
    QWriteLocker l(&m_recvLock);
    std::deque<TAG_RECV_CONTENT *> out;
    out.swap(m_recv);
    return out;
}

void GlSpace::clearRecvBuf()
{
    std::deque<TAG_RECV_CONTENT *> old = takeRecvBuf();
    for (TAG_RECV_CONTENT *r : old)
        delete r;
}

void GlSpace::waitForWork(int ms)
{
    std::unique_lock<std::mutex> l(m_wakeMutex);
    if (!m_pendingWork)
        m_wake.wait_for(l, std::chrono::milliseconds(ms));
    m_pendingWork = false;
}

void GlSpace::wakeAll()
{
    {
        std::lock_guard<std::mutex> l(m_wakeMutex);
        m_pendingWork = true;
    }
    m_wake.notify_all();
}

bool GlSpace::isLinkReady() const
{
    QReadLocker l(&m_flagsLock);
    return m_isConnected && m_isVerified;
}
