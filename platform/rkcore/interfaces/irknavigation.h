#pragma once

#include "irkinterface.h"

#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>

// Navigation interface of a page: back, forward, home, stop and reload. The
// defaults describe a page without history: nothing to go back or forward
// to, and every action does nothing.
class RKCORE_EXPORT IRkNavigation : public IRkInterface
{
    Q_GADGET

public:
    // The navigation buttons. The numbers are this interface's own; a web
    // page maps its engine's actions onto them by name (navActionForName),
    // never by the engine's numbers, which are ordered differently.
    enum NavAction {
        Forward = 0,
        Back = 1,
        Reload = 2,
        Stop = 3
    };
    Q_ENUM(NavAction)

    virtual bool hasBack();
    virtual void goBack();
    virtual bool hasForward();
    virtual void goForward();
    virtual void goHome();
    virtual void stop();
    virtual QStringList getForwardList();
    virtual QStringList getBackList();
    virtual void refresh(const QUrl &url, const QVariant &data);
    // Signature of the page's "action enabled" signal, or empty.
    virtual QString signalNavIconEnabledChanged();

    // The action whose enumerator is named name ("Back", "Forward",
    // "Reload", "Stop"); false in ok for any other name.
    static NavAction navActionForName(const char *name, bool *ok);
};

Q_DECLARE_METATYPE(IRkNavigation::NavAction)
Q_DECLARE_INTERFACE(IRkNavigation, RK_IID_NAVIGATION)
