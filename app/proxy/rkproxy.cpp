#include "rkproxy.h"

#include "proxycrypt_p.h"
#include "rkproxyview.h"

#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <webapiclient/rksimplecrypt.h>

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {
const quint64 kDefaultPasswordKey = Q_UINT64_C(0x3c9a51e7d2b8046f);
} // namespace

namespace ProxyCrypt {

QString encrypt(const QString &password)
{
    RkSimpleCrypt crypt(RkProxy::passwordKey());
    return crypt.encryptToString(password);
}

QString decrypt(const QString &stored, bool *ok)
{
    RkSimpleCrypt crypt(RkProxy::passwordKey());
    const QString plain = crypt.decryptToString(stored);
    *ok = !stored.isEmpty() && crypt.lastError() == RkSimpleCrypt::NoError;
    return plain;
}

} // namespace ProxyCrypt

void RkProxy::init()
{
    QTimer::singleShot(1000, [] {
        QNetworkProxy::setApplicationProxy(RkProxyView::proxyForType(RkProxyView::readProxyType()));
    });
}

void RkProxy::showSettingsView()
{
    auto *view = new RkProxyView;
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
}

quint64 RkProxy::passwordKey()
{
    bool ok = false;
    const quint64 key = RkCfg::instance()
                            ->value(QStringLiteral("proxy.ini:Security/passwordKey"))
                            .toString()
                            .trimmed()
                            .toULongLong(&ok, 0);
    return ok && key ? key : kDefaultPasswordKey;
}

TAG_PROXY TAG_PROXY::fromJson(const QJsonObject &data)
{
    TAG_PROXY record;
    record.ip = data.value(QLatin1String("ip")).toString();
    record.port = data.value(QLatin1String("port")).toInt();
    record.userName = data.value(QLatin1String("userName")).toString();
    record.pwd = data.value(QLatin1String("pwd")).toString();
    record.filed = data.value(QLatin1String("filed")).toString();
    record.type = data.value(QLatin1String("type")).toInt();
    return record;
}

QNetworkProxy RkProxy::proxyFromLoginRecord(int kind, const QByteArray &infos)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(infos, &error);
    if (infos.isEmpty() || error.error != QJsonParseError::NoError || kind < 1)
        return QNetworkProxy(QNetworkProxy::NoProxy);

    const TAG_PROXY record = TAG_PROXY::fromJson(
        doc.isObject() ? doc.object().value(QLatin1String("data")).toObject() : QJsonObject());
    QNetworkProxy proxy;
    if (kind == 1)
        proxy.setType(QNetworkProxy::HttpProxy);
    else if (kind == 2)
        proxy.setType(QNetworkProxy::Socks5Proxy);
    proxy.setHostName(record.ip);
    proxy.setPort(quint16(record.port));
    proxy.setUser(record.userName);
    bool ok = false;
    const QString password = ProxyCrypt::decrypt(record.pwd, &ok);
    proxy.setPassword(ok ? password : QString());
    return proxy;
}

void RkProxy::applyLoginRecord()
{
    RkCore *core = RkCore::instance();
    const int kind = core->value(QStringLiteral("Proxy.ini:PROXY"), 0).toInt();
    const QByteArray infos = core->value(QStringLiteral("Proxy.ini:INFOS"), QString()).toString().toUtf8();
    QNetworkProxy::setApplicationProxy(proxyFromLoginRecord(kind, infos));
}
