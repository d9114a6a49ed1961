#include "updatechecker.h"

#include <TradeUtils/tradeutils.h>
#include <vxappfolder/appfolder.h>

#include <QDebug>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSslConfiguration>
#include <QTimer>

namespace {

// The update server is reached over https; plain http only on this machine.
bool transportAllowed(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

} // namespace

UpdateChecker::UpdateChecker(QObject *parent)
    : QObject(parent)
{
}

QByteArray UpdateChecker::queryDocument(const QString &platform, const QString &treeId, const QString &userId,
                                        const QString &version)
{
    // Written by hand: the server expects the members in this order.
    const auto str = [](const QString &text) {
        return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    };
    return "[{\"operateType\":\"1\",\"platformType\":" + str(platform) + ",\"treeID\":" + str(treeId)
        + ",\"userID\":" + str(userId) + ",\"versionID\":" + str(version) + "}]";
}

QString UpdateChecker::latestVersionFrom(const QByteArray &answer)
{
    if (answer.isEmpty())
        return QString();
    QVariantMap map;
    TradeUtils::TransStr2Map(QString::fromUtf8(answer), map);
    if (map.isEmpty())
        return QString();
    const QVariantList list = map.value(QStringLiteral("lastestVersionDetailList")).toList();
    if (list.isEmpty())
        return QString();
    return list.first().toMap().value(QStringLiteral("versionID")).toString();
}

bool UpdateChecker::heldBackByArguments(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument.toLower().startsWith(QLatin1String("noupdate=1")))
            return true;
    }
    return false;
}

bool UpdateChecker::updateGoesAhead(bool ignoreSetting, bool noUpdate, bool heldByArguments)
{
    return ignoreSetting || (!heldByArguments && !noUpdate);
}

void UpdateChecker::getLastVersion(const QString &userId)
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    QSettings cfg(AppFolder::filePath(QStringLiteral("vxupdate.cfg")), QSettings::IniFormat);
    cfg.setIniCodec("UTF-8");
    const QString serverUrl = cfg.value(QStringLiteral("serverUrl")).toString();
    const QUrl url = QUrl::fromUserInput(serverUrl + QStringLiteral("/queryupdate"));
    if (serverUrl.isEmpty() || !transportAllowed(url)) {
        qDebug() << "UpdateChecker::getLastVersion" << "no usable update server" << url.toDisplayString();
        QTimer::singleShot(0, this, [this] { emit lastVersionReady(QString()); });
        return;
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("form-data"));
    request.setRawHeader("requestBody",
        queryDocument(cfg.value(QStringLiteral("platform")).toString(), cfg.value(QStringLiteral("treeID")).toString(),
                      userId, TradeUtils::GetAppVersion()));
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(ssl);

    QNetworkReply *reply = m_manager->post(request, QByteArray());
    connect(reply, &QNetworkReply::errorOccurred, this, [reply](QNetworkReply::NetworkError code) {
        qDebug() << "UpdateChecker::getLastVersion" << code << reply->errorString();
    });
    auto *limit = new QTimer(reply);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    limit->start(m_timeoutMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void UpdateChecker::finish(QNetworkReply *reply)
{
    const QByteArray answer = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    reply->deleteLater();
    emit lastVersionReady(latestVersionFrom(answer));
}
