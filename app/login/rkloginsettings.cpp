#include "rkloginsettings.h"

#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <webapiclient/rksimplecrypt.h>

#include <QSettings>

#include <memory>

namespace login {

namespace {

const quint64 DefaultCredentialsKey = Q_UINT64_C(0x5e71b3d90f6a8c47);

RkSimpleCrypt credentialsCrypt()
{
    return RkSimpleCrypt(credentialsKey());
}

} // namespace

quint64 credentialsKey()
{
    const QString text = RkCore::instance()
                             ->value(QStringLiteral("login.ini:Security/credentialsKey"))
                             .toString()
                             .trimmed();
    bool ok = false;
    const quint64 key = text.toULongLong(&ok, 0);
    return ok && key != 0 ? key : DefaultCredentialsKey;
}

QString userInfoKey(const QString &group, const QString &key)
{
    return QStringLiteral("UserInfo.ini:%1/%2").arg(group, key);
}

QByteArray encipherPassword(const QString &password)
{
    RkSimpleCrypt crypt = credentialsCrypt();
    return crypt.encryptToByteArray(password.trimmed().toUtf8());
}

QString decipherPassword(const QByteArray &cipher)
{
    if (cipher.isEmpty())
        return QString();
    RkSimpleCrypt crypt = credentialsCrypt();
    const QByteArray plain = crypt.decryptToByteArray(cipher);
    if (crypt.lastError() != RkSimpleCrypt::NoError)
        return QString();
    return QString::fromUtf8(plain);
}

void storeRememberedPassword(const QString &loginName, const QString &password, bool remember)
{
    if (loginName.isEmpty())
        return;
    RkGlobalSpaceScope global;
    if (remember) {
        RkCore::instance()->setValue(userInfoKey(loginName, QStringLiteral("prikey")),
                                     encipherPassword(password));
        return;
    }
    std::unique_ptr<QSettings> settings(RkCfg::instance()->settings(QStringLiteral("UserInfo.ini")));
    if (settings) {
        settings->remove(loginName + QStringLiteral("/prikey"));
        settings->sync();
    }
}

QString rememberedPassword(const QString &loginName)
{
    if (loginName.isEmpty())
        return QString();
    RkGlobalSpaceScope global;
    return decipherPassword(
        RkCore::instance()->value(userInfoKey(loginName, QStringLiteral("prikey"))).toByteArray());
}

bool remembersPassword(const QString &loginName)
{
    if (loginName.isEmpty())
        return false;
    RkGlobalSpaceScope global;
    return RkCore::instance()->value(userInfoKey(loginName, QStringLiteral("savepwd")), false).toBool();
}

} // namespace login
