#pragma once

#include "../rkcore_global.h"

#include <QVariantMap>
#include <QtPlugin>

// State of a widget that composite pages save with their layout. Its two
// virtual slots are save() and restore(); it has no widget() slot and no
// virtual destructor, so it is never deleted through this interface.
// Callers test the class name "IRkMemory" first, then cast with the id.
class RKCORE_EXPORT IRkMemory
{
public:
    // Writes the widget's state into the map.
    virtual void save(QVariantMap &state) = 0;
    // Reads it back.
    virtual void restore(const QVariantMap &state) = 0;

protected:
    ~IRkMemory() = default;
};

Q_DECLARE_INTERFACE(IRkMemory, "com.morvelane.IRkMemory")
