#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QMap>
#include <QRadioButton>
#include <QVariant>

// Radio button carrying values by role, so that a choice can stand for a
// stored value that differs from its text.
class VXWIDGET_EXPORT VxRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit VxRadioButton(QWidget *parent = nullptr);

    QVariant getRoleData(int role) const;
    void setRoleData(int role, const QVariant &value);

private:
    QMap<int, QVariant> m_roleData;
};
