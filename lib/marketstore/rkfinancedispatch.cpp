// The data center's link to the quote protocol client: starting it, the
// connection state, the request entry points, cancelling, and the dispatch
// of answers to the data managers.

#include "rkfinancemanager.h"

#include <finance/cfinanceserver.h>
#include <finance/rkanalyzepackage.h>

#include <QRegularExpression>

using namespace RkMarketStore;

namespace {

class ServerLink : public IRkQuoteLink
{
public:
    qint16 nextRequestId() override { return CFinanceServer::getFinanceServer()->getRequestID(); }
    void send(IRequestPackage &package, void *record) override
    {
        CFinanceServer::getFinanceServer()->createRequestPackage(&package, record);
    }
};

ServerLink &serverLink()
{
    static ServerLink link;
    return link;
}

void printRecvBufApi(const std::string &text)
{
    qCDebug(marketStoreLog) << "printRecvBufApi=====>" << QString::fromStdString(text);
}

void dealErrorMsgApi(const std::string &text)
{
    qCDebug(marketStoreLog) << "dealErrorMsgApi=====>" << QString::fromStdString(text);
}

void dealFinanceDataApi(void *record, EFunCode code)
{
    RkFinanceManager::instance()->slotDealFinanceDataApi(record, code);
}

void dealConnectStateApi(EConnectState state)
{
    qCDebug(marketStoreLog) << "market server connet status---------->:" << int(state);
    RkFinanceManager::instance()->slotDealConnectStateChanged(state);
}

} // namespace

void RkFinanceManager::setQuoteLink(IRkQuoteLink *link)
{
    m_pLink = link;
}

int RkFinanceManager::nextRequestId()
{
    IRkQuoteLink &link = m_pLink ? *m_pLink : serverLink();
    int id = link.nextRequestId();
    // The 16-bit id 65535 would read as −1, the answer for "nothing sent".
    if (id == -1)
        id = link.nextRequestId();
    return id;
}

void RkFinanceManager::sendRequest(IRequestPackage &package, void *record)
{
    IRkQuoteLink &link = m_pLink ? *m_pLink : serverLink();
    link.send(package, record);
}

void RkFinanceManager::initFinanceServer(QString ip, int port)
{
    if (m_pServer)
        return;
    m_pServer = CFinanceServer::getFinanceServer();
    static const QRegularExpression ipv4(QRegularExpression::anchoredPattern(QStringLiteral(
        "\\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\b")));
    const bool isIp = ipv4.match(ip).hasMatch();
    qCDebug(marketStoreLog) << "server address is an IPv4 address:" << isIp;
    if (isIp)
        m_pServer->setServerIP(ip.toStdString());
    else
        m_pServer->setDomainName(ip.toStdString());
    m_pServer->setServerPort(port);
    m_pServer->setConnectTimeOut(10);
    m_pServer->setRecevieDataTimeOut(10);
    m_pServer->registerPrintRecvBuf(&printRecvBufApi);
    m_pServer->registerErrorFun(&dealErrorMsgApi);
    m_pServer->registerDealFinanceData(&dealFinanceDataApi);
    m_pServer->registerDealConnectStateChanged(&dealConnectStateApi);
    m_pServer->doWork();
}

void RkFinanceManager::disconnectServer()
{
    if (!m_pServer)
        return;
    m_pServer->setExit(true);
    m_pServer->disconnectToServer();
}

bool RkFinanceManager::hasQuoteLink() const
{
    return m_pLink || m_pServer;
}

bool RkFinanceManager::hasServerInited() const
{
    return m_pServer != nullptr;
}

void RkFinanceManager::slotDealConnectStateChanged(EConnectState paConnectState)
{
    m_eMarketStatus = paConnectState;
    {
        QMutexLocker lock(&m_mutexCache);
        m_oTrendTimeManager.resetRequestIDs();
        m_oKLineManager.resetRequestIDs();
        m_oDayDetailsManager.resetRequestIDs();
    }
    qCDebug(marketStoreLog) << "connect state" << int(paConnectState);
    m_bNetConnected = paConnectState == 1 || paConnectState == 2;
    emit signalMarketConnect(paConnectState);
}

// ---- cancelling ------------------------------------------------------------------

namespace {
void sendCancel(RkFinanceManager *fm, const QList<int> &ids)
{
    if (!fm->hasQuoteLink())
        return;
    CRequestCancsubsPackage package;
    TAG_RQS_CANCSUBS record;
    record.subscribe = 0;
    record.funCode = 17;
    record.language = fm->getLangType();
    record.requestId = 0;
    for (int id : ids)
        record.requestIds.push_back(qint16(id));
    fm->sendRequest(package, &record);
}
} // namespace

void RkFinanceManager::cancelRequest(qint16 requestId)
{
    sendCancel(this, {requestId});
}

void RkFinanceManager::cancelSubDetails(const QList<int> &ids)
{
    if (ids.isEmpty() || (ids.size() == 1 && ids.first() == 0))
        return;
    sendCancel(this, ids);
}

void RkFinanceManager::cancelSubByKeys(const QStringList &keys)
{
    QList<int> ids;
    {
        QMutexLocker lock(&m_mutexCache);
        for (const QString &key : keys) {
            ids += m_oTrendTimeManager.getKeyRequestIDs(key);
            ids += m_oKLineManager.getKeyRequestIDs(key);
            ids += m_oDayDetailsManager.getKeyRequestIDs(key);
        }
    }
    cancelSubDetails(ids);
}

void RkFinanceManager::requestMonitor()
{
    if (!hasQuoteLink())
        return;
    CRequestMonitorPackage package;
    TAG_RQS_MONITOR record;
    record.subscribe = 1;
    record.funCode = 2;
    record.language = m_eLangType;
    record.requestId = 0;
    record.fields = {1, 6, 8, 2, 10, 11, 12, 13, 14, 15, 31, 32, 33, 41, 51, 52, 53, 54, 55,
                     61, 71, 72, 73, 74, 81, 26, 27, 28, 29};
    sendRequest(package, &record);
}

void RkFinanceManager::forgetRequest(IRkDataServer &manager, const QString &key, int kind)
{
    int id = -1;
    {
        QMutexLocker lock(&m_mutexCache);
        id = manager.takeKeyRequestID(key, kind);
    }
    if (id != -1)
        cancelSubDetails({id});
}

// ---- request entry points ------------------------------------------------------------

int RkFinanceManager::requestDetails(RkReqDetails req)
{
    if (req.m_sCode.isEmpty())
        return -1;
    forgetRequest(m_oDayDetailsManager, getKey(replaceCodeTrim(req.m_sCode), req.m_iMarket));
    return m_oDayDetailsManager.requestDetails(req);
}

int RkFinanceManager::requestFutureDetails(RkReqDetailsExt req)
{
    if (req.m_sCode.isEmpty())
        return -1;
    forgetRequest(m_oDayDetailsManager, getKey(replaceCodeTrim(req.m_sCode), req.m_iMarket));
    return m_oDayDetailsManager.requestFuturesDayDetails(req);
}

int RkFinanceManager::requestKLineDetails(RkReqKLine req)
{
    if (req.m_sCode.isEmpty())
        return -1;
    const QString key = getKey(replaceCodeTrim(req.m_sCode), req.m_iMarket);
    forgetRequest(m_oKLineManager, key);
    {
        QMutexLocker lock(&m_mutexCache);
        m_cacheKLine.remove(key);
    }
    return m_oKLineManager.requestKLineDetails(req);
}

int RkFinanceManager::requestExdiviKline(RkExdiviKline req)
{
    const QString key = getKey(replaceCodeTrim(req.m_sCode), req.m_iMarket);
    forgetRequest(m_oKLineManager, key);
    clearCacheByKey(key, req.m_iDivType == 1 ? QUOTE_DIVI_KLINE : QUOTE_BACK_DIVI_KLINE);
    return m_oKLineManager.requestExdiviKline(req);
}

int RkFinanceManager::requestMinDetails(RkReqMin req)
{
    if (req.m_sCode.isEmpty())
        return -1;
    const QString key = getKey(replaceCodeTrim(req.m_sCode), req.m_iMarket);
    if (req.m_iDayMinType == DAYMIN_TODAY) {
        qCDebug(marketStoreLog) << " found isExsitData: " << key;
        int cached = -1;
        {
            QMutexLocker lock(&m_mutexCache);
            if (const auto *list = m_cacheMinDetails.object(key))
                cached = list->size();
        }
        if (cached >= 0) {
            qCDebug(marketStoreLog) << "cache size: " << cached;
            emit signalMinDetailsChanged(key, DAYMIN_TODAY);
            return -1;
        }
        qCDebug(marketStoreLog) << " found isExsitData222: " << key;
        return m_oTrendTimeManager.requestMinDetails(req);
    }
    if (req.m_iDayMinType == DAYMIN_HISTORY)
        return m_oTrendTimeManager.requestHisMinDetails(req);
    return -1;
}

int RkFinanceManager::requestRealTimeCodeInfo(RkReqMin req)
{
    if (req.m_sCode.isEmpty())
        return -1;
    const QString key = getKey(replaceCodeTrim(req.m_sCode), req.m_iMarket);
    bool cached = false;
    {
        QMutexLocker lock(&m_mutexCache);
        cached = m_cacheReport.contains(key);
    }
    if (cached) {
        emit signalRealTimeDetailsChanged(key);
        return -1;
    }
    forgetRequest(m_oTrendTimeManager, key, 1);
    return m_oTrendTimeManager.requestRealTimeCodeInfo(req);
}

int RkFinanceManager::requestHSIndexList()
{
    return m_oHSIndexListManager.requestHSIndexList();
}

int RkFinanceManager::requestHKIndexList()
{
    return m_oHKIndexListManager.requestHKIndexList();
}

void RkFinanceManager::requestDictData(RkDictVerList versions)
{
    m_oNCDListManager.requestNewCodeList(versions);
}

int RkFinanceManager::requestZxgrt(const CRequestZXGRT &request)
{
    return m_oZxgrtManager.requestZxgrt(request);
}

int RkFinanceManager::requestZxgrt(const QList<__RkReqDetails> &list)
{
    return m_oZxgrtManager.requestZxgrt(list);
}

int RkFinanceManager::requestZxgrt(QString code, int market)
{
    return m_oZxgrtManager.requestZxgrt(code, market);
}

int RkFinanceManager::requestBlockIndex(const TAG_RQS_BORADINDEX &request)
{
    return m_oBlockIndexManager.requestBlockIndex(request);
}

int RkFinanceManager::requestBlockTree(int paBlockID)
{
    return m_oBlockTreeManager.requestBlockTree(paBlockID);
}

int RkFinanceManager::requestBoardBank(const TAG_RQS_BOARDRANK &request)
{
    return m_oBoardBankManager.requestBoardBank(request);
}

void RkFinanceManager::requestBoardBank(int paBlockID)
{
    m_oBoardBankManager.requestBoardBank(paBlockID);
}

int RkFinanceManager::requestFiveDayFinance(CodeInfo info)
{
    return m_oGgrtManager.requestFiveDayFinance(info);
}

TAG_BLOCK_TREE RkFinanceManager::getBlockTree() const
{
    return m_oBlockTreeManager.getBlockTree();
}

// ---- dispatch ---------------------------------------------------------------------------

void RkFinanceManager::slotDealFinanceDataApi(void *paFinanceDatas, EFunCode paFunCode)
{
    qCDebug(marketStoreLog) << "finance data" << int(paFunCode);
    if (!paFinanceDatas)
        return;
    switch (int(paFunCode)) {
    case 2:
        qCDebug(marketStoreLog) << "FUN_RQS_MONITOR res===================\n";
        break;
    case 3: {
        const auto *info = static_cast<const TAG_ANS_MARKETINFO *>(paFinanceDatas);
        qCDebug(marketStoreLog) << "pMarketInfo->m_iMarketNum =" << info->m_iMarketNum;
        for (const auto &var : info->m_lstMarket) {
            qCDebug(marketStoreLog) << "var.m_iMarketID =" << var.m_iMarketID
                                    << "var.m_iLastTradeDate =" << var.m_iLastTradeDate
                                    << "var.m_iMarketState =" << var.m_iMarketState;
            emit signalMarketStatedChanged(EMarketState_x03(var.m_iMarketState), var.m_iMarketID);
        }
        break;
    }
    case 4: {
        const auto *pinyin = static_cast<const TAG_ANS_PINYIN *>(paFinanceDatas);
        qCDebug(marketStoreLog) << "pPinYin->m_iLen =" << pinyin->m_iLen;
        for (const auto &var : pinyin->m_lstInfo)
            qCDebug(marketStoreLog) << "var.m_sFinanceCode =" << QString::fromStdString(var.m_sFinanceCode)
                                    << "var.m_sFinanceName =" << QString::fromStdString(var.m_sFinanceName)
                                    << "var.m_iMarket =" << var.m_iMarket
                                    << "var.m_iFinanceType =" << var.m_iFinanceType
                                    << "var.m_iBit =" << var.m_iBit;
        break;
    }
    case 6: slotDisposeNewCodeList(paFinanceDatas); break;
    case 32: {
        const auto *zxg = static_cast<const TAG_ANS_ZXGRT *>(paFinanceDatas);
        if (!zxg->m_lstRow.empty())
            qCDebug(marketStoreLog) << "rkfinancemanager" << __LINE__ << "zxg->m_iRequestID ="
                                    << zxg->m_iRequestID
                                    << QString::fromStdString(zxg->m_lstRow.front().m_sFinanceCode)
                                    << QString::fromStdString(zxg->m_lstRow.front().m_sFinanceName);
        slotDisposeZxgrt(paFinanceDatas);
        break;
    }
    case 33: {
        const auto *ggrt = static_cast<const TAG_ANS_GGRT *>(paFinanceDatas);
        qCDebug(marketStoreLog) << "pGgrt->m_iRequestID =" << ggrt->m_iRequestID
                                << QString::fromStdString(ggrt->m_oFinanceRecord.m_sFinanceCode)
                                << QString::fromStdString(ggrt->m_oFinanceRecord.m_sFinanceName);
        slotDisposeRealTimeDetails(paFinanceDatas);
        slotDisposeGgrt(paFinanceDatas);
        break;
    }
    case 34: slotDisposeKLineDetails(paFinanceDatas); break;
    case 36: slotDisposeMinDetails(paFinanceDatas); break;
    case 38: slotDisposeDetails(paFinanceDatas); break;
    case 40: slotDisposeBoardBank(paFinanceDatas); break;
    case 42: slotDisposeBlockIndex(paFinanceDatas); break;
    case 43: slotDisposeHSIndexList(paFinanceDatas); break;
    case 45: slotDisposeHKIndexList(paFinanceDatas); break;
    case 44: {
        const auto *rel = static_cast<const TAG_ANS_RELINFO *>(paFinanceDatas);
        qCDebug(marketStoreLog) << "pRelInfo->m_iLastTime =" << rel->m_iLastTime
                                << "pRelInfo->m_iRelInfo =" << rel->m_iRelInfo
                                << "pRelInfo->m_oFinanceMarket.m_sFinanceCode ="
                                << QString::fromStdString(rel->m_oFinanceMarket.m_sFinanceCode)
                                << "pRelInfo->m_oFinanceMarket.m_iFinanceMarket ="
                                << rel->m_oFinanceMarket.m_iFinanceMarket;
        break;
    }
    case 59: {
        QMutexLocker lock(&m_mutexCache);
        m_oKLineManager.slotDisposeDiviKLineDetails(paFinanceDatas);
        break;
    }
    case 67: slotDisposeFuturesDayDetails(paFinanceDatas); break;
    case 178:
        qCDebug(marketStoreLog) << "FUN_RQS_HISMIN--------------->";
        slotDisposeHisMinDetails(paFinanceDatas);
        break;
    case 180: m_oBlockTreeManager.disposeBlockTree(paFinanceDatas); break;
    default: break;
    }
}

#define RK_DISPOSE(slot, manager, call)                                                            \
    void RkFinanceManager::slot(void *paFinanceDatas)                                             \
    {                                                                                             \
        QMutexLocker lock(&m_mutexCache);                                                         \
        manager.call(paFinanceDatas);                                                             \
    }

RK_DISPOSE(slotDisposeDetails, m_oDayDetailsManager, slotDisposeDayDetails)
RK_DISPOSE(slotDisposeFuturesDayDetails, m_oDayDetailsManager, slotDisposeFuturesDayDetails)
RK_DISPOSE(slotDisposeMinDetails, m_oTrendTimeManager, slotDisposeMinDetails)
RK_DISPOSE(slotDisposeHisMinDetails, m_oTrendTimeManager, slotDisposeHisMinDetails)
RK_DISPOSE(slotDisposeRealTimeDetails, m_oTrendTimeManager, slotDisposeRealTimeDetails)
RK_DISPOSE(slotDisposeKLineDetails, m_oKLineManager, slotDisposeKLineDetails)
RK_DISPOSE(slotDisposeZxgrt, m_oZxgrtManager, slotDisposeZxgrt)
RK_DISPOSE(slotDisposeBlockIndex, m_oBlockIndexManager, disposeBlockIndex)
RK_DISPOSE(slotDisposeBoardBank, m_oBoardBankManager, disposeBoardBank)
RK_DISPOSE(slotDisposeGgrt, m_oGgrtManager, disposeGgrt)
RK_DISPOSE(slotDisposeNewCodeList, m_oNCDListManager, slotDisposeNewCodeList)
RK_DISPOSE(slotDisposeHSIndexList, m_oHSIndexListManager, disposeHSIndexList)
RK_DISPOSE(slotDisposeHKIndexList, m_oHKIndexListManager, disposeHKIndexList)

#undef RK_DISPOSE
