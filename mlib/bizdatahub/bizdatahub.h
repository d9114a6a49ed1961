#pragma once

#include <bizdatahub/bizdatahub_global.h>
#include <vxwidget/vxpluginbaseobject.h>

#include <QVariant>

namespace BizData {
class BusinessDateManger;
class PresenterClass;
} // namespace BizData
class SystemResourceMonitor;

// The business data plug-in's manager: the main frame creates it once the
// base data are loaded and initialises it. It starts the base trading data
// manager, the business clock (in its own thread), the resource monitor,
// the presenter on the bus and, when configured, usage tracking.
class BIZDATAHUB_EXPORT BizDataHub : public VxPluginBaseObject
{
    Q_OBJECT
public:
    explicit BizDataHub(QObject *parent = nullptr);
    BizDataHub(const BizDataHub &other);
    // Closes the presenter, then the clock, then the monitor.
    ~BizDataHub() override;

    void initialize() override;
    void doBeforeClose() override;

    BizData::PresenterClass *presenter() const { return m_presenter; }
    BizData::BusinessDateManger *businessDateManager() const { return m_dateManager; }
    SystemResourceMonitor *resourceMonitor() const { return m_monitor; }

public slots:
    void slotPopMessage(QVariant message);

private:
    BizData::PresenterClass *m_presenter = nullptr;
    BizData::BusinessDateManger *m_dateManager = nullptr;
    SystemResourceMonitor *m_monitor = nullptr;
};
Q_DECLARE_METATYPE(BizDataHub)
