#pragma once

#include "vxcore_global.h"

#include <QObject>

// State that can be saved to the user settings and restored from them.
class VXCORE_EXPORT IHMemory
{
public:
    IHMemory();
    IHMemory(const IHMemory &other);
    IHMemory &operator=(const IHMemory &other);
    virtual ~IHMemory();

    virtual void restore() = 0;
    virtual void save() = 0;
};

#define VX_IHMEMORY_IID "com.morvelane.Plugin.IMemory"
Q_DECLARE_INTERFACE(IHMemory, "com.morvelane.Plugin.IMemory")
