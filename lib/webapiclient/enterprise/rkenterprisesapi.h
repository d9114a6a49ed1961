#pragma once

#include "../news/rkmessageinfo.h"
#include "../webapiclient_global.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>

enum MessageType {
    GetMessages = 0,
    UnreadCount = 1,
    SetUserSub = 2,
    MessagesLatest = 3,
    SetMessageStatus = 4,
    UserSubEnterprises = 5,
    SaveUsersettings = 6,
    GetUsersettings = 7
};
Q_DECLARE_METATYPE(MessageType)

// A message query.
struct tagRequsetMsg
{
    QString keyword;
    QString startDate;
    QString endDate;
    qint32 pageNo = 1;
    qint32 pageSize = 20;
    QString readStatus = QStringLiteral("ALL");
    qint32 messageType = 0;
};

// One subscribed company.
struct tagAttentionInfo
{
    QDateTime uTime;
    QString companyName;
    QString spare3;
    QString spare4;
    QString spare5;
    QString companyId;
};

// The enterprise message client on the user-job service: messages, unread
// counts, subscriptions and user settings. The requests carry the
// application token in their query and go to https addresses only (http on
// loopback); no log line shows the token.
class WEBAPICLIENT_EXPORT RkEnterprisesApi : public QObject
{
    Q_OBJECT

public:
    static RkEnterprisesApi *instance();

    void getMessages(const tagRequsetMsg &request);
    void getUserSubEnterprises(const tagRequsetMsg &request);
    void getMessagesLatest(qint64 minSequence, qint32 messageType, qint32 limit);
    void getMessagesUnreadCount(qint32 messageType);
    void setMessageStatus(const QStringList &messages, const QString &action);
    void setUserSub(const QString &objectId, const QString &subType, const QString &action);
    void getUsersettings(const QString &cfgType);
    void saveUsersettings(const QString &desc, const QString &cfgType, const QString &cfgTypeName);

    QList<tagAttentionInfo> getAttentionList() const { return m_attention; }
    QList<tagMessageInfo> getLeastMsgList() const { return m_latest; }
    QMap<qint32, qint32> getUnreadeMap() const { return m_unread; }
    qint64 getMaxSeqNum() const { return mSequenceNum; }
    void removeCompanyItem(const QString &companyId);

    // The address of a message query (public for its users' logs and tests).
    QUrl getMessageReuqestString(const tagRequsetMsg &request, const QString &service, bool withStatus) const;

signals:
    void signalDataChanged(MessageType type, const QByteArray &resData, const QVariant &var = QVariant());

private slots:
    void parseAttentionCmp(const QByteArray &res);
    void parseUnreadMsg(const QByteArray &res);
    void parseLeastMsg(const QByteArray &res);

private:
    RkEnterprisesApi();
    QUrl getFixedArguments(const QString &service, const QList<QPair<QString, QString>> &more = {}) const;
    template<typename Handler>
    void send(const QUrl &url, Handler handler);
    void requestSubscriptions(const tagRequsetMsg &request);

    QList<tagAttentionInfo> m_attention;
    QMap<qint32, qint32> m_unread;
    QList<tagMessageInfo> m_latest;
    qint64 mSequenceNum = -1;
};
