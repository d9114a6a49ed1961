#include "rkwebpopupwindow.h"

#include "rkwebpage.h"
#include "rkwebpane.h"

#include <rkcore/rktitlebar.h>

RkWebPopupWindow::RkWebPopupWindow(QWebEngineProfile *profile)
    : RkBaseFrame(nullptr, Qt::WindowFlags())
{
    m_view = new RkWebPane(this);
    auto *page = new RkWebPage(profile, m_view);
    m_view->setPage(page);
    setCenterWidget(m_view);
    m_view->setFocus();
    titleBar()->buttonBox()->setShowStyle(RkTitleBarButtonBox::ShowClose);
    connect(m_view, &QWebEngineView::titleChanged, this, &QWidget::setWindowTitle);
    connect(page, &QWebEnginePage::geometryChangeRequested, this, &RkWebPopupWindow::adjustGeometry);
    connect(page, &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
}

RkWebPage *RkWebPopupWindow::page() const
{
    return qobject_cast<RkWebPage *>(m_view->page());
}

void RkWebPopupWindow::adjustGeometry(const QRect &newGeometry)
{
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    setGeometry(newGeometry.adjusted(-(inner.left() - frame.left()), -(inner.top() - frame.top()),
                                     frame.right() - inner.right(), frame.bottom() - inner.bottom()));
}
