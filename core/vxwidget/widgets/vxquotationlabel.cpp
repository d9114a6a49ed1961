#include "vxquotationlabel.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QStyle>

VxQuotationLabel::VxQuotationLabel(QWidget *parent)
    : QLabel(parent)
{
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM
                                               + QStringLiteral("vxwidget/vxquotationlabel.css"));
}

int VxQuotationLabel::getLabelMode() const
{
    return m_labelMode;
}

void VxQuotationLabel::setLabelMode(int mode)
{
    if (mode == m_labelMode)
        return;
    m_labelMode = mode;
    style()->polish(this);
}

void VxQuotationLabel::loadSkin(const QVariant &style)
{
    if (style.isValid())
        setStyleSheet(style.toString());
}
