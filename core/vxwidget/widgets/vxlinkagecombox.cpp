#include "vxlinkagecombox.h"

#include <QLineEdit>

VxLinkageCombox::VxLinkageCombox(QWidget *parent)
    : QComboBox(parent)
{
}

void VxLinkageCombox::setBackgroundRgba(const QString &rgba)
{
    if (QLineEdit *edit = lineEdit())
        edit->setStyleSheet(QStringLiteral("QLineEdit{background:rgba(") + rgba
                            + QStringLiteral(");}"));
    else
        setStyleSheet(QStringLiteral("VxLinkageCombox{background:rgba(") + rgba
                      + QStringLiteral(");}"));
}
