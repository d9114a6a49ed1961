#pragma once

#include "chartcallbook.h"
#include "econcharts_global.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWebEngineCallback>
#include <QWebEnginePage>

// The "ChartProxy" object of a chart page: calls page functions with
// arguments of any shape, and carries the page's readiness and chart events
// back to the host.
class ECONCHARTS_EXPORT RkCMProxy : public QObject
{
    Q_OBJECT
public:
    RkCMProxy(QPointer<QWebEnginePage> page, QObject *parent = nullptr);

    // Runs function in the page: with no arguments the text itself is the
    // script (a complete expression); otherwise the page fetches the parked
    // arguments and calls function with them spread.
    void invoke(const QString &function, const QVariantList &args,
                const QWebEngineCallback<const QVariant &> &callback = {});

    int parkedCount() const { return m_book.parkedCount(); }
    // The last id handed out; the next call gets the following one (tests).
    static void setLastCallId(int id);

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
