#pragma once

#include <basetradedatahub/basetradedatahub_global.h>

#include <QObject>
#include <QVariant>

#include <memory>

class VxPresenterClass;
class WarningReportManagerPrivate;

// The process's operations alarm reporter: at most ten distinct alarms per
// 10 s window go to the back end's alarm service; what cannot be sent, or
// exceeds the limit, is written to a daily file in the user's work folder
// when its level is 3 or 4.
class BASETRADEDATAHUB_EXPORT WarningReportManager : public QObject
{
    Q_OBJECT

public:
    static WarningReportManager *instance();
    ~WarningReportManager() override;

    void ReportWarning(const QVariantMap &alarm);
    void setPresenter(VxPresenterClass *presenter);

private:
    WarningReportManager();

    std::unique_ptr<WarningReportManagerPrivate> d;
};
