#pragma once

#include <vxwidget/vxpluginbaseobject.h>

class BaseDataLoadPresenterClass;

// The base-data loader's manager: the main frame creates it after login,
// sets its instance id and initialises it; it runs the load presenter.
class BaseDataLoader : public VxPluginBaseObject
{
    Q_OBJECT
public:
    explicit BaseDataLoader(QObject *parent = nullptr);
    BaseDataLoader(const BaseDataLoader &other);
    ~BaseDataLoader() override;

    void initialize() override;
    void doBeforeClose() override {}

    BaseDataLoadPresenterClass *presenter() const { return m_presenter; }

signals:
    void signaInit();

private:
    BaseDataLoadPresenterClass *m_presenter = nullptr;
};
Q_DECLARE_METATYPE(BaseDataLoader)
