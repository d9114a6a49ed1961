#pragma once

#include <bizdatahub/bizdatahub_global.h>
#include <vxwidget/vxpresenterclass.h>

class CEventMessageCommon;

namespace BizData {

// The business data plug-in's endpoint on the bus. It passes the business
// date-time events (0x1100B, 0x1100E) to the business clock and the usage
// events (0x10010) to usage tracking, and posts the clock's events.
class BIZDATAHUB_EXPORT PresenterClass : public VxPresenterClass
{
    Q_OBJECT
public:
    PresenterClass(const QString &name, QObject *owner);

    void ProcMsg(QString source, QVariant type, QVariant body) override;
    void ProcEventMsg(QString source, QVariant type, QVariant body) override;
    void ProcQuotationMsg(QString source, QVariant type, QVariant body) override;
    void ProcAsyncCallBack(int result, QString source, QVariant type, QVariant body) override;

signals:
    // The business date-time in milliseconds since the epoch.
    void signalBusinessDateInited(qlonglong businessDate);

public slots:
    // Posts the event under this endpoint's name; the bus takes it over.
    void slotSendEventMsg(CEventMessageCommon *pEventMsg);
};

} // namespace BizData
