#include "rkloginapi.h"

#include "../http/rkgxmshttp.h"
#include "../http/webapilog.h"

#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkjsontemplate.h>
#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>

#include <QDateTime>
#include <QDir>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPointer>
#include <QUrlQuery>

QString g_adsDownloadKind;

namespace {

const char kAdsKind[] = "INDEX_SLIDING_DATA";
const char kBannerKind[] = "BANNER_SLIDING_DATA";

QString failText()
{
    return QString::fromUtf8("登录失败，稍后再试...");
}

QString stampKey(const QString &kind)
{
    return kind == QLatin1String(kAdsKind) ? QStringLiteral("imageUpdate.ini:updatetime")
                                           : QStringLiteral("imageUpdate.ini:bannerupdatetime");
}

// Runs a step in the global configuration space and returns to the space
// that was current.
template<typename Step>
void inGlobalSpace(Step step)
{
    RkCfg *cfg = RkCfg::instance();
    const QString noted = cfg->spaceName();
    cfg->toGlobalSpace();
    step();
    if (noted != cfg->spaceName())
        cfg->toUserSpace(noted);
}

bool hasImages(const QString &folder)
{
    QDir dir(folder);
    return dir.exists()
        && !dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.bmp")},
                          QDir::Files)
                .isEmpty();
}

// A JSON value as text: strings as they are, numbers without a fraction
// as integers.
QString scalarText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', 0);
    return value.toString();
}

} // namespace

RkLoginApi::RkLoginApi(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<USERINFO>("UserInfo");
    m_download.setKindFinishedHandler([this](const QString &kind) { downloadKindFinished(kind); });
}

RkLoginApi::~RkLoginApi() = default;

void RkLoginApi::requestService(const TAG_LOGIN &login)
{
    if (RkAppConfig::instance()->getAppToken().isEmpty()) {
        qDebug() << "AppToken is Empty!!! ";
        emit signalLoginStatus(USERINFO(), failText());
        return;
    }
    sendLogin(login.account, login.password, false);
}

void RkLoginApi::requestSimulateLogin(const QString &account)
{
#ifdef WEBAPICLIENT_SIMULATED_LOGIN
    sendLogin(account, QString(), true);
#else
    Q_UNUSED(account)
    qCDebug(lcLoginApi) << "simulated login is not available";
    emit signalLoginStatus(USERINFO(), failText());
#endif
}

void RkLoginApi::sendLogin(const QString &account, const QString &password, bool simulated)
{
    RkServiceConfig *config = RkServiceConfig::instance();
    const QUrl url = config->getLoginUrl();
    if (!RkRequestText::isSafeForSecrets(url)) {
        qCDebug(lcWebApi) << "login error:" << "refused address" << url.toString();
        emit signalLoginStatus(USERINFO(), failText());
        return;
    }
    RkCore *core = RkCore::instance();
    const QString body = RkRequestText::fill(
        config->getLoginParam(),
        {account, password, RkAppConfig::instance()->getProuctId(), core->getDeviceId(),
         core->getCPUID(), core->getDiskNumber(), core->getMacAddress(), QHostInfo::localHostName()});
    if (simulated)
        qCDebug(lcLoginApi) << "login request url:" << url.toString() << "\npost Data:"
                            << RkRequestText::maskJsonMembers(body.toUtf8(), {QStringLiteral("password")});
    else
        qCDebug(lcLoginApi) << "login request url:" << url.toString();
    QPointer<RkLoginApi> self(this);
    RkGXMSHttp::post(
        url, body.toUtf8(),
        [self](const RkGXMSHttp::HttpResult &result) {
            if (!self)
                return;
            if (result.success) {
                self->slotDisposeLoginResult(result.data);
                return;
            }
            qCDebug(lcWebApi) << "login error:" << result.data;
            emit self->signalLoginStatus(USERINFO(), QString::fromUtf8(result.data));
        },
        RkGXMSHttp::makeRawHeaders(RkAppConfig::instance()->getAppToken(), QStringLiteral("json"), QString()));
}

void RkLoginApi::slotDisposeLoginResult(const QByteArray &data)
{
    QString msg = failText();
    if (data.isEmpty()) {
        emit signalLoginStatus(USERINFO(), msg);
        return;
    }
    USERINFO info;
    if (parseLoginResult(data, msg, info)) {
        RkAppConfig::instance()->setUserInfo(info);
        qCDebug(lcLoginApi) << " userId:" << info.userId;
        requestUserInfo(info);
        return;
    }
    qCDebug(lcWebApi) << "parse login result:"
                      << RkRequestText::maskJsonMembers(data, {QStringLiteral("token")});
    emit signalLoginStatus(USERINFO(), msg);
}

bool RkLoginApi::parseLoginResult(const QByteArray &data, QString &msg, USERINFO &info)
{
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    if (!root.value(QStringLiteral("success")).toBool()) {
        msg = QString::fromUtf8(
            QJsonDocument(root.value(QStringLiteral("cause")).toObject()).toJson(QJsonDocument::Indented));
        return false;
    }
    const QJsonObject result = root.value(QStringLiteral("result")).toObject();
    if (result.isEmpty())
        return false;
    if (!result.value(QStringLiteral("success")).toBool()) {
        msg = result.value(QStringLiteral("msg")).toString();
        return false;
    }
    const QJsonObject body = result.value(QStringLiteral("data")).toObject();
    if (body.isEmpty())
        return false;
    info.token = body.value(QStringLiteral("token")).toString();
    const QJsonObject user = body.value(QStringLiteral("userInfo")).toObject();
    if (user.isEmpty())
        return false;
    info.userId = user.value(QStringLiteral("userId")).toString();
    info.logName = user.value(QStringLiteral("logName")).toString();
    info.userName = user.value(QStringLiteral("userName")).toString();
    info.userImage = user.value(QStringLiteral("userImage")).toString();
    const qint64 endMs = qint64(user.value(QStringLiteral("userProdEndDt")).toDouble());
    info.userProdEndDt = QDateTime::fromMSecsSinceEpoch(endMs).toString(QStringLiteral("yyyy-MM-dd"));
    info.userSts = user.value(QStringLiteral("userSts")).toInt();
    info.userProdLvl = user.value(QStringLiteral("userProdLvl")).toInt();
    return true;
}

void RkLoginApi::requestUserInfo(const USERINFO &info)
{
    const _HttpInfo http = RkServiceConfig::instance()->getUserInfoHttpInfo();
    const QString body = RkRequestText::fill(http.httpParam, {info.userId, RkAppConfig::instance()->getProuctId()});
    qCDebug(lcWebApi) << "requestUserInfo url=" << http.httpUrl << " param=" << body;
    QPointer<RkLoginApi> self(this);
    RkGXMSHttp::post(QUrl(http.httpUrl), body.toUtf8(), [self, info](const RkGXMSHttp::HttpResult &result) {
        if (!self)
            return;
        if (!result.success) {
            qCDebug(lcWebApi) << "network error:" << result.data;
            emit self->signalLoginStatus(USERINFO(), QString::fromUtf8(result.data));
            return;
        }
        QString msg = failText();
        USERINFO copy = info;
        if (self->parseUserInfoResult(result.data, msg, copy)) {
            emit self->signalLoginStatus(copy, msg);
            RkAppConfig::instance()->setUserInfo(copy);
            RkAppConfig::instance()->requestModuleExportAuthority();
        } else {
            emit self->signalLoginStatus(USERINFO(), msg);
        }
    });
}

bool RkLoginApi::parseUserInfoResult(const QByteArray &data, QString &msg, USERINFO &info)
{
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("state")).toInt() != 1) {
        msg = root.value(QStringLiteral("msg")).toString();
        return false;
    }
    const QJsonObject body = root.value(QStringLiteral("data")).toObject();
    if (body.isEmpty())
        return false;
    const QJsonObject sup = body.value(QStringLiteral("userInfoSup")).toObject();
    if (!sup.isEmpty()) {
        info.custMgrName = sup.value(QStringLiteral("custMgrName")).toString();
        info.custMgrContact = sup.value(QStringLiteral("custMgrContact")).toString();
        qCDebug(lcWebApi) << "custMgrName:" << info.custMgrName << "contact:" << info.custMgrContact;
    }
    return true;
}

void RkLoginApi::requestChangedPwd(const QString &oldPwd, const QString &newPwd)
{
    const USERINFO user = RkAppConfig::instance()->getUserInfo();
    const _HttpInfo http = RkServiceConfig::instance()->getChgPwdInfo();
    const QUrl url(http.httpUrl);
    qCDebug(lcWebApi) << "requestChangedPwd url: " << http.httpUrl;
    if (!RkRequestText::isSafeForSecrets(url)) {
        qDebug() << "network error";
        return;
    }
    const QString body = RkRequestText::fill(http.httpParam, {oldPwd, newPwd});
    QPointer<RkLoginApi> self(this);
    RkGXMSHttp::post(
        url, body.toUtf8(),
        [self](const RkGXMSHttp::HttpResult &result) {
            if (!self)
                return;
            if (result.success)
                self->slotDisposeChgPwdResult(result.data);
            else
                qDebug() << "network error";
        },
        RkGXMSHttp::makeRawHeaders(user.token, QStringLiteral("json"), QString()));
}

void RkLoginApi::slotDisposeChgPwdResult(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    int state = 0;
    QString msg;
    if (doc.isObject()) {
        const QVariantMap result = doc.object().value(QStringLiteral("result")).toObject().toVariantMap();
        state = result.value(QStringLiteral("state")).toInt();
        msg = result.value(QStringLiteral("msg")).toString();
    }
    emit signalChgPwdResult(msg, state);
}

void RkLoginApi::requestLoginAESystem(const TAG_LOGIN &login)
{
    const QUrl url(QStringLiteral("%1/login").arg(RkServiceConfig::instance()->getUserHost()));
    QJsonObject inner;
    inner.insert(QStringLiteral("account"), login.account);
    inner.insert(QStringLiteral("password"), login.password);
    inner.insert(QStringLiteral("verifycode"), login.verifyCode);
    inner.insert(QStringLiteral("verifyType"), QStringLiteral("PIC"));
    inner.insert(QStringLiteral("termId"), double(QDateTime::currentMSecsSinceEpoch()));
    inner.insert(QStringLiteral("termType"), QStringLiteral("PC"));
    inner.insert(QStringLiteral("token"), QString());
    QJsonObject outer;
    outer.insert(QStringLiteral("jsonparams"),
                 QString::fromUtf8(QJsonDocument(inner).toJson(QJsonDocument::Compact)));
    postData(url, QJsonDocument(outer).toJson(QJsonDocument::Compact));
    qCDebug(lcLoginApi) << Q_FUNC_INFO << "get_product_config: " << url.toString();
}

void RkLoginApi::postData(const QUrl &url, const QByteArray &body)
{
    qCDebug(lcWebApi) << " postData mJar " << (m_cookieJar ? "kept" : "none");
    if (!url.isValid() || url.isEmpty() || !m_cookieJar || !RkRequestText::isSafeForSecrets(url)) {
        qCDebug(lcWebApi) << "url is invaild ==>" << url.toString();
        return;
    }
    // Owned by the client too, so a client that goes first takes it along.
    auto *manager = new QNetworkAccessManager(this);
    manager->setCookieJar(m_cookieJar);
    m_cookieJar->setParent(this); // the jar stays ours and outlives the manager
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkRequest request(url);
    const QByteArray origin = "http://" + url.host().toUtf8();
    request.setRawHeader("Referer", origin);
    request.setRawHeader("Origin", origin);
    request.setRawHeader("Accept", "application/json, text/plain, */*");
    request.setRawHeader("Accept-Language", "zh-CN,zh;q=0.9,en;q=0.8,ja;q=0.7");
    request.setRawHeader("Content-Type", "application/json;charset=UTF-8");
    request.setRawHeader("User-Agent",
                         "Mozilla/5.0 (Windows NT 6.1; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                         "Chrome/70.0.3538.110 Safari/537.36");
    RkRequestText::prepare(request);
    connect(manager, &QNetworkAccessManager::finished, this, [this, manager](QNetworkReply *reply) {
        m_cookieHeader = reply->header(QNetworkRequest::CookieHeader).toByteArray();
        slotDisposeAEsystemLoginResult(reply->error() == QNetworkReply::NoError ? reply->readAll()
                                                                                 : QByteArray());
        reply->deleteLater();
        manager->deleteLater();
    });
    manager->post(request, body);
}

void RkLoginApi::slotDisposeAEsystemLoginResult(const QByteArray &data)
{
    qCDebug(lcWebApi) << "LoginResult ==>";
    USERINFO info;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        emit signalLoginStatus(info, failText());
        return;
    }
    if (!doc.isObject())
        return;
    const QJsonObject root = doc.object();
    const QString msg = root.value(QStringLiteral("msg")).toString();
    const int status = root.value(QStringLiteral("statusCode")).toString().toInt(nullptr, 10);
    if (status != 200) {
        qCDebug(lcWebApi) << "statusCode error :" << status;
        emit signalLoginStatus(info, msg);
        return;
    }
    const QJsonObject result = root.value(QStringLiteral("result")).toObject();
    const QJsonObject user = result.value(QStringLiteral("userInfo")).toObject();
    info.userSts = 0;
    info.logName = user.value(QStringLiteral("account")).toString();
    // The user id is the record's scalar "userId", else its account.
    const QString userId = scalarText(user.value(QStringLiteral("userId")));
    info.userId = userId.isEmpty() ? info.logName : userId;
    const QString token = result.value(QStringLiteral("TOKEN")).toString();
    if (!token.isEmpty())
        info.token = token;
    else
        info.userSts = -1;
    emit signalLoginStatus(info, msg);
}

void RkLoginApi::getAESystemVerifycode(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty()) {
        qCDebug(lcWebApi) << "url is invaild ==>" << url.toString();
        return;
    }
    // Owned by the client too, so a client that goes first takes it along.
    auto *manager = new QNetworkAccessManager(this);
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkRequest request(url);
    RkRequestText::prepare(request);
    connect(manager, &QNetworkAccessManager::finished, this, [this, manager](QNetworkReply *reply) {
        QNetworkCookieJar *jar = manager->cookieJar();
        jar->setParent(this); // detached: the manager no longer deletes it
        if (m_cookieJar && m_cookieJar != jar)
            m_cookieJar->deleteLater();
        m_cookieJar = jar;
        const bool ok = reply->error() == QNetworkReply::NoError;
        qCDebug(lcWebApi) << Q_FUNC_INFO << "jar kept" << " isSuccess " << ok;
        if (ok)
            emit signalVerifyCodeDataChanged(reply->readAll());
        reply->deleteLater();
        manager->deleteLater();
    });
    manager->get(request);
}

QList<QNetworkCookie> RkLoginApi::getCookieJar() const
{
    if (!m_cookieJar)
        return {};
    return m_cookieJar->cookiesForUrl(QUrl(RkServiceConfig::instance()->getUserHost()));
}

void RkLoginApi::setCookieHeader(const QString &text)
{
    m_cookieHeader = text.toUtf8();
}

QUrl RkLoginApi::productConfigUrl()
{
    RkServiceConfig *config = RkServiceConfig::instance();
    QUrl url(config->getUserHost() + QStringLiteral("/service"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("_service"), QStringLiteral("user-job.get_product_config"));
    query.addQueryItem(QStringLiteral("_token"), RkAppConfig::instance()->getAppToken());
    query.addQueryItem(QStringLiteral("prod_id"), RkAppConfig::instance()->getProuctId());
    query.addQueryItem(QStringLiteral("prod_config_type"), QStringLiteral("AUTH_APPEND_TOKEN_TOAPI"));
    if (config->getServerMode() == QLatin1String("true"))
        query.addQueryItem(QStringLiteral("runtime"), QStringLiteral("debug"));
    url.setQuery(query);
    return url;
}

void RkLoginApi::requestMatchsHostList()
{
    const QUrl url = productConfigUrl();
    qCDebug(lcLoginApi) << Q_FUNC_INFO << "get_product_config: " << RkGXMSHttp::logUrl(url);
    if (!RkRequestText::isSafeForSecrets(url)) {
        qDebug() << "network error";
        return;
    }
    QPointer<RkLoginApi> self(this);
    RkGXMSHttp::get(url, [self](const RkGXMSHttp::HttpResult &result) {
        if (!self)
            return;
        if (result.success)
            self->slotDisposeTokenToAPIResult(result.data);
        else
            qDebug() << "network error";
    });
}

void RkLoginApi::slotDisposeTokenToAPIResult(const QByteArray &data)
{
    QMap<QString, QString> rules;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    if (!doc.isObject()) {
        RkAppConfig::instance()->slotTokenAddonRes(rules);
        return;
    }
    const QVariantMap result = doc.object().value(QStringLiteral("result")).toObject().toVariantMap();
    if (result.value(QStringLiteral("state")).toInt() != 1)
        return;
    const QString desc = result.value(QStringLiteral("data")).toMap().value(QStringLiteral("prodCfgDesc")).toString();
    const QJsonDocument list = QJsonDocument::fromJson(desc.toUtf8());
    if (!list.isArray())
        return;
    for (const QJsonValue &value : list.array()) {
        const QJsonObject item = value.toObject();
        const QString host = item.value(QStringLiteral("host")).toString();
        qCDebug(lcWebApi) << "found need to match host:" << host;
        rules[host] = item.value(QStringLiteral("rule")).toString();
    }
    RkAppConfig::instance()->slotTokenAddonRes(rules);
}

// ---------------------------------------------------------------------------
// Login page images

QString RkLoginApi::adsFolder()
{
    return RkCfg::instance()->stdPath(QStringLiteral("rkdata"), QString()) + QStringLiteral("/ads");
}

QString RkLoginApi::bannerFolder()
{
    return RkCfg::instance()->stdPath(QStringLiteral("rkdata"), QString()) + QStringLiteral("/banner");
}

void RkLoginApi::requestAdsImages(const QString &)
{
    requestImages(QString::fromLatin1(kAdsKind), false);
}

void RkLoginApi::requestBannerSlideImages()
{
    requestImages(QString::fromLatin1(kBannerKind), false);
}

void RkLoginApi::requestImages(const QString &kind, bool retried)
{
    g_adsDownloadKind = kind;
    const bool ads = kind == QLatin1String(kAdsKind);
    const _HttpInfo http = RkServiceConfig::instance()->getSlideImageHttpInfo();
    const QString body = RkRequestText::fill(http.httpParam, {RkAppConfig::instance()->getProuctId(), kind});
    qCDebug(lcWebApi) << (ads ? "requestAdsImages url=" : "requestBannerSlideImages url=") << http.httpUrl
                      << " param=" << body;
    const QString folder = ads ? adsFolder() : bannerFolder();
    QPointer<RkLoginApi> self(this);
    RkGXMSHttp::post(QUrl(http.httpUrl), body.toUtf8(),
                     [self, kind, folder, retried](const RkGXMSHttp::HttpResult &result) {
                         if (self)
                             self->imagesAnswered(kind, folder, retried, result.success, result.data);
                     });
}

void RkLoginApi::imagesAnswered(const QString &kind, const QString &folder, bool retried, bool success,
                                const QByteArray &data)
{
    if (!success) {
        qDebug() << "network error";
        return;
    }
    const bool ads = kind == QLatin1String(kAdsKind);
    QStringList urls;
    bool update = false;
    // The answer is read for the kind of this request, whatever was asked
    // for since.
    const QString last = g_adsDownloadKind;
    g_adsDownloadKind = kind;
    slotDisposeAdsImages(data, urls, update);
    g_adsDownloadKind = last;
    if (!urls.isEmpty() && update) {
        qCDebug(lcWebApi) << " Please start to download";
        m_download.removeFiles(folder);
        m_download.enqueueUrls(urls, kind);
        return;
    }
    if (RkAppConfig::instance()->getAppToken().isEmpty())
        return;
    const bool present = hasImages(folder);
    qCDebug(lcWebApi) << " no update we must check tempdir " << folder << " and file is exist: " << present;
    if (present) {
        if (!ads)
            emit signalBannerSlideFinished();
        return;
    }
    inGlobalSpace([&] { RkCore::instance()->setValue(stampKey(kind), QString()); });
    // Asked once more per start, not for as long as the service sends none.
    if (ads && !retried)
        requestImages(kind, true);
}

void RkLoginApi::slotDisposeAdsImages(const QByteArray &data, QStringList &urls, bool &update)
{
    urls.clear();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    if (!doc.isArray()) {
        qCDebug(lcWebApi) << Q_FUNC_INFO << urls.size();
        return;
    }
    const QJsonArray array = doc.array();
    if (array.isEmpty())
        return;
    const QJsonObject first = array.first().toObject();
    const QString desc = first.value(QStringLiteral("prodCfgDesc")).toString();
    if (desc.isEmpty()) {
        qCDebug(lcWebApi) << Q_FUNC_INFO << urls.size();
        return;
    }
    const QJsonDocument inner = QJsonDocument::fromJson(desc.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return;
    const double stamp = first.value(QStringLiteral("updTime")).toDouble();
    const QString key = stampKey(g_adsDownloadKind);
    inGlobalSpace([&] {
        const double stored = RkCore::instance()->value(key).toDouble();
        if (stored == 0 || stamp > stored) {
            update = true;
            RkCore::instance()->setValue(key, QString::number(stamp, 'f', 0));
            for (const QJsonValue &value : inner.array())
                urls.append(value.toObject().value(QStringLiteral("imageUrl")).toString());
        }
    });
    qCDebug(lcWebApi) << Q_FUNC_INFO << urls.size();
}

void RkLoginApi::downloadKindFinished(const QString &kind)
{
    qDebug() << "download finished..............";
    if (kind == QLatin1String(kAdsKind)) {
        qDebug() << "download ads finished..............";
        emit signalAdsFinished();
    } else if (kind == QLatin1String(kBannerKind)) {
        qDebug() << "download banner finished..............";
        emit signalBannerSlideFinished();
    }
}
