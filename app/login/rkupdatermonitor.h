#pragma once

#include "login_global.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// How urgent an update is.
enum UnpdateLevel : qint32 {
    UnpdateLevelNone = 0,
    UnpdateLevelAvailable = 1,
    UnpdateLevelForced = 2,
};

// One update as the update service describes it, with full download
// addresses.
struct STUpdateInfo
{
    QString lastVersion;
    QStringList packages;
    QMap<QString, QString> updates;
    QStringList removes;
    UnpdateLevel level = UnpdateLevelNone;
    QStringList deltapackages;
    qint64 totalSize = 0;
    QStringList scripts;
};

Q_DECLARE_METATYPE(UnpdateLevel)
Q_DECLARE_METATYPE(STUpdateInfo)

// The client of the data terminal's update service: asks whether a newer
// release exists for this version, turns the answer into an update
// description, records the newest version in <app>/crkupdate.ini and
// announces the result.
//
// Queries go only to https addresses (http only to loopback hosts); a
// redirection is followed under the same rule, at most five times per
// query.
class LOGIN_EXPORT RkUpdaterMonitor : public QObject
{
    Q_OBJECT

public:
    enum RunState { Running = 0, Paused = 1, Stopped = 2 };

    explicit RkUpdaterMonitor(QObject *parent = nullptr);
    ~RkUpdaterMonitor() override;

    void setQueryUrl(const QString &url) { m_queryUrl = url; }
    QString queryUrl() const { return m_queryUrl; }
    void setDownloadUrl(const QString &url) { m_downloadUrl = url; }
    QString downloadUrl() const { return m_downloadUrl; }
    void setCurrentVersion(const QString &version) { m_currentVersion = version; }
    QString currentVersion() const { return m_currentVersion; }
    // The network manager of the queries (the monitor's own by default; not
    // taken over).
    void setNetworkManager(QNetworkAccessManager *manager);

    RunState runState() const { return m_state; }
    QTimer *timer() const { return m_timer; }
    STUpdateInfo updateInfo() const { return m_info; }

    // Writes the version into [RKVERSION] version of <app>/crkupdate.ini when
    // that file exists; false otherwise.
    bool saveVersion(const QString &version);

    // The query address for a query address and version.
    static QString buildQuery(const QString &queryUrl, const QString &version);
    // Most redirections followed for one query.
    static const int MaxRedirects = 5;
    // Forgets that an answer has come (tests).
    static void resetFirstAnswer();

signals:
    void signalUpdateFeedBack(UnpdateLevel level, bool bFirst, bool hasUpdate);
    void signalUpdateNow(const STUpdateInfo &msg);
    void signalShowMsg(const QString &msg);
    void signalFirstUpdate(bool first);
    void signalError();

public slots:
    void start();
    void pause();
    void resume();
    void stop();
    void updateCFG();

private slots:
    void replyFinished(QNetworkReply *reply);

private:
    void get(const QUrl &url, int redirects);
    void fail(const QString &text);
    void parseAnswer(const QByteArray &body);
    QString withBase(QString entry) const;

    QNetworkAccessManager *m_manager = nullptr;
    RunState m_state = Stopped;
    STUpdateInfo m_info;
    QString m_currentVersion;
    QString m_queryUrl;
    QString m_downloadUrl;
    QTimer *m_timer = nullptr;
};
