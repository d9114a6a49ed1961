#pragma once

// One data-service request sent from a thread of the global pool; the
// outcome is handed to a callback on the thread of a context object.

#include "../quotegrid_global.h"

#include <appcfgstore/rkappconfig.h>
#include <webapiclient/rkgxmshttp.h>

#include <QByteArray>
#include <QObject>
#include <QRunnable>
#include <QUrl>

namespace RkUc {
// A request to the data service: the endpoint and its compact JSON body.
struct RkDsRequest
{
    QUrl url;
    QByteArray body;
};
} // namespace RkUc

// Carries a task's outcome from the pool thread to the context's thread.
class QUOTEGRID_EXPORT RkSigConnec : public QObject
{
    Q_OBJECT

signals:
    void signalResult(bool isOk, QByteArray data);
};

// Start with QThreadPool::globalInstance()->start(new RkWorkThread(...));
// the pool deletes the task after run(). The callback (bool isOk, const
// QByteArray &data) runs on the context's thread, and not at all when the
// context is gone by then.
template<typename F>
class RkWorkThread : public QRunnable
{
public:
    RkWorkThread(const RkUc::RkDsRequest &request, F callback, QObject *context)
        : m_url(request.url), m_body(request.body), m_signal(new RkSigConnec)
    {
        QObject::connect(m_signal, &RkSigConnec::signalResult, context ? context : m_signal,
                         [callback](bool isOk, const QByteArray &data) mutable { callback(isOk, data); });
    }
    ~RkWorkThread() override { m_signal->deleteLater(); }

    void run() override
    {
        const QString token = RkAppConfig::instance()->getAppToken();
        const RkGXMSHttp::RawHeaders headers = RkGXMSHttp::makeRawHeaders(token, QString(), QString());
        const RkGXMSHttp::HttpResult result = RkGXMSHttp::post(m_url, m_body, headers);
        emit m_signal->signalResult(result.success, result.data);
    }

private:
    QUrl m_url;
    QByteArray m_body;
    RkSigConnec *m_signal;
};
