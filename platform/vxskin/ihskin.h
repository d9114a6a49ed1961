#pragma once

#include "vxskin_global.h"

#include <QObject>
#include <QVariant>

// The skin interface: a skinned class takes it as a further base and is
// registered with SkinManager::addVSMap() under a style file name. The
// manager then calls loadSkin() with that style's text for the current skin
// (a QString in the variant), at once and after every skin change. An
// invalid variant (the skin has no such style) should change nothing.
//
// A skinned widget answers the cast names "IHSkin" and
// "com.morvelane.Plugin.ISkin" with its IHSkin part. moc does this when the
// interface is a further base class and named in Q_INTERFACES:
//
//     class OrderPanel : public QFrame, public IHSkin
//     {
//         Q_OBJECT
//         Q_INTERFACES(IHSkin)
//     public:
//         void loadSkin(const QVariant &skinData) override
//         {
//             if (skinData.isValid())
//                 setStyleSheet(skinData.toString());
//         }
//     };
//
// A class that writes its own qt_metacast answers both names with
// IHSkin::metaCast():
//
//     void *Panel::qt_metacast(const char *name)
//     {
//         if (void *skin = IHSkin::metaCast(this, name))
//             return skin;
//         return QWidget::qt_metacast(name);
//     }
//
// Destroying the object unregisters it: the manager never calls a deleted
// view.
class VXSKIN_EXPORT IHSkin
{
public:
    IHSkin();
    IHSkin(const IHSkin &other);
    IHSkin &operator=(const IHSkin &other);
    virtual ~IHSkin();

    virtual void loadSkin(const QVariant &skinData) = 0;

    // skin when name is "IHSkin" or the interface id, else null.
    static void *metaCast(IHSkin *skin, const char *name);
};

#define VX_IHSKIN_IID "com.morvelane.Plugin.ISkin"
Q_DECLARE_INTERFACE(IHSkin, "com.morvelane.Plugin.ISkin")
