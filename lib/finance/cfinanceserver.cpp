#include "cfinanceserver.h"

#include "cussocket.h"
#include "glspace.h"
#include "rkanalyzepackage.h"
#include "rkcomfun.h"
#include "rkrequestpackage.h"

#include <QMetaObject>
#include <QPointer>
#include <QTextCodec>
#include <QThread>

#include <mutex>
#include <thread>

class CFinanceServerPri : public QObject
{
public:
    CFinanceServerPri()
    {
        CommFun::instance()->setSpace(&space);
        link = new CusSocket(&space, this);
    }

    ~CFinanceServerPri() override
    {
        stopThreads();
        delete link;
        link = nullptr;
        CommFun::instance()->setSpace(nullptr);
        CommFun::instance()->writeLog("cfinanceserver", __LINE__, "CFinanceServerPri::~CFinanceServerPri()", 0);
    }

    void startThreads()
    {
        if (sendThread.joinable())
            return;
        space.setExit(false);
        sendThread = std::thread([this] { threadSendFun(); });
        analyzeThread = std::thread([this] { threadAnalyzeRecvBufFun(); });
    }

    void stopThreads()
    {
        space.setExit(true);
        space.wakeAll();
        if (sendThread.joinable())
            sendThread.join();
        if (analyzeThread.joinable())
            analyzeThread.join();
    }

    void checkWanLan()
    {
        const bool online = networkCheck ? networkCheck() : true;
        if (online == space.isInternetOk())
            return;
        CommFun::instance()->writeLog("cfinanceserver", __LINE__, "network state changed: now is", online);
        if (!online) {
            CommFun::instance()->writeLog("cfinanceserver", __LINE__, "network error,need reconnect to server", 0);
            space.setNetworkLost(true);
            space.setConnected(false);
            space.setVerified(false);
            CommFun::instance()->resetRequestID();
            CommFun::instance()->notifyConnectState(CONNECT_DISCONNECTED);
        }
        space.setInternetOk(online);
    }

    void threadSendFun()
    {
        CommFun::instance()->writeLog("cfinanceserver", __LINE__, " create send thread", 0);
        while (!space.isExit()) {
            checkWanLan();
            if (!space.isInternetOk() || !space.isLinkReady()) {
                space.waitForWork(2);
                continue;
            }
            if (space.isHeartbeatOn())
                QMetaObject::invokeMethod(link, "sendHeartBeat", Qt::QueuedConnection);
            // Records leave the queue before they are posted to the link.
            std::deque<TAG_REPORT_CONTENT *> batch = space.takeSendBuf();
            for (TAG_REPORT_CONTENT *record : batch)
                QMetaObject::invokeMethod(link, "sendMsg", Qt::QueuedConnection, Q_ARG(CReportContent *, record));
            space.waitForWork(2);
        }
        space.clearSendBuf();
        CommFun::instance()->writeLog("cfinanceserver", __LINE__, "Quit Thread threadSendFun", 0);
    }

    void threadAnalyzeRecvBufFun()
    {
        CommFun::instance()->writeLog("cfinanceserver", __LINE__, " create analyze thread", 0);
        while (!space.isExit()) {
            std::deque<TAG_RECV_CONTENT *> batch = space.takeRecvBuf();
            if (batch.empty()) {
                space.waitForWork(2);
                continue;
            }
            for (TAG_RECV_CONTENT *record : batch) {
                if (!space.isExit() && record->m_iKind == RkFinance::kDataKind)
                    analyzer.analyzeReport(reinterpret_cast<const unsigned char *>(record->m_data.constData()),
                                           record->m_iLength);
                delete record;
            }
        }
        space.clearRecvBuf();
        CommFun::instance()->writeLog("cfinanceserver", __LINE__, "Quit Thread threadAnalyzeRecvBufFun", 0);
    }

    GlSpace space;
    CusSocket *link = nullptr;
    CAnalyzeReport analyzer;
    std::thread sendThread;
    std::thread analyzeThread;
    std::function<bool()> networkCheck;
    int exitPauseMs = 1000;
};

CFinanceServer *CFinanceServer::m_pFinanceServer = nullptr;

CFinanceServer *CFinanceServer::getFinanceServer()
{
    // Created on first use (not at load), kept to the end of the process.
    static std::once_flag once;
    std::call_once(once, [] { m_pFinanceServer = new CFinanceServer; });
    return m_pFinanceServer;
}

CFinanceServer *CFinanceServer::createStandalone()
{
    return new CFinanceServer;
}

CFinanceServer::CFinanceServer() : d(new CFinanceServerPri) {}

CFinanceServer::~CFinanceServer()
{
    CommFun::instance()->writeLog("cfinanceserver", __LINE__, "CFinanceServer::~CFinanceServer()", 0);
    delete d;
}

void CFinanceServer::setServerIP(const std::string &host)
{
    d->link->setServerIP(QString::fromStdString(host));
}

void CFinanceServer::setDomainName(const std::string &host)
{
    setServerIP(host);
}

void CFinanceServer::setServerPort(int port)
{
    d->link->setServerPort(quint16(port & 0xFFFF));
}

void CFinanceServer::setConnectTimeOut(int seconds)
{
    d->space.setConnectTimeOut(seconds);
}

void CFinanceServer::setRecevieDataTimeOut(int t)
{
    d->link->setRecevieDataTimeOut(t);
}

void CFinanceServer::setVerificationText(const std::string &text)
{
    d->link->setVerificationText(QByteArray::fromStdString(text));
}

void CFinanceServer::setNetworkCheck(std::function<bool()> check)
{
    d->networkCheck = std::move(check);
}

void CFinanceServer::setTimings(int heartbeatMs, int reconnectMs, int seedTimeoutMs, int exitPauseMs)
{
    RkLinkTimings t;
    t.heartbeatMs = heartbeatMs;
    t.reconnectMs = reconnectMs;
    t.seedTimeoutMs = seedTimeoutMs;
    d->link->setTimings(t);
    d->exitPauseMs = exitPauseMs;
}

void CFinanceServer::registerDealConnectStateChanged(DealConnectStateFun fun)
{
    CommFun::instance()->setDealConnectState(fun);
}

void CFinanceServer::registerDealFinanceData(DealFinanceDataFun fun)
{
    CommFun::instance()->setDealFinanceData(fun);
}

void CFinanceServer::registerErrorFun(ErrorFun fun)
{
    CommFun::instance()->setErrorFun(fun);
}

void CFinanceServer::registerPrintRecvBuf(PrintRecvBufFun fun)
{
    CommFun::instance()->setPrintRecvBuf(fun);
}

std::string CFinanceServer::doWork()
{
    if (d->space.isConnected())
        return std::string();
    if (!d->link->doCreateSocket()) {
        QTextCodec *gbk = QTextCodec::codecForName("GBK");
        const QString text = QStringLiteral("连接 服务器 失败");
        return gbk ? gbk->fromUnicode(text).toStdString() : text.toStdString();
    }
    d->startThreads();
    return std::string();
}

void CFinanceServer::reconnectToServer()
{
    d->link->doCreateSocket();
    d->startThreads();
}

void CFinanceServer::disconnectToServer()
{
    d->link->disconnectToServer();
}

void CFinanceServer::setExit(bool exit)
{
    QElapsedTimer t;
    t.start();
    if (exit) {
        d->stopThreads();
    } else {
        d->space.setExit(false);
    }
    const qint64 left = d->exitPauseMs - t.elapsed();
    if (exit && left > 0)
        QThread::msleep(static_cast<unsigned long>(left));
}

bool CFinanceServer::isVerified() const
{
    return d->space.isLinkReady();
}

int CFinanceServer::pendingRequests() const
{
    return d->space.sendBufSize();
}

std::int16_t CFinanceServer::getRequestID()
{
    return CommFun::instance()->nextRequestID();
}

void CFinanceServer::createRequestPackage(IRequestPackage *package, void *input)
{
    if (package && input)
        package->createRequestPackage(input);
}
