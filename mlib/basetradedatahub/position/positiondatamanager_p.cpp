#include "positiondatamanager_p.h"

#include <basetradedatahub/basebusinessdataprocess.h>
#include <basetradedatahub/basebusinessdatarequest.h>
#include <basetradedatahub/lockguards.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxutils/vxcommonutils.h>
#include <vxutils/vxthread.h>
#include <vxwidget/vxpresenterclass.h>

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimerEvent>

using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;

namespace {

qint64 modifiedDateOf(const QVariantMap &record)
{
    bool ok = false;
    const qint64 value = record.value(UA::modifiedDate).toString().toLongLong(&ok);
    return ok ? value : 0;
}

// Sets every field of `report` that `target` lacks or holds differently;
// true when anything changed.
bool mergeFields(QVariantMap &target, const QVariantMap &report)
{
    bool changed = false;
    for (auto it = report.cbegin(); it != report.cend(); ++it) {
        auto found = target.find(it.key());
        if (found == target.end()) {
            target.insert(it.key(), it.value());
            changed = true;
        } else if (found.value() != it.value()) {
            found.value() = it.value();
            changed = true;
        }
    }
    return changed;
}

} // namespace

PositionDataManagerPrivate::PositionDataManagerPrivate()
    : QObject(nullptr)
{
    m_thread = new VxThread;
    m_thread->setObjectName(QStringLiteral("PositionDataManager_Thread"));
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
    connect(this, &PositionDataManagerPrivate::signalInitData, this, &PositionDataManagerPrivate::slotInitData);
}

PositionDataManagerPrivate::~PositionDataManagerPrivate() = default;

void PositionDataManagerPrivate::exit()
{
    if (!m_thread)
        return;
    QThread *thread = m_thread;
    m_thread = nullptr;
    // The timer goes with the thread that runs it, so that the manager can
    // be deleted from any thread afterwards.
    if (thread->isRunning() && QThread::currentThread() != thread)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_timerId != 0)
                    killTimer(m_timerId);
                m_timerId = 0;
            },
            Qt::BlockingQueuedConnection);
    thread->quit();
    const bool finished = thread->wait(3000);
    qDebug() << "PositionDataManager thread running:" << thread->isRunning() << "finished:" << finished;
}

bool PositionDataManagerPrivate::isInited()
{
    TRADEDATA_READ_GUARD(guard, m_dataLock);
    return m_inited;
}

QString PositionDataManagerPrivate::positionKey(const QVariantMap &record)
{
    static const QString separator = QStringLiteral("&&");
    return record.value(UA::tradingAccount).toString() + separator + record.value(UA::securityAccount).toString()
           + separator + record.value(UA::securityExchange).toString() + separator
           + record.value(UA::HoldType).toString() + separator + record.value(Sec::securityID).toString();
}

void PositionDataManagerPrivate::putEvent(int eventId, const QVariantMap *body)
{
    if (!m_presenter)
        return;
    auto *event = new CEventMessageCommon;
    event->SetSrcid(m_presenter->pluginPid());
    event->SetType(eventId);
    if (body) {
        CPackMessageCommon pack;
        pack.AddRow();
        for (auto it = body->cbegin(); it != body->cend(); ++it)
            pack.AddVaule(it.key(), it.value());
        event->SetMsg(pack.GetPackedMsg(false));
    }
    m_presenter->PutEvent(m_presenter->pluginPid(), event);
}

int PositionDataManagerPrivate::sendRequest(CMessageCommon *request)
{
    if (!m_presenter) {
        delete request;
        return -1;
    }
    return m_presenter->sendRequest_Async(request);
}

QStringList PositionDataManagerPrivate::tradeAccountList(const QString &authority)
{
    return CBusinessDataBase::GetInstance()->GetTradeAccountList({authority});
}

QStringList PositionDataManagerPrivate::tradeAccountsOfAsset(const QString &assetAccount)
{
    return CBusinessDataBase::GetInstance()->GetTradeAccountListByAssetAccount(
        assetAccount, {Quorix_Values::AuthorityType::AccountTrade});
}

QString PositionDataManagerPrivate::systemNodeIdOf(const QString &tradingAccount)
{
    return CBusinessDataBase::GetInstance()
        ->GetAccountDetailsByTradinngAccount(tradingAccount)
        .value(Sec::systemNodeId)
        .toString();
}

QStringList PositionDataManagerPrivate::resolveAccounts(const QVariantMap &row, bool emptyAsAccount)
{
    const QString trading = row.value(UA::tradingAccount).toString();
    if (!trading.isEmpty())
        return {trading};
    const QString asset = row.value(UA::assetAccount).toString();
    if (!asset.isEmpty())
        return tradeAccountsOfAsset(asset);
    return emptyAsAccount ? QStringList{QString()} : QStringList();
}

void PositionDataManagerPrivate::slotInitData()
{
    if (!m_presenter) {
        qWarning() << "PositionDataManagerPrivate::slotInitData" << "presenter is missing";
        return;
    }
    if (!m_wired) {
        m_wired = true;
        connect(this, &PositionDataManagerPrivate::signalRefreshData, this,
                &PositionDataManagerPrivate::slotRefreshData);
        connect(this, &PositionDataManagerPrivate::signalReceiveNewExcutionReport, this,
                &PositionDataManagerPrivate::slotReceiveNewExcutionReport);
        connect(this, &PositionDataManagerPrivate::signalReceivetradingPositionReport, this,
                &PositionDataManagerPrivate::slotReceivetradingPositionReport);
        connect(this, &PositionDataManagerPrivate::signalReceiveQueryPositionResponse, this,
                &PositionDataManagerPrivate::slotReceiveQueryPositionResponse);
        m_timerId = startTimer(m_queryInterval, Qt::CoarseTimer);
    }
    slotRefreshData({});
}

void PositionDataManagerPrivate::clearIndexes()
{
    for (Index *index : {&m_symbolIndex, &m_tradingAccountIndex, &m_securityAccountIndex, &m_exchangeIndex,
                         &m_securityTypeIndex, &m_securitySubTypeIndex, &m_holdTypeIndex})
        index->clear();
}

void PositionDataManagerPrivate::indexKey(const QString &key, const QVariantMap &record)
{
    m_tradingAccountIndex[record.value(UA::tradingAccount).toString()].insert(key);
    m_securityAccountIndex[record.value(UA::securityAccount).toString()].insert(key);
    m_exchangeIndex[record.value(UA::securityExchange).toString()].insert(key);
    m_holdTypeIndex[record.value(UA::HoldType).toString()].insert(key);
    const QString symbol = record.value(Sec::symbol).toString();
    if (symbol.isEmpty())
        return;
    m_symbolIndex[symbol].insert(key);
    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    const QString type = cache->GetSecurityTypeBySymbol(symbol);
    if (!type.isEmpty())
        m_securityTypeIndex[type].insert(key);
    const QString subType = cache->GetSecuritySubTypeBySymbol(symbol);
    if (!subType.isEmpty())
        m_securitySubTypeIndex[subType].insert(key);
}

void PositionDataManagerPrivate::rebuildIndexes()
{
    clearIndexes();
    for (auto it = m_positionStore.cbegin(); it != m_positionStore.cend(); ++it)
        indexKey(it.key(), it.value());
}

void PositionDataManagerPrivate::endLoad()
{
    m_inited = true;
    m_refreshing = false;
    putEvent(EventMsgID::USERPOSITIONLIST_LOADED, nullptr);
}

void PositionDataManagerPrivate::slotRefreshData(QList<QVariantMap> param)
{
    TRADEDATA_WRITE_GUARD(dataGuard, m_dataLock);
    TRADEDATA_WRITE_GUARD(indexGuard, m_indexLock);
    if (m_refreshing)
        return;
    m_inited = false;
    m_refreshing = true;
    if (param.isEmpty()) {
        m_positionStore.clear();
        clearIndexes();
    } else {
        for (const QVariantMap &row : qAsConst(param)) {
            for (const QString &account : resolveAccounts(row, false)) {
                const KeySet keys = m_tradingAccountIndex.value(account);
                for (const QString &key : keys)
                    m_positionStore.remove(key);
            }
        }
        rebuildIndexes();
    }
    sendLoadRequests(param);
    // A load that sent nothing has nothing to wait for.
    if (m_pendingRequestIds.isEmpty())
        endLoad();
}

void PositionDataManagerPrivate::sendLoadRequests(const QList<QVariantMap> &rows)
{
    QStringList accounts;
    if (rows.isEmpty()) {
        accounts = tradeAccountList(Quorix_Values::AuthorityType::AccountQuery);
    } else {
        for (const QVariantMap &row : rows)
            accounts += resolveAccounts(row, false);
    }
    for (const QString &account : qAsConst(accounts)) {
        CMessageCommon *request = BaseBusinessDataRequest::RequestStockPosition(
            {{UA::tradingAccount, account},
             {Sec::posReqType, Quorix_Values::PosRequestType::position},
             {Sec::positionQueryPagingType, Quorix_Values::PositionQueryPagingType::pageQuery}});
        if (!request)
            continue;
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(request->GetMsg(), false);
        unpack.SetCurrentRow(0);
        const QString id = unpack.GetValue(Sys::clientMsgID, QString()).toString();
        m_pendingRequestIds.append(id);
        // A request the presenter refuses never gets an answer.
        if (sendRequest(request) < 0)
            m_pendingRequestIds.removeAll(id);
    }
}

void PositionDataManagerPrivate::slotReceiveQueryPositionResponse(QVariant data)
{
    QVariantMap header;
    QList<QVariantMap> rows;
    BaseBusinessDataProcess::ProcessPositionResponse(data, header, rows, false);
    const QString id = header.value(Sys::clientMsgID).toString();
    const QString status = header.value(Sys::requestExeStatus).toString();
    const bool more = header.value(Sys::hasFollowup).toBool();
    const bool success = status == Quorix_Values::RequestExeStatus::success;

    TRADEDATA_WRITE_GUARD(dataGuard, m_dataLock);
    TRADEDATA_WRITE_GUARD(indexGuard, m_indexLock);
    if (m_pendingRequestIds.contains(id)) {
        if (!more)
            m_pendingRequestIds.removeAll(id);
        if (success) {
            for (const QVariantMap &row : qAsConst(rows)) {
                const QString key = positionKey(row);
                m_positionStore.insert(key, row);
                indexKey(key, row);
            }
        }
        if (m_pendingRequestIds.isEmpty())
            endLoad();
        return;
    }
    if (!success || header.value(Sec::posReqType).toString() != Quorix_Values::PosRequestType::position)
        return;
    for (const QVariantMap &row : qAsConst(rows)) {
        const QString key = positionKey(row);
        auto stored = m_positionStore.find(key);
        if (stored != m_positionStore.end()) {
            if (modifiedDateOf(stored.value()) > modifiedDateOf(row)) {
                qDebug() << "old timestamp" << modifiedDateOf(stored.value()) << " new timestamp"
                         << modifiedDateOf(row);
                continue;
            }
            if (stored.value() == row)
                continue;
            stored.value() = row;
        } else {
            m_positionStore.insert(key, row);
            indexKey(key, row);
        }
        putEvent(EventMsgID::USERPOSITIONDETAIL_UPDATE, &row);
    }
}

void PositionDataManagerPrivate::slotReceivetradingPositionReport(QVariantMap data)
{
    const QString key = positionKey(data);
    const QString portfolio = data.value(Sec::portfolioNo).toString();
    TRADEDATA_WRITE_GUARD(dataGuard, m_dataLock);
    if (!portfolio.isEmpty()) {
        QString &text = m_portfolioStore[portfolio][key];
        QVariantMap stored;
        QJsonDocument doc;
        if (VxCommonUtils::canCreateJsonDocu(doc, text))
            stored = doc.object().toVariantMap();
        const bool changed = mergeFields(stored, data);
        text = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(stored)).toJson(QJsonDocument::Compact));
        if (changed)
            putEvent(EventMsgID::USERPORTFOLIOPOSITIONDETAIL_UPDATE, &data);
        return;
    }
    auto stored = m_positionStore.find(key);
    if (stored == m_positionStore.end()) {
        m_positionStore.insert(key, data);
        {
            TRADEDATA_WRITE_GUARD(indexGuard, m_indexLock);
            indexKey(key, data);
        }
        putEvent(EventMsgID::USERPOSITIONDETAIL_UPDATE, &data);
        return;
    }
    if (modifiedDateOf(stored.value()) > modifiedDateOf(data)) {
        qDebug() << "old timestamp" << modifiedDateOf(stored.value()) << " new timestamp" << modifiedDateOf(data);
        return;
    }
    if (mergeFields(stored.value(), data))
        putEvent(EventMsgID::USERPOSITIONDETAIL_UPDATE, &data);
}

void PositionDataManagerPrivate::slotReceiveNewExcutionReport(QVariantMap)
{
    // Positions change through answers and pushed position reports only.
}

void PositionDataManagerPrivate::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return;
    periodicQuery();
}

void PositionDataManagerPrivate::periodicQuery()
{
    CDataBase *config = CDataBase::GetInstance();
    const bool skipOn =
        config->GetStaticCfgValue(Constants::BaseBusinessDataUnTimingSynSwitch, QString::fromLatin1(Constants::IS_OPEN))
            .toInt()
        == 1;
    const QStringList skipList =
        config->GetStaticCfgValue(Constants::BaseBusinessDataUnTimingSynSwitch, Constants::SysNoIdList)
            .split(QLatin1Char('|'));
    for (const QString &account : tradeAccountList(Quorix_Values::AuthorityType::AccountQuery)) {
        if (skipOn) {
            const QString node = systemNodeIdOf(account);
            if (skipList.contains(node)) {
                qInfo() << "skip position timing query, BaseBusinessDataUnTimingSynSwitch is Open nolist = "
                        << skipList << account << node;
                continue;
            }
        }
        for (const QString &kind :
             {Quorix_Values::PosRequestType::position, Quorix_Values::PosRequestType::portfolioPosition}) {
            sendRequest(BaseBusinessDataRequest::RequestStockPosition(
                {{UA::tradingAccount, account},
                 {Sec::posReqType, kind},
                 {Sec::positionQueryPagingType, Quorix_Values::PositionQueryPagingType::pageQuery}}));
        }
    }
}

QList<QVariantMap> PositionDataManagerPrivate::GetPositionListByAccount(
    const QVariantMap &filter, const QString &securityAccount, const QString &symbol,
    const QString &securityExchange, const QString &holdType, const QString &securityType,
    const QString &securitySubType)
{
    QList<QVariantMap> result;
    TRADEDATA_READ_GUARD(dataGuard, m_dataLock);
    if (!m_inited)
        return result;
    const QList<QPair<const Index *, QString>> restrictions{
        {&m_securityAccountIndex, securityAccount}, {&m_symbolIndex, symbol},
        {&m_exchangeIndex, securityExchange},       {&m_holdTypeIndex, holdType},
        {&m_securityTypeIndex, securityType},       {&m_securitySubTypeIndex, securitySubType}};
    for (const QString &account : resolveAccounts(filter, true)) {
        TRADEDATA_READ_GUARD(indexGuard, m_indexLock);
        // The intersection of the account's set with every restricting set,
        // walked from the smallest of them.
        QList<const KeySet *> sets;
        static const KeySet none;
        auto setOf = [](const Index &index, const QString &value) {
            auto it = index.constFind(value);
            return it == index.cend() ? &none : &it.value();
        };
        sets.append(setOf(m_tradingAccountIndex, account));
        for (const auto &r : restrictions)
            if (!r.second.isEmpty())
                sets.append(setOf(*r.first, r.second));
        int smallest = 0;
        for (int i = 1; i < sets.size(); ++i)
            if (sets[i]->size() < sets[smallest]->size())
                smallest = i;
        for (const QString &key : *sets[smallest]) {
            bool everywhere = true;
            for (int i = 0; i < sets.size() && everywhere; ++i)
                everywhere = i == smallest || sets[i]->contains(key);
            if (everywhere)
                result.append(m_positionStore.value(key));
        }
    }
    return result;
}

QList<QVariantMap> PositionDataManagerPrivate::GetPositionListByPortfolioNo(const QString &, const QVariantMap &,
                                                                            const QString &, const QString &,
                                                                            const QString &, const QString &,
                                                                            const QString &, const QString &)
{
    return {};
}
