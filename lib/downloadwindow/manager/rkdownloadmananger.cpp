#include "rkdownloadmananger.h"

#include "../dialogs/rkdownloadsettingspage.h"
#include "../http/downloadinfo.h"

#include <rkcore/rkshadow.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMap>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {
const char kGroup[] = "currentDownload";
const char kKey[] = "location";

QString decodeText(const QByteArray &bytes)
{
    QString text;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> text;
    return in.status() == QDataStream::Ok ? text : QString();
}
} // namespace

// Destroys the manager at process exit.
struct RkDownloadManangerHolder
{
    RkDownloadMananger *manager = new RkDownloadMananger;
    ~RkDownloadManangerHolder() { delete manager; }
};

RkDownloadMananger *RkDownloadMananger::instance()
{
    static RkDownloadManangerHolder holder; // thread-safe first construction
    return holder.manager;
}

RkDownloadMananger::RkDownloadMananger()
{
    restore();
    syncRestoreSettinsPage();
    // The per-user cache: the temporary folder is shared by every user.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString path = QStringLiteral("%1/%2").arg(
        cache.isEmpty() ? QDir::tempPath() + QLatin1Char('/') + QCoreApplication::applicationName() : cache,
        QStringLiteral("downcache"));
    mkdir(path);
    QMutexLocker lock(&m_mutex);
    m_cachePath = path;
}

QString RkDownloadMananger::getDownloadPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_downloadPath;
}

void RkDownloadMananger::setDownloadPath(const QString &path)
{
    {
        QMutexLocker lock(&m_mutex);
        if (path == m_downloadPath)
            return;
        m_downloadPath = path;
    }
    save();
}

QString RkDownloadMananger::getGlobalCachePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_cachePath;
}

QWidget *RkDownloadMananger::getDownloadWindow() const
{
    return m_downloadWnd.data();
}

QString RkDownloadMananger::getUUID(const QString &text, bool addTime)
{
    QByteArray bytes = text.toUtf8();
    if (addTime)
        bytes += QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QIcon RkDownloadMananger::getIconByFile(const QString &path)
{
    QFileIconProvider provider;
    const QFileInfo info(path);
    // A file not written yet shows the generic file icon.
    return info.exists() ? provider.icon(info) : provider.icon(QFileIconProvider::File);
}

QString RkDownloadMananger::mkdir(const QString &path)
{
    if (!path.isEmpty() && !QFileInfo::exists(path))
        QDir().mkpath(path);
    return path;
}

void RkDownloadMananger::restore()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    QString path = decodeText(settings.value(QLatin1String(kKey)).toByteArray());
    settings.endGroup();
    if (path.isEmpty())
        path = downloadwindow::defaultDownloadFolder();
    {
        QMutexLocker lock(&m_mutex);
        m_downloadPath = path;
    }
    qDebug() << "RkDownloadMananger::restore" << path;
}

void RkDownloadMananger::save()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << getDownloadPath();
    }
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QLatin1String(kKey), bytes);
    settings.endGroup();
}

bool RkDownloadMananger::isInsideDownloadFolder(const QString &path) const
{
    QStringList folders{getDownloadPath()};
    QSettings settings;
    folders << decodeText(settings.value(QStringLiteral("DownDefaultPathLocation/savelocation")).toByteArray());
    QMap<qint64, QString> recent;
    {
        QDataStream in(settings.value(QStringLiteral("DownLocation/savelocation")).toByteArray());
        in.setVersion(QDataStream::Qt_5_15);
        in >> recent;
        if (in.status() != QDataStream::Ok)
            recent.clear();
    }
    folders << recent.values();
    for (const QString &folder : qAsConst(folders)) {
        if (downloadwindow::isDirectlyInside(folder, path))
            return true;
    }
    return false;
}
