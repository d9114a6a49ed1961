#pragma once

#include "gxecharts_global.h"

#include <econcharts/chartcallbook.h>

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWebEngineCallback>
#include <QWebEnginePage>

namespace GXEcharts {

// The "ChartProxy" object of a chart page: calls page functions with
// arguments of any shape, and carries the page's readiness and chart events
// back to the host.
class GXECHARTS_EXPORT GXCMProxy : public QObject
{
    Q_OBJECT
public:
    GXCMProxy(QPointer<QWebEnginePage> page, QObject *parent = nullptr);

    void invoke(const QString &function, const QVariantList &args,
                const QWebEngineCallback<const QVariant &> &callback = {});

public slots:
    void slotLoaded();
    void slotEvent(const QString &eventName, const QVariant &arg);
    QVariantList takeArgs(int id);
    void regExportFunc(const QVariant &jsFunc);

signals:
    void sigLoaded();
    void sigOnEvent(const QString &eventName, const QVariant &arg);

private:
    QPointer<QWebEnginePage> m_page;
    ChartCallBook m_book;
};

} // namespace GXEcharts
