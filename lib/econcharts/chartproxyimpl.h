// The member functions of a chart page's call proxy, shared by both chart
// hosts' proxy classes: a source includes this file once with CHART_PROXY
// defined as its class name.

#include <QDebug>

#ifndef CHART_PROXY
#error "define CHART_PROXY before including chartproxyimpl.h"
#endif

CHART_PROXY::CHART_PROXY(QPointer<QWebEnginePage> page, QObject *parent)
    : QObject(parent)
    , m_page(page)
{
}

void CHART_PROXY::invoke(const QString &function, const QVariantList &args,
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

void CHART_PROXY::slotLoaded()
{
    emit sigLoaded();
}

void CHART_PROXY::slotEvent(const QString &eventName, const QVariant &arg)
{
    emit sigOnEvent(eventName, arg);
}

QVariantList CHART_PROXY::takeArgs(int id)
{
    return m_book.take(id);
}

void CHART_PROXY::regExportFunc(const QVariant &jsFunc)
{
    qDebug() << "jsFunc:" << jsFunc;
}

#undef CHART_PROXY
