#include "rkwindowchrome_p.h"

#include "rkframelesshelper.h"

#include <QVBoxLayout>
#include <QWidget>

RkWindowChrome::RkWindowChrome(QWidget *window, RkTitleBarButtonBox::ShowStyle style, bool resizable)
    : m_window(window),
      m_titleBar(new RkTitleBar(window)),
      m_helper(new RkFramelessHelper(window)),
      m_layout(new QVBoxLayout(window))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_titleBar);
    m_titleBar->buttonBox()->setShowStyle(style);
    m_helper->activateOn(window);
    m_helper->setWidgetMovable(true, RkTitleBar::DefaultHeight);
    m_helper->setWidgetResizable(resizable);

    RkTitleBarButtonBox *box = m_titleBar->buttonBox();
    QObject::connect(box, &RkTitleBarButtonBox::signalMinClicked, window, &QWidget::showMinimized);
    QObject::connect(box, &RkTitleBarButtonBox::signalMaxClicked, window, [this] { toggleMaximized(); });
    QObject::connect(box, &RkTitleBarButtonBox::signalCloseClicked, window, &QWidget::close);
    QObject::connect(m_titleBar, &RkTitleBar::signalDoubleClicked, window, [this] {
        if (m_titleBar->buttonBox()->showStyle() & RkTitleBarButtonBox::ShowMax)
            toggleMaximized();
    });
    QObject::connect(window, &QWidget::windowTitleChanged, m_titleBar, &RkTitleBar::setTitle);
    m_titleBar->setTitle(window->windowTitle());
}

void RkWindowChrome::setCenterWidget(QWidget *widget)
{
    if (widget == m_center)
        return;
    if (m_center) {
        m_layout->removeWidget(m_center);
        delete m_center.data();
    }
    m_center = widget;
    if (!widget)
        return;
    m_layout->addWidget(widget, 1);
    widget->show();
    m_window->setWindowTitle(widget->windowTitle());
    QObject::connect(widget, &QWidget::windowTitleChanged, m_window, &QWidget::setWindowTitle);
}

void RkWindowChrome::toggleMaximized()
{
    if (m_window->isMaximized())
        m_window->showNormal();
    else
        m_window->showMaximized();
}

void RkWindowChrome::windowStateChanged()
{
    m_titleBar->buttonBox()->setMaximizedState(m_window->isMaximized());
}
