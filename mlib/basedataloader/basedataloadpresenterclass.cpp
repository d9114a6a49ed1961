// The load sequence: start, answer dispatch, load status, tick and refresh.

#include "basedataloadpresenterclass.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxdefine/sessionkeys.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>

#include <QDebug>
#include <QTime>
#include <QTimer>

using F = Quorix_Fields;
using V = Quorix_Values;
using T = Quorix_MsgType;

BaseDataLoadPresenterClass::BaseDataLoadPresenterClass(const QString &instanceId, QObject *owner)
    : VxPresenterClass(instanceId)
    , m_owner(owner)
{
}

BaseDataLoadPresenterClass::~BaseDataLoadPresenterClass()
{
    delete m_tickTimer;
}

int BaseDataLoadPresenterClass::productConfig() const
{
    return CDataBase::GetInstance()->GetStaticCfgValue(Constants::UNLOADDATATYPE, Constants::PRODUCTINFO).toInt();
}

QString BaseDataLoadPresenterClass::send(const QString &type, const QList<QPair<QString, QVariant>> &fields)
{
    CPackMessageCommon pack;
    pack.AddVaule(F::System::msgType, type);
    for (const auto &field : fields)
        pack.AddVaule(field.first, field.second);
    const QVariant body = pack.GetPackedMsg(false);
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    unpack.SetCurrentRow(0);
    const QString id = unpack.GetValue(F::System::clientMsgID, QString()).toString();
    auto *msg = new CMessageCommon;
    msg->SetType(type);
    msg->SetSrcid(pluginPid());
    msg->SetMsg(body);
    sendRequest_Async(msg);
    return id;
}

void BaseDataLoadPresenterClass::postEvent(int id, const QVariant &body, const QString &source)
{
    auto *event = new CEventMessageCommon;
    event->SetType(id);
    event->SetSrcid(source);
    event->SetMsg(body);
    PutEvent(pluginPid(), event);
}

void BaseDataLoadPresenterClass::writeStatus(const QString &status, const QString &text)
{
    CBusinessDataBase::GetInstance()->SetCacheData(
        Constants::BASE_DATA_LOAD_STATUS,
        QVariant(QVariantMap{{F::System::requestExeStatus, status}, {F::System::textDescription, text}}));
}

void BaseDataLoadPresenterClass::markDone(bool &flag)
{
    if (!flag) {
        flag = true;
        setCurrentLoadingStatus();
    }
}

void BaseDataLoadPresenterClass::slotInit()
{
    m_tickTimer = new QTimer;
    connect(m_tickTimer, &QTimer::timeout, this, &BaseDataLoadPresenterClass::slotQuertyTimeout);
    m_tickTimer->start(m_tickIntervalMs);

    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    const int config = productConfig();
    const QString maxVersion = cache->getMaxTimeVersion();
    if (config == 0 && maxVersion != Constants::EMPTY && !m_productStarted) {
        // The answer handler reads the request id under the lock.
        QMutexLocker locker(&m_lock);
        requestProductInfo(maxVersion, true);
        m_productStarted = true;
    }
    if (config != 2)
        m_markets = QStringList{V::SubscribeSecurityIDSource::sh,  V::SubscribeSecurityIDSource::sz,
                                V::SubscribeSecurityIDSource::shf, V::SubscribeSecurityIDSource::cffex,
                                V::SubscribeSecurityIDSource::czce, V::SubscribeSecurityIDSource::dce,
                                V::SubscribeSecurityIDSource::gfe, V::SubscribeSecurityIDSource::ine};

    if (!cache->isSameVersion(VersionType::Dictionary_Type)) {
        send(T::dictionaryRequest);
    } else {
        // The stored dictionary is current: the step is done at once.
        QMutexLocker locker(&m_lock);
        markDone(m_dictionaryDone);
    }

    QTime reloadAt = QTime::fromString(
        CDataBase::GetInstance()->GetStaticCfgValue(QStringLiteral("GrpcReload"), QStringLiteral("LoadTime")),
        QStringLiteral("hhmmss"));
    if (!reloadAt.isValid())
        reloadAt = QTime(9, 0, 0);
    const int wait = QTime::currentTime().msecsTo(reloadAt);
    if (wait > 0)
        QTimer::singleShot(wait, this, &BaseDataLoadPresenterClass::reloadStaticInfo);

    send(T::getSysMarketInfoRequest);
    sendSysArgsRequest();
    sendTradeTimeRequest();

    sendInvestorAccountRequest(1);
    sendProductAccountRequest(1);
    sendAssetAccountRequest(1);
    sendTradingAccountRequest(1);
    send(T::quant::GetUserRequest, {{F::UserAccount::userID, cache->GetLoginAccount()}});

    SubEvent(pluginPid(), EventMsgID::MARKET_GRPCCONNECTSTATE, 1);

    const QString login = cache->GetLoginAccount();
    send(T::sysConfigRequest, {{F::UserAccount::userID, login}, {F::System::sysConfigKey, Constants::ZEVAL_FASTDB_VERSION_KEY}});
    m_bondsScaleRequestId = send(T::sysConfigRequest, {{F::UserAccount::userID, login},
                                                       {F::System::sysConfigKey, QStringLiteral("security.bonds.scales")}});
    m_autoUpdateRequestId = send(T::sysConfigRequest, {{F::UserAccount::userID, login},
                                                       {F::System::sysConfigKey, QStringLiteral("zeval.system.autoupdate")}});
}

void BaseDataLoadPresenterClass::sendSysArgsRequest()
{
    send(T::getSysArgsRequest);
}

void BaseDataLoadPresenterClass::sendTradeTimeRequest()
{
    send(T::getTradeTimeRequest);
}

void BaseDataLoadPresenterClass::slotQuertyTimeout()
{
    QMutexLocker locker(&m_lock);
    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    if (m_tickCount < m_refreshPeriod) {
        ++m_tickCount;
        const QString maxVersion = cache->getMaxTimeVersion();
        if (!m_productStarted && maxVersion != Constants::EMPTY && m_productVersion.isEmpty()) {
            requestProductInfo(maxVersion, true);
            m_productStarted = true;
        }
        return;
    }
    m_tickCount = 0;
    sendTradeTimeRequest();
    send(T::getSysMarketInfoRequest);
    sendSysArgsRequest();
    if (m_productDone && m_productRequestId.isEmpty() && productConfig() == 0)
        requestProductInfo(m_productVersion.isEmpty() ? cache->getMaxTimeVersion() : m_productVersion, false);
}

void BaseDataLoadPresenterClass::ProcAsyncCallBack(int code, QString, QVariant type, QVariant body)
{
    QMutexLocker locker(&m_lock);
    const QString t = type.toString();
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    const QList<Record> rows = unpack.GetAllValue();
    const Record head = rows.value(0);

    if (code != 0) {
        if (t == T::dictionaryRequest) {
            qWarning() << "dictionaryRequest  time out";
            m_dictionaryDone = true;
            setCurrentLoadingStatus();
        } else if (t == T::getSysMarketInfoRequest) {
            m_tradeDateDone = true;
            setCurrentLoadingStatus();
        } else if (t == T::getSysArgsRequest) {
            m_businessDateDone = true;
            setCurrentLoadingStatus();
            onBusinessDateFallback();
        } else if (t == T::getTradeTimeRequest) {
            qWarning() << "getTradeTimeRequest time out";
            m_tradeTimeDone = true;
            setCurrentLoadingStatus();
        } else if (t == T::sysConfigRequest) {
            onSysConfigTimeout(head, code);
        } else if (t == T::getProductInfoByVersionRequest) {
            qWarning() << "getSecurityProductInfoRequest time out" << head.value(F::System::clientMsgID).toString()
                       << m_productRequestId << m_productPosition;
            if (head.value(F::System::clientMsgID).toString() == m_productRequestId)
                onProductFailure(true, QString());
        } else if (t == T::accountDataRequest) {
            qWarning() << "AccountDataRequest time out";
            retryAccountDataRequest();
        } else if (t == T::getUserAccountDataAuthRequest) {
            onAuthorityTimeout(head);
        } else if (t == T::getInvestorAccountRequest || t == T::getProductAccountRequest
                   || t == T::getAssetAccountRequest || t == T::getTradingAccountRequest) {
            onAccountListTimeout(t);
        }
        return;
    }

    if (t == T::dictionaryResponse)
        dictionaryRequest_Callback(rows);
    else if (t == T::quant::GetUserResponse)
        onUserInfo(rows);
    else if (t == T::accountData)
        onAccountData(rows);
    else if (t == T::getUserAccountDataAuthResponse)
        onAuthority(rows);
    else if (t == T::getInvestorAccountResponse || t == T::getProductAccountResponse
             || t == T::getAssetAccountResponse || t == T::getTradingAccountResponse)
        onAccountList(t, rows);
    else if (t == T::getSysMarketInfoResponse)
        onTradeDate(rows);
    else if (t == T::getTradeTimeResponse)
        onTradeTime(rows);
    else if (t == T::getSysArgsResponse)
        onBusinessDate(rows);
    else if (t == T::sysConfigResponse)
        onSysConfig(rows);
    else if (t == T::getProductInfoByVersionResponse)
        onProducts(rows);
}

void BaseDataLoadPresenterClass::setCurrentLoadingStatus()
{
    const QString loading = QStringLiteral("10");
    if (!m_accountsReady) {
        writeStatus(loading, QStringLiteral("正在加载用户账户数据......"));
    } else if (!m_dictionaryDone) {
        writeStatus(loading, QStringLiteral("正在查询用户字典数据......"));
    } else if (!m_tradeDateDone) {
        writeStatus(loading, QStringLiteral("正在查询当前交易日数据......"));
    } else if (!m_tradeTimeDone) {
        writeStatus(loading, QStringLiteral("正在查询二级市场交易时间......"));
    } else if (!m_businessDateDone) {
        writeStatus(loading, QStringLiteral("正在查询后台业务系统时间......"));
    } else if (!m_productDone && productConfig() == 0) {
        QString text = QStringLiteral("正在查询产品数据......");
        if (m_productsExpected > 0) {
            double percent = double(m_productsReceived) / double(m_productsExpected) * 100.0;
            if (percent > 100.0) {
                qWarning().noquote() << QStringLiteral("产品库进度%1，重置为100").arg(percent, 0, 'f', 2);
                percent = 100.0;
            }
            text += QStringLiteral(" (%1%)").arg(percent, 0, 'f', 0);
        }
        writeStatus(loading, text);
    } else {
        const QVariantMap record{{F::System::requestExeStatus, V::RequestExeStatus::success},
                                 {F::System::textDescription, QStringLiteral("系统初始化完成，开始加载主界面......")}};
        CBusinessDataBase::GetInstance()->SetCacheData(Constants::BASE_DATA_LOAD_STATUS, QVariant(record));
        postEvent(EventMsgID::BASEDATA_LOADFINISHED, QVariantList{record}, PluginID::PLUGINNET_GLOBALID);
    }
}
