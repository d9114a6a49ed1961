#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QLineEdit>
#include <QMap>
#include <QVariant>

// Input for amounts of money and quantities: unsigned decimals of at most 13
// integer digits and 3 decimals. While the user types, the tool tip shows the
// number grouped in 万 (ten thousand) and 亿 (hundred million) units.
class VXWIDGET_EXPORT VxMoneyQtyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit VxMoneyQtyLineEdit(QWidget *parent = nullptr);

    QVariant getRoleData(int role) const;
    void setRoleData(int role, const QVariant &value);

signals:
    // The current text, on Return or Enter.
    void signalComplete(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

protected slots:
    void slotTextChanged(QString s);

private:
    QMap<int, QVariant> m_roleData;
};
