#include "rkwebrefreshmanager.h"

#include "rkweblog.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include "rkprotocol.h"

RkRFPList RkWebRefreshManager::mRegFuncPairs;

const char RkWebRefreshManager::RefreshCallText[] =
    "function _rk_refresh(data){try{if(Object.prototype.toString.call(%1)=== '[object Function]')"
    "{ %1(data); return true; }else{ return false; }}catch(e){}}; _rk_refresh(%2);";

namespace {

bool patternMatches(const QString &pattern, const QString &url)
{
    if (pattern.compare(url, Qt::CaseInsensitive) == 0)
        return true;
    const QRegularExpression re(pattern);
    return re.isValid() && re.match(url).hasMatch();
}

const RkRefreshGroup *matchingGroup(const RkRFPList &groups, const QString &url)
{
    for (const auto &group : groups) {
        for (const QString &pattern : group->urlRegs) {
            if (patternMatches(pattern, url))
                return group.get();
        }
    }
    return nullptr;
}

} // namespace

const RkRFPList &RkWebRefreshManager::groups()
{
    return mRegFuncPairs;
}

bool RkWebRefreshManager::initGroupsFromJsonFile(const QString &source)
{
    QByteArray data;
    if (RkProtocol::isWebType(QUrl(source))) {
        QNetworkAccessManager manager;
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl::fromUserInput(source)));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(DownloadTimeoutMs, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        if (!reply->isFinished()) {
            qCWarning(webLog) << "groups data download timed out:" << source;
            reply->abort();
        }
        data = reply->readAll();
        qCDebug(webLog) << "groups data from network ==>" << data;
        reply->deleteLater();
    } else {
        QFile file(source.isEmpty() ? QStringLiteral(":detailsGroup.json") : source);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "groups data open failed:" << file.errorString();
            return false;
        }
        data = file.readAll();
        qCDebug(webLog) << "array from local ==>" << data;
    }
    return initGroupsFromJsonData(data);
}

bool RkWebRefreshManager::initGroupsFromJsonData(const QByteArray &data)
{
    if (data.isEmpty())
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "json data parse failed:" << error.errorString();
        return false;
    }
    mRegFuncPairs.clear();
    const QJsonArray groups = doc.object().value(QStringLiteral("groups")).toArray();
    for (const QJsonValue &value : groups) {
        const QJsonObject object = value.toObject();
        auto group = std::make_shared<RkRefreshGroup>();
        group->funName = object.value(QStringLiteral("funName")).toString();
        if (group->funName.isEmpty())
            group->funName = QStringLiteral("RkRefresh");
        for (const QJsonValue &reg : object.value(QStringLiteral("urlRegs")).toArray())
            group->urlRegs << reg.toVariant().toString();
        qCDebug(webLog) << "regsStr====>" << group->urlRegs;
        mRegFuncPairs.append(group);
    }
    return true;
}

bool RkWebRefreshManager::inRefreshRegx(const QString &url)
{
    return matchingGroup(mRegFuncPairs, url) != nullptr;
}

QString RkWebRefreshManager::refreshFunction(const QString &url)
{
    const RkRefreshGroup *group = matchingGroup(mRegFuncPairs, url);
    return group ? group->funName : QString();
}

RkResult RkWebRefreshManager::registerRefreshFuncion(const QStringList &urlRegs,
                                                     const QString &funName)
{
    if (urlRegs.isEmpty() || funName.isEmpty())
        return {false, QStringLiteral("the urlRegx or refresh function is empty")};
    for (const auto &group : qAsConst(mRegFuncPairs)) {
        if (group->funName == funName)
            continue;
        QStringList entries;
        for (const QString &reg : urlRegs) {
            if (!group->urlRegs.contains(reg))
                continue;
            // The members in the documented order, each an escaped JSON string.
            entries << QStringLiteral("{\"reg\":%1,\"functionName\":%2,\"newFunctionName\":%3}")
                           .arg(jsonValueText(reg), jsonValueText(group->funName),
                                jsonValueText(funName));
        }
        if (entries.isEmpty())
            continue;
        const QString msg = QStringLiteral("register failed,has conflict:") + entries.join(QLatin1Char(','));
        qCDebug(webLog) << "has conflict===>:" << msg;
        return {false, msg};
    }
    return {true, QString()};
}
