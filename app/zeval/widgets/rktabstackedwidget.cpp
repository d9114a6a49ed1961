#include "rktabstackedwidget.h"

#include "rkgraphicsview.h"

#include <history/rkhistorymanager.h>
#include <rkcore/invokerbase.h>
#include <rkcore/irkabstractpage.h>
#include <rkcore/rkcore.h>
#include <rkcore/rktabbar.h>

#include <QApplication>
#include <QEvent>
#include <QDebug>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

IRkAbstractPage *pageOf(QObject *object)
{
    return object ? qobject_cast<IRkAbstractPage *>(object) : nullptr;
}

// The widget's own signal, in the form string-based connections take, or
// null when the page declares none.
QByteArray signalOf(const QString &signature)
{
    return signature.toLatin1();
}

void fitAll(QGraphicsScene *scene)
{
    for (QGraphicsView *view : scene->views())
        view->fitInView(scene->sceneRect(), Qt::IgnoreAspectRatio);
}

} // namespace

RkTabStackedWidget::RkTabStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
}

RkTabStackedWidget::~RkTabStackedWidget()
{
    qDebug() << "RkTabStackedWidget::~RkTabStackedWidget";
    // Projection windows show pages of this stack: they go with it.
    for (const QPointer<QWidget> &window : qAsConst(m_standIns))
        delete window.data();
    for (auto it = m_sceneViews.constBegin(); it != m_sceneViews.constEnd(); ++it)
        for (QGraphicsView *view : it.key()->scene()->views())
            if (view != it.key())
                delete view;
}

QString RkTabStackedWidget::futuresQuoteUrl()
{
    return RkCore::instance()->value(QStringLiteral("servercfg.ini:FuturesQuote/url"), QString())
        .toString();
}

void RkTabStackedWidget::setTabBar(RkTabBar *tabBar)
{
    if (!tabBar || tabBar == m_tabBar)
        return;
    if (m_tabBar || count() > 0) {
        qWarning() << "the stacked widget is not empty";
        return;
    }
    connect(tabBar, &RkTabBar::signalTabPressed, this, [this](QWidget *page) {
        if (page && indexOf(page) >= 0)
            setCurrentWidget(page);
    });
    connect(tabBar, &RkTabBar::signalTabClosed, this, &RkTabStackedWidget::onTabClosed);
    connect(tabBar, &RkTabBar::signalNewTab, this, &RkTabStackedWidget::onNewTab);
    connect(this, &QStackedWidget::currentChanged, this, &RkTabStackedWidget::onCurrentChanged);
    connect(tabBar, &RkTabBar::sigProjectionScreen, this, &RkTabStackedWidget::slotProjectionScreen);
    m_tabBar = tabBar;
}

RkTabBar *RkTabStackedWidget::tabBar() const
{
    return m_tabBar;
}

void RkTabStackedWidget::addPage(IRkAbstractPage *page, const QString &text, bool pinned,
                                 bool checked)
{
    QWidget *w = page ? page->widget() : nullptr;
    if (!w)
        return;
    addWidget(w);
    if (m_tabBar)
        m_tabBar->addTab(text, w, pinned, checked);
    const QByteArray title = signalOf(page->signalTitleChanged());
    if (!title.isEmpty())
        connect(w, title.constData(), this, SLOT(handleTitleChanged(QString)));
    const QByteArray icon = signalOf(page->signalIconChanged());
    if (!icon.isEmpty())
        connect(w, icon.constData(), this, SLOT(handleIconChanged(QIcon)));
    RkTabButton *button = m_tabBar ? m_tabBar->tabButton(w) : nullptr;
    const QByteArray progress = signalOf(page->signalLoadProgressChanged());
    if (button && indexOf(w) != 0 && !progress.isEmpty())
        connect(w, progress.constData(), button, SLOT(slotLoadProgress(int)));
}

bool RkTabStackedWidget::setCurrentPageByUrl(const QUrl &url)
{
    for (int i = 0; i < count(); ++i) {
        IRkAbstractPage *page = pageOf(widget(i));
        if (page && QUrl(page->pageUrl()) == url) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

IRkAbstractPage *RkTabStackedWidget::currentPage() const
{
    return pageOf(currentWidget());
}

bool RkTabStackedWidget::isHomeTab(QWidget *page) const
{
    if (!m_tabBar || !page || m_tabBar->indexOf(page) != 0)
        return false;
    RkTabButton *button = m_tabBar->tabButton(page);
    return button && button->isPinned();
}

void RkTabStackedWidget::handleTitleChanged(const QString &title)
{
    auto *w = qobject_cast<QWidget *>(sender());
    IRkAbstractPage *page = pageOf(w);
    if (!page)
        return;
    const QString u = page->pageUrl();
    qDebug() << "RkTabStackedWidget::handleTitleChanged" << u << page->title();

    QString name;
    const QString titleKey = QStringLiteral("?title=");
    const QString futures = futuresQuoteUrl();
    if (u.contains(QLatin1String("webPage")) && u.contains(titleKey)) {
        const QString s = u.mid(u.lastIndexOf(titleKey));
        const int eq = s.indexOf(QLatin1Char('='));
        const int amp = s.indexOf(QLatin1Char('&'));
        name = amp < 0 ? s.mid(eq + 1) : s.mid(eq + 1, amp - eq - 1);
        w->setObjectName(name);
    } else if (!futures.isEmpty() && u.contains(futures)) {
        name = QStringLiteral("行情详情");
        w->setObjectName(name);
    } else if (!w->objectName().isEmpty()) {
        name = w->objectName();
    }
    qDebug() << "RkTabStackedWidget::handleTitleChanged" << u << name;
    QString text = name.isEmpty() ? title : name;

    if (!u.startsWith(QLatin1String("about")) && !page->title().isEmpty())
        RkHistoryManager::globalHistoryManager()->updateHistoryItem(QUrl(u), text);
    if (isHomeTab(w))
        text = QStringLiteral("首页");
    if (m_tabBar)
        m_tabBar->setTabText(w, text);
}

void RkTabStackedWidget::handleIconChanged(const QIcon &icon)
{
    auto *w = qobject_cast<QWidget *>(sender());
    if (!w || !m_tabBar || isHomeTab(w))
        return;
    m_tabBar->setTabIcon(w, icon);
}

void RkTabStackedWidget::onTabClosed(QWidget *page)
{
    if (!page)
        return;
    removeWidget(page);
    if (auto *view = qobject_cast<RkGraphicsView *>(page); view && m_sceneViews.contains(view)) {
        // The page lives in the view's scene: it goes with its tab, and so
        // do the projection windows over that scene.
        QPointer<QWidget> shown = m_sceneViews.take(view);
        QGraphicsScene *scene = view->scene();
        if (shown) {
            for (QGraphicsView *other : scene->views())
                if (other != view)
                    other->close();
            if (QGraphicsProxyWidget *proxy = shown->graphicsProxyWidget())
                proxy->setWidget(nullptr);
            shown->setParent(nullptr);
            releasePage(shown);
        }
        view->deleteLater();
        scene->deleteLater();
        return;
    }
    if (m_standIns.contains(page)) {
        // A web page shown in a projection window: closing its tab closes
        // the window and releases the page.
        QPointer<QWidget> window = m_standIns.take(page);
        page->deleteLater();
        if (window) {
            QWidget *shown = window->property("projectedPage").value<QWidget *>();
            if (shown) {
                shown->setParent(nullptr);
                releasePage(shown);
            }
            window->close();
        }
        return;
    }
    releasePage(page);
}

void RkTabStackedWidget::releasePage(QWidget *page)
{
    if (page->property("withControl").toBool())
        page->setProperty("doDestroy", true);
    else
        page->deleteLater();
}

void RkTabStackedWidget::onNewTab()
{
    const QString text =
        RkCore::instance()->value(QStringLiteral("servercfg.ini:defaultweb/url"), QString()).toString();
    const QUrl url = QUrl::fromUserInput(text);
    InvokerBase invoker;
    invoker.addArg("QUrl", url);
    invoker.invoke(window(), "open");
}

void RkTabStackedWidget::onCurrentChanged(int index)
{
    if (!m_tabBar)
        return;
    if (RkTabButton *button = m_tabBar->tabButton(widget(index)))
        m_tabBar->setCheckedTab(button);
}

void RkTabStackedWidget::slotProjectionScreen(int index, QWidget *asWidget, const QRect &screenRect,
                                              bool isCurrent)
{
    if (index < 0 || !asWidget || screenRect.isNull() || !screenRect.isValid() || !m_tabBar
        || !m_tabBar->tabAt(index))
        return;
    RkTabButton *button = m_tabBar->tabAt(index);
    if (m_standIns.contains(asWidget)) {
        // A web page already on another screen: bring its window forward.
        if (QWidget *window = m_standIns.value(asWidget)) {
            window->raise();
            window->activateWindow();
        }
        return;
    }
    if (asWidget->inherits("QWebEngineView")) {
        projectWebView(index, asWidget, screenRect, isCurrent);
        return;
    }

    auto *inTab = qobject_cast<RkGraphicsView *>(asWidget);
    QWidget *page = inTab ? m_sceneViews.value(inTab).data() : asWidget;
    if (!inTab)
        inTab = projectIntoScene(index, asWidget, isCurrent);
    if (!page)
        return;

    auto *window = new RkGraphicsView(inTab->scene());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(button->text());
    window->createContextMenu();
    const int titleHeight = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    window->setGeometry(screenRect.x(), titleHeight, screenRect.width(),
                        screenRect.height() - titleHeight);
    window->showMaximized();
    window->fitInView(inTab->scene()->sceneRect(), Qt::IgnoreAspectRatio);
    followPage(page, window, button);
}

RkGraphicsView *RkTabStackedWidget::projectIntoScene(int index, QWidget *asWidget, bool isCurrent)
{
    RkTabButton *button = m_tabBar->tabAt(index);
    removeWidget(asWidget);
    asWidget->setParent(nullptr);
    auto *scene = new QGraphicsScene(this);
    scene->addWidget(asWidget);
    auto *view = new RkGraphicsView(scene, this);
    m_sceneViews.insert(view, asWidget);
    button->setAssociatedPage(view);
    insertWidget(index, view);
    asWidget->show();
    view->resize(asWidget->size());
    scene->setSceneRect(asWidget->rect());
    if (isCurrent)
        setCurrentIndex(index);
    QPointer<QWidget> page(asWidget);
    connect(view, &RkGraphicsView::sigViewRectChanged, this, [view, scene, page] {
        if (!page)
            return;
        page->resize(view->size());
        scene->setSceneRect(page->rect());
        fitAll(scene);
    });
    return view;
}

void RkTabStackedWidget::projectWebView(int index, QWidget *asWidget, const QRect &screenRect,
                                        bool isCurrent)
{
    // A web view cannot be painted through a graphics proxy: the page moves
    // into the projection window and a stand-in keeps its tab until the
    // window closes.
    RkTabButton *button = m_tabBar->tabAt(index);
    auto *standIn = new QLabel(this);
    standIn->setObjectName(QStringLiteral("projectionStandIn"));
    standIn->setAlignment(Qt::AlignCenter);
    standIn->setText(button->text());
    removeWidget(asWidget);
    insertWidget(index, standIn);
    button->setAssociatedPage(standIn);
    if (isCurrent)
        setCurrentIndex(index);

    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(button->text());
    window->setProperty("projectedPage", QVariant::fromValue(asWidget));
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(asWidget);
    asWidget->show();
    m_standIns.insert(standIn, window);
    const int titleHeight = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    window->setGeometry(screenRect.x(), titleHeight, screenRect.width(),
                        screenRect.height() - titleHeight);
    window->showMaximized();
    followPage(asWidget, window, button);

    // Closing the window brings the page back before the window goes.
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this, standIn] { m_standIns.remove(standIn); });
}

bool RkTabStackedWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        for (auto it = m_standIns.begin(); it != m_standIns.end(); ++it) {
            if (it.value() == watched) {
                QWidget *standIn = it.key();
                m_standIns.erase(it);
                restoreFromWindow(standIn, static_cast<QWidget *>(watched));
                break;
            }
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}

void RkTabStackedWidget::restoreFromWindow(QWidget *standIn, QWidget *window)
{
    QWidget *page = window->property("projectedPage").value<QWidget *>();
    const int at = indexOf(standIn);
    const bool current = currentWidget() == standIn;
    RkTabButton *tab = m_tabBar ? m_tabBar->tabButton(standIn) : nullptr;
    if (page) {
        page->setParent(nullptr);
        insertWidget(at, page);
        if (tab)
            tab->setAssociatedPage(page);
        if (current)
            setCurrentWidget(page);
    }
    removeWidget(standIn);
    standIn->deleteLater();
}

void RkTabStackedWidget::followPage(QWidget *page, QWidget *window, RkTabButton *button)
{
    IRkAbstractPage *p = pageOf(page);
    if (!p)
        return;
    const QByteArray title = signalOf(p->signalTitleChanged());
    if (!title.isEmpty()) {
        disconnect(page, title.constData(), window, SLOT(setWindowTitle(QString)));
        disconnect(page, title.constData(), button, SLOT(slotTextChanged(QString)));
        connect(page, title.constData(), window, SLOT(setWindowTitle(QString)));
        connect(page, title.constData(), button, SLOT(slotTextChanged(QString)));
    }
    const QByteArray icon = signalOf(p->signalIconChanged());
    if (!icon.isEmpty()) {
        disconnect(page, icon.constData(), button, SLOT(slotIconChanged(QIcon)));
        connect(page, icon.constData(), button, SLOT(slotIconChanged(QIcon)));
    }
}
