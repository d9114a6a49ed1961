#pragma once

#include <ProductInfoDataHub/productinfodatahub_global.h>
#include <vxwidget/vxpresenterclass.h>

// The product-information plug-in's endpoint on the bus: it starts the
// asset-view service once a page has set the product information, drives
// the one-minute asset refresh, turns product-information answers into
// records and posts events.
class PRODUCTINFODATAHUB_EXPORT ProductInfoDataHubPresenterClass : public VxPresenterClass
{
    Q_OBJECT
public:
    ProductInfoDataHubPresenterClass(const QString &instanceId, QObject *owner);
    ~ProductInfoDataHubPresenterClass() override;

    void ProcEventMsg(QString source, QVariant type, QVariant body) override;
    void ProcQuotationMsg(QString source, QVariant type, QVariant body) override;
    void ProcAsyncCallBack(int result, QString source, QVariant type, QVariant body) override;

    bool isTestMode() const { return testMode; }
    // The refresh interval, 60,000 ms unless a test shortens it before the start.
    void setFofInterval(int ms) { m_fofIntervalMs = ms; }
    bool isRunning() const { return fofTimerId != 0; }

signals:
    void signalPutEventMsg(int id, const QVariant &eventData);
    void signalGetProductRecord(const QVariant &data);

public slots:
    void slotPutEventMsg(int id, const QVariant &eventData);
    // Goes on once a page has set the product information; until then the
    // service calls it again when that happens.
    void slotInit();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    bool testMode = false;
    int fofTimerId = 0;
    int m_fofIntervalMs = 60000;
    bool m_started = false;
};
