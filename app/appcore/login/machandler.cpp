#include "machandler.h"

#include <QNetworkInterface>

QStringList MacHandler::macList()
{
    QStringList list;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &ni : interfaces) {
        const auto flags = ni.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack))
            continue;
        const QString mac = ni.hardwareAddress().toUpper();
        if (mac.isEmpty() || QString(mac).remove(QLatin1Char(':')).remove(QLatin1Char('0')).isEmpty())
            continue;
        if (!list.contains(mac))
            list.append(mac);
    }
    list.sort();
    return list;
}

QString MacHandler::joinForRequest(const QStringList &macs, int maxLength)
{
    QString text = macs.join(QLatin1Char(';')).remove(QLatin1Char(':'));
    while (text.size() > maxLength) {
        const int cut = text.lastIndexOf(QLatin1Char(';'));
        if (cut < 0)
            break;
        text.truncate(cut);
    }
    return text;
}

QString MacHandler::macFacts(const QString &gatewayMac, QStringList localMacs)
{
    localMacs.sort();
    if (!gatewayMac.isEmpty()) {
        for (const QString &m : qAsConst(localMacs)) {
            if (m != gatewayMac)
                return gatewayMac + QLatin1Char('^') + m;
        }
        return gatewayMac;
    }
    if (localMacs.isEmpty())
        return QString();
    if (localMacs.size() == 1)
        return localMacs.first();
    return localMacs.at(0) + QLatin1Char('^') + localMacs.at(1);
}
