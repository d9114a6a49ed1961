#pragma once

// CFinanceServer: the quote client's one entry point. Configure the server,
// register the callbacks, doWork() once; requests go out through
// createRequestPackage and every decoded reply comes back through the
// finance-data callback, on the analyze thread, valid for the call only.

#include "rkfinancedefs.h"

#include <functional>
#include <string>

class CFinanceServerPri;
class IRequestPackage;

class FINANCE_EXPORT CFinanceServer
{
public:
    // The process-wide client, created on first use in the calling thread
    // (the link lives there).
    static CFinanceServer *getFinanceServer();
    // A separate client for tests; the caller owns it. Only one client may
    // run at a time: the callbacks and the request counter are process-wide.
    static CFinanceServer *createStandalone();
    virtual ~CFinanceServer();

    void setServerIP(const std::string &host);
    void setDomainName(const std::string &host);
    void setServerPort(int port);
    void setConnectTimeOut(int seconds);
    void setRecevieDataTimeOut(int);
    // The shared verification text (9 ASCII bytes) comes from the
    // deployment's configuration; it is never logged.
    void setVerificationText(const std::string &text);
    // Whether the machine is online; defaults to "online".
    void setNetworkCheck(std::function<bool()> check);
    // Heartbeat interval, reconnect delay, seed wait and the exit pause (ms).
    void setTimings(int heartbeatMs, int reconnectMs, int seedTimeoutMs, int exitPauseMs);

    void registerDealConnectStateChanged(DealConnectStateFun fun);
    void registerDealFinanceData(DealFinanceDataFun fun);
    void registerErrorFun(ErrorFun fun);
    void registerPrintRecvBuf(PrintRecvBufFun fun);

    // Connects and starts the worker threads. Empty on success (or when
    // already connected); the GBK text "连接 服务器 失败" on failure.
    std::string doWork();
    void reconnectToServer();
    void disconnectToServer();
    // Stops (true) the worker threads and joins them; returns no sooner
    // than the exit pause after the call.
    void setExit(bool exit);
    bool isVerified() const;
    int pendingRequests() const;

    std::int16_t getRequestID();
    void createRequestPackage(IRequestPackage *package, void *input);

private:
    CFinanceServer();
    static CFinanceServer *m_pFinanceServer;
    CFinanceServerPri *d;
};
