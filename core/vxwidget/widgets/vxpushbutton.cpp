#include "vxpushbutton.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QEvent>

VxPushButton::VxPushButton(QWidget *parent)
    : QPushButton(parent)
{
    init();
}

VxPushButton::VxPushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    init();
}

void VxPushButton::init()
{
    setCheckable(true);
    installEventFilter(this);
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM
                                               + QStringLiteral("vxwidget/vxpushbutton.css"));
}

void VxPushButton::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void VxPushButton::setMargin(int margin)
{
    if (m_margin == margin)
        return;
    m_margin = margin;
    update();
}

void VxPushButton::setRaduis(int raduis)
{
    if (m_raduis == raduis)
        return;
    m_raduis = raduis;
    update();
}

void VxPushButton::setBgColor(const QColor &color)
{
    if (m_bgColor == color)
        return;
    m_bgColor = color;
    update();
}

void VxPushButton::setBorderColor(const QColor &color)
{
    if (m_borderColor == color)
        return;
    m_borderColor = color;
    update();
}

bool VxPushButton::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *target = qobject_cast<QWidget *>(watched);
    if (target && (target == this || isAncestorOf(target))) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::HoverEnter:
        case QEvent::Enter:
            setChecked(true);
            update();
            break;
        case QEvent::FocusOut:
        case QEvent::HoverLeave:
        case QEvent::Leave:
            setChecked(false);
            update();
            break;
        default:
            break;
        }
    }
    return QPushButton::eventFilter(watched, event);
}
