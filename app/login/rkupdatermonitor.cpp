#include "rkupdatermonitor.h"

#include <appcfgstore/rkjsontemplate.h>
#include <vxappfolder/appfolder.h>

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSslConfiguration>
#include <QTimer>

namespace {

// Cleared after every answer that reached the parsing step.
bool g_firstAnswer = true;

const QNetworkRequest::Attribute RedirectCount = QNetworkRequest::User;

QStringList forwardSlashes(const QVariant &value)
{
    QStringList list = value.toStringList();
    for (QString &entry : list)
        entry.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return list;
}

} // namespace

RkUpdaterMonitor::RkUpdaterMonitor(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_timer(new QTimer(this))
{
    qRegisterMetaType<UnpdateLevel>("UnpdateLevel");
    qRegisterMetaType<STUpdateInfo>("STUpdateInfo");
    connect(m_manager, &QNetworkAccessManager::finished, this, &RkUpdaterMonitor::replyFinished);
}

RkUpdaterMonitor::~RkUpdaterMonitor() = default;

void RkUpdaterMonitor::setNetworkManager(QNetworkAccessManager *manager)
{
    if (!manager || manager == m_manager)
        return;
    disconnect(m_manager, &QNetworkAccessManager::finished, this, &RkUpdaterMonitor::replyFinished);
    m_manager = manager;
    connect(m_manager, &QNetworkAccessManager::finished, this, &RkUpdaterMonitor::replyFinished);
}

void RkUpdaterMonitor::resetFirstAnswer()
{
    g_firstAnswer = true;
}

QString RkUpdaterMonitor::buildQuery(const QString &queryUrl, const QString &version)
{
    if (queryUrl.endsWith(QLatin1Char('?')))
        return queryUrl + QStringLiteral("stage=release&platform=win64&version=") + version;
    return queryUrl + QStringLiteral("&version=") + version;
}

void RkUpdaterMonitor::start()
{
    if (m_state == Paused || m_state == Stopped) {
        m_timer->start(100000);
        m_state = Running;
    }
    if (m_queryUrl.isEmpty()) {
        emit signalShowMsg(QStringLiteral("Check cfg file:\"crkupdate.cfg\""));
        return;
    }
    const QString query = buildQuery(m_queryUrl, m_currentVersion);
    qDebug() << "requestUrl:" << query;
    get(QUrl::fromUserInput(query), 0);
}

void RkUpdaterMonitor::pause()
{
    m_timer->stop();
    m_state = Paused;
}

void RkUpdaterMonitor::resume()
{
    start();
}

void RkUpdaterMonitor::stop()
{
    m_timer->stop();
    m_state = Stopped;
}

void RkUpdaterMonitor::updateCFG()
{
}

void RkUpdaterMonitor::get(const QUrl &url, int redirects)
{
    if (!RkRequestText::isSafeForSecrets(url)) {
        fail(QStringLiteral("refused address %1").arg(url.toString()));
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(RedirectCount, redirects);
    if (url.scheme() == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(tls);
    }
    m_manager->get(request);
}

void RkUpdaterMonitor::fail(const QString &text)
{
    emit signalShowMsg(QStringLiteral("网络错误:%1").arg(text));
    emit signalError();
}

void RkUpdaterMonitor::replyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (target.isValid()) {
        const int redirects = reply->request().attribute(RedirectCount).toInt() + 1;
        if (redirects > MaxRedirects) {
            fail(QStringLiteral("too many redirections"));
            return;
        }
        get(reply->url().resolved(target.toUrl()), redirects);
        return;
    }
    parseAnswer(reply->readAll());
}

QString RkUpdaterMonitor::withBase(QString entry) const
{
    entry.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (entry.startsWith(QLatin1Char('/')))
        entry = m_downloadUrl + QLatin1Char('/') + entry.mid(1);
    return entry;
}

void RkUpdaterMonitor::parseAnswer(const QByteArray &body)
{
    qDebug() << "服务端返回的原始数据:" << body;
    const QVariantMap server = QJsonDocument::fromJson(body).object().toVariantMap();
    qDebug() << "mapServer:" << server;

    m_info.lastVersion = server.value(QStringLiteral("lastVersion")).toString();
    if (m_info.lastVersion.isEmpty()) {
        m_info.lastVersion = m_currentVersion;
        m_info.level = UnpdateLevelNone;
        if (g_firstAnswer) {
            qDebug() << "无任何更新内容.............." << m_info.lastVersion;
            emit signalFirstUpdate(false);
        }
        g_firstAnswer = false;
        return;
    }

    m_info.totalSize = server.value(QStringLiteral("totalSize")).toLongLong();
    m_info.level = UnpdateLevelAvailable;
    qDebug() << "uploadUrl:" << m_downloadUrl;
    QStringList lists[3];
    const char *names[3] = {"packages", "deltapackages", "scripts"};
    for (int i = 0; i < 3; ++i) {
        for (const QString &entry : server.value(QLatin1String(names[i])).toStringList())
            lists[i].append(withBase(entry));
    }
    m_info.packages = lists[0];
    m_info.deltapackages = lists[1];
    m_info.scripts = lists[2];
    saveVersion(m_info.lastVersion);

    QMap<QString, QString> updates;
    const QVariantMap sent = server.value(QStringLiteral("updates")).toMap();
    for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
        if (it.key().contains(QLatin1String("update.force"))) {
            m_info.level = UnpdateLevelForced;
            continue;
        }
        QString file = it.value().toString();
        file.replace(QLatin1Char('\\'), QLatin1Char('/'));
        updates.insert(it.key(), m_downloadUrl + file);
    }
    m_info.updates = updates;
    m_info.removes = forwardSlashes(server.value(QStringLiteral("removes")));

    qDebug() << "--发现本地当前版本:" << m_currentVersion;
    qDebug() << "--服务器最新版本:" << m_info.lastVersion;
    qDebug() << "--需要更新的安装包列表:" << m_info.packages;
    qDebug() << "--需要更新的文件列表:" << m_info.updates;
    qDebug() << "--需要移除的多余文件:" << m_info.removes;
    qDebug() << "--需要新增的更新zip文件:" << m_info.deltapackages;
    qDebug() << "--需要更新的脚本文件:" << m_info.scripts;
    qDebug() << "--需要更新的总文件大小:" << m_info.totalSize;
    emit signalUpdateNow(m_info);
    g_firstAnswer = false;
}

bool RkUpdaterMonitor::saveVersion(const QString &version)
{
    const QString path = AppFolder::filePath(QStringLiteral("crkupdate.ini"));
    if (!QFileInfo(path).isFile()) {
        qDebug() << "lost config files,app quit!";
        return false;
    }
    QSettings file(path, QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    file.setValue(QStringLiteral("RKVERSION/version"), version);
    file.sync();
    return file.status() == QSettings::NoError;
}
