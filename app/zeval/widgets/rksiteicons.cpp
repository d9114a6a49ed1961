#include "rksiteicons.h"

#include <rkcore/rkhttp.h>
#include <rkcore/rkpic.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

QString RkSiteIcons::mWebFaviconCachePath;

namespace {

// Hosts whose download failed in this process.
QSet<QString> &failedHosts()
{
    static QSet<QString> hosts;
    return hosts;
}

} // namespace

QString RkSiteIcons::cacheFile(const QString &host)
{
    // Only a plain host name or address becomes a file name.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]*$"));
    if (host.isEmpty() || !plain.match(host).hasMatch() || host.contains(QLatin1String("..")))
        return QString();
    if (mWebFaviconCachePath.isEmpty())
        mWebFaviconCachePath = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
            + QStringLiteral("/favicon");
    return QDir(mWebFaviconCachePath).filePath(host + QStringLiteral(".ico"));
}

void RkSiteIcons::favicon(const QUrl &siteUrl, QAction *action)
{
    if (!siteUrl.isValid() || siteUrl.host().isEmpty())
        return;
    const QString host = siteUrl.host(QUrl::FullyDecoded).toLower();
    if (!RkPic::favicon(siteUrl, action).isNull() || failedHosts().contains(host))
        return;
    const QString file = cacheFile(host);
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        const QIcon icon(file);
        RkPic::addFavicon(siteUrl, icon);
        if (action)
            action->setIcon(icon);
        return;
    }
    QUrl iconUrl;
    iconUrl.setScheme(siteUrl.scheme());
    iconUrl.setHost(siteUrl.host());
    iconUrl.setPort(siteUrl.port());
    iconUrl.setPath(QStringLiteral("/favicon.ico"));
    QPointer<QAction> target(action);
    RkHttp::get(iconUrl, [siteUrl, host, file, target](const RkHttp::HttpResult &result) {
        QPixmap pixmap;
        if (result.success && pixmap.loadFromData(result.data)) {
            const QIcon icon(pixmap);
            RkPic::addFavicon(siteUrl, icon);
            if (!file.isEmpty()) {
                QDir().mkpath(QFileInfo(file).absolutePath());
                QFile out(file);
                if (!out.open(QIODevice::WriteOnly) || out.write(result.data) != result.data.size())
                    qWarning() << "cache pixmap to disk failed:" << file;
            }
            if (target)
                target->setIcon(icon);
            return;
        }
        qWarning() << "download error:" << (result.success ? QByteArray("not an image") : result.data);
        failedHosts().insert(host);
        const QString own = QStringLiteral(":/%1.ico").arg(host);
        if (QFile::exists(own)) {
            const QIcon icon(own);
            RkPic::addFavicon(siteUrl, icon);
            if (target)
                target->setIcon(icon);
        }
    });
}
