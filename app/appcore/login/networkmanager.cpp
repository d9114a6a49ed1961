#include "networkmanager.h"

#include <vxappfolder/appfolder.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

namespace {

const QString kAgreementKey = QStringLiteral("userAgreementID");
const QString kPrivacyKey = QStringLiteral("privacyPolicyID");
const QString kAgreementFile = QStringLiteral("agreementLicense.pdf");
const QString kPrivacyFile = QStringLiteral("privacyPolicy.pdf");

QString readId(QSettings &cfg, const QString &key)
{
    // Written with this spelling; the capitalised one is read as well.
    const QVariant v = cfg.value(key);
    if (v.isValid())
        return v.toString();
    return cfg.value(key.left(1).toUpper() + key.mid(1)).toString();
}

} // namespace

NetworkManager *NetworkManager::instance()
{
    static NetworkManager *manager = new NetworkManager;
    return manager;
}

NetworkManager::NetworkManager(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    readConfig();
}

NetworkManager::~NetworkManager() = default;

QString NetworkManager::configPath()
{
    return AppFolder::filePath(QStringLiteral("vxupdate.cfg"));
}

QString NetworkManager::documentFolder()
{
    return AppFolder::filePath(QStringLiteral("res/pdf"));
}

void NetworkManager::readConfig()
{
    if (!QFileInfo::exists(configPath())) {
        qDebug() << "NetworkManager::readConfig" << "read config file failed";
        return;
    }
    QSettings cfg(configPath(), QSettings::IniFormat);
    cfg.setIniCodec("UTF-8");
    QMutexLocker locker(&stateLock);
    serverUrl = cfg.value(QStringLiteral("serverUrl")).toString();
    curUserAgreementID = readId(cfg, kAgreementKey);
    curPrivacyPolicyID = readId(cfg, kPrivacyKey);
}

void NetworkManager::readLocalPolicyIDs(QString &userAgreementId, QString &privacyPolicyId)
{
    if (!QFileInfo::exists(configPath()))
        return;
    QSettings cfg(configPath(), QSettings::IniFormat);
    cfg.setIniCodec("UTF-8");
    userAgreementId = readId(cfg, kAgreementKey);
    privacyPolicyId = readId(cfg, kPrivacyKey);
}

void NetworkManager::saveNewPolicyID(const QString &key, const QString &id)
{
    if (!QFileInfo::exists(configPath()))
        return;
    QSettings cfg(configPath(), QSettings::IniFormat);
    cfg.setIniCodec("UTF-8");
    cfg.setValue(key, id);
}

bool NetworkManager::judgeLocalFileExist()
{
    const QDir dir(documentFolder());
    const bool present = dir.exists(kAgreementFile) && dir.exists(kPrivacyFile);
    if (!present)
        qDebug() << "NetworkManager::judgeLocalFileExist" << "get local file failed" << dir.path();
    return present;
}

bool NetworkManager::isCurrent(const QString &recorded, const QString &reported)
{
    if (recorded.isEmpty())
        return false;
    bool a = false;
    bool b = false;
    const qlonglong r = recorded.toLongLong(&a);
    const qlonglong n = reported.toLongLong(&b);
    if (a && b)
        return r >= n;
    return reported.isEmpty() || recorded == reported;
}

bool NetworkManager::comparePolicyVersion(const QString &userAgreementId, const QString &privacyPolicyId)
{
    if (!judgeLocalFileExist())
        return false;
    QString agreement;
    QString privacy;
    readLocalPolicyIDs(agreement, privacy);
    qInfo() << "compare policy version" << "local userAgreementID" << agreement << "new userAgreementID"
            << userAgreementId << "local privacyPolicyID" << privacy << "new privacyPolicyID" << privacyPolicyId;
    return agreement == userAgreementId && privacy == privacyPolicyId;
}

bool NetworkManager::isAcceptableDocument(int httpStatus, const QByteArray &body)
{
    return httpStatus == 200 && body.startsWith("%PDF-") && body.size() <= kMaxDocumentBytes;
}

bool NetworkManager::isDownloading()
{
    QMutexLocker locker(&stateLock);
    return m_userAgreementPending || m_privacyPolicyPending;
}

bool NetworkManager::userAgreementPending()
{
    QMutexLocker locker(&stateLock);
    return m_userAgreementPending;
}

bool NetworkManager::privacyPolicyPending()
{
    QMutexLocker locker(&stateLock);
    return m_privacyPolicyPending;
}

QString NetworkManager::statusMessage()
{
    QMutexLocker locker(&messageLock);
    return m_statusMessage;
}

void NetworkManager::setStatusMessage(const QString &text)
{
    {
        QMutexLocker locker(&messageLock);
        m_statusMessage = text;
    }
    emit signal_downLoadTimeOut(text);
}

QNetworkReply *NetworkManager::get(const QString &path, const char *what, const QString &timeoutText)
{
    QString base;
    {
        QMutexLocker locker(&stateLock);
        base = serverUrl;
    }
    const QUrl url(base + path);
    qDebug() << what << "send request to " << url;
    QNetworkReply *reply = m_manager->get(QNetworkRequest(url));
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, reply, what, timeoutText] {
        if (!reply->isRunning())
            return;
        qWarning() << what << "Request timed out, aborting...";
        reply->abort();
        setStatusMessage(timeoutText);
    });
    timer->start(m_timeoutMs);
    return reply;
}

void NetworkManager::getNewVersionIDs()
{
    QNetworkReply *reply = get(QStringLiteral("/getNewVersionIDs"), "getNewVersionIDs",
                               QStringLiteral("用户协议/隐私政策更新超时，请关注您的网络状态，如有问题可联系澄衡期货客服人员。"));
    setStatusMessage(QStringLiteral("正在获取用户协议/隐私政策最新版本……"));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        handleVersionResponse(reply);
        reply->deleteLater();
    });
}

void NetworkManager::handleVersionResponse(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "handleResponse Error: " << reply->errorString();
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    if (!doc.isObject()) {
        setStatusMessage(QStringLiteral("用户协议/隐私政策获取错误，请重新登录或联系澄衡期货客服人员。"));
        qWarning() << "handleResponse Invalid JSON!";
    } else {
        setStatusMessage(QString());
        QMutexLocker locker(&stateLock);
        newUserAgreementID = doc.object().value(kAgreementKey).toString();
        newPrivacyPolicyID = doc.object().value(kPrivacyKey).toString();
        const bool present = judgeLocalFileExist();
        qDebug() << "handleResponse curUserAgreementID:" << curUserAgreementID << "newUserAgreementID:"
                 << newUserAgreementID << "curPrivacyPolicyID:" << curPrivacyPolicyID << "newPrivacyPolicyID:"
                 << newPrivacyPolicyID << "filesExist:" << present;
        if (present && isCurrent(curUserAgreementID, newUserAgreementID)) {
            m_userAgreementPending = false;
            decidePrivacyPolicyLocked();
        } else {
            m_userAgreementPending = true;
            QMetaObject::invokeMethod(this, &NetworkManager::downloadUserAgreement, Qt::QueuedConnection);
        }
    }
    QMutexLocker locker(&stateLock);
    emitEnableIfDoneLocked();
}

void NetworkManager::decidePrivacyPolicyLocked()
{
    if (judgeLocalFileExist() && isCurrent(curPrivacyPolicyID, newPrivacyPolicyID)) {
        m_privacyPolicyPending = false;
    } else {
        m_privacyPolicyPending = true;
        QMetaObject::invokeMethod(this, &NetworkManager::downloadPrivacyPolicy, Qt::QueuedConnection);
    }
}

void NetworkManager::emitEnableIfDoneLocked()
{
    if (!m_userAgreementPending && !m_privacyPolicyPending)
        QMetaObject::invokeMethod(this, &NetworkManager::signal_enableLogin, Qt::QueuedConnection);
}

void NetworkManager::downloadUserAgreement()
{
    QNetworkReply *reply = get(QStringLiteral("/downloadUserAgreement"), "downloadUserAgreement",
                               QStringLiteral("用户协议更新超时，请关注您的网络状态，如有问题可联系澄衡期货客服人员。"));
    qInfo() << "NetworkManager::downloadUserAgreement" << "用户协议更新中……";
    setStatusMessage(QStringLiteral("用户协议更新中……"));
    connect(reply, &QNetworkReply::downloadProgress, this, &NetworkManager::signal_downLoadProgress);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        handleDownloadResponse(reply);
        {
            QMutexLocker locker(&stateLock);
            decidePrivacyPolicyLocked();
            emitEnableIfDoneLocked();
        }
        reply->deleteLater();
    });
}

void NetworkManager::downloadPrivacyPolicy()
{
    QNetworkReply *reply = get(QStringLiteral("/downloadPrivacyPolicy"), "downloadPrivacyPolicy",
                               QStringLiteral("隐私政策更新超时，请关注您的网络状态，如有问题可联系澄衡期货客服人员。"));
    qInfo() << "NetworkManager::downloadPrivacyPolicy" << "隐私政策更新中……";
    setStatusMessage(QStringLiteral("隐私政策更新中……"));
    connect(reply, &QNetworkReply::downloadProgress, this, &NetworkManager::signal_downLoadProgress);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        handleDownloadResponse(reply);
        reply->deleteLater();
    });
}

void NetworkManager::handleDownloadResponse(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "handleResponse Error: " << reply->errorString();
        setStatusMessage(reply->errorString());
        return;
    }
    const QString path = reply->url().path();
    const bool agreement = path.contains(QLatin1String("UserAgreement"));
    if (!agreement && !path.contains(QLatin1String("PrivacyPolicy")))
        return;
    const QByteArray body = reply->read(kMaxDocumentBytes + 1);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!isAcceptableDocument(status, body)) {
        qWarning() << "handleResponse not a document:" << path << status << body.size();
        setStatusMessage(QStringLiteral("保存最新协议失败，失败原因：%1").arg(QStringLiteral("文件无效")));
        return;
    }
    QDir().mkpath(documentFolder());
    const QString target = documentFolder() + QLatin1Char('/') + (agreement ? kAgreementFile : kPrivacyFile);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
        qWarning() << "handleResponse Failed to save file:" << file.errorString();
        setStatusMessage(QStringLiteral("保存最新协议失败，失败原因：%1").arg(file.errorString()));
        return;
    }
    {
        QMutexLocker locker(&stateLock);
        if (agreement) {
            saveNewPolicyID(kAgreementKey, newUserAgreementID);
            m_userAgreementPending = false;
        } else {
            saveNewPolicyID(kPrivacyKey, newPrivacyPolicyID);
            m_privacyPolicyPending = false;
        }
    }
    setStatusMessage(QString());
    qDebug() << "handleResponse File saved to:" << target;
    QMutexLocker locker(&stateLock);
    emitEnableIfDoneLocked();
}
