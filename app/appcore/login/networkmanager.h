#pragma once

#include "../appcore_global.h"

#include <QMutex>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Keeps the user agreement and the privacy policy of the installation
// current: asks the document service for the current version ids, compares
// them with the ids recorded in "vxupdate.cfg" and the files in "res/pdf",
// downloads what is missing or outdated and records the new ids. Lives in a
// worker thread of the login screen; the pending flags and the status text
// are read from the GUI thread.
class APPCORE_EXPORT NetworkManager : public QObject
{
    Q_OBJECT
public:
    static NetworkManager *instance();
    explicit NetworkManager(QObject *parent = nullptr);
    ~NetworkManager() override;

    static QString configPath();
    static QString documentFolder();
    // Both recorded ids as the file stands now; unchanged when it is missing.
    static void readLocalPolicyIDs(QString &userAgreementId, QString &privacyPolicyId);
    static void saveNewPolicyID(const QString &key, const QString &id);
    // Both documents ("agreementLicense.pdf", "privacyPolicy.pdf") exist.
    static bool judgeLocalFileExist();
    // A recorded id is current against a reported one: as numbers when
    // both are whole numbers, else when they are equal.
    static bool isCurrent(const QString &recorded, const QString &reported);
    // Documents present and both recorded ids equal the given ones.
    bool comparePolicyVersion(const QString &userAgreementId, const QString &privacyPolicyId);
    // A download is kept only when it is a PDF of at most this size.
    static constexpr qint64 kMaxDocumentBytes = 20 * 1024 * 1024;
    static bool isAcceptableDocument(int httpStatus, const QByteArray &body);

    bool isDownloading();
    bool userAgreementPending();
    bool privacyPolicyPending();
    QString statusMessage();
    void setTimeout(int ms) { m_timeoutMs = ms; }

public slots:
    void readConfig();
    void getNewVersionIDs();
    void downloadUserAgreement();
    void downloadPrivacyPolicy();

signals:
    void signal_downLoadProgress(qint64 cur, qint64 total);
    void signal_downLoadTimeOut(const QString &errorMsg);
    void signal_enableLogin();

private slots:
    void handleVersionResponse(QNetworkReply *reply);
    void handleDownloadResponse(QNetworkReply *reply);

private:
    QNetworkReply *get(const QString &path, const char *what, const QString &timeoutText);
    void setStatusMessage(const QString &text);
    void decidePrivacyPolicyLocked();
    void emitEnableIfDoneLocked();

    QNetworkAccessManager *m_manager = nullptr;
    QString serverUrl;
    QMutex stateLock;
    QString curUserAgreementID;
    QString curPrivacyPolicyID;
    QString newUserAgreementID;
    QString newPrivacyPolicyID;
    bool m_userAgreementPending = true;
    bool m_privacyPolicyPending = true;
    QMutex messageLock;
    QString m_statusMessage;
    int m_timeoutMs = 10000;
};
