#include "rkiconbutton.h"

#include <QHBoxLayout>
#include <QLineEdit>

RkIconButton::RkIconButton(QLineEdit *parent, const QString &objectName)
    : QPushButton(parent)
{
    setObjectName(objectName);
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
    setEnabled(false);
    setCursor(Qt::PointingHandCursor);
    if (!parent)
        return;
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(6, 0, 2, 0);
    layout->setDirection(QBoxLayout::RightToLeft);
    layout->addStretch();
    layout->addWidget(this);
}
