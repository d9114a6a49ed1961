#include "rkzevaltables.h"

QStringList gFilterHosts;
QStringList gFilterProtocols = {QStringLiteral("view"), QStringLiteral("command")};
QStringList gMenuUrls;

const QHash<QString, QString> &rkSkinDisplayNames()
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("default"), QStringLiteral("浅色")},
        {QStringLiteral("dark"), QStringLiteral("深黑色")},
        {QStringLiteral("black"), QStringLiteral("黑色")},
        {QStringLiteral("mid"), QStringLiteral("深色")},
    };
    return names;
}

QString rkSkinDisplayName(const QString &skinId)
{
    return rkSkinDisplayNames().value(skinId);
}

// The maker's site, service mail and service line.
QString rkAboutDefaultUrl()
{
    return QStringLiteral("<a style='color:%1;' href='https://www.kmz-terminal.example/'>"
                          "www.kmz-terminal.example</a>");
}

QString rkAboutDefaultMail()
{
    return QStringLiteral("<a style='color:%1;' href='mailto:service@kmz-terminal.example'>"
                          "service@kmz-terminal.example</a>");
}

QString rkAboutDefaultTel()
{
    return QStringLiteral("<a style='color:%1;' href='tel:4000000000'>400-000-0000</a>");
}
