#pragma once

#include "irkinterface.h"

#include <QString>

// Zoom of a page.
class RKCORE_EXPORT IRkZoom : public IRkInterface
{
public:
    virtual void setZoomFactor(double factor) = 0;
    virtual double zoomFactor() = 0;
};

// Sound of a page.
class RKCORE_EXPORT IRkAudioMuted : public IRkInterface
{
public:
    virtual void setAudioMuted(bool muted) = 0;
    virtual bool audioMuted() = 0;
};

// Font settings of a web page; reached by its class name only.
class RKCORE_EXPORT IRkWebSettings : public IRkInterface
{
public:
    virtual void setFontFamily(int which, const QString &family) = 0;
};

Q_DECLARE_INTERFACE(IRkZoom, RK_IID_ZOOM)
Q_DECLARE_INTERFACE(IRkAudioMuted, RK_IID_AUDIOMUTED)
Q_DECLARE_INTERFACE(IRkWebSettings, "IRkWebSettings")
