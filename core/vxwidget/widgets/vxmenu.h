#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QMap>
#include <QMenu>
#include <QVariant>

// Menu that carries data per role.
class VXWIDGET_EXPORT VxMenu : public QMenu
{
    Q_OBJECT
public:
    explicit VxMenu(QWidget *parent = nullptr);
    VxMenu(const QString &title, QWidget *parent = nullptr);

    QVariant getData(int role) const;
    void setData(int role, const QVariant &value);

private:
    QMap<int, QVariant> m_roleData;
};
