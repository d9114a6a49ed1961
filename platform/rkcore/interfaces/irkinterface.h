#pragma once

#include "../rkcore_global.h"

#include <QtPlugin>

class QWidget;

// Base of the data terminal's page, skin, navigation, zoom, sound and web
// settings interfaces. Its two first virtual slots are widget() and the
// destructor; every derived interface adds its own operations after them.
//
// A class takes an interface as a further base and names it in
// Q_INTERFACES, so that a cast by the class name ("IRkSkin") and by the
// interface id ("net.pelidata.RkPlugin.IRkSkin") both answer its part:
//
//     class QuotePanel : public QFrame, public IRkSkin
//     {
//         Q_OBJECT
//         Q_INTERFACES(IRkSkin)
//     public:
//         QWidget *widget() override { return this; }
//     };
class RKCORE_EXPORT IRkInterface
{
public:
    IRkInterface() = default;
    IRkInterface(const IRkInterface &) = default;
    IRkInterface &operator=(const IRkInterface &) = default;

    // The widget that carries the interface.
    virtual QWidget *widget() = 0;
    virtual ~IRkInterface();
};

// Interface ids, part of the contract with the plug-ins.
#define RK_IID_SKIN "net.pelidata.RkPlugin.IRkSkin"
#define RK_IID_ABSTRACTPAGE "net.pelidata.RkPlugin.IRkAbstractPage"
#define RK_IID_NAVIGATION "net.pelidata.RkPlugin.IRkNavigation"
#define RK_IID_ZOOM "net.pelidata.RkPlugin.IRkZoom"
#define RK_IID_AUDIOMUTED "net.pelidata.RkPlugin.IRkAudioMuted"
#define RK_IID_MEMORY "com.morvelane.IRkMemory"
#define RK_IID_PLUGIN "net.olvadata.www.IRkPlugin"
