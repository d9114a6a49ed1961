#pragma once

#include "vxcore_global.h"

#include <QVariant>

// A frame part (title bar, status bar, side panel).
class VXCORE_EXPORT IHFrame
{
public:
    IHFrame();
    IHFrame(const IHFrame &other);
    IHFrame &operator=(const IHFrame &other);
    virtual ~IHFrame();

    virtual void initFrame() = 0;
    virtual void releaseFrame() = 0;
    virtual void init(const QVariant &data);
    virtual void refreshData(const QVariant &data);
};
