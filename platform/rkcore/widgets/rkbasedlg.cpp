#include "rkbasedlg.h"
#include "rkbaseframe.h"

#include "rkframelesshelper.h"
#include "rkwindowchrome_p.h"

#include "../kernel/rkcore.h"

#include <QEvent>

// The dialog and the frame differ only in their base class.

RkBaseDlg::RkBaseDlg(RkTitleBarButtonBox::ShowStyle style, bool resizable, QWidget *parent,
                     Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::FramelessWindowHint),
      m_chrome(new RkWindowChrome(this, style, resizable))
{
    setAttribute(Qt::WA_StyledBackground, true);
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/rkbasedlg.css"));
}

RkBaseDlg::RkBaseDlg(QWidget *parent, Qt::WindowFlags flags)
    : RkBaseDlg(RkTitleBarButtonBox::ShowClose, false, parent, flags)
{
}

RkBaseDlg::~RkBaseDlg() = default;

void RkBaseDlg::setCenterWidget(QWidget *widget) { m_chrome->setCenterWidget(widget); }
QWidget *RkBaseDlg::centerWidget() const { return m_chrome->centerWidget(); }
RkTitleBar *RkBaseDlg::titleBar() const { return m_chrome->titleBar(); }

void RkBaseDlg::setWidgetMovable(bool movable, int titleHeight)
{
    m_chrome->helper()->setWidgetMovable(movable, titleHeight);
}

void RkBaseDlg::setWidgetResizable(bool resizable)
{
    m_chrome->helper()->setWidgetResizable(resizable);
}

QWidget *RkBaseDlg::widget() { return this; }

void RkBaseDlg::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_chrome->windowStateChanged();
}

RkBaseFrame::RkBaseFrame(RkTitleBarButtonBox::ShowStyle style, bool resizable, QWidget *parent,
                         Qt::WindowFlags flags)
    : QFrame(parent, flags | Qt::Window | Qt::FramelessWindowHint),
      m_chrome(new RkWindowChrome(this, style, resizable))
{
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/rkbaseframe.css"));
}

RkBaseFrame::RkBaseFrame(QWidget *parent, Qt::WindowFlags flags)
    : RkBaseFrame(RkTitleBarButtonBox::ShowMinMaxClose, true, parent, flags)
{
}

RkBaseFrame::~RkBaseFrame() = default;

void RkBaseFrame::setCenterWidget(QWidget *widget) { m_chrome->setCenterWidget(widget); }
QWidget *RkBaseFrame::centerWidget() const { return m_chrome->centerWidget(); }
RkTitleBar *RkBaseFrame::titleBar() const { return m_chrome->titleBar(); }

void RkBaseFrame::setWidgetMovable(bool movable, int titleHeight)
{
    m_chrome->helper()->setWidgetMovable(movable, titleHeight);
}

void RkBaseFrame::setWidgetResizable(bool resizable)
{
    m_chrome->helper()->setWidgetResizable(resizable);
}

QWidget *RkBaseFrame::widget() { return this; }

void RkBaseFrame::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_chrome->windowStateChanged();
}
