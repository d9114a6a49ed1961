#include "rkrequestnewsflash.h"

#include "../http/rkanswer.h"
#include "../http/rkgxmshttp.h"
#include "../http/webapilog.h"

#include <appcfgstore/rkserviceconfig.h>

RkRequestNewsFlash *RkRequestNewsFlash::instance()
{
    static RkRequestNewsFlash *client = new RkRequestNewsFlash;
    return client;
}

void RkRequestNewsFlash::request()
{
    mMessages.clear();
    USERINFO user;
    if (!RkAnswer::loggedIn(&user))
        return;
    const _HttpInfo http = RkServiceConfig::instance()->getNewsFlashHttpInfo();
    const QString body = RkRequestText::fill(http.httpParam, {user.userId, RkAppConfig::instance()->getProuctId()});
    RkGXMSHttp::post(QUrl(http.httpUrl), body.toUtf8(), [this](const RkGXMSHttp::HttpResult &result) {
        bool ok = false;
        if (result.success) {
            int state = -1;
            QString msg;
            readJason(result.data, state, msg);
            qCDebug(lcWebApi) << "RkRequestNewsFlash::request" << "iState: " << state << "msg: " << msg;
            ok = state == 1;
        }
        emit sigRequestFinished(ok);
    });
}

void RkRequestNewsFlash::readJason(const QByteArray &data, int &state, QString &msg)
{
    mMessages.clear();
    QList<QJsonObject> rows;
    RkAnswer::flatRows(data, state, msg, rows);
    for (const QJsonObject &row : qAsConst(rows)) {
        tagMessageInfo info;
        info.id = row.value(QStringLiteral("ID")).toVariant().toString();
        info.categoryId = quint32(row.value(QStringLiteral("CATEGORY_ID")).toInt());
        info.messageTypCode = row.value(QStringLiteral("TYPE")).toInt();
        info.messageTit = row.value(QStringLiteral("TITLE")).toString();
        mMessages.append(info);
    }
}
