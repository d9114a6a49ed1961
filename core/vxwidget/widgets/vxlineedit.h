#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QLineEdit>
#include <QMap>
#include <QVariant>

// Line edit that reports Return/Enter with its text and carries data per role.
class VXWIDGET_EXPORT VxLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit VxLineEdit(QWidget *parent = nullptr);

    QVariant getRoleData(int role) const;
    void setRoleData(int role, const QVariant &value);

signals:
    void signalComplete(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QMap<int, QVariant> m_roleData;
};
