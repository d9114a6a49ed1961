#pragma once

#include <InfoCenterDataHub/infocenterdatahub_global.h>
#include <vxwidget/vxpluginbaseobject.h>

class InfoCenterDataHubPresenterClass;

// The information centre's manager: the main frame (or the facade, on first
// use) creates it, sets its instance id and initialises it; it runs the
// industry classification presenter.
class INFOCENTERDATAHUB_EXPORT InfoCenterDataHub : public VxPluginBaseObject
{
    Q_OBJECT
public:
    explicit InfoCenterDataHub(QObject *parent = nullptr);
    InfoCenterDataHub(const InfoCenterDataHub &other);
    ~InfoCenterDataHub() override;

    void initialize() override;
    void doBeforeClose() override {}

    InfoCenterDataHubPresenterClass *presenter() const { return m_presenter; }

signals:
    void signaInit();

private:
    InfoCenterDataHubPresenterClass *m_presenter = nullptr;
};
Q_DECLARE_METATYPE(InfoCenterDataHub)

// The presenter the facade reaches: the one the last initialised manager
// made, or null once it has closed (or before any was made).
INFOCENTERDATAHUB_EXPORT InfoCenterDataHubPresenterClass *infoCenterDataHubPresenter();
// Whether a presenter was ever made in this process (it may have closed).
INFOCENTERDATAHUB_EXPORT bool infoCenterDataHubStarted();
