#pragma once

#include "../rkcore_global.h"

class QWidget;

// Centres a window over its parent's window, or on the screen's available
// area when parent is null.
RKCORE_EXPORT void CenterParent(QWidget *parent, QWidget *window);
