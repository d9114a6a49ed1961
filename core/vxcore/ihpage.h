#pragma once

#include "vxcore_global.h"

#include <QObject>

class QWidget;

// A page of the main frame.
class VXCORE_EXPORT IHPage
{
public:
    IHPage();
    IHPage(const IHPage &other);
    IHPage &operator=(const IHPage &other);
    virtual ~IHPage();

    virtual int pageKey() = 0;
    virtual QWidget *mainWidget() = 0;
};

#define VX_IHPAGE_IID "com.morvelane.Plugin.IPage"
Q_DECLARE_INTERFACE(IHPage, "com.morvelane.Plugin.IPage")
