#pragma once

// Link flags and the two queues shared by the link, send and analyze
// threads. Each of the three has its own lock; none is held with another.

#include "rkfinancedefs.h"

#include <QList>
#include <QReadWriteLock>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

class FINANCE_EXPORT GlSpace
{
public:
    GlSpace() = default;
    ~GlSpace();

    // Send queue. takeSendBuf moves every queued record out, so a record is
    // out of the queue before it is posted to the link.
    void addToSendBuf(TAG_REPORT_CONTENT *record);
    std::deque<TAG_REPORT_CONTENT *> takeSendBuf();
    int sendBufSize() const;
    // Copies of the queues and removal of given or processed records, for
    // callers that post by pointer.
    std::deque<TAG_REPORT_CONTENT *> snapshotSendBuf() const;
    std::deque<TAG_RECV_CONTENT *> snapshotRecvBuf() const;
    void removeSent(const std::deque<TAG_REPORT_CONTENT *> &sent);
    void removeProcessed();
    void clearSendBuf();

    // Receive queue, drained whole by the analyze thread.
    void addToRecvBuf(TAG_RECV_CONTENT *record);
    std::deque<TAG_RECV_CONTENT *> takeRecvBuf();
    void clearRecvBuf();

    // Blocks the calling worker up to ms, or until something is queued or
    // the exit flag is set.
    void waitForWork(int ms);
    void wakeAll();

#define RK_FLAG(type, get, set)                                                                   \
    type get() const                                                                             \
    {                                                                                            \
        QReadLocker l(&m_flagsLock);                                                             \
        return m_##get;                                                                          \
    }                                                                                            \
    void set(type v)                                                                             \
    {                                                                                            \
        QWriteLocker l(&m_flagsLock);                                                            \
        m_##get = v;                                                                             \
    }
    RK_FLAG(bool, isExit, setExit)
    RK_FLAG(bool, isConnected, setConnected)
    RK_FLAG(bool, isVerified, setVerified)
    RK_FLAG(bool, isHeartbeatOn, setHeartbeatOn)
    RK_FLAG(bool, isNetworkLost, setNetworkLost)
    RK_FLAG(bool, isInternetOk, setInternetOk)
    RK_FLAG(int, connectTimeOut, setConnectTimeOut)
    RK_FLAG(qint64, speedTestSentMs, setSpeedTestSentMs)
#undef RK_FLAG

    // Connected and verified: requests may leave.
    bool isLinkReady() const;

private:
    mutable QReadWriteLock m_flagsLock;
    bool m_isExit = false;
    bool m_isConnected = false;
    bool m_isVerified = false;
    bool m_isHeartbeatOn = false;
    bool m_isNetworkLost = false;
    bool m_isInternetOk = true;
    int m_connectTimeOut = 3000;
    qint64 m_speedTestSentMs = 0;

    mutable QReadWriteLock m_sendLock;
    std::deque<TAG_REPORT_CONTENT *> m_send;
    mutable QReadWriteLock m_recvLock;
    std::deque<TAG_RECV_CONTENT *> m_recv;

    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_pendingWork = false;
};
