#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QLabel>
#include <QMap>
#include <QVariant>

// The framework's label. The style sheet switches its look through two
// properties: "checked" (a selected caption) and "textColorFlag".
class VXWIDGET_EXPORT VxLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString textColorFlag READ textColorFlag WRITE setTextColorFlag DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit VxLabel(QWidget *parent = nullptr);

    bool isChecked() const;
    // Stores the state and re-polishes on every call, so that rules testing
    // the property apply.
    void setChecked(bool checked);

    QString textColorFlag() const;
    void setTextColorFlag(const QString &flag);

    QVariant getRoleData(int role) const;
    void setRoleData(int role, const QVariant &value);

private:
    void repolish();

    QMap<int, QVariant> m_roleData;
    bool m_checked = false;
    QString m_textColorFlag;
};
