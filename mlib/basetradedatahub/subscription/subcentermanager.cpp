#include "subcentermanager.h"
#include "subcentermanager_p.h"

#include <basetradedatahub/lockguards.h>

#include <vxcore/hcore.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxdefine/sessionkeys.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxwidget/vxpresenterclass.h>

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QThreadPool>


using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;
using Info = Quorix_Fields::StockExtraInfomation;
using SubscribeType = Quorix_Values::SubscribeType;

#define SUB_WRITE_GUARD(lock) TRADEDATA_WRITE_GUARD(guard, lock)
#define SUB_READ_GUARD(lock) TRADEDATA_READ_GUARD(guard, lock)


namespace {

QString text(const QVariantMap &row, const QString &key)
{
    return row.value(key).toString();
}

bool connected(const QString &stateKey)
{
    return HCore::instance()->getCommonInfo(stateKey).toString() == NET_STATE::CONNECTED;
}

void addHolder(SubCenterManagerPrivate::Holders &holders, VxPresenterClass *presenter)
{
    if (!holders.contains(presenter))
        holders.append(presenter);
}

// Removes the presenter from the holders of key under `group` in `subs`;
// true when it held the key. `emptied` tells whether nobody holds it now
// (the key and, when it was the last, the group are then removed).
bool leave(QMap<QString, QMap<QString, SubCenterManagerPrivate::Holders>> &subs, const QString &group,
           const QString &key, VxPresenterClass *presenter, bool &emptied)
{
    emptied = false;
    auto g = subs.find(group);
    if (g == subs.end())
        return false;
    auto k = g->find(key);
    if (k == g->end() || !k->contains(presenter))
        return false;
    k->removeAll(presenter);
    if (k->isEmpty()) {
        emptied = true;
        g->erase(k);
        if (g->isEmpty())
            subs.erase(g);
    }
    return true;
}

QString pidOf(VxPresenterClass *presenter)
{
    return presenter ? presenter->pluginPid() : QString();
}

} // namespace

// ---------------------------------------------------------------- records

QString SubFilterEntry::name() const
{
    QString op;
    if (matchType == Quorix_Values::FilterType::strict)
        op = strictOperator;
    else if (matchType == Quorix_Values::FilterType::prefix)
        op = prefixOperator;
    return fieldKey + op + fieldValue;
}

SubFilterEntry SubFilterEntry::fromName(const QString &name)
{
    SubFilterEntry entry;
    const int strict = name.indexOf(entry.strictOperator);
    const int prefix = name.indexOf(entry.prefixOperator);
    int at = -1;
    if (strict >= 0 && (prefix < 0 || strict < prefix)) {
        at = strict;
        entry.matchType = Quorix_Values::FilterType::strict;
    } else if (prefix >= 0) {
        at = prefix;
        entry.matchType = Quorix_Values::FilterType::prefix;
    }
    if (at < 0) {
        entry.fieldKey = name;
        return entry;
    }
    entry.fieldKey = name.left(at);
    entry.fieldValue = name.mid(at + 2);
    return entry;
}

QString TopicSubRecord::filterNames() const
{
    QStringList names;
    for (const SubFilterEntry &entry : filters)
        names.append(entry.name());
    return names.join(filterSeparator);
}

QString TopicSubRecord::key() const
{
    const QString sep = pairSeparator;
    const QString eq = valueSeparator;
    return Sys::subscriptionTopic + eq + subscriptionTopic + sep + UA::userID + eq + userID + sep
           + UA::investorAccount + eq + investorAccount + sep + UA::productAccount + eq + productAccount + sep
           + UA::assetAccount + eq + assetAccount + sep + UA::tradingAccount + eq + tradingAccount + sep
           + Sys::filterKey + eq + filterNames();
}

QVariantMap TopicSubRecord::toRowMap() const
{
    QVariantMap row{{Sys::subscriptionTopic, subscriptionTopic}};
    const QList<QPair<QString, QString>> accounts{{UA::userID, userID},
                                                  {UA::investorAccount, investorAccount},
                                                  {UA::productAccount, productAccount},
                                                  {UA::assetAccount, assetAccount},
                                                  {UA::tradingAccount, tradingAccount}};
    for (const auto &a : accounts)
        if (!a.second.isEmpty())
            row.insert(a.first, a.second);
    if (!filters.isEmpty())
        row.insert(Sys::filterKey, filterNames());
    return row;
}

void TopicSubRecord::fromFields(const QVariantMap &row)
{
    subscriptionTopic = text(row, Sys::subscriptionTopic);
    userID = text(row, UA::userID);
    investorAccount = text(row, UA::investorAccount);
    productAccount = text(row, UA::productAccount);
    assetAccount = text(row, UA::assetAccount);
    tradingAccount = text(row, UA::tradingAccount);
    filters.clear();
}

void TopicSubRecord::fromRequest(const QList<QVariantMap> &rows)
{
    fromFields(rows.value(0));
    for (int i = 1; i < rows.size(); ++i) {
        const SubFilterEntry entry = SubFilterEntry::fromName(text(rows.at(i), Sys::filterKey));
        filters.insert(entry.name(), entry);
    }
}

void TopicSubRecord::fromRow(const QVariantMap &row)
{
    fromFields(row);
    for (const QString &part : text(row, Sys::filterKey).split(filterSeparator)) {
        if (part.isEmpty())
            continue;
        const SubFilterEntry entry = SubFilterEntry::fromName(part);
        filters.insert(entry.name(), entry);
    }
}

QString RegisterSubRecord::key() const
{
    return UA::userID + valueSeparator + userID + pairSeparator + Info::assistId + valueSeparator + assistId
           + pairSeparator + Info::subscribeMessageId + valueSeparator + subscribeMessageId;
}

QList<QVariantMap> RegisterSubRecord::toRows() const
{
    QList<QVariantMap> rows{{{UA::userID, userID},
                             {Info::assistId, assistId},
                             {Info::subscribeMessageId, subscribeMessageId},
                             {Sys::subGroupNumber, filterConditions.size()}}};
    for (const QString &condition : filterConditions)
        rows.append({{Info::filterCondition, condition}});
    return rows;
}

void RegisterSubRecord::fromRequest(const QList<QVariantMap> &rows)
{
    if (rows.isEmpty())
        return;
    userID = text(rows.first(), UA::userID);
    assistId = text(rows.first(), Info::assistId);
    subscribeMessageId = text(rows.first(), Info::subscribeMessageId);
    filterConditions.clear();
    for (int i = 1; i < rows.size(); ++i)
        filterConditions.append(text(rows.at(i), Info::filterCondition));
}

// ---------------------------------------------------------------- sending

bool SubCenterManagerPrivate::post(const QString &msgType, const QVariant &body)
{
    VxPresenterClass *target = presenter.data();
    if (!target)
        return false;
    auto *msg = new CMessageCommon;
    msg->SetSrcid(target->pluginPid());
    msg->SetType(msgType);
    msg->SetMsg(body);
    const int result = sender ? sender(target, msg) : target->sendRequest_Async(msg);
    return result >= 0;
}

QString SubCenterManagerPrivate::sendRows(const QList<QVariantMap> &rows, const QString &msgType)
{
    if (!presenter)
        return QString();
    CPackMessageCommon pack;
    for (int i = 0; i < rows.size(); ++i) {
        pack.AddRowVaule(rows.at(i));
        if (i + 1 < rows.size())
            pack.AddRow();
    }
    pack.SetCurrentRow(0);
    const QString id = pack.GetValue(Sys::clientMsgID).toString();
    return post(msgType, pack.GetPackedMsg(false)) ? id : QString();
}

QString SubCenterManagerPrivate::sendTopics(const QList<TopicSubRecord> &records, const QString &requestType,
                                            bool track)
{
    if (!presenter || records.isEmpty())
        return QString();
    CPackMessageCommon pack;
    pack.SetCurrentRow(0);
    const QString id = pack.GetValue(Sys::clientMsgID).toString();
    pack.AddVaule(Sys::msgType, Quorix_MsgType::multipleSubscribeTopicRequest);
    pack.AddVaule(Sec::subscriptionRequestType, requestType);
    pack.AddVaule(Sys::subGroupNumber, records.size());
    pack.AddRow();
    QStringList keys;
    for (int i = 0; i < records.size(); ++i) {
        pack.AddRowVaule(records.at(i).toRowMap());
        if (i + 1 < records.size())
            pack.AddRow();
        keys.append(records.at(i).key());
    }
    // A request the presenter refused never gets an answer: it is not
    // tracked, so it cannot hold back the next pass.
    if (!post(Quorix_MsgType::multipleSubscribeTopicRequest, pack.GetPackedMsg(false)))
        return QString();
    if (track) {
        QStringList &inFlight = topicInFlight[id];
        for (const QString &key : qAsConst(keys))
            if (!inFlight.contains(key))
                inFlight.append(key);
    }
    return id;
}

void SubCenterManagerPrivate::sendRegistration(const RegisterSubRecord &record)
{
    const QList<QVariantMap> rows = record.toRows();
    CPackMessageCommon pack;
    pack.SetCurrentRow(0);
    pack.AddVaule(Sys::msgType, Quorix_MsgType::StockExtraInfomation::subscribeRegisterRequest);
    pack.AddVaule(Sys::subGroupNumber, rows.size() - 1);
    const QString id = pack.GetValue(Sys::clientMsgID).toString();
    for (int i = 0; i < rows.size(); ++i) {
        pack.AddRowVaule(rows.at(i));
        if (i + 1 < rows.size())
            pack.AddRow();
    }
    if (post(Quorix_MsgType::StockExtraInfomation::subscribeRegisterRequest, pack.GetPackedMsg(false)))
        registerInFlight.insert(id, record.key());
}

// ---------------------------------------------------------------- resend

void SubCenterManagerPrivate::callReSendThread(const std::shared_ptr<SubCenterManagerPrivate> &self)
{
    {
        SUB_READ_GUARD(self->lock);
        if (!self->registerInFlight.isEmpty() || !self->topicInFlight.isEmpty()) {
            qInfo().noquote() << QStringLiteral("还有在途的订阅请求，暂时不执行定时订阅");
            return;
        }
    }
    std::shared_ptr<SubCenterManagerPrivate> keep = self;
    QThreadPool::globalInstance()->start([keep] { keep->reSendSubRequest(); });
}

void SubCenterManagerPrivate::reSendSubRequest()
{
    if (!presenter)
        return;
    SUB_WRITE_GUARD(lock);
    if (connected(Teliq::ConnectStatus)) {
        const QMap<QString, RegisterSubRecord> records = registerRecords;
        for (const RegisterSubRecord &record : records)
            if (record.confirmed == 0)
                sendRegistration(record);
    }
    if (connected(Portiva::ConnectStatus)) {
        const QMap<QString, TopicSubRecord> records = topicRecords;
        QList<TopicSubRecord> batch;
        for (const TopicSubRecord &record : records) {
            if (record.confirmed != 0)
                continue;
            batch.append(record);
            if (batch.size() == 10) {
                sendTopics(batch, SubscribeType::subscribe, true);
                batch.clear();
            }
        }
        if (!batch.isEmpty())
            sendTopics(batch, SubscribeType::subscribe, true);
    }
}

// ---------------------------------------------------------------- centre

SubCenterManager *SubCenterManager::instance()
{
    // Made once, even when several threads ask at the same time; destroyed
    // at process exit.
    static SubCenterManager centre;
    return &centre;
}

SubCenterManager::SubCenterManager()
    : QObject(nullptr)
    , d(std::make_shared<SubCenterManagerPrivate>())
{
    qRegisterMetaType<VxPresenterClass *>("VxPresenterClass*");
    QCoreApplication *app = QCoreApplication::instance();
    QThread *main = app ? app->thread() : nullptr;
    if (main && main != QThread::currentThread()) {
        moveToThread(main);
        QMetaObject::invokeMethod(this, [this] { startResendTimer(); }, Qt::QueuedConnection);
    } else {
        startResendTimer();
    }
}

void SubCenterManager::startResendTimer()
{
    m_timerId = startTimer(kResendIntervalMs, Qt::CoarseTimer);
    // The timer stops with the application's event loop, before the centre
    // itself goes at process exit.
    qAddPostRoutine([] { SubCenterManager::instance()->stopResendTimer(); });
}

void SubCenterManager::stopResendTimer()
{
    if (m_timerId != 0 && thread() == QThread::currentThread())
        killTimer(m_timerId);
    m_timerId = 0;
}

SubCenterManager::~SubCenterManager() = default;

void SubCenterManager::setPresenter(VxPresenterClass *presenter)
{
    d->presenter = presenter;
}

void SubCenterManager::setSender(std::function<int(VxPresenterClass *, CMessageCommon *)> sender)
{
    SUB_WRITE_GUARD(d->lock);
    d->sender = std::move(sender);
}

void SubCenterManager::watch(VxPresenterClass *presenter)
{
    if (!presenter)
        return;
    disconnect(presenter, &VxPresenterClass::signalDestroying, this, &SubCenterManager::slotPluginRemoved);
    connect(presenter, &VxPresenterClass::signalDestroying, this, &SubCenterManager::slotPluginRemoved);
}

int SubCenterManager::addSubRequest(VxPresenterClass *presenter, const QList<QVariantMap> &rows)
{
    if (rows.isEmpty())
        return -1;
    const QString requestType = text(rows.first(), Sec::subscriptionRequestType);
    const QString msgType = text(rows.first(), Sys::msgType);
    if (requestType == SubscribeType::subscribe) {
        if (msgType == Quorix_MsgType::StockExtraInfomation::subscribeRegisterRequest) {
            registerInfo(presenter, rows);
        } else if (msgType == Quorix_MsgType::subscribeTopicRequest) {
            subscribeTopic(presenter, rows);
        } else if (msgType == Quorix_MsgType::multipleSubscribeTopicRequest) {
            subscribeTopics(presenter, rows);
        } else {
            qWarning() << "add Sub Request failed, unknown msgtype" << msgType;
            return -2;
        }
        return 0;
    }
    if (msgType == Quorix_MsgType::StockExtraInfomation::subscribeCancelRequest) {
        cancelRegistration(presenter, rows);
        return 0;
    }
    if (requestType == SubscribeType::unsubscribe) {
        if (msgType == Quorix_MsgType::subscribeTopicRequest) {
            unsubscribeTopic(presenter, rows);
        } else if (msgType == Quorix_MsgType::multipleSubscribeTopicRequest) {
            unsubscribeTopics(presenter, rows);
        } else {
            qWarning() << " unSub Request failed, unknown msgtype" << msgType;
            return -2;
        }
    }
    return 0;
}

void SubCenterManager::registerInfo(VxPresenterClass *presenter, const QList<QVariantMap> &rows)
{
    RegisterSubRecord record;
    record.fromRequest(rows);
    const QString messageId = record.subscribeMessageId;
    const QString key = record.key();
    SUB_WRITE_GUARD(d->lock);
    // Registrations watch their presenter too, so that a destroyed page's
    // registrations are cancelled.
    watch(presenter);
    auto inner = d->registerSubs.find(messageId);
    if (inner != d->registerSubs.end() && inner->contains(key)) {
        qInfo() << "subscribeTeliqRegisterRequest, sub is already exist, key: " << key;
        addHolder((*inner)[key], presenter);
        return;
    }
    const QString id = d->sendRows(rows, Quorix_MsgType::StockExtraInfomation::subscribeRegisterRequest);
    if (!id.isEmpty()) {
        QString &keys = d->registerInFlight[id];
        if (!keys.contains(key))
            keys.append(key);
    }
    addHolder(d->registerSubs[messageId][key], presenter);
    d->registerRecords.insert(key, record);
}

void SubCenterManager::subscribeTopic(VxPresenterClass *presenter, const QList<QVariantMap> &rows)
{
    TopicSubRecord record;
    record.fromRequest(rows);
    const QString topic = record.subscriptionTopic;
    const QString key = record.key();
    SUB_WRITE_GUARD(d->lock);
    auto inner = d->topicSubs.find(topic);
    if (inner != d->topicSubs.end() && inner->contains(key)) {
        qInfo() << "subscribeTopicRequest, sub is already exist, key: " << key;
        addHolder((*inner)[key], presenter);
        watch(presenter);
        return;
    }
    const QString id = d->sendRows(rows, Quorix_MsgType::subscribeTopicRequest);
    if (!id.isEmpty() && !d->topicInFlight[id].contains(key))
        d->topicInFlight[id].append(key);
    addHolder(d->topicSubs[topic][key], presenter);
    d->topicRecords.insert(key, record);
    watch(presenter);
}

void SubCenterManager::subscribeTopics(VxPresenterClass *presenter, const QList<QVariantMap> &rows)
{
    SUB_WRITE_GUARD(d->lock);
    QList<TopicSubRecord> fresh;
    for (int i = 1; i < rows.size(); ++i) {
        TopicSubRecord record;
        record.fromRow(rows.at(i));
        const QString topic = text(rows.at(i), Sys::subscriptionTopic);
        const QString key = record.key();
        SubCenterManagerPrivate::Holders &holders = d->topicSubs[topic][key];
        if (!holders.isEmpty()) {
            qInfo() << "multipleSubscribeTopicRequest, sub is already exist, key: " << key;
            addHolder(holders, presenter);
        } else {
            holders.append(presenter);
            d->topicRecords.insert(key, record);
            fresh.append(record);
        }
        watch(presenter);
    }
    d->sendTopics(fresh, text(rows.first(), Sec::subscriptionRequestType), true);
}

void SubCenterManager::cancelRegistration(VxPresenterClass *presenter, const QList<QVariantMap> &rows)
{
    RegisterSubRecord record;
    record.fromRequest(rows);
    const QString key = record.key();
    SUB_WRITE_GUARD(d->lock);
    bool emptied = false;
    if (!leave(d->registerSubs, record.subscribeMessageId, key, presenter, emptied)) {
        qInfo() << "remove sub request failed, sub is not exist" << pidOf(presenter);
        return;
    }
    qInfo() << "remove sub request" << pidOf(presenter);
    if (emptied) {
        d->registerRecords.remove(key);
        d->sendRows(rows, Quorix_MsgType::StockExtraInfomation::subscribeCancelRequest);
    }
}

void SubCenterManager::unsubscribeTopic(VxPresenterClass *presenter, const QList<QVariantMap> &rows)
{
    TopicSubRecord record;
    record.fromRequest(rows);
    const QString key = record.key();
    SUB_WRITE_GUARD(d->lock);
    bool emptied = false;
    if (!leave(d->topicSubs, record.subscriptionTopic, key, presenter, emptied)) {
        qInfo() << "remove sub request failed, sub is not exist" << pidOf(presenter);
        return;
    }
    qInfo() << "remove sub request" << pidOf(presenter);
    if (emptied) {
        d->topicRecords.remove(key);
        d->sendRows(rows, Quorix_MsgType::subscribeTopicRequest);
    }
}

void SubCenterManager::unsubscribeTopics(VxPresenterClass *presenter, const QList<QVariantMap> &rows)
{
    SUB_WRITE_GUARD(d->lock);
    QList<TopicSubRecord> removed;
    for (int i = 1; i < rows.size(); ++i) {
        TopicSubRecord record;
        record.fromRow(rows.at(i));
        const QString key = record.key();
        bool emptied = false;
        if (!leave(d->topicSubs, text(rows.at(i), Sys::subscriptionTopic), key, presenter, emptied)) {
            qInfo() << "remove sub request failed, sub is not exist" << pidOf(presenter);
            continue;
        }
        qInfo() << "remove sub request" << pidOf(presenter);
        if (emptied) {
            d->topicRecords.remove(key);
            removed.append(record);
        }
    }
    d->sendTopics(removed, text(rows.first(), Sec::subscriptionRequestType), false);
}

void SubCenterManager::slotPluginRemoved(VxPresenterClass *presenter)
{
    qInfo() << "SubCenterManager::slotPluginRemoved";
    if (!presenter)
        return;
    SUB_WRITE_GUARD(d->lock);
    QStringList emptied;
    for (auto m = d->registerSubs.begin(); m != d->registerSubs.end(); ++m) {
        for (auto k = m->begin(); k != m->end(); ++k) {
            if (!k->contains(presenter))
                continue;
            qInfo() << "remove sub request, key:" << k.key();
            k->removeAll(presenter);
            if (!k->isEmpty())
                continue;
            emptied.append(k.key());
            if (!d->presenter)
                continue;
            const QList<QVariantMap> rows = d->registerRecords.value(k.key()).toRows();
            CPackMessageCommon pack;
            pack.SetCurrentRow(0);
            pack.AddVaule(Sys::msgType, Quorix_MsgType::StockExtraInfomation::subscribeCancelRequest);
            for (int i = 0; i < rows.size(); ++i) {
                pack.AddRowVaule(rows.at(i));
                if (i + 1 < rows.size())
                    pack.AddRow();
            }
            pack.SetCurrentRow(0);
            d->post(Quorix_MsgType::StockExtraInfomation::subscribeCancelRequest, pack.GetPackedMsg(false));
        }
    }
    for (const QString &key : qAsConst(emptied)) {
        d->registerRecords.remove(key);
        for (auto m = d->registerSubs.begin(); m != d->registerSubs.end(); ++m)
            m->remove(key);
    }

    emptied.clear();
    for (auto t = d->topicSubs.begin(); t != d->topicSubs.end(); ++t) {
        for (auto k = t->begin(); k != t->end(); ++k) {
            if (!k->contains(presenter))
                continue;
            qInfo() << "remove sub request, key:" << k.key();
            k->removeAll(presenter);
            if (k->isEmpty())
                emptied.append(k.key());
        }
    }
    QList<TopicSubRecord> removed;
    for (const QString &key : qAsConst(emptied))
        removed.append(d->topicRecords.value(key));
    d->sendTopics(removed, SubscribeType::unsubscribe, false);
    for (const QString &key : qAsConst(emptied)) {
        d->topicRecords.remove(key);
        for (auto t = d->topicSubs.begin(); t != d->topicSubs.end(); ++t)
            t->remove(key);
    }
}

void SubCenterManager::ProcAsyncCallBack(int result, QString, QVariant, QVariant body)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    unpack.SetCurrentRow(0);
    const QString id = unpack.GetValue(Sys::clientMsgID, QString()).toString();
    const bool accepted = result == 0
                          && unpack.GetValue(Sys::requestExeStatus, QVariant())
                                 == QVariant(Quorix_Values::RequestExeStatus::success);
    SUB_WRITE_GUARD(d->lock);
    auto reg = d->registerInFlight.find(id);
    if (reg != d->registerInFlight.end()) {
        if (accepted) {
            auto record = d->registerRecords.find(reg.value());
            if (record != d->registerRecords.end())
                record->confirmed = 1;
        }
        d->registerInFlight.erase(reg);
        return;
    }
    auto topics = d->topicInFlight.find(id);
    if (topics == d->topicInFlight.end())
        return;
    if (accepted) {
        for (const QString &key : topics.value()) {
            auto record = d->topicRecords.find(key);
            if (record != d->topicRecords.end())
                record->confirmed = 1;
        }
    }
    d->topicInFlight.erase(topics);
}

void SubCenterManager::OnPortivaConnectStatusChanged(QVariant state)
{
    if (state.toString() == NET_STATE::CONNECTED) {
        SubCenterManagerPrivate::callReSendThread(d);
        return;
    }
    SUB_WRITE_GUARD(d->lock);
    d->topicInFlight.clear();
    for (TopicSubRecord &record : d->topicRecords)
        record.confirmed = 0;
}

void SubCenterManager::OnTeliqConnectStatusChanged(QVariant state)
{
    if (state.toString() == NET_STATE::CONNECTED) {
        SubCenterManagerPrivate::callReSendThread(d);
        return;
    }
    SUB_WRITE_GUARD(d->lock);
    d->registerInFlight.clear();
    for (RegisterSubRecord &record : d->registerRecords)
        record.confirmed = 0;
}

void SubCenterManager::timerEvent(QTimerEvent *)
{
    SubCenterManagerPrivate::callReSendThread(d);
}
