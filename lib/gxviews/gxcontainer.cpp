#include "gxcontainer.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace GXControl {

GXContainer::GXContainer(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GXControl__GXContainer"));
    resize(339, 649);
    setWindowTitle(QCoreApplication::translate("GXControl::GXContainer", "Form"));
    auto *verticalLayout2 = new QVBoxLayout(this);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(0);
    verticalLayout2->setContentsMargins(0, 0, 0, 0);

    m_frameTitle = new QFrame(this);
    m_frameTitle->setObjectName(QStringLiteral("frameTitle"));
    m_frameTitle->setMinimumSize(0, 30);
    m_frameTitle->setMaximumSize(16777215, 30);
    m_frameTitle->setFrameShape(QFrame::StyledPanel);
    m_frameTitle->setFrameShadow(QFrame::Raised);
    auto *verticalLayout = new QVBoxLayout(m_frameTitle);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_lblTitle = new QLabel(m_frameTitle);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setMinimumHeight(20);
    verticalLayout->addWidget(m_lblTitle);
    verticalLayout2->addWidget(m_frameTitle);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setMinimumHeight(20);
    m_frame->setStyleSheet(QString());
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    verticalLayout2->addWidget(m_frame);
    m_bodyLayout = new QHBoxLayout(m_frame);
}

void GXContainer::setWidget(QWidget *widget, const QString &title)
{
    if (m_widget && m_widget != widget) {
        QWidget *old = m_widget;
        delete m_bodyLayout->replaceWidget(old, widget, Qt::FindChildrenRecursively);
        delete old;
    } else if (!m_widget) {
        m_bodyLayout->addWidget(widget);
    }
    m_lblTitle->setText(title);
    m_widget = widget;
}

GXCombox::GXCombox(QWidget *parent)
    : QComboBox(parent)
{
}

void GXCombox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QComboBox::mousePressEvent(event);
}

} // namespace GXControl
