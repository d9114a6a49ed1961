#pragma once

#include "../vxmainframe_global.h"

#include <QScrollArea>

// The central scroll area of every menu page window.
class VXMAINFRAME_EXPORT VxScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit VxScrollArea(QWidget *parent = nullptr)
        : QScrollArea(parent)
    {
    }

protected:
    QSize viewportSizeHint() const override { return QSize(20, 20); }
};
