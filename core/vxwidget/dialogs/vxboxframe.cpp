#include "vxboxframe_p.h"

#include <vxwidget/vxshadowframe.h>

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace vxwidget {

void BoxFrame::build(QDialog *dialog)
{
    outerLayout = new QVBoxLayout(dialog);
    outerLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);

    frameMain = new VxShadowFrame(dialog);
    frameMain->setObjectName(QStringLiteral("frame_main"));
    outerLayout->addWidget(frameMain);

    mainLayout = new QVBoxLayout(frameMain);
    mainLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    mainLayout->setSpacing(0);
    const int m = frameMain->margin();
    mainLayout->setContentsMargins(m, m, m, m);

    frameTitle = new QFrame(frameMain);
    frameTitle->setObjectName(QStringLiteral("frame_title"));
    frameTitle->setMinimumSize(QSize(0, kBoxTitleHeight));
    frameTitle->setMaximumSize(QSize(16777215, kBoxTitleHeight));
    mainLayout->addWidget(frameTitle);

    titleLayout = new QHBoxLayout(frameTitle);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout"));
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(10, 0, 0, 0);
    labelTitle = new QLabel(frameTitle);
    labelTitle->setObjectName(QStringLiteral("label_title"));
    titleLayout->addWidget(labelTitle);
    titleLayout->addItem(new QSpacerItem(737, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    frameWork = new QFrame(frameMain);
    frameWork->setObjectName(QStringLiteral("frame_work"));
    mainLayout->addWidget(frameWork);

    workLayout = new QVBoxLayout(frameWork);
    workLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    centreLayout = new QVBoxLayout();
    centreLayout->setObjectName(QStringLiteral("verticalLayout"));
    centreLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    bodyLayout = new QHBoxLayout();
    bodyLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    centreLayout->addLayout(bodyLayout);
    centreLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    workLayout->addLayout(centreLayout);
}

void BoxFrame::addBody(QWidget *body)
{
    bodyLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bodyLayout->addWidget(body);
    bodyLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void BoxFrame::setMargin(int margin)
{
    frameMain->setMargin(margin);
    mainLayout->setContentsMargins(margin + 1, margin + 1, margin + 1, margin + 1);
}

void BoxFrame::setRadius(int radius)
{
    frameMain->setRadius(radius);
}

void BoxFrame::setTitleHeight(int height)
{
    frameTitle->setFixedHeight(height);
}

void dragPress(QWidget *window, QMouseEvent *event, bool &dragging, QPoint &offset)
{
    const QPoint topLeft = window->frameGeometry().topLeft();
    const QRect strip(topLeft, QSize(window->width(), kBoxTitleHeight));
    if (event->button() == Qt::LeftButton && strip.contains(event->globalPos())) {
        dragging = true;
        offset = event->globalPos() - topLeft;
    } else {
        dragging = false;
    }
}

void dragMove(QWidget *window, QMouseEvent *event, bool dragging, const QPoint &offset)
{
    if (dragging && (event->buttons() & Qt::LeftButton))
        window->move(event->globalPos() - offset);
}

} // namespace vxwidget
