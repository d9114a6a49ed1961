#include "rkcmproxy.h"

#include <QDebug>

RkCMProxy::RkCMProxy(QPointer<QWebEnginePage> page, QObject *parent)
    : QObject(parent)
    , m_page(page)
{
}

void RkCMProxy::invoke(const QString &function, const QVariantList &args,
                       const QWebEngineCallback<const QVariant &> &callback)
{
    if (!m_page) {
        qWarning() << "page is invaild";
        return;
    }
    QString script;
    if (args.isEmpty()) {
        qInfo() << "call js method with no args";
        script = function;
    } else {
        qInfo() << "call js method with args";
        script = m_book.park(function, args);
    }
    if (callback)
        m_page->runJavaScript(script, callback);
    else
        m_page->runJavaScript(script);
}

void RkCMProxy::setLastCallId(int id)
{
    ChartCallBook::counter() = id;
}

void RkCMProxy::slotLoaded()
{
    emit sigLoaded();
}

void RkCMProxy::slotEvent(const QString &eventName, const QVariant &arg)
{
    emit sigOnEvent(eventName, arg);
}

QVariantList RkCMProxy::takeArgs(int id)
{
    return m_book.take(id);
}

void RkCMProxy::regExportFunc(const QVariant &jsFunc)
{
    qDebug() << "jsFunc:" << jsFunc;
}
