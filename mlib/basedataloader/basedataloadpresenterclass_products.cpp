// Product information by version and the market code table.

#include "basedataloadpresenterclass.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxdefine/sessionkeys.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxutils/vxmutex.h>

#include <QDebug>

using F = Quorix_Fields;
using V = Quorix_Values;
using T = Quorix_MsgType;
using Record = BaseDataLoadPresenterClass::Record;

namespace {

const QString kCodeTableRequest = QStringLiteral("CodeTableRequest");
const QString kCodeTableResponse = QStringLiteral("CodeTableResponse");

// A code-table row as a security record; empty for a row without symbol.
Record securityOf(const Record &row)
{
    const QString symbol = row.value(QStringLiteral("Symbol")).toString();
    if (symbol.isEmpty())
        return {};
    Record r{{F::Security::symbol, symbol},
             {F::MDCFieldDefine::mdcSecurityIdSource, row.value(QStringLiteral("MarketID")).toString()},
             {F::Security::preClosePx, row.value(QStringLiteral("PreClosePx")).toDouble()},
             {F::Security::highLimitPrice, row.value(QStringLiteral("MaxPx")).toDouble()},
             {F::Security::lowLimitPrice, row.value(QStringLiteral("MinPx")).toDouble()},
             {QStringLiteral("ListingDate"), row.value(QStringLiteral("ListDate")).toString()},
             {QStringLiteral("DelistingDate"), row.value(QStringLiteral("DelistDate")).toString()},
             {QStringLiteral("SHHKConnect"), row.value(QStringLiteral("SHHKConnect")).toInt()},
             {QStringLiteral("SZHKConnect"), row.value(QStringLiteral("SZHKConnect")).toInt()}};
    if (row.value(QStringLiteral("SecurityType")).toString() == V::MdcSecurityType::OptionType) {
        r.insert(F::Security::underlyingSecurityID, row.value(QStringLiteral("OptionUnderlyingSecurityID")).toString());
        r.insert(F::Security::StrikePrice, row.value(QStringLiteral("OptionExercisingPrice")).toString());
        r.insert(F::Security::StrikeDate, row.value(QStringLiteral("OptionExercisingDate")).toString());
        r.insert(F::Security::PutOrCall, row.value(QStringLiteral("OptionCallOrPut")).toString());
        r.insert(F::Security::contractMultiplier, row.value(QStringLiteral("OptionContractMultiplierUnit")).toInt());
        r.insert(QStringLiteral("OptionExercisingType"), row.value(QStringLiteral("OptionExercisingType")).toString());
    }
    return r;
}

bool containsIgnoringCase(const QStringList &list, const QString &text)
{
    return list.contains(text, Qt::CaseInsensitive);
}

} // namespace

void BaseDataLoadPresenterClass::requestProductInfo(const QString &version, bool first)
{
    m_productVersion = version;
    QList<QPair<QString, QVariant>> fields{{F::Security::TimeVersion, version}};
    if (first)
        fields.append({F::System::ReturnFlag, 1});
    if (m_productPosition > 0)
        fields.append({F::System::Position, m_productPosition});
    fields.append({F::System::requestNumber, m_productPageSize});
    // The id is known before the answer can arrive: the lock is held by
    // every caller, and the answer handler takes it too.
    m_productRequestId = send(T::getProductInfoByVersionRequest, fields);
}

void BaseDataLoadPresenterClass::onProducts(const QList<Record> &rows)
{
    const Record head = rows.value(0);
    if (head.value(F::System::clientMsgID).toString() != m_productRequestId)
        return;
    m_productRequestId.clear();
    if (head.value(F::System::requestExeStatus).toString() != V::RequestExeStatus::success) {
        onProductFailure(false, head.value(F::System::textDescription).toString());
        return;
    }
    m_productTimeouts = 0;
    m_productFailures = 0;
    const int n = head.value(F::System::subGroupNumber).toInt();
    const int number = head.value(F::System::number).toInt();
    if (number >= 1 && m_productPosition == 0)
        m_productsExpected += number;

    QList<QVariantMap> records;
    for (int r = 1; r < rows.size(); ++r) {
        Record record = rows.at(r);
        record.insert(F::Security::chineseName, record.take(F::System::name));
        record.insert(F::Security::symbol, record.take(F::Security::QPLMSecurityID));
        const QString exchange = record.value(F::UserAccount::securityExchange).toString();
        if (record.value(F::MDCFieldDefine::mdcSecurityType).toString() == V::MdcSecurityType::FuturesType
            && exchange != V::Exchange::cffex && exchange != V::Exchange::czce)
            record.insert(F::Security::securityID, record.value(F::Security::ExchangeSymbol));
        const QString version = record.value(F::Security::TimeVersion).toString();
        if (m_productVersion < version)
            m_productVersion = version;
        records.append(record);
    }
    if (n > 0) {
        m_productsReceived += n;
        CBusinessDataBase::GetInstance()->AddSecurityProductInfoList(records);
        if (!m_productDone)
            setCurrentLoadingStatus();
        m_productPosition = n == m_productPageSize ? head.value(F::System::Position).toLongLong() : 0;
        requestProductInfo(m_productVersion, false);
        return;
    }
    if (!m_productDone) {
        CBusinessDataBase::GetInstance()->EndAddSecurityProductInfo();
        m_productDone = true;
        setCurrentLoadingStatus();
    }
}

void BaseDataLoadPresenterClass::onProductFailure(bool timedOut, const QString &text)
{
    if (timedOut) {
        m_productRequestId.clear();
    } else {
        qWarning() << "getSecurityProductInfoRequest fail" << text;
    }
    if (m_productDone)
        return;
    int &count = timedOut ? m_productTimeouts : m_productFailures;
    ++count;
    if (count > 5) {
        writeStatus(QStringLiteral("10"), timedOut ? QStringLiteral("查询产品数据超时5次,使用本地数据登录")
                                                   : QStringLiteral("查询产品数据失败5次,使用本地数据登录"));
        CBusinessDataBase::GetInstance()->EndAddSecurityProductInfo();
        m_productDone = true;
        setCurrentLoadingStatus();
        return;
    }
    writeStatus(QStringLiteral("10"), timedOut
                                          ? QStringLiteral("查询产品数据超时") + QString::number(count) + QStringLiteral("次,继续尝试......")
                                          : QStringLiteral("查询产品数据失败,") + text + QStringLiteral(",继续尝试......"));
    requestProductInfo(m_productVersion, false);
}

void BaseDataLoadPresenterClass::reloadStaticInfo()
{
    VxMutex::lock(&m_lock, QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO));
    m_answeredMarkets.clear();
    m_loadedMarkets.clear();
    const QString markets = m_markets.join(QLatin1Char(','));
    VxMutex::unlock(&m_lock);
    qInfo() << "begin to load security info " << markets;
    qInfo() << "load security info of maket " << markets;
    CPackMessageCommon pack;
    pack.AddVaule(QStringLiteral("MarketID"), markets);
    pack.AddVaule(F::System::msgType, kCodeTableRequest);
    auto *msg = new CMessageCommon;
    msg->SetType(kCodeTableRequest);
    msg->SetSrcid(pluginPid());
    msg->SetMsg(pack.GetPackedMsg(false));
    Put(pluginPid(), msg);
    VxMutex::lock(&m_lock, QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO));
    m_codeTableRequested = true;
    VxMutex::unlock(&m_lock);
}

void BaseDataLoadPresenterClass::ProcQuotationMsg(QString, QVariant type, QVariant body)
{
    if (type.toString() != kCodeTableResponse)
        return;
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    const QList<Record> rows = unpack.GetAllValue();
    const QString market = rows.value(0).value(QStringLiteral("MarketID")).toString();
    const QString status = rows.value(0).value(F::System::requestExeStatus).toString();
    QList<QVariantMap> records;
    for (const Record &row : rows) {
        const Record record = securityOf(row);
        if (!record.isEmpty())
            records.append(record);
    }
    CBusinessDataBase::GetInstance()->UpdateSecurityProductInfoList(records);

    VxMutex::lock(&m_lock, QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO));
    if (!containsIgnoringCase(m_answeredMarkets, market))
        m_answeredMarkets.append(market);
    if (status == V::RequestExeStatus::success && !m_loadedMarkets.contains(market))
        m_loadedMarkets.append(market);
    const bool complete = m_answeredMarkets.size() == m_markets.size();
    VxMutex::unlock(&m_lock);
    if (complete) {
        qInfo() << "receive MDC Constant Record , sourceid = " << market << ", size = " << records.size();
        qInfo() << "end load security info from mdc";
        postEvent(EventMsgID::BASEDATALOADQUATATIONFINISH, QVariantList{QVariantMap{{QStringLiteral("loadFinish"), QVariant()}}},
                  pluginPid());
    }
}

void BaseDataLoadPresenterClass::ProcEventMsg(QString, QVariant type, QVariant)
{
    if (type.toInt() != EventMsgID::MARKET_GRPCCONNECTSTATE)
        return;
    const int h5 = CDataBase::GetInstance()
                       ->GetStaticCfgValue(QString::fromLatin1(Constants::H5SDK_MANAGER), QString::fromLatin1(Constants::H5SDK_USING))
                       .toInt();
    const bool connected = HCore::instance()->getCommonInfo(Kovarc::ConnectStatus).toString() == NET_STATE::CONNECTED;
    if (h5 != 0) {
        if (connected)
            reloadStaticInfo();
        return;
    }
    VxMutex::lock(&m_lock, QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO));
    const bool requested = m_codeTableRequested;
    VxMutex::unlock(&m_lock);
    if (!requested && connected) {
        reloadStaticInfo();
        return;
    }
    VxMutex::lock(&m_lock, QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO));
    if (m_loadedMarkets.size() != m_markets.size())
        m_codeTableRequested = false;
    VxMutex::unlock(&m_lock);
}
