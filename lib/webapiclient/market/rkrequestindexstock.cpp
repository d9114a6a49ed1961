#include "rkrequestindexstock.h"

#include "../http/rkanswer.h"
#include "../http/rkgxmshttp.h"
#include "../http/webapilog.h"

#include <appcfgstore/rkserviceconfig.h>

RkRequestIndexStock *RkRequestIndexStock::instance()
{
    static RkRequestIndexStock *client = new RkRequestIndexStock;
    return client;
}

void RkRequestIndexStock::request(const QString &)
{
    m_table.clear();
    USERINFO user;
    if (!RkAnswer::loggedIn(&user))
        return;
    const _HttpInfo http = RkServiceConfig::instance()->getIndexStockListHttpInfo();
    const QString body = RkRequestText::fill(http.httpParam, {RkAppConfig::instance()->getProuctId(), user.userId});
    qCDebug(lcWebApi) << Q_FUNC_INFO << "url: " << http.httpUrl << "request: " << body;
    RkGXMSHttp::post(QUrl(http.httpUrl), body.toUtf8(), [this](const RkGXMSHttp::HttpResult &result) {
        if (!result.success) {
            emit sigRequestFinished(false);
            return;
        }
        int state = -1;
        QString msg;
        readJason(result.data, state, msg);
        qCDebug(lcWebApi) << Q_FUNC_INFO << "iState: " << state << "msg: " << msg;
        emit sigRequestFinished(state == 1);
    });
}

void RkRequestIndexStock::readJason(const QByteArray &data, int &state, QString &msg)
{
    m_table.clear();
    QList<QJsonObject> rows;
    RkAnswer::flatRows(data, state, msg, rows);
    if (state != 1)
        return;
    for (const QJsonObject &row : qAsConst(rows))
        m_table.insert(row.value(QStringLiteral("INDEX_SECURITY_ID")).toString(),
                       QString::number(row.value(QStringLiteral("SECT_ID")).toVariant().toLongLong()));
}
