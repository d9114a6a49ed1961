#pragma once

#include "vxgridsetting.h"

#include <vxwidget/vxwidget_global.h>

class QDomElement;

// Reads a column configuration file: an XML document whose root
// <GridSetting> holds one <FieldSetting .../> element per column, every
// column property an attribute of it.
class VXWIDGET_EXPORT VxParseTableColsCfg
{
public:
    VxParseTableColsCfg();

    // The grid setting of the file, sorted by Index; an empty one (and a
    // warning in the log) when the file cannot be read or is no column file.
    static VxGridSetting parseGridConfigure(const QString &filePath);

private:
    static VxGridSetting parseGridSetting(const QDomElement &root);
    static void parseFieldSetting(const QDomElement &element, VxGridSetting &gridSetting);
    static int handleColAlignmentProperty(const QString &alignment);
};
