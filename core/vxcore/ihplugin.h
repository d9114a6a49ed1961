#pragma once

#include "vxcore_global.h"

#include <QString>
#include <QVariant>

// A frame plug-in seen from the main frame.
class VXCORE_EXPORT IHPlugin
{
public:
    IHPlugin();
    IHPlugin(const IHPlugin &other);
    IHPlugin &operator=(const IHPlugin &other);
    virtual ~IHPlugin();

    virtual QString pluginName() const = 0;
    virtual bool initPlugin(const QVariant &data) = 0;
    virtual void startPlugin() = 0;
    virtual void stopPlugin() = 0;
};
