#pragma once

#include <basetradedatahub/basetradedatahub_global.h>

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <mutex>

class CMessageCommon;
class VxPresenterClass;

// The flow limit and the daily files of the operations alarms. Calls are
// serialised by one mutex: the exported entry may be called from any thread.
class BASETRADEDATAHUB_EXPORT WarningReportManagerPrivate
{
public:
    using Clock = std::function<QDateTime()>;
    using Sender = std::function<int(VxPresenterClass *, CMessageCommon *)>;

    // The clock defaults to the local time; the sender to the presenter's
    // sendRequest_Async.
    explicit WarningReportManagerPrivate(Clock clock = Clock(), Sender sender = Sender());

    void ReportWarning(const QVariantMap &alarm);
    void setPresenter(VxPresenterClass *presenter);

    // The daily file of a date (empty when the login cannot name a folder).
    QString reportFile(const QDate &date) const;
    QString reportDir() const { return m_reportDir; }

    // The folder of the daily files below the user's work folder; empty when
    // the login name is not exactly one path segment.
    static QString reportDirFor(const QString &loginAccount);

private:
    QString forwardedText(const QVariantMap &alarm) const;
    void send(const QVariantMap &alarm);
    void writeToFile(const QVariantMap &alarm, const QDateTime &now);

    QPointer<VxPresenterClass> m_presenter;
    QString m_clientTag = QStringLiteral("[KestrunClient]");
    int m_flowLimit = 10;
    int m_flowWindowMs = 10000;
    QDateTime m_windowStart;
    int m_currentCount = 0;
    QString m_reportDir;
    QStringList m_windowInfos;

    Clock m_clock;
    Sender m_sender;
    std::mutex m_mutex;
};
