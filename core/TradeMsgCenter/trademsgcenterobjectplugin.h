#pragma once

#include <vxplugin/iplugin.h>
#include <vxwidget/vxpluginbaseobject.h>

// The library as a plug-in: it only announces the object
// "VXApp.TradeMsgCenterObject"; the centre starts on the first use of
// TradeMsgCenter::instance.
class TradeMsgCenterObjectPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "trademsgcenter.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &arguments, QString *errorString, const QString &libraryName) override;
    void extensionsInitialized() override;
};

class TradeMsgCenterObject : public VxPluginBaseObject
{
    Q_OBJECT

public:
    TradeMsgCenterObject() = default;
    TradeMsgCenterObject(const TradeMsgCenterObject &other)
        : VxPluginBaseObject(other)
    {
    }

    void initialize() override;
};

Q_DECLARE_METATYPE(TradeMsgCenterObject)
