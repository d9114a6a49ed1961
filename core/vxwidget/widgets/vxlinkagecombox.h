#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QComboBox>

// The linkage-group chooser of a page's title bar.
class VXWIDGET_EXPORT VxLinkageCombox : public QComboBox
{
    Q_OBJECT
public:
    explicit VxLinkageCombox(QWidget *parent = nullptr);

    // rgba: "red,green,blue,alpha" in decimal.
    void setBackgroundRgba(const QString &rgba);
};
