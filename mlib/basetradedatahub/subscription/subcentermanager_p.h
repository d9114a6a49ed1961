#pragma once

#include <basetradedatahub/basetradedatahub_global.h>

#include <QList>
#include <QMap>
#include <QPointer>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class CMessageCommon;
class VxPresenterClass;

// One filter of a topic subscription. Its name is "key==value" (strict),
// "key^<value" (prefix) or the bare key for any other match type; a name
// read back gives the same entry.
struct BASETRADEDATAHUB_EXPORT SubFilterEntry
{
    QString listSeparator = QStringLiteral(",");
    QString strictOperator = QStringLiteral("==");
    QString prefixOperator = QStringLiteral("^<");
    QString fieldKey;
    QString fieldValue;
    QString matchType;

    QString name() const;
    static SubFilterEntry fromName(const QString &name);
};

// A topic subscription of the trading gateway.
struct BASETRADEDATAHUB_EXPORT TopicSubRecord
{
    QString pairSeparator = QStringLiteral("#");
    QString valueSeparator = QStringLiteral("=");
    QString filterSeparator = QStringLiteral("&");
    qint32 confirmed = 0;
    QString subscriptionTopic;
    QString userID;
    QString investorAccount;
    QString productAccount;
    QString assetAccount;
    QString tradingAccount;
    QMap<QString, SubFilterEntry> filters;

    QString key() const;
    QVariantMap toRowMap() const;
    // From the rows of a single-topic request: row 0 the subscription, every
    // further row one filter (under its filterKey field).
    void fromRequest(const QList<QVariantMap> &rows);
    // From one row of a multiple-topic request.
    void fromRow(const QVariantMap &row);

private:
    void fromFields(const QVariantMap &row);
    QString filterNames() const;
};

// A registration with the information system.
struct BASETRADEDATAHUB_EXPORT RegisterSubRecord
{
    QString pairSeparator = QStringLiteral("#");
    QString valueSeparator = QStringLiteral("=");
    qint32 confirmed = 0;
    QString subscribeMessageId;
    QString userID;
    QString assistId;
    QStringList filterConditions;

    QString key() const;
    QList<QVariantMap> toRows() const;
    void fromRequest(const QList<QVariantMap> &rows);
};

// The tables of the subscription centre and its resend pass.
class BASETRADEDATAHUB_EXPORT SubCenterManagerPrivate
{
public:
    using Holders = QList<VxPresenterClass *>;
    // How a request reaches the back end: the presenter's sendRequest_Async
    // unless a test puts its own sender here.
    using Sender = std::function<int(VxPresenterClass *, CMessageCommon *)>;

    QPointer<VxPresenterClass> presenter;
    QMap<QString, QMap<QString, Holders>> registerSubs;
    QMap<QString, QString> registerInFlight;
    QMap<QString, RegisterSubRecord> registerRecords;
    QReadWriteLock lock;
    QMap<QString, QMap<QString, Holders>> topicSubs;
    QMap<QString, QStringList> topicInFlight;
    QMap<QString, TopicSubRecord> topicRecords;
    Sender sender;

    // Starts a resend pass on the global pool unless a request is in flight;
    // `self` keeps the tables alive while the pass runs.
    static void callReSendThread(const std::shared_ptr<SubCenterManagerPrivate> &self);
    void reSendSubRequest();

    // Sends the caller's rows as they are; gives the clientMsgID sent
    // (empty when nothing went out).
    QString sendRows(const QList<QVariantMap> &rows, const QString &msgType);
    // One multiple-topic request for the records; gives its clientMsgID.
    QString sendTopics(const QList<TopicSubRecord> &records, const QString &requestType, bool track);
    void sendRegistration(const RegisterSubRecord &record);
    // Hands a packed body to the sending presenter; false when refused.
    bool post(const QString &msgType, const QVariant &body);
};
