#pragma once

#include "vxcore_global.h"

#include <QMetaType>
#include <QString>

// A value type holding exactly one text; registered as "IntStr" and under
// its other name "ModuleID".
struct IntStr
{
    QString str;
};

typedef IntStr ModuleID;
typedef QString ModuleName;

Q_DECLARE_METATYPE(IntStr)
