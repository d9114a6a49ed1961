#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QButtonGroup>
#include <QList>
#include <QWidget>

class QAbstractButton;

// A row of buttons kept in one exclusive group.
class VXWIDGET_EXPORT VxButtonGroupWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VxButtonGroupWidget(QWidget *parent = nullptr);

    // Appends the button to the row and to the group.
    void addButton(QAbstractButton *button);
    // In the order they were added.
    QList<QAbstractButton *> buttons() const;
    QAbstractButton *checkedButton() const;
    // Removes every button from the group and the row and deletes it.
    void clear();

private:
    QButtonGroup m_buttonGroup;
};
