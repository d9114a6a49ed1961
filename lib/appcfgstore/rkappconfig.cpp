#include "rkappconfig.h"
#include "rkjsontemplate.h"
#include "rkserviceconfig.h"
#include "rksignmanager.h"

#include <vxappfolder/appfolder.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcore.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QSettings>
#include <QSysInfo>
#include <QTextCodec>
#include <QTimer>
#include <QTimerEvent>

#include <atomic>

namespace {

std::atomic<int> g_exportFailures{0};

QString nowSeconds()
{
    return QString::number(QDateTime::currentSecsSinceEpoch());
}

RkApplication *rkApp()
{
    return qobject_cast<RkApplication *>(QCoreApplication::instance());
}

// A set but empty text stays set (its header is then sent empty).
QString keepSet(const QString &text)
{
    return text.isNull() ? QString(0, QChar()) : text;
}

QByteArray headerValue(const QString &text)
{
    QByteArray value = text.toUtf8();
    if (value.isNull())
        value = QByteArray("");
    return value;
}

} // namespace

RkAppConfig *RkAppConfig::instance()
{
    static RkAppConfig *config = new RkAppConfig;
    return config;
}

RkAppConfig::RkAppConfig()
{
    m_tokenAddonMap.clear();
    if (RkApplication *app = rkApp()) {
        m_appId = app->appId();
        m_appKey = app->appKey();
        m_productId = app->productId();
    }
    // The application token is asked for as soon as the identity is known;
    // its first answer starts the renewal.
    if (!m_appId.isEmpty() && !m_appKey.isEmpty())
        QTimer::singleShot(0, this, &RkAppConfig::requestAppToken);
}

RkAppConfig::~RkAppConfig()
{
    stopTimer(m_appTimer);
}

QString RkAppConfig::getAppToken() const
{
    QMutexLocker lock(&m_mutex);
    return m_appToken.token;
}

int RkAppConfig::getAppTokenExpiresin() const
{
    QMutexLocker lock(&m_mutex);
    return m_appToken.duration;
}

QString RkAppConfig::getUserToken() const
{
    QMutexLocker lock(&m_mutex);
    return m_userToken.token;
}

QString RkAppConfig::getProuctId() const
{
    QMutexLocker lock(&m_mutex);
    return m_productId;
}

USERINFO RkAppConfig::getUserInfo() const
{
    QMutexLocker lock(&m_mutex);
    return m_userInfo;
}

QMap<QString, QString> RkAppConfig::getTokenAddonMap() const
{
    QMutexLocker lock(&m_mutex);
    return m_tokenAddonMap;
}

QString RkAppConfig::getMacOsAddress() const
{
    return RkCore::instance()->getMacAddress();
}

QString RkAppConfig::getHostIpAddress() const
{
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address != QHostAddress(QHostAddress::LocalHost) && address.toIPv4Address() != 0)
            return address.toString();
    }
    return QStringLiteral("127.0.0.1");
}

QString RkAppConfig::getCurrentVersion() const
{
    QDir dir(AppFolder::path());
    while (!dir.exists(QStringLiteral("crkupdate.cfg"))) {
        if (!dir.cdUp()) {
            qCDebug(appcfgstoreLog) << "配置文件丢失";
            return QStringLiteral("0.0.0");
        }
    }
    const QString file = QFileInfo(dir.filePath(QStringLiteral("crkupdate.cfg"))).absoluteFilePath();
    qCDebug(appcfgstoreLog) << "gCfgFilePath:" << file;
    QSettings settings(file, QSettings::IniFormat);
    settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
    const QString version = settings.value(QStringLiteral("RKVERSION/version"), QStringLiteral("0.0.0")).toString();
    qCDebug(appcfgstoreLog) << "当前版本:" << version;
    return version;
}

QString RkAppConfig::getAppInforamation() const
{
    QMap<QString, QString> map;
    {
        QMutexLocker lock(&m_mutex);
        map.insert(QStringLiteral("appId"), m_appId);
    }
    map.insert(QStringLiteral("appname"), QCoreApplication::applicationName());
    map.insert(QStringLiteral("deveId"), RkCore::instance()->getDeviceId());
    map.insert(QStringLiteral("appversion"), QCoreApplication::applicationVersion());
    map.insert(QStringLiteral("organization"), QCoreApplication::organizationName());
    map.insert(QStringLiteral("uploadtime"),
               QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")));
    map.insert(QStringLiteral("ip"), getHostIpAddress());
    map.insert(QStringLiteral("hostname"), QSysInfo::machineHostName());
    RkSignManager signer;
    return signer.mapToJson(map);
}

bool RkAppConfig::canExport(const QString &moduleCode) const
{
    QMutexLocker lock(&m_mutex);
    for (const QJsonValue &entry : m_exportAuthority) {
        if (entry.toObject().value(QStringLiteral("RESOURCE_CODE")).toString() == moduleCode)
            return true;
    }
    return false;
}

void RkAppConfig::setUserInfo(const USERINFO &info)
{
    USERINFO stored;
    int duration = 0;
    {
        QMutexLocker lock(&m_mutex);
        m_userInfo = USERINFO();
        m_userInfo = info;
        m_userInfo.token = keepSet(info.token);
        m_userToken.token = m_userInfo.token;
        stored = m_userInfo;
        duration = m_userToken.duration;
    }
    RkUser::instance()->setBasicInfo(stored);
    restartTimer(m_userTimer, m_userInterval, duration);
}

void RkAppConfig::setAppSkey(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    if (key != m_appKey)
        m_appKey = key;
}

void RkAppConfig::setProductId(const QString &id)
{
    QMutexLocker lock(&m_mutex);
    if (id != m_productId)
        m_productId = id;
}

void RkAppConfig::setServerDateTime(const QDateTime &dateTime)
{
    QMutexLocker lock(&m_mutex);
    m_serverDateTime = dateTime;
}

void RkAppConfig::addHeaders(QNetworkRequest &request) const
{
    QMutexLocker lock(&m_mutex);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("kmz-language"), QByteArrayLiteral("zh_cn"));
    if (!m_appToken.token.isNull())
        request.setRawHeader(QByteArrayLiteral("kmz-token"), headerValue(m_appToken.token));
    if (!m_userToken.token.isNull())
        request.setRawHeader(QByteArrayLiteral("user-token"), headerValue(m_userToken.token));
}

int RkAppConfig::renewalInterval(int durationSeconds)
{
    return qMax(5000, int(qint64(durationSeconds) * 1000 * 8 / 10));
}

void RkAppConfig::setRetryDelays(int tokenMs, int exportMs)
{
    m_tokenRetryMs = tokenMs;
    m_exportRetryMs = exportMs;
}

void RkAppConfig::setRenewalInterval(int ms)
{
    m_fixedInterval = ms;
}

int RkAppConfig::exportFailureCount()
{
    return g_exportFailures.load();
}

QString RkAppConfig::signFlag(const QString &timestamp) const
{
    QString appId, key;
    {
        QMutexLocker lock(&m_mutex);
        appId = m_appId;
        key = m_appKey;
    }
    return RkSignManager::md5Hex(QLatin1String("appId=") + appId + QLatin1String("&timestamp=")
                                 + timestamp + key);
}

bool RkAppConfig::parseToken(const QByteArray &body, Token &token)
{
    const QJsonObject top = QJsonDocument::fromJson(body).object();
    if (top.isEmpty()) {
        qCWarning(appcfgstoreLog) << "parse app token failed,format error!";
        return false;
    }
    const QJsonObject result = top.value(QStringLiteral("result")).toObject();
    if (result.isEmpty()) {
        qCWarning(appcfgstoreLog) << "parse token failed,result obj is empty";
        return false;
    }
    const QJsonObject data = result.value(QStringLiteral("data")).toObject();
    if (data.isEmpty()) {
        qCWarning(appcfgstoreLog) << "parse token failed,data obj is empty";
        return false;
    }
    const QJsonValue value = data.value(QStringLiteral("token"));
    if (value.isNull()) {
        qCWarning(appcfgstoreLog) << "parse token failed,token obj is empty";
        return false;
    }
    token.token = keepSet(value.toString());
    token.duration = data.value(QStringLiteral("duration")).toInt();
    return true;
}

QNetworkAccessManager *RkAppConfig::newManager()
{
    auto *manager = new QNetworkAccessManager;
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    return manager;
}

QNetworkRequest RkAppConfig::tokenRequest(const QUrl &url) const
{
    QNetworkRequest request(url);
    RkRequestText::prepare(request);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return request;
}

void RkAppConfig::restartTimer(int &timerId, int &interval, int durationSeconds)
{
    stopTimer(timerId);
    interval = m_fixedInterval > 0 ? m_fixedInterval : renewalInterval(durationSeconds);
    timerId = startTimer(interval, Qt::CoarseTimer);
}

void RkAppConfig::stopTimer(int &timerId)
{
    if (timerId != 0) {
        killTimer(timerId);
        timerId = 0;
    }
}

void RkAppConfig::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_appTimer) {
        requestAppToken();
    } else if (event->timerId() == m_userTimer) {
        // The answer restarts the timer; without a user there is nothing to renew.
        stopTimer(m_userTimer);
        if (!getUserToken().isEmpty())
            requestUserToken();
    }
}

void RkAppConfig::requestAppToken()
{
    const QUrl url = RkServiceConfig::instance()->getAppTokenUrl();
    if (!RkRequestText::isSafeForSecrets(url)) {
        qCWarning(appcfgstoreLog) << "token request refused: not an https address:" << url;
        return;
    }
    QNetworkRequest request = tokenRequest(url);
    request.setRawHeader(QByteArrayLiteral("kmz-format"), QByteArrayLiteral("json"));

    const QString tpl = RkCore::instance()->value(
        QStringLiteral("servercfg.ini:AppToken/param"),
        QStringLiteral("{\"appId\":\"%1\",\"deviceId\":\"%2\",\"sign\":\"%3\",\"timestamp\":%4}")).toString();
    const QString timestamp = nowSeconds();
    QString appId;
    {
        QMutexLocker lock(&m_mutex);
        appId = m_appId;
    }
    const QByteArray body = RkRequestText::fill(tpl, {appId, RkCore::instance()->getDeviceId(),
                                                      signFlag(timestamp), timestamp}).toUtf8();

    QNetworkAccessManager *manager = newManager();
    connect(manager, &QNetworkAccessManager::finished, this,
            [this, manager](QNetworkReply *reply) { onAppTokenReply(reply, manager); });
    manager->post(request, body);
    qCDebug(appcfgstoreLog).noquote() << "post data:"
        << RkRequestText::maskJsonMembers(body, {QStringLiteral("sign")}) << "==>to Url:" << url.toString();
}

void RkAppConfig::onAppTokenReply(QNetworkReply *reply, QNetworkAccessManager *manager)
{
    reply->deleteLater();
    manager->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(appcfgstoreLog) << "RkAppConfig::onAppTokenReply" << reply->errorString();
        QTimer::singleShot(m_tokenRetryMs, this, &RkAppConfig::requestAppToken);
        return;
    }
    Token token;
    if (!parseToken(reply->readAll(), token))
        return;
    int duration = 0;
    {
        QMutexLocker lock(&m_mutex);
        m_appToken = token;
        duration = token.duration;
    }
    restartTimer(m_appTimer, m_appInterval, duration);
    if (!m_gotFirstAppToken) {
        m_gotFirstAppToken = true;
        qCDebug(appcfgstoreLog) << " got the token first time: "
                                << QTime::currentTime().toString(QStringLiteral("hh:mm:ss zzz"));
        emit signalAppTokenChanged();
        emit signalInited();
        return;
    }
    emit signalAppTokenChanged();
}

void RkAppConfig::requestUserToken()
{
    const QUrl url = RkServiceConfig::instance()->getUserTokenUrl();
    if (!RkRequestText::isSafeForSecrets(url)) {
        qCWarning(appcfgstoreLog) << "token request refused: not an https address:" << url;
        return;
    }
    QNetworkRequest request = tokenRequest(url);
    addHeaders(request);
    request.setRawHeader(QByteArrayLiteral("kmz-format"), QByteArrayLiteral("json"));

    const QString tpl = RkCore::instance()->value(
        QStringLiteral("servercfg.ini:UserToken/param"),
        QStringLiteral("{\"appId\":\"%1\",\"userToken\":\"%2\",\"sign\":\"%3\",\"timestamp\":%4}")).toString();
    const QString timestamp = nowSeconds();
    QString appId, userToken;
    {
        QMutexLocker lock(&m_mutex);
        appId = m_appId;
        userToken = m_userToken.token;
    }
    const QByteArray body = RkRequestText::fill(tpl, {appId, userToken, signFlag(timestamp), timestamp}).toUtf8();

    QNetworkAccessManager *manager = newManager();
    connect(manager, &QNetworkAccessManager::finished, this,
            [this, manager](QNetworkReply *reply) { onUserTokenReply(reply, manager); });
    manager->post(request, body);
    qCDebug(appcfgstoreLog) << "refresh user token:" << "==>to Url:" << url.toString();
}

void RkAppConfig::onUserTokenReply(QNetworkReply *reply, QNetworkAccessManager *manager)
{
    reply->deleteLater();
    manager->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(appcfgstoreLog) << "RkAppConfig::onUserTokenReply" << reply->errorString();
        stopTimer(m_userTimer);
        QTimer::singleShot(m_tokenRetryMs, this, &RkAppConfig::requestUserToken);
        return;
    }
    Token token;
    int duration = 0;
    if (parseToken(reply->readAll(), token)) {
        {
            QMutexLocker lock(&m_mutex);
            m_userToken = token;
            // The stored record follows the renewed token.
            m_userInfo.token = token.token;
            duration = token.duration;
        }
        RkUser::instance()->setUserToken(token.token);
        restartTimer(m_userTimer, m_userInterval, duration);
        qCDebug(appcfgstoreLog) << "refresh user token after:" << m_userInterval;
        emit signalUserTokenChanged();
        return;
    }
    qCDebug(appcfgstoreLog) << "parse token error!";
    {
        QMutexLocker lock(&m_mutex);
        duration = m_userToken.duration;
    }
    restartTimer(m_userTimer, m_userInterval, duration);
    qCDebug(appcfgstoreLog) << "refresh user token after:" << m_userInterval;
}

void RkAppConfig::requestModuleExportAuthority()
{
    RkServiceConfig *service = RkServiceConfig::instance();
    const QUrl url = RkServiceConfig::addressUrl(service->getHost(), service->getPort(),
                                                 QStringLiteral("/bas/ds/data"));
    if (!RkRequestText::isSafeForSecrets(url)) {
        qCWarning(appcfgstoreLog) << "export authority request refused: not an https address:" << url;
        return;
    }
    QNetworkRequest request = tokenRequest(url);
    QString productId, userId, appToken;
    {
        QMutexLocker lock(&m_mutex);
        productId = m_productId;
        userId = m_userInfo.userId;
        appToken = m_appToken.token;
    }
    request.setRawHeader(QByteArrayLiteral("kmz-token"), headerValue(appToken));
    const QByteArray body = RkRequestText::fill(
        QStringLiteral("{\"auth\":{\"prodId\":\"%1\",\"userId\":\"%2\"},\"objId\":2999999}"),
        {productId, userId}).toUtf8();

    QNetworkAccessManager *manager = newManager();
    connect(manager, &QNetworkAccessManager::finished, this,
            [this, manager](QNetworkReply *reply) { onExportReply(reply, manager); });
    manager->post(request, body);
    qCDebug(appcfgstoreLog).noquote() << "requestModuleExportAuthority post data:" << QString::fromUtf8(body)
                                      << "==>to Url:" << url.toString();
}

void RkAppConfig::onExportReply(QNetworkReply *reply, QNetworkAccessManager *manager)
{
    reply->deleteLater();
    manager->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(appcfgstoreLog) << reply->errorString();
        disposeErrorExportRequest();
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return;
    const QJsonArray authority = doc.object().value(QStringLiteral("data")).toArray();
    {
        QMutexLocker lock(&m_mutex);
        m_exportAuthority = authority;
    }
    qCDebug(appcfgstoreLog) << "result: " << authority;
    emit signalExportAuthorityUpdate();
}

void RkAppConfig::disposeErrorExportRequest()
{
    const int count = ++g_exportFailures;
    qCDebug(appcfgstoreLog, "RkAppConfig::disposeErrorExportRequest found this req is time out or error....reconnect count %d",
            count);
    if (count <= 9)
        QTimer::singleShot(m_exportRetryMs, this, &RkAppConfig::requestModuleExportAuthority);
}

void RkAppConfig::slotTokenAddonRes(const QMap<QString, QString> &map)
{
    {
        QMutexLocker lock(&m_mutex);
        m_tokenAddonMap = map;
    }
    emit signalTokenAddonChanged();
}
