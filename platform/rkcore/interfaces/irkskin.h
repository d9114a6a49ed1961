#pragma once

#include "irkinterface.h"

#include <QVariant>

// Skin interface. A view registers itself with RkCore::addStyle2View() under
// a style sheet path of the skin folder; the core then calls loadSkin() with
// that sheet's text (a QString in the variant) at once and after every skin
// change. The default sets a valid value's text as the widget's style sheet
// and leaves the sheet alone for an invalid one (the skin has no such file).
//
// Destroying the object unregisters it, so the core never calls a deleted
// view. A copy is not registered.
class RKCORE_EXPORT IRkSkin : public IRkInterface
{
public:
    IRkSkin() = default;
    IRkSkin(const IRkSkin &other);
    IRkSkin &operator=(const IRkSkin &other);
    ~IRkSkin() override;

    virtual void loadSkin(const QVariant &style);
};

Q_DECLARE_INTERFACE(IRkSkin, RK_IID_SKIN)
