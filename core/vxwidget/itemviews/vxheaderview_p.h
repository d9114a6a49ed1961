#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QColor>
#include <QMap>
#include <QRect>

class QWidget;

// Settings and state of a header view, shared by the copies of a header.
class VXWIDGET_EXPORT VxHeaderViewPrivate
{
public:
    QColor gridColor;
    bool gridColorSet = false;
    bool checkBoxShown = false;
    bool sortable = false;
    bool viewFilterable = false;
    bool filterButtonAlwaysVisible = true;
    QMap<int, bool> columnFilterable;
    QMap<int, QRect> filterButtonRects;
    int hoveredSection = -1;
    bool checkBoxPressed = false;
    bool checked = false;
    bool tristate = false;
    bool partiallyChecked = false;
    int headXMargin = 0;
    int filterButtonSize = 16;
    QWidget *filterWidget = nullptr;
    QWidget *filterPopup = nullptr;
};
