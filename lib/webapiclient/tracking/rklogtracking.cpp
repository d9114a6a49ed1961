#include "rklogtracking.h"

#include "../http/rkanswer.h"
#include "../http/rkgxmshttp.h"
#include "../http/webapilog.h"

#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QHttpMultiPart>
#include <QLocale>
#include <QMetaEnum>
#include <QSysInfo>

namespace {

QHttpPart textPart(const char *name, const QString &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"").arg(QLatin1String(name)));
    part.setBody(value.toUtf8());
    return part;
}

} // namespace

RkLogTracking *RkLogTracking::instance()
{
    static RkLogTracking tracking;
    return &tracking;
}

QString RkLogTracking::logFolder()
{
    return RkCfg::instance()->stdPath(QStringLiteral("rkdata"), QStringLiteral("logs"));
}

void RkLogTracking::saveUserBehavior(Behavior behavior, const QString &page, const QString &second,
                                     const QString &third)
{
    USERINFO user;
    if (!RkAnswer::loggedIn(&user))
        return;
    const char *key = QMetaEnum::fromType<Behavior>().valueToKey(behavior);
    const _HttpInfo http = RkServiceConfig::instance()->getSaveUserBehaviorHttpInfo();
    const QString body = RkRequestText::fill(
        http.httpParam, {RkAppConfig::instance()->getProuctId(), user.userId, RkCore::instance()->getDeviceId(),
                         key ? QString::fromLatin1(key) : QString(), second, third, page});
    execPostData(QUrl(http.httpUrl), body);
}

void RkLogTracking::saveUserEnv()
{
    USERINFO user;
    if (!RkAnswer::loggedIn(&user))
        return;
    RkCore *core = RkCore::instance();
    const _HttpInfo http = RkServiceConfig::instance()->getSaveUserEnvHttpInfo();
    const QString body = RkRequestText::fill(
        http.httpParam,
        {RkAppConfig::instance()->getProuctId(), user.userId, core->getDeviceId(), QSysInfo::prettyProductName(),
         QSysInfo::kernelVersion(), QSysInfo::productVersion(), QSysInfo::prettyProductName(),
         QLocale::system().name(), QHostInfo::localHostName(), QSysInfo::buildCpuArchitecture(),
         core->getSysMemory(), core->getDiskTotalSize(), RkAppConfig::instance()->getCurrentVersion(),
         QCoreApplication::applicationDirPath()});
    execPostData(QUrl(http.httpUrl), body);
}

void RkLogTracking::execPostData(const QUrl &url, const QString &body)
{
    if (url.isEmpty() || !url.isValid())
        return;
    qCDebug(lcWebApi) << Q_FUNC_INFO << "url=" << url.toString() << ", postData=" << body;
    RkGXMSHttp::post(url, body.toUtf8(), [](const RkGXMSHttp::HttpResult &result) {
        if (result.success)
            readJson(result.data);
    });
}

void RkLogTracking::readJson(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    if (doc.isObject() && doc.object().value(QStringLiteral("state")).toInt() == 1)
        qCDebug(lcWebApi) << "operate success";
    else
        qCDebug(lcWebApi) << "operate failed";
}

void RkLogTracking::uploadLog(const QStringList &paths)
{
    USERINFO user;
    if (!RkAnswer::loggedIn(&user) || paths.isEmpty())
        return;
    const _HttpInfo http = RkServiceConfig::instance()->getUploadLogHttpInfo();
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multi->append(textPart("prodId", RkAppConfig::instance()->getProuctId()));
    multi->append(textPart("userId", user.userId));
    multi->append(textPart("clientId", RkAppConfig::instance()->getMacOsAddress()));
    const QString folder = QFileInfo(logFolder()).canonicalFilePath();
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // Only files of the log folder leave the machine.
        const QString canonical = info.canonicalFilePath();
        if (!info.isFile() || folder.isEmpty() || !canonical.startsWith(folder + QLatin1Char('/'))) {
            qCDebug(lcWebApi) << "uploadLog skips" << path;
            continue;
        }
        auto *file = new QFile(canonical, multi);
        if (!file->open(QIODevice::ReadOnly)) {
            delete file;
            continue;
        }
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"files\";filename=\"%1\"").arg(info.fileName()));
        part.setBodyDevice(file);
        multi->append(part);
    }
    RkGXMSHttp::postMulti(QUrl(http.httpUrl), multi, [](const RkGXMSHttp::HttpResult &result) {
        if (result.success)
            readJson(result.data);
    });
}
